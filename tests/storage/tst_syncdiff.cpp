/*
 * Checks how a catalogue sync is turned into lists of added and removed entries. Incoming rows and
 * stored rows are both reduced to a map from identity to display name, the two maps are compared
 * by key, and the resulting entries are put in a natural reading order. Numeric ids identify the
 * rows of a panel catalogue, while the stream address identifies an M3U channel. The later tests
 * cover the database side, including reads that are refused or fail, and the totals that decide
 * whether a diff can be listed.
 */
#include "storage/playlistdb.h"
#include "storage/syncdiff.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

using orvanto::test::RawDb;
using storage::PlaylistDb;
using storage::SyncChangeEntry;

namespace {

// Keeps the order of the entries and drops their details, so a comparison with a string list
// checks names and sorting together.
QStringList names(const QList<SyncChangeEntry> &items)
{
    QStringList out;
    for (const auto &item : items)
        out << item.name;
    return out;
}

// The name is optional so that a row without one (null) can be told from a row whose name is
// blank; both cases are tested.
storage::LiveStreamRow liveRow(int id, const std::optional<QString> &name)
{
    storage::LiveStreamRow row;
    row.streamId = id;
    row.name = name;
    return row;
}

// Takes name and title separately because the title is the fallback when a film has no usable
// name.
storage::VodStreamRow vodRow(int id, const std::optional<QString> &name, const std::optional<QString> &title)
{
    storage::VodStreamRow row;
    row.streamId = id;
    row.name = name;
    row.title = title;
    return row;
}

} // namespace

class TestSyncDiff : public QObject {
    Q_OBJECT

private:
    // Created once before the first test and kept for the whole run, so the databases of all tests
    // share one environment; tests that open a store therefore use different names.
    std::unique_ptr<orvanto::test::TestEnv> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }

    void incomingNames()
    {
        // Seven rows give six identities, because id 4 comes twice and the later name replaces the
        // earlier one. Names are trimmed, and a missing or blank name becomes "#" and the id, as
        // for ids 2 and 3. Zero and negative ids are kept like any other.
        const auto live = storage::identitiesOf(QList<storage::LiveStreamRow>{
            liveRow(1, QStringLiteral("  One  ")), liveRow(2, std::nullopt), liveRow(3, QStringLiteral("   ")),
            liveRow(0, QStringLiteral("zero")), liveRow(-5, QStringLiteral("negative")),
            liveRow(4, QStringLiteral("first")), liveRow(4, QStringLiteral("last wins"))});
        // Every id the panel sent is stored and counted in the totals, so the
        // added count must hold it too ("+471" beside "472 series" otherwise).
        QCOMPARE(live.size(), 6);
        QCOMPARE(live.value(0), QStringLiteral("zero"));
        QCOMPARE(live.value(-5), QStringLiteral("negative"));
        QCOMPARE(live.value(1), QStringLiteral("One"));
        QCOMPARE(live.value(2), QStringLiteral("#2"));
        QCOMPARE(live.value(3), QStringLiteral("#3"));
        QCOMPARE(live.value(4), QStringLiteral("last wins"));

        // The name wins over the title, the title is used when the name is missing, and the id is
        // the last resort. Film 2 has an empty name and no title, so it becomes "#2".
        const auto movies = storage::identitiesOf(QList<storage::VodStreamRow>{
            vodRow(1, std::nullopt, QStringLiteral(" Title ")), vodRow(2, QStringLiteral(""), std::nullopt),
            vodRow(3, QStringLiteral("Name"), QStringLiteral("Title"))});
        QCOMPARE(movies.value(1), QStringLiteral("Title"));
        QCOMPARE(movies.value(2), QStringLiteral("#2"));
        QCOMPARE(movies.value(3), QStringLiteral("Name"));

        // A series follows the same fallback: no name is set here, so the title stands in for it.
        storage::SeriesRow show;
        show.seriesId = 9;
        show.title = QStringLiteral("Show title");
        QCOMPARE(storage::identitiesOf(QList<storage::SeriesRow>{show}).value(9), QStringLiteral("Show title"));
    }

    void diffByIdentity()
    {
        // Id 2 is present on both sides under different names. As the comparison goes by id, a
        // rename must appear neither as added nor as removed.
        const QHash<int, QString> before{{1, QStringLiteral("Kept")}, {2, QStringLiteral("Old name")},
                                         {3, QStringLiteral("Gone")}};
        const QHash<int, QString> after{{1, QStringLiteral("Kept")}, {2, QStringLiteral("New name")},
                                        {4, QStringLiteral("Channel 10")}, {5, QStringLiteral("Channel 2")}};
        const auto diff = storage::diffIdentities(before, after);
        // Also fixes the order: "Channel 2" comes before "Channel 10", where plain text order
        // would put it after.
        QCOMPARE(names(diff.added), (QStringList{QStringLiteral("Channel 2"), QStringLiteral("Channel 10")}));
        QCOMPARE(names(diff.removed), QStringList{QStringLiteral("Gone")});

        // With nothing stored before, as on a first sync, all four entries count as added and none
        // as removed.
        const auto first = storage::diffIdentities({}, after);
        QCOMPARE(first.added.size(), 4);
        QVERIFY(first.removed.isEmpty());
    }

    // A summary lists at most 2,000 changes; past that it gives counts only,
    // so every change must still be there, sorted or not, and a diff a
    // summary can list is sorted up to its very limit.
    void longDiffsKeepEveryChange_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("sorted");
        // The limit applies to both lists together: 1500 + 500 = 2000 is still sorted, while 1501
        // + 500 = 2001 is past it. False in the last column means that the order is not checked,
        // not that it must be unsorted.
        QTest::newRow("at the limit") << 1500 << 500 << true;
        QTest::newRow("added alone at the limit") << 2000 << 0 << true;
        QTest::newRow("past the limit") << 1501 << 500 << false;
        QTest::newRow("a whole catalogue") << 20000 << 0 << false;
    }

    void longDiffsKeepEveryChange()
    {
        QFETCH(int, added);
        QFETCH(int, removed);
        QFETCH(bool, sorted);
        QHash<int, QString> before;
        QHash<int, QString> after;
        QSet<QString> addedNames;
        QSet<QString> removedNames;
        // These hundred entries are the same on both sides and must turn up in neither list.
        for (int i = 0; i < 100; ++i) {
            before.insert(i, QStringLiteral("Kept %1").arg(i));
            after.insert(i, QStringLiteral("Kept %1").arg(i));
        }
        // Numbers falling as the ids rise: no order the hash could keep by chance.
        for (int i = 0; i < added; ++i)
            addedNames.insert(after[1000 + i] = QStringLiteral("New %1").arg(added - i));
        // Removed ids start at 100000, clear of the kept ids 0 to 99 and of the added ones, which
        // reach 20999 in the largest row. An overlap would turn a removal into a kept entry.
        for (int i = 0; i < removed; ++i)
            removedNames.insert(before[100000 + i] = QStringLiteral("Gone %1").arg(removed - i));

        const storage::SyncTypeDiff diff = storage::diffIdentities(before, after);
        QCOMPARE(diff.added.size(), added);
        QCOMPARE(diff.removed.size(), removed);
        const QStringList addedList = names(diff.added);
        const QStringList removedList = names(diff.removed);
        // Comparing as sets leaves the order out. Together with the size checks above it also
        // rules out duplicates, since the generated names all differ.
        QCOMPARE(QSet<QString>(addedList.cbegin(), addedList.cend()), addedNames);
        QCOMPARE(QSet<QString>(removedList.cbegin(), removedList.cend()), removedNames);
        if (sorted) {
            // With 1500 added, id 1000 is named "New 1500" and id 2499 is "New 1", so sorted
            // output has to run from "New 1" upwards by number, against the order of the ids.
            for (qsizetype i = 0; i < addedList.size(); ++i)
                QCOMPARE(addedList.at(i), QStringLiteral("New %1").arg(i + 1));
            for (qsizetype i = 0; i < removedList.size(); ++i)
                QCOMPARE(removedList.at(i), QStringLiteral("Gone %1").arg(i + 1));
        }
    }

    void numericOrder()
    {
        // Compared character by character, "Ep 10" would come before "Ep 9"; the digits have to be
        // compared as a number.
        QList<SyncChangeEntry> items{{QStringLiteral("Ep 9"), {}}, {QStringLiteral("Ep 10"), {}}, {QStringLiteral("Ep 1"), {}}};
        storage::sortChangeItems(items);
        QCOMPARE(names(items), (QStringList{QStringLiteral("Ep 1"), QStringLiteral("Ep 9"), QStringLiteral("Ep 10")}));
    }

    void orderAsTheCollatorCompares()
    {
        // Many names at once, in every kind of text: each keeps its detail,
        // and neighbours are in the collator's order.
        static const char *const parts[] = {"Écho", "echo", "Ep 10", "Ep 9", "Ärger", "zebra", "Звезда", "звезда",
                                            "日本", "", "  ", "#3", "100%", "Ω", "ep 1"};
        QList<SyncChangeEntry> items;
        for (int i = 0; i < 600; ++i) {
            // Joins two parts and a number, so i = 1 gives "echo", "звезда" and "1". The pattern
            // repeats after 195 steps, so the 600 entries hold many equal names. The detail stores
            // the starting index, which tells such entries apart after sorting.
            items.append({QString::fromUtf8(parts[i % 15]) + QString::fromUtf8(parts[(i * 7) % 15]) + QString::number(i % 13),
                          QString::number(i)});
        }
        const QList<SyncChangeEntry> original = items;
        storage::sortChangeItems(items);
        QCOMPARE(items.size(), original.size());
        // The C locale has no language rules for ordering, so US English takes its place there;
        // otherwise the default locale is used. The sort under test has to agree with this choice,
        // or the neighbour check below fails.
        QCollator collator = QLocale().language() == QLocale::C ? QCollator(QLocale(QLocale::English, QLocale::UnitedStates))
                                                                : QCollator();
        collator.setNumericMode(true);
        // Equal neighbours are allowed because names repeat; the order among equal names is left
        // open.
        for (qsizetype i = 1; i < items.size(); ++i)
            QVERIFY2(collator.compare(items.at(i - 1).name, items.at(i).name) <= 0, qPrintable(items.at(i).name));
        // Looks up each entry's starting index from its detail and compares the names, so a sort
        // that moved names without their details would be caught.
        for (const SyncChangeEntry &item : std::as_const(items))
            QCOMPARE(original.at(item.detail.toInt()).name, item.name);
    }

    void m3uChannelsAndGroups()
    {
        const QHash<QString, SyncChangeEntry> before{
            {QStringLiteral("http://a"), {QStringLiteral("A"), QStringLiteral("News")}},
            {QStringLiteral("http://b"), {QStringLiteral("B"), QStringLiteral("News")}}};
        const QHash<QString, SyncChangeEntry> after{
            {QStringLiteral("http://a"), {QStringLiteral("A renamed"), QStringLiteral("Other")}},
            {QStringLiteral("http://c"), {QStringLiteral("C"), QStringLiteral("Uncategorized")}}};
        const auto diff = storage::diffM3uChannels(before, after);
        QCOMPARE(diff.added.size(), 1);
        QCOMPARE(diff.added.at(0).name, QStringLiteral("C"));
        QCOMPARE(diff.added.at(0).detail, QStringLiteral("Uncategorized"));
        QCOMPARE(diff.removed.size(), 1);
        // A removed entry carries the group it had before the sync, as the new side no longer
        // knows it.
        QCOMPARE(diff.removed.at(0).detail, QStringLiteral("News"));

        // Groups have no id to go by, so the name itself is the identity and a renamed group would
        // show as one removed and one added.
        const auto groups = storage::diffNames({QStringLiteral("News"), QStringLiteral("Sport")},
                                               {QStringLiteral("News"), QStringLiteral("Uncategorized")});
        QCOMPARE(names(groups.added), QStringList{QStringLiteral("Uncategorized")});
        QCOMPARE(names(groups.removed), QStringList{QStringLiteral("Sport")});
    }

    void storedSide()
    {
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("diff")));
        // A second connection to the same file writes the rows directly, which allows untrimmed,
        // blank and odd values to be stored as they are.
        RawDb raw(db.filePath());
        raw.live(1, QStringLiteral(" One "), 1);
        raw.live(2, QString(), 2);
        QCOMPARE(raw.exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (0, 'zero'), (-3, 'neg')")), QString());
        raw.movie(7, QStringLiteral("Film"), 1, {}, {});
        raw.category(1, QStringLiteral("live"), QStringLiteral(" News "));
        // Of the three categories only "News" may come back: this one is blank after trimming, and
        // the next is of another type.
        raw.category(2, QStringLiteral("live"), QStringLiteral("  "));
        raw.category(3, QStringLiteral("vod"), QStringLiteral("Drama"));
        raw.m3u({}, 0, QStringLiteral(" Chan "), QStringLiteral(" http://x "), QStringLiteral(" Grp "));
        raw.m3u({}, 1, QStringLiteral(""), QStringLiteral("http://y"));
        // A channel whose address is blank has no identity and is skipped, so three stored rows
        // give two entries.
        raw.m3u({}, 2, QStringLiteral("no address"), QStringLiteral("  "));

        const auto live = storage::readIdentities(raw.db(), QStringLiteral("live_streams"), QStringLiteral("stream_id"));
        // Ids 1, 2, 0 and -3: the stored side keeps zero and negative ids just as the incoming
        // side does. Otherwise such rows would be reported as added on every sync.
        QCOMPARE(live.size(), 4);
        QCOMPARE(live.value(-3), QStringLiteral("neg"));
        QCOMPARE(live.value(1), QStringLiteral("One"));
        QCOMPARE(live.value(2), QStringLiteral("#2"));
        QCOMPARE(storage::readIdentities(raw.db(), QStringLiteral("vod_streams"), QStringLiteral("stream_id")).value(7),
                 QStringLiteral("Film"));
        QCOMPARE(storage::readLiveCategoryNames(raw.db()), QSet<QString>{QStringLiteral("News")});

        const auto m3u = storage::readM3uIdentities(raw.db());
        QCOMPARE(m3u.size(), 2);
        // The address was stored with spaces around it and is found without them, so the key is
        // trimmed along with the name and the group.
        QCOMPARE(m3u.value(QStringLiteral("http://x")).name, QStringLiteral("Chan"));
        QCOMPARE(m3u.value(QStringLiteral("http://x")).detail, QStringLiteral("Grp"));
        // A channel without a name is shown by its address, as there is no numeric id to fall back
        // on.
        QCOMPARE(m3u.value(QStringLiteral("http://y")).name, QStringLiteral("http://y"));
    }

    void unknownTableReadsNothing_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        // Table and id column are checked as a pair: a table outside the catalogue is refused, and
        // so is a catalogue table with another table's id column.
        QTest::newRow("other table") << QStringLiteral("favorites") << QStringLiteral("xtream_id");
        QTest::newRow("wrong id column") << QStringLiteral("series") << QStringLiteral("stream_id");
        QTest::newRow("injected") << QStringLiteral("live_streams; DROP TABLE meta") << QStringLiteral("stream_id");
    }

    void unknownTableReadsNothing()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        // The function runs once for each data row, and the counter gives each run its own
        // database: "unknown1", "unknown2" and "unknown3".
        static int round = 0;
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("unknown%1").arg(++round)));
        RawDb raw(db.filePath());
        raw.live(1, QStringLiteral("One"), 1);
        // Has to be set before the read. It keeps the expected warning out of the output and makes
        // the test fail if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^identity read failed table=")));
        QVERIFY(storage::readIdentities(raw.db(), table, column).isEmpty());
        // The schema still lists the table, so the statement appended to the table name was not
        // run.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'meta'")).toInt(), 1);
    }

    void failingReadCountsEverythingAsAdded()
    {
        // This file is opened without the store, so its tables were never created and the read of
        // "series" fails.
        RawDb raw(m_env->root() + QStringLiteral("/not-a-playlist.sqlite"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^identity read failed table=\"series\"")));
        // The failed read gives an empty map, the same as an empty catalogue, so both incoming
        // entries are counted as added.
        const auto before = storage::readIdentities(raw.db(), QStringLiteral("series"), QStringLiteral("series_id"));
        const auto diff = storage::diffIdentities(before, {{1, QStringLiteral("A")}, {2, QStringLiteral("B")}});
        QCOMPARE(diff.added.size(), 2);
    }

    void counters_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("hasChanges");
        QTest::addColumn<bool>("listable");
        // No changes at all is not listable either, so a diff is listable from 1 to 2000 changes,
        // added and removed taken together.
        QTest::newRow("none") << 0 << 0 << false << false;
        QTest::newRow("one") << 1 << 0 << true << true;
        QTest::newRow("2000") << 1500 << 500 << true << true;
        QTest::newRow("2001") << 1500 << 501 << true << false;
    }

    void counters()
    {
        QFETCH(int, added);
        QFETCH(int, removed);
        QFETCH(bool, hasChanges);
        QFETCH(bool, listable);
        // Even indexes go to one kind and odd ones to another: 501 removals give 251 categories
        // and 250 series. A total that left out one of these lists would come out too low.
        storage::SyncContentDiff diff;
        // Spread over several kinds: the total spans all ten lists.
        for (int i = 0; i < added; ++i)
            (i % 2 ? diff.live : diff.channels).added.append({QString::number(i), {}});
        for (int i = 0; i < removed; ++i)
            (i % 2 ? diff.series : diff.categories).removed.append({QString::number(i), {}});
        QCOMPARE(diff.totalChanges(), added + removed);
        QCOMPARE(diff.hasChanges(), hasChanges);
        QCOMPARE(diff.isListable(), listable);
    }
};

QTEST_GUILESS_MAIN(TestSyncDiff)
#include "tst_syncdiff.moc"
