// The live pane's channel list over a store filled the way a sync fills it.
#include "ovui/browse/epgnownextstrip.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/browse/livepane.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/panechrome.h"
#include "storage/readerhold.h"
#include "storage/storagefixture.h"
#include "support/fakevideoengine.h"
#include "support/testpart.h"
#include "support/widgettestenv.h"
#include "browse/liverows.h"
#include "browse/themedpage.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QFile>
#include <QHash>
#include <QPointer>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::LiveChannelDelegate;
using ovui::LivePane;

namespace {

constexpr qint64 kNow = 1767268800; // 2026-01-01 12:00 UTC
// How long a wait for the store's reader or the list may take: far more than
// a loaded machine running the sanitizer build needs, and over at the event.
constexpr int kWaitMs = 30000;

QStringList names(const LivePane &pane)
{
    QStringList out;
    for (int i = 0; i < pane.list()->count(); ++i)
        out << pane.list()->item(i)->text();
    return out;
}

QList<int> listedIds(const LivePane &pane)
{
    return listedXtreamIds(*pane.list());
}

// A fill clock that moves on by stepNs at every look, so a tick's budget
// buys a known number of rows.
std::function<qint64()> steppingClock(qint64 stepNs)
{
    auto now = std::make_shared<qint64>(0);
    return [now, stepNs] { return *now += stepNs; };
}

// Ticks until the fill ends; false when it does not within a bound.
bool fillToEnd(LivePane &pane)
{
    for (int i = 0; i < 100000 && pane.isFilling(); ++i)
        pane.runFillTick();
    return !pane.isFilling();
}

// No page of All Channels out on the store's reader any more (the first one
// comes from there too, with the count).
bool pageListed(LivePane &pane)
{
    return QTest::qWaitFor([&] { return !pane.isReadingPage(); }, kWaitMs);
}

// The All Channels search answered and its matches listed.
bool searched(LivePane &pane)
{
    return QTest::qWaitFor([&] { return !pane.isSearching(); }, kWaitMs) && fillToEnd(pane);
}

// The store's search in the pane's order (its own, or stable by name), as
// far as the pages listed reach.
QList<storage::ContentRow> storeMatches(const storage::PlaylistDb &db, const QString &text, int sort,
                                        int pages = 1)
{
    QList<storage::ContentRow> rows = db.searchContent(text, u"live"_s, 0);
    if (sort == 5 || sort == 6)
        std::stable_sort(rows.begin(), rows.end(), [sort](const storage::ContentRow &a, const storage::ContentRow &b) {
            const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
            return sort == 5 ? c < 0 : c > 0;
        });
    return rows.mid(0, pages * LivePane::kPageSize);
}

} // namespace

class TstLivePane : public QObject, public StoreFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void progressiveFill();
    void searchInCategory();
    void allChannelsPaging();
    void allChannelsSearchFindsPastTheFirstPage();
    void allChannelsSearchShowsTheGuide();
    void allChannelsSearchPagesToEveryMatch_data();
    void allChannelsSearchPagesToEveryMatch();
    void searchOnTheReader_data();
    void searchOnTheReader();
    void supersededKeystrokeDropped();
    void searchWithoutAReaderRunsHere();
    void pageFillInTurns_data();
    void pageFillInTurns();
    void reloadMidFillDropsTheRest();
    void firstPageOnTheReader_data();
    void firstPageOnTheReader();
    void longListPutOutOfSight();
    void sortCycle();
    void revealChannel_data();
    void revealChannel();
    void logosWaitUnderTheirAddress();
    void logoSharedFarApart();
    void guideLineAndTick();
    void programmesFollowTheRows();
    void guideReplacedDuringARead();
    void readOutlivedByPaneOrStore_data();
    void readOutlivedByPaneOrStore();
    void columnWidth_data();
    void columnWidth();
    void activationEmitsOnTheNextTurn();
    void screenshot_data();
    void screenshot();

private:
    // A category of n channels "Channel i" (xtream id 1000 + i), returned as its row.
    storage::CategoryRow category(int panelId, int n, const QString &name = u"News"_s);
    std::unique_ptr<LivePane> makePane();
    std::unique_ptr<WidgetTestEnv> m_widgetEnv;
    QStringList m_fetched;
};

void TstLivePane::initTestCase()
{
    m_widgetEnv = std::make_unique<WidgetTestEnv>();
    theme::initialize();
    // The pane's inline player never reaches a real engine here.
    FakeVideoEngine::install();
}

void TstLivePane::init()
{
    // Parts, each a CTest case of its own: the functions named here, and
    // every other one with the first part ("search").
    static const QHash<QByteArray, const char *> kParts = {
        {"searchOnTheReader", "reader"},
        {"supersededKeystrokeDropped", "reader"},
        {"searchWithoutAReaderRunsHere", "reader"},
        {"pageFillInTurns", "pages"},
        {"reloadMidFillDropsTheRest", "pages"},
        {"longListPutOutOfSight", "pages"},
        {"firstPageOnTheReader", "firstpage"},
        {"sortCycle", "rows"},
        {"revealChannel", "rows"},
        {"logosWaitUnderTheirAddress", "rows"},
        {"logoSharedFarApart", "rows"},
        {"guideLineAndTick", "rows"},
        {"programmesFollowTheRows", "rows"},
        {"guideReplacedDuringARead", "rows"},
        {"readOutlivedByPaneOrStore", "rows"},
        {"columnWidth", "rows"},
        {"activationEmitsOnTheNextTurn", "rows"},
        {"screenshot", "rows"},
    };
    if (!inTestPart(kParts.value(QTest::currentTestFunction(), "search")))
        QSKIP("runs in another part");
    QVERIFY(openStore(u"livepane"_s));
}

void TstLivePane::cleanup()
{
    m_fetched.clear();
    theme::setThemeKey(u"light"_s);
    QVERIFY(closeStore());
}

storage::CategoryRow TstLivePane::category(int panelId, int n, const QString &name)
{
    m_raw->transaction();
    m_raw->category(panelId, u"live"_s, name);
    for (int i = 1; i <= n; ++i) {
        const int id = panelId * 10000 + i;
        m_raw->live(id, u"Channel %1"_s.arg(i, 4, 10, QChar(u'0')), i, u"ch%1.tv"_s.arg(id));
        m_raw->link(u"live"_s, id, panelId);
    }
    m_raw->commit();
    storage::CategoryRow row;
    row.id = m_raw->categoryLocalId(panelId, u"live"_s);
    row.xtreamId = panelId;
    row.type = u"live"_s;
    row.name = name;
    return row;
}

std::unique_ptr<LivePane> TstLivePane::makePane()
{
    auto pane = std::make_unique<LivePane>(m_db.get());
    pane->setClock([] { return kNow; });
    pane->setLogoSource({[](const QString &) { return QImage(); }, [this](const QString &url) { m_fetched << url; }});
    pane->resize(1000, 640);
    return pane;
}

void TstLivePane::progressiveFill()
{
    const storage::CategoryRow news = category(1, 120);
    auto pane = makePane();
    // 0.2 ms a row: a tick's budget takes 30.
    pane->setFillClock(steppingClock(200000));
    pane->showCategory(news);
    QCOMPARE(pane->list()->count(), 50);
    QCOMPARE(pane->searchField()->placeholderText(), u"Search in 120 live channels"_s);
    QVERIFY(pane->isFilling());
    for (const int expected : {80, 110, 120}) {
        pane->runFillTick();
        QCOMPARE(pane->list()->count(), expected);
    }
    QVERIFY(!pane->isFilling());
    QCOMPARE(pane->shownRows().size(), 120);
    QCOMPARE(pane->list()->item(119)->data(LiveChannelDelegate::XtreamIdRole).toInt(), 10120);
    // The timer drives the same fill on its own.
    pane->showCategory(news);
    QTRY_COMPARE_WITH_TIMEOUT(pane->list()->count(), 120, kWaitMs);
}

void TstLivePane::searchInCategory()
{
    const storage::CategoryRow news = category(1, 120);
    m_raw->exec(u"UPDATE live_streams SET name = 'World NEWS' WHERE stream_id = 10007"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'news at nine' WHERE stream_id = 10100"_s);
    auto pane = makePane();
    pane->showCategory(news);
    pane->searchField()->setText(u" News "_s);
    QCOMPARE(names(*pane), (QStringList{u"World NEWS"_s, u"news at nine"_s}));
    QCOMPARE(pane->searchField()->placeholderText(), u"Search in 120 live channels"_s);
    // Clearing refills from the kept rows; the store is not asked again.
    m_raw->exec(u"DELETE FROM live_streams"_s);
    pane->searchField()->clear();
    QCOMPARE(pane->list()->count(), 50);
    QCOMPARE(pane->pendingCount(), 70);
}

void TstLivePane::allChannelsPaging()
{
    category(1, 2500);
    auto pane = makePane();
    pane->show();
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    QVERIFY(pageListed(*pane));
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(pane->list()->count(), 1000);
    // Counts read as the language writes them.
    QCOMPARE(pane->searchField()->placeholderText(), u"Search in 2,500 live channels"_s);
    QScrollBar *bar = pane->list()->verticalScrollBar();
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kWaitMs);
    // Just short of 85 % reads nothing.
    bar->setValue(int(bar->maximum() * 0.84));
    QCOMPARE(pane->list()->count(), 1000);
    for (const int expected : {2000, 2500, 2500}) {
        const int before = bar->maximum();
        bar->setValue(bar->maximum());
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isReadingPage(), kWaitMs); // the later pages come from the store's reader
        QVERIFY(fillToEnd(*pane));
        QCOMPARE(pane->list()->count(), expected);
        if (expected != 2500 || before != bar->maximum())
            QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > before, kWaitMs); // the list lays the new rows out
    }
    QCOMPARE(pane->allChannelsLoaded(), 2500);
    QCOMPARE(pane->list()->item(2499)->text(), u"Channel 2500"_s);
}

void TstLivePane::allChannelsSearchFindsPastTheFirstPage()
{
    category(1, 2500);
    m_raw->exec(u"UPDATE live_streams SET name = 'Zulu Sport', folded_name = 'zulu sport' WHERE stream_id = 12400"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'Alpha Sport', folded_name = 'alpha sport' WHERE stream_id = 11500"_s);
    auto pane = makePane();
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    pane->cycleSort(); // A-Z
    pane->searchField()->setText(u"sport"_s);
    QVERIFY(searched(*pane));
    QCOMPARE(names(*pane), (QStringList{u"Alpha Sport"_s, u"Zulu Sport"_s}));
    pane->cycleSort(); // Z-A
    QVERIFY(searched(*pane));
    QCOMPARE(names(*pane), (QStringList{u"Zulu Sport"_s, u"Alpha Sport"_s}));
    QVERIFY(!pane->isPaging());
    pane->searchField()->clear();
    QVERIFY(pageListed(*pane));
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(pane->list()->count(), 1000);
    QVERIFY(pane->isPaging());
}

void TstLivePane::allChannelsSearchShowsTheGuide()
{
    // Found through All Channels' search, a channel shows its programme and
    // its guide as it does in its category.
    category(1, 3);
    m_raw->exec(u"UPDATE live_streams SET name = 'DE: DAS ERSTE HEVC', folded_name = 'de: das erste hevc' "
                "WHERE stream_id = 10002"_s);
    m_raw->programme(u"ch10002.tv"_s, kNow - 600, kNow + 1200, u"Tagesschau"_s);
    auto pane = makePane();
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    pane->searchField()->setText(u"erste"_s);
    QVERIFY(searched(*pane));
    QCOMPARE(names(*pane), QStringList{u"DE: DAS ERSTE HEVC"_s});
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isReadingOnAir(), kWaitMs);
    QListWidgetItem *item = pane->list()->item(0);
    QCOMPARE(item->data(LiveChannelDelegate::EpgChannelIdRole).toString(), u"ch10002.tv"_s);
    QVERIFY(item->data(LiveChannelDelegate::HasNowRole).toBool());
    QCOMPARE(item->data(LiveChannelDelegate::NowTitleRole).toString(), u"Tagesschau"_s);
}

void TstLivePane::allChannelsSearchPagesToEveryMatch_data()
{
    QTest::addColumn<int>("sort");
    QTest::newRow("own order") << 0;
    QTest::newRow("Z-A over every match, not over the first page") << 6;
}

// More matches than a page: scrolling lists the next page of matches, as the
// unfiltered list pages, until every one is reached.
void TstLivePane::allChannelsSearchPagesToEveryMatch()
{
    QFETCH(int, sort);
    category(1, 2600);
    m_raw->exec(u"UPDATE live_streams SET name = 'Other', folded_name = 'other' WHERE stream_id > 12550"_s);
    auto pane = makePane();
    pane->show(); // the list lays out its rows: the scroll reaches its end
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    while (pane->sortCode() != sort)
        pane->cycleSort();
    pane->searchField()->setText(u"channel"_s);
    QVERIFY(searched(*pane));
    QCOMPARE(pane->searchMatchCount(), 2550);
    QCOMPARE(pane->list()->count(), 1000);
    QVERIFY(pane->isPaging());
    QCOMPARE(listedIds(*pane), xtreamIds(storeMatches(*m_db, u"channel"_s, sort)));
    QScrollBar *bar = pane->list()->verticalScrollBar();
    int laidOut = 0;
    for (const int expected : {2000, 2550}) {
        QTRY_VERIFY(bar->maximum() > laidOut); // the rows listed so far are laid out
        laidOut = bar->maximum();
        bar->setValue(bar->maximum());
        QVERIFY(fillToEnd(*pane));
        QCOMPARE(pane->list()->count(), expected);
    }
    QVERIFY(!pane->isPaging());
    QCOMPARE(pane->searchMatchesListed(), 2550);
    QCOMPARE(listedIds(*pane), xtreamIds(storeMatches(*m_db, u"channel"_s, sort, 3)));
    QCOMPARE(pane->list()->item(0)->text(), sort == 6 ? u"Channel 2550"_s : u"Channel 0001"_s);
    // The next key starts over from the first page of its own matches.
    pane->searchField()->setText(u"channel 1"_s);
    QVERIFY(searched(*pane));
    QCOMPARE(pane->searchMatchCount(), 1000);
    QCOMPARE(pane->searchMatchesListed(), 1000);
    QVERIFY(!pane->isPaging());
}

void TstLivePane::searchOnTheReader_data()
{
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("text");
    QTest::newRow("own order") << 0 << u"sport"_s;
    QTest::newRow("A-Z, equal names keep their order") << 5 << u"sport"_s;
    QTest::newRow("Z-A") << 6 << u"sport"_s;
    QTest::newRow("accent folded, past the first page") << 0 << u"cafe"_s;
    QTest::newRow("more than the limit") << 5 << u"channel"_s;
    QTest::newRow("no match") << 0 << u"qqq"_s;
}

void TstLivePane::searchOnTheReader()
{
    QFETCH(int, sort);
    QFETCH(QString, text);
    category(1, 1500);
    m_raw->exec(u"UPDATE live_streams SET name = 'Zulu Sport', folded_name = 'zulu sport' WHERE stream_id = 11400"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'beta sport', folded_name = 'beta sport' WHERE stream_id = 10010"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'Beta Sport', folded_name = 'beta sport' WHERE stream_id = 10020"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'Caf\u00e9 Sport', folded_name = 'cafe sport' WHERE stream_id = 11200"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'Alpha Sport', folded_name = 'alpha sport' WHERE stream_id = 10900"_s);
    m_db->addFavorite(m_db->searchContent(u"cafe"_s, u"live"_s, 1).value(0));
    auto pane = makePane();
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    while (pane->sortCode() != sort)
        pane->cycleSort();
    QVERIFY(fillToEnd(*pane));
    const QStringList before = names(*pane);
    {
        ReaderHold hold(*m_db->reader());
        pane->searchField()->setText(text);
        // The rows shown stay until the matches come, and page no further.
        QVERIFY(pane->isSearching());
        QVERIFY(!pane->isPaging());
        QCOMPARE(names(*pane), before);
    }
    QVERIFY(searched(*pane));
    const QList<storage::ContentRow> expected = storeMatches(*m_db, text, sort);
    QCOMPARE(listedIds(*pane), xtreamIds(expected));
    QCOMPARE(pane->shownRows().size(), expected.size());
    QCOMPARE(pane->channelCount(), 1500);
    for (int i = 0; i < pane->list()->count(); ++i)
        QCOMPARE(pane->list()->item(i)->data(LiveChannelDelegate::FavoriteRole).toBool(),
                 expected.at(i).xtreamId == 11200);
}

void TstLivePane::supersededKeystrokeDropped()
{
    category(1, 1200);
    m_raw->exec(u"UPDATE live_streams SET name = 'Alpha', folded_name = 'alpha' WHERE stream_id = 10030"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'Zulu One', folded_name = 'zulu one' WHERE stream_id = 10010"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'Zulu Two', folded_name = 'zulu two' WHERE stream_id = 11100"_s);
    auto pane = makePane();
    pane->setShowEpgOnCards(false); // only the searches use the reader
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    QVERIFY(fillToEnd(*pane));
    const QStringList before = names(*pane);
    auto first = std::make_unique<ReaderHold>(*m_db->reader());
    pane->searchField()->setText(u"alpha"_s);
    ReaderHold second(*m_db->reader(), ReaderHold::Start::Queued);
    first.reset();
    second.waitUntilHeld(); // the first search ran; its answer is on its way
    pane->searchField()->setText(u"zulu"_s);
    QCoreApplication::processEvents(); // the first answer lands, no longer wanted
    QVERIFY(pane->isSearching());
    QCOMPARE(names(*pane), before);
    second.release();
    QVERIFY(searched(*pane));
    QCOMPARE(names(*pane), (QStringList{u"Zulu One"_s, u"Zulu Two"_s}));
}

void TstLivePane::searchWithoutAReaderRunsHere()
{
    category(1, 1200);
    m_raw->exec(u"UPDATE live_streams SET name = 'Zulu Sport', folded_name = 'zulu sport' WHERE stream_id = 11100"_s);
    auto pane = makePane();
    pane->setShowEpgOnCards(false);
    // Typed before All Channels opens, the search is the reader's first read
    // (no first page is read), and it is asked only once the file's name is
    // gone while the store keeps it open: the reader cannot open its
    // read-only connection, however its thread and this one take turns.
    pane->searchField()->setText(u"zulu"_s);
    const QString path = m_db->filePath();
    QVERIFY(QFile::rename(path, path + u".moved"_s));
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    QVERIFY(pane->isSearching());
    QVERIFY(searched(*pane));
    QVERIFY(QFile::rename(path + u".moved"_s, path));
    QVERIFY(!m_db->reader()->isUsable());
    QCOMPARE(names(*pane), QStringList{u"Zulu Sport"_s});
    // The next keystroke is answered here, at once.
    pane->searchField()->setText(u"channel 000"_s);
    QVERIFY(!pane->isSearching());
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(listedIds(*pane), xtreamIds(storeMatches(*m_db, u"channel 000"_s, 0)));
}

void TstLivePane::pageFillInTurns_data()
{
    QTest::addColumn<int>("sort");
    QTest::newRow("own order") << 0;
    QTest::newRow("A-Z") << 5;
}

void TstLivePane::pageFillInTurns()
{
    QFETCH(int, sort);
    category(1, 2500);
    auto pane = makePane();
    // 1 ms a row: a tick's budget takes 6.
    pane->setFillClock(steppingClock(1000000));
    pane->show();
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    while (pane->sortCode() != sort)
        pane->cycleSort();
    deliverReads(*m_db->reader());
    QCOMPARE(pane->list()->count(), LivePane::kFirstBatch);
    QCOMPARE(pane->pendingCount(), 1000 - LivePane::kFirstBatch);
    QCOMPARE(pane->allChannelsLoaded(), 1000);
    pane->runFillTick();
    QCOMPARE(pane->list()->count(), LivePane::kFirstBatch + LivePane::kFillBudgetMs);
    // While a page is still being listed, neither the bar at its end nor a
    // direct ask reads the next one.
    QScrollBar *bar = pane->list()->verticalScrollBar();
    pane->list()->doItemsLayout();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    pane->runPageRead();
    QCOMPARE(pane->allChannelsLoaded(), 1000);
    const int partial = bar->maximum();
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(pane->list()->count(), 1000);
    // The next page goes through the fill too.
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > partial, kWaitMs); // the list lays the new rows out
    QCOMPARE(pane->allChannelsLoaded(), 1000);
    {
        // Read on the store's reader: while it is out, no second ask either.
        ReaderHold hold(*m_db->reader());
        bar->setValue(bar->maximum());
        QVERIFY(pane->isReadingPage());
        pane->runPageRead();
        QCOMPARE(pane->allChannelsLoaded(), 1000);
    }
    deliverReads(*m_db->reader());
    QVERIFY(!pane->isReadingPage());
    QCOMPARE(pane->allChannelsLoaded(), 2000);
    QCOMPARE(pane->list()->count(), 1000);
    QCOMPARE(pane->pendingCount(), 1000);
    for (int i = 0; i < 10 && pane->allChannelsLoaded() < 2500; ++i) {
        QVERIFY(fillToEnd(*pane));
        pane->runPageRead();
        QTRY_VERIFY_WITH_TIMEOUT(!pane->isReadingPage(), kWaitMs);
    }
    QVERIFY(fillToEnd(*pane));
    // Page after page, the rows of one read of the whole listing: no gap, no repeat.
    QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(-1, u"live"_s, sort, 0, -1)));
    QCOMPARE(pane->shownRows().size(), 2500);
}

void TstLivePane::reloadMidFillDropsTheRest()
{
    const storage::CategoryRow news = category(1, 1500);
    auto pane = makePane();
    pane->setFillClock(steppingClock(1000000));
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    deliverReads(*m_db->reader());
    QVERIFY(fillToEnd(*pane));
    pane->runPageRead();
    deliverReads(*m_db->reader());
    pane->runFillTick();
    QVERIFY(pane->pendingCount() > 0);
    // Shown again: the first page anew, nothing of the second left over.
    pane->showCategory(all);
    deliverReads(*m_db->reader());
    QCOMPARE(pane->allChannelsLoaded(), 1000);
    QCOMPARE(pane->pendingCount(), 1000 - LivePane::kFirstBatch);
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(-1, u"live"_s, 0, 0, 1000)));
    // Shown again while the next page is read: its answer is dropped.
    {
        ReaderHold hold(*m_db->reader());
        pane->runPageRead();
        QVERIFY(pane->isReadingPage());
        QCOMPARE(pane->allChannelsLoaded(), 1000);
        pane->showCategory(all); // the first page asked anew, behind the second
    }
    deliverReads(*m_db->reader());
    QVERIFY(!pane->isReadingPage());
    QCOMPARE(pane->allChannelsLoaded(), 1000);
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(-1, u"live"_s, 0, 0, 1000)));
    // A category mid-fill: its rows alone.
    pane->runPageRead();
    deliverReads(*m_db->reader());
    pane->runFillTick();
    QVERIFY(pane->pendingCount() > 0);
    pane->showCategory(news);
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(news.id, u"live"_s, 0, 0, -1)));
    QVERIFY(!pane->isPaging());
}

void TstLivePane::firstPageOnTheReader_data()
{
    QTest::addColumn<QString>("meanwhile"); // what happens while the first page is out
    QTest::newRow("nothing") << QString();
    QTest::newRow("another category") << u"category"_s;
    QTest::newRow("another order") << u"sort"_s;
    QTest::newRow("a channel revealed") << u"reveal"_s;
    QTest::newRow("a reveal taken back") << u"unreveal"_s;
    QTest::newRow("store closed") << u"close"_s;
    QTest::newRow("pane deleted") << u"delete"_s;
    QTest::newRow("no reader") << u"noreader"_s;
}

void TstLivePane::firstPageOnTheReader()
{
    QFETCH(QString, meanwhile);
    const storage::CategoryRow news = category(1, 60);
    const storage::CategoryRow sport = category(2, 1440, u"Sport"_s);
    const QList<storage::ContentRow> firstPage = m_db->contentFor(-1, u"live"_s, 0, 0, 1000);
    const int revealed = firstPage.at(299).xtreamId;
    auto pane = makePane();
    pane->show();
    if (meanwhile == u"noreader"_s)
        pane->setShowEpgOnCards(false); // All Channels is the reader's first read
    pane->showCategory(news);
    QVERIFY(fillToEnd(*pane));
    const QStringList before = names(*pane);
    storage::CategoryRow all;
    all.id = -1;
    if (meanwhile == u"noreader"_s) {
        FileMovedAside aside(m_db->filePath());
        QVERIFY(aside.moved());
        pane->showCategory(all);
        QVERIFY(pageListed(*pane)); // answered here once the reader failed
        QVERIFY(aside.restore());
        QVERIFY(!m_db->reader()->isUsable());
        QVERIFY(fillToEnd(*pane));
        QCOMPARE(listedIds(*pane), xtreamIds(firstPage));
        // The next time, at once.
        pane->showCategory(all);
        QVERIFY(!pane->isReadingPage());
        QCOMPARE(pane->list()->count(), LivePane::kFirstBatch);
        return;
    }
    {
        ReaderHold hold(*m_db->reader());
        pane->showCategory(all);
        // The rows shown stay, still and unpaged, until the page comes.
        QVERIFY(pane->isReadingPage());
        QVERIFY(!pane->isPaging());
        QVERIFY(!pane->isFilling());
        QCOMPARE(names(*pane), before);
        QCOMPARE(pane->channelCount(), 60);
        if (meanwhile == u"category"_s) {
            pane->showCategory(sport);
        } else if (meanwhile == u"sort"_s) {
            pane->cycleSort();
        } else if (meanwhile == u"reveal"_s || meanwhile == u"unreveal"_s) {
            pane->revealChannel(revealed);
            QCOMPARE(pane->list()->currentRow(), -1);
            if (meanwhile == u"unreveal"_s)
                pane->revealChannel(0);
        } else if (meanwhile == u"close"_s) {
            hold.releaseElsewhere();
            m_db->close();
        } else if (meanwhile == u"delete"_s) {
            pane.reset();
        }
    }
    if (meanwhile == u"delete"_s) {
        QVERIFY(drainReader(*m_db->reader())); // the answer comes back to no one
        return;
    }
    if (meanwhile == u"close"_s) {
        QCoreApplication::processEvents();
        QVERIFY(!pane->isReadingPage());
        QCOMPARE(names(*pane), before);
        return;
    }
    deliverReads(*m_db->reader());
    QVERIFY(!pane->isReadingPage());
    QVERIFY(fillToEnd(*pane));
    if (meanwhile == u"category"_s) {
        // The late page is dropped: the category's rows alone.
        QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(sport.id, u"live"_s, 0, 0, -1)));
        QVERIFY(!pane->isPaging());
        return;
    }
    const int sort = meanwhile == u"sort"_s ? 5 : 0;
    QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(-1, u"live"_s, sort, 0, 1000)));
    QCOMPARE(pane->shownRows().size(), 1000);
    QCOMPARE(pane->allChannelsLoaded(), 1000);
    QCOMPARE(pane->channelCount(), 1500);
    QVERIFY(pane->isPaging());
    if (meanwhile == u"reveal"_s)
        QCOMPARE(pane->list()->currentRow(), 299); // the revealed channel's place in the page
    if (meanwhile == u"unreveal"_s)
        QCOMPARE(pane->list()->currentRow(), -1);
    // The pager that read the first page reads on from there.
    pane->runPageRead();
    QVERIFY(pageListed(*pane));
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(-1, u"live"_s, sort, 0, 1500)));
}

void TstLivePane::longListPutOutOfSight()
{
    const storage::CategoryRow big = category(1, 2500);
    const storage::CategoryRow news = category(2, 20, u"News"_s);
    auto pane = makePane();
    // 1 ms a look: a turn frees the slices its budget buys.
    pane->setFillClock(steppingClock(1000000));
    pane->show();
    pane->showCategory(big);
    QVERIFY(fillToEnd(*pane));
    QPointer<QListWidget> old = pane->list();
    QCOMPARE(old->count(), 2500);
    // All Channels replaces it: a fresh list with the first rows, the old one out of sight.
    storage::CategoryRow all;
    all.id = -1;
    pane->showCategory(all);
    deliverReads(*m_db->reader());
    QVERIFY(pane->list() != old.data());
    QVERIFY(!old->isVisible());
    QVERIFY(pane->list()->isVisible());
    QCOMPARE(pane->list()->count(), LivePane::kFirstBatch);
    QCOMPARE(pane->retiredRowCount(), 2500);
    // Each turn frees at most what its budget buys, until the old list is gone.
    int left = pane->retiredRowCount();
    int turns = 0;
    while (old && turns < 100) {
        pane->runFreeTick();
        const int now = pane->retiredRowCount();
        QVERIFY(left - now <= LivePane::kFreeBudgetMs * LivePane::kFreeSlice);
        left = now;
        ++turns;
    }
    QVERIFY(!old);
    QVERIFY(turns > 1);
    QCOMPARE(pane->retiredRowCount(), 0);
    // The fresh list does all the old one did: the fill, paging at its end, activation.
    QVERIFY(fillToEnd(*pane));
    QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(-1, u"live"_s, 0, 0, 1000)));
    QScrollBar *bar = pane->list()->verticalScrollBar();
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kWaitMs);
    bar->setValue(bar->maximum());
    QVERIFY(pane->isReadingPage());
    QVERIFY(pageListed(*pane));
    QSignalSpy selected(pane.get(), &LivePane::contentSelected);
    emit pane->list()->itemActivated(pane->list()->item(1));
    QTRY_COMPARE_WITH_TIMEOUT(selected.count(), 1, kWaitMs);
    QCOMPARE(selected.at(0).at(0).value<storage::ContentRow>().xtreamId, pane->shownRows().at(1).xtreamId);
    QTest::mousePress(pane->list()->viewport(), Qt::LeftButton, {},
                      pane->list()->visualItemRect(pane->list()->item(2)).center());
    QCOMPARE(pane->delegate()->hoveredRow(), 2);
    QTest::mouseRelease(pane->list()->viewport(), Qt::LeftButton);
    // A short list is emptied in place.
    QListWidget *current = pane->list();
    pane->showCategory(news);
    QCOMPARE(pane->list(), current);
    QCOMPARE(listedIds(*pane), xtreamIds(m_db->contentFor(news.id, u"live"_s, 0, 0, -1)));
}

void TstLivePane::sortCycle()
{
    const storage::CategoryRow news = category(1, 3);
    m_raw->exec(u"UPDATE live_streams SET name = 'beta' WHERE stream_id = 10001"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'Alpha' WHERE stream_id = 10002"_s);
    m_raw->exec(u"UPDATE live_streams SET name = 'gamma' WHERE stream_id = 10003"_s);
    auto pane = makePane();
    pane->showCategory(news);
    QCOMPARE(names(*pane), (QStringList{u"beta"_s, u"Alpha"_s, u"gamma"_s}));
    const struct {
        int code;
        const char *tip;
        QStringList order;
    } steps[] = {
        {5, "Sort A-Z", {u"Alpha"_s, u"beta"_s, u"gamma"_s}},
        {6, "Sort Z-A", {u"gamma"_s, u"beta"_s, u"Alpha"_s}},
        {0, "Sort", {u"beta"_s, u"Alpha"_s, u"gamma"_s}},
    };
    for (const auto &step : steps) {
        pane->cycleSort();
        QCOMPARE(pane->sortCode(), step.code);
        QCOMPARE(pane->searchField()->trailingAction()->toolTip(), QString::fromLatin1(step.tip));
        QCOMPARE(names(*pane), step.order);
    }
}

void TstLivePane::revealChannel_data()
{
    QTest::addColumn<int>("xtreamId");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selectedRow");
    QTest::newRow("listed") << 10010 << 50 << 9;
    QTest::newRow("still pending") << 10090 << 90 << 89;
    QTest::newRow("not in the category") << 99999 << 120 << -1;
    QTest::newRow("id zero") << 0 << 50 << -1;
}

void TstLivePane::revealChannel()
{
    QFETCH(int, xtreamId);
    QFETCH(int, count);
    QFETCH(int, selectedRow);
    const storage::CategoryRow news = category(1, 120);
    auto pane = makePane();
    pane->show();
    pane->showCategory(news);
    pane->revealChannel(xtreamId);
    QCOMPARE(pane->list()->count(), count);
    QCOMPARE(pane->list()->currentRow(), selectedRow);
    QCOMPARE(pane->isFilling(), count < 120);
    if (selectedRow >= 0) {
        const QRect shown = pane->list()->visualItemRect(pane->list()->item(selectedRow));
        QVERIFY(pane->list()->viewport()->rect().contains(shown));
    }
}

void TstLivePane::logosWaitUnderTheirAddress()
{
    const storage::CategoryRow news = category(1, 3);
    m_raw->exec(u"UPDATE live_streams SET stream_icon = 'http://logos.test/same.png' WHERE stream_id IN (10001, 10002)"_s);
    m_raw->exec(u"UPDATE live_streams SET stream_icon = '' WHERE stream_id = 10003"_s);
    auto pane = makePane();
    pane->showCategory(news);
    // One request for the shared address, none for the row without one.
    QCOMPARE(m_fetched, QStringList{u"http://logos.test/same.png"_s});
    QImage logo(24, 24, QImage::Format_ARGB32);
    logo.fill(Qt::green);
    pane->onLogoReady(u"http://logos.test/other.png"_s, logo);
    pane->onLogoReady(u"http://logos.test/same.png"_s, logo);
    for (int row : {0, 1})
        QCOMPARE(pane->list()->item(row)->data(LiveChannelDelegate::LogoImageRole).value<QImage>(), logo);
    QVERIFY(!pane->list()->item(2)->data(LiveChannelDelegate::LogoImageRole).isValid());
    // A late arrival after the list was reset touches nothing.
    pane->showCategory(news);
    pane->clearChannelList();
    pane->onLogoReady(u"http://logos.test/same.png"_s, logo);
    QCOMPARE(pane->list()->count(), 0);
}

// The waiting items of a long list are kept in several tables: a logo reaches
// rows thousands apart, and a late one after a reload touches nothing.
void TstLivePane::logoSharedFarApart()
{
    const storage::CategoryRow big = category(1, 4300);
    m_raw->exec(u"UPDATE live_streams SET stream_icon = 'http://logos.test/far.png' WHERE stream_id IN (10002, 14250)"_s);
    auto pane = makePane();
    pane->showCategory(big);
    QVERIFY(fillToEnd(*pane));
    QVERIFY(m_fetched.contains(u"http://logos.test/far.png"_s));
    QImage logo(24, 24, QImage::Format_ARGB32);
    logo.fill(Qt::green);
    pane->onLogoReady(u"http://logos.test/far.png"_s, logo);
    for (int row : {1, 4249})
        QCOMPARE(pane->list()->item(row)->data(LiveChannelDelegate::LogoImageRole).value<QImage>(), logo);
    QVERIFY(!pane->list()->item(4250)->data(LiveChannelDelegate::LogoImageRole).isValid());
    // Listed again: the old tables go with the old list, freed in turns.
    pane->showCategory(big);
    pane->onLogoReady(u"http://ch10003.tv.logo/"_s, logo);
    for (int i = 0; i < 100 && (pane->retiredRowCount() > 0 || pane->isFilling()); ++i) {
        pane->runFreeTick();
        pane->runFillTick();
    }
    QCOMPARE(pane->retiredRowCount(), 0);
    QVERIFY(!pane->list()->item(2)->data(LiveChannelDelegate::LogoImageRole).isValid());
}

void TstLivePane::guideLineAndTick()
{
    const storage::CategoryRow news = category(1, 3);
    // Overlapping entries on channel 1: the later start is the one on air.
    m_raw->programme(u"ch10001.tv"_s, kNow - 3600, kNow + 3600, u"Long Show"_s);
    m_raw->programme(u"ch10001.tv"_s, kNow - 600, kNow + 60, u"Breaking"_s);
    m_raw->programme(u"ch10002.tv"_s, kNow - 600, QVariant(), u"Open End"_s);
    auto pane = makePane();
    qint64 now = kNow;
    pane->setClock([&now] { return now; });
    pane->showCategory(news);
    const auto title = [&](int row) {
        return pane->list()->item(row)->data(LiveChannelDelegate::NowTitleRole).toString();
    };
    const auto hasNow = [&](int row) { return pane->list()->item(row)->data(LiveChannelDelegate::HasNowRole).toBool(); };
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isReadingOnAir(), kWaitMs); // the store's reader answers after the rows
    QCOMPARE(title(0), u"Breaking"_s);
    QCOMPARE(pane->list()->item(0)->data(LiveChannelDelegate::NowStopRole).toLongLong(), kNow + 60);
    QCOMPARE(title(1), u"Open End"_s);
    QCOMPARE(pane->list()->item(1)->data(LiveChannelDelegate::NowStopRole).toLongLong(), 0);
    QVERIFY(!hasNow(2));
    QVERIFY(pane->isGuideTimerRunning());
    // The tick after the stop re-reads every row.
    now = kNow + 61;
    pane->runGuideTick();
    QTRY_COMPARE_WITH_TIMEOUT(title(0), u"Long Show"_s, kWaitMs);
    // The line off empties every row and stops the timer; on reads again.
    pane->setShowEpgOnCards(false);
    QVERIFY(!hasNow(0) && !hasNow(1) && title(0).isEmpty());
    QVERIFY(!pane->isGuideTimerRunning());
    pane->setShowEpgOnCards(true);
    QTRY_COMPARE_WITH_TIMEOUT(title(0), u"Long Show"_s, kWaitMs);
    QVERIFY(pane->isGuideTimerRunning());
}

void TstLivePane::programmesFollowTheRows()
{
    const storage::CategoryRow news = category(1, 60);
    m_raw->programme(u"ch10001.tv"_s, kNow - 600, kNow + 1200, u"Morning"_s);
    m_raw->programme(u"ch10003.tv"_s, kNow - 60, QVariant(), u"Evening"_s);
    m_raw->programme(u"ch10055.tv"_s, kNow - 60, kNow + 60, u"Late Row"_s);
    auto pane = makePane();
    const auto title = [&](int row) {
        return pane->list()->item(row)->data(LiveChannelDelegate::NowTitleRole).toString();
    };
    {
        orvanto::test::ReaderHold hold(*m_db->reader());
        pane->showCategory(news);
        // The rows first, the programmes when the reader answers.
        QCOMPARE(pane->list()->count(), LivePane::kFirstBatch);
        QCOMPARE(names(*pane).first(), u"Channel 0001"_s);
        QVERIFY(pane->isReadingOnAir());
        QVERIFY(!pane->list()->item(0)->data(LiveChannelDelegate::HasNowRole).toBool());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isReadingOnAir(), kWaitMs);
    // As the store's own read gives them, row by row.
    const QHash<QString, storage::EpgProgrammeRow> expected = m_db->currentProgrammesForAllChannels(kNow);
    QCOMPARE(expected.size(), 3);
    QCOMPARE(programmeMismatch(*pane->list(), expected), QString());
    QCOMPARE(title(0), u"Morning"_s);
    QCOMPARE(title(2), u"Evening"_s);
    // Rows added after the answer carry it too.
    while (pane->pendingCount() > 0)
        pane->runFillTick();
    QCOMPARE(title(54), u"Late Row"_s);
}

void TstLivePane::guideReplacedDuringARead()
{
    const storage::CategoryRow news = category(1, 3);
    m_raw->programme(u"ch10001.tv"_s, kNow - 600, kNow + 1200, u"Old Guide"_s);
    auto pane = makePane();
    const auto title = [&](int row) {
        return pane->list()->item(row)->data(LiveChannelDelegate::NowTitleRole).toString();
    };
    auto first = std::make_unique<orvanto::test::ReaderHold>(*m_db->reader());
    pane->showCategory(news);
    orvanto::test::ReaderHold second(*m_db->reader(), orvanto::test::ReaderHold::Start::Queued);
    first.reset();
    second.waitUntilHeld(); // the first read ran on the old guide; its answer is on its way
    // The guide is replaced meanwhile, and the pane told so.
    QVERIFY(m_raw->transaction());
    QCOMPARE(m_raw->exec(u"DELETE FROM epg_programmes"_s), QString());
    m_raw->programme(u"ch10001.tv"_s, kNow - 300, kNow + 900, u"New Guide"_s);
    m_raw->programme(u"ch10002.tv"_s, kNow - 300, kNow + 900, u"Also New"_s);
    QVERIFY(m_raw->commit());
    pane->refreshEpg();
    QCoreApplication::processEvents(); // the old answer lands, too late to be shown
    QVERIFY(pane->isReadingOnAir());
    QCOMPARE(title(0), QString());
    second.release();
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isReadingOnAir(), kWaitMs);
    QCOMPARE(title(0), u"New Guide"_s);
    QCOMPARE(title(1), u"Also New"_s);
    QVERIFY(!pane->list()->item(2)->data(LiveChannelDelegate::HasNowRole).toBool());
}

void TstLivePane::readOutlivedByPaneOrStore_data()
{
    QTest::addColumn<bool>("search"); // else the programmes on air
    QTest::addColumn<bool>("closeStore");
    QTest::newRow("on air, pane deleted") << false << false;
    QTest::newRow("on air, store closed") << false << true;
    QTest::newRow("search, pane deleted") << true << false;
    QTest::newRow("search, store closed") << true << true;
}

void TstLivePane::readOutlivedByPaneOrStore()
{
    QFETCH(bool, search);
    QFETCH(bool, closeStore);
    const storage::CategoryRow news = category(1, 3);
    m_raw->programme(u"ch10001.tv"_s, kNow - 600, kNow + 1200, u"Unseen"_s);
    auto pane = makePane();
    if (search) {
        pane->setShowEpgOnCards(false);
        storage::CategoryRow all;
        all.id = -1;
        pane->showCategory(all);
        QVERIFY(pageListed(*pane));
    }
    {
        orvanto::test::ReaderHold hold(*m_db->reader());
        if (search) {
            pane->searchField()->setText(u"channel 0002"_s);
            QVERIFY(pane->isSearching());
        } else {
            pane->showCategory(news);
            QVERIFY(pane->isReadingOnAir());
        }
        if (closeStore) {
            hold.releaseElsewhere();
            m_db->close();
        } else {
            pane.reset();
        }
    }
    if (!closeStore) {
        // The answer comes back to no one.
        QVERIFY(orvanto::test::readAndWait<int>(*m_db->reader(), [](const storage::PlaylistDb &) { return 0; }));
        return;
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // Nothing more comes: the rows as they were, the search over.
    QCOMPARE(names(*pane), (QStringList{u"Channel 0001"_s, u"Channel 0002"_s, u"Channel 0003"_s}));
    QVERIFY(!pane->list()->item(0)->data(LiveChannelDelegate::HasNowRole).toBool());
    QVERIFY(!pane->isSearching());
}

void TstLivePane::columnWidth_data()
{
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<int>("columnWidth");
    QTest::newRow("narrow") << 600 << 308;
    QTest::newRow("889") << 889 << 308;
    QTest::newRow("890") << 890 << 309;
    QTest::newRow("1000") << 1000 << 320;
    QTest::newRow("1380") << 1380 << 358;
    QTest::newRow("wide") << 2400 << 358;
}

void TstLivePane::columnWidth()
{
    QFETCH(int, paneWidth);
    QFETCH(int, columnWidth);
    QCOMPARE(LivePane::columnWidthFor(paneWidth), columnWidth);
    auto pane = makePane();
    pane->resize(paneWidth, 600);
    pane->show();
    QTRY_COMPARE_WITH_TIMEOUT(pane->listColumn()->width(), columnWidth, kWaitMs);
}

void TstLivePane::activationEmitsOnTheNextTurn()
{
    const storage::CategoryRow news = category(1, 3);
    auto pane = makePane();
    pane->showCategory(news);
    QSignalSpy selected(pane.get(), &LivePane::contentSelected);
    emit pane->list()->itemActivated(pane->list()->item(1));
    QCOMPARE(selected.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(selected.count(), 1, kWaitMs);
    QCOMPARE(selected.at(0).at(0).value<storage::ContentRow>().xtreamId, 10002);
}

void TstLivePane::screenshot_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << u"light"_s;
    QTest::newRow("dark") << u"dark"_s;
}

void TstLivePane::screenshot()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    const storage::CategoryRow news = category(1, 12);
    m_raw->programme(u"ch10001.tv"_s, kNow - 1200, kNow + 2400, u"Morning <b>Briefing</b>"_s);
    m_raw->programme(u"ch10003.tv"_s, kNow - 3000, kNow + 600, u"Match of the Day"_s);
    m_db->addFavorite(m_db->contentFor(news.id, u"live"_s, 0, 1, 1).value(0));
    // The pane is translucent: the page behind it gives the background.
    QWidget page;
    makeThemedPage(page, QSize(1000, 640));
    auto pane = makePane();
    pane->setParent(&page);
    pane->setGeometry(16, 16, 968, 608);
    pane->showCategory(news);
    pane->delegate()->setPlayingState(10003, LiveChannelDelegate::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isReadingOnAir(), kWaitMs);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!m_widgetEnv->saveScreenshot(&page, u"browse_live_pane_"_s + themeKey).isEmpty());
    pane.reset();
}

QTEST_MAIN(TstLivePane)
#include "tst_livepane.moc"
