#include "overlaystage.h"
#include "ovui/kit/iconbutton.h"
#include "player/overlays/playerendedoverlay.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/resumeoverlay.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::PlayerStandIn;

// The resume offer with its countdown and the replay card at the end of a stream.
class TestResumeCards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void countdownEndsInDismissed();
    void continueEmitsNoDismissal();
    void userDismissalsEmitOnce_data();
    void userDismissalsEmitOnce();
    void hiddenByThePlayerStopsSilently();
    void progressBar_data();
    void progressBar();
    void positionText();
    void widths_data();
    void widths();
    void endedCardKeys_data();
    void endedCardKeys();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestResumeCards::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

void TestResumeCards::cleanup()
{
    // Qt Test runs this after every test function and data row, even a failed one, so a shortened
    // countdown cannot leak into the next.
    player::setTimerScaleForTests(1.0);
}

void TestResumeCards::countdownEndsInDismissed()
{
    // Set before offer() starts the countdown. Ten steps then take about 0.1 s, well within the 5
    // s that QTRY_COMPARE waits by default; at full speed they would take 10 s.
    player::setTimerScaleForTests(0.01); // 1 s ticks become 10 ms
    PlayerStandIn player;
    auto *card = new player::ResumeOverlay(&player);
    player.show();
    QSignalSpy dismissed(card, &player::ResumeOverlay::dismissed);
    QSignalSpy continued(card, &player::ResumeOverlay::continueRequested);
    QStringList counts;
    QTimer watch;
    // Samples the button text every millisecond and keeps it only when it changed. A busy machine
    // may skip a number, so the list is used just to show that 0 never appeared, not that every
    // number did.
    connect(&watch, &QTimer::timeout, card, [&] {
        if (counts.isEmpty() || counts.last() != card->buttonText())
            counts.append(card->buttonText());
    });
    orvanto::test::LogCapture log;
    card->offer(600, 3000);
    QVERIFY(card->isVisible());
    QVERIFY(card->isCounting());
    // The full count shows at once, before the first tick.
    QCOMPARE(card->buttonText(), QString("Continue · 10"));
    watch.start(1);

    // Pointer activity over the card does not hold the countdown.
    const QPoint inside = card->geometry().center();
    QMouseEvent move(QEvent::MouseMove, inside, player.mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&player, &move);

    QTRY_COMPARE(dismissed.size(), 1);
    QCOMPARE(continued.size(), 0);
    QVERIFY(!card->isVisible());
    QVERIFY(!card->isCounting());
    QCOMPARE(card->secondsLeft(), 0);
    QVERIFY(!counts.contains("Continue · 0")); // 10 … 1, never 0
    QVERIFY(log.has("player", "resume offer expired, dismissing"));
}

void TestResumeCards::continueEmitsNoDismissal()
{
    PlayerStandIn player;
    auto *card = new player::ResumeOverlay(&player);
    player.show();
    QSignalSpy dismissed(card, &player::ResumeOverlay::dismissed);
    QSignalSpy continued(card, &player::ResumeOverlay::continueRequested);
    card->offer(120, 3000);
    auto *button = card->findChild<QPushButton *>("resumeContinue");
    // The button takes no focus, so clicking it does not draw the keyboard away from the player.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    button->click();
    QCOMPARE(continued.size(), 1);
    QVERIFY(!card->isCounting());
    // After a continue, dismiss() hides the card without a signal, so one offer is not answered
    // twice. The new offer() below ends that silence, and the next dismiss() brings the count to
    // 1.
    card->dismiss(); // what the player does next
    QVERIFY(!card->isVisible());
    QCOMPARE(dismissed.size(), 0);

    // A fresh offer counts again and can be declined.
    card->offer(120, 3000);
    QVERIFY(card->isCounting());
    card->dismiss();
    QCOMPARE(dismissed.size(), 1);
}

void TestResumeCards::userDismissalsEmitOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << "escape";
    QTest::newRow("close button") << "close";
    QTest::newRow("press outside") << "outside";
}

void TestResumeCards::userDismissalsEmitOnce()
{
    QFETCH(QString, how);
    PlayerStandIn player;
    auto *resume = new player::ResumeOverlay(&player);
    auto *ended = new player::PlayerEndedOverlay(&player);
    // Fixed places keep both cards clear of the point (10, 10), which the "outside" row presses.
    resume->setGeometry(300, 200, 420, 140);
    ended->setGeometry(300, 200, 400, 140);
    player.show();
    // The casts give both cards one type for the loop. They are opened one after the other, each
    // gone before the next appears.
    for (player::OverlayCard *card : {static_cast<player::OverlayCard *>(resume), static_cast<player::OverlayCard *>(ended)}) {
        const bool isResume = card == resume;
        // The signal is looked up by name on the object itself, so one line serves both kinds of
        // card.
        QSignalSpy dismissed(card, SIGNAL(dismissed()));
        orvanto::test::LogCapture log;
        if (isResume)
            resume->offer(100, 1000);
        else
            ended->show();
        // Escape and the outside press are sent to the player, not the card, so the card has to
        // catch them there; only the close button is clicked directly.
        if (how == "escape")
            QTest::keyClick(&player, Qt::Key_Escape);
        else if (how == "close")
            card->findChild<ovui::IconButton *>(isResume ? "resumeClose" : "endedClose")->click();
        else
            QTest::mousePress(&player, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!card->isVisible());
        QCOMPARE(dismissed.size(), 1);
        card->dismiss(); // already gone: nothing more
        QCOMPARE(dismissed.size(), 1);
        if (isResume) {
            QVERIFY(!resume->isCounting());
            // Compares two booleans: the log line must be there for the close button and must be
            // absent for escape and an outside press.
            QCOMPARE(log.has("player", "resume dismissed"), how == "close");
        }
    }
    // The card uses up the Escape key, so the player behind it never counts one.
    QCOMPARE(player.escapes, 0);
}

void TestResumeCards::hiddenByThePlayerStopsSilently()
{
    PlayerStandIn player;
    auto *card = new player::ResumeOverlay(&player);
    player.show();
    QSignalSpy dismissed(card, &player::ResumeOverlay::dismissed);
    card->offer(100, 1000);
    // hide() in place of dismiss(): the countdown must stop, or it would later expire on a hidden
    // card, but nothing is reported.
    card->hide(); // another card opened
    QVERIFY(!card->isCounting());
    QCOMPARE(dismissed.size(), 0);
}

// A laterDuration of -1 means that no second duration arrives. The bar shows for a position above
// 0 that lies inside a duration longer than 1 s, as in 600 / 1200 = 0.5. A usable later duration
// replaces the first, 900 / 3600 = 0.25, while one of 1 s leaves 300 / 1200 = 0.25 as it was.
void TestResumeCards::progressBar_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("laterDuration");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<double>("progress");
    QTest::newRow("half way") << 600.0 << 1200.0 << -1.0 << true << 0.5;
    QTest::newRow("duration 0") << 600.0 << 0.0 << -1.0 << false << 0.0;
    QTest::newRow("duration 1 s") << 0.5 << 1.0 << -1.0 << false << 0.0;
    QTest::newRow("position past the end") << 900.0 << 600.0 << -1.0 << false << 0.0;
    QTest::newRow("position 0") << 0.0 << 600.0 << -1.0 << false << 0.0;
    QTest::newRow("a later duration shows it") << 900.0 << 0.0 << 3600.0 << true << 0.25;
    QTest::newRow("a later 1 s duration is ignored") << 300.0 << 1200.0 << 1.0 << true << 0.25;
}

void TestResumeCards::progressBar()
{
    QFETCH(double, position);
    QFETCH(double, duration);
    QFETCH(double, laterDuration);
    QFETCH(bool, shown);
    QFETCH(double, progress);
    PlayerStandIn player;
    auto *card = new player::ResumeOverlay(&player);
    player.show();
    card->offer(position, duration);
    if (laterDuration >= 0)
        card->setDuration(laterDuration);
    // isVisibleTo() asks about the bar's own state relative to the card, whatever the windows
    // above it do. The progress value is checked only where the bar is shown.
    QCOMPARE(card->progressBar()->isVisibleTo(card), shown);
    if (shown)
        QCOMPARE(card->progressBar()->progress(), progress);
}

void TestResumeCards::positionText()
{
    PlayerStandIn player;
    auto *card = new player::ResumeOverlay(&player);
    player.show();
    // Fractions are cut off, not rounded: 3725.9 s is 1 h, 2 min and 5 s, and 59.99 s stays at 59
    // instead of turning into a minute.
    card->offer(3725.9, 7200);
    QCOMPARE(card->subtitleText(), QString("You left off at 01:02:05."));
    card->offer(59.99, 7200);
    QCOMPARE(card->subtitleText(), QString("You left off at 00:00:59."));
}

void TestResumeCards::widths_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("resume");
    QTest::addColumn<int>("ended");
    // The full widths, 420 and 400, grow with the scale: 462 and 440 at 1.1. In a 400 wide area
    // both cards get 400 - 48 = 352, at 1.1 too, so the margin does not scale. At 300 the margin
    // is dropped, as it would leave 252, and the card takes the whole width, as it does at 200.
    QTest::newRow("600") << 1.0 << 600 << 420 << 400;
    QTest::newRow("400: less the margin") << 1.0 << 400 << 352 << 352;
    QTest::newRow("300: the width itself") << 1.0 << 300 << 300 << 300;
    QTest::newRow("200: narrower than the minimum") << 1.0 << 200 << 200 << 200;
    QTest::newRow("600 at 1.1") << 1.1 << 600 << 462 << 440;
    QTest::newRow("400 at 1.1") << 1.1 << 400 << 352 << 352;
}

void TestResumeCards::widths()
{
    QFETCH(double, scale);
    QFETCH(int, available);
    QFETCH(int, resume);
    QFETCH(int, ended);
    PlayerStandIn player;
    auto *r = new player::ResumeOverlay(&player);
    auto *e = new player::PlayerEndedOverlay(&player);
    // The scale is set first, so that fitToArea() works out the width from it. Neither card needs
    // to be shown for this.
    r->setUiScale(scale);
    e->setUiScale(scale);
    r->fitToArea(QSize(available, 300));
    e->fitToArea(QSize(available, 300));
    QCOMPARE(r->width(), resume);
    QCOMPARE(e->width(), ended);
}

void TestResumeCards::endedCardKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("replays");
    QTest::addColumn<int>("dismissals");
    QTest::addColumn<int>("reachPlayer");
    // Return and the keypad's Enter are separate keys in Qt, so each has its own row; both must
    // replay.
    QTest::newRow("return") << int(Qt::Key_Return) << 1 << 0 << 0;
    QTest::newRow("enter") << int(Qt::Key_Enter) << 1 << 0 << 0;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << 1 << 0;
    QTest::newRow("other keys go to the player") << int(Qt::Key_K) << 0 << 0 << 1;
}

void TestResumeCards::endedCardKeys()
{
    QFETCH(int, key);
    QFETCH(int, replays);
    QFETCH(int, dismissals);
    QFETCH(int, reachPlayer);
    PlayerStandIn player;
    auto *card = new player::PlayerEndedOverlay(&player);
    player.show();
    QSignalSpy replay(card, &player::PlayerEndedOverlay::replayRequested);
    QSignalSpy dismissed(card, &player::PlayerEndedOverlay::dismissed);
    card->show();
    QCOMPARE(card->findChild<QPushButton *>("endedReplay")->text(), QString("Replay"));
    // The key goes to the card itself. One it does not use, such as K, must travel on to the
    // player, whose counter shows whether it arrived; the keys the card handles must leave that
    // counter at 0.
    QTest::keyClick(card, Qt::Key(key));
    QCOMPARE(replay.size(), replays);
    QCOMPARE(dismissed.size(), dismissals);
    QCOMPARE(player.keys, reachPlayer);
}

QTEST_MAIN(TestResumeCards)
#include "tst_resumecards.moc"
