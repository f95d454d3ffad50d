/*
 * Implements the kit's view on QtWebEngine. EngineView owns a widget whose child page, EnginePage,
 * turns engine callbacks into calls on the Config handlers; new-window requests go to a
 * short-lived WindowCatcher instead. In-memory content takes a longer path: the data handler
 * answers, loadResource() hands the bytes to the engine, and the resulting navigation is still put
 * to the start handler. Views and pages keep their own copy of Config, while the profile is shared
 * by them all.
 */
#include "platform/webview/kit.h"

#include "platform/private/log_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>


using namespace Qt::StringLiterals;

// QtWebEngine, built as a module that kit_engineloader.cpp loads at the first
// view: one profile for the process, pages that ask the kit's handlers before
// every main-frame navigation and never open a window of their own.
namespace webview::kit {

namespace {

// The first caller's folder decides where the profile lives; later calls ignore theirs. The
// application object owns the profile, and a page must not outlive its profile, so views have to
// be gone before the application is.
QWebEngineProfile *sharedProfile(const QString &folder)
{
    static QPointer<QWebEngineProfile> profile;
    if (profile)
        return profile;
    QDir().mkpath(folder);
    // Needs the folder to exist, hence after mkpath; it also tightens a folder that was already
    // there.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    profile = new QWebEngineProfile(u"orvanto"_s, QCoreApplication::instance());
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + u"/cache"_s);
    QWebEngineSettings *settings = profile->settings();
    // Lets a page start playback without a click.
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    return profile;
}

// The target of a new-window request: it only learns the address, asks the
// handler and hands it to the browser, then goes.
class WindowCatcher final : public QWebEnginePage {
public:
    WindowCatcher(QWebEngineProfile *profile, const Config &config, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_config(config)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        // A new window may start out on an empty or blank page before its real address arrives;
        // letting that through keeps the catcher waiting for the address.
        if (!isMainFrame || url.isEmpty() || url.toString() == u"about:blank"_s)
            return true;
        // Deletion is deferred, so further requests can still arrive; the flag keeps the handler
        // and the browser from being called twice.
        if (!m_done) {
            m_done = true;
            const bool allowed = m_config.onNavigationStart
                && m_config.onNavigationStart(url.toString(QUrl::FullyEncoded), true);
            if (allowed && m_config.openExternal)
                m_config.openExternal(url);
            // Deferred because the engine is still inside this page's callback.
            deleteLater();
        }
        return false;
    }

private:
    Config m_config;
    bool m_done = false;
};

class EnginePage final : public QWebEnginePage {
public:
    // The parent is the widget, so the page dies with it.
    EnginePage(QWebEngineProfile *profile, const Config &config, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_config(config)
    {
        setBackgroundColor(config.background.isValid() ? config.background : QColor(Qt::black));
        // Every permission a page requests through this signal, such as camera or location, is
        // refused at once, without asking a handler.
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl &origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) { finish(ok); });
        connect(this, &QWebEnginePage::renderProcessTerminated, this,
                [this](RenderProcessTerminationStatus status, int) {
                    // A renderer that dies abnormally is reported as a failed navigation, so the
                    // host can hear a failure even after an earlier success.
                    if (status != NormalTerminationStatus)
                        finish(false);
                });
    }

    // In-memory content under its https address. The engine reports the load
    // as a data: address; the start handler sees the address it asked for.
    void loadResource(const QString &address, const Response &response)
    {
        m_resourceAddress = address;
        // Clamps the range to the data, offset first because the length's limit depends on it.
        // With 10 bytes, offset 4 and length 100, the offset stays 4 and the length becomes 6; an
        // offset of 20 becomes 10 and leaves nothing.
        const qint64 offset = qBound<qint64>(0, response.offset, response.data.size());
        const qint64 length = qBound<qint64>(0, response.length, response.data.size() - offset);
        setContent(response.data.mid(offset, length), response.mimeType, QUrl(address));
    }

    void finish(bool ok)
    {
        if (m_config.onNavigationDone)
            m_config.onNavigationDone(ok);
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        // Frames inside the page load without asking; the start handler rules on the main frame
        // alone.
        if (!isMainFrame)
            return true;
        QString address = url.toString(QUrl::FullyEncoded);
        // Used once: the first main-frame data: load after loadResource() is reported under the
        // resource address. Clearing it makes later data: navigations show their own address.
        if (!m_resourceAddress.isEmpty() && url.scheme() == u"data"_s) {
            address = m_resourceAddress;
            m_resourceAddress.clear();
        }
        // Without a start handler every main-frame navigation is refused.
        return m_config.onNavigationStart && m_config.onNavigationStart(address, false);
    }

    // Returning a page makes the engine send the new window's navigation there, where the address
    // becomes known. The catcher is a child of this page, so it is cleaned up even if no address
    // ever comes.
    QWebEnginePage *createWindow(WebWindowType) override { return new WindowCatcher(profile(), m_config, this); }

    void javaScriptAlert(const QUrl &, const QString &message) override
    {
        if (m_config.onScriptDialog)
            m_config.onScriptDialog(ScriptDialogKind::Alert, message, {});
    }

    bool javaScriptConfirm(const QUrl &, const QString &message) override
    {
        // No handler counts as a dismissed dialog.
        return m_config.onScriptDialog && m_config.onScriptDialog(ScriptDialogKind::Confirm, message, {}).accepted;
    }

    bool javaScriptPrompt(const QUrl &, const QString &message, const QString &defaultValue, QString *result) override
    {
        const ScriptDialogAnswer answer = m_config.onScriptDialog
            ? m_config.onScriptDialog(ScriptDialogKind::Prompt, message, defaultValue)
            : ScriptDialogAnswer{};
        // The text is passed back even when the prompt was not accepted; the return value tells
        // the script which it was.
        if (result)
            *result = answer.text;
        return answer.accepted;
    }

private:
    Config m_config;
    QString m_resourceAddress;
};

class EngineView final : public View {
public:
    explicit EngineView(const Config &config)
        : m_config(config)
        , m_view(new QWebEngineView(config.parent))
    {
        // m_view must already exist, as it becomes the page's parent.
        m_page = new EnginePage(sharedProfile(config.userDataFolder), config, m_view);
        m_view->setPage(m_page);
    }

    // Config::parent may have destroyed the widget first; the QPointer is then null and the delete
    // does nothing. Otherwise the page goes with the widget.
    ~EngineView() override { delete m_view.data(); }

    void navigate(const QString &url) override
    {
        // Chromium runs a javascript: address in the current page without
        // asking acceptNavigationRequest, so the start handler never sees it.
        const QUrl address(url);
        if (address.scheme().compare(u"javascript"_s, Qt::CaseInsensitive) == 0) {
            qCWarning(platform::lcSystem()).noquote() << "webview navigation refused: script address";
            return;
        }
        if (m_view)
            m_view->setUrl(address);
    }

    void navigateToResource(const QString &name) override
    {
        if (!m_page)
            return;
        const QString address = resourceOrigin() + name;
        // A handler that answers Later may keep the completion beyond the view's life; the weak
        // pointer turns such a late call into a no-op.
        const QPointer<EnginePage> page(m_page);
        auto done = [page, address](const Response &response) {
            if (page)
                page->loadResource(address, response);
        };
        // With Answered, loadResource() has already run inside this call; with Later, it runs when
        // the handler calls done. Neither needs more work here.
        const DataResult result = m_config.onDataRequest ? m_config.onDataRequest(name, done) : DataResult::NotFound;
        if (result == DataResult::NotFound) {
            // Ends like a failed load, from the event loop as the engine's own ends come.
            QTimer::singleShot(0, m_page, [page] {
                if (page)
                    page->finish(false);
            });
        }
    }

    [[nodiscard]] QWidget *widget() const override { return m_view; }

private:
    Config m_config;
    QPointer<QWebEngineView> m_view;
    QPointer<EnginePage> m_page;
};

} // namespace

} // namespace webview::kit

// C linkage keeps the symbol name unmangled, so the loader can look it up by string, and default
// visibility exports it from the module. The caller takes ownership of the returned view.
extern "C" __attribute__((visibility("default"))) webview::kit::View *
orvanto_webview_create_view(const webview::kit::Config &config)
{
    return new webview::kit::EngineView(config);
}
