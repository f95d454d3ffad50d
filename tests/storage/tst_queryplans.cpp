#include "storage/playlistdb.h"
#include "storage/private/listing.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QSqlQuery>
#include <QTest>

using storage::ContentKind;
using storage::SortCode;

namespace {

struct PlanRow {
    int id = 0;
    int parent = 0;
    QString detail;
};

} // namespace

// A deep page of a big catalogue must walk its order's index, not sort the
// whole table: no result differs when it does not, only the time it takes.
// SQLite matches an expression index only to the very same expression, so
// this asks SQLite itself which plan each listing order gets.
class TestQueryPlans : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private:
    QList<PlanRow> plan(const QString &sql, const QVariantList &binds) const
    {
        QList<PlanRow> rows;
        QSqlQuery query(m_raw->db());
        if (!query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
            return rows;
        for (const QVariant &value : binds)
            query.addBindValue(value);
        if (!query.exec())
            return rows;
        while (query.next())
            rows.append({query.value(0).toInt(), query.value(1).toInt(), query.value(3).toString()});
        return rows;
    }

    // -1: M3U channels.
    static const storage::detail::ListingTable &tableFor(int kind)
    {
        return kind < 0 ? storage::detail::m3uListingTable()
                        : storage::detail::listingTable(static_cast<ContentKind>(kind));
    }

    static QString describe(const QList<PlanRow> &rows)
    {
        QStringList lines;
        for (const PlanRow &row : rows)
            lines << QStringLiteral("%1/%2 %3").arg(row.id).arg(row.parent).arg(row.detail);
        return lines.join(QLatin1String(" | "));
    }

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init() { QVERIFY(openStore(QStringLiteral("plans"))); }
    void cleanup() { QVERIFY(closeStore()); }

    void pageWalksOrderIndex_data()
    {
        QTest::addColumn<int>("kind"); // -1: M3U channels
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("index");

        const int live = int(ContentKind::Live);
        const int movie = int(ContentKind::Movie);
        const int series = int(ContentKind::Series);
        QTest::newRow("live own") << live << 0 << "idx_live_streams_order_num";
        QTest::newRow("live added (own order)") << live << 1 << "idx_live_streams_order_num";
        QTest::newRow("live name a-z") << live << 5 << "idx_live_streams_order_name";
        QTest::newRow("live name z-a") << live << 6 << "idx_live_streams_order_name_desc";

        QTest::newRow("movie own") << movie << 0 << "idx_vod_streams_order_num";
        QTest::newRow("movie newest") << movie << 1 << "idx_vod_streams_order_added_desc";
        QTest::newRow("movie oldest") << movie << 2 << "idx_vod_streams_order_added";
        QTest::newRow("movie rating high") << movie << 3 << "idx_vod_streams_order_rating_desc";
        QTest::newRow("movie rating low") << movie << 4 << "idx_vod_streams_order_rating";
        QTest::newRow("movie name a-z") << movie << 5 << "idx_vod_streams_order_name_nocase";
        QTest::newRow("movie name z-a") << movie << 6 << "idx_vod_streams_order_name_nocase_desc";
        QTest::newRow("movie unknown code (own order)") << movie << 42 << "idx_vod_streams_order_num";

        QTest::newRow("series own") << series << 0 << "idx_series_order_num";
        QTest::newRow("series changed newest") << series << 1 << "idx_series_order_changed_desc";
        QTest::newRow("series changed oldest") << series << 2 << "idx_series_order_changed";
        QTest::newRow("series rating high") << series << 3 << "idx_series_order_rating_desc";
        QTest::newRow("series rating low") << series << 4 << "idx_series_order_rating";
        QTest::newRow("series name a-z") << series << 5 << "idx_series_order_name_nocase";
        QTest::newRow("series name z-a") << series << 6 << "idx_series_order_name_nocase_desc";

        QTest::newRow("m3u own") << -1 << 0 << "idx_m3u_channels_order_index";
        QTest::newRow("m3u name a-z") << -1 << 5 << "idx_m3u_channels_order_name";
        QTest::newRow("m3u name z-a") << -1 << 6 << "idx_m3u_channels_order_name_desc";
    }

    void pageWalksOrderIndex()
    {
        QFETCH(int, kind);
        QFETCH(int, sort);
        QFETCH(QString, index);
        const storage::detail::ListingTable &table = tableFor(kind);
        const QString sql = storage::detail::pageStatement(table, storage::sortCodeFrom(sort),
                                                                 storage::detail::wholeKindSource(table, QString()), true);
        const QList<PlanRow> rows = plan(sql, {50, 90000});
        QVERIFY2(!rows.isEmpty(), qPrintable(sql));

        // The row that reads the index picks the page; nothing beside it may sort.
        const auto reads = std::find_if(rows.cbegin(), rows.cend(), [&](const PlanRow &row) {
            return row.detail.contains(QStringLiteral("INDEX %1").arg(index))
                && !row.detail.contains(QStringLiteral("INDEX %1_").arg(index));
        });
        QVERIFY2(reads != rows.cend(), qPrintable(describe(rows)));
        for (const PlanRow &row : rows) {
            QVERIFY2(row.parent != reads->parent
                         || !row.detail.startsWith(QLatin1String("USE TEMP B-TREE FOR ORDER BY")),
                     qPrintable(describe(rows)));
        }
    }

    // A page read from a known row: each stretch of the order is a run of
    // the order's index, forwards and backwards, whatever the key holds
    // (values, NULLs), with no sort of the table beside it.
    void keyedPageWalksOrderIndex_data() { pageWalksOrderIndex_data(); }

    void keyedPageWalksOrderIndex()
    {
        QFETCH(int, kind);
        QFETCH(int, sort);
        QFETCH(QString, index);
        const storage::detail::ListingTable &table = tableFor(kind);
        const storage::detail::ListingSource source = storage::detail::wholeKindSource(table, QString());
        const QList<storage::detail::KeyTerm> forwards =
            storage::detail::listingKey(table, storage::sortCodeFrom(sort), source);
        for (const auto &terms : {forwards, storage::detail::reversed(forwards)}) {
            for (const QVariant &value : {QVariant(7), QVariant(QMetaType::fromType<int>())}) {
                const QList<storage::detail::SeekPart> parts =
                    storage::detail::seekParts(terms, QVariantList(terms.size(), value));
                QVERIFY(!parts.isEmpty() || value.isNull());
                for (const storage::detail::SeekPart &part : parts) {
                    const QString sql = storage::detail::keyedPageStatement(table, terms, source, part);
                    const QList<PlanRow> rows = plan(sql, part.binds + QVariantList{50, 0});
                    QVERIFY2(!rows.isEmpty(), qPrintable(sql));
                    const QString all = sql + QLatin1String(" => ") + describe(rows);
                    // Either direction's index serves a run read backwards or
                    // one with its leading terms held.
                    const QString family = index.endsWith(QLatin1String("_desc")) ? index.chopped(5) : index;
                    const auto reads = std::find_if(rows.cbegin(), rows.cend(), [&](const PlanRow &row) {
                        return row.detail.contains(QStringLiteral("INDEX %1").arg(family));
                    });
                    QVERIFY2(reads != rows.cend(), qPrintable(all));
                    for (const PlanRow &row : rows) {
                        QVERIFY2(row.parent != reads->parent
                                     || !row.detail.startsWith(QLatin1String("USE TEMP B-TREE")),
                                 qPrintable(all));
                    }
                }
            }
        }
    }

    // Every open looks for rows without a folded name (the backfill's read);
    // in a big catalogue that must be a look into the partial index, which
    // holds none once they are filled, not a walk of every row.
    void unfoldedRowsComeFromTheirIndex_data()
    {
        QTest::addColumn<QString>("table");
        for (const char *table : {"live_streams", "vod_streams", "series"})
            QTest::newRow(table) << QString::fromLatin1(table);
    }

    void unfoldedRowsComeFromTheirIndex()
    {
        QFETCH(QString, table);
        const QList<PlanRow> rows =
            plan(QStringLiteral("SELECT rowid, name FROM %1 WHERE folded_name IS NULL").arg(table), {});
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().detail.startsWith(QStringLiteral("SEARCH %1 USING INDEX idx_%1_unfolded").arg(table)),
                 qPrintable(describe(rows)));
    }

    // One category's page or count reads the category's links through their
    // index and each linked row by id; walking every link of the kind (or the
    // whole table) costs a big catalogue tens of milliseconds per category.
    void categoryStartsFromLinks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("form"); // 0: whole category, 1: a page of it, 2: its count
        for (const ContentKind kind : {ContentKind::Live, ContentKind::Movie, ContentKind::Series}) {
            const QString name(storage::contentKindText(kind));
            QTest::addRow("%s listing", qPrintable(name)) << int(kind) << 0;
            QTest::addRow("%s page", qPrintable(name)) << int(kind) << 1;
            QTest::addRow("%s count", qPrintable(name)) << int(kind) << 2;
        }
    }

    void categoryStartsFromLinks()
    {
        QFETCH(int, kind);
        QFETCH(int, form);
        const storage::detail::ListingTable &table = storage::detail::listingTable(static_cast<ContentKind>(kind));
        const storage::detail::ListingSource source = storage::detail::categorySource(table);
        QStringList statements;
        if (form == 2) {
            statements << storage::detail::countStatement(source);
        } else {
            for (const storage::detail::ListingOrder &order : table.orders)
                statements << storage::detail::pageStatement(table, order.code, source, form == 1);
        }
        for (const QString &sql : statements) {
            const QList<PlanRow> rows = plan(sql, form == 1 ? QVariantList{1, 50, 0} : QVariantList{1});
            QVERIFY2(!rows.isEmpty(), qPrintable(sql));
            const QString all = describe(rows);
            QVERIFY2(all.contains(QLatin1String("SEARCH cc USING INDEX idx_content_categories_lookup "
                                                "(type=? AND category_id=?)")),
                     qPrintable(all));
            for (const PlanRow &row : rows) {
                QVERIFY2(!row.detail.startsWith(QLatin1String("SCAN ")), qPrintable(all));
                QVERIFY2(!row.detail.contains(QLatin1String("sqlite_autoindex_content_categories")), qPrintable(all));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestQueryPlans)
#include "tst_queryplans.moc"
