// The QtWebEngine back end of the web view, for real under Xvfb: in-memory
// pages, the address filter, new-window hand-off and the trailer window
// showing its view. Built only with QtWebEngine.
#include "ovui/dialogs/trailerwindow.h"
#include "ovui/dialogs/webpage.h"
#include "platform/webview/kit.h"
#include "support/browserrecorder.h"
#include "support/httptestserver.h"
#include "support/widgettestenv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

namespace {

// Upper bound for every wait on the engine. The QTRY macros and qWaitFor() return as soon as their
// condition holds, so only a failing run takes this long.
constexpr int kLoadMs = 30000;

// Turns the engine's asynchronous script answer into a plain return value by running the event
// loop until the callback has fired. A widget that is not a QWebEngineView, or a timeout, gives an
// invalid QVariant, which reads as an empty string or false and so fails the caller's comparison.
QVariant runScript(QWidget *viewWidget, const QString &script)
{
    auto *view = qobject_cast<QWebEngineView *>(viewWidget);
    if (!view)
        return {};
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kLoadMs))
        return {};
    return result;
}

// Takes the number from the VmRSS line: in "VmRSS:   123456 kB", mid(6) drops the label, trimmed()
// the padding, and the first field is 123456. An unreadable file or an absent line gives 0.
qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

class TstWebViewEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void inMemoryPageLoads();
    void notFoundBeforeAnyPage();
    void refusedSchemesNeverStart();
    void newWindowGoesToTheBrowser();
    void trailerWindowShowsTheViewWhenLoaded();

private:
    WidgetTestEnv m_env;
};

void TstWebViewEngine::initTestCase()
{
    // A failure here stops the run, as Qt Test calls no test function after a failed
    // initTestCase().
    QVERIFY(webview::kit::hasEngine());
}

void TstWebViewEngine::inMemoryPageLoads()
{
    // Measured before the page exists, so the difference includes starting the engine. The figures
    // are only reported, never checked.
    const qint64 rssBefore = residentKiB();
    QElapsedTimer clock;
    clock.start();
    QWidget host;
    host.resize(480, 270);
    webview::Page page(&host);
    QVERIFY(page.isAvailable());
    page.widget()->resize(host.size());
    host.show();
    // Both spies have to be in place before setHtml(), or a navigationStarted sent during that
    // call would go uncounted.
    QSignalSpy started(&page, &webview::Page::navigationStarted);
    QSignalSpy finished(&page, &webview::Page::navigationFinished);
    page.setHtml(u"<html><head><title>first</title></head><body style='background:#1e88e5;color:#fff;"
                 "font:32px sans-serif'>In-memory page</body></html>"_s);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kLoadMs);
    const qint64 firstViewMs = clock.elapsed();
    QVERIFY(finished.at(0).at(0).toBool());
    QCOMPARE(started.count(), 1);
    // Markup given to setHtml() is seen as index.html under resourceOrigin(). That origin ends in
    // a slash while location.origin does not, hence the slash added in the next check.
    QCOMPARE(started.at(0).at(0).toString(), webview::kit::resourceOrigin() + u"index.html"_s);
    // The page runs under the kit's https origin, as an embedded player needs.
    QCOMPARE(runScript(page.widget(), u"location.origin"_s).toString() + u"/"_s, webview::kit::resourceOrigin());
    QCOMPARE(runScript(page.widget(), u"window.isSecureContext"_s).toBool(), true);
    qInfo("first view: %lld ms to a finished in-memory page, resident memory +%lld MiB", firstViewMs,
          (residentKiB() - rssBefore) / 1024);
    QTest::qWait(300); // let the compositor draw before the grab
    m_env.saveScreenshot(&host, u"webview-in-memory-page"_s);

    // The spies keep counting, so the second load brings finished to 2. The title then shows that
    // the new document has replaced the first.
    page.setHtml(u"<html><head><title>second</title></head><body>two</body></html>"_s);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kLoadMs);
    QCOMPARE(runScript(page.widget(), u"document.title"_s).toString(), u"second"_s);
}

// Uses the kit's View directly instead of a Page, so the data request can be answered with empty
// content, the state before any page was set. The load then has to end, and end as failed.
void TstWebViewEngine::notFoundBeforeAnyPage()
{
    QWidget host;
    bool done = false;
    // Starts as true, so the last check passes only if the callback really reported a failure.
    bool success = true;
    webview::kit::Config config;
    config.parent = &host;
    config.userDataFolder = webview::userDataFolder();
    // Lets each navigation through, so the failure comes from the empty answer and not from a
    // refused start.
    config.onNavigationStart = [](const QString &, bool) { return true; };
    config.onNavigationDone = [&](bool ok) {
        done = true;
        success = ok;
    };
    config.onDataRequest = [](const QString &, const webview::kit::Completion &completion) {
        return webview::answerDataRequest({}, completion);
    };
    // Declared after host and the two flags, so it is destroyed before them: its callbacks refer
    // to the flags, and host is its parent.
    const std::unique_ptr<webview::kit::View> view = webview::kit::create(config);
    QVERIFY(view);
    view->navigateToResource(u"index.html"_s);
    QTRY_VERIFY_WITH_TIMEOUT(done, kLoadMs);
    QVERIFY(!success);
}

void TstWebViewEngine::refusedSchemesNeverStart()
{
    QWidget host;
    webview::Page page(&host);
    QSignalSpy started(&page, &webview::Page::navigationStarted);
    QSignalSpy finished(&page, &webview::Page::navigationFinished);
    page.setHtml(u"<title>start</title>"_s);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kLoadMs);
    QCOMPARE(started.count(), 1);
    // The mixed-case entry is there because URL schemes ignore letter case, so a check for lower
    // case alone would let it through.
    for (const QString &address :
         {u"file:///etc/hostname"_s, u"javascript:document.title='hijacked'"_s, u"JavaScript:void(0)"_s}) {
        page.navigate(address);
        // There is no signal to wait for when nothing should happen, so each address gets a fixed
        // time in which a wrong start would show up. The count stays at the 1 from setHtml().
        QTest::qWait(500);
        QCOMPARE(started.count(), 1);
    }
    // The title is unchanged, so the script address did not run inside the loaded page without a
    // navigation either.
    QCOMPARE(runScript(page.widget(), u"document.title"_s).toString(), u"start"_s);
}

void TstWebViewEngine::newWindowGoesToTheBrowser()
{
    BrowserRecorder browser;
    QWidget host;
    host.resize(400, 300);
    webview::Page page(&host);
    page.widget()->resize(host.size());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy started(&page, &webview::Page::navigationStarted);
    QSignalSpy finished(&page, &webview::Page::navigationFinished);
    // The link fills the 400 by 300 view with no margin, so the click at (100, 100) is sure to
    // land on it.
    page.setHtml(u"<body style='margin:0'><a id='l' target='_blank' href='https://example.invalid/more' "
                 "style='display:block;width:400px;height:300px'>more</a></body>"_s);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kLoadMs);
    // A real click: the engine's popup rules want a user gesture.
    QWidget *target = page.widget()->focusProxy() ? page.widget()->focusProxy() : page.widget();
    QTest::qWait(300);
    // Input goes to the view's focus proxy when there is one, because QWebEngineView takes mouse
    // events in an inner widget and not in itself.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(100, 100));
    QTRY_COMPARE_WITH_TIMEOUT(browser.urls().size(), 1, kLoadMs);
    QCOMPARE(browser.last(), QUrl(u"https://example.invalid/more"_s));
    QCOMPARE(started.count(), 1); // the new window never counts as the view's own navigation
}

void TstWebViewEngine::trailerWindowShowsTheViewWhenLoaded()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("GET", u"/trailer.html"_s,
                    HttpResponse::ok("<html><body style='background:#43a047'>trailer</body></html>",
                                     "text/html; charset=utf-8"));
    BrowserRecorder browser;
    // Never deleted here: the window must delete itself on close, and the QPointer turns null when
    // it does.
    QPointer<ovui::TrailerWindow> window = new ovui::TrailerWindow;
    window->open(server.url(u"/trailer.html"_s).toString(), u"Film"_s);
    QVERIFY(window->isVisible());
    auto *stack = window->findChild<QStackedWidget *>(u"trailerStack"_s);
    // Index 0 is the spinner and index 1 the web view. The load needs the event loop, which has
    // not run since open(), so the spinner must still be in front.
    QCOMPARE(stack->currentIndex(), 0);
    m_env.saveScreenshot(window, u"webview-trailer-spinner"_s);
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), 1, kLoadMs);
    QVERIFY(qobject_cast<QWebEngineView *>(stack->currentWidget()));
    // Asks for at least one request, since the engine decides how often it fetches a page.
    QVERIFY(server.requestsTo(u"/trailer.html"_s).size() >= 1);
    // The trailer was shown in the window itself, so nothing may have been passed on to the
    // browser.
    QVERIFY(browser.urls().isEmpty());
    QTest::qWait(300);
    m_env.saveScreenshot(window, u"webview-trailer-loaded"_s);
    window->close();
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(TstWebViewEngine)
#include "tst_webviewengine.moc"
