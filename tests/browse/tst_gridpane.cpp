// The movies and series pane over a store of our own: the three ways of
// filling the grid, the sort menu, the loading page, the empty page, and
// one order for paged rows.
#include "storage/storagefixture.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/browse/gridpane.h"
#include "ovui/browse/posterdelegate.h"
#include "ovui/browse/postergridview.h"
#include "ovui/kit/button.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/inlinepopupmenu.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "platform/compositor.h"
#include "support/httptestserver.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::ContentModel;
using ovui::GridPane;

namespace {

// The grid's rows as the user sees them (through the proxy).
QStringList shownNames(const GridPane *pane)
{
    // Reads through the proxy and not the model, so the list shows any reordering the proxy does.
    // It holds loaded rows only.
    QStringList out;
    const QAbstractItemModel *m = pane->proxyModel();
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->index(i, 0).data(ContentModel::NameRole).toString();
    return out;
}

// A poster of our own: a gradient in the id's hue with a sun and hills.
QByteArray posterPng(int id)
{
    // The picture depends on the id alone, so the same id gives the same poster in every run.
    // Multiplying by 47 moves neighbouring ids apart in hue: id 1 gets 47, id 2 gets 94, and id 8
    // wraps from 376 to 16.
    QImage image(240, 360, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int hue = (id * 47) % 360;
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor::fromHsv(hue, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 200, 90));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 90, 250));
    // The sun takes one of five places, from x = 70 to x = 170. Id 7 gives 70 + 2 * 25 = 120.
    p.drawEllipse(QPointF(70 + id % 5 * 25, 110), 34, 34);
    p.setBrush(QColor::fromHsv((hue + 20) % 360, 180, 60));
    p.drawEllipse(QRectF(-80, 230, 260, 200));
    p.setBrush(QColor::fromHsv((hue + 60) % 360, 160, 40));
    p.drawEllipse(QRectF(90, 260, 260, 200));
    // Painting must be finished before the image is encoded. The painter's destructor would run
    // only after the save.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One more page, as a scrolling grid asks for it: a page read ahead on the
// store's reader goes in once it has come.
[[nodiscard]] bool fetchNext(ContentModel *model)
{
    // fetchMore() either inserts the page at once or leaves the model waiting for it. The wait
    // runs the event loop so that the page can arrive, and gives up after ten seconds. A true
    // result means nothing is pending, not that rows were added, so at the end of the list it is
    // true as well.
    model->fetchMore({});
    return QTest::qWaitFor([model] { return !model->isWaitingForPage(); }, 10000);
}

} // namespace

// The fixture supplies the store twice: m_raw writes test rows straight into it and m_db is what
// the pane reads through. Every test function and data row gets a fresh store, filled by init()
// before the pane is built.
class TstGridPane : public QObject, public StoreFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchModes_data();
    void searchModes();
    void categoryFilterLoadsOnce();
    void filterAtItsCapSaysSo();
    void sortEntries_data();
    void sortEntries();
    void sortWithCategoryAsksForReload();
    void pagedRowsKeepStoreOrder_data();
    void pagedRowsKeepStoreOrder();
    void favouritesOfLaterPagesAndRefresh();
    void clickEmitsOnlyRealRows();
    void loadingStaysHalfASecond();
    void loadingCancelledByNewStart();
    void emptyPage_data();
    void emptyPage();
    void sortMenuIsFramelessAndOnScreen();
    void sortMenuSquareWithoutCompositor();
    void screenshots();

private:
    GridPane *makePane(int type = 1);
    // 130 movies: 60 in "Action" (panel category 10), 70 in "Drama" (20),
    // every name holding "night" in some case; ratings and added times vary.
    void fillMovies();

    // A second pointer to the environment that m_env owns, kept under its full type because the
    // screenshots need it. It must not be deleted here.
    WidgetTestEnv *m_shots = nullptr; // m_env
    int m_action = 0; // local category ids
    int m_drama = 0;
    // Owns the pane through the widget tree, so pointers from makePane() are good until cleanup()
    // or the next makePane().
    std::unique_ptr<QWidget> m_window;
};

void TstGridPane::initTestCase()
{
    auto env = std::make_unique<WidgetTestEnv>();
    // The plain pointer has to be taken before the move, which leaves env empty.
    m_shots = env.get();
    m_env = std::move(env);
    theme::initialize();
}

void TstGridPane::init()
{
    // The counter lives across calls, so each test function and each data row opens a store under
    // a name of its own and sees nothing of what an earlier one wrote.
    static int n = 0;
    QVERIFY(openStore(u"grid-%1"_s.arg(++n)));
    fillMovies();
}

void TstGridPane::cleanup()
{
    // The pane was given a plain pointer to the store, so the window goes before the store is
    // closed.
    m_window.reset();
    QVERIFY(closeStore());
}

void TstGridPane::fillMovies()
{
    m_raw->transaction();
    m_raw->category(10, u"vod"_s, u"Action"_s, 1);
    m_raw->category(20, u"vod"_s, u"Drama"_s, 2);
    for (int i = 1; i <= 130; ++i) {
        // The case of the word cycles through three forms, so a search that respects case would
        // find only a third of the movies. Movie 5 is called "F night 005" and movie 121 "R Night
        // 121".
        const QString word = i % 3 == 0 ? u"NIGHT"_s : i % 3 == 1 ? u"Night"_s : u"night"_s;
        // The added times are all different, because 7919 and 130 have no common factor: the 130
        // movies take the offsets 0 to 129 seconds once each. An order by time is therefore free
        // of ties. Ratings do tie, since movies 1 and 101 both get 3.7.
        m_raw->movie(i, u"%1 %2 %3"_s.arg(QChar(u'A' + i % 26)).arg(word).arg(i, 3, 10, QChar(u'0')), i,
                     qint64(1'600'000'000'000) + qint64((i * 7919) % 130) * 1000, (i * 37 % 100) / 10.0);
        m_raw->link(u"movie"_s, i, i <= 60 ? 10 : 20);
    }
    m_raw->commit();
    // The panel's category numbers 10 and 20 are not what the pane takes. It works with the
    // store's own ids, which are looked up here once the rows are committed.
    m_action = m_raw->categoryLocalId(10, u"vod"_s);
    m_drama = m_raw->categoryLocalId(20, u"vod"_s);
}

// Returns null when the window does not get exposed, because QVERIFY cannot be used in a function
// that returns a value. Every caller therefore checks the result first.
GridPane *TstGridPane::makePane(int type)
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    auto *pane = new GridPane(type, m_db.get(), m_window.get());
    layout->addWidget(pane);
    m_window->resize(1000, 700);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return pane;
}

void TstGridPane::searchModes_data()
{
    QTest::addColumn<int>("category"); // -1 All, 1 Action, 2 Drama
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");  // loaded at once
    QTest::addColumn<int>("total"); // what the placeholder counts
    QTest::addColumn<bool>("paged");

    QTest::newRow("no filter pages the whole kind") << -1 << QString() << 40 << 130 << true;
    QTest::newRow("spaces count as empty") << -1 << u"   "_s << 40 << 130 << true;
    // The leading space is trimmed and the rest matches numbers 001 to 099, which makes 99 hits.
    // The total is known at once although only the first 40 rows are loaded.
    QTest::newRow("all asks the store's search") << -1 << u" NIGHT 0"_s << 40 << 99 << false;
    QTest::newRow("all search, one hit") << -1 << u"night 121"_s << 1 << 1 << false;
    // Numbers 050 to 059 all lie among the 60 movies of Action, so ten rows remain.
    QTest::newRow("category filters in memory, any case") << 1 << u"nIgHt 05"_s << 10 << 10 << false;
    QTest::newRow("category without a filter pages it") << 2 << QString() << 40 << 70 << true;
    QTest::newRow("no match") << 2 << u"zebra"_s << 0 << 0 << false;
}

// Puts the pane into one category, types the filter and checks everything that depends on the
// mode: loaded rows, total, who sorts, and the placeholder.
void TstGridPane::searchModes()
{
    QFETCH(int, category);
    QFETCH(QString, filter);
    QFETCH(int, rows);
    QFETCH(int, total);
    QFETCH(bool, paged);
    GridPane *pane = makePane();
    QVERIFY(pane);
    pane->setCategoryId(category == 1 ? m_action : category == 2 ? m_drama : -1);
    // This is the sequence an owner follows: category, rows, loading off. The empty list does not
    // empty the grid, because without a filter the pane pages the rows from the store itself.
    pane->setCategoryRows({});
    pane->setLoading(false);
    pane->searchField()->setText(filter);
    ContentModel *model = pane->contentModel();
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->totalCount(), total);
    // Paged rows stay in the store's order; whole lists are the proxy's to sort.
    QCOMPARE(pane->proxyModel()->sortColumn(), paged ? -1 : 0);
    // The count is left out when there is nothing to count, and a single hit takes the singular.
    QCOMPARE(pane->searchField()->placeholderText(),
             total < 1    ? u"Search in movies"_s
             : total == 1 ? u"Search in 1 movie"_s
                          : u"Search in %1 movies"_s.arg(total));
    for (int i = 0; i < model->rowCount(); ++i)
        QVERIFY(model->rowAt(i).name.contains(filter.trimmed(), Qt::CaseInsensitive));

    // Clearing the field goes back to paging the category.
    pane->searchField()->clear();
    // Every choice of category holds at least 60 movies, so a full first batch of 40 is back
    // whichever row ran before.
    QCOMPARE(model->rowCount(), 40);
    QCOMPARE(pane->proxyModel()->sortColumn(), -1);
}

void TstGridPane::filterAtItsCapSaysSo()
{
    // More matches than the grid takes: the one wanted may be beyond them,
    // so the grid says it shows only the first ones, as the Search tab does.
    m_raw->transaction();
    for (int i = 1; i <= GridPane::kSearchLimit + 20; ++i)
        m_raw->movie(1000 + i, u"Amelie %1"_s.arg(i, 4, 10, QChar(u'0')), 1000 + i, 1, 5.0);
    m_raw->movie(5000, u"Amélie Poulain Spécial"_s, 5000, 1, 5.0);
    // Only this one of the new movies gets a category, so Action grows from 60 to 61 while the
    // numbered ones show up in All alone.
    m_raw->link(u"movie"_s, 5000, 10);
    m_raw->commit();
    GridPane *pane = makePane();
    QVERIFY(pane);
    pane->setCategoryId(-1);
    pane->setCategoryRows({});
    pane->setLoading(false);
    ovui::Text *hint = pane->capHint();
    QVERIFY(hint);
    QVERIFY(!hint->isVisible());

    pane->searchField()->setText(u"amelie"_s);
    // The total stops at the limit although more names match, so it cannot tell how many there
    // are. That is why the hint says "of many" and gives no number.
    QCOMPARE(pane->contentModel()->totalCount(), GridPane::kSearchLimit);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), u"First %1 of many"_s.arg(GridPane::kSearchLimit));
    m_shots->saveScreenshot(m_window.get(), u"gridpane-filter-capped-light"_s);

    // The narrower text finds the one accented title from plain letters, and with fewer hits than
    // the limit the hint has to go again.
    pane->searchField()->setText(u"amelie poulain"_s);
    QCOMPARE(pane->contentModel()->totalCount(), 1);
    QVERIFY(!hint->isVisible());

    // Inside a category the filter reads the whole category: no cap.
    pane->setCategoryId(m_action);
    pane->setCategoryRows({});
    pane->searchField()->setText(u"amelie"_s);
    QVERIFY(!hint->isVisible());
    pane->setCategoryId(-1);
    pane->searchField()->clear();
    QVERIFY(!hint->isVisible());
}

// While a category is filtered the pane keeps a copy of its rows, and further typing works on that
// copy. The copy is replaced when the owner sets a category and its rows, even if that category
// had been loaded before.
void TstGridPane::categoryFilterLoadsOnce()
{
    GridPane *pane = makePane();
    QVERIFY(pane);
    pane->setCategoryId(m_action);
    pane->setCategoryRows({});
    pane->searchField()->setText(u"night"_s);
    QCOMPARE(pane->cacheCategoryId(), m_action);
    QCOMPARE(pane->contentModel()->rowCount(), 40);
    QCOMPARE(pane->contentModel()->totalCount(), 60);
    // Rows deleted behind the pane's back: later keystrokes still filter the
    // copy it holds, so the store was not asked again.
    QCOMPARE(m_raw->exec(u"DELETE FROM content_categories WHERE xtream_id <= 30"_s), QString());
    pane->searchField()->setText(u"night 0"_s);
    QCOMPARE(pane->contentModel()->totalCount(), 60);
    pane->searchField()->setText(u"night 00"_s);
    // Numbers 001 to 009 match. Six of the checks in this test rest on such counts, so the
    // numbering in fillMovies() must stay as it is.
    QCOMPARE(pane->contentModel()->totalCount(), 9);
    // The owner selecting another category loads it at once, filter kept.
    pane->setCategoryId(m_drama);
    pane->setCategoryRows({});
    QCOMPARE(pane->cacheCategoryId(), m_drama);
    QCOMPARE(pane->contentModel()->totalCount(), 0); // "night 00…" lies in Action only
    pane->searchField()->setText(u"night"_s);
    // All 70 Drama movies return, which shows that the copy holds the whole category and not
    // merely the hits of the earlier filter.
    QCOMPARE(pane->contentModel()->totalCount(), 70);
    // Back in Action the store's current state shows.
    pane->setCategoryId(m_action);
    pane->setCategoryRows({});
    QCOMPARE(pane->contentModel()->totalCount(), 30);
}

// The position in the menu and the store's sort code are two different numberings. Position 0 is
// code 5, and position 4, the default, is code 1.
void TstGridPane::sortEntries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("storeSort");

    QTest::newRow("A-Z") << 0 << u"A-Z"_s << 5;
    QTest::newRow("Z-A") << 1 << u"Z-A"_s << 6;
    QTest::newRow("rating high") << 2 << u"Rating: high"_s << 3;
    QTest::newRow("rating low") << 3 << u"Rating: low"_s << 4;
    QTest::newRow("recently added") << 4 << u"Recently added"_s << 1;
    QTest::newRow("oldest added") << 5 << u"Oldest added"_s << 2;
}

void TstGridPane::sortEntries()
{
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(int, storeSort);
    QCOMPARE(GridPane::storeSortFor(index), storeSort);
    QCOMPARE(GridPane::sortLabel(index), label);
    GridPane *pane = makePane();
    QVERIFY(pane);
    QCOMPARE(pane->sortButton()->property("sortValue").toInt(), 4);
    QCOMPARE(pane->sortButton()->text(), u" Recently added"_s);
    QSignalSpy reload(pane, &GridPane::reloadRequested);

    // Through the menu, as a user picks it; no category: re-applied at once.
    ovui::InlinePopupMenu *menu = pane->openSortMenu();
    // The entries carry their menu position in the object name, so the test can click one without
    // knowing where it is drawn.
    auto *entry = menu->findChild<ovui::MenuItemButton *>(u"GridSortEntry%1"_s.arg(index));
    QVERIFY(entry);
    QCOMPARE(entry->text(), label);
    QTest::mouseClick(entry, Qt::LeftButton);
    // The check is repeated while events run, so it holds whether the choice is applied within the
    // click or shortly after it.
    QTRY_VERIFY(pane->contentModel()->rowCount() > 0);
    QCOMPARE(pane->sortIndex(), index);
    QCOMPARE(pane->sortButton()->property("sortValue").toInt(), index);
    QCOMPARE(pane->sortButton()->text(), u" "_s + label);
    // No category is open, so there is nothing for the owner to reload and the pane has to reorder
    // by itself.
    QCOMPARE(reload.size(), 0);
    // Paged: the grid shows the store's own order for that code.
    QCOMPARE(shownNames(pane), orvanto::test::names(m_db->contentFor(0, u"movie"_s, storeSort, 0, 40)));

    // A whole list (the search in All) is ordered by the proxy on the same key.
    pane->setCategoryId(-1);
    pane->searchField()->setText(u"night"_s);
    QCOMPARE(pane->proxyModel()->sortColumn(), 0);
    const QAbstractItemModel *proxy = pane->proxyModel();
    // The proxy names the role it sorts on, and the loop below compares neighbours by that same
    // role.
    const int role = pane->proxyModel()->sortRole();
    for (int i = 1; i < proxy->rowCount(); ++i) {
        const QVariant a = proxy->index(i - 1, 0).data(role), b = proxy->index(i, 0).data(role);
        // Names are compared without regard to case, as a reader would order them. Ratings and
        // times go through QVariant, whose result is turned into -1, 0 or 1 so that both kinds can
        // share the check below.
        const int cmp = role == ContentModel::NameRole
            ? a.toString().compare(b.toString(), Qt::CaseInsensitive)
            : QVariant::compare(a, b) == QPartialOrdering::Less ? -1 : QVariant::compare(a, b) == QPartialOrdering::Greater ? 1 : 0;
        // A-Z, lowest rating and oldest added run upwards, the other three downwards. Equal
        // neighbours are accepted either way, since ratings repeat.
        const bool ascending = index == 0 || index == 3 || index == 5;
        QVERIFY2(ascending ? cmp <= 0 : cmp >= 0, qPrintable(u"row %1"_s.arg(i)));
    }
}

void TstGridPane::sortWithCategoryAsksForReload()
{
    GridPane *pane = makePane();
    QVERIFY(pane);
    pane->setCategoryId(m_action);
    pane->setCategoryRows({});
    const QStringList before = shownNames(pane);
    QSignalSpy reload(pane, &GridPane::reloadRequested);
    // With a category open, choosing an order changes the button at once but leaves the rows
    // alone. The pane only asks, and the new order shows when the owner answers with
    // setCategoryRows().
    pane->chooseSort(0);
    QCOMPARE(reload.size(), 1);
    QCOMPARE(pane->sortButton()->text(), u" A-Z"_s);
    QCOMPARE(pane->sortButton()->property("sortValue").toInt(), 0);
    QCOMPARE(shownNames(pane), before); // the owner reloads, not the pane
    // The owner's reload then lists in the new order.
    pane->setCategoryRows({});
    QCOMPARE(shownNames(pane), orvanto::test::names(m_db->contentFor(m_action, u"movie"_s, 5, 0, 40)));
}

void TstGridPane::pagedRowsKeepStoreOrder_data()
{
    QTest::addColumn<int>("sort");
    QTest::newRow("A-Z") << 0;
    QTest::newRow("Z-A") << 1;
    QTest::newRow("rating high, ties") << 2;
}

void TstGridPane::pagedRowsKeepStoreOrder()
{
    QFETCH(int, sort);
    // Names whose byte order differs from their case-folded order: the store
    // lists "Banana…" (upper case) before "apple…", the later page.
    m_raw->transaction();
    for (int i = 1; i <= 45; ++i)
        m_raw->movie(1000 + i, u"Banana %1"_s.arg(i, 2, 10, QChar(u'0')), 1000 + i, 1, 5.0);
    for (int i = 1; i <= 45; ++i)
        m_raw->movie(2000 + i, u"apple %1"_s.arg(i, 2, 10, QChar(u'0')), 2000 + i, 1, 5.0);
    // Removes the 130 movies from init(), which leaves the 90 added here: enough for a second
    // page.
    QCOMPARE(m_raw->exec(u"DELETE FROM vod_streams WHERE stream_id <= 130"_s), QString());
    m_raw->commit();
    GridPane *pane = makePane();
    QVERIFY(pane);
    pane->chooseSort(sort);
    QCOMPARE(pane->contentModel()->rowCount(), 40);
    const QStringList firstPage = shownNames(pane);
    QVERIFY(fetchNext(pane->contentModel()));
    // The first batch holds 40 rows and the next may ask for up to 60, so the remaining 50 fit
    // into one fetch. This second call finds nothing left and returns at once.
    QVERIFY(fetchNext(pane->contentModel()));
    QCOMPARE(pane->contentModel()->rowCount(), 90);
    const QStringList all = shownNames(pane);
    // Rows already shown must keep their places when a later page arrives. In byte order "B" comes
    // before "a", so a proxy that ignored case would move the apples above the bananas here.
    QCOMPARE(all.mid(0, 40), firstPage);
    QCOMPARE(all, orvanto::test::names(m_db->contentFor(0, u"movie"_s, GridPane::storeSortFor(sort), 0, -1)));
}

void TstGridPane::favouritesOfLaterPagesAndRefresh()
{
    storage::ContentRow fav;
    fav.type = u"movie"_s;
    fav.name = u"x"_s;
    // One row is reused for the three favourites, with only the id changing.
    for (int id : {3, 100, 125}) {
        fav.xtreamId = id;
        QVERIFY(m_db->addFavorite(fav));
    }
    GridPane *pane = makePane();
    QVERIFY(pane);
    // Sorted by added time, movies 3, 100 and 125 stand at rows 97, 70 and 55. For movie 3 that is
    // 3 * 7919 % 130 = 97. All three lie behind the first 40 rows, so their hearts have to come
    // with a later page.
    pane->chooseSort(5); // oldest added: a fixed order to find rows in
    ContentModel *model = pane->contentModel();
    while (model->canFetchMore({}))
        QVERIFY(fetchNext(model));
    QCOMPARE(model->rowCount(), 130);
    QList<int> hearts;
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->index(i).data(ContentModel::FavoriteRole).toBool())
            hearts << model->rowAt(i).xtreamId;
    std::sort(hearts.begin(), hearts.end());
    QCOMPARE(hearts, (QList<int>{3, 100, 125}));

    // A removed favourite loses its heart, a new one gets it.
    QVERIFY(m_db->removeFavorite(u"movie"_s, 100));
    fav.xtreamId = 7;
    QVERIFY(m_db->addFavorite(fav));
    // Has to work in both directions, clearing the mark of 100 and setting the one of 7, on rows
    // that are already loaded. The loop below fetches nothing more.
    pane->refreshFavorites();
    hearts.clear();
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->index(i).data(ContentModel::FavoriteRole).toBool())
            hearts << model->rowAt(i).xtreamId;
    std::sort(hearts.begin(), hearts.end());
    QCOMPARE(hearts, (QList<int>{3, 7, 125}));
}

void TstGridPane::clickEmitsOnlyRealRows()
{
    GridPane *pane = makePane();
    QVERIFY(pane);
    storage::ContentRow real;
    real.id = 4;
    real.type = u"movie"_s;
    real.xtreamId = 44;
    real.name = u"Real one"_s;
    storage::ContentRow ghost = real;
    // Id 0 is the only thing that makes this row unreal; its other fields are filled in. It is
    // shown and can be clicked, but the click must not be passed on.
    ghost.id = 0;
    ghost.xtreamId = 45;
    ghost.name = u"Real ghost"_s;
    // Category 0 with the owner's rows as the cache: the filter reads them.
    pane->setCategoryId(0);
    pane->setCategoryRows({real, ghost});
    pane->searchField()->setText(u"real"_s);
    QCOMPARE(pane->proxyModel()->rowCount(), 2);
    QSignalSpy selected(pane, &GridPane::contentSelected);
    ovui::PosterGridView *grid = pane->gridView();
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(pane->proxyModel()->index(i, 0)).center());
    QTRY_COMPARE(selected.size(), 1);
    const auto row = selected.at(0).at(0).value<storage::ContentRow>();
    QCOMPARE(row.id, 4);
    QCOMPARE(row.xtreamId, 44);
    QCOMPARE(row.name, u"Real one"_s);
}

void TstGridPane::loadingStaysHalfASecond()
{
    GridPane *pane = makePane();
    QVERIFY(pane);
    QCOMPARE(pane->stack()->currentIndex(), int(GridPane::GridPage));
    QElapsedTimer clock;
    // The clock starts before loading does, so the time it shows at the end cannot be shorter than
    // the one the pane has kept.
    clock.start();
    pane->setLoading(true);
    QCOMPARE(pane->stack()->currentIndex(), int(GridPane::LoadingPage));
    QVERIFY(pane->spinner()->isRunning());
    QCOMPARE(pane->spinner()->size(), QSize(40, 40));
    // Switching off right after switching on must not flash the spinner. The pane stays in its
    // loading state and lets finishTimer() end it.
    pane->setLoading(false);
    QVERIFY(pane->isLoading());
    QVERIFY(pane->finishTimer()->isActive());
    // The timer covers only what is left of the minimum time, so it may be shorter than the whole
    // but never longer.
    QVERIFY(pane->finishTimer()->interval() <= GridPane::kMinLoadingMs);
    QCOMPARE(pane->stack()->currentIndex(), int(GridPane::LoadingPage));
    QTRY_COMPARE_WITH_TIMEOUT(pane->stack()->currentIndex(), int(GridPane::GridPage), 5000);
    QVERIFY(clock.elapsed() >= GridPane::kMinLoadingMs);
    QVERIFY(!pane->isLoading());
    QVERIFY(!pane->spinner()->isRunning());
    // Off while not loading changes nothing.
    pane->setLoading(false);
    QCOMPARE(pane->stack()->currentIndex(), int(GridPane::GridPage));
}

void TstGridPane::loadingCancelledByNewStart()
{
    GridPane *pane = makePane();
    QVERIFY(pane);
    pane->setLoading(true);
    pane->setLoading(false);
    QVERIFY(pane->finishTimer()->isActive());
    // On again before the end: the pending end is cancelled.
    pane->setLoading(true);
    QVERIFY(!pane->finishTimer()->isActive());
    QVERIFY(pane->isLoading());
    QCOMPARE(pane->stack()->currentIndex(), int(GridPane::LoadingPage));
    // clear() drops the flag but leaves the page to the next cycle.
    pane->clear();
    // The timer must stop along with the flag, or it would fire into a pane that has just been
    // cleared.
    QVERIFY(!pane->isLoading());
    QVERIFY(!pane->finishTimer()->isActive());
    QCOMPARE(pane->categoryId(), 0);
    QCOMPARE(pane->contentModel()->rowCount(), 0);
    // A full on and off cycle has to bring the grid back from the loading page that clear() left
    // standing.
    pane->setLoading(true);
    pane->setLoading(false);
    QTRY_COMPARE_WITH_TIMEOUT(pane->stack()->currentIndex(), int(GridPane::GridPage), 5000);
}

void TstGridPane::emptyPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("movies") << 1 << u"No movies"_s << u"This playlist has no movies."_s << u"Search in movies"_s;
    QTest::newRow("series") << 2 << u"No series"_s << u"This playlist has no series."_s << u"Search in series"_s;
}

void TstGridPane::emptyPage()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, placeholder);
    GridPane *pane = makePane(type);
    QVERIFY(pane);
    QCOMPARE(pane->typeString(), type == 1 ? u"movie"_s : u"series"_s);
    // Shown on request: the store does hold 130 movies here. The pane does not check the claim, it
    // puts up the page for its type.
    pane->showEmpty();
    QVERIFY(pane->isShowingEmpty());
    QCOMPARE(pane->stack()->currentIndex(), int(GridPane::EmptyPage));
    QCOMPARE(pane->emptyState()->titleLabel()->text(), title);
    QCOMPARE(pane->emptyState()->messageLabel()->text(), message);
    QCOMPARE(pane->searchField()->placeholderText(), placeholder);
    pane->setControlsEnabled(false);
    QVERIFY(!pane->searchField()->isEnabled());
    QVERIFY(!pane->sortButton()->isEnabled());
    m_shots->saveScreenshot(m_window.get(), u"gridpane-empty-%1-light"_s.arg(pane->typeString()));
    theme::setThemeKey(u"dark"_s);
    // Lets the widgets take in the new theme before the picture is taken.
    QCoreApplication::processEvents();
    m_shots->saveScreenshot(m_window.get(), u"gridpane-empty-%1-dark"_s.arg(pane->typeString()));
    // The theme belongs to the whole process, so it is set back for the tests that follow.
    theme::setThemeKey(u"light"_s);
    // The next loading cycle leaves it.
    pane->setControlsEnabled(true);
    pane->setLoading(true);
    pane->setLoading(false);
    QTRY_COMPARE_WITH_TIMEOUT(pane->stack()->currentIndex(), int(GridPane::GridPage), 5000);
    QVERIFY(!pane->isShowingEmpty());
}

void TstGridPane::sortMenuIsFramelessAndOnScreen()
{
    GridPane *pane = makePane();
    QVERIFY(pane);
    m_window->resize(600, 400);
    const QRect screen = pane->screen()->availableGeometry();
    const struct {
        // From the top left corner the menu has room to open below the button. The second place
        // leaves only 300 by 60 pixels of the window on the screen, so a menu below the button
        // would run off the edge.
        QPoint windowAt;
        bool fits;
    } places[] = {{screen.topLeft() + QPoint(20, 20), true}, {screen.bottomRight() - QPoint(300, 60), false}};
    for (const auto &place : places) {
        m_window->move(place.windowAt);
        QCoreApplication::processEvents();
        ovui::InlinePopupMenu *menu = pane->openSortMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->objectName(), u"GridSortMenu"_s);
        QVERIFY(menu->windowFlags().testFlag(Qt::Popup));
        QVERIFY(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(menu->parentWidget(), pane->sortButton());
        QVERIFY(menu->width() >= 188 + 16);
        const QList<ovui::MenuItemButton *> items = menu->findChildren<ovui::MenuItemButton *>();
        QCOMPARE(items.size(), 6);
        // The tick marks the order in force. Nothing was chosen in this test, so it is entry 4,
        // the default.
        for (const ovui::MenuItemButton *item : items)
            QCOMPARE(item->iconPath(), item->objectName() == u"GridSortEntry4"_s ? u":/icons/check.svg"_s
                                                                                 : u":/icons/list-filter.svg"_s);
        const QRect geometry = menu->frameGeometry();
        QVERIFY2(screen.contains(geometry), qPrintable(u"%1,%2 %3x%4"_s.arg(geometry.x()).arg(geometry.y())
                                                           .arg(geometry.width()).arg(geometry.height())));
        // The menu hangs from the right end of the button, four pixels below it, and its right
        // edge lines up with the button's.
        const QPoint corner = pane->sortButton()->mapToGlobal(
            QPoint(pane->sortButton()->width(), pane->sortButton()->height() + 4));
        if (place.fits)
            QCOMPARE(QPoint(geometry.right() + 1, geometry.top()), corner);
        else
            QVERIFY(geometry.top() < corner.y()); // pushed up to stay on the screen
        m_shots->saveScreenshot(menu, u"gridpane-menu-%1"_s.arg(place.fits ? u"light"_s : u"clamped"_s));
        // The menu deletes itself once closed, and that happens later from the event loop. The
        // guard turns null at that moment, and the wait makes sure the next round does not meet
        // the old menu.
        QPointer<ovui::InlinePopupMenu> guard(menu);
        menu->close();
        QTRY_VERIFY(guard.isNull());
    }
    theme::setThemeKey(u"dark"_s);
    m_window->move(screen.topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
    ovui::InlinePopupMenu *menu = pane->openSortMenu();
    m_shots->saveScreenshot(menu, u"gridpane-menu-dark"_s);
    menu->close();
    theme::setThemeKey(u"light"_s);
}

void TstGridPane::sortMenuSquareWithoutCompositor()
{
    GridPane *pane = makePane();
    QVERIFY(pane);
    ovui::InlinePopupMenu *menu = pane->openSortMenu();
    // Offscreen draws into memory with alpha: rounded over a see-through
    // margin. Under an X server without a compositing manager (Xvfb) the
    // menu comes square by itself.
    QCOMPARE(menu->hasSquareCorners(), !platform::hasCompositor());
    if (QGuiApplication::platformName() == u"offscreen"_s)
        QVERIFY(!menu->hasSquareCorners());
    if (!menu->hasSquareCorners())
        QCOMPARE(menu->grab().toImage().pixelColor(0, 0).alpha(), 0);
    // Where nothing composes, the whole window is the card: no clear corner.
    menu->setSquareCorners(true);
    QVERIFY(!menu->testAttribute(Qt::WA_TranslucentBackground));
    const QImage square = menu->grab().toImage();
    // The four outermost corners are where a see-through margin would show, and (4, 4) is a point
    // a little further in.
    for (const QPoint &p : {QPoint(0, 0), QPoint(square.width() - 1, 0), QPoint(0, square.height() - 1),
                            QPoint(square.width() - 1, square.height() - 1), QPoint(4, 4)})
        QCOMPARE(square.pixelColor(p).alpha(), 255);
    QCOMPARE(square.pixelColor(4, 4), theme::surfaceColor());
    m_shots->saveScreenshot(menu, u"gridpane-menu-square"_s);
    menu->close();
}

void TstGridPane::screenshots()
{
    HttpTestServer server;
    server.addRoute("GET", u"/poster/"_s, [](const HttpRequest &request) {
        // Cuts the id out of the path: "/poster/12.png" gives "12.png", then "12", then 12. The
        // route matches by prefix, so one handler serves every poster.
        return HttpResponse::ok(posterPng(request.path.section(u'/', -1).section(u'.', 0, 0).toInt()), "image/png");
    }, HttpMatch::Prefix);
    QVERIFY(server.start());
    QCOMPARE(m_raw->exec(u"UPDATE vod_streams SET stream_icon = CASE WHEN stream_id % 7 = 3 THEN '' ELSE ? || stream_id || '.png' END"_s,
                         {server.url(u"/poster/"_s).toString()}),
             QString());
    storage::ContentRow fav;
    fav.type = u"movie"_s;
    fav.name = u"x"_s;
    GridPane *pane = makePane();
    QVERIFY(pane);
    m_window->resize(1000, 720);
    // Added times have no ties, so the same movies fill the first rows in every run and the
    // screenshots stay comparable.
    pane->chooseSort(5);
    for (int i : {0, 2, 6}) {
        fav.xtreamId = pane->contentModel()->rowAt(i).xtreamId;
        QVERIFY(m_db->addFavorite(fav));
    }
    pane->refreshFavorites();
    ovui::PosterGridView *grid = pane->gridView();
    ovui::PosterDelegate *delegate = pane->posterDelegate();
    // Looks at the first ten rows only. Rows without an address are passed over, since no picture
    // will ever arrive for them.
    const auto postersIn = [&] {
        for (int i = 0; i < 10; ++i) {
            const QString url = pane->proxyModel()->index(i, 0).data(ContentModel::PosterUrlRole).toString();
            if (!url.isEmpty() && !delegate->hasCachedPoster(url))
                return false;
        }
        return true;
    };
    for (const QString &mode : {u"light"_s, u"dark"_s}) {
        theme::setThemeKey(mode);
        QCoreApplication::processEvents();
        grid->viewport()->update();
        QTRY_VERIFY_WITH_TIMEOUT(postersIn(), 10000);
        const QModelIndex hovered = pane->proxyModel()->index(1, 0);
        // Going over row 0 first makes the step onto row 1 a real move. In the second round the
        // pointer still rests on row 1 from the first.
        QTest::mouseMove(grid->viewport(), grid->visualRect(pane->proxyModel()->index(0, 0)).center());
        QTest::mouseMove(grid->viewport(), grid->visualRect(hovered).center());
        // The hover effect fades in, so the picture waits until it has run to its end.
        QTRY_COMPARE(delegate->hoverProgress(hovered), 1.0);
        m_shots->saveScreenshot(m_window.get(), u"gridpane-posters-%1"_s.arg(mode));
        // The pointer does not really leave the grid, so the event is sent by hand. Waiting for
        // 0.0 lets the next theme start without a half-faded row.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(grid, &leave);
        QTRY_COMPARE(delegate->hoverProgress(hovered), 0.0);
    }
    theme::setThemeKey(u"light"_s);
}

QTEST_MAIN(TstGridPane)
#include "tst_gridpane.moc"
