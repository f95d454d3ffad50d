/*
 * Checks that rewriting a stored catalogue ends in the same state as writing the new list into an
 * empty file. Each test has two stores: m_store takes the old list and then the new one, m_fresh
 * only the new one, and compareStores() sets tables, listings, counts, searches and index contents
 * side by side. Lists are built once as neutral Items and converted to the row type of each kind.
 * Row ids also show which way a rewrite went: ids up to the old highest mean that stored rows were
 * kept, higher ones that rows were written anew.
 */
#include "storage/folding.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "storagefixture.h"
#include "support/testenv.h"
#include "support/testpart.h"

#include <QSqlRecord>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using storage::PlaylistDb;
using storage::SyncWorker;

namespace {

using orvanto::test::inTestPart;
using orvanto::test::resultOf;

// One catalogue item, whatever its kind.
struct Item {
    // The panel's id, which becomes streamId or seriesId; it is not the row id that the database
    // assigns.
    int id = 0;
    std::optional<int> num;
    std::optional<QString> name;
    // The first entry also becomes the row's categoryId.
    QList<int> categories;
    std::optional<double> rating;
    std::optional<qint64> added;
    std::optional<QString> icon;
};

using Items = QList<Item>;

// Builds 405 items: ids 1001 to 1400, four twins from 2000 to 2003, and 2100 with nothing but an
// id. The changes in the data table address items by id or by position, so altering this list
// shifts what they hit.
Items baseItems()
{
    static const char *const words[] = {"Captain", "Night", "Crème", "Straße", "News", "Ocean", "Łódź", "Ærø"};
    Items items;
    for (int i = 1; i <= 400; ++i) {
        Item it;
        it.id = 1000 + i;
        it.num = i;
        // The words repeat but the number makes the name unique: i = 19 gives "Straße Crème 19".
        it.name = u"%1 %2 %3"_s.arg(QString::fromUtf8(words[i % 8]), QString::fromUtf8(words[(i / 8) % 8])).arg(i);
        it.categories = {1 + i % 12};
        // Every fifth item gets a second category, which can equal the first: i = 5 gives 6 and
        // 12, i = 10 gives 11 twice.
        if (i % 5 == 0)
            it.categories << 1 + (i * 7) % 12;
        // Ratings run from 0.0 to 8.9 and repeat after 90 items, dates after 37, so these orders
        // have ties as well.
        it.rating = (i % 90) / 10.0;
        it.added = 1700000000000LL + (i % 37) * 1000;
        it.icon = u"http://img.example/%1.png"_s.arg(i);
        items << it;
    }
    // Rows that tie in the listing orders: one number and names equal but
    // for case, so only their ids order them.
    for (int i = 0; i < 4; ++i) {
        Item it;
        it.id = 2000 + i;
        // Item 1007 has number 7 too, so five rows tie in that order.
        it.num = 7;
        it.name = i % 2 ? u"Twin"_s : u"TWIN"_s;
        it.categories = {3};
        it.icon = u"twin%1"_s.arg(i);
        // Inserting from front to back leaves the twins at positions 100, 140, 180 and 220; the
        // nameless item at 250 does not move them.
        items.insert(100 + 40 * i, it);
    }
    Item nameless;
    nameless.id = 2100;
    items.insert(250, nameless);
    return items;
}

// What a table row changes in the stored list to make the next one.
using Change = std::function<void(Items &)>;

// Returns the first match. The id must be in the list, and the reference must not be kept across
// an insert or removal.
Item &byId(Items &items, int id)
{
    for (Item &it : items) {
        if (it.id == id)
            return it;
    }
    Q_ASSERT(false);
    return items.first();
}

// What every kind's row takes alike.
template <typename Row>
void fillShared(Row &r, const Item &it)
{
    r.num = it.num;
    r.name = it.name;
    if (!it.categories.isEmpty())
        r.categoryId = it.categories.first();
    // Set even when the list is empty, so an item without categories carries an empty list but no
    // categoryId.
    r.categoryIds = it.categories;
}

// The unnamed pointer is never read; its type only selects the overload, since the return type
// cannot.
storage::LiveStreamRow toRow(const Item &it, storage::LiveStreamRow *)
{
    storage::LiveStreamRow r;
    r.streamId = it.id;
    r.streamIcon = it.icon;
    r.added = it.added;
    // Odd numbers have an archive and even ones do not; without a number the field stays unset.
    r.tvArchive = it.num ? std::optional<int>(*it.num % 2) : std::nullopt;
    r.epgChannelId = it.name ? std::optional<QString>(u"ch%1"_s.arg(it.id)) : std::nullopt;
    fillShared(r, it);
    return r;
}

storage::VodStreamRow toRow(const Item &it, storage::VodStreamRow *)
{
    storage::VodStreamRow r;
    r.streamId = it.id;
    // The title follows the name, so renaming a movie changes two fields of its row.
    r.title = it.name;
    r.streamIcon = it.icon;
    r.rating = it.rating;
    r.added = it.added;
    r.containerExtension = u"mkv"_s;
    fillShared(r, it);
    return r;
}

storage::SeriesRow toRow(const Item &it, storage::SeriesRow *)
{
    storage::SeriesRow r;
    r.seriesId = it.id;
    r.cover = it.icon;
    r.cast = u"Someone, Someone Else"_s;
    r.rating = it.rating;
    // A series has no added date here; the item's date goes into its change date.
    r.lastModified = it.added;
    fillShared(r, it);
    return r;
}

template <typename Row>
QList<Row> rowsOf(const Items &items)
{
    QList<Row> rows;
    // The null pointer only names the wanted row type for toRow().
    for (const Item &it : items)
        rows << toRow(it, static_cast<Row *>(nullptr));
    return rows;
}

struct Kind {
    QString type;         // content kind
    QString categoryType; // categories kind
    QString table;
    QString idColumn;
};

// The position is the kind number used by the data table and by Store::write(): 0 live, 1 movie, 2
// series. Movies go by "movie" as content but by "vod" as categories.
const Kind kKinds[] = {
    {u"live"_s, u"live"_s, u"live_streams"_s, u"stream_id"_s},
    {u"movie"_s, u"vod"_s, u"vod_streams"_s, u"stream_id"_s},
    {u"series"_s, u"series"_s, u"series"_s, u"series_id"_s},
};

// A store with its own writer.
struct Store {
    PlaylistDb db;
    std::unique_ptr<orvanto::test::RawDb> raw;
    // Declared last and so destroyed first, before the raw connection and the database whose file
    // it is attached to.
    SyncWorker worker;

    bool open(const QString &publicId)
    {
        // Must come first, because the raw connection and the worker both take their path from the
        // opened database.
        if (!db.open(1, publicId))
            return false;
        raw = std::make_unique<orvanto::test::RawDb>(db.filePath());
        worker.attach(db.filePath());
        return raw->ok();
    }

    // Waits for the writer and returns its verdict, so the tables can be read as soon as this
    // returns.
    bool write(int kind, const Items &items)
    {
        switch (kind) {
        case 0: return resultOf(worker.insertLiveStreams(rowsOf<storage::LiveStreamRow>(items))).ok;
        case 1: return resultOf(worker.insertVodStreams(rowsOf<storage::VodStreamRow>(items))).ok;
        default: return resultOf(worker.insertSeries(rowsOf<storage::SeriesRow>(items))).ok;
        }
    }
};

// Rows stay in the order of the result, so equal dumps also mean equal sorting.
QString dump(const QList<storage::ContentRow> &rows)
{
    QStringList out;
    for (const auto &r : rows) {
        out << u"%1|%2|%3|%4|%5|%6|%7|%8|%9"_s.arg(r.id)
                   .arg(r.xtreamId)
                   .arg(r.name, r.iconUrl, r.categoryName)
                   .arg(r.rating)
                   .arg(r.addedAt)
                   .arg(r.hasArchive)
                   .arg(r.epgChannelId);
    }
    return out.join(u'\n');
}

// Every stored column but the row id, in panel id order.
QString tableDump(const orvanto::test::RawDb &raw, const Kind &kind)
{
    QSqlQuery q(raw.db());
    if (!q.exec(u"SELECT * FROM %1 ORDER BY %2"_s.arg(kind.table, kind.idColumn)))
        return u"failed"_s;
    QStringList out;
    while (q.next()) {
        QStringList values;
        // Starts at 1 to leave out the row id, which may differ between the stores. NULL is
        // spelled out and the type id is appended, so an empty text differs from NULL, and the
        // number 1 from the text "1".
        for (int c = 1; c < q.record().count(); ++c)
            values << (q.isNull(c) ? u"NULL"_s : q.value(c).toString() + u':' + QString::number(q.value(c).typeId()));
        out << values.join(u'|');
    }
    return out.join(u'\n');
}

} // namespace

// Lets a std::function travel through addColumn and QFETCH, which handle values by meta type.
Q_DECLARE_METATYPE(Change)

// A rewrite over stored rows edits only what changed when little did; every
// read must then answer exactly what it answers after the same list is
// written into an empty file.
class TstRewriteChanges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init();
    void cleanup();
    void readsAsAfterAFreshWrite_data();
    void readsAsAfterAFreshWrite();
    void failedRowLeavesEverything();
    void staleAidsRewriteEverything();

private:
    void compareStores(const Kind &kind);

    std::unique_ptr<orvanto::test::TestEnv> m_env;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<Store> m_fresh;
};

void TstRewriteChanges::init()
{
    m_store = std::make_unique<Store>();
    m_fresh = std::make_unique<Store>();
    QVERIFY(m_store->open(u"rewritten"_s));
    QVERIFY(m_fresh->open(u"fresh"_s));
    // Both stores get the same 12 categories for each kind, so any later difference comes from the
    // content writes.
    for (Store *s : {m_store.get(), m_fresh.get()}) {
        for (const Kind &kind : kKinds) {
            QList<storage::CategoryRow> cats;
            for (int c = 1; c <= 12; ++c)
                cats << storage::CategoryRow{0, c, kind.categoryType, u"Group %1"_s.arg(c), c};
            QVERIFY(resultOf(s->worker.replaceCategoriesForType(kind.categoryType, cats)));
        }
    }
}

void TstRewriteChanges::cleanup()
{
    // Both stores are closed before their files are deleted.
    m_store.reset();
    m_fresh.reset();
    QVERIFY(PlaylistDb::deleteCacheFile(u"rewritten"_s));
    QVERIFY(PlaylistDb::deleteCacheFile(u"fresh"_s));
}

// Expects no category filter on entry and clears it on both sides before the end, as a test may
// call this more than once. After a failure it returns early, leaving the later checks undone.
void TstRewriteChanges::compareStores(const Kind &kind)
{
    PlaylistDb &a = m_store->db;
    PlaylistDb &b = m_fresh->db;
    QCOMPARE(tableDump(*m_store->raw, kind), tableDump(*m_fresh->raw, kind));
    // Reads each sort code in full and then as a window of 20 rows from 95, so that paging is
    // compared as well as the whole order.
    for (int sort = 0; sort <= 6; ++sort) {
        QCOMPARE(dump(a.contentFor(-1, kind.type, sort, 0, -1)), dump(b.contentFor(-1, kind.type, sort, 0, -1)));
        QCOMPARE(dump(a.contentFor(-1, kind.type, sort, 95, 20)), dump(b.contentFor(-1, kind.type, sort, 95, 20)));
    }
    const QList<storage::CategoryRow> cats = a.categoriesFor(kind.categoryType);
    QCOMPARE(cats.size(), 12);
    for (const auto &cat : cats) {
        // A category's local id may differ between the stores, so it is looked up through the
        // panel's id.
        const int freshId = m_fresh->raw->categoryLocalId(cat.xtreamId, kind.categoryType);
        QCOMPARE(dump(a.contentFor(cat.id, kind.type, 5, 0, -1)), dump(b.contentFor(freshId, kind.type, 5, 0, -1)));
        QCOMPARE(a.contentCountFor(cat.id, kind.type), b.contentCountFor(freshId, kind.type));
    }
    // Keyed by category name, since local ids need not agree. A category missing from the counts
    // reads as 0, so a missing entry and a zero count are the same here.
    const auto byPanelId = [](const QHash<int, int> &counts, const PlaylistDb &db, const QString &type) {
        QMap<QString, int> out;
        const auto list = db.categoriesFor(type);
        for (const auto &cat : list)
            out.insert(cat.name, counts.value(cat.id));
        return out;
    };
    QCOMPARE(byPanelId(a.categoryContentCountsFor(kind.categoryType), a, kind.categoryType),
             byPanelId(b.categoryContentCountsFor(kind.categoryType), b, kind.categoryType));
    for (const QString &needle : {u"captain"_s, u"twin"_s, u"ode 3"_s, u"\"Night\""_s, u"Łódź 19"_s, u"zzz"_s}) {
        QCOMPARE(dump(a.searchContent(needle, kind.type, -1)), dump(b.searchContent(needle, kind.type, -1)));
        QCOMPARE(dump(a.searchContent(needle, kind.type, 3)), dump(b.searchContent(needle, kind.type, 3)));
    }
    PlaylistDb::CategoryFilter filter;
    // A reference into the filter, so the assignment below fills the set that belongs to this
    // kind.
    QSet<int> &hidden = kind.type == u"live"_s ? filter.hiddenLive
        : kind.type == u"movie"_s              ? filter.hiddenMovie
                                               : filter.hiddenSeries;
    hidden = {2, 5, 9};
    a.setCategoryFilter(filter);
    b.setCategoryFilter(filter);
    QCOMPARE(a.contentCountFor(-1, kind.type), b.contentCountFor(-1, kind.type));
    QCOMPARE(dump(a.contentFor(-1, kind.type, 0, 0, -1)), dump(b.contentFor(-1, kind.type, 0, 0, -1)));
    a.setCategoryFilter({});
    b.setCategoryFilter({});

    // The aids are current, and the search index holds each stored row once.
    const QString index = u"search_"_s + kind.type;
    for (const Store *s : {m_store.get(), m_fresh.get()}) {
        // The marker must equal the highest row id, or the reads compared above may have bypassed
        // the index.
        QCOMPARE(s->raw->scalar(u"SELECT value FROM meta WHERE key = 'read_aids_%1'"_s.arg(kind.type)).toString(),
                 s->raw->scalar(u"SELECT IFNULL(MAX(id), 0) FROM %1"_s.arg(kind.table)).toString());
    }
    for (const QString &phrase : {u"\"cap\""_s, u"\"twin\""_s, u"\"lodz\""_s, u"\"t 3\""_s}) {
        // Translates the index's row ids into panel ids, which are comparable between the stores.
        // The phrases may start or end inside a word: "t 3" occurs in "Captain Night 328".
        const QString hits = u"SELECT group_concat(%1) FROM (SELECT t.%1 FROM %2 t WHERE t.id IN (SELECT rowid FROM "
                             "%3 WHERE %3 MATCH ?) ORDER BY t.%1)"_s.arg(kind.idColumn, kind.table, index);
        QCOMPARE(m_store->raw->scalar(hits, {phrase}).toString(), m_fresh->raw->scalar(hits, {phrase}).toString());
        // Counts the index alone. An entry left behind by a removed row drops out of the join
        // above but still shows up here.
        const QString all = u"SELECT COUNT(*) FROM %1 WHERE %1 MATCH ?"_s.arg(index);
        QCOMPARE(m_store->raw->scalar(all, {phrase}).toInt(), m_fresh->raw->scalar(all, {phrase}).toInt());
    }
}

void TstRewriteChanges::readsAsAfterAFreshWrite_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("inPlace"); // some rows keep their stored row

    const Change same = [](Items &) {};
    const Change renamed = [](Items &items) { byId(items, 1150).name = u"Captain Renamed"_s; };
    const Change mixed = [](Items &items) {
        items.removeAt(10);
        // Position 200 is counted after the first removal. The two calls take out items 1011 and
        // 1199.
        items.removeAt(200);
        Item fresh;
        fresh.id = 5000;
        fresh.num = 33;
        fresh.name = u"Ocean Newcomer"_s;
        fresh.categories = {4, 8};
        items.insert(120, fresh);
        // Items 1300 to 1303 each change in one respect: links, a rating that becomes NULL, an
        // icon that becomes empty rather than NULL, and an accented name.
        byId(items, 1300).categories = {11};
        byId(items, 1301).rating.reset();
        byId(items, 1302).icon = u""_s;
        byId(items, 1303).name = u"Crème brûlée"_s;
    };
    // Parts: each kind, ties, other edits in place, whole rewrites.
    for (int kind = 0; kind < 3; ++kind) {
        const QByteArray k = kKinds[kind].type.toLatin1();
        if (!inTestPart(k.constData()))
            continue;
        QTest::newRow(k + ": the same list") << kind << same << true;
        QTest::newRow(k + ": one row renamed") << kind << renamed << true;
        QTest::newRow(k + ": rows added, removed and changed") << kind << mixed << true;
    }
    if (inTestPart("ties")) {
        // Swaps items 2000 and 2002, both named "TWIN" with number 7, so just their places in the
        // list change.
        QTest::newRow("tied rows swap places") << 1 << Change([](Items &items) { items.swapItemsAt(100, 180); }) << true;
        QTest::newRow("a row joins a tie before the others") << 1 << Change([](Items &items) {
            Item twin;
            twin.id = 2050;
            twin.num = 7;
            twin.name = u"twin"_s;
            // Placed at 3, ahead of item 1007 and the four twins it ties with, although its panel
            // id is higher than theirs.
            items.insert(3, twin);
        }) << true;
        QTest::newRow("a tied row changes") << 1 << Change([](Items &items) { byId(items, 2001).icon = u"other"_s; })
                                            << true;
    }
    if (inTestPart("edits")) {
        QTest::newRow("only links change") << 1 << Change([](Items &items) {
            // Appends, so the first category and with it categoryId stay as they were. Some rows
            // then name a category twice: item 1035 goes from 12, 6 to 12, 6, 12, 1.
            for (int i = 0; i < items.size(); i += 17)
                items[i].categories << 12 << 1;
        }) << true;
        QTest::newRow("values that never compare equal") << 1 << Change([](Items &items) {
            // NaN is unequal even to itself, -0.0 equals 0.0 despite different bits, and a lone
            // surrogate has no valid UTF-8 form. The second round of the test meets these values
            // again as stored ones.
            byId(items, 1010).rating = std::numeric_limits<double>::quiet_NaN();
            byId(items, 1020).rating = -0.0;
            byId(items, 1030).name = u"Lone \xd800 surrogate"_s;
            byId(items, 1040).icon.reset();
        }) << true;
        QTest::newRow("repeated ids in the new list") << 1 << Change([](Items &items) {
            Item copy = items.at(50);
            copy.name = u"Second copy"_s;
            items.insert(300, copy);
            // Item 1051 now occurs three times, with the original name between the two copies, so
            // it matters which occurrence wins.
            items.insert(2, copy);
        }) << true;
    }
    if (inTestPart("rewrites")) {
        QTest::newRow("most rows change") << 1 << Change([](Items &items) {
            // Touches 203 of the 405 rows, enough that the rewrite is expected to keep none of
            // them.
            for (int i = 0; i < items.size(); i += 2)
                items[i].icon = u"new"_s;
        }) << false;
        QTest::newRow("an entirely new list") << 2 << Change([](Items &items) {
            for (Item &it : items)
                it.id += 10000;
        }) << false;
        QTest::newRow("an empty list") << 0 << Change([](Items &items) { items.clear(); }) << false;
    }
}

void TstRewriteChanges::readsAsAfterAFreshWrite()
{
    QFETCH(int, kind);
    QFETCH(Change, change);
    QFETCH(bool, inPlace);
    const Kind &k = kKinds[kind];

    const Items before = baseItems();
    Items after = before;
    change(after);
    QVERIFY(m_store->write(kind, before));
    // Read between the two writes: rows at or below this id afterwards were kept from the first
    // one.
    const int oldHighest = m_store->raw->scalar(u"SELECT MAX(id) FROM %1"_s.arg(k.table)).toInt();
    QVERIFY(m_store->write(kind, after));
    QVERIFY(m_fresh->write(kind, after));

    QCOMPARE(m_store->raw->scalar(u"SELECT COUNT(*) FROM %1 WHERE id <= ?"_s.arg(k.table), {oldHighest}).toInt() > 0,
             inPlace);
    compareStores(k);
    // Later rewrites build on the edited index and counts.
    if (!after.isEmpty())
        after.removeAt(5);
    QVERIFY(m_store->write(kind, after));
    QVERIFY(m_fresh->write(kind, after));
    compareStores(k);
}

void TstRewriteChanges::failedRowLeavesEverything()
{
    if (!inTestPart("rewrites"))
        QSKIP("runs with the whole rewrites");
    const Items before = baseItems();
    QVERIFY(m_store->write(1, before));
    const QString tableBefore = tableDump(*m_store->raw, kKinds[1]);
    // The inner ORDER BY gives the joined text a fixed order, so two readings can be compared as
    // strings.
    const QString links = u"SELECT group_concat(xtream_id || ':' || category_id) FROM (SELECT * FROM "
                          "content_categories WHERE type = 'movie' ORDER BY 1, 2, 3)"_s;
    const QString linksBefore = m_store->raw->scalar(links).toString();
    const QString marker = u"SELECT value FROM meta WHERE key = 'read_aids_movie'"_s;
    const QString markerBefore = m_store->raw->scalar(marker).toString();
    // Makes one row fail inside the writer. The trigger fires on inserts only, so the test relies
    // on a renamed row being inserted and not updated.
    QCOMPARE(m_store->raw->exec(u"CREATE TRIGGER refuse BEFORE INSERT ON vod_streams WHEN NEW.name = 'Refused' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s),
             QString());

    Items after = before;
    // A harmless change earlier in the list than the refused row; it must be undone together with
    // the rest.
    byId(after, 1100).categories = {1, 2, 3};
    byId(after, 1200).name = u"Refused"_s;
    QVERIFY(!m_store->write(1, after));
    QCOMPARE(tableDump(*m_store->raw, kKinds[1]), tableBefore);
    QCOMPARE(m_store->raw->scalar(links).toString(), linksBefore);
    QCOMPARE(m_store->raw->scalar(marker).toString(), markerBefore);

    // The next rewrite starts from the untouched state.
    QCOMPARE(m_store->raw->exec(u"DROP TRIGGER refuse"_s), QString());
    // The same list goes through once the trigger is gone, which shows that the failed attempt
    // left nothing in the way.
    QVERIFY(m_store->write(1, after));
    QVERIFY(m_fresh->write(1, after));
    compareStores(kKinds[1]);
}

void TstRewriteChanges::staleAidsRewriteEverything()
{
    if (!inTestPart("rewrites"))
        QSKIP("runs with the whole rewrites");
    // Aids that no longer match the table cannot be edited row by row: the
    // rewrite writes every row anew and builds them again.
    const Items items = baseItems();
    QVERIFY(m_store->write(1, items));
    const int oldHighest = m_store->raw->scalar(u"SELECT MAX(id) FROM vod_streams"_s).toInt();
    // Only the marker goes; the table and the index still hold the right rows, so the rewrite has
    // to go by the marker.
    QCOMPARE(m_store->raw->exec(u"DELETE FROM meta WHERE key = 'read_aids_movie'"_s), QString());
    QVERIFY(m_store->write(1, items));
    QVERIFY(m_fresh->write(1, items));
    // Even the lowest id is new, so not one row was kept, although the list is the same; with a
    // current marker such a rewrite keeps rows.
    QVERIFY(m_store->raw->scalar(u"SELECT MIN(id) FROM vod_streams"_s).toInt() > oldHighest);
    compareStores(kKinds[1]);
}

QTEST_GUILESS_MAIN(TstRewriteChanges)
#include "tst_rewritechanges.moc"
