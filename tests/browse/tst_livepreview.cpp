// The live pane's inline player on the fake engine: the row follows the
// player, the history entry after the playlist's minimum, the size rule, the
// F key, the sleep timer, the latency badge and the header fed from the
// playing channel.
#include "app/sleeptimer.h"
#include "guide/epgmanager.h"
#include "ovui/browse/epgnownextstrip.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/browse/livechanneloverlay.h"
#include "ovui/browse/livepane.h"
#include "ovui/browse/private/latencybadge.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/inlinepopupmenu.h"
#include "ovui/kit/panechrome.h"
#include "ovui/kit/text.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/player.h"
#include "storage/storagefixture.h"
#include "support/fakevideoengine.h"
#include "support/fulldisk.h"
#include "storage/userwriter.h"
#include "support/handoverrecorder.h"
#include "support/toasttexts.h"
#include "support/widgettestenv.h"
#include "browse/liverows.h"
#include "browse/themedpage.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::LatencyBadge;
using ovui::LiveChannelDelegate;
using ovui::LivePane;
using player::Player;

namespace {

// A fixed clock for the pane. The programmes in these tests are placed at offsets from it, so what
// is on air doesn't depend on the day the test runs.
constexpr qint64 kNow = 1767268800; // 2026-01-01 12:00 UTC
constexpr int kNews = 10001;        // xtream id of the first channel, guide id "ch10001.tv"

// What the engine reports, one step of a test's script.
enum Step { Start, Pause, Resume, BufferOn, Fail, Stop };

// Plays one scripted step. Most steps are emitted as the engine's own signals, so the player
// reaches its state the way it would from a real engine report; Stop calls the player, as a user's
// request would. The engine has to be the one that belongs to this player, which makePane() sees
// to.
void drive(FakeVideoEngine *engine, Player *player, Step step)
{
    switch (step) {
    // A start is two reports, playback begun and a first frame presented, sent in that order.
    case Start: emit engine->playingStarted(); emit engine->framePresented(); break;
    case Pause: emit engine->pausedChanged(true); break;
    case Resume: emit engine->pausedChanged(false); break;
    case BufferOn: emit engine->bufferingPercentChanged(40); break;
    case Fail: emit engine->errorMessage(u"no route"_s); break;
    case Stop: player->stop(); break;
    }
}

} // namespace

// The tests share one pattern: init() opens a store with six channels, makePane() builds a pane on
// it and catches the engine, play() starts a channel and drive() sends engine reports. Through
// m_raw the fixture writes rows directly; m_db is the store the pane itself reads.
class TstLivePreview : public QObject, public StoreFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void rowFollowsThePlayer_data();
    void rowFollowsThePlayer();
    void historyAfterMinimum_data();
    void historyAfterMinimum();
    void historyOnAFullDisk();
    void sizeRule_data();
    void sizeRule();
    void fKey_data();
    void fKey();
    void sleepTimerFiring_data();
    void sleepTimerFiring();
    void latencyBadge_data();
    void latencyBadge();
    void latencyBadgePaintAndPlace();
    void headerFollowsTheChannel();
    void headerActions();
    void guideButtonFollowsTheRenewedGuide();
    void channelMenuReadsThePlayingRow();
    void channelOverlayFromThePlayer();
    void cardOpeningOutlivedByPane_data();
    void cardOpeningOutlivedByPane();
    void onAirSourceBeforeTheStore();
    void screenshot_data();
    void screenshot();

private:
    storage::CategoryRow makeCategory(int n);
    storage::ContentRow channel(int xtreamId) const;
    std::unique_ptr<LivePane> makePane();
    void play(LivePane &pane, int xtreamId);

    std::unique_ptr<WidgetTestEnv> m_widgetEnv;
    storage::CategoryRow m_category;
    // Belongs to the most recent makePane(). As a QPointer it turns null when the engine is
    // destroyed, so it can't dangle after a test drops its pane.
    QPointer<FakeVideoEngine> m_engine;
};

void TstLivePreview::initTestCase()
{
    m_widgetEnv = std::make_unique<WidgetTestEnv>();
    theme::initialize();
    FakeVideoEngine::install();
}

void TstLivePreview::cleanupTestCase() { FakeVideoEngine::uninstall(); }

// Qt Test runs this before each data row, not only before each test function, so no row sees
// channels, history or settings left by the one before.
void TstLivePreview::init()
{
    // The "not set" row of historyAfterMinimum() depends on this: the rows before it write the
    // minimum to QSettings, and a leftover value would hide the default.
    m_widgetEnv->resetSettings();
    QVERIFY(openStore(u"livepreview"_s));
    m_category = makeCategory(6);
}

void TstLivePreview::cleanup()
{
    // The sleep timer and the theme are shared by the whole process. A test that ends early on a
    // failed check could otherwise leave the timer armed and stop a later test's channel.
    app::SleepTimer::instance()->cancel();
    theme::setThemeKey(u"light"_s);
    QVERIFY(closeStore());
}

// Writes n live channels in one category. Channel i gets the xtream id 10000 + i and a guide id
// made from it, so i = 3 gives 10003 and "ch10003.tv". Only the first gets 1 and 3 as the last two
// values; headerFollowsTheChannel() expects the catch-up badge on that one and not on the second.
storage::CategoryRow TstLivePreview::makeCategory(int n)
{
    m_raw->transaction();
    m_raw->category(1, u"live"_s, u"News"_s);
    for (int i = 1; i <= n; ++i) {
        const int id = 10000 + i;
        m_raw->live(id, u"Channel %1"_s.arg(i), i, u"ch%1.tv"_s.arg(id), i == 1 ? 1 : 0, i == 1 ? 3 : 0);
        m_raw->link(u"live"_s, id, 1);
    }
    m_raw->commit();
    storage::CategoryRow row;
    // The store's own id differs in kind from the xtream id 1 and is known only once the row has
    // been written, so it is looked up after the commit.
    row.id = m_raw->categoryLocalId(1, u"live"_s);
    row.xtreamId = 1;
    row.type = u"live"_s;
    row.name = u"News"_s;
    return row;
}

// Looks the row up in the store again on each call, so the caller gets a full row as the pane
// would. An id outside the category gives a default-constructed row, not an error.
storage::ContentRow TstLivePreview::channel(int xtreamId) const
{
    for (const storage::ContentRow &row : m_db->contentFor(m_category.id, u"live"_s, 0, 0, -1))
        if (row.xtreamId == xtreamId)
            return row;
    return {};
}

// Builds a pane that depends on nothing outside the test: fixed clock, no logos, fake engine. The
// category is shown last, so that the first filling of the list already uses the clock and the
// logo source set before it.
std::unique_ptr<LivePane> TstLivePreview::makePane()
{
    auto pane = std::make_unique<LivePane>(m_db.get());
    // Read right after the pane is built, because last() gives the engine created most recently. A
    // second pane made in between would put the wrong engine here.
    m_engine = FakeVideoEngine::last();
    pane->setClock([] { return kNow; });
    pane->setLogoSource({[](const QString &) { return QImage(); }, [](const QString &) {}});
    // The name is part of the settings key that historyAfterMinimum() writes; if the two differ,
    // the pane reads no minimum and falls back to its default.
    pane->setPlaylistContext(u"livepreview"_s, true);
    pane->resize(1100, 700);
    pane->showCategory(m_category);
    return pane;
}

// Starts a channel the way the pane is asked to from outside. With the fake engine nothing more
// happens by itself: the player stays at Connecting until the test drives a Start.
void TstLivePreview::play(LivePane &pane, int xtreamId)
{
    player::PlaybackContext ctx;
    ctx.url = u"http://panel.test/live/u/p/%1.ts"_s.arg(xtreamId);
    ctx.title = u"Channel"_s;
    pane.playInline(ctx, channel(xtreamId));
}

// An empty step list checks the state straight after play(). The "active" column is the last value
// of playbackActiveChanged, which is already true while connecting.
void TstLivePreview::rowFollowsThePlayer_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("rowState");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("playingId");
    QTest::newRow("connecting") << QList<int>{} << int(LiveChannelDelegate::Connecting) << true << kNews;
    QTest::newRow("playing") << QList<int>{Start} << int(LiveChannelDelegate::Playing) << true << kNews;
    QTest::newRow("paused") << QList<int>{Start, Pause} << int(LiveChannelDelegate::Paused) << true << kNews;
    QTest::newRow("buffering") << QList<int>{Start, BufferOn} << int(LiveChannelDelegate::Buffering) << true
                               << kNews;
    // Stopped and failed channels keep their id on the delegate although playback is no longer
    // active, so the row can go on showing what happened to it.
    QTest::newRow("stopped") << QList<int>{Start, Stop} << int(LiveChannelDelegate::Stopped) << false << kNews;
    QTest::newRow("error") << QList<int>{Start, Fail} << int(LiveChannelDelegate::Error) << false << kNews;
}

void TstLivePreview::rowFollowsThePlayer()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, rowState);
    QFETCH(bool, active);
    QFETCH(int, playingId);
    auto pane = makePane();
    QSignalSpy activity(pane.get(), &LivePane::playbackActiveChanged);
    play(*pane, kNews);
    QCOMPARE(pane->nowPlayingRow().xtreamId, kNews);
    for (const int step : steps)
        drive(m_engine, pane->inlinePlayer(), Step(step));
    QCOMPARE(pane->delegate()->playingState(), rowState);
    QCOMPARE(pane->delegate()->activeXtreamId(), playingId);
    // Checked first because last() on an empty spy is not allowed.
    QVERIFY(!activity.isEmpty());
    QCOMPARE(activity.last().at(0).toBool(), active);
    // The list rebuilt under the playing channel shows the same state again.
    pane->showCategory(m_category);
    QCOMPARE(pane->delegate()->playingState(), rowState);
    // Tear-down leaves the player idle and the row unmarked; the header stays.
    pane->teardown();
    QCOMPARE(pane->inlinePlayer()->state(), Player::Idle);
    QCOMPARE(pane->delegate()->playingState(), int(LiveChannelDelegate::None));
    // Minus one stands for no channel. Only the playing mark is dropped here; reset(), tested in
    // headerFollowsTheChannel(), is what also puts the header back to its opening text.
    QCOMPARE(pane->playingId(), -1);
    QCOMPARE(pane->titleLabel()->text(), u"Channel 1"_s);
    QCOMPARE(activity.last().at(0).toBool(), false);
}

// The setting is in seconds and the expected interval in milliseconds, so 10 becomes 10000. An
// invalid QVariant means that the key isn't written at all, which differs from writing 0: the
// former gives ten seconds, the latter is raised to one.
void TstLivePreview::historyAfterMinimum_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("intervalMs"); // 0: the timer is not running at the end
    QTest::newRow("10 s, playing") << QVariant(10) << QList<int>{Start} << 10000;
    // Buffering after a start leaves the countdown running, while a pause ends it; the last row
    // shows that connecting alone doesn't begin it.
    QTest::newRow("10 s, buffering keeps it") << QVariant(10) << QList<int>{Start, BufferOn} << 10000;
    QTest::newRow("10 s, a pause stops it") << QVariant(10) << QList<int>{Start, Pause} << 0;
    QTest::newRow("10 s, resumed after a pause") << QVariant(10) << QList<int>{Start, Pause, Resume} << 10000;
    QTest::newRow("10 s, stopped") << QVariant(10) << QList<int>{Start, Stop} << 0;
    QTest::newRow("not set: 10 s") << QVariant() << QList<int>{Start} << 10000;
    QTest::newRow("0 counts as 1 s") << QVariant(0) << QList<int>{Start} << 1000;
    QTest::newRow("1 s") << QVariant(1) << QList<int>{Start} << 1000;
    QTest::newRow("connecting only") << QVariant(10) << QList<int>{} << 0;
}

void TstLivePreview::historyAfterMinimum()
{
    QFETCH(QVariant, setting);
    QFETCH(QList<int>, steps);
    QFETCH(int, intervalMs);
    if (setting.isValid())
        QSettings().setValue(u"orvanto/playlist/livepreview/customize/history_min_secs"_s, setting);
    auto pane = makePane();
    play(*pane, kNews);
    for (const int step : steps)
        drive(m_engine, pane->inlinePlayer(), Step(step));
    QCOMPARE(pane->historyTimer().isActive(), intervalMs > 0);
    // With no countdown running nothing may have been written either, so a short play leaves no
    // trace in the history.
    if (intervalMs == 0) {
        QVERIFY(m_db->watchHistory(u"live"_s, {}, 10).isEmpty());
        return;
    }
    QCOMPARE(pane->historyTimer().interval(), intervalMs);
    // A resume starts over from the full interval.
    QVERIFY(pane->historyTimer().remainingTime() > intervalMs - 500);
    // The check is run by hand instead of waiting out the interval. The second call must not add
    // another entry: the list below still has one.
    pane->runHistoryCheck();
    pane->runHistoryCheck();
    const QList<storage::ContentRow> history = m_db->watchHistory(u"live"_s, {}, 10);
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.at(0).xtreamId, kNews);
    QVERIFY(pane->isHistoryRecorded());
    // Recorded once per play: playing on does not arm it again, a new play does.
    drive(m_engine, pane->inlinePlayer(), Pause);
    drive(m_engine, pane->inlinePlayer(), Resume);
    // The same pause and resume armed the timer again in the "resumed after a pause" row. Here it
    // stays off because this play is already recorded.
    QVERIFY(!pane->historyTimer().isActive());
    play(*pane, kNews);
    // The flag is cleared by play() itself, before the engine reports anything, and the countdown
    // begins with the Start that follows.
    QVERIFY(!pane->isHistoryRecorded());
    drive(m_engine, pane->inlinePlayer(), Start);
    QVERIFY(pane->historyTimer().isActive());
}

// Zapping on a full disk tells the refused history once, not at every channel.
void TstLivePreview::historyOnAFullDisk()
{
    auto pane = makePane();
    QVERIFY(fillLikeAFullDisk(*m_db, true));
    // A failed check returns from the function at once; the guard gives the disk back on that path
    // too, before cleanup() closes the store.
    const auto freed = qScopeGuard([this] { freeTheDisk(*m_db); });
    for (const int channel : {kNews, kNews + 1}) {
        play(*pane, channel);
        drive(m_engine, pane->inlinePlayer(), Start);
        pane->runHistoryCheck();
        // True although nothing reaches the store, as the empty history below shows. The flag
        // means that this play has had its check, not that the entry was saved.
        QVERIFY(pane->isHistoryRecorded());
    }
    // Waits until the writer has nothing left to do. Without it the history could be empty merely
    // because the writes hadn't been tried yet, and the toast might still be on its way.
    QTRY_VERIFY(!m_db->userWriter()->hasPending(m_db->filePath()));
    QVERIFY(m_db->watchHistory(u"live"_s, {}, 10).isEmpty());
    // Comparing the whole list proves the count as well: two refused channels, one message.
    QCOMPARE(toastTexts(pane.get()), QStringList{u"The disk is full: the watch history is not being saved."_s});
}

// The height starts from 16:9 of the width and is then held to limits. A width of 640 gives 640 *
// 9 / 16 = 360, which fits as it is.
void TstLivePreview::sizeRule_data()
{
    QTest::addColumn<QSize>("column");
    QTest::addColumn<QSize>("player");
    // The column is narrower than the player's minimum, so the width is raised from 300 to 320.
    // 16:9 would give 180, which is then raised to 280.
    QTest::newRow("narrow: 320 wide") << QSize(300, 1200) << QSize(320, 280);
    // 1200 wide would be 675 high at 16:9; the upper limit cuts it to 640 and the width stays, so
    // the player is no longer 16:9.
    QTest::newRow("wide and tall: 640 high") << QSize(1200, 2000) << QSize(1200, 640);
    QTest::newRow("16:9 in room") << QSize(640, 1200) << QSize(640, 360);
    // 16:9 would give 450, more than the whole column of 400, and the height falls to the minimum
    // of 280.
    QTest::newRow("little room: 280 high") << QSize(800, 400) << QSize(800, 280);
    // A height of 0 means that the column has no layout yet, so it must not count as lack of room.
    // 1400 wide would give 787, cut to 640 instead of falling to 280.
    QTest::newRow("not laid out: only the 640 limit") << QSize(1400, 0) << QSize(1400, 640);
}

void TstLivePreview::sizeRule()
{
    QFETCH(QSize, column);
    QFETCH(QSize, player);
    auto pane = makePane();
    // The pane isn't shown, so no layout overrides this size before the player is fitted to it by
    // hand.
    pane->previewColumn()->resize(column);
    pane->fitInlinePlayer();
    QCOMPARE(pane->inlinePlayer()->size(), player);
}

// The key asks for fullscreen only while a channel is connecting or playing. A held key sends
// auto-repeat presses, which are refused so that fullscreen doesn't flip back and forth.
void TstLivePreview::fKey_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("played");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("requests");
    QTest::newRow("never played") << QList<int>{} << false << false << 0;
    QTest::newRow("playing") << QList<int>{Start} << true << false << 1;
    QTest::newRow("connecting") << QList<int>{} << true << false << 1;
    QTest::newRow("playing, auto-repeat") << QList<int>{Start} << true << true << 0;
    QTest::newRow("stopped") << QList<int>{Start, Stop} << true << false << 0;
    QTest::newRow("error") << QList<int>{Start, Fail} << true << false << 0;
}

void TstLivePreview::fKey()
{
    QFETCH(QList<int>, steps);
    QFETCH(bool, played);
    QFETCH(bool, autoRepeat);
    QFETCH(int, requests);
    auto pane = makePane();
    if (played)
        play(*pane, kNews);
    for (const int step : steps)
        drive(m_engine, pane->inlinePlayer(), Step(step));
    // Installed after the steps, so the recorder holds only what the key press causes.
    HandoverRecorder host;
    pane->setHandoverHost(&host);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, u"f"_s, autoRepeat);
    // Sent straight to the pane, so the test needs neither a visible window nor the keyboard
    // focus.
    QCoreApplication::sendEvent(pane.get(), &press);
    // Equal totals here and on the next line mean that fullscreen was the only thing asked for,
    // not one request among others.
    QCOMPARE(host.calls.size(), requests);
    QCOMPARE(host.count(HandoverRecorder::Fullscreen), requests);
    // A press the pane has no use for must stay unaccepted, so that it can go on to a parent
    // widget.
    QCOMPARE(press.isAccepted(), requests > 0);
    if (requests > 0)
        QCOMPARE(host.calls.at(0).player, pane->inlinePlayer());
}

void TstLivePreview::sleepTimerFiring_data()
{
    QTest::addColumn<bool>("playing");
    QTest::newRow("nothing plays") << false;
    QTest::newRow("a channel plays") << true;
}

// Arms the shared timer with a shortened minute and checks the pane before and after it fires.
// With a channel playing, the stop has to be explained to the user; with nothing playing, it must
// leave no mark or notice.
void TstLivePreview::sleepTimerFiring()
{
    QFETCH(bool, playing);
    auto pane = makePane();
    if (playing) {
        play(*pane, kNews);
        drive(m_engine, pane->inlinePlayer(), Start);
    }
    app::SleepTimer *timer = app::SleepTimer::instance();
    // One minute now lasts 30 ms, so arm(1) fires almost at once.
    timer->setMinuteMs(30);
    timer->arm(1);
    QVERIFY(pane->sleepButton()->toolTip().startsWith(u"Sleep timer · stops in "_s));
    // The spy is in place before the event loop runs again; QSignalSpy::wait() only sees signals
    // that come while it waits.
    QSignalSpy fired(timer, &app::SleepTimer::fired);
    QVERIFY(fired.wait(3000));
    // The timer outlives this test, so its normal minute of 60000 ms is put back.
    timer->setMinuteMs(60000);
    QCOMPARE(pane->sleepButton()->toolTip(), u"Sleep timer"_s);
    const player::PlayerNoticeOverlay *notice = pane->inlinePlayer()->noticeOverlay();
    if (!playing) {
        QCOMPARE(pane->inlinePlayer()->state(), Player::Idle);
        QVERIFY(!pane->isStoppedMark());
        // The overlay may not exist yet when nothing was played, so either no overlay or an empty
        // one passes.
        QVERIFY(!notice || notice->title().isEmpty());
        return;
    }
    // Stopped, not Idle: the player still knows it had a channel, unlike in the branch above.
    QCOMPARE(pane->inlinePlayer()->state(), Player::Stopped);
    QVERIFY(pane->isStoppedMark());
    QCOMPARE(pane->delegate()->playingState(), int(LiveChannelDelegate::Stopped));
    QVERIFY(notice);
    QCOMPARE(notice->title(), u"Stream stopped"_s);
    QCOMPARE(notice->body(), u"Your stream was stopped by the sleep timer."_s);
    // The mark holds whatever the player reports next, until the next play.
    drive(m_engine, pane->inlinePlayer(), Start);
    // A late report from the engine must not make the row look as if it were playing again after
    // the timer stopped it.
    QCOMPARE(pane->delegate()->playingState(), int(LiveChannelDelegate::Stopped));
    play(*pane, kNews);
    QCOMPARE(pane->delegate()->playingState(), int(LiveChannelDelegate::Connecting));
}

// An empty text means that the text isn't checked, only whether the badge can be seen.
void TstLivePreview::latencyBadge_data()
{
    // Each step: a state (0..7), or a percentage as 1000 + value, or a latency as -ms.
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::newRow("connecting") << QList<int>{Player::Connecting} << u"0%"_s << true;
    QTest::newRow("percent") << QList<int>{Player::Connecting, 1042} << u"42%"_s << true;
    // 1130 is a report of 130 %, and the badge limits it to 100.
    QTest::newRow("above 100") << QList<int>{Player::Connecting, 1130} << u"100%"_s << true;
    // 995 stands for -5 %. It must be told from a player state, which is why the test loop takes
    // everything from 900 up as a percentage.
    QTest::newRow("below 0") << QList<int>{Player::Connecting, 1000 - 5} << u"0%"_s << true;
    QTest::newRow("playing before the open time keeps the percent")
        << QList<int>{Player::Connecting, 1060, Player::Playing} << u"60%"_s << true;
    QTest::newRow("open time") << QList<int>{Player::Connecting, Player::Playing, -420} << u"420 ms"_s << true;
    // The open time gives way to the percentage while the stream refills; 1030 then shows as 30 %.
    QTest::newRow("buffering again shows the percent")
        << QList<int>{Player::Connecting, -420, Player::Buffering, 1030} << u"30%"_s << true;
    // No second latency is sent, so the 420 ms must have been kept while the badge was showing the
    // percentage.
    QTest::newRow("playing again shows the kept time")
        << QList<int>{Player::Connecting, -420, Player::Buffering, Player::Playing} << u"420 ms"_s << true;
    QTest::newRow("percent ignored while the time shows")
        << QList<int>{Player::Connecting, -420, 1010} << u"420 ms"_s << true;
    QTest::newRow("stopped hides") << QList<int>{Player::Connecting, -420, Player::Stopped} << QString() << false;
    // The new Connecting drops the 420 ms of the failed play. Playing then has no time to show
    // yet, and the badge stays at 0 %.
    QTest::newRow("the next play measures anew")
        << QList<int>{Player::Connecting, -420, Player::Error, Player::Connecting, Player::Playing} << u"0%"_s
        << true;
}

void TstLivePreview::latencyBadge()
{
    QFETCH(QList<int>, events);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    // Locals are destroyed in reverse order, so the player leaves the column before the column
    // goes. The other way round, the column would delete a child that lives on the stack.
    QWidget column;
    QWidget player(&column);
    LatencyBadge badge(&player, &column);
    // isVisible() is false for any child of a hidden window, so without this the visible rows
    // would fail whatever the badge does.
    column.show();
    for (const int e : events) {
        if (e < 0)
            badge.onOpenLatency(-e);
        else if (e >= 900)
            badge.onBufferingPercent(float(e - 1000));
        else
            badge.onStateChanged(Player::PlaybackState(e));
    }
    if (!text.isEmpty())
        QCOMPARE(badge.displayText(), text);
    QCOMPARE(badge.isVisible(), visible);
}

void TstLivePreview::latencyBadgePaintAndPlace()
{
    QWidget column;
    column.resize(800, 600);
    auto *playerWidget = new QWidget(&column);
    playerWidget->setGeometry(40, 60, 400, 225);
    LatencyBadge badge(playerWidget, &column);
    column.show();
    badge.onStateChanged(Player::Connecting);
    QCOMPARE(badge.geometry().right(), playerWidget->geometry().right());
    // QRect::bottom() is the last row inside the rectangle. With the player's top at 60 the badge
    // ends at 55, which leaves the four rows 56 to 59 free.
    QCOMPARE(badge.geometry().bottom(), playerWidget->y() - 4 - 1);
    playerWidget->setGeometry(100, 120, 500, 281);
    // Nothing is called on the badge after the move, so it has to follow the player by itself.
    QCOMPARE(badge.geometry().right(), playerWidget->geometry().right());
    QCOMPARE(badge.y(), 120 - badge.height() - 4);

    // The bar's fill: none at 0.4 %, half the width at 50 %.
    const QColor accent = theme::parseColor(theme::accent().base);
    // Measures the bar by drawing it: renders the badge into an image and counts the columns whose
    // pixel, in the second row from the bottom, is close to the accent in hue and strong enough in
    // alpha and saturation. Text and background are meant to fall outside these limits.
    const auto filledColumns = [&] {
        QImage img(badge.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, and stray pixels could be counted as fill.
        img.fill(Qt::transparent);
        badge.render(&img);
        int filled = 0;
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, img.height() - 2);
            filled += c.alpha() > 60 && std::abs(c.hue() - accent.hue()) < 12 && c.saturation() > 60 ? 1 : 0;
        }
        return std::pair{filled, img};
    };
    badge.onBufferingPercent(0.4f);
    QCOMPARE(filledColumns().first, 0);
    badge.onBufferingPercent(50);
    const auto [half, image] = filledColumns();
    // The fade leaves the first fifth faint; the rest of the half is solid.
    QVERIFY2(half >= 25 && half <= 45, qPrintable(QString::number(half)));
    QVERIFY(image.save(m_widgetEnv->screenshotDir() + u"/browse_live_latency_badge.png"_s));
    // The second stop of the fade has 36 of the 200 alpha passed in, that is 18 %. This faint
    // start is why the count above may fall well below half the width.
    QCOMPARE(LatencyBadge::edgeFade(QColor(10, 20, 30, 200), QRectF(0, 0, 90, 3)).stops().at(1).second.alpha(), 36);
}

void TstLivePreview::headerFollowsTheChannel()
{
    // Two programmes on air on one channel: the later start is the one now.
    m_raw->programme(u"ch10001.tv"_s, kNow - 3600, kNow + 3600, u"Long Show"_s);
    // The tags must come through as written. A channel or programme name is outside data and has
    // to be shown as text, not read as markup.
    m_raw->programme(u"ch10001.tv"_s, kNow - 900, kNow + 2700, u"Morning <b>Briefing</b>"_s);
    // Starts 900 seconds after the briefing ends, so the next programme is the first later start
    // even when there is a gap between the two.
    m_raw->programme(u"ch10001.tv"_s, kNow + 3600, kNow + 7200, u"Weather"_s);
    m_raw->programme(u"ch10002.tv"_s, kNow + 600, kNow + 1200, u"Later Only"_s);
    auto pane = makePane();
    QCOMPARE(pane->titleLabel()->text(), u"Select a channel"_s);
    // The pane isn't shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the child would appear if the pane did.
    QVERIFY(!pane->guideButton()->isVisibleTo(pane.get()));
    QVERIFY(!pane->favoriteButton()->isEnabled());

    play(*pane, kNews);
    QCOMPARE(pane->titleLabel()->text(), u"Channel 1"_s);
    QCOMPARE(pane->titleLabel()->textFormat(), Qt::PlainText);
    QVERIFY(pane->catchupBadge()->isVisibleTo(pane.get()));
    QCOMPARE(pane->catchupBadge()->text(), u"Catch-up"_s);
    QVERIFY(pane->guideButton()->isVisibleTo(pane.get()));
    QVERIFY(pane->favoriteButton()->isEnabled());
    const ovui::EpgNowNextStrip *strip = pane->nowNextStrip();
    QVERIFY(strip->isVisibleTo(pane.get()));
    QCOMPARE(strip->now().title, u"Morning <b>Briefing</b>"_s);
    QCOMPARE(strip->now().startUtc, kNow - 900);
    QCOMPARE(strip->next().title, u"Weather"_s);
    // The next start in the playlist's guide time: 13:00 UTC shifted by two hours.
    pane->setGuideTimeShift(2, 0);
    QCOMPARE(strip->nextLine(), u"15:00  Weather"_s);
    // The row shows the same programme as the strip, once the store's reader answers.
    QTRY_COMPARE(pane->list()->item(0)->data(LiveChannelDelegate::NowTitleRole).toString(), u"Morning <b>Briefing</b>"_s);

    // Only a later programme: the guide button stays, the strip goes.
    play(*pane, 10002);
    QVERIFY(!pane->catchupBadge()->isVisibleTo(pane.get()));
    // The button needs a programme for the channel, the strip needs one that is on now. Channel
    // 10002 has only one that starts in ten minutes, so it keeps the button and loses the strip.
    QVERIFY(pane->guideButton()->isVisibleTo(pane.get()));
    QVERIFY(!strip->isVisibleTo(pane.get()));
    // A hidden strip must ask for no height, or its place in the header would stay as an empty
    // band.
    QCOMPARE(strip->sizeHint().height(), 0);
    // No guide at all: neither.
    play(*pane, 10003);
    QVERIFY(!pane->guideButton()->isVisibleTo(pane.get()));

    pane->reset();
    QCOMPARE(pane->titleLabel()->text(), u"Select a channel"_s);
    QCOMPARE(pane->nowPlayingRow().xtreamId, 0);
    QVERIFY(!pane->favoriteButton()->isEnabled());
}

// The guide renewed under a channel that plays on: the button and the strip
// follow without another channel being chosen.
void TstLivePreview::guideButtonFollowsTheRenewedGuide()
{
    guide::EpgManager guide; // not attached: its answers come from the store
    auto pane = makePane();
    pane->setGuide(&guide);
    play(*pane, 10003);
    QVERIFY(!pane->guideButton()->isVisibleTo(pane.get()));
    QVERIFY(!pane->nowNextStrip()->isVisibleTo(pane.get()));

    m_raw->programme(u"ch10003.tv"_s, kNow - 600, kNow + 1200, u"Arrived Later"_s);
    // Writing to the store tells the pane nothing; this signal is what makes it read again. The
    // header is right as soon as the emit returns, while the list row is waited for because it is
    // filled by the store's reader.
    emit guide.onAirChanged();
    QVERIFY(pane->guideButton()->isVisibleTo(pane.get()));
    QVERIFY(pane->nowNextStrip()->isVisibleTo(pane.get()));
    QCOMPARE(pane->nowNextStrip()->now().title, u"Arrived Later"_s);
    QTRY_COMPARE(pane->list()->item(2)->data(LiveChannelDelegate::NowTitleRole).toString(), u"Arrived Later"_s);

    // The guide discarded: both go again.
    QCOMPARE(m_raw->exec(u"DELETE FROM epg_programmes"_s), QString());
    emit guide.onAirChanged();
    QVERIFY(!pane->guideButton()->isVisibleTo(pane.get()));
    QVERIFY(!pane->nowNextStrip()->isVisibleTo(pane.get()));
    // Detaches the pane from the guide while both still exist.
    pane->setGuide(nullptr);
}

// Follows each request from the header and the player to where it leaves the pane. Signals are
// emitted directly on the button and the player, so no clicks or window are needed until the menu
// at the end.
void TstLivePreview::headerActions()
{
    auto pane = makePane();
    QSignalSpy selected(pane.get(), &LivePane::contentSelected);
    QSignalSpy favourites(pane.get(), &LivePane::favoritesChanged);
    // A restart before any channel was chosen asks for nothing.
    emit pane->inlinePlayer()->restartRequested();
    QCOMPARE(selected.count(), 0);
    emit pane->favoriteButton()->favoriteToggled();
    // Without a chosen channel there is nothing to mark, so the toggle must not announce a change.
    QCOMPARE(favourites.count(), 0);

    play(*pane, 10002);
    emit pane->inlinePlayer()->restartRequested();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<storage::ContentRow>().xtreamId, 10002);

    // Favourite from the header: the store, then the row's heart after the refresh.
    emit pane->favoriteButton()->favoriteToggled();
    QVERIFY(m_db->isFavorite(u"live"_s, 10002));
    QCOMPARE(favourites.count(), 1);
    // The toggle writes to the store and announces the change; the row and the button are brought
    // in line by this call, which the test makes itself.
    pane->refreshFavoriteState();
    QVERIFY(pane->list()->item(1)->data(LiveChannelDelegate::FavoriteRole).toBool());
    QVERIFY(pane->favoriteButton()->isFavorite());
    emit pane->favoriteButton()->favoriteToggled();
    QVERIFY(!m_db->isFavorite(u"live"_s, 10002));
    pane->refreshFavoriteState();
    QVERIFY(!pane->list()->item(1)->data(LiveChannelDelegate::FavoriteRole).toBool());
    QVERIFY(!pane->favoriteButton()->isFavorite());

    // The player's requests leave the pane with the player: the moves straight
    // to the window's hand-over host, the rest as the pane's signals.
    HandoverRecorder host;
    pane->setHandoverHost(&host);
    QSignalSpy seek(pane.get(), &LivePane::timeshiftSeekRequested);
    emit pane->inlinePlayer()->pipRequested();
    emit pane->inlinePlayer()->fullscreenToggleRequested();
    emit pane->inlinePlayer()->timeshiftSeekRequested(kNow - 600);
    // Three requests were sent but only two reach the host: seeking keeps the player where it is
    // and goes out as a signal instead.
    QCOMPARE(host.calls.size(), 2);
    QCOMPARE(host.calls.at(0).ask, HandoverRecorder::Pip);
    QCOMPARE(host.calls.at(0).player, pane->inlinePlayer());
    QCOMPARE(host.calls.at(1).ask, HandoverRecorder::Fullscreen);
    QCOMPARE(host.calls.at(1).player, pane->inlinePlayer());
    QCOMPARE(seek.at(0).at(0).toLongLong(), kNow - 600);

    // The moon opens the sleep-timer menu centred just above it (the pane
    // inside the screen, so nothing shifts it).
    pane->resize(760, 560);
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    pane->sleepButton()->click();
    auto *menu = pane->window()->findChild<QWidget *>(u"SleepTimerMenu"_s);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    const QPoint anchorTop = pane->sleepButton()->mapToGlobal(QPoint(pane->sleepButton()->width() / 2, 0));
    // As with the badge, bottom() is the last row inside the menu, so minus 4 and minus 1 leave
    // exactly four free rows above the button.
    QCOMPARE(menu->geometry().bottom(), anchorTop.y() - 4 - 1);
    // Halving odd widths rounds, so the two centres may differ by a pixel.
    QVERIFY(std::abs(menu->geometry().center().x() - anchorTop.x()) <= 1);
    menu->close();
}

void TstLivePreview::channelMenuReadsThePlayingRow()
{
    auto pane = makePane();
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    play(*pane, kNews);
    drive(m_engine, pane->inlinePlayer(), Start);
    // Opens the menu at the centre of a row and returns its button texts, with " (off)" added to
    // the disabled ones. Without a menu the list is empty, so the checks on it fail instead of
    // reading a null pointer.
    const auto entries = [&](int row) {
        const QRect rect = pane->list()->visualItemRect(pane->list()->item(row));
        pane->showChannelMenu(rect.center());
        auto *menu = pane->list()->findChild<ovui::InlinePopupMenu *>(u"LiveChannelMenu"_s);
        QStringList out;
        if (!menu)
            return out;
        for (const QPushButton *b : menu->findChildren<QPushButton *>())
            out << b->text() + (b->isEnabled() ? u""_s : u" (off)"_s);
        menu->close();
        // Deleted at once, not left for later: findChild() would otherwise find this menu again
        // for the next row, and in the final check that no menu opens.
        delete menu;
        return out;
    };
    const QStringList playing = entries(0);
    QVERIFY2(playing.contains(u"Restart"_s) && playing.contains(u"Pause"_s) && playing.contains(u"Stop"_s),
             qPrintable(playing.join(u", "_s)));
    // The second row isn't the one playing, so it offers Play, while Pause and Stop stay in the
    // menu but are disabled.
    const QStringList other = entries(1);
    QVERIFY2(other.contains(u"Play"_s) && other.contains(u"Pause (off)"_s) && other.contains(u"Stop (off)"_s),
             qPrintable(other.join(u", "_s)));
    // Empty space below the rows: no menu.
    pane->showChannelMenu(QPoint(10, pane->list()->viewport()->height() - 2));
    QVERIFY(!pane->list()->findChild<ovui::InlinePopupMenu *>(u"LiveChannelMenu"_s));
}

void TstLivePreview::channelOverlayFromThePlayer()
{
    auto pane = makePane();
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    Player *player = pane->inlinePlayer();
    play(*pane, 10002);
    drive(m_engine, player, Start);
    emit player->channelListRequested();
    ovui::LiveChannelOverlay *overlay = pane->channelOverlay();
    QVERIFY(overlay);
    // The card is a child of the player and so is deleted with it, which
    // cardOpeningOutlivedByPane() relies on.
    QCOMPARE(overlay->parentWidget(), player);
    // Open at once, before its contents have been read; the categories are waited for separately
    // below.
    QVERIFY(overlay->isOpen());
    QTRY_VERIFY(!overlay->isReadingOpening()); // the categories come from the store's reader
    QCOMPARE(overlay->activeXtreamId(), 10002);
    QCOMPARE(overlay->categories().value(overlay->currentIndex()).name, u"News"_s);
    // The row state reaches the card too.
    drive(m_engine, player, Pause);
    QCOMPARE(overlay->channelDelegate()->playingState(), int(LiveChannelDelegate::Paused));
    // A second request closes it, a third opens it again.
    emit player->channelListRequested();
    QTRY_VERIFY(!overlay->isOpen());
    emit player->channelListRequested();
    QTRY_VERIFY(overlay->isOpen());
    // Closing only hides the card; the same object is used when it is opened again.
    QCOMPARE(pane->channelOverlay(), overlay);

    // A pick shows its channel in the header at once and asks to play it on the next turn.
    QSignalSpy selected(pane.get(), &LivePane::contentSelected);
    emit overlay->channelActivated(channel(10004));
    QCOMPARE(pane->nowPlayingRow().xtreamId, 10004);
    // No event loop has run since the pick, so the request is still pending. The QTRY_COMPARE that
    // follows runs the loop and lets it out.
    QCOMPARE(selected.count(), 0);
    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<storage::ContentRow>().xtreamId, 10004);
}

void TstLivePreview::cardOpeningOutlivedByPane_data()
{
    QTest::addColumn<bool>("closeStore"); // else the pane, with its player and card, goes
    QTest::newRow("pane deleted") << false;
    QTest::newRow("store closed") << true;
}

// The card asked for from the player while its opening is still read: the
// pane or the store going meanwhile leaves nothing to deliver to.
void TstLivePreview::cardOpeningOutlivedByPane()
{
    QFETCH(bool, closeStore);
    auto pane = makePane();
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    // The pane's own read must finish first. Otherwise it would be stuck behind the held reader
    // together with the card's, and the test would no longer be about the card alone.
    QTRY_VERIFY(!pane->isReadingOnAir());
    play(*pane, 10002);
    drive(m_engine, pane->inlinePlayer(), Start);
    // A guarded pointer, so that the test can see the card go when the pane deletes it.
    QPointer<ovui::LiveChannelOverlay> overlay;
    {
        // Holds the store's reader back, which keeps the card's opening unanswered while the pane
        // or the store goes away.
        orvanto::test::ReaderHold hold(*m_db->reader());
        emit pane->inlinePlayer()->channelListRequested();
        overlay = pane->channelOverlay();
        QVERIFY(overlay && overlay->isOpen());
        QVERIFY(overlay->isReadingOpening());
        if (closeStore) {
            // The hold is still in scope when close() runs, so it has to be released by other
            // means before the store is closed.
            hold.releaseElsewhere();
            m_db->close();
        } else {
            pane.reset();
            QVERIFY(!overlay);
        }
    }
    if (!closeStore) {
        // Lets the held read run to its end after its receiver has been deleted; an answer still
        // delivered to the card would show up here.
        QVERIFY(orvanto::test::drainReader(*m_db->reader())); // the answer comes back to no one
        return;
    }
    // Delivers whatever was still queued when the store closed. After that the card must have left
    // its reading state, with an empty list, not go on waiting for an answer that won't come.
    QCoreApplication::processEvents();
    QVERIFY(!overlay->isReadingOpening());
    QCOMPARE(overlay->channelList()->count(), 0);
    // The pane's rows stay as they were.
    QCOMPARE(pane->list()->count(), 6);
}

void TstLivePreview::onAirSourceBeforeTheStore()
{
    m_raw->programme(u"ch10001.tv"_s, kNow - 600, kNow + 600, u"From the store"_s);
    auto pane = makePane();
    int asked = 0;
    bool covers = true;
    // A source that answers with a table is used as it is; std::nullopt means that it can't answer
    // for that time, and the pane turns to the store. The check against kNow also proves that the
    // pane passes its own clock.
    pane->setOnAirSource([&](qint64 now) -> std::optional<QHash<QString, storage::EpgProgrammeRow>> {
        ++asked;
        if (!covers || now != kNow)
            return std::nullopt;
        storage::EpgProgrammeRow row;
        row.channelId = u"ch10001.tv"_s;
        row.title = u"From the table"_s;
        row.startUtc = kNow - 60;
        row.stopUtc = kNow + 60;
        return QHash<QString, storage::EpgProgrammeRow>{{row.channelId, row}};
    });
    const auto shown = [&] { return pane->list()->item(0)->data(LiveChannelDelegate::NowTitleRole).toString(); };
    // makePane() filled the list before the source was set, so the category is shown again. That
    // is the first question to the source and refreshEpg() the second, hence the count of 2 below.
    pane->showCategory(m_category);
    // Compared without waiting: an answer from the source is in the row as soon as the call
    // returns, unlike one from the store.
    QCOMPARE(shown(), u"From the table"_s);
    pane->refreshEpg();
    QCOMPARE(asked, 2);
    covers = false;
    pane->refreshEpg();
    QTRY_COMPARE(shown(), u"From the store"_s); // off the GUI thread, on its reader

    // The card over the player asks the same source first.
    covers = true;
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    play(*pane, 10002);
    drive(m_engine, pane->inlinePlayer(), Start);
    emit pane->inlinePlayer()->channelListRequested();
    ovui::LiveChannelOverlay *overlay = pane->channelOverlay();
    QVERIFY(overlay);
    QTRY_VERIFY(overlay->isOpen() && !overlay->isReadingOpening() && !overlay->isFilling());
    QString onCard;
    for (int i = 0; i < overlay->channelList()->count(); ++i) {
        const QListWidgetItem *item = overlay->channelList()->item(i);
        // The row is found by its guide id, so the test doesn't depend on the card's order. If no
        // row matches, the text stays empty and the comparison fails.
        if (item->data(LiveChannelDelegate::EpgChannelIdRole).toString() == u"ch10001.tv"_s)
            onCard = item->data(LiveChannelDelegate::NowTitleRole).toString();
    }
    QCOMPARE(onCard, u"From the table"_s);
}

void TstLivePreview::screenshot_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << u"light"_s;
    QTest::newRow("dark") << u"dark"_s;
}

void TstLivePreview::screenshot()
{
    QFETCH(QString, themeKey);
    // Set before any widget is built, so that the page and the pane are made in the theme being
    // pictured.
    theme::setThemeKey(themeKey);
    m_raw->programme(u"ch10001.tv"_s, kNow - 1200, kNow + 2400, u"Morning Briefing"_s);
    m_raw->programme(u"ch10001.tv"_s, kNow + 2400, kNow + 6000, u"Weather at Noon"_s);
    m_raw->programme(u"ch10003.tv"_s, kNow - 3000, kNow + 600, u"Match of the Day"_s);
    QWidget page;
    makeThemedPage(page, QSize(1180, 760));
    auto pane = makePane();
    // The page is now the pane's parent while the unique_ptr still owns it. The page is declared
    // first and so is destroyed last; deleting the pane takes it off the page's children, and it
    // isn't deleted twice.
    pane->setParent(&page);
    pane->setGeometry(16, 16, 1148, 728);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    play(*pane, kNews);
    drive(m_engine, pane->inlinePlayer(), Start);
    emit pane->inlinePlayer()->openLatencyMeasured(380);
    // The layout settles over some turns of the event loop. 320 is the minimum width from
    // sizeRule(), so reaching it shows that the player has been fitted.
    QTRY_VERIFY(pane->inlinePlayer()->width() >= 320);
    QVERIFY(pane->latencyBadge()->isVisible());
    QCOMPARE(pane->latencyBadge()->geometry().right(), pane->inlinePlayer()->geometry().right());
    QVERIFY(pane->nowNextStrip()->isVisible());
    QVERIFY(!m_widgetEnv->saveScreenshot(&page, u"browse_live_preview_"_s + themeKey).isEmpty());
    pane.reset();
}

// The class has Q_OBJECT in a source file, so its moc code has to be included here, after the
// declaration.
QTEST_MAIN(TstLivePreview)
#include "tst_livepreview.moc"
