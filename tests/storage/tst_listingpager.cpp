#include "storage/listingpager.h"
#include "storage/folding.h"
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "support/testpart.h"
#include "storagefixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using orvanto::test::RawDb;
using storage::ContentRow;
using storage::ListingPager;
using storage::PlaylistDb;

namespace {

// Every field a screen reads, so a page differs from its offset twin in one line.
QStringList described(const QList<ContentRow> &rows)
{
    QStringList out;
    for (const ContentRow &r : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15")
                   .arg(r.id)
                   .arg(r.categoryId)
                   .arg(r.type)
                   .arg(r.xtreamId)
                   .arg(r.seriesId)
                   .arg(r.name, r.url, r.iconUrl, r.epgChannelId, r.containerExtension)
                   .arg(r.rating)
                   .arg(r.addedAt)
                   .arg(r.hasArchive)
                   .arg(r.archiveDays)
                   .arg(r.directSource ? QStringLiteral("=") + *r.directSource : QStringLiteral("-"));
    return out;
}

// Names that tie without regard to case, sort apart only by case, lie
// outside ASCII (where NOCASE folds nothing), are empty or NULL.
const char *const kNames[] = {"Alpha", "alpha", "ALPHA", "Éclair", "éclair", "Zebra", "zebra", "", nullptr, "Ærø",
                              "İstanbul", "straße", "Straße", "中文", "b", "B", "Ab", "ab", "Łódź", "żurek"};
constexpr int kNameCount = int(sizeof(kNames) / sizeof(kNames[0]));

// Deterministic and spread enough that ties cross page boundaries.
struct Dice {
    quint32 state = 12345; // one seed per kind, so each fills alone
    int roll(int n)
    {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % quint32(n));
    }
};

QVariant nameFor(Dice &dice, int id)
{
    const char *base = kNames[dice.roll(kNameCount)];
    if (!base)
        return QVariant(QMetaType::fromType<QString>());
    const QString name = *base ? QString::fromUtf8(base) : QStringLiteral("");
    // One in three bare, so whole runs of rows share a name.
    return dice.roll(3) == 0 ? name : name + QStringLiteral(" %1").arg(id % 37);
}

QVariant maybe(Dice &dice, int nullInTen, const QVariant &value)
{
    return dice.roll(10) < nullInTen ? QVariant(value.metaType()) : value;
}

} // namespace

// Pages read by key must be the very pages read by offset: every listing
// order, the whole kind with and without hidden categories, one category;
// read in a row as a growing list does, and by jumps to either end, to page
// boundaries and between known rows.
class TestListingPager : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<orvanto::test::TestEnv> m_env;
    std::unique_ptr<PlaylistDb> m_panel;
    std::unique_ptr<PlaylistDb> m_m3u;
    int m_m3uGroup = 0;

    void exec(RawDb &raw, const QString &sql, const QVariantList &binds)
    {
        QCOMPARE(raw.exec(sql, binds), QString());
    }

    // Only the kinds of this run's part.
    void fillPanel(RawDb &raw)
    {
        using orvanto::test::inTestPartGroup;
        QVERIFY(raw.transaction());
        for (const char *type : {"live", "vod", "series"}) {
            for (int c = 1; c <= 3; ++c)
                raw.category(c, QLatin1String(type), QStringLiteral("Category %1").arg(c), c);
        }
        Dice dice{1};
        for (int id = 1; id <= 900 && inTestPartGroup("live"); ++id) {
            const QVariant name = nameFor(dice, id);
            exec(raw,
                 QStringLiteral("INSERT INTO live_streams (stream_id, num, name, folded_name, stream_icon, "
                                "epg_channel_id, tv_archive, tv_archive_duration, direct_source) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id * 7, maybe(dice, 1, dice.roll(200)), name, storage::foldForSearch(name.toString()),
                  QStringLiteral("icon%1").arg(id), QStringLiteral("epg%1").arg(id % 50), id % 4, id % 8,
                  maybe(dice, 5, QStringLiteral("http://direct/%1").arg(id))});
            raw.link(QStringLiteral("live"), id * 7, 1 + id % 3);
        }
        dice = Dice{2};
        for (int id = 1; id <= 900 && inTestPartGroup("movie"); ++id) {
            const QVariant name = nameFor(dice, id);
            exec(raw,
                 QStringLiteral("INSERT INTO vod_streams (stream_id, num, name, folded_name, stream_icon, added, "
                                "rating, container_extension, direct_source) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id + 100000, maybe(dice, 1, dice.roll(300)), name, storage::foldForSearch(name.toString()),
                  QStringLiteral("poster%1").arg(id), maybe(dice, 2, qint64(dice.roll(40)) * 86400000),
                  maybe(dice, 2, dice.roll(20) / 2.0), QStringLiteral("mkv"), maybe(dice, 5, QStringLiteral(""))});
            raw.link(QStringLiteral("movie"), id + 100000, 1 + id % 3);
            if (id % 5 == 0)
                raw.link(QStringLiteral("movie"), id + 100000, 1 + (id + 1) % 3);
        }
        dice = Dice{3};
        for (int id = 1; id <= 900 && inTestPartGroup("series"); ++id) {
            const QVariant name = nameFor(dice, id);
            exec(raw,
                 QStringLiteral("INSERT INTO series (series_id, num, name, folded_name, cover, last_modified, "
                                "release_date, rating) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id + 500000, maybe(dice, 1, dice.roll(100)), name, storage::foldForSearch(name.toString()),
                  QStringLiteral("cover%1").arg(id), maybe(dice, 4, qint64(dice.roll(30)) * 1000),
                  maybe(dice, 3, qint64(dice.roll(30)) * 1000), maybe(dice, 3, dice.roll(10) * 1.0)});
            raw.link(QStringLiteral("series"), id + 500000, 1 + id % 3);
        }
        QVERIFY(raw.commit());
    }

    void fillM3u(RawDb &raw)
    {
        if (!orvanto::test::inTestPartGroup("m3u"))
            return;
        Dice dice;
        raw.category(0, QStringLiteral("live"), QStringLiteral("G1"));
        exec(raw, QStringLiteral("INSERT INTO categories (type, name) VALUES ('live', 'G2')"), {});
        const int g1 = raw.scalar(QStringLiteral("SELECT id FROM categories WHERE name = 'G1'")).toInt();
        m_m3uGroup = raw.scalar(QStringLiteral("SELECT id FROM categories WHERE name = 'G2'")).toInt();
        QVERIFY(raw.transaction());
        for (int i = 0; i < 900; ++i) {
            const QVariant name = nameFor(dice, i);
            const QVariant group = dice.roll(10) == 0 ? QVariant(QMetaType::fromType<int>())
                                                      : QVariant(dice.roll(2) ? g1 : m_m3uGroup);
            exec(raw,
                 QStringLiteral("INSERT INTO m3u_channels (category_id, sort_index, name, folded_name, url, tvg_id, "
                                "tvg_logo) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {group, dice.roll(400), name, storage::foldForSearch(name.toString()),
                  QStringLiteral("http://m/%1").arg(i), QStringLiteral("tvg%1").arg(i),
                  QStringLiteral("logo%1").arg(i)});
        }
        QVERIFY(raw.commit());
    }

    // Whole kind (-1), whole kind with a hidden category, or one category.
    PlaylistDb *prepare(bool m3u, int source)
    {
        PlaylistDb *db = m3u ? m_m3u.get() : m_panel.get();
        PlaylistDb::CategoryFilter filter;
        filter.isApi = !m3u;
        if (source == 1) {
            filter.active = true;
            filter.hiddenLive = {2};
            filter.hiddenMovie = {3};
            filter.hiddenSeries = {1};
            filter.hiddenM3u = {m_m3uGroup};
        }
        db->setCategoryFilter(filter);
        return db;
    }

    int categoryFor(bool m3u, int source, const QString &type) const
    {
        if (source != 2)
            return -1;
        if (m3u)
            return m_m3uGroup;
        RawDb raw(m_panel->filePath());
        return raw.categoryLocalId(2, storage::categoryTypeFor(type));
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<orvanto::test::TestEnv>();
        m_panel = std::make_unique<PlaylistDb>();
        QVERIFY(m_panel->open(1, QStringLiteral("pager-panel")));
        {
            RawDb raw(m_panel->filePath());
            QVERIFY(raw.ok());
            fillPanel(raw);
        }
        m_m3u = std::make_unique<PlaylistDb>();
        QVERIFY(m_m3u->open(2, QStringLiteral("pager-m3u")));
        QVERIFY(m_m3u->setMeta(QStringLiteral("kind"), QStringLiteral("m3u")));
        {
            RawDb raw(m_m3u->filePath());
            QVERIFY(raw.ok());
            fillM3u(raw);
        }
    }

    void cleanupTestCase()
    {
        m_panel.reset();
        m_m3u.reset();
        QVERIFY(PlaylistDb::deleteCacheFile(QStringLiteral("pager-panel")));
        QVERIFY(PlaylistDb::deleteCacheFile(QStringLiteral("pager-m3u")));
    }

    void pagesMatchOffsetPages_data()
    {
        QTest::addColumn<bool>("m3u");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("sort");
        QTest::addColumn<int>("source"); // 0 whole kind, 1 with hidden categories, 2 one category

        const char *const sources[] = {"whole", "hidden", "category"};
        struct Kind {
            const char *type;
            QList<int> sorts;
        };
        // 42: an unknown code is the own order; 1 on live channels too.
        const Kind kinds[] = {{"live", {0, 1, 5, 6}}, {"movie", {0, 1, 2, 3, 4, 5, 6, 42}},
                              {"series", {0, 1, 2, 3, 4, 5, 6, 42}}};
        // Parts: live and M3U channels; movies and series each with the
        // whole kind apart ("movie_whole") and the rest.
        for (const Kind &kind : kinds) {
            const QByteArray type(kind.type);
            const QByteArray whole = type == "live" ? type : type + "_whole";
            for (int sort : kind.sorts) {
                for (int source = 0; source < 3; ++source) {
                    if (orvanto::test::inTestPart(source == 0 ? whole.constData() : kind.type))
                        QTest::addRow("%s sort %d %s", kind.type, sort, sources[source])
                            << false << QString::fromLatin1(kind.type) << sort << source;
                }
            }
        }
        for (int sort : {0, 5, 6, 1}) {
            for (int source = 0; source < 3 && orvanto::test::inTestPart("m3u"); ++source)
                QTest::addRow("m3u sort %d %s", sort, sources[source]) << true << QStringLiteral("live") << sort
                                                                        << source;
        }
    }

    void pagesMatchOffsetPages()
    {
        QFETCH(bool, m3u);
        QFETCH(QString, type);
        QFETCH(int, sort);
        QFETCH(int, source);
        PlaylistDb *db = prepare(m3u, source);
        const int category = categoryFor(m3u, source, type);
        const int total = db->contentCountFor(category, type);
        QVERIFY2(total > 200, qPrintable(QString::number(total)));
        const QList<ContentRow> all = db->contentFor(category, type, sort, 0, -1);
        QCOMPARE(all.size(), total);

        // In a row, in the grid's growing batches, reading ahead on the
        // store's reader meanwhile; then as a scrolling grid walks it, each
        // page once the pager has it in hand from the rows read ahead.
        for (const bool whenReady : {false, true}) {
            ListingPager pager(db, category, type, sort, total, ListingPager::ReadAhead::OnReader);
            int readied = 0, waited = 0;
            pager.setOnReady([&readied] { ++readied; });
            QList<ContentRow> walked;
            int batch = 40;
            while (walked.size() < total) {
                const int offset = int(walked.size());
                if (whenReady && !pager.ready(offset, batch)) {
                    ++waited;
                    const int before = readied;
                    QTRY_VERIFY(readied > before);
                    QVERIFY(pager.ready(offset, batch));
                }
                const QList<ContentRow> page = pager.page(offset, batch);
                QCOMPARE(described(page), described(db->contentFor(category, type, sort, offset, batch)));
                QVERIFY(!page.isEmpty());
                walked += page;
                batch = qMin(batch + 10, 100);
            }
            QCOMPARE(described(walked), described(all));
            QCOMPARE(waited > 0, whenReady);
            QVERIFY(pager.ready(total, 40));
            QVERIFY(pager.page(total, 40).isEmpty());
        }

        // Jumps on one pager: to the end first (nothing known yet), then
        // next to and between the rows it came to know.
        const std::pair<int, int> jumps[] = {
            {total - 40, 40},      // the last page
            {total - 1, 1},        // the last row
            {0, 40},               // the first page
            {total / 2, 50},       // the middle, far from anything known
            {total / 2 + 50, 50},  // right after a known page
            {total / 2 - 50, 50},  // right before one
            {total / 2 - 20, 60},  // over a known boundary
            {total / 3, 37},       // between known rows, nearer the start
            {total - 100, 60},     // near the end
            {total - 30, 100},     // past the end: the rest
            {41, 1},               // one row inside the first page's reach
        };
        ListingPager jumper(db, category, type, sort, total);
        ListingPager blind(db, category, type, sort); // not told the total
        for (const auto &[offset, count] : jumps) {
            const QStringList expected = described(db->contentFor(category, type, sort, offset, count));
            QCOMPARE(described(jumper.page(offset, count)), expected);
            QCOMPARE(described(blind.page(offset, count)), expected);
        }
        QVERIFY(jumper.knownKeys() > 10);
    }

    // A key from another order is not a place in this one: no rows, not
    // someone else's rows.
    void foreignKeyGivesNothing()
    {
        if (!orvanto::test::inTestPart("movie"))
            QSKIP("runs with the movies");
        prepare(false, 0);
        const PlaylistDb::KeyedPage byName =
            m_panel->contentPageFrom(-1, QStringLiteral("movie"), 5, {}, false, 0, 10);
        QCOMPARE(byName.rows.size(), 10);
        QVERIFY(!byName.last.isEmpty());
        const PlaylistDb::KeyedPage own =
            m_panel->contentPageFrom(-1, QStringLiteral("movie"), 0, byName.last, false, 0, 10);
        // The name order's key has three values, the own order's four.
        QVERIFY(own.rows.isEmpty());
        // Unknown kinds and empty pages answer nothing.
        QVERIFY(m_panel->contentPageFrom(-1, QStringLiteral("music"), 0, {}, false, 0, 10).rows.isEmpty());
        QVERIFY(m_panel->contentPageFrom(-1, QStringLiteral("movie"), 0, {}, false, 0, 0).rows.isEmpty());
        ListingPager none(nullptr, -1, QStringLiteral("movie"), 0, 10);
        QVERIFY(none.page(0, 10).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestListingPager)
#include "tst_listingpager.moc"
