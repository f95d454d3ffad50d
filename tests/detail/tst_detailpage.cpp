// The detail page against the local panel: loading and its minimum, the
// cover wait, stale replies, the error pages, the movie content, the season
// model, the trailer pill, the close question, favourites and history, and
// screenshots in both palettes.
#include "detailfixture.h"

#include "imagecache/service.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/detailmovieinfopanel.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/messagedialog.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/episodeplaylist.h"
#include "player/player.h"
#include "support/browserrecorder.h"
#include "support/fulldisk.h"
#include "support/fakevideoengine.h"
#include "support/handoverrecorder.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"
#include "support/toasttexts.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStackedWidget>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

// Drives a detail page against a local panel server and a fake video engine, and checks what the
// page shows, stores, logs and asks. One fixture serves the whole class, while init() makes a new
// page before each test and data row. A typical test prepares the panel's reply or the store,
// opens a row, waits for the content or error page, then acts on the page's buttons or signals.
// Playback is brought about by hand: the player is asked to play, the engine's open call is
// awaited, and the engine's started signal is emitted. Dialogs are answered by a responder set up
// before the click.
class TstDetailPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loadingMinimum_data();
    void loadingMinimum();
    void coverWaitIsCapped();
    void secondOpenWinsOverFirstReply();
    void staticErrors_data();
    void staticErrors();
    void serverErrorShowsClientMessage();
    void seriesWithoutIdsEndsOnErrorPage();
    void movieContentFromDetails();
    void seasonModelOrder();
    void trailerPill_data();
    void trailerPill();
    void closeQuestion_data();
    void closeQuestion();
    void keys();
    void favouriteToggles();
    void favouriteOnAFullDisk();
    void clearHistoryForgetsMovie();
    void clearHistoryThatDoesNotLandIsPutBack();
    void screenshots_data();
    void screenshots();

private:
    void openAndWait(const storage::ContentRow &row);

    DetailFixture m_f;
};

void TstDetailPage::initTestCase()
{
    // The pointer type is registered with Qt's meta-type system so that it can travel as a signal
    // argument in queued or recorded calls.
    qRegisterMetaType<player::Player *>();
    FakeVideoEngine::install();
    QVERIFY(m_f.start());
}

void TstDetailPage::cleanupTestCase()
{
    // The reverse of initTestCase(): the fixture stops while the fake engine is still installed.
    m_f.stop();
    FakeVideoEngine::uninstall();
}

void TstDetailPage::init()
{
    m_f.makePage();
}

// A failed wait returns from this helper only, not from the test that called it. Either page ends
// the wait, so callers check for themselves which one they got.
void TstDetailPage::openAndWait(const storage::ContentRow &row)
{
    m_f.page->openMovie(row);
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent() || m_f.showsError(), 10000);
}

void TstDetailPage::loadingMinimum_data()
{
    QTest::addColumn<int>("replyDelayMs");
    QTest::addColumn<int>("notBeforeMs");
    // A quick reply waits out the 500 ms minimum; a slow one shows when it comes.
    QTest::newRow("reply after 100 ms") << 100 << 500;
    QTest::newRow("reply after 800 ms") << 800 << 800;
}

void TstDetailPage::loadingMinimum()
{
    QFETCH(int, replyDelayMs);
    QFETCH(int, notBeforeMs);
    m_f.panel->setPathDelay(u"/player_api.php"_s, replyDelayMs);
    QElapsedTimer clock;
    clock.start();
    m_f.page->openMovie(m_f.movieRow(2));
    // No event has been processed since openMovie(), so the loading page must be up as soon as
    // that call returns.
    QVERIFY(m_f.showsLoading());
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    // Only the lower bound is tight. With a reply after 100 ms the content may not show before 500
    // ms; the upper limit is just the 10 second wait, which leaves room for a slow machine.
    QVERIFY2(clock.elapsed() >= notBeforeMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_f.page->contentPanel()->movieInfoPanel()->titleLabel()->text(), u"Movie 2"_s);
}

void TstDetailPage::coverWaitIsCapped()
{
    // The cover never arrives: the content shows after 900 ms all the same.
    m_f.panel->setPathStall(u"/images"_s, true);
    const storage::ContentRow row = m_f.movieRow(4);
    QElapsedTimer clock;
    clock.start();
    m_f.page->openMovie(row);
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    // The details themselves come without a delay, so it is the stalled image that holds the
    // content back for these 900 ms.
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    // The panel is started once for the class, so the stall is lifted here rather than left for
    // the tests that follow.
    m_f.panel->setPathStall(u"/images"_s, false);
}

void TstDetailPage::secondOpenWinsOverFirstReply()
{
    // With this delay the first reply is due at about 300 ms and the second at about 350 ms, so
    // the second open at 50 ms happens while the first request is still unanswered.
    m_f.panel->setPathDelay(u"/player_api.php"_s, 300);
    m_f.page->openMovie(m_f.movieRow(1));
    QTest::qWait(50);
    m_f.page->openMovie(m_f.movieRow(5));
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    // Both replies have come; only the second movie's details are shown.
    QTest::qWait(400);
    // Title, row id and plot are checked separately, so a page mixed from both replies would fail
    // as well.
    QCOMPARE(m_f.page->contentPanel()->movieInfoPanel()->titleLabel()->text(), u"Movie 5"_s);
    QCOMPARE(m_f.page->contentPanel()->currentRow().xtreamId, 5);
    QVERIFY(m_f.page->contentPanel()->movieInfoPanel()->plotLabel()->text().contains(u"movie 5"_s));
}

void TstDetailPage::staticErrors_data()
{
    QTest::addColumn<bool>("series");
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    const QString movie = u"Movie details cannot be loaded right now."_s;
    // Each row breaks one condition: the rows without a session carry the valid id 3, and the row
    // with id 0 has a session. The logged reason therefore shows which condition stopped the open.
    QTest::newRow("movie without session") << false << false << 3 << u"no-session"_s << movie;
    QTest::newRow("movie with id 0") << false << true << 0 << u"no-id"_s << movie;
    QTest::newRow("series without session") << true << false << 3 << u"no-session"_s << u"Not connected."_s;
}

void TstDetailPage::staticErrors()
{
    QFETCH(bool, series);
    QFETCH(bool, withSession);
    QFETCH(int, id);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    if (!withSession)
        m_f.page->setSession(nullptr);
    // Taken before the open, so the comparison at the end covers just the requests this open could
    // cause.
    const int before = int(m_f.panel->server().requests().size());
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    storage::ContentRow row = series ? m_f.seriesRow(id) : m_f.movieRow(id);
    // Set again on the finished row, so the page gets exactly the id under test whatever the row
    // helper put there.
    row.xtreamId = id;
    series ? m_f.page->openSeries(row) : m_f.page->openMovie(row);
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsError(), 5000);
    // Nothing is fetched here, yet the error still waits out the same 500 ms minimum as a quick
    // reply.
    QVERIFY(clock.elapsed() >= 500);
    QCOMPARE(m_f.page->errorText(), text);
    QVERIFY(log.has("playlists", u"detail unavailable reason=%1"_s.arg(reason)));
    QCOMPARE(int(m_f.panel->server().requests().size()), before); // nothing was asked
}

void TstDetailPage::serverErrorShowsClientMessage()
{
    // Only the movie details request is overridden, by its action name; the delays elsewhere go by
    // path instead.
    m_f.panel->setResponse(u"get_vod_info"_s, HttpResponse::withStatus(500, "boom"));
    LogCapture log;
    openAndWait(m_f.movieRow(3));
    QVERIFY(m_f.showsError());
    QCOMPARE(m_f.page->pageError(), ovui::DetailPage::FetchFailed);
    QVERIFY(!m_f.page->errorText().isEmpty());
    QVERIFY(log.has("playlists", u"detail fetch failed: "_s));
    // The client masks the credentials in its own message.
    QVERIFY(!m_f.page->errorText().contains(u"password=pass"_s));
    // The next open starts from the loading page again and succeeds.
    m_f.panel->clearOverrides();
    openAndWait(m_f.movieRow(3));
    QVERIFY(m_f.showsContent());
    QCOMPARE(m_f.page->pageError(), ovui::DetailPage::NoError);
}

void TstDetailPage::seriesWithoutIdsEndsOnErrorPage()
{
    // The client refuses a missing id by throwing from the call itself.
    storage::ContentRow row = m_f.seriesRow(0);
    row.seriesId = 0;
    LogCapture log;
    m_f.page->openSeries(row);
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsError(), 5000);
    // An exception thrown by the call has to end in the same error state as a failed reply, not
    // leave the page loading.
    QCOMPARE(m_f.page->pageError(), ovui::DetailPage::FetchFailed);
    QVERIFY(!m_f.page->errorText().isEmpty());
    QVERIFY(log.has("playlists", u"detail fetch failed"_s));
}

void TstDetailPage::movieContentFromDetails()
{
    // A list row says mkv, the details say mp4: the address uses the details'.
    storage::ContentRow row = m_f.movieRow(4);
    row.containerExtension = u"mkv"_s;
    openAndWait(row);
    QVERIFY(m_f.showsContent());
    ovui::DetailContentPanel *panel = m_f.page->contentPanel();
    QCOMPARE(panel->currentRow().containerExtension, u"mp4"_s);
    ovui::DetailMovieInfoPanel *info = panel->movieInfoPanel();
    // The badge and movieDurationSecs() below must agree: 1 hour 30 minutes is 3600 + 1800 = 5400
    // seconds.
    QCOMPARE(info->runtimeBadge()->text(), u"01:30:00"_s);
    QCOMPARE(info->yearBadge()->text(), u"2004"_s);
    QCOMPARE(info->castLabel()->text(), u"Cast: Actor A, Actor B"_s);
    QCOMPARE(info->directorLabel()->text(), u"Director: Director 4"_s);
    QCOMPARE(m_f.page->movieDurationSecs(), qint64(5400));
    QVERIFY(m_f.page->favoriteButton()->isEnabled());
    QVERIFY(m_f.page->streamInfoButton()->isVisibleTo(m_f.page));
    QVERIFY(m_f.page->trailerButton()->isHidden()); // the panel's trailer is empty
}

void TstDetailPage::seasonModelOrder()
{
    // Season keys "10", "2", "1" arrive in that order; the list is numeric.
    const QByteArray body = R"({"seasons":[{"season_number":2,"name":"  "},{"season_number":10,"name":" Finale "}],
        "info":{"name":"Ordered"},
        "episodes":{"10":[{"id":"1001","episode_num":1,"title":"Last","container_extension":"mp4"}],
                    "2":[{"id":"201","episode_num":3,"title":"","container_extension":"mp4"},
                         {"episode_num":4,"title":"No id"}],
                    "1":[{"id":"101","title":"First","container_extension":"mp4"}]}})";
    m_f.panel->setBody(u"get_series_info"_s, body);
    m_f.page->openSeries(m_f.seriesRow(1));
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    QVERIFY(m_f.page->player()->episodePicker());
    const QList<player::EpisodePlaylistSeason> seasons = m_f.page->player()->episodePicker()->seasons();
    QCOMPARE(seasons.size(), 3);
    QCOMPARE(seasons[0].name, u"Season 1"_s);
    QCOMPARE(seasons[1].name, u"Season 2"_s); // a blank name falls back
    QCOMPARE(seasons[2].name, u"Finale"_s);
    // The only episode of season 1 comes without an episode_num, and its number is then 0.
    QCOMPARE(seasons[0].episodes[0].number, 0);
    QCOMPARE(seasons[1].episodes.size(), 1); // the episode without an id is left out
    // The title is empty in the reply, so it is built from episode_num 3 and not from the
    // episode's place in the list, which is first.
    QCOMPARE(seasons[1].episodes[0].title, u"Episode 3"_s);
    QCOMPARE(m_f.page->mode(), 1);
    QVERIFY(!m_f.page->streamInfoButton()->isVisibleTo(m_f.page));
}

void TstDetailPage::trailerPill_data()
{
    QTest::addColumn<QString>("trailer");
    QTest::addColumn<QString>("opened"); // empty: no pill
    // A bare id is expanded to a watch address, and a full watch address is opened unchanged. The
    // rows with another scheme or host expect no pill at all.
    QTest::newRow("video id") << u"dQw4w9WgXcQ"_s << u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s;
    QTest::newRow("watch address") << u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s
                                   << u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s;
    QTest::newRow("file address") << u"file:///etc/passwd"_s << QString();
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << QString();
    QTest::newRow("other host") << u"https://evil.test/x"_s << QString();
}

void TstDetailPage::trailerPill()
{
    QFETCH(QString, trailer);
    QFETCH(QString, opened);
    // The trailer text is pasted into the JSON without escaping, so a data row must not contain
    // quotes or backslashes.
    const QByteArray body = R"({"info":{"name":"Trailer movie","youtube_trailer":")" + trailer.toUtf8()
                            + R"("},"movie_data":{"stream_id":6,"container_extension":"mp4"}})";
    m_f.panel->setBody(u"get_vod_info"_s, body);
    openAndWait(m_f.movieRow(6));
    QVERIFY(m_f.showsContent());
    ovui::Button *pill = m_f.page->trailerButton();
    QCOMPARE(!pill->isHidden(), !opened.isEmpty());
    if (opened.isEmpty())
        return;
    // The pill sits in the content panel's lower-left corner.
    const QRect panel = m_f.page->contentPanel()->geometry();
    // QRect::bottom() is top + height - 1. For a panel at (0, 0) that is 600 high and a pill 32
    // high, the expected position is (16, 599 - 32 - 16) = (16, 551). The check retries because
    // the layout may still be settling.
    QTRY_COMPARE(pill->pos(), QPoint(panel.left() + 16, panel.bottom() - pill->height() - 16));
    BrowserRecorder browser;
    pill->click();
    QCOMPARE(browser.urls().size(), 1);
    QCOMPARE(browser.last().toString(), opened);
}

void TstDetailPage::closeQuestion_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("confirmSetting"); // -1 unset
    QTest::addColumn<int>("answer");         // -1 no question expected
    QTest::addColumn<bool>("closes");
    QTest::newRow("idle closes at once") << false << -1 << -1 << true;
    // Answer 0 keeps watching and answer 1 closes. The last row switches the question off, so the
    // page closes even though the player is playing.
    QTest::newRow("playing, keep watching") << true << -1 << 0 << false;
    QTest::newRow("playing, close") << true << -1 << 1 << true;
    QTest::newRow("playing, setting off") << true << 0 << -1 << true;
}

void TstDetailPage::closeQuestion()
{
    QFETCH(bool, playing);
    QFETCH(int, confirmSetting);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    // The page was already made by init(), so this row passes only if the page takes up the
    // setting after it was constructed.
    if (confirmSetting >= 0)
        QSettings().setValue(u"customize/confirm_close_player"_s, confirmSetting == 1);
    openAndWait(m_f.movieRow(2));
    if (playing) {
        emit m_f.page->player()->playRequested();
        // The started signal may only follow once the engine has been opened; the player then
        // reaches Playing through the fake engine's signal.
        QTRY_VERIFY(FakeVideoEngine::last()->count(u"open"_s) > 0);
        emit FakeVideoEngine::last()->playingStarted();
        QTRY_COMPARE(m_f.page->player()->state(), player::Player::Playing);
    }
    QSignalSpy back(m_f.page, &ovui::DetailPage::backRequested);
    // A responder is set up even when no question is expected. An unexpected dialog would then be
    // answered with 0 and show up in answered() below.
    LayerResponder responder(m_f.window.get(), LayerResponder::closeWith(answer < 0 ? 0 : answer));
    m_f.page->backButton()->click();
    // Checked straight after click(), so the question must have been asked and answered before the
    // click returns.
    QCOMPARE(responder.answered(), answer >= 0);
    if (answer >= 0) {
        QCOMPARE(responder.seen().title, u"Close player"_s);
        QCOMPARE(responder.seen().text, u"This will stop the stream you're watching. Are you sure?"_s);
    }
    QCOMPARE(back.size(), closes ? 1 : 0);
    if (playing)
        QCOMPARE(m_f.page->player()->state(), player::Player::Playing); // the host stops it, not the page
}

void TstDetailPage::keys()
{
    openAndWait(m_f.movieRow(2));
    QSignalSpy back(m_f.page, &ovui::DetailPage::backRequested);
    orvanto::test::HandoverRecorder host;
    m_f.page->setHandoverHost(&host);
    QTest::keyClick(m_f.page, Qt::Key_F);
    QCOMPARE(host.calls.size(), 0); // nothing plays
    QTest::keyClick(m_f.page, Qt::Key_Escape);
    // With nothing playing, Escape asks to go back at once; no responder is needed for a question.
    QCOMPARE(back.size(), 1);

    emit m_f.page->player()->playRequested();
    QTRY_VERIFY(FakeVideoEngine::last()->count(u"open"_s) > 0);
    emit FakeVideoEngine::last()->playingStarted();
    QTRY_COMPARE(m_f.page->player()->state(), player::Player::Playing);
    // The same key that did nothing before now reaches the host, because the player is in the
    // Playing state.
    QTest::keyClick(m_f.page, Qt::Key_F);
    QCOMPARE(host.calls.size(), 1);
    QCOMPARE(host.calls.at(0).ask, orvanto::test::HandoverRecorder::Fullscreen);
    QCOMPARE(host.calls.at(0).player, m_f.page->player());
    // The player's own buttons reach the host with the same player.
    emit m_f.page->player()->pipRequested();
    QCOMPARE(host.calls.size(), 2);
    QCOMPARE(host.calls.at(1).ask, orvanto::test::HandoverRecorder::Pip);
    QCOMPARE(host.calls.at(1).player, m_f.page->player());

    // A minimised page leaves Escape to the page below.
    m_f.page->setMinimized(true);
    QTest::keyClick(m_f.page, Qt::Key_Escape);
    // Still the one request from the first Escape.
    QCOMPARE(back.size(), 1);
    m_f.page->setMinimized(false);
}

void TstDetailPage::favouriteToggles()
{
    openAndWait(m_f.movieRow(7));
    QSignalSpy changed(m_f.page, &ovui::DetailPage::favoritesChanged);
    QVERIFY(!m_f.store()->isFavorite(u"movie"_s, 7));
    // The button's signal is emitted directly, and the store is read on the next line, so the page
    // has to write the change within the signal.
    emit m_f.page->favoriteButton()->favoriteToggled();
    QVERIFY(m_f.store()->isFavorite(u"movie"_s, 7));
    QVERIFY(m_f.page->favoriteButton()->isFavorite());
    emit m_f.page->favoriteButton()->favoriteToggled();
    QVERIFY(!m_f.store()->isFavorite(u"movie"_s, 7));
    // One notice for adding and one for removing. The spy is read before the series part below
    // adds more.
    QCOMPARE(changed.size(), 2);

    // A series is stored as a series, whatever list the row came from.
    storage::ContentRow series = m_f.seriesRow(2);
    // The wrong type is put in on purpose: the checks below look the favourite up under "series"
    // with id 2.
    series.type = u"episode"_s;
    m_f.page->openSeries(series);
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    emit m_f.page->favoriteButton()->favoriteToggled();
    QVERIFY(m_f.store()->isFavorite(u"series"_s, 2));
    emit m_f.page->favoriteButton()->favoriteToggled();
    QVERIFY(!m_f.store()->isFavorite(u"series"_s, 2));
}

// The heart the store refused goes back to how the store holds it, and the
// page says the disk is full instead of logging an added favourite.
void TstDetailPage::favouriteOnAFullDisk()
{
    openAndWait(m_f.movieRow(7));
    // Filled only after the page has loaded, so that the favourite is the write that fails.
    QVERIFY(orvanto::test::fillLikeAFullDisk(*m_f.store()));
    // Frees the space on every way out of the test, including the early return of a failed check;
    // the store is shared with the tests that follow.
    const auto freed = qScopeGuard([this] { orvanto::test::freeTheDisk(*m_f.store()); });
    QSignalSpy changed(m_f.page, &ovui::DetailPage::favoritesChanged);
    LogCapture log;
    // A real mouse click, unlike the emitted signal in favouriteToggles(), so the button goes
    // through its own click handling before the page puts it back.
    QTest::mouseClick(m_f.page->favoriteButton(), Qt::LeftButton);
    QTRY_COMPARE(orvanto::test::toastTexts(m_f.page),
                 QStringList{u"The disk is full: the favourite could not be saved."_s});
    QVERIFY(!m_f.store()->isFavorite(u"movie"_s, 7));
    QVERIFY(!m_f.page->favoriteButton()->isFavorite());
    QVERIFY(!log.has("database", u"favorite added name=\"Movie 7\""_s));
    // Told when asked and again when put back: the screens that listen read the store as it is.
    QCOMPARE(changed.size(), 2);
}

void TstDetailPage::clearHistoryForgetsMovie()
{
    // Saved before the page opens, so that the progress chip is there from the start: 1200 of 5400
    // seconds.
    QVERIFY(m_f.store()->saveWatchProgress(u"movie"_s, 8, 0, 1200, 5400));
    openAndWait(m_f.movieRow(8));
    ovui::DetailMovieInfoPanel *info = m_f.page->contentPanel()->movieInfoPanel();
    QVERIFY(!info->progressChip()->isHidden());
    {
        // Declined: the position stays.
        LayerResponder responder(m_f.window.get(), LayerResponder::closeWith(0));
        m_f.page->clearHistoryButton()->click();
        QVERIFY(responder.answered());
        QVERIFY(responder.seen().text.contains(u"Movie 8"_s));
        QVERIFY(m_f.store()->watchProgress(u"movie"_s, 8).has_value());
    }
    {
        LayerResponder responder(m_f.window.get(), LayerResponder::closeWith(1));
        m_f.page->clearHistoryButton()->click();
        QVERIFY(responder.answered());
        QVERIFY(!m_f.store()->watchProgress(u"movie"_s, 8).has_value());
        QVERIFY(info->progressChip()->isHidden());
    }

    // A series forgets every episode's position, and only its own.
    QVERIFY(m_f.store()->saveWatchProgress(u"episode"_s, 100101, 2, 300, 2700));
    QVERIFY(m_f.store()->saveWatchProgress(u"episode"_s, 100102, 2, 400, 2700));
    QVERIFY(m_f.store()->saveWatchProgress(u"episode"_s, 100301, 3, 500, 2700));
    m_f.page->openSeries(m_f.seriesRow(2));
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    LayerResponder responder(m_f.window.get(), LayerResponder::closeWith(1));
    m_f.page->clearHistoryButton()->click();
    QVERIFY(responder.answered());
    QVERIFY(responder.seen().text.contains(u"every episode of \"Series 2\""_s));
    QVERIFY(m_f.store()->watchProgressForSeries(2).isEmpty());
    QCOMPARE(m_f.store()->watchProgressForSeries(3).size(), 1);
    // Series 3 was meant to keep its position, so it is removed by hand to leave the shared store
    // as it was.
    m_f.store()->clearWatchProgressForSeries(3);
}

// A clear the store refuses is not called done: the position shows again as
// stored, and the toast says it was not cleared.
void TstDetailPage::clearHistoryThatDoesNotLandIsPutBack()
{
    // The row is needed for the refusal as well: SQLite fires the trigger below per deleted row,
    // so a delete that matches nothing would succeed.
    QVERIFY(m_f.store()->saveWatchProgress(u"movie"_s, 9, 0, 1500, 5400));
    openAndWait(m_f.movieRow(9));
    ovui::DetailMovieInfoPanel *info = m_f.page->contentPanel()->movieInfoPanel();
    QVERIFY(!info->progressChip()->isHidden());
    const auto exec = [this](const QString &sql) {
        // Uses the store's own connection; the false only keeps QSqlDatabase from opening it if it
        // is closed.
        QSqlQuery q(QSqlDatabase::database(m_f.store()->connectionName(), false));
        return q.exec(sql);
    };
    QVERIFY(exec(u"CREATE TRIGGER refuse_clear BEFORE DELETE ON watch_progress "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    // Declared after exec, which it holds by reference, so it runs while exec still exists. Left
    // in place, the trigger would make later deletes of watch positions fail too.
    const auto dropped = qScopeGuard([&exec] { exec(u"DROP TRIGGER IF EXISTS refuse_clear"_s); });
    LogCapture log;
    LayerResponder responder(m_f.window.get(), LayerResponder::closeWith(1));
    m_f.page->clearHistoryButton()->click();
    QVERIFY(responder.answered());
    QTRY_COMPARE(orvanto::test::toastTexts(m_f.page), QStringList{u"Watch history could not be cleared."_s});
    QVERIFY(!info->progressChip()->isHidden());
    // A missing row turns into a default WatchProgress here, so a position that was lost fails the
    // comparison instead of reading an empty optional.
    QCOMPARE(m_f.store()->watchProgress(u"movie"_s, 9).value_or(storage::WatchProgress{}).positionSecs, 1500);
    QVERIFY(log.has("database", u"watch history clear failed movie name=\"Movie 9\""_s));
}

void TstDetailPage::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << u"light"_s;
    QTest::newRow("dark") << u"dark"_s;
}

void TstDetailPage::screenshots()
{
    QFETCH(QString, themeKey);
    // Replaces the page init() made, since the theme has to be chosen when the page is built.
    m_f.makePage(themeKey);
    const QString suffix = u"_"_s + themeKey;

    // The long delay keeps the loading page up well past the 400 ms wait before the picture is
    // taken.
    m_f.panel->setPathDelay(u"/player_api.php"_s, 3000);
    m_f.page->openMovie(m_f.movieRow(4));
    QTest::qWait(400); // the sweep under way
    QVERIFY(!m_f.env->saveScreenshot(m_f.window.get(), u"detail_loading"_s + suffix).isEmpty());
    m_f.panel->setPathDelay(u"/player_api.php"_s, 0);

    m_f.panel->setResponse(u"get_vod_info"_s, HttpResponse::withStatus(500, "boom"));
    openAndWait(m_f.movieRow(4));
    QVERIFY(m_f.showsError());
    QVERIFY(!m_f.env->saveScreenshot(m_f.window.get(), u"detail_error"_s + suffix).isEmpty());
    m_f.panel->clearOverrides();

    // The panel's details without a cover (the placeholder shows) and with a trailer.
    QJsonDocument doc = QJsonDocument::fromJson(m_f.panel->document(u"get_vod_info"_s, {{u"vod_id"_s, u"4"_s}}));
    QJsonObject root = doc.object();
    QJsonObject info = root.value(u"info"_s).toObject();
    info.insert(u"cover_big"_s, QString());
    info.insert(u"youtube_trailer"_s, u"dQw4w9WgXcQ"_s);
    info.insert(u"genre"_s, u"Comedy, Drama"_s);
    // QJsonObject hands out values as copies, so the changed info object has to be put back into
    // the root.
    root.insert(u"info"_s, info);
    m_f.panel->setBody(u"get_vod_info"_s, QJsonDocument(root).toJson(QJsonDocument::Compact));
    storage::ContentRow row = m_f.movieRow(4);
    // The list row has a cover address of its own besides the one in the details; both are emptied
    // to get the placeholder.
    row.iconUrl.clear();
    // 1800 of 5400 seconds puts the progress in the picture at one third.
    QVERIFY(m_f.store()->saveWatchProgress(u"movie"_s, 4, 0, 1800, 5400));
    openAndWait(row);
    QVERIFY(!m_f.page->trailerButton()->isHidden());
    QVERIFY(m_f.showsContent());
    QTest::qWait(400); // the cover and the fade
    QVERIFY(!m_f.env->saveScreenshot(m_f.window.get(), u"detail_movie"_s + suffix).isEmpty());

    emit m_f.page->player()->playRequested();
    QTRY_VERIFY(FakeVideoEngine::last()->count(u"open"_s) > 0);
    emit FakeVideoEngine::last()->playingStarted();
    // The first frame is announced as well, which the tests that only need the Playing state leave
    // out.
    emit FakeVideoEngine::last()->framePresented();
    QTRY_COMPARE(m_f.page->player()->state(), player::Player::Playing);
    QTest::qWait(200);
    QVERIFY(!m_f.env->saveScreenshot(m_f.window.get(), u"detail_playing"_s + suffix).isEmpty());

    QString shot;
    // The picture has to be taken inside the handler, while the question is still open; after
    // click() returns it has been answered. Answer 0 keeps the player open.
    LayerResponder responder(m_f.window.get(), [&](ovui::LayerWidget *layer) {
        QTest::qWait(300); // the layer's fade-in
        shot = m_f.env->saveScreenshot(m_f.window.get(), u"detail_close_question"_s + suffix);
        layer->done(0);
    });
    m_f.page->closeButton()->click();
    QVERIFY(responder.answered());
    // Checked out here because a failed QVERIFY inside the handler would leave only the handler,
    // and the layer would stay open.
    QVERIFY(!shot.isEmpty());
    m_f.store()->clearWatchProgress(u"movie"_s, 4);
}

QTEST_MAIN(TstDetailPage)
#include "tst_detailpage.moc"
