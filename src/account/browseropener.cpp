/*
 * Opens sign-in addresses through a replaceable function kept in one process-wide static, and
 * falls back to the desktop's opener while that function is empty.
 */
#include "account/browseropener.h"

#include <QDesktopServices>

namespace account {

namespace {

BrowserOpener &currentOpener()
{
    static BrowserOpener opener;
    return opener;
}

} // namespace

void setBrowserOpener(BrowserOpener opener)
{
    currentOpener() = std::move(opener);
}

bool openInBrowser(const QUrl &url)
{
    const BrowserOpener &opener = currentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

} // namespace account
