/*
 * Checks how parsed panel items turn into storage rows, one test slot per item kind plus one for
 * the JSON text of category ids. Each slot fills a few fields, converts, and reads the row back.
 * Unset fields must come out as empty optionals, and dates as milliseconds since the epoch. No
 * database is opened.
 */
#include "storage/panelrows.h"
#include "xtreamcodes/records.h"

#include <QTest>

class TestPanelRows : public QObject {
    Q_OBJECT

private slots:
    void categoryIdsJson()
    {
        // The text is compact and keeps list order, 12 before 7. An empty list and an absent one
        // both give no value, not "[]".
        QCOMPARE(storage::categoryIdsJson(QList<int>{12, 7}), std::optional<QString>(QStringLiteral("[12,7]")));
        QVERIFY(!storage::categoryIdsJson(QList<int>{}));
        QVERIFY(!storage::categoryIdsJson(std::nullopt));
    }

    void liveItem()
    {
        xtreamcodes::LiveStreamItem item;
        // An item left at its defaults still yields a row, with id 0 and no name.
        QCOMPARE(storage::toLiveStreamRow(item).streamId, 0);
        QVERIFY(!storage::toLiveStreamRow(item).name);

        item.streamId = 42;
        item.name = QStringLiteral("News");
        // Given in seconds and expected in milliseconds: 1700000000 becomes 1700000000000.
        item.added = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        item.categoryId = 3;
        item.categoryIds = QList<int>{3, 9};
        item.tvArchive = 1;
        item.tvArchiveDuration = 7;
        // A null QString assigned to the optional still engages it, so the row must report a value
        // here, unlike streamIcon, which is never set.
        item.directSource = QString();
        const auto row = storage::toLiveStreamRow(item);
        QCOMPARE(row.streamId, 42);
        QCOMPARE(*row.name, QStringLiteral("News"));
        QCOMPARE(*row.added, qint64(1700000000000));
        QCOMPARE(*row.categoryIdsJson, QStringLiteral("[3,9]"));
        QCOMPARE(*row.categoryIds, (QList<int>{3, 9}));
        QCOMPARE(*row.tvArchiveDuration, 7);
        QVERIFY(row.directSource.has_value());
        QVERIFY(!row.streamIcon);
    }

    void vodItem()
    {
        xtreamcodes::VodItem item;
        item.streamId = 5;
        item.title = QStringLiteral("T");
        item.rating5based = 4.5;
        item.customSid = QStringLiteral("abc");
        const auto row = storage::toVodStreamRow(item);
        QCOMPARE(row.streamId, 5);
        QCOMPARE(*row.title, QStringLiteral("T"));
        QCOMPARE(*row.rating5Based, 4.5);
        QCOMPARE(*row.customSid, QStringLiteral("abc"));
        QVERIFY(!row.added);
        QVERIFY(!row.categoryIdsJson);
    }

    void seriesItem()
    {
        xtreamcodes::SeriesItem item;
        item.seriesId = 8;
        // A present but empty list of paths must give no JSON, just like an absent one.
        item.backdropPath = QStringList{};
        item.lastModified = QDateTime::fromMSecsSinceEpoch(5000, Qt::UTC);
        item.categoryIds = QList<int>{1};
        auto row = storage::toSeriesRow(item);
        QCOMPARE(row.seriesId, 8);
        QVERIFY(!row.backdropPathsJson);
        QCOMPARE(*row.lastModified, qint64(5000));
        QCOMPARE(*row.categoryIds, QList<int>{1});
        // The quote inside a"b must be escaped in the JSON text.
        item.backdropPath = QStringList{QStringLiteral("a\"b"), QStringLiteral("c")};
        row = storage::toSeriesRow(item);
        QCOMPARE(*row.backdropPathsJson, QStringLiteral("[\"a\\\"b\",\"c\"]"));
    }
};

QTEST_GUILESS_MAIN(TestPanelRows)
#include "tst_panelrows.moc"
