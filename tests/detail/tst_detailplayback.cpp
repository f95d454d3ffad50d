// Playback in the detail page on the fake engine: where a movie resumes, the
// progress tick, seeks, the watch history, track delays, the end of a movie
// and the history line of an episode.
#include "detailfixture.h"

#include "app/sleeptimer.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/kit/iconbutton.h"
#include "player/overlays/playernoticeoverlay.h"
#include "ovui/detail/detailmovieinfopanel.h"
#include "ovui/kit/progress.h"
#include "player/engines/trackdelaystore.h"
#include "player/player.h"
#include "player/playertimers.h"
#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "support/fakevideoengine.h"
#include "support/fulldisk.h"
#include "storage/userwriter.h"
#include "support/logcapture.h"
#include "support/toasttexts.h"

#include <QLayout>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

namespace {

// Returns the stored position and duration, or nullopt without a record, so a test can tell a
// deleted record from one saved at 0.
std::optional<QPair<qint64, qint64>> progressOf(storage::PlaylistDb *db, const QString &type, int id)
{
    const auto p = db->watchProgress(type, id);
    if (!p)
        return std::nullopt;
    return QPair<qint64, qint64>(p->positionSecs, p->durationSecs);
}

using Progress = std::optional<QPair<qint64, qint64>>;

} // namespace

// Takes the alias because the full type contains a comma, which the macro would read as a second
// argument.
Q_DECLARE_METATYPE(Progress)

class TstDetailPlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void resumeRule_data();
    void resumeRule();
    void progressTick_data();
    void progressTick();
    void tickRunsEvery5000msWhilePlaying();
    void progressOnAFullDisk();
    void historyOnAFullDisk();
    void userSeek_data();
    void userSeek();
    void historyAfterMinimum_data();
    void historyAfterMinimum();
    void trackDelaysStayForTheSameAddress();
    void endOfMediaForgetsPosition();
    void episodeHistoryLine_data();
    void episodeHistoryLine();
    void stopPlaybackSavesAndIdles();
    void openingKeepsPlayInAnotherWindow();
    void sleepTimerStopsActivePlay_data();
    void sleepTimerStopsActivePlay();

private:
    void openMovie(int id);
    // Plays the shown movie and brings it to the position with that duration.
    void playAt(double position, double duration);
    // Fires the timer's signal by name, so a test gets a tick without waiting for the interval. It
    // works on a stopped timer too. QTimer::timeout is a private signal and cannot be emitted from
    // here directly.
    void tick() { QMetaObject::invokeMethod(m_f.page->progressTimer(), "timeout"); }
    // Waits until the page's writes have landed and their answers are in.
    void landed()
    {
        // QTRY_VERIFY keeps the event loop running while it waits, so answers sent back to the
        // page can be delivered.
        QTRY_VERIFY(!m_f.store()->userWriter()->hasPending(m_f.store()->filePath()));
    }
    // Looked up on each call and not stored, since init() makes a new page for every test.
    [[nodiscard]] FakeVideoEngine *engine() const { return FakeVideoEngine::last(); }

    // One fixture and one store serve all tests, which is why init() has to empty the records.
    DetailFixture m_f;
    // The time the player's clock returns in every test. It stands still unless a test changes it.
    qint64 m_now = 1'800'000'000'000;
};

void TstDetailPlayback::initTestCase()
{
    // The fake must be in place before the fixture starts and the first page is made.
    // cleanupTestCase() undoes the two in reverse order.
    FakeVideoEngine::install();
    QVERIFY(m_f.start());
}

void TstDetailPlayback::cleanupTestCase()
{
    m_f.stop();
    FakeVideoEngine::uninstall();
}

void TstDetailPlayback::init()
{
    player::setClockForTests([this] { return m_now; });
    m_f.makePage();
    // Progress, history and track delays outlive the page. Left over from another test they would
    // change the resume position or the number of history rows that a test counts.
    m_f.store()->clearAllWatchProgress();
    m_f.store()->clearWatchHistory(u"movie"_s);
    m_f.store()->clearWatchHistory(u"episode"_s);
    player::TrackDelayStore::instance()->clear();
}

void TstDetailPlayback::cleanup()
{
    // The clock's lambda holds this object, so it is taken out again after each test.
    player::setClockForTests({});
}

void TstDetailPlayback::openMovie(int id)
{
    m_f.page->openMovie(m_f.movieRow(id));
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
}

void TstDetailPlayback::playAt(double position, double duration)
{
    // A test may play several times, so the count from before is the mark to pass. Waiting for a
    // count above 0 would end at once on the second play.
    const int opens = engine()->count(u"open"_s);
    emit m_f.page->player()->playRequested();
    QTRY_VERIFY(engine()->count(u"open"_s) > opens);
    // The test speaks for the engine: started, then the duration, then the position, so that the
    // length is known when the position comes in. The last wait makes sure that a tick() after
    // this call sees the new position.
    emit engine()->playingStarted();
    emit engine()->durationChanged(duration);
    emit engine()->positionChanged(position);
    QTRY_COMPARE(m_f.page->player()->position(), position);
}

void TstDetailPlayback::resumeRule_data()
{
    QTest::addColumn<qint64>("saved");    // -1: no record
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<bool>("resumeSetting");
    QTest::addColumn<double>("resumeAt");
    // Two limits decide. A position is offered from 30 s on, and no longer from 95 % of the
    // duration: of 1000 s, 949 is offered and 950 counts as watched.
    QTest::newRow("29 s is not offered") << qint64(29) << qint64(1000) << true << 0.0;
    QTest::newRow("30 s is") << qint64(30) << qint64(1000) << true << 30.0;
    QTest::newRow("949 of 1000") << qint64(949) << qint64(1000) << true << 949.0;
    QTest::newRow("950 of 1000 is watched") << qint64(950) << qint64(1000) << true << 0.0;
    // With duration 0 no share can be worked out, so only the 30 s limit applies.
    QTest::newRow("unknown duration") << qint64(45) << qint64(0) << true << 45.0;
    QTest::newRow("no record") << qint64(-1) << qint64(0) << true << 0.0;
    // The resume setting does not hold back a position that is already stored.
    QTest::newRow("saving off still offers") << qint64(300) << qint64(1000) << false << 300.0;
}

void TstDetailPlayback::resumeRule()
{
    QFETCH(qint64, saved);
    QFETCH(qint64, duration);
    QFETCH(bool, resumeSetting);
    QFETCH(double, resumeAt);
    if (saved >= 0)
        QVERIFY(m_f.store()->saveWatchProgress(u"movie"_s, 3, 0, saved, duration));
    // Written before the page opens, under the key of the fixture's playlist, as the setting
    // belongs to one playlist.
    QSettings().setValue(::settings::playlistKey(kDetailPublicId, QLatin1StringView(::settings::playlist::kWatch),
                                                 QLatin1StringView(::settings::playlist::kResumeEnabled)),
                         resumeSetting);
    openMovie(3);
    // Starts after the page has loaded, so the lines checked below come from the play request.
    LogCapture log;
    emit m_f.page->player()->playRequested();
    QTRY_VERIFY(engine()->count(u"open"_s) > 0);
    // The play line names the movie; its address goes out without the credentials.
    QVERIFY(log.has("player", u"movie play name=\"Movie 3\" url="_s));
    for (const QString &line : log.messages("player"))
        QVERIFY2(!line.contains(u"/user/pass/"_s), qPrintable(line));
    const player::PlaybackContext &request = m_f.page->player()->request();
    QCOMPARE(request.resumePositionSec, resumeAt);
    // The position goes along as an offer, and the player is not told to jump there by itself.
    QCOMPARE(request.autoResume, false);
    QCOMPARE(request.kind, storage::MediaKind::Movie);
    QCOMPARE(request.settingsScope, kDetailPublicId);
    QVERIFY(request.url.endsWith(u"/movie/user/pass/3.mkv"_s));
    QCOMPARE(m_f.page->contentType(), u"movie"_s);
    QCOMPARE(m_f.page->contentId(), 3);
}

void TstDetailPlayback::progressTick_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("position");
    QTest::addColumn<Progress>("after"); // the record before the tick is (35, 5400)
    QTest::addColumn<bool>("finishedLine");
    const Progress before = QPair<qint64, qint64>(35, 5400);
    // The fraction is cut off, not rounded: 40.7 is stored as 40.
    QTest::newRow("saves position") << 5400.0 << 40.7 << Progress(QPair<qint64, qint64>(40, 5400)) << false;
    QTest::newRow("under 30 s: nothing") << 5400.0 << 20.0 << before << false;
    // 40 s is past the 30 s limit and only 80 % of the clip, so it is the short length of 50 s
    // that keeps the record untouched.
    QTest::newRow("50 s clip: nothing") << 50.0 << 40.0 << before << false;
    // 95 % of 5400 is 5130. That position removes the record, while 5129 in the next row is still
    // saved.
    QTest::newRow("95 %: finished") << 5400.0 << 5130.0 << Progress() << true;
    QTest::newRow("just under 95 %") << 5400.0 << 5129.0 << Progress(QPair<qint64, qint64>(5129, 5400)) << false;
    QTest::newRow("unknown duration saves") << 0.0 << 45.0 << Progress(QPair<qint64, qint64>(45, 0)) << false;
}

void TstDetailPlayback::progressTick()
{
    QFETCH(double, duration);
    QFETCH(double, position);
    QFETCH(Progress, after);
    QFETCH(bool, finishedLine);
    // The finished line is looked for in this category, so its debug output is switched on for the
    // test and the rules are reset afterwards.
    QLoggingCategory::setFilterRules(u"database.debug=true"_s);
    openMovie(2);
    QVERIFY(m_f.store()->saveWatchProgress(u"movie"_s, 2, 0, 35, 5400));
    playAt(position, duration);
    LogCapture log;
    tick();
    // Read right after the tick, without landed(): the store has to answer with the new value at
    // once.
    QCOMPARE(progressOf(m_f.store(), u"movie"_s, 2), after);
    QCOMPARE(log.has("database", u"watch progress finished type=movie id=2"_s), finishedLine);
    QLoggingCategory::setFilterRules(QString());
    ovui::WatchProgressChip *chip = m_f.page->contentPanel()->movieInfoPanel()->progressChip();
    // The rows that leave the record at 35 reach neither branch, so nothing is claimed about the
    // chip there.
    if (finishedLine)
        QVERIFY(chip->isHidden()); // the movie chip goes to 0
    else if (after && after->first != 35)
        QVERIFY(!chip->isHidden());
}

// A position the full disk refuses is not shown as kept, and the reason is
// told once for the play, not at every tick.
void TstDetailPlayback::progressOnAFullDisk()
{
    openMovie(2);
    // Filled only after the page is open, so that just the writes of the play are refused.
    QVERIFY(fillLikeAFullDisk(*m_f.store()));
    // A failed check returns early. The guard frees the store on that path too, or the tests that
    // follow could not write either.
    const auto freed = qScopeGuard([this] { freeTheDisk(*m_f.store()); });
    playAt(40.7, 5400);
    tick();
    // The second refused tick is the point of the test: the list of toasts below must still hold a
    // single entry.
    tick();
    // The refusal comes back later than the tick, so the record, the chip and the toast can be
    // judged only after this wait.
    landed();
    QCOMPARE(progressOf(m_f.store(), u"movie"_s, 2), Progress());
    QVERIFY(m_f.page->contentPanel()->movieInfoPanel()->progressChip()->isHidden());
    QCOMPARE(toastTexts(m_f.page), QStringList{u"The disk is full: the watch position is not being saved."_s});
}

// A history entry the full disk refuses is told, once for a run of plays,
// and told again only after an entry has landed in between.
void TstDetailPlayback::historyOnAFullDisk()
{
    const QString told = u"The disk is full: the watch history is not being saved."_s;
    const auto movieEntries = [this] { return m_f.store()->watchHistory(u"movie"_s, QString(), 100).size(); };
    QVERIFY(fillLikeAFullDisk(*m_f.store(), true));
    auto freed = qScopeGuard([this] { freeTheDisk(*m_f.store()); });
    // Two different movies, two refused entries, but one message. 40 s lies above the default
    // minimum of 10 s, so each tick tries to record.
    for (const int id : {2, 7}) {
        openMovie(id);
        playAt(40, 5400);
        tick();
        QVERIFY(m_f.page->isHistoryRecorded()); // not tried again at every tick
    }
    landed();
    QCOMPARE(movieEntries(), 0);
    QCOMPARE(toastTexts(m_f.page).count(told), 1);

    // The disk has to be free in the middle of the test, not at its end, so the guard is dismissed
    // and the work done by hand.
    freed.dismiss();
    freeTheDisk(*m_f.store());
    openMovie(8);
    playAt(40, 5400);
    tick();
    landed();
    // This entry has landed, which allows the message to be shown again at the next refusal.
    QCOMPARE(movieEntries(), 1);
    QVERIFY(fillLikeAFullDisk(*m_f.store(), true));
    const auto freedAgain = qScopeGuard([this] { freeTheDisk(*m_f.store()); });
    openMovie(2);
    playAt(40, 5400);
    tick();
    landed();
    QCOMPARE(movieEntries(), 1);
    // The count covers the whole test: one message from the first run and one from the refusal
    // after the entry that landed.
    QCOMPARE(toastTexts(m_f.page).count(told), 2);
}

void TstDetailPlayback::tickRunsEvery5000msWhilePlaying()
{
    openMovie(2);
    QTimer *timer = m_f.page->progressTimer();
    QCOMPARE(timer->interval(), 5000);
    playAt(100, 5400);
    // The timer is checked only after the player reports Playing, as the state decides whether it
    // runs.
    QTRY_COMPARE(m_f.page->player()->state(), player::Player::Playing);
    QVERIFY(timer->isActive());
    // Each tick books the position of its moment, one write each.
    tick();
    QCOMPARE(progressOf(m_f.store(), u"movie"_s, 2), Progress(QPair<qint64, qint64>(100, 5400)));
    emit engine()->positionChanged(105.2);
    QTRY_COMPARE(m_f.page->player()->position(), 105.2);
    tick();
    QCOMPARE(progressOf(m_f.store(), u"movie"_s, 2), Progress(QPair<qint64, qint64>(105, 5400)));
    m_f.page->player()->togglePause();
    // togglePause() is only the request. The state changes when the engine reports it, and here
    // the test has to do that.
    emit engine()->pausedChanged(true);
    QTRY_COMPARE(m_f.page->player()->state(), player::Player::Paused);
    QVERIFY(!timer->isActive());
}

void TstDetailPlayback::userSeek_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("target");
    QTest::addColumn<Progress>("after"); // the record before the seek is (100, d)
    // A seek follows the same limits as a tick, but clears where a tick under 30 s does nothing:
    // going back to 10 s removes the record.
    QTest::newRow("back to 10 s clears") << 2400.0 << 10.0 << Progress() ;
    QTest::newRow("96 % clears") << 2400.0 << 2304.0 << Progress();
    QTest::newRow("50 % saves") << 2400.0 << 1200.5 << Progress(QPair<qint64, qint64>(1200, 2400));
    // 10 s would clear the record of a longer movie. A 50 s clip is too short for either rule, so
    // the record stays as it was.
    QTest::newRow("50 s clip keeps") << 50.0 << 10.0 << Progress(QPair<qint64, qint64>(100, 50));
}

void TstDetailPlayback::userSeek()
{
    QFETCH(double, duration);
    QFETCH(double, target);
    QFETCH(Progress, after);
    openMovie(5);
    QVERIFY(m_f.store()->saveWatchProgress(u"movie"_s, 5, 0, 100, qint64(duration)));
    playAt(60, duration);
    // No tick follows, so the change in the store comes from the seek itself.
    emit m_f.page->player()->userSeeked(target);
    QCOMPARE(progressOf(m_f.store(), u"movie"_s, 5), after);
}

void TstDetailPlayback::historyAfterMinimum_data()
{
    QTest::addColumn<int>("minimum"); // -1: the default
    QTest::addColumn<QList<double>>("ticks");
    // An index into the ticks, not a time. In the first row 1 means the second tick, at 10.0 s,
    // and the minimum itself is enough.
    QTest::addColumn<int>("recordedAtTick"); // -1: never
    QTest::newRow("default 10 s") << -1 << QList<double>{9.0, 10.0, 20.0} << 1;
    QTest::newRow("0 counts as 1") << 0 << QList<double>{0.5, 1.0, 2.0} << 1;
    QTest::newRow("1 s") << 1 << QList<double>{1.0, 5.0} << 0;
    QTest::newRow("never reached") << 60 << QList<double>{10.0, 59.0} << -1;
}

void TstDetailPlayback::historyAfterMinimum()
{
    QFETCH(int, minimum);
    QFETCH(QList<double>, ticks);
    QFETCH(int, recordedAtTick);
    if (minimum >= 0)
        QSettings().setValue(u"customize/history_min_secs"_s, minimum);
    openMovie(7);
    // 0.2 s is below the minimum of every row, so starting the play cannot add an entry before the
    // first tick.
    playAt(0.2, 5400);
    for (int i = 0; i < ticks.size(); ++i) {
        emit engine()->positionChanged(ticks[i]);
        QTRY_COMPARE(m_f.page->player()->position(), ticks[i]);
        tick();
        const int rows = int(m_f.store()->watchHistory(u"movie"_s, QString(), 100).size());
        // Also guards against doubles: the default row must count 0, 1 and 1, since later ticks of
        // the same play add nothing.
        QCOMPARE(rows, recordedAtTick >= 0 && i >= recordedAtTick ? 1 : 0);
    }
    QCOMPARE(m_f.page->isHistoryRecorded(), recordedAtTick >= 0);
}

void TstDetailPlayback::trackDelaysStayForTheSameAddress()
{
    player::TrackDelayStore *delays = player::TrackDelayStore::instance();
    openMovie(2);
    playAt(50, 5400);
    const QString first = m_f.page->nowPlayingKey();
    delays->setAudioDelay(first, 200);
    // Replaying the same address keeps its delay.
    emit m_f.page->player()->restartRequested();
    QTRY_COMPARE(m_f.page->player()->request().resumePositionSec, 0.0);
    QCOMPARE(delays->audioDelay(first), 200);
    // Another movie drops the previous address's delay on its first play.
    openMovie(4);
    // Opening another movie only shows it. The delay goes when that movie is played, in the next
    // step.
    QCOMPARE(delays->audioDelay(first), 200);
    playAt(50, 5400);
    QVERIFY(m_f.page->nowPlayingKey() != first);
    QCOMPARE(delays->audioDelay(first), 0);
}

void TstDetailPlayback::endOfMediaForgetsPosition()
{
    openMovie(8);
    playAt(200, 5400);
    // Books a position first, so there is a record for the end to remove.
    tick();
    QVERIFY(progressOf(m_f.store(), u"movie"_s, 8).has_value());
    // The position is still 200 of 5400, far from 95 %, so only the end signal can be what clears
    // the record.
    emit engine()->streamEndReached();
    QTRY_COMPARE(m_f.page->player()->state(), player::Player::Ended);
    QVERIFY(m_f.page->player()->reachedEnd());
    QVERIFY(!progressOf(m_f.store(), u"movie"_s, 8).has_value());
    QVERIFY(!m_f.page->progressTimer()->isActive());
}

void TstDetailPlayback::episodeHistoryLine_data()
{
    QTest::addColumn<int>("season");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");
    QTest::newRow("season 2 episode 5") << 2 << 5 << u"Series 3 · S2 E5"_s;
    QTest::newRow("no numbers") << 0 << 0 << u"Series 3"_s;
}

void TstDetailPlayback::episodeHistoryLine()
{
    QFETCH(int, season);
    QFETCH(int, number);
    QFETCH(QString, line);
    // The first arg() fills both places of %1, the key of the season and the season field. Title
    // and extension are left empty to bring out the fallbacks checked below.
    const QByteArray body = QStringLiteral(R"({"seasons":[],"info":{"name":"Series 3"},
        "episodes":{"%1":[{"id":"9001","episode_num":%2,"season":%1,"title":"","container_extension":""}]}})")
                                .arg(season)
                                .arg(number)
                                .toUtf8();
    // The answer must be set before the series is opened, as the page asks for it then.
    m_f.panel->setBody(u"get_series_info"_s, body);
    m_f.page->openSeries(m_f.seriesRow(3));
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    emit m_f.page->player()->episodeSelected(9001);
    QTRY_VERIFY(engine()->count(u"open"_s) > 0);
    const storage::ContentRow &row = m_f.page->nowPlayingRow();
    QCOMPARE(row.categoryName, line);
    QCOMPARE(row.type, u"episode"_s);
    QCOMPARE(row.seriesId, 3);
    // Stands in for the empty title, and mkv below for the empty extension. In the row without
    // numbers the name becomes Episode 0, while the history line drops both numbers.
    QCOMPARE(row.name, u"Episode %1"_s.arg(number));
    QCOMPARE(row.containerExtension, u"mkv"_s);
    QCOMPARE(m_f.page->player()->request().kind, storage::MediaKind::Episode);
    QCOMPARE(m_f.page->contentType(), u"episode"_s);
    QCOMPARE(m_f.page->currentEpisodeId(), 9001);
    QVERIFY(m_f.page->player()->request().url.endsWith(u"/series/user/pass/9001.mkv"_s));
    // An unknown id only leaves a warning.
    LogCapture log;
    emit m_f.page->player()->episodeSelected(4242);
    QVERIFY(log.has("player", u"unknown episode id=4242"_s));
}

void TstDetailPlayback::stopPlaybackSavesAndIdles()
{
    openMovie(2);
    playAt(75, 5400);
    // No tick ran before this, so the 75 s in the store were saved by stopping.
    m_f.page->stopPlayback();
    QCOMPARE(progressOf(m_f.store(), u"movie"_s, 2), Progress(QPair<qint64, qint64>(75, 5400)));
    QCOMPARE(m_f.page->player()->state(), player::Player::Idle);
    QVERIFY(!m_f.page->progressTimer()->isActive());
    QVERIFY(m_f.page->nowPlayingKey().isEmpty());
}

void TstDetailPlayback::openingKeepsPlayInAnotherWindow()
{
    openMovie(2);
    playAt(120, 5400);
    player::Player *p = m_f.page->player();
    QWidget *home = p->parentWidget();
    // As picture-in-picture does: the player lives in another window for a while.
    QWidget pip;
    // A widget deletes its children, so the player must be given back before pip goes out of scope
    // at the end of the test.
    p->setParent(&pip);
    m_f.page->openMovie(m_f.movieRow(5));
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    QCOMPARE(p->state(), player::Player::Playing);
    // The page now shows movie 5, but the id still belongs to what is playing, movie 2.
    QCOMPARE(m_f.page->contentId(), 2);
    p->setParent(home);
    // setParent() alone does not put the player back into the layout of its old parent.
    home->layout()->addWidget(p);
    // Back home, the next open resets it.
    m_f.page->openMovie(m_f.movieRow(6));
    QCOMPARE(p->state(), player::Player::Idle);
    QCOMPARE(m_f.page->contentId(), 0);
}

void TstDetailPlayback::sleepTimerStopsActivePlay_data()
{
    QTest::addColumn<bool>("paused"); // else idle: nothing plays
    QTest::newRow("paused") << true;
    QTest::newRow("idle") << false;
}

void TstDetailPlayback::sleepTimerStopsActivePlay()
{
    QFETCH(bool, paused);
    openMovie(2);
    if (paused) {
        playAt(90, 5400);
        m_f.page->player()->togglePause();
        emit engine()->pausedChanged(true);
        QTRY_COMPARE(m_f.page->player()->state(), player::Player::Paused);
    }
    app::SleepTimer *timer = app::SleepTimer::instance();
    // Makes a minute last 20 ms, so arm(1) fires almost at once.
    timer->setMinuteMs(20);
    timer->arm(1);
    QVERIFY(m_f.page->sleepButton()->toolTip().startsWith(u"Sleep timer · stops in"_s));
    QSignalSpy fired(timer, &app::SleepTimer::fired);
    QVERIFY(fired.wait(3000));
    // The timer is a shared instance, so the real length of a minute is put back before the checks
    // that could end the test early.
    timer->setMinuteMs(60000);
    QCOMPARE(m_f.page->sleepButton()->toolTip(), u"Sleep timer"_s);
    if (paused) {
        // Stopped and not Idle: the player stays on the movie with a notice over it, and the
        // position is saved without a tick.
        QCOMPARE(m_f.page->player()->state(), player::Player::Stopped);
        QVERIFY(m_f.page->player()->noticeOverlay()->isVisible());
        QCOMPARE(progressOf(m_f.store(), u"movie"_s, 2), Progress(QPair<qint64, qint64>(90, 5400)));
    } else {
        // With nothing playing the timer has nothing to stop, and the player must not move to
        // Stopped.
        QCOMPARE(m_f.page->player()->state(), player::Player::Idle);
    }
}

QTEST_MAIN(TstDetailPlayback)
#include "tst_detailplayback.moc"
