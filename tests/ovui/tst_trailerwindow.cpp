// The trailer window and its web page on a scripted engine (the handlers the
// program gives are played by the test), and without any engine: the browser
// path. Runs in every build, with or without QtWebEngine.
#include "ovui/dialogs/trailerwindow.h"
#include "ovui/dialogs/webpage.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/toast.h"
#include "player/overlays/playertimers.h"
#include "support/browserrecorder.h"
#include "support/logcapture.h"
#include "support/scriptedwebview.h"
#include "support/widgettestenv.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

class TstTrailerWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { player::setTimerScaleForTests(1.0); }
    void cleanup() { player::setTimerScaleForTests(1.0); }

    void allowedAddresses_data();
    void allowedAddresses();
    void dataHandler();
    void embedPageEncodesTheId_data();
    void embedPageEncodesTheId();
    void pageWithoutView();
    void pageSignalsAndData();
    void noRuntime_data();
    void noRuntime();
    void emptyAddressOpensNothing();
    void embeddedTrailerShowsOnFinish();
    void directAddressFailureIsLogged();
    void loadTimeOutShowsTheView();
    void centresOnItsOwner();

private:
    WidgetTestEnv m_env;
};

void TstTrailerWindow::allowedAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << u"https://example.com/a"_s << true;
    QTest::newRow("upper-case scheme") << u"HTTPS://EXAMPLE.COM"_s << true;
    QTest::newRow("http") << u"http://example.com"_s << true;
    QTest::newRow("about") << u"about:blank"_s << true;
    QTest::newRow("blob") << u"blob:https://example.com/1"_s << true;
    QTest::newRow("mixed-case data") << u"Data:text/html,x"_s << true;
    QTest::newRow("file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
    QTest::newRow("custom scheme") << u"orvanto://open"_s << false;
    QTest::newRow("no scheme") << u"example.com"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TstTrailerWindow::allowedAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(webview::isAllowedAddress(url), allowed);
}

void TstTrailerWindow::dataHandler()
{
    int calls = 0;
    webview::kit::Response got;
    const auto done = [&](const webview::kit::Response &r) {
        ++calls;
        got = r;
    };
    QCOMPARE(webview::answerDataRequest({}, done), webview::kit::DataResult::NotFound);
    QCOMPARE(calls, 0);
    const QByteArray html = u"<p>é</p>"_s.toUtf8();
    QCOMPARE(webview::answerDataRequest(html, done), webview::kit::DataResult::Answered);
    QCOMPARE(calls, 1);
    QCOMPARE(got.data, html);
    QCOMPARE(got.mimeType, u"text/html; charset=utf-8"_s);
    QCOMPARE(got.offset, 0);
    QCOMPARE(got.length, html.size());
}

void TstTrailerWindow::embedPageEncodesTheId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("inPage");
    QTest::newRow("regular id") << u"dQw4w9WgXcQ"_s << u"/embed/dQw4w9WgXcQ?autoplay=1&amp;rel=0"_s;
    QTest::newRow("markup in the id") << u"x\"><script>"_s << u"/embed/x%22%3E%3Cscript%3E?autoplay=1"_s;
    QTest::newRow("path and query in the id") << u"a/../b?c=1#d"_s << u"/embed/a%2F..%2Fb%3Fc%3D1%23d?"_s;
}

void TstTrailerWindow::embedPageEncodesTheId()
{
    QFETCH(QString, id);
    QFETCH(QString, inPage);
    const QString page = ovui::trailerEmbedPage(id);
    QVERIFY2(page.contains(inPage), qPrintable(page));
    QVERIFY(!page.contains(u"<script>"_s));
    QVERIFY(page.contains(u"modestbranding=1&amp;playsinline=1&amp;fs=1\""_s));
    QVERIFY(page.contains(u"allow=\"autoplay; encrypted-media; fullscreen; picture-in-picture\" allowfullscreen"_s));
    QVERIFY(page.contains(u"id=\"sp\""_s) && page.contains(u"id=\"yt\""_s));
}

void TstTrailerWindow::pageWithoutView()
{
    ScriptedWebView engine(false);
    QWidget host;
    webview::Page page(&host);
    QSignalSpy started(&page, &webview::Page::navigationStarted);
    QVERIFY(!page.isAvailable());
    QVERIFY(!page.widget());
    page.navigate(u"https://example.com"_s);
    page.setHtml(u"<p>x</p>"_s);
    QCOMPARE(engine.count(), 0);
    QCOMPARE(started.count(), 0);
}

void TstTrailerWindow::pageSignalsAndData()
{
    ScriptedWebView engine;
    QWidget host;
    webview::Page page(&host);
    QVERIFY(page.isAvailable());
    QVERIFY(page.widget() && page.widget()->parent() == &host);
    QSignalSpy started(&page, &webview::Page::navigationStarted);
    QSignalSpy finished(&page, &webview::Page::navigationFinished);
    ScriptedWebView::State *view = engine.last();
    QVERIFY(view->config.background == QColor(0, 0, 0, 255));
    QVERIFY(view->config.userDataFolder.endsWith(u"/webview"_s));

    // A data request before any page: not found.
    const webview::kit::Completion none = [](const webview::kit::Response &) { QFAIL("answered"); };
    QCOMPARE(view->config.onDataRequest(u"index.html"_s, none), webview::kit::DataResult::NotFound);

    // Main-frame navigations: allowed ones signal, refused ones and new windows do not.
    QVERIFY(engine.start(u"HTTPS://example.com/a"_s));
    QVERIFY(!engine.start(u"file:///etc/passwd"_s));
    QVERIFY(!engine.start(u"javascript:alert(1)"_s));
    QVERIFY(engine.start(u"https://example.com/popup"_s, true));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), u"HTTPS://example.com/a"_s);

    engine.finish(false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);

    // Each setHtml loads index.html again, answered with the newest page.
    page.setHtml(u"<p>one</p>"_s);
    page.setHtml(u"<p>two</p>"_s);
    QCOMPARE(view->resources, (QStringList{u"index.html"_s, u"index.html"_s}));
    QCOMPARE(view->responses.size(), 2);
    QCOMPARE(view->responses.at(0).data, "<p>one</p>"_ba);
    QCOMPARE(view->responses.at(1).data, "<p>two</p>"_ba);

    // Scripts' dialogs are answered with the defaults and nothing is shown.
    const webview::kit::ScriptDialogAnswer answer =
        view->config.onScriptDialog(webview::kit::ScriptDialogKind::Prompt, u"name?"_s, u"default"_s);
    QVERIFY(!answer.accepted);
    QVERIFY(answer.text.isEmpty());
}

void TstTrailerWindow::noRuntime_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("browserOpens");
    QTest::addColumn<QString>("opened"); // empty: nothing handed to the browser
    QTest::addColumn<bool>("failureLogged");
    QTest::addColumn<int>("toastKind");
    const int told = ovui::Toast::Info, failed = ovui::Toast::Error;
    QTest::newRow("bare id") << u"dQw4w9WgXcQ"_s << true << u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s << false
                             << told;
    QTest::newRow("https address") << u"https://cdn.example/t.mp4"_s << true << u"https://cdn.example/t.mp4"_s << false
                                   << told;
    QTest::newRow("http address") << u"http://cdn.example/t.mp4"_s << true << u"http://cdn.example/t.mp4"_s << false
                                  << told;
    QTest::newRow("no scheme") << u"cdn.example/t.mp4"_s << true << u"https://cdn.example/t.mp4"_s << false << told;
    QTest::newRow("other scheme") << u"ftp://user:secret@cdn.example/t.mp4"_s << true << QString() << true << failed;
    QTest::newRow("browser refuses") << u"https://cdn.example/t.mp4"_s << false << u"https://cdn.example/t.mp4"_s
                                     << true << failed;
}

void TstTrailerWindow::noRuntime()
{
    QFETCH(QString, address);
    QFETCH(bool, browserOpens);
    QFETCH(QString, opened);
    QFETCH(bool, failureLogged);
    QFETCH(int, toastKind);
    ScriptedWebView engine(false);
    BrowserRecorder browser(browserOpens);
    LogCapture log;
    QWidget owner;
    owner.resize(800, 500);
    QPointer<ovui::TrailerWindow> window = new ovui::TrailerWindow(&owner);
    window->open(address, u"Film"_s);
    QVERIFY(!window->isVisible());
    QCOMPARE(browser.urls().size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(browser.last().toString(QUrl::FullyEncoded), opened);
    QVERIFY(log.warned("ui", u"trailer webview unavailable, opening in browser"_s));
    QCOMPARE(log.warned("ui", u"trailer browser fallback failed url="_s), failureLogged);
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(u"secret"_s), qPrintable(line));
    // The user is told where the trailer went, or that it went nowhere.
    const auto toasts = owner.findChildren<ovui::Toast *>();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(int(toasts.first()->kind()), toastKind);
    QVERIFY(!toasts.first()->text().contains(u"secret"_s));
    QTRY_VERIFY(window.isNull());
}

void TstTrailerWindow::emptyAddressOpensNothing()
{
    ScriptedWebView engine;
    BrowserRecorder browser;
    LogCapture log;
    QPointer<ovui::TrailerWindow> window = new ovui::TrailerWindow;
    window->open(u"   "_s, u"Film"_s);
    QVERIFY(log.warned("ui", u"trailer open skipped: empty url"_s));
    QVERIFY(browser.urls().isEmpty());
    QVERIFY(engine.last()->navigations.isEmpty() && engine.last()->resources.isEmpty());
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(window.isNull());
}

void TstTrailerWindow::embeddedTrailerShowsOnFinish()
{
    player::setTimerScaleForTests(0.01); // the 8 s time-out in 80 ms
    ScriptedWebView engine;
    BrowserRecorder browser;
    LogCapture log;
    QPointer<ovui::TrailerWindow> window = new ovui::TrailerWindow;
    window->open(u"https://youtu.be/dQw4w9WgXcQ"_s, u"Film"_s);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Film (Trailer)"_s);
    auto *stack = window->findChild<QStackedWidget *>(u"trailerStack"_s);
    QVERIFY(stack);
    QCOMPARE(stack->currentIndex(), 0);
    auto *spinner = window->findChild<ovui::Spinner *>();
    QVERIFY(spinner && spinner->isRunning());
    QVERIFY(log.has("ui", u"trailer open youtube id=dQw4w9WgXcQ"_s));
    ScriptedWebView::State *view = engine.last();
    QCOMPARE(view->resources, QStringList{u"index.html"_s});
    QCOMPARE(view->responses.size(), 1);
    QVERIFY(QString::fromUtf8(view->responses.at(0).data).contains(u"/embed/dQw4w9WgXcQ?autoplay=1"_s));
    m_env.saveScreenshot(window, u"trailer-spinner"_s);

    engine.finish(true);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(stack->currentWidget(), view->widget.data());
    QVERIFY(!spinner->isRunning());
    // The time-out passes without a warning once the page has finished.
    QTest::qWait(200);
    QVERIFY(!log.warned("ui", u"trailer load timed out"_s));
    QVERIFY(browser.urls().isEmpty());

    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(!view->widget); // the view goes with the window
}

void TstTrailerWindow::directAddressFailureIsLogged()
{
    ScriptedWebView engine;
    LogCapture log;
    QPointer<ovui::TrailerWindow> window = new ovui::TrailerWindow;
    window->open(u"cdn.example/t.mp4?token=abc"_s, QString());
    QCOMPARE(window->windowTitle(), u"Trailer"_s);
    QCOMPARE(engine.last()->navigations, QStringList{u"https://cdn.example/t.mp4?token=abc"_s});
    QVERIFY(engine.last()->resources.isEmpty());
    QVERIFY(log.has("ui", u"trailer open url="_s));
    engine.finish(false);
    QVERIFY(log.warned("ui", u"trailer navigation failed id=(none) url="_s));
    auto *stack = window->findChild<QStackedWidget *>(u"trailerStack"_s);
    QCOMPARE(stack->currentIndex(), 1);
    delete window;
}

void TstTrailerWindow::loadTimeOutShowsTheView()
{
    player::setTimerScaleForTests(0.001);
    ScriptedWebView engine;
    LogCapture log;
    QPointer<ovui::TrailerWindow> window = new ovui::TrailerWindow;
    window->open(u"dQw4w9WgXcQ"_s, u"Film"_s);
    auto *stack = window->findChild<QStackedWidget *>(u"trailerStack"_s);
    QTRY_COMPARE(stack->currentIndex(), 1);
    QVERIFY(log.warned("ui", u"trailer load timed out ms=8000 id=dQw4w9WgXcQ"_s));
    QVERIFY(!window->findChild<ovui::Spinner *>()->isRunning());
    // A late end changes nothing visible and warns no more.
    engine.finish(true);
    QCOMPARE(stack->currentIndex(), 1);
    delete window;
}

void TstTrailerWindow::centresOnItsOwner()
{
    ScriptedWebView engine;
    QWidget owner;
    owner.setGeometry(100, 100, 1200, 800);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QPointer<ovui::TrailerWindow> window = new ovui::TrailerWindow(&owner);
    window->open(u"dQw4w9WgXcQ"_s, QString());
    const QPoint centre = owner.frameGeometry().center();
    QCOMPARE(window->pos(), centre - QPoint(768 / 2, 432 / 2));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    delete window;
}

QTEST_MAIN(TstTrailerWindow)
#include "tst_trailerwindow.moc"
