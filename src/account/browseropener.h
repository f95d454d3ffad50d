#pragma once

#include <QUrl>

#include <functional>

namespace account {

// Opens an address in the system's default browser; false when it could not.
using BrowserOpener = std::function<bool(const QUrl &url)>;

// Replaces how the browser sign-in flows open the browser (tests capture the
// address and play the browser themselves). An empty opener restores the
// desktop's URL opener. GUI thread only.
void setBrowserOpener(BrowserOpener opener);
[[nodiscard]] bool openInBrowser(const QUrl &url);

} // namespace account
