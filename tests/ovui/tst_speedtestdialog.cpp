// The speed test dialog on the real engine against the loopback speed-test
// server, and the dial and tiles fed readings by the test.
#include "net/speedtest.h"
#include "ovui/dialogs/speedtestdialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/text.h"
#include "settings/keys/net.h"
#include "support/localspeedtestserver.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"

#include <QHostAddress>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using orvanto::test::LogCapture;
using orvanto::test::LocalSpeedTestServer;
using orvanto::test::WidgetTestEnv;
using Phase = net::SpeedTest::Phase;
using Result = net::SpeedTest::Result;

namespace {

// Passed to the engine in init(), before a test can start a run, so the full runs finish inside
// the waits used below.
const net::SpeedTest::Timing kFast{100, 1000, 5};

// Lists the four tiles as value and unit pairs, in the order download, upload, ping, jitter.
// Expected lists, such as kEmptyTiles, must keep that order.
QStringList tileTexts(ovui::SpeedTestDialog *d)
{
    return {d->downloadValue()->text(), d->downloadUnit()->text(), d->uploadValue()->text(), d->uploadUnit()->text(),
            d->pingValue()->text(),     d->pingUnit()->text(),     d->jitterValue()->text(), d->jitterUnit()->text()};
}

// An empty tile has a dash for its value and no unit at all; the unit appears only together with a
// result.
const QStringList kEmptyTiles{"—", "", "—", "", "—", "", "—", ""};

// Ticks the gauge by hand instead of waiting for its timer. The cap of 1000 ticks keeps a gauge
// that does not come to rest from hanging the test; the caller's check of the shown value then
// fails instead.
void settle(ovui::SpeedGauge *gauge)
{
    for (int i = 0; i < 1000 && gauge->isAnimating(); ++i)
        gauge->tick();
}

} // namespace

// Each test gets a new window and dialog from init(), while one server serves the whole class.
// Some tests start real runs through the buttons; others emit the engine's signals themselves,
// which drives the dialog with exact values and no network.
class TestSpeedTestDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void realRun();
    void stopMidRun();
    void closeMidRunThenReopen();
    void unreachableServer();
    void readings_data();
    void readings();
    void gaugeTimerStopsWhenSettled();
    void tileDecimals_data();
    void tileDecimals();
    void failureDuringUploadKeepsEarlierTiles();

private:
    ovui::SpeedTestDialog *present();
    void verifyReady(ovui::SpeedTestDialog *d);
    // Saves the window rather than the dialog, so the picture includes what the layer host shows
    // around it.
    void snap(const QString &name)
    {
        QCoreApplication::processEvents(); // pending layouts first
        m_env.saveScreenshot(m_window.get(), name);
    }

    WidgetTestEnv m_env;
    LocalSpeedTestServer m_speed;
    std::unique_ptr<QWidget> m_window;
    // Declared after the window because members are destroyed in reverse order: the dialog must go
    // before the window it was built on.
    std::unique_ptr<ovui::SpeedTestDialog> m_dialog;
};

void TestSpeedTestDialog::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, so both types must be known to the meta-type
    // system before a spy records them. realRun() reads a Result back that way.
    qRegisterMetaType<net::SpeedTest::Phase>();
    qRegisterMetaType<net::SpeedTest::Result>();
    // A failure here makes Qt Test skip all the test functions, since none can run without the
    // server.
    QVERIFY(m_speed.start());
}

void TestSpeedTestDialog::init()
{
    m_env.resetSettings();
    // The port belongs to the server started in initTestCase(), so the address has to be written
    // again after each settings reset.
    QSettings().setValue(QLatin1String(settings::net::kSpeedTestUrl), m_speed.baseUrl());
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 720);
    // No pointer is kept: present() finds the host again through the window.
    new ovui::LayerHost(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Kept across openings, as the main window keeps it.
    m_dialog = std::make_unique<ovui::SpeedTestDialog>(m_window.get());
    m_dialog->engine()->setTiming(kFast);
}

// The dialog goes first, as it was built on the window. The server outlives both, so connections
// left by a run stopped midway are closed here and do not reach the next test.
void TestSpeedTestDialog::cleanup()
{
    m_dialog.reset();
    m_window.reset();
    m_speed.server().closeAllConnections();
}

// Shows the same dialog object on every call within a test, so spies attached to its engine keep
// working after a close and reopen.
ovui::SpeedTestDialog *TestSpeedTestDialog::present()
{
    ovui::LayerHost::forWindow(m_window.get())->present(m_dialog.get());
    return m_dialog.get();
}

// The state expected on first opening, after a stop and after a close. A failed check returns from
// this helper only; the test is marked as failed but its caller runs on.
void TestSpeedTestDialog::verifyReady(ovui::SpeedTestDialog *d)
{
    QCOMPARE(d->statusText()->text(), QStringLiteral("Ready when you are"));
    QCOMPARE(d->serverText()->text(), QStringLiteral("Server: EU-Central · Frankfurt"));
    QCOMPARE(d->serverText()->tone(), ovui::Text::Subtle);
    QCOMPARE(tileTexts(d), kEmptyTiles);
    // isHidden() reports whether the button itself was hidden, whatever its parents do.
    // isVisible() would be false here when realRun() calls this after closing the dialog.
    QVERIFY(!d->startButton()->isHidden());
    QCOMPARE(d->startButton()->text(), QStringLiteral("Start test"));
    QVERIFY(d->stopButton()->isHidden());
    QVERIFY(!d->gauge()->isComplete());
    // QCOMPARE on doubles allows a relative error, which is nothing at zero, so the dial must be
    // at exactly 0.
    QCOMPARE(d->gauge()->shownValue(), 0.0);
    QVERIFY(!d->gauge()->isAnimating());
}

void TestSpeedTestDialog::realRun()
{
    LogCapture log;
    ovui::SpeedTestDialog *d = present();
    verifyReady(d);
    snap("speedtest-ready");
    // Both spies are attached before the click, so no early signal is missed.
    QSignalSpy finished(d->engine(), &net::SpeedTest::finished);
    QSignalSpy readings(d->engine(), &net::SpeedTest::reading);
    d->startButton()->click();
    QVERIFY(d->startButton()->isHidden());
    QVERIFY(!d->stopButton()->isHidden());
    // Waits for three things: the phase, a first reading, and a dial that has visibly moved. 0.05
    // is the largest value the dial still shows as a dash, as the first row of readings_data() has
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(d->engine()->phase() == net::SpeedTest::Download && !readings.isEmpty()
                                 && d->gauge()->shownValue() > 0.05,
                             10000);
    QCOMPARE(d->statusText()->text(), QStringLiteral("Testing download…"));
    // Ping comes before download, so its tile is already filled.
    QCOMPARE(d->pingUnit()->text(), QStringLiteral("ms"));
    snap("speedtest-running");
    QVERIFY(finished.wait(20000));

    const Result r = finished.at(0).at(0).value<Result>();
    QCOMPARE(d->statusText()->text(), QStringLiteral("Done"));
    QCOMPARE(d->startButton()->text(), QStringLiteral("Test again"));
    QVERIFY(!d->startButton()->isHidden());
    QVERIFY(d->stopButton()->isHidden());
    // The loopback speed differs from run to run, so the expected texts are worked out from the
    // result the engine sent.
    QCOMPARE(d->downloadValue()->text(), ovui::SpeedTestDialog::rateText(r.downloadMbps));
    QCOMPARE(d->uploadValue()->text(), ovui::SpeedTestDialog::rateText(r.uploadMbps));
    QCOMPARE(d->pingValue()->text(), QString::number(r.pingMs, 'f', 0));
    QCOMPARE(d->jitterValue()->text(), QString::number(r.jitterMs, 'f', 0));
    QCOMPARE(d->uploadUnit()->text(), QStringLiteral("Mbps"));
    QVERIFY(d->gauge()->isComplete());
    QVERIFY(!d->gauge()->isAnimating());
    snap("speedtest-done");
    QVERIFY(log.has("network", QStringLiteral("speed test starting")));
    QVERIFY(log.has("network", QStringLiteral("speed test complete download=")));

    // Closing after a finished test cancels nothing and says nothing of it.
    d->done(0);
    QVERIFY(!log.has("network", QStringLiteral("speed test cancelled")));
    verifyReady(d);

    // And it runs again from the start.
    present();
    d->startButton()->click();
    // The spy still holds the first result, but wait() returns true only for a new emission, so
    // this really waits for the second run.
    QVERIFY(finished.wait(20000));
    QCOMPARE(d->statusText()->text(), QStringLiteral("Done"));
}

void TestSpeedTestDialog::stopMidRun()
{
    LogCapture log;
    ovui::SpeedTestDialog *d = present();
    d->startButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(d->engine()->phase(), net::SpeedTest::Download, 10000);
    // Makes sure a partial result is on show before the stop; otherwise the empty tiles checked
    // afterwards would prove nothing.
    QTRY_COMPARE(d->pingUnit()->text(), QStringLiteral("ms"));
    d->stopButton()->click();
    // Checked without waiting: the click must cancel the engine before it returns.
    QCOMPARE(d->engine()->phase(), net::SpeedTest::Idle);
    verifyReady(d); // no partial result stays
    // The engine's own line and the dialog's.
    QCOMPARE(log.messages("network").count(QStringLiteral("speed test cancelled")), 2);
    // Stop ends the run but leaves the dialog open, unlike Escape in the next test.
    QVERIFY(d->isVisible());
}

void TestSpeedTestDialog::closeMidRunThenReopen()
{
    LogCapture log;
    ovui::SpeedTestDialog *d = present();
    QSignalSpy failed(d->engine(), &net::SpeedTest::failed);
    d->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(d->engine()->phase() == net::SpeedTest::Ping, 10000);
    QTest::keyClick(d, Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QCOMPARE(d->engine()->phase(), net::SpeedTest::Idle);
    // The engine's own line and the dialog's.
    QCOMPARE(log.messages("network").count(QStringLiteral("speed test cancelled")), 2);
    present();
    verifyReady(d);
    // The header's close button during a run does the same.
    d->startButton()->click();
    d->findChild<ovui::DialogHeader *>()->closeButton()->click();
    QCOMPARE(d->engine()->phase(), net::SpeedTest::Idle);
    // The spy covers both runs: cancelling by Escape or by the close button is not reported as a
    // failure.
    QCOMPARE(failed.size(), 0);
}

void TestSpeedTestDialog::unreachableServer()
{
    // Listening and closing again yields a port number that was free a moment ago, so a connection
    // to it is refused quickly instead of timing out.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    // Written after init() has built the dialog, so the test also needs the address to be read
    // later than construction.
    QSettings().setValue(QLatin1String(settings::net::kSpeedTestUrl), QStringLiteral("http://127.0.0.1:%1").arg(port));
    LogCapture log;
    ovui::SpeedTestDialog *d = present();
    QSignalSpy failed(d->engine(), &net::SpeedTest::failed);
    d->startButton()->click();
    QVERIFY(failed.wait(10000));
    const QString reason = failed.at(0).at(0).toString();
    QCOMPARE(d->statusText()->text(), QStringLiteral("Test failed"));
    QCOMPARE(d->startButton()->text(), QStringLiteral("Try again"));
    QVERIFY(d->stopButton()->isHidden());
    // The line that names the server also carries the failure reason, with its tone changed to
    // Danger.
    QCOMPARE(d->serverText()->text(), reason);
    QCOMPARE(d->serverText()->tone(), ovui::Text::Danger);
    QVERIFY(!d->gauge()->isComplete());
    QVERIFY(log.warned("network", QStringLiteral("speed test failed reason=") + reason));
    snap("speedtest-failed");

    // The next start shows the server line again.
    QSettings().setValue(QLatin1String(settings::net::kSpeedTestUrl), m_speed.baseUrl());
    d->startButton()->click();
    // Checked right after the click, so the old error must vanish on start and not on the first
    // answer from the server.
    QCOMPARE(d->serverText()->tone(), ovui::Text::Subtle);
    QCOMPARE(d->serverText()->text(), QStringLiteral("Server: EU-Central · Frankfurt"));
    d->stopButton()->click();
}

// The dial's full scale is 1000 for the rates and 200 for ping: 250 Mbps gives 0.25, and so does
// 50 ms. Larger values stop at 1.0, as 250 / 200 = 1.25 does, while the text still shows the real
// value.
void TestSpeedTestDialog::readings_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("unit");

    // 0.05 itself still reads as a dash; 0.06 in the next row is rounded to 0.1.
    QTest::newRow("at the threshold") << int(net::SpeedTest::Download) << 0.05 << "—" << 0.00005 << "Mbps";
    QTest::newRow("just above") << int(net::SpeedTest::Download) << 0.06 << "0.1" << 0.00006 << "Mbps";
    QTest::newRow("mid download") << int(net::SpeedTest::Download) << 250.0 << "250" << 0.25 << "Mbps";
    QTest::newRow("past the scale") << int(net::SpeedTest::Download) << 1500.0 << "1500" << 1.0 << "Mbps";
    QTest::newRow("upload") << int(net::SpeedTest::Upload) << 42.34 << "42.3" << 0.04234 << "Mbps";
    QTest::newRow("ping") << int(net::SpeedTest::Ping) << 50.0 << "50.0" << 0.25 << "ms";
    QTest::newRow("slow ping") << int(net::SpeedTest::Ping) << 250.0 << "250" << 1.0 << "ms";
}

// Emits the engine's signals without a run, then checks where the dial is heading before settle()
// brings it there.
void TestSpeedTestDialog::readings()
{
    QFETCH(int, phase);
    QFETCH(double, value);
    QFETCH(double, fraction);
    ovui::SpeedTestDialog *d = present();
    net::SpeedTest *engine = d->engine();
    emit engine->phaseChanged(Phase(phase));
    emit engine->reading(value);
    emit engine->progress(0.5); // has no effect
    ovui::SpeedGauge *gauge = d->gauge();
    QVERIFY(gauge->isAnimating());
    QCOMPARE(gauge->targetValue(), value);
    // qFuzzyCompare is relative and far too strict near zero. Adding 1.0 to both sides turns it
    // into an absolute tolerance, which fractions such as 0.00005 need.
    QVERIFY(qFuzzyCompare(1.0 + gauge->targetFraction(), 1.0 + fraction));
    QTEST(gauge->unit(), "unit");
    settle(gauge);
    QTEST(ovui::SpeedGauge::valueText(gauge->shownValue()), "text");
    // The last tick must land on the target itself, not merely close to it.
    QCOMPARE(gauge->shownValue(), value);
}

void TestSpeedTestDialog::gaugeTimerStopsWhenSettled()
{
    ovui::SpeedTestDialog *d = present();
    emit d->engine()->phaseChanged(net::SpeedTest::Download);
    emit d->engine()->reading(80.0);
    ovui::SpeedGauge *gauge = d->gauge();
    QVERIFY(gauge->isAnimating());
    // Here the gauge's own timer does the work, unlike in readings(), so the event loop has to
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(!gauge->isAnimating(), 10000);
    QCOMPARE(gauge->shownValue(), 80.0);
    // 80 of a full scale of 1000.
    QCOMPARE(gauge->shownFraction(), 0.08);
    // A new phase starts from an empty dial.
    emit d->engine()->phaseChanged(net::SpeedTest::Upload);
    QCOMPARE(gauge->shownValue(), 0.0);
    QVERIFY(!gauge->isAnimating());
}

// Rates keep one decimal below 100 and none from 100 up, so 99.9 stays and 152.46 becomes 152.
// Milliseconds are whole at any size: 12.6 gives 13 and 99.5 gives 100.
void TestSpeedTestDialog::tileDecimals_data()
{
    QTest::addColumn<double>("mbps");
    QTest::addColumn<double>("ms");
    QTest::addColumn<QString>("download");
    QTest::addColumn<QString>("ping");
    QTest::newRow("below a hundred") << 99.9 << 12.6 << "99.9" << "13";
    QTest::newRow("a hundred") << 100.0 << 0.4 << "100" << "0";
    QTest::newRow("above a hundred") << 152.46 << 99.5 << "152" << "100";
}

void TestSpeedTestDialog::tileDecimals()
{
    QFETCH(double, mbps);
    QFETCH(double, ms);
    ovui::SpeedTestDialog *d = present();
    Result r;
    r.pingMs = ms;
    r.jitterMs = ms / 2;
    r.downloadMbps = mbps;
    r.uploadMbps = mbps;
    emit d->engine()->phaseCompleted(net::SpeedTest::Ping, r);
    // The result already carries an upload rate at this point, yet the upload tile must stay empty
    // until finished() arrives.
    emit d->engine()->phaseCompleted(net::SpeedTest::Download, r);
    QTEST(d->downloadValue()->text(), "download");
    QTEST(d->pingValue()->text(), "ping");
    QCOMPARE(d->jitterValue()->text(), QString::number(ms / 2, 'f', 0));
    QCOMPARE(d->uploadValue()->text(), QStringLiteral("—")); // only on completion
    emit d->engine()->finished(r);
    // Upload was given the same rate as download, so one column serves both tiles.
    QTEST(d->uploadValue()->text(), "download");
}

void TestSpeedTestDialog::failureDuringUploadKeepsEarlierTiles()
{
    ovui::SpeedTestDialog *d = present();
    Result r;
    r.pingMs = 20;
    r.jitterMs = 3;
    r.downloadMbps = 321;
    emit d->engine()->phaseChanged(net::SpeedTest::Ping);
    emit d->engine()->phaseCompleted(net::SpeedTest::Ping, r);
    emit d->engine()->phaseChanged(net::SpeedTest::Download);
    emit d->engine()->phaseCompleted(net::SpeedTest::Download, r);
    emit d->engine()->phaseChanged(net::SpeedTest::Upload);
    // Sets the dial moving, so the checks below show that a failure stops it and returns it to 0.
    // The reading goes to the dial alone: the upload tile still holds its dash.
    emit d->engine()->reading(40);
    emit d->engine()->failed(QStringLiteral("The upload was cut off."));
    // Ping and download had completed and stay; only the phase that failed has no result.
    QCOMPARE(tileTexts(d), (QStringList{"321", "Mbps", "—", "", "20", "ms", "3", "ms"}));
    QVERIFY(!d->gauge()->isAnimating());
    QCOMPARE(d->gauge()->shownValue(), 0.0);
    QCOMPARE(d->serverText()->text(), QStringLiteral("The upload was cut off."));
}

QTEST_MAIN(TestSpeedTestDialog)
#include "tst_speedtestdialog.moc"
