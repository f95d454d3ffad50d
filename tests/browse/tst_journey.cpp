// One user's way through an open playlist, step by step, on the real libVLC 3
// engine: the account's panel playlist opened through its summary, the live
// categories and the guide, a channel played inline, a programme from the
// archive, a movie resumed where it was left, an episode of a series, a
// search with a favourite, the Favorites and History tabs, and the playlist
// opened again where it was left. A screenshot after every step; at the end
// the log holds no password of the panel.
#include "account/accountfixture.h"
#include "app/playlistsession.h"
#include "guide/epgmanager.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/kit/button.h"
#include "ovui/kit/layer.h"
#include "logger/logger.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/browse/epgguidedrawer.h"
#include "ovui/browse/favoritesview.h"
#include "ovui/browse/gridpane.h"
#include "ovui/browse/historyview.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/browse/livepane.h"
#include "ovui/browse/epgnownextstrip.h"
#include "ovui/browse/posterdelegate.h"
#include "ovui/browse/postergridview.h"
#include "ovui/browse/resultlist.h"
#include "ovui/browse/resultlistmodel.h"
#include "ovui/browse/searchview.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/detailpage.h"
#include "ovui/detail/episodecard.h"
#include "ovui/detail/seriespanel.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/segmentedcontrol.h"
#include "platform/vlcpaths.h"
#include "player/overlays/resumeoverlay.h"
#include "player/player.h"
#include "player/playercontrolbar.h"
#include "storage/playlistdb.h"
#include "support/dummyaudio.h"
#include "support/layerresponder.h"
#include "support/localpanel.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::CategoryBrowserView;
using ovui::PlaylistDetailPage;
using player::Player;
using State = PlaylistDetailPage::PageState;

namespace {

constexpr int kWaitMs = 30000; // sanitizer builds on a shared machine are slow
// 5.5 x 3600 = 19800 seconds. The panel's clock is set with it, and the archive step adds it to a
// programme's UTC start to get the time expected in the address.
constexpr int kPanelOffset = 19800; // the panel's clock, five and a half hours east
const QString kEmail = u"journey@orvanto.test"_s;
const QString kAccountPassword = u"orvanto-journey"_s;
const QString kPanelUser = u"viewer"_s;
// Part of every stream path the steps expect, and the text the last step looks for in the log.
const QString kPanelPassword = u"Pw-7f3k9q"_s;
// The second row of "Live 1", which is why the live steps reach it as item(1).
constexpr int kArchiveChannel = 4; // in "Live 1", archived
constexpr int kMovie = 4;          // in "Movies 1", an .mp4
constexpr int kSeasons = 10;       // keys "1" .. "10": text order would put "10" second

// Keeps the order of the model's rows, so comparing the result with a list checks the order as
// well as the names.
QStringList names(const ovui::ResultList *list)
{
    QStringList out;
    for (const storage::ContentRow &row : list->rows()->rows())
        out << row.name;
    return out;
}

} // namespace

// The slots are one journey and not separate tests: Qt Test runs them in the order declared, and
// each starts from what the ones before left in the page and the store. The channel step plays
// from the category the live step selected, the archive step uses that channel, the History tab
// lists what was played, and the reopening step looks for the category the series step chose.
// Moving a slot or running one alone breaks those after it.
class TstBrowseJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensThePlaylistThroughItsSummary();
    void browsesLiveCategoriesWithTheGuide();
    void playsAChannel();
    void playsAProgrammeFromTheArchive();
    void resumesAMovieFromItsPoster();
    void playsAnEpisodeOfASeries();
    void searchesAndKeepsAFavourite();
    void findsFavouritesAndHistory();
    void reopensWhereItWasLeft();
    void logHoldsNoPanelPassword();

private:
    void shot(const QString &step);
    void openTab(const QString &key, int tab);
    void selectCategory(const QString &name);
    [[nodiscard]] bool asked(const QRegularExpression &path) const;
    [[nodiscard]] ovui::DetailPage *openOverlayPage() const;
    [[nodiscard]] ovui::DetailPage *openPoster(int type, int xtreamId);
    void closeOverlay(ovui::DetailPage *detail);
    [[nodiscard]] storage::PlaylistDb *store() const { return m_page->session()->store(); }
    [[nodiscard]] CategoryBrowserView *browser() const { return m_page->browser(); }
    // The title of the channel's programme on air now, or that many hours later.
    [[nodiscard]] QString onAir(int channel, int hoursLater = 0) const
    {
        // With the guide starting at 11:00 and the clock at 14:20, 12000 / 3600 = 3, so the title
        // is "Programme 4", and "Programme 5" with hoursLater 1. The clock is read on each call,
        // so a check that retries follows the change of the hour.
        const qint64 index = (QDateTime::currentSecsSinceEpoch() - m_guideStart) / 3600 + hoursLater;
        return u"Programme %1 on Channel %2"_s.arg(index + 1).arg(channel);
    }

    BasicAccountFixture<WidgetTestEnv> m_fx;
    LocalPanel m_panel;
    std::unique_ptr<QWidget> m_window;
    // A child of m_window, which deletes it; not to be used after m_window is reset.
    PlaylistDetailPage *m_page = nullptr;
    ApiClient::Playlist m_playlist;
    // Set by playsAnEpisodeOfASeries and read again by reopensWhereItWasLeft.
    QString m_seriesCategory;
    std::unique_ptr<QSignalSpy> m_guideCompleted; // the session's epgChanged
    qint64 m_guideStart = 0; // UTC of every channel's first programme, one hour each
    // Numbers the screenshots across all slots.
    int m_step = 0;
};

void TstBrowseJourney::initTestCase()
{
    const QString ts = QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts");
    const QString mp4 = QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4");
    // QSKIP in initTestCase skips the whole journey, so a machine without the engine or the clips
    // reports a skip and not a failure.
    if (platform::systemVlcDir().isEmpty() || !QFileInfo::exists(ts) || !QFileInfo::exists(mp4))
        QSKIP("needs the system libVLC and the panel's clips (ffmpeg)");
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // CTest fixes both for the process; set here too for a run by hand.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read TZ again. Berlin is neither UTC nor the panel's zone, so an archive
    // address built from local time would not match the one expected.
    tzset();
    // Texts such as "10 channels" and the formatted numbers must not depend on the machine's
    // locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_fx.reset();
    // Started before the panel, the account and the page, so the log that the last step reads
    // covers all they do.
    logger::init();
    QSettings().setValue(u"ui/theme"_s, u"light"_s);
    theme::initialize();
    useDummyAudioOutput();
    // A history entry after one second of playing.
    QSettings().setValue(u"customize/history_min_secs"_s, 1);
    qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
    qRegisterMetaType<storage::SyncContentDiff>();

    // The panel: a guide around now, series of many seasons, a channel and a
    // movie whose names hold "ab", streams from the clips.
    PanelCatalogue catalogue;
    catalogue.seasonsPerSeries = kSeasons;
    catalogue.episodesPerSeason = 2;
    m_panel.setCatalogue(catalogue);
    m_panel.setCredentials(kPanelUser, kPanelPassword);
    m_panel.setServerClock(u"Asia/Kolkata"_s, kPanelOffset);
    // The integer division cuts to the full hour, then three hours are taken off: at 14:20 the
    // guide starts at 11:00. That leaves finished programmes for the archive step and puts the one
    // on air at index 3.
    m_guideStart = QDateTime::currentSecsSinceEpoch() / 3600 * 3600 - 3 * 3600;
    m_panel.setGuideStart(QDateTime::fromSecsSinceEpoch(m_guideStart, Qt::UTC));
    m_panel.setMediaFiles(ts, mp4);
    // On its own thread the panel can answer while the test thread is busy.
    QVERIFY(m_panel.start(HttpTestServer::ThreadMode::OwnThread));
    QByteArray live = m_panel.document(u"get_live_streams"_s);
    // Checked first because replace does nothing when the text is not found, and the search step
    // would then fail far from the cause. The quotes belong to the pattern, so a longer name that
    // begins the same way is left alone.
    QVERIFY(live.contains("\"Channel 7\""));
    live.replace("\"Channel 7\"", "\"Kabel 7\"");
    m_panel.setBody(u"get_live_streams"_s, live);
    QByteArray movies = m_panel.document(u"get_vod_streams"_s);
    // The same check for the movie. Only its name changes: it keeps id 2, under which the search
    // step later finds it among the favourites.
    QVERIFY(movies.contains("\"Movie 2 (2002)\""));
    movies.replace("\"Movie 2 (2002)\"", "\"Abbey Lane (2002)\"");
    m_panel.setBody(u"get_vod_streams"_s, movies);

    // The account keeps the panel playlist; its client signs in and lists it.
    const int user = m_fx.service.addUser(AccountSeed{kEmail, kAccountPassword, {}, "Jo", "Viewer", {}});
    m_fx.service.addPlaylist(user, {{"name", "Panel at home"}, {"url", m_panel.playlistUrl()}});
    auto *api = new ApiClient(this);
    // Each spy is made before its request, so a quick answer cannot be missed.
    QSignalSpy signedIn(api, &ApiClient::loginSucceeded);
    api->login(kEmail, kAccountPassword);
    QVERIFY(signedIn.wait(kWaitMs));
    QSignalSpy listed(api, &ApiClient::playlistsListed);
    api->listPlaylists();
    QVERIFY(listed.wait(kWaitMs));
    // The first argument of the first signal, the list the client received.
    const auto playlists = listed.first().first().value<QList<ApiClient::Playlist>>();
    QCOMPARE(playlists.size(), 1);
    m_playlist = playlists.first();
    // Handed to startLoad in both the first opening and the reopening, where it tells the page
    // that the playlist has the API.
    QVERIFY(m_playlist.apiSupport);

    // The page as the main window makes it: with the signed-in client.
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new PlaylistDetailPage(api, m_window.get());
    layout->addWidget(m_page);
    m_page->setOverlayArea(m_window.get());
    new ovui::LayerHost(m_window.get());
    // Short pauses and a bounded phase keep the load quick; set before any step starts one.
    app::PlaylistSession::Timings t;
    t.phaseTimeoutMs = 10000;
    t.pauseMs = 5;
    t.importPauseMs = 0;
    m_page->session()->setTimings(t);
    // The guide's first check as tests time it.
    m_page->session()->guideManager()->setTimings(50, 60000);
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstBrowseJourney::cleanupTestCase()
{
    // Qt Test calls this also when initTestCase skipped or failed, and then the page may never
    // have been made.
    if (m_page) {
        // Playback in any overlay is stopped first, before the page and then the window that own
        // the players go away.
        for (const PlaylistDetailPage::DetailOverlay *o : m_page->overlays())
            if (o->page && o->page->player())
                o->page->stopPlayback();
        m_page->reset();
    }
    m_window.reset();
    // Empty when the account's list never arrived, and then there is no store to remove. The file
    // is deleted only after the page that used it is gone.
    if (!m_playlist.publicId.isEmpty())
        storage::PlaylistDb::deleteCacheFile(m_playlist.publicId);
    // Last, so that whatever the teardown above logs still finds the logger running.
    logger::shutdown();
}

void TstBrowseJourney::shot(const QString &step)
{
    // Lets pending layout and paint events through, so the picture shows the state just reached.
    QCoreApplication::processEvents();
    // The counter goes up before use and is padded to two digits: the first picture is
    // "browse-journey-01-loading", and the files sort in the order of the steps.
    const QString name = u"browse-journey-%1-%2"_s.arg(++m_step, 2, 10, QLatin1Char('0')).arg(step);
    // A failed check inside a helper leaves only the helper; the test is marked as failed but the
    // calling slot goes on.
    QVERIFY(!m_fx.env.saveScreenshot(m_window.get(), name).isEmpty());
}

// A click on the tab's segment, as a person picks it.
void TstBrowseJourney::openTab(const QString &key, int tab)
{
    ovui::SegmentedControl *bar = browser()->tabBar();
    // Null for a key the bar does not have, which the next check catches before the pointer is
    // used.
    QWidget *anchor = bar->buttonFor(key);
    QVERIFY(anchor);
    // The click goes to the bar and not to the button, so the button's centre is turned into the
    // bar's coordinates. The same point is used below to see that the pill lies under it.
    const QPoint at = anchor->mapTo(bar, anchor->rect().center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    QTRY_COMPARE(browser()->currentTab(), tab);
    QCOMPARE(bar->currentValue().toString(), key);
    // The pill comes to rest on the tab picked.
    QTRY_VERIFY(!bar->isPillMoving());
    QVERIFY2(bar->pillRect().contains(at), qPrintable(u"pill %1,%2 %3x%4, tab at %5,%6"_s.arg(bar->pillRect().x())
        .arg(bar->pillRect().y()).arg(bar->pillRect().width()).arg(bar->pillRect().height()).arg(at.x()).arg(at.y())));
}

// Finds the category by its shown text, clicks its row and waits until the browser reports it as
// current. It does not wait for the pane's content, so callers poll for the rows they need.
void TstBrowseJourney::selectCategory(const QString &name)
{
    QListWidget *list = browser()->categoryList();
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() != name)
            continue;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
        QTRY_COMPARE(browser()->currentCategory().name, name);
        return;
    }
    QFAIL(qPrintable(u"no category %1"_s.arg(name)));
}

// Matches the path of every request the panel has noted so far, those of earlier steps included.
// Callers anchor their patterns at both ends, so that one stream's id does not match as part of
// another. The cast only gets past this method being const; m_panel itself is not a const object.
bool TstBrowseJourney::asked(const QRegularExpression &path) const
{
    for (const HttpRequest &r : const_cast<LocalPanel &>(m_panel).server().requests())
        if (path.match(r.path).hasMatch())
            return true;
    return false;
}

// The first overlay that is open and already has its page, or null. openPoster polls it for a page
// to appear, closeOverlay for none to be left.
ovui::DetailPage *TstBrowseJourney::openOverlayPage() const
{
    for (const PlaylistDetailPage::DetailOverlay *o : m_page->overlays())
        if (o->state == PlaylistDetailPage::DetailOverlay::Open && o->page)
            return o->page;
    return nullptr;
}

// The poster of the item in the shown grid, clicked; its page once it shows its content.
ovui::DetailPage *TstBrowseJourney::openPoster(int type, int xtreamId)
{
    ovui::GridPane *pane = browser()->gridPane(type);
    // QTest::qWaitFor instead of the QTRY macros, which return without a value and so do not
    // compile in a function that returns a pointer. Each wait that runs out gives null, and the
    // callers check for it.
    if (!QTest::qWaitFor([pane] { return pane->stack()->currentIndex() == int(ovui::GridPane::GridPage); }, kWaitMs))
        return nullptr;
    QSortFilterProxyModel *proxy = pane->proxyModel();
    QModelIndex card;
    // Looked up by id and not by position, so the sort order of the grid does not matter; the loop
    // ends at the first match.
    for (int r = 0; r < proxy->rowCount() && !card.isValid(); ++r) {
        const QModelIndex index = proxy->index(r, 0);
        if (index.data(ovui::ContentModel::XtreamIdRole).toInt() == xtreamId)
            card = index;
    }
    if (!card.isValid())
        return nullptr;
    ovui::PosterGridView *grid = pane->gridView();
    // A card outside the viewport cannot be clicked, so it is scrolled in before its rectangle is
    // asked for.
    grid->scrollTo(card);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(card).center());
    ovui::DetailPage *detail = nullptr;
    // The predicate stores the page it finds, so detail is set when the wait succeeds.
    if (!QTest::qWaitFor([&] { return (detail = openOverlayPage()) != nullptr; }, kWaitMs))
        return nullptr;
    // The overlay opens before its content is there; the page's stack turns to the content page
    // later.
    if (!QTest::qWaitFor([detail] { return detail->stack()->currentWidget() == detail->contentPage(); }, kWaitMs))
        return nullptr;
    // Shown once its content has faded in (the fade starts when the page paints again).
    if (!QTest::qWaitFor([detail] { return detail->updatesEnabled() && !detail->contentPanel()->graphicsEffect(); },
                         kWaitMs))
        return nullptr;
    return detail;
}

// Its close button; the question about the stream playing answered "Close".
void TstBrowseJourney::closeOverlay(ovui::DetailPage *detail)
{
    // In place before the click, because the question may come up while the click is still being
    // handled, and it stays until this function ends.
    LayerResponder question(m_window.get(), [](ovui::LayerWidget *layer) { layer->done(1); },
                            u"MessageDialog"_s);
    QTest::mouseClick(detail->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(openOverlayPage() == nullptr);
    // The page is still read here, after its overlay has left the open state: the player must come
    // to rest and not just go out of sight.
    QTRY_VERIFY(detail->player()->isInactive());
}

void TstBrowseJourney::opensThePlaylistThroughItsSummary()
{
    QSignalSpy synced(m_page, &PlaylistDetailPage::syncStarted);
    // Watches from before the first load, since the guide may be complete before the next slot
    // starts to wait for it.
    m_guideCompleted = std::make_unique<QSignalSpy>(m_page->session(), &app::PlaylistSession::epgChanged);
    m_page->prepareBrowser();
    m_page->startLoad(m_playlist, m_playlist.apiSupport);
    shot(u"loading"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Summary, kWaitMs);
    // The first opening has to fetch from the panel, once; reopensWhereItWasLeft expects no such
    // signal.
    QCOMPARE(synced.size(), 1);
    QStringList totals;
    // The totals are found by object name and gathered in one list, so their order in the pane
    // does not matter and a failure can print them all.
    for (const QLabel *l : m_page->summaryPane()->findChildren<QLabel *>(u"PlaylistSummaryTotal"_s))
        totals << l->text();
    QVERIFY2(totals.contains(u"10 channels"_s) && totals.contains(u"10 movies"_s) && totals.contains(u"4 series"_s),
             qPrintable(totals.join(u'|')));
    shot(u"summary"_s);
    QTest::mouseClick(m_page->continueButton(), Qt::LeftButton);
    // Read without a wait: the page must have switched by the time the click returns.
    QCOMPARE(m_page->state(), State::Browsing);
    QCOMPARE(browser()->currentTab(), 0);
    shot(u"browsing"_s);
}

void TstBrowseJourney::browsesLiveCategoriesWithTheGuide()
{
    QListWidget *list = browser()->categoryList();
    // All Channels and three categories, each with its count.
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(0)->text(), u"All Channels"_s);
    // The count of a category sits in this role. The three below add up to it, 4 + 3 + 3 = 10.
    QCOMPARE(list->item(0)->data(Qt::UserRole + 2).toInt(), 10);
    QCOMPARE(list->item(1)->text(), u"Live 1"_s);
    QCOMPARE(list->item(1)->data(Qt::UserRole + 2).toInt(), 4);
    QCOMPARE(list->item(2)->data(Qt::UserRole + 2).toInt(), 3);
    QCOMPARE(list->item(3)->data(Qt::UserRole + 2).toInt(), 3);

    // Once the guide is in, the rows tell what is on.
    QTRY_VERIFY_WITH_TIMEOUT(!m_guideCompleted->isEmpty(), kWaitMs);
    // The first argument of epgChanged must be true on its first emission.
    QVERIFY(m_guideCompleted->first().first().toBool());
    // All Channels: its count and first page come from the store's reader,
    // the programmes from the guide.
    ovui::LivePane *pane = browser()->livePane();
    selectCategory(u"All Channels"_s);
    QTRY_COMPARE(pane->list()->count(), 10);
    QCOMPARE(pane->channelCount(), 10);
    // Searches the list anew on every call instead of keeping an item pointer, which a refill of
    // the list would leave dangling.
    const auto archiveRow = [pane]() -> QListWidgetItem * {
        for (int i = 0; i < pane->list()->count(); ++i)
            if (pane->list()->item(i)->data(ovui::LiveChannelDelegate::XtreamIdRole).toInt() == kArchiveChannel)
                return pane->list()->item(i);
        return nullptr;
    };
    QVERIFY(archiveRow());
    // QTRY_COMPARE evaluates both sides on every try, so the expected title moves on too if the
    // hour changes during the wait.
    QTRY_COMPARE(archiveRow()->data(ovui::LiveChannelDelegate::NowTitleRole).toString(), onAir(kArchiveChannel));
    // Two changes in a row with no wait for the rows of "Live 2" in between: its three rows,
    // should they come late, must not stand in for the four of "Live 1".
    selectCategory(u"Live 2"_s);
    selectCategory(u"Live 1"_s);
    QTRY_COMPARE(pane->list()->count(), 4);
    QListWidgetItem *row = pane->list()->item(1);
    // Makes sure that the second row is the archived channel, as the next two slots click or use
    // it without looking it up.
    QCOMPARE(row->data(ovui::LiveChannelDelegate::XtreamIdRole).toInt(), kArchiveChannel);
    QTRY_COMPARE(row->data(ovui::LiveChannelDelegate::NowTitleRole).toString(), onAir(kArchiveChannel));
    QVERIFY(row->data(ovui::LiveChannelDelegate::HasNowRole).toBool());
    shot(u"live-categories"_s);
}

void TstBrowseJourney::playsAChannel()
{
    ovui::LivePane *pane = browser()->livePane();
    Player *player = pane->inlinePlayer();
    QVERIFY(player);
    // Made before playback starts, so it counts from the first frame.
    QSignalSpy frames(player, &Player::framePresented);
    // Picked with a click and played with Return.
    QListWidget *list = pane->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    // Return acts on the current row, so the selection must have arrived before the key is sent.
    QTRY_COMPARE(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    // The first arg call fills %1 and %2 together, which leaves %3 for the channel id. The
    // anchored pattern accepts only this channel's live address with the panel's own login.
    QTRY_VERIFY_WITH_TIMEOUT(asked(QRegularExpression(u"^/live/%1/%2/%3\\.ts$"_s.arg(kPanelUser, kPanelPassword)
                                                          .arg(kArchiveChannel))),
                             kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, kWaitMs);
    // The state alone does not prove a picture; five presented frames show that video really runs.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, kWaitMs);
    QCOMPARE(pane->delegate()->activeXtreamId(), kArchiveChannel);
    QCOMPARE(pane->delegate()->playingState(), int(ovui::LiveChannelDelegate::Playing));
    // The strip under the player: this hour's programme and the next.
    QCOMPARE(pane->nowNextStrip()->now().title, onAir(kArchiveChannel));
    // One hour later is the next title, because every programme lasts one hour.
    QCOMPARE(pane->nowNextStrip()->next().title, onAir(kArchiveChannel, 1));
    // The entry is written only after the minimum playing time, set to one second in initTestCase,
    // so the store is read after this wait.
    QTRY_VERIFY_WITH_TIMEOUT(pane->isHistoryRecorded(), kWaitMs);
    const QList<storage::ContentRow> history = store()->watchHistory(u"live"_s, {}, 10);
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().xtreamId, kArchiveChannel);
    shot(u"channel-playing"_s);
}

void TstBrowseJourney::playsAProgrammeFromTheArchive()
{
    ovui::LivePane *pane = browser()->livePane();
    // Opens the guide for the channel the previous slot left playing; no channel is picked here.
    QTest::mouseClick(pane->guideButton(), Qt::LeftButton);
    ovui::EpgGuideDrawer *drawer = browser()->guideDrawer();
    QVERIFY(drawer);
    QTRY_VERIFY_WITH_TIMEOUT(drawer->isOpen() && drawer->isContentShown(), kWaitMs);
    QCOMPARE(drawer->channel().xtreamId, kArchiveChannel);
    ovui::EpgProgrammeModel *model = drawer->model();
    QTRY_VERIFY2_WITH_TIMEOUT(model->rowCount() > 0, qPrintable(u"empty: %1"_s.arg(int(drawer->emptyReason()))),
                              kWaitMs);
    // The first programme of the day, two hours ago, plays from the archive.
    int row = -1;
    // Stops at the first row marked as available for catch-up; row stays -1 when there is none,
    // and the check below fails.
    for (int i = 0; i < model->rowCount() && row < 0; ++i)
        if (model->index(i).data(ovui::EpgProgrammeModel::CatchupRole).toBool())
            row = i;
    QVERIFY(row >= 0);
    // Seconds in UTC; the panel's offset is added only where the address is built.
    const qint64 start = model->index(row).data(ovui::EpgProgrammeModel::StartRole).toLongLong();
    QVERIFY(start < QDateTime::currentSecsSinceEpoch());
    // When the drawer has a fade effect, the picture waits for full opacity; without one there is
    // nothing to wait for.
    if (auto *fade = drawer->findChild<QGraphicsOpacityEffect *>())
        QTRY_COMPARE(fade->opacity(), 1.0);
    shot(u"guide-drawer"_s);

    QListView *programmes = drawer->programmeList();
    programmes->scrollTo(model->index(row));
    // The play button is painted by the delegate and is no widget, so its place is worked out from
    // the row's rectangle and the click goes to the viewport. The row is scrolled in first, as the
    // rectangle follows the scroll position.
    const QRect button = ovui::EpgProgrammeDelegate::playButtonRect(programmes->visualRect(model->index(row)));
    Player *player = pane->inlinePlayer();
    QSignalSpy frames(player, &Player::framePresented);
    QTest::mouseClick(programmes->viewport(), Qt::LeftButton, {}, button.center());
    // The archive from the panel's wall clock.
    const QString from = QDateTime::fromSecsSinceEpoch(start + kPanelOffset, Qt::UTC).toString(u"yyyy-MM-dd:HH-mm"_s);
    // A start at 06:00 UTC gives 11-30 in the address: 19800 seconds are added and the sum is
    // formatted as UTC, so the local zone has no part in it. The duration may be any number.
    const QRegularExpression timeshift(
        u"^/timeshift/%1/%2/\\d+/%3/%4\\.ts$"_s.arg(kPanelUser, kPanelPassword, from).arg(kArchiveChannel));
    // Awaited before the state, because the player may still report Playing for the live channel.
    QTRY_VERIFY_WITH_TIMEOUT(asked(timeshift), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, kWaitMs);
    // Choosing a programme closes the drawer without a further click.
    QTRY_VERIFY(!drawer->isOpen());
    shot(u"catch-up-playing"_s);
}

void TstBrowseJourney::resumesAMovieFromItsPoster()
{
    openTab(u"vod"_s, 1);
    selectCategory(u"Movies 1"_s);
    ovui::DetailPage *detail = openPoster(1, kMovie);
    QVERIFY(detail);
    QCOMPARE(detail->mode(), 0);
    // One player at a time: the channel stopped for the movie.
    shot(u"movie-detail"_s);
    Player *player = detail->player();
    // Emits the player's own request signal instead of clicking a button, so the test does not
    // depend on where the control is drawn.
    emit player->playRequested();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, kWaitMs);
    // The length is known only once the engine has read the stream, and the seek below needs it.
    QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 80, kWaitMs);
    QVERIFY(browser()->livePane()->inlinePlayer()->state() != Player::Playing);

    // Forty seconds into the ninety, then on past a tick of the progress timer.
    emit player->controlBar()->seekReleased(40.0);
    QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 40, kWaitMs);
    // Made after the seek has landed, so the tick it catches saves a position past forty seconds
    // and not one from the start.
    QSignalSpy tick(detail->progressTimer(), &QTimer::timeout);
    QVERIFY(tick.wait(kWaitMs));
    const auto saved = store()->watchProgress(u"movie"_s, kMovie);
    QVERIFY(saved.has_value());
    // The lower bound is the seek target. The upper one leaves half a minute for a slow machine,
    // yet would catch a position near the end of the clip.
    QVERIFY2(saved->positionSecs >= 40 && saved->positionSecs < 70, qPrintable(QString::number(saved->positionSecs)));
    // A margin of five seconds on either side of ninety, as the reported length need not be exact.
    QVERIFY(saved->durationSecs >= 85 && saved->durationSecs <= 95);
    QTRY_VERIFY_WITH_TIMEOUT(detail->isHistoryRecorded(), kWaitMs);
    shot(u"movie-playing"_s);
    closeOverlay(detail);
    shot(u"movie-closed"_s);

    // Opened again: the position is offered and the movie goes on from there.
    detail = openPoster(1, kMovie);
    QVERIFY(detail);
    // Taken again from the page just opened; the pointer from before the close may belong to
    // another page.
    player = detail->player();
    // Read once the page is open again: the close saves the position last,
    // and on a loaded machine that write can land after the close returns.
    const qint64 kept = store()->watchProgress(u"movie"_s, kMovie)->positionSecs;
    // The close saves once more, so the position may have moved on from the timer's but never
    // back.
    QVERIFY(kept >= saved->positionSecs);
    emit player->playRequested();
    // Compared right after the signal: the request must already carry the position when
    // playRequested returns.
    QCOMPARE(player->request().resumePositionSec, double(kept));
    QTRY_VERIFY_WITH_TIMEOUT(player->resumeOverlay() && player->resumeOverlay()->isVisible(), kWaitMs);
    QCOMPARE(qint64(player->resumeOverlay()->position()), kept);
    shot(u"movie-resume-offer"_s);
    QSignalSpy frames(player, &Player::framePresented);
    // Stands for the viewer choosing to continue; playback must then go on from the kept position.
    emit player->resumeOverlay()->continueRequested();
    // One second of slack, as a seek may land slightly before its target.
    QTRY_VERIFY_WITH_TIMEOUT(player->position() >= double(kept) - 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, kWaitMs);
    shot(u"movie-resumed"_s);
    closeOverlay(detail);
}

void TstBrowseJourney::playsAnEpisodeOfASeries()
{
    openTab(u"series"_s, 2);
    m_seriesCategory = u"Series 2"_s;
    selectCategory(m_seriesCategory);
    ovui::DetailPage *detail = openPoster(2, 2);
    QVERIFY(detail);
    // A series page has mode 1, where the movie's page had mode 0.
    QCOMPARE(detail->mode(), 1);
    auto *series = detail->contentPanel()->findChild<ovui::DetailSeriesPanel *>();
    QVERIFY(series);
    // The seasons by their number.
    QStringList expected;
    // Built by counting, so "10" comes last; sorted as text it would follow "1".
    for (int s = 1; s <= kSeasons; ++s)
        expected << QString::number(s);
    QCOMPARE(series->seasonKeys(), expected);
    QCOMPARE(series->selectedSeasonKey(), u"1"_s);
    shot(u"series-detail"_s);

    // The second season picked from its segment, then its first episode.
    ovui::SegmentedControl *seasons = series->seasonControl();
    QWidget *anchor = seasons->buttonFor(u"2"_s);
    QVERIFY(anchor);
    // As in openTab, the click is sent to the control at the button's centre in the control's
    // coordinates.
    QTest::mouseClick(seasons, Qt::LeftButton, {}, anchor->mapTo(seasons, anchor->rect().center()));
    QTRY_COMPARE(series->selectedSeasonKey(), u"2"_s);
    // Two episodes per season, as set in the catalogue. The wait lets the cards of the newly
    // picked season appear.
    QTRY_COMPARE(series->cards(u"2"_s).size(), 2);
    ovui::DetailEpisodeCard *card = series->cards(u"2"_s).first();
    Player *player = detail->player();
    QSignalSpy frames(player, &Player::framePresented);
    // Halfway across but only 40 pixels from the top, so the point does not move down with the
    // height of the card.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 40));
    // The path ends in the episode's id, not the series'. Any file extension is accepted.
    QTRY_VERIFY_WITH_TIMEOUT(asked(QRegularExpression(u"^/series/%1/%2/%3\\.\\w+$"_s.arg(kPanelUser, kPanelPassword)
                                                          .arg(card->episodeId()))),
                             kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, kWaitMs);
    QCOMPARE(detail->currentEpisodeId(), card->episodeId());
    // The card must show both that its episode is the chosen one and that it is running.
    QTRY_VERIFY(card->isCurrent() && card->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(detail->isHistoryRecorded(), kWaitMs);
    const QList<storage::ContentRow> history = store()->watchHistory(u"episode"_s, {}, 10);
    QCOMPARE(history.size(), 1);
    // An episode is kept in the history under its own id, while categoryName holds the series with
    // the season and episode number.
    QCOMPARE(history.first().xtreamId, card->episodeId());
    QCOMPARE(history.first().categoryName, u"Series 2 \u00B7 S2 E1"_s);
    shot(u"episode-playing"_s);
    closeOverlay(detail);
}

void TstBrowseJourney::searchesAndKeepsAFavourite()
{
    openTab(u"search"_s, 4);
    ovui::SearchView *search = browser()->searchView();
    // The field needs the focus first, as the keys are sent to it the way a person types.
    search->searchField()->setFocus();
    QTest::keyClicks(search->searchField(), u"ab"_s);
    // Results for the first letter may already show while the query for both still runs, so both
    // conditions must hold together.
    QTRY_VERIFY_WITH_TIMEOUT(search->hasResults() && !search->isQuerying(), kWaitMs);
    // Lists 0, 1 and 2 hold channels, movies and series. "Abbey" matches "ab" only if the search
    // ignores case.
    QTRY_COMPARE(search->resultList(0)->count(), 1);
    QTRY_COMPARE(search->resultList(1)->count(), 1);
    QCOMPARE(search->resultList(2)->count(), 0);
    QCOMPARE(names(search->resultList(0)), QStringList{u"Kabel 7"_s});
    ovui::ResultList *movies = search->resultList(1);
    QCOMPARE(names(movies), QStringList{u"Abbey Lane (2002)"_s});
    const QModelIndex movie = movies->rows()->index(0);
    // Not a favourite yet, so the change seen below can come only from the click.
    QVERIFY(!movie.data(ovui::ResultListModel::FavoriteRole).toBool());
    shot(u"search-results"_s);

    // The pointer is moved over the row first, and the outline icon shows that the movie can still
    // be added.
    QTest::mouseMove(movies->viewport(), movies->chipRect(0).center());
    QCOMPARE(movies->chips()->trailingIcon(movie), u"favorite-outline"_s);
    // Aimed at the action area, since a click elsewhere on the row would not be on the favourite
    // icon.
    QTest::mouseClick(movies->viewport(), Qt::LeftButton, {}, movies->actionArea(0).center());
    QVERIFY(movie.data(ovui::ResultListModel::FavoriteRole).toBool());
    // Also checked in the store, because the row's role alone could change without anything being
    // saved.
    QVERIFY(store()->isFavorite(u"movie"_s, 2));
    shot(u"search-favourite"_s);
}

void TstBrowseJourney::findsFavouritesAndHistory()
{
    openTab(u"favorites"_s, 3);
    ovui::FavoritesView *favorites = browser()->favoritesView();
    QTRY_COMPARE(favorites->resultList(1)->count(), 1);
    QCOMPARE(names(favorites->resultList(1)), QStringList{u"Abbey Lane (2002)"_s});
    // The played channel must not appear here: watching something does not make it a favourite.
    QCOMPARE(favorites->resultList(0)->count(), 0);
    shot(u"favorites"_s);

    openTab(u"history"_s, 5);
    ovui::HistoryView *history = browser()->historyView();
    // One entry, though the channel was played live and then from the archive.
    QTRY_COMPARE(history->resultList(0)->count(), 1);
    QCOMPARE(names(history->resultList(0)), QStringList{u"Channel 4"_s});
    QTRY_COMPARE(history->resultList(1)->count(), 1);
    QCOMPARE(names(history->resultList(1)), QStringList{u"Movie 4 (2004)"_s});
    QTRY_COMPARE(history->resultList(2)->count(), 1);
    // The text depends on the clock, so it only has to be there.
    QVERIFY(!history->resultList(2)->rows()->index(0).data(ovui::ResultListModel::TimeTextRole).toString().isEmpty());
    shot(u"history"_s);
}

void TstBrowseJourney::reopensWhereItWasLeft()
{
    // Back on the series of that category, then the playlist closed and opened again.
    openTab(u"series"_s, 2);
    // No category is selected here: the tab must still stand on the one the series step chose.
    QCOMPARE(browser()->currentCategory().name, m_seriesCategory);
    const int category = browser()->currentCategory().id;
    // Closes the playlist but keeps the page, so what is found again below cannot come from the
    // loaded state.
    m_page->reset();
    QVERIFY(!m_page->isLoaded());
    // Both spies are made after the reset and before the load, so they count this opening alone.
    QSignalSpy settled(m_page, &PlaylistDetailPage::loadSettled);
    QSignalSpy synced(m_page, &PlaylistDetailPage::syncStarted);
    m_page->startLoad(m_playlist, m_playlist.apiSupport);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), State::Browsing, kWaitMs);
    QCOMPARE(settled.size(), 1);
    QCOMPARE(synced.size(), 0); // from the store, no summary
    QCOMPARE(browser()->currentTab(), 2);
    QCOMPARE(browser()->tabBar()->currentValue().toString(), u"series"_s);
    // Compared by id as well as by name, in case two categories share a name.
    QCOMPARE(browser()->currentCategory().id, category);
    QCOMPARE(browser()->categoryList()->currentItem()->text(), m_seriesCategory);
    QTRY_COMPARE_WITH_TIMEOUT(browser()->gridPane(2)->stack()->currentIndex(), int(ovui::GridPane::GridPage), kWaitMs);
    shot(u"reopened"_s);
}

void TstBrowseJourney::logHoldsNoPanelPassword()
{
    // Pushes out what the logger still holds before the file is read from the disk.
    logger::flush();
    QFile file(logger::logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    // The log saw the whole way: the streams it played, masked.
    QVERIFY(log.contains("/timeshift/"));
    // A mask must be there too; without these two checks an empty log would pass the ones for the
    // password.
    QVERIFY(log.contains("***"));
    QVERIFY2(!log.contains(kPanelPassword.toUtf8()), "the panel's password is in app.log");
    // The password also travels in addresses, where characters outside the unreserved set are
    // percent-encoded. This catches that form should the constant ever hold such a character.
    QVERIFY(!log.contains(QUrl::toPercentEncoding(kPanelPassword)));
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstBrowseJourney)
#include "tst_journey.moc"
