// A grid filled from the local panel: a real load into the store, the Movies
// tab of the browser, the posters fetched from the panel's image addresses,
// and a chosen poster handed on by the browser.
#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "imagecache/service.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/browse/gridpane.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/detail/detailpage.h"
#include "ovui/browse/posterdelegate.h"
#include "ovui/browse/postergridview.h"
#include "ovui/kit/button.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/layer.h"
#include "storage/playlistdb.h"
#include "support/localpanel.h"
#include "support/panelload.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::CategoryBrowserView;
using ovui::ContentModel;

namespace {
// Upper bound for the panel load, the posters and the server's request log. The waits below poll
// their condition, so a fast run goes on as soon as it holds.
constexpr int kWaitMs = 30000;
// With kPlaylistId this names the store that initTestCase fills and gridFillsWithPanelPosters
// opens; both must use the same pair, or the grid would open on another store.
const QString kPublicId = u"gridpanel-1"_s;
constexpr int kPlaylistId = 9;
} // namespace

// Both tests draw on one panel that lives from initTestCase to cleanupTestCase. The first reads
// the store loaded in initTestCase, the second loads a playlist of its own from the same panel, so
// neither needs the other to have run.
class TstGridPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void gridFillsWithPanelPosters();
    void posterOpensItsOverlay();

private:
    std::unique_ptr<WidgetTestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
};

void TstGridPanel::initTestCase()
{
    m_env = std::make_unique<WidgetTestEnv>();
    m_env->resetSettings();
    qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
    qRegisterMetaType<storage::SyncContentDiff>();
    // Written after resetSettings and before theme::initialize, so the reset cannot drop it.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    app::OfflineMode::instance()->setEnabled(false);
    m_panel = std::make_unique<LocalPanel>();
    PanelCatalogue catalogue;
    // Two categories share the 64 movies, 64 / 2 = 32 each; the counts and the search placeholder
    // in gridFillsWithPanelPosters rest on both numbers.
    catalogue.vodCategories = 2;
    catalogue.movies = 64;
    m_panel->setCatalogue(catalogue);
    // The panel must be listening before the load below, which asks it for everything. A failed
    // check here keeps Qt Test from running the test functions at all.
    QVERIFY(m_panel->start());
    QVERIFY(loadPanelIntoStore(*m_panel, kPlaylistId, kPublicId, u"Grid"_s, kWaitMs));
}

void TstGridPanel::cleanupTestCase()
{
    m_panel.reset();
}

void TstGridPanel::gridFillsWithPanelPosters()
{
    // Declared before the window, so it is destroyed after it: the browser inside the window is
    // given a pointer to this store.
    storage::PlaylistDb db;
    QVERIFY(db.open(kPlaylistId, kPublicId));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *browser = new CategoryBrowserView(&db, &window);
    layout->addWidget(browser);
    window.resize(1200, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    browser->setXtreamMode(true);
    browser->setPlaylistContext(kPublicId, true, {}, QString());
    browser->openTab(kPlaylistId, 1);
    QCOMPARE(browser->currentTab(), 1);

    ovui::GridPane *pane = browser->gridPane(1);
    // The grid page may come only after the event loop has run, so the pane's stack is polled
    // rather than read once.
    QTRY_COMPARE_WITH_TIMEOUT(pane->stack()->currentIndex(), int(ovui::GridPane::GridPage), 5000);
    QVERIFY(pane->isVisible());
    // The first category: half of the 64 movies, listed in the pane's sort.
    const int category = browser->currentCategory().id;
    QVERIFY(category > 0);
    QCOMPARE(pane->categoryId(), category);
    ContentModel *model = pane->contentModel();
    QCOMPARE(model->totalCount(), 32);
    // Equal to totalCount, so no row is still to be fetched and the loop over the rows below
    // collects every address.
    QCOMPARE(model->rowCount(), 32);
    QCOMPARE(pane->searchField()->placeholderText(), u"Search in 32 movies"_s);

    // Every card within reach asks the panel for its poster, once.
    QSignalSpy repaint(model, &QAbstractItemModel::dataChanged);
    ovui::PosterDelegate *delegate = pane->posterDelegate();
    QStringList urls;
    for (int i = 0; i < model->rowCount(); ++i)
        urls << model->rowAt(i).iconUrl;
    // The posters must come from this panel; the request check further down filters on the same
    // /images/ prefix.
    QVERIFY(urls.first().startsWith(m_panel->url(u"/images/"_s).toString()));
    ovui::PosterGridView *grid = pane->gridView();
    // True once each card whose rectangle touches the viewport has its poster cached. Cards out of
    // view are passed over, since theirs need not have been loaded.
    const auto shownCached = [&] {
        for (int i = 0; i < model->rowCount(); ++i)
            if (grid->viewport()->rect().intersects(grid->visualRect(pane->proxyModel()->index(i, 0)))
                && !delegate->hasCachedPoster(urls.at(i)))
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownCached(), kWaitMs);
    // The third argument of dataChanged is the list of roles. An arriving poster may announce its
    // own role and nothing more; an empty list, which Qt reads as every role, would fail here too.
    for (const QList<QVariant> &args : std::as_const(repaint))
        QCOMPARE(args.at(2).value<QList<int>>(), QList<int>{ContentModel::PosterUrlRole});
    m_env->saveScreenshot(&window, u"gridpanel-movies"_s);
    // Scrolled to the end, the last cards paint from the cache.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QTRY_VERIFY(shownCached());
    QVERIFY(delegate->hasCachedPoster(urls.last()));
    // Back to the top, so that the third card lies inside the viewport when it is clicked below.
    grid->verticalScrollBar()->setValue(0);
    // Each poster was asked of the panel at most once. Cards the jump to the
    // end passed over may never be asked: a poster out of reach gives way.
    // The server notes requests on its own thread: wait for the shown ones.
    const auto imagePaths = [&] {
        // The load's own API requests stand in the same log, so only image paths are kept.
        QStringList paths;
        for (const HttpRequest &r : m_panel->server().requests())
            if (r.path.startsWith(u"/images/"_s))
                paths << r.path;
        return paths;
    };
    // The log holds paths without scheme and host, hence QUrl::path on the full addresses.
    QTRY_VERIFY_WITH_TIMEOUT(imagePaths().contains(QUrl(urls.first()).path())
                                 && imagePaths().contains(QUrl(urls.last()).path()),
                             kWaitMs);
    // One snapshot for both checks, as the server's thread may note more requests in between.
    const QStringList asked = imagePaths();
    // A set drops repeats: paths a, b, a would give 2 against 3 and fail.
    QCOMPARE(QSet<QString>(asked.cbegin(), asked.cend()).size(), asked.size());
    QVERIFY(asked.size() <= urls.size());

    // A poster chosen in the grid leaves through the browser's contentSelected.
    QSignalSpy selected(browser, &CategoryBrowserView::contentSelected);
    // Taken from the proxy, because the view lays out the proxy's rows; row 2 is the third card.
    const QModelIndex third = pane->proxyModel()->index(2, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(third).center());
    QTRY_COMPARE(selected.size(), 1);
    const auto row = selected.at(0).at(0).value<storage::ContentRow>();
    QCOMPARE(row.type, u"movie"_s);
    // The expected values are read from the clicked index itself, so the check does not depend on
    // how the grid is sorted.
    QCOMPARE(row.xtreamId, third.data(ContentModel::XtreamIdRole).toInt());
    QCOMPARE(row.name, third.data(ContentModel::NameRole).toString());
}

// The whole road: a poster clicked in the page's Movies grid opens that
// movie's detail overlay over the page.
void TstGridPanel::posterOpensItsOverlay()
{
    using ovui::PlaylistDetailPage;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new PlaylistDetailPage(nullptr, &window);
    layout->addWidget(page);
    page->setOverlayArea(&window);
    new ovui::LayerHost(&window);
    app::PlaylistSession::Timings t;
    // Short pauses keep the load quick; they are set before startLoad so that the whole load runs
    // with them.
    t.pauseMs = 5;
    t.importPauseMs = 0;
    page->session()->setTimings(t);
    window.resize(1200, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->prepareBrowser();
    ApiClient::Playlist p;
    // An id and public id of its own, so this load does not meet the store filled in initTestCase.
    p.id = kPlaylistId + 1;
    p.publicId = kPublicId + u"-page"_s;
    p.name = u"Grid page"_s;
    p.url = m_panel->url(u"/player_api.php?username=user&password=pass"_s).toString();
    page->startLoad(p, true);
    // The load may stop at the summary or go straight to browsing. Both are accepted, and only the
    // summary needs its button pressed.
    QTRY_VERIFY_WITH_TIMEOUT(page->state() == PlaylistDetailPage::PageState::Summary
                                 || page->state() == PlaylistDetailPage::PageState::Browsing,
                             kWaitMs);
    if (page->state() == PlaylistDetailPage::PageState::Summary)
        page->continueButton()->click();
    QCOMPARE(page->state(), PlaylistDetailPage::PageState::Browsing);
    CategoryBrowserView *browser = page->browser();
    browser->switchTab(1);
    ovui::GridPane *pane = browser->gridPane(1);
    QTRY_COMPARE_WITH_TIMEOUT(pane->stack()->currentIndex(), int(ovui::GridPane::GridPage), 5000);
    // The card clicked below is row 3, so at least four rows are needed.
    QVERIFY(pane->proxyModel()->rowCount() > 3);

    // Counts only overlays in the Open state, so one that is listed in another state does not pass
    // for an opened page.
    const auto openOverlays = [page] {
        int open = 0;
        for (const PlaylistDetailPage::DetailOverlay *o : page->overlays())
            if (o->state == PlaylistDetailPage::DetailOverlay::Open)
                ++open;
        return open;
    };
    QCOMPARE(openOverlays(), 0);
    ovui::PosterGridView *grid = pane->gridView();
    const QModelIndex card = pane->proxyModel()->index(3, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(card).center());
    QTRY_COMPARE(openOverlays(), 1);
    const PlaylistDetailPage::DetailOverlay *opened = nullptr;
    for (const PlaylistDetailPage::DetailOverlay *o : page->overlays())
        if (o->state == PlaylistDetailPage::DetailOverlay::Open)
            opened = o;
    // QVERIFY leaves the test when it fails, so the lines below can use both pointers.
    QVERIFY(opened && opened->page);
    QCOMPARE(opened->page->mode(), 0); // a movie
    QVERIFY(opened->page->isVisible());
    m_env->saveScreenshot(&window, u"gridpanel-overlay"_s);
}

QTEST_MAIN(TstGridPanel)
#include "tst_gridpanel.moc"
