/*
 * Wraps a kit view in a QObject. The constructor gives the kit a set of callbacks that filter
 * addresses, turn navigation events into signals and serve the stored HTML. A page passed to
 * setHtml travels in a loop: it is stored, the view is sent to a resource address, and the data
 * request for it comes back to be answered from the store.
 */
#include "ovui/dialogs/webpage.h"

#include "account/browseropener.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace webview {

struct Page::Impl {
    std::unique_ptr<kit::View> instance;
    QByteArray html;
};

bool isAllowedAddress(const QString &url)
{
    static const QStringList prefixes{u"http://"_s, u"https://"_s, u"about:"_s, u"blob:"_s, u"data:"_s};
    const QString lower = url.toLower();
    for (const QString &prefix : prefixes) {
        if (lower.startsWith(prefix))
            return true;
    }
    return false;
}

kit::DataResult answerDataRequest(const QByteArray &html, const kit::Completion &done)
{
    // An empty page counts as no page, so setHtml with an empty string also leads to not found.
    if (html.isEmpty())
        return kit::DataResult::NotFound;
    kit::Response response;
    response.data = html;
    response.mimeType = u"text/html; charset=utf-8"_s;
    response.offset = 0;
    // A count of UTF-8 bytes, not characters: a page holding just "é" has length 2.
    response.length = html.size();
    if (done)
        done(response);
    return kit::DataResult::Answered;
}

QString userDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!base.isEmpty())
        return base + u"/webview"_s;
    // Never a fixed name in the shared temporary folder, which another user
    // could create first: a fresh owner-only folder, kept for the process.
    static QTemporaryDir fallback(QDir::tempPath() + u"/Orvanto-webview-XXXXXX"_s);
    // Empty when the temporary folder could not be made. The static object removes its folder when
    // the process ends normally.
    return fallback.isValid() ? fallback.path() + u"/webview"_s : QString();
}

Page::Page(QWidget *parent)
    : QObject(parent)
    , d(std::make_unique<Impl>())
{
    kit::Config config;
    config.parent = parent;
    config.background = QColor(0, 0, 0, 255);
    config.userDataFolder = userDataFolder();
    config.onMessage = [](const QString &) {};
    config.onNavigationStart = [this](const QString &url, bool newWindow) {
        // The return value covers new windows too; only the signal is limited to the view's own
        // frame.
        const bool allowed = isAllowedAddress(url);
        if (allowed && !newWindow)
            emit navigationStarted(url);
        return allowed;
    };
    config.onNavigationDone = [this](bool success) { emit navigationFinished(success); };
    config.onScriptDialog = [](kit::ScriptDialogKind, const QString &, const QString &) {
        return kit::ScriptDialogAnswer{};
    };
    config.onDataRequest = [this](const QString &, const kit::Completion &done) {
        // A copy: a later setHtml must not change an answer in flight.
        const QByteArray html = d->html;
        return answerDataRequest(html, done);
    };
    config.openExternal = [](const QUrl &url) { return account::openInBrowser(url); };
    // The callbacks use this and d, and d is already set by the initialiser list, so they find
    // valid state even if one runs during creation.
    d->instance = kit::create(config);
}

// Defaulted here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Page::~Page() = default;

bool Page::isAvailable() const
{
    return d->instance != nullptr;
}

QWidget *Page::widget() const
{
    return d->instance ? d->instance->widget() : nullptr;
}

void Page::navigate(const QString &url)
{
    if (d->instance)
        d->instance->navigate(url);
}

void Page::setHtml(const QString &html)
{
    if (!d->instance)
        return;
    // Stored before navigating, because the data request that follows reads d->html.
    d->html = html.toUtf8();
    d->instance->navigateToResource(u"index.html"_s);
}

} // namespace webview
