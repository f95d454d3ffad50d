/*
 * Runs the stream probe dialog against a local HTTP server that serves the test clips plus a
 * stalling and an empty route. The routes are registered once in initTestCase(), while init()
 * gives each test a fresh window with a LayerHost. open() presents a dialog on that window and
 * returns at once, and the tests then poll probeThread() or report() until the background probe
 * has ended. Each test deletes its dialog at its end, before cleanup() destroys the window.
 */
#include "../media/clips.h"
#include "ovui/dialogs/streamprobedialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/text.h"
#include "support/httptestserver.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <memory>

using namespace orvanto::test;
using ovui::StreamProbeDialog;

class TestStreamProbeDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reportOrFailure_data();
    void reportOrFailure();
    void closingWhileStalledIsBounded();
    void noPasswordReachesLogOrClipboard();
    void screenshots_data();
    void screenshots();

private:
    [[nodiscard]] QString url(const QString &path) const { return m_server.url(path).toString(); }
    // Presents the dialog on the window without blocking.
    StreamProbeDialog *open(const QString &path, const QString &name = QStringLiteral("Ramp"));

    WidgetTestEnv m_env;
    HttpTestServer m_server;
    std::unique_ptr<QWidget> m_window;
};

void TestStreamProbeDialog::initTestCase()
{
    QVERIFY(!clipPath(QStringLiteral("ramp.mp4")).isEmpty());
    // With its own thread the server keeps answering while the test thread is blocked or outside
    // its event loop.
    QVERIFY(m_server.start(HttpTestServer::ThreadMode::OwnThread));
    serveClips(m_server);
    // Prefix matching lets /stall/probe, the path used by the closing test, reach this route.
    m_server.addRoute("GET", "/stall", HttpResponse::faulty(HttpFault::Stall), HttpMatch::Prefix);
    m_server.addRoute("GET", "/empty.mp4", HttpResponse::ok(""), HttpMatch::Exact);
}

void TestStreamProbeDialog::init()
{
    // Set for each test because screenshots() leaves the dark theme behind after its last row.
    theme::setThemeKey(QStringLiteral("light"));
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 760);
    // The window owns the host; open() and the outside click find it again through forWindow().
    new ovui::LayerHost(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestStreamProbeDialog::cleanup()
{
    m_window.reset();
}

StreamProbeDialog *TestStreamProbeDialog::open(const QString &path, const QString &name)
{
    auto *dialog = new StreamProbeDialog(url(path), name, m_window.get());
    // present, not exec: a nested loop would hold the test's own code.
    ovui::LayerHost::forWindow(m_window.get())->present(dialog);
    return dialog;
}

void TestStreamProbeDialog::reportOrFailure_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::newRow("mp4 gives a report") << "/ramp.mp4" << true;
    QTest::newRow("missing file fails") << "/nothing.mp4" << false;
    QTest::newRow("empty body fails") << "/empty.mp4" << false;
}

void TestStreamProbeDialog::reportOrFailure()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QPointer<StreamProbeDialog> dialog = open(path);
    // The lookups go by object name, so renaming one of these children in the dialog turns its
    // pointer null and fails the check below.
    auto *status = dialog->findChild<ovui::Text *>(QStringLiteral("streamProbeStatus"));
    auto *copy = dialog->findChild<ovui::Button *>(QStringLiteral("streamProbeCopy"));
    auto *box = dialog->findChild<QPlainTextEdit *>(QStringLiteral("streamProbeReport"));
    QVERIFY(status && copy && box);
    QCOMPARE(status->text(), QStringLiteral("Reading stream information for \"Ramp\"\u2026"));
    QVERIFY(!copy->isEnabled());

    // probeThread() goes null at the end of a probe whether it worked or not, so one wait serves
    // all rows. The limit only matters when the probe hangs, as the wait ends as soon as the
    // condition holds.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->probeThread() == nullptr, 20000);
    if (ok) {
        QCOMPARE(status->text(), QStringLiteral("Ramp"));
        QVERIFY(copy->isEnabled());
        // The container name shows that the text came from reading the clip: neither the URL nor
        // the channel name contains it.
        QVERIFY(box->toPlainText().contains(QStringLiteral("QuickTime")));
        QCOMPARE(box->toPlainText(), dialog->report());
    } else {
        QCOMPARE(status->text(), QStringLiteral("Could not read stream information for this channel."));
        QCOMPARE(status->tone(), ovui::Text::Danger);
        QVERIFY(!copy->isEnabled());
        QVERIFY(box->toPlainText().isEmpty());
    }
    dialog->reject();
    QTRY_VERIFY(!dialog->isVisible());
    delete dialog;
}

void TestStreamProbeDialog::closingWhileStalledIsBounded()
{
    QPointer<StreamProbeDialog> dialog = open(QStringLiteral("/stall/probe"));
    QVERIFY(dialog->isVisible());
    // Held apart from the dialog because it is read after the dialog is deleted; it turns null
    // when the thread object is destroyed.
    QPointer<QThread> thread = dialog->probeThread();
    QVERIFY(thread);
    // The close has to meet a running thread, otherwise the time limit below would be met without
    // any waiting.
    QTRY_VERIFY(thread->isRunning());

    // Outside click closes it; the wait stays within its bound.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(ovui::LayerHost::forWindow(m_window.get()), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!dialog->isVisible());
    delete dialog;
    // Read after the delete, so time spent in the dialog's destructor counts as well. The 1500 ms
    // on top of kStopWaitMs is slack for event handling.
    QVERIFY2(clock.elapsed() < StreamProbeDialog::kStopWaitMs + 1500, qPrintable(QString::number(clock.elapsed())));
    // The thread and its worker go by themselves.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 10000);
}

void TestStreamProbeDialog::noPasswordReachesLogOrClipboard()
{
    const QString secret = QStringLiteral("s3cr3tPw");
    // Created before the first dialog so that the probe's start line is captured too.
    LogCapture log;
    // Cleared so that the non-empty check below can pass only if the Copy click put something
    // there.
    QGuiApplication::clipboard()->clear();
    // The panel's live form: user and password in the path, one in the query too.
    const QString path = QStringLiteral("/ramp.mp4?username=alice&password=") + secret;
    QPointer<StreamProbeDialog> dialog = open(path);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->report().isEmpty(), 20000);
    auto *copy = dialog->findChild<ovui::Button *>(QStringLiteral("streamProbeCopy"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    QVERIFY(!QGuiApplication::clipboard()->text().contains(secret));
    QVERIFY(!dialog->findChild<QPlainTextEdit *>()->toPlainText().contains(secret));
    dialog->reject();
    delete dialog;

    // And a failed probe's warnings.
    dialog = open(QStringLiteral("/nothing.mp4?password=") + secret);
    // A failed probe is waited for through its thread, since no report can be expected from it.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->probeThread() == nullptr, 20000);
    dialog->reject();
    delete dialog;
    const QStringList lines = log.lines();
    // Both lines must be present first; on an empty log the search for the password would pass
    // without testing anything.
    QVERIFY(lines.join('\n').contains(QStringLiteral("stream info probe start url=")));
    QVERIFY(lines.join('\n').contains(QStringLiteral("stream info unavailable url=")));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(secret), qPrintable(line));
}

void TestStreamProbeDialog::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestStreamProbeDialog::screenshots()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    QPointer<StreamProbeDialog> dialog = open(QStringLiteral("/ramp.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->report().isEmpty(), 20000);
    // Handles pending layout and paint events so that the picture shows the finished report.
    QCoreApplication::processEvents();
    // The theme key is part of the name, so the two rows do not overwrite each other's picture.
    QVERIFY(!m_env.saveScreenshot(m_window.get(), QStringLiteral("streamprobedialog-") + themeKey).isEmpty());
    dialog->reject();
    delete dialog;
}

QTEST_MAIN(TestStreamProbeDialog)
#include "tst_streamprobedialog.moc"
