/*
 * Checks how opening a playlist store brings its file up to schema version 11, and what is left
 * behind when that fails. Tests prepare a file over a raw connection, often by replaying the real
 * migration steps up to a chosen version, then add rows or obstacles and let PlaylistDb::open do
 * the work. The result is read through the store's own queries and through a second raw
 * connection. Each test, and each starting version, has its own playlist id and so its own file,
 * because nothing deletes files in between. Preparing connections sit in their own scope so that
 * they are gone before the store opens.
 */
#include "storage/folding.h"
#include "storage/playlistdb.h"
#include "storage/private/migrations.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

using orvanto::test::RawDb;
using storage::PlaylistDb;

namespace {

// Builds a file at an older schema version with the real schema steps, the
// way an older release of the program left it.
QString buildAtVersion(RawDb &raw, int version)
{
    // Steps build on each other, so version 5 means running the statements of 1 to 5 in order. The
    // first error text is returned at once, and callers compare it with an empty string.
    for (int v = 1; v <= version; ++v) {
        for (const QString &sql : storage::detail::migrationStatements(v)) {
            const QString err = raw.exec(sql);
            if (!err.isEmpty())
                return err;
        }
        // Step 1 has to create schema_version, or this first insert fails. The time stamps are
        // made up as 1000 + v, so version 1 gets 1001, which lets a test see whether a later open
        // rewrote the row.
        const QString err = raw.exec(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (?, ?)"),
                                     {v, 1000 + v});
        if (!err.isEmpty())
            return err;
    }
    return {};
}

// Every table and index of a file, one "<type> <name>: <statement>" line each
// in name order, as SQLite keeps the statements.
QStringList schemaOf(RawDb &raw)
{
    QStringList lines;
    QSqlQuery query(raw.db());
    // Indexes that SQLite makes by itself for UNIQUE and PRIMARY KEY have no statement and are
    // left out. Extra white space is collapsed below, so each entry stays on one line whatever the
    // layout of the SQL. A failed query gives an empty list.
    if (!query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                   "ORDER BY type, name")))
        return lines;
    while (query.next())
        lines << QStringLiteral("%1 %2: %3").arg(query.value(0).toString(), query.value(1).toString(),
                                                 query.value(2).toString().simplified());
    return lines;
}

// The schema a store file has once the program opened it. Stored files depend
// on it: a change here is a change of the file format.
QStringList schemaSnapshot()
{
    QFile file(QStringLiteral(ORVANTO_TEST_FIXTURES "/storage/schema.txt"));
    // A fixture that cannot be read gives an empty list, which the fresh file test reports on its
    // own.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Skipping empty parts drops the one that a final line break would add.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// On a mismatch the actual schema goes beside the build, to compare or adopt.
void keepActualSchema(const QStringList &lines)
{
    // Falls back to the temporary folder when the variable is not set. Each mismatch overwrites
    // the file of the one before.
    QFile out(qEnvironmentVariable("ORVANTO_TEST_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/schema-actual.txt"));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        out.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

// The CREATE statement as SQLite keeps it, used to tell whether a migration rebuilt a table or
// left it alone.
QString tableSql(RawDb &raw, const QString &table)
{
    return raw.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
        .toString();
}

} // namespace

class TestMigrations : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<orvanto::test::TestEnv> m_env;

    // Gives raw connections the path of the file that open uses for the same id, so both sides
    // work on one file.
    static QString fileFor(const QString &id) { return PlaylistDb::cachePathFor(id); }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<orvanto::test::TestEnv>();
        // Some tests create the file over a raw connection before any store was opened, so the
        // folder must already exist.
        QVERIFY(QDir().mkpath(PlaylistDb::playlistsFolder()));
    }

    void freshFileMatchesSchemaSnapshot()
    {
        const QString id = QStringLiteral("fresh");
        {
            // The scope ends the store before the raw connection reads the schema.
            PlaylistDb db;
            QVERIFY(db.open(1, id));
        }
        RawDb raw(fileFor(id));
        const QStringList actual = schemaOf(raw);
        const QStringList expected = schemaSnapshot();
        // Without this check, a missing fixture would look like a schema that differs in every
        // line.
        QVERIFY(!expected.isEmpty());
        if (actual != expected)
            keepActualSchema(actual);
        QCOMPARE(actual, expected);
        // There is no step after 11. Adding one fails here, and the version numbers and row counts
        // in the other tests have to follow, as does the fixture.
        QVERIFY(storage::detail::migrationStatements(12).isEmpty());
    }

    void migratesWithoutLoss_data()
    {
        QTest::addColumn<int>("fromVersion");
        // Covers every version below the current one, each in its own file, "mig1" to "mig10".
        for (int v = 1; v <= 10; ++v)
            QTest::addRow("v%d", v) << v;
    }

    // Fills a file of the given version with one or more rows in each table that version has,
    // opens it, and expects the schema of a fresh file with all rows still readable.
    void migratesWithoutLoss()
    {
        QFETCH(int, fromVersion);
        const QString id = QStringLiteral("mig%1").arg(fromVersion);
        {
            RawDb raw(fileFor(id));
            QVERIFY(raw.ok());
            QCOMPARE(buildAtVersion(raw, fromVersion), QString());
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('name', 'Old playlist')")), QString());
            // Category 7 has no panel id, as for a group from an M3U file. The store reads that
            // NULL back as 0.
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO categories (id, xtream_id, type, name, sort_index) VALUES "
                                             "(5, 50, 'live', 'News', 0), (6, 60, 'vod', 'Drama', 1), "
                                             "(7, NULL, 'live', 'M3U group', 2)")),
                     QString());
            // The names carry accents and special letters on purpose, because they are folded for
            // search during the open and compared further down.
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO live_streams (stream_id, num, name, epg_channel_id, tv_archive) "
                                             "VALUES (101, 1, 'Çanal Über', 'ch.one', 1)")),
                     QString());
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO vod_streams (stream_id, num, name, rating, added) "
                                             "VALUES (201, 1, 'Crème Brûlée', 7.5, 1700000000000)")),
                     QString());
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO series (series_id, num, name, cover) VALUES (301, 1, 'Şehir', 'c')")),
                     QString());
            // Here category_id is the row id of the category, 7.
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO m3u_channels (category_id, sort_index, name, url) "
                                             "VALUES (7, 0, 'Straße TV', 'http://m/1')")),
                     QString());
            // Here category_id holds the panel's id and not the row id: movie 201 points to 60,
            // which is the category "Drama" with row id 6.
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) VALUES "
                                             "('live', 101, 50), ('movie', 201, 60)")),
                     QString());
            // From here on, rows go in only if the starting version already has the table or
            // column. The checks after the open use the same version limits.
            if (fromVersion >= 2)
                QCOMPARE(raw.exec(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at) "
                                                 "VALUES ('movie', 201, 'Crème Brûlée', 42)")),
                         QString());
            if (fromVersion >= 4)
                QCOMPARE(raw.exec(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) "
                                                 "VALUES ('ch.one', 100, 200, 'Morning')")),
                         QString());
            if (fromVersion >= 7)
                QCOMPARE(raw.exec(QStringLiteral("INSERT INTO watch_progress (type, xtream_id, series_id, position_secs, "
                                                 "duration_secs, updated_at) VALUES ('episode', 9001, 301, 60, 1200, 5)")),
                         QString());
            // Changes the favourite inserted above. Version 9 is the first with this column, so
            // the row could not carry a url when it was inserted for all versions from 2.
            if (fromVersion >= 9)
                QCOMPARE(raw.exec(QStringLiteral("UPDATE favorites SET url = 'http://fav'")), QString());
            if (fromVersion >= 10)
                QCOMPARE(raw.exec(QStringLiteral("INSERT INTO watch_history (type, xtream_id, dedup_key, name, "
                                                 "folded_name, played_at) VALUES ('movie', 201, 'movie:201', "
                                                 "'Crème Brûlée', 'creme brulee', 7)")),
                         QString());
        }

        PlaylistDb db;
        QVERIFY(db.open(1, id));
        QCOMPARE(db.schemaVersion(), 11);
        RawDb raw(fileFor(id));
        // One row per version: a file from version 3 brings 3 rows and the open adds 8.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM schema_version")).toInt(), 11);
        // The inner query sorts the versions, because group_concat joins them in the order in
        // which it receives them.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT group_concat(version) FROM (SELECT version FROM schema_version ORDER BY version)")).toString(),
                 QStringLiteral("1,2,3,4,5,6,7,8,9,10,11"));
        // Older steps keep their original time stamps.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT applied_at FROM schema_version WHERE version = 1")).toLongLong(), 1001);

        // Whatever version it started from, the file ends with the fresh schema.
        QCOMPARE(schemaOf(raw), schemaSnapshot());

        QCOMPARE(db.playlistInfo().name, QStringLiteral("Old playlist"));
        const auto live = db.categoriesFor(QStringLiteral("live"));
        QCOMPARE(live.size(), 2);
        // Rows come in the order of sort_index, 0 for row 5 and 2 for row 7. The "vod" category
        // between them is left out.
        QCOMPARE(live.at(0).id, 5);
        QCOMPARE(live.at(0).xtreamId, 50);
        QCOMPARE(live.at(1).id, 7);
        QCOMPARE(live.at(1).xtreamId, 0);
        const auto counts = db.contentCounts();
        QCOMPARE(counts.live, 1);
        QCOMPARE(counts.movies, 1);
        QCOMPARE(counts.series, 1);
        QCOMPARE(counts.m3uChannels, 1);
        QCOMPARE(counts.vodCategories, 1);

        const auto channels = db.contentFor(-1, QStringLiteral("live"), 0, 0, -1);
        QCOMPARE(channels.size(), 1);
        QCOMPARE(channels.at(0).name, QStringLiteral("Çanal Über"));
        QVERIFY(channels.at(0).hasArchive);
        QCOMPARE(db.categoriesForContent(QStringLiteral("movie"), 201).value(0).name, QStringLiteral("Drama"));

        // The program's own fold replaced whatever the file held before.
        const QStringList tables = {QStringLiteral("live_streams"), QStringLiteral("vod_streams"),
                                    QStringLiteral("series"), QStringLiteral("m3u_channels")};
        // Each of these tables holds exactly one row, so the queries without WHERE take the name
        // and its folded form from the same row.
        for (const QString &table : tables) {
            QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE folded_name IS NULL").arg(table)).toInt(), 0);
            const QString name = raw.scalar(QStringLiteral("SELECT name FROM %1").arg(table)).toString();
            QCOMPARE(raw.scalar(QStringLiteral("SELECT folded_name FROM %1").arg(table)).toString(),
                     storage::foldForSearch(name));
        }
        // The plain spelling must find "Crème Brûlée", which shows that the search uses the folded
        // name.
        QCOMPARE(db.searchContent(QStringLiteral("creme brulee"), QStringLiteral("movie"), -1).size(), 1);

        if (fromVersion >= 2) {
            const auto favourites = db.favoritesFor(QStringLiteral("movie"));
            QCOMPARE(favourites.size(), 1);
            QCOMPARE(favourites.at(0).addedAt, 42);
            // A favourite from before version 9 had no url, and the added column must read as an
            // empty text.
            QCOMPARE(favourites.at(0).url, fromVersion >= 9 ? QStringLiteral("http://fav") : QString());
        }
        if (fromVersion >= 4)
            QCOMPARE(db.epgProgrammeCount(), 1);
        if (fromVersion >= 7)
            QCOMPARE(db.watchProgressForSeries(301).value(9001).durationSecs, 1200);
        if (fromVersion >= 10)
            QCOMPARE(db.watchHistory(QStringLiteral("movie"), QStringLiteral("brulee"), 10).value(0).name,
                     QStringLiteral("Crème Brûlée"));
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // Also writes after the migration, so that a history table created only a moment ago is
        // proved usable and not just present.
        storage::ContentRow played;
        played.type = QStringLiteral("live");
        played.xtreamId = 101;
        QVERIFY(db.recordWatchHistory(played, 10));
    }

    void newerFileIsLeftAlone()
    {
        const QString id = QStringLiteral("future");
        {
            // Opening once creates a regular file of version 11, to which the next block adds a
            // row for version 12 and an unknown table.
            PlaylistDb db;
            QVERIFY(db.open(1, id));
        }
        {
            RawDb raw(fileFor(id));
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (12, 1)")), QString());
            QCOMPARE(raw.exec(QStringLiteral("CREATE TABLE from_the_future (x INTEGER)")), QString());
        }
        // A message handler is a plain function pointer, so the lambda cannot capture anything and
        // needs a static list. The list outlives the test, hence the clear.
        static QStringList messages;
        messages.clear();
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            messages << text;
        });
        PlaylistDb db;
        const bool opened = db.open(1, id);
        // The old handler goes back before the first check. QVERIFY returns from the test on
        // failure and would otherwise leave the handler installed.
        qInstallMessageHandler(previous);
        QVERIFY(opened);
        QVERIFY(messages.filter(QStringLiteral("migrating schema")).isEmpty());
        // The store reports the version found in the file, 12, and not the highest one it knows.
        QCOMPARE(db.schemaVersion(), 12);
        RawDb raw(fileFor(id));
        // The 11 regular rows plus the added one: the open wrote none of its own.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM schema_version")).toInt(), 12);
    }

    void duplicatePanelCategoriesCollapseAtVersion6()
    {
        const QString id = QStringLiteral("dupcats");
        {
            RawDb raw(fileFor(id));
            // Version 5 is the last one that accepts two categories with the same type and panel
            // id; step 6 rebuilds the table with a UNIQUE rule.
            QCOMPARE(buildAtVersion(raw, 5), QString());
            // Rows 1 and 2 share ('live', 10), and the first one stays. Row 3 has the same panel
            // id but another type, so it is no duplicate. Rows 4 and 5 have NULL ids, which SQLite
            // never treats as equal in a UNIQUE rule, so both groups survive.
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO categories (id, xtream_id, type, name) VALUES "
                                             "(1, 10, 'live', 'First'), (2, 10, 'live', 'Second'), "
                                             "(3, 10, 'vod', 'Other kind'), (4, NULL, 'live', 'Group A'), "
                                             "(5, NULL, 'live', 'Group B')")),
                     QString());
        }
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        QStringList names;
        for (const auto &c : db.categoriesFor(QStringLiteral("live")))
            names << c.name;
        // The extra brackets are needed because the preprocessor would split the list at its
        // commas into separate macro arguments.
        QCOMPARE(names, (QStringList{QStringLiteral("First"), QStringLiteral("Group A"), QStringLiteral("Group B")}));
        QCOMPARE(db.categoriesFor(QStringLiteral("vod")).size(), 1);
        RawDb raw(fileFor(id));
        QVERIFY(tableSql(raw, QStringLiteral("categories")).contains(QStringLiteral("UNIQUE (type, xtream_id)")));
    }

    void foreignTablesWithoutVersionFailAndStayUnchanged()
    {
        const QString id = QStringLiteral("foreign");
        {
            RawDb raw(fileFor(id));
            // The file has a table but no schema_version, so the open starts from step 1 and fails
            // there.
            QCOMPARE(raw.exec(QStringLiteral("CREATE TABLE meta (key TEXT NOT NULL PRIMARY KEY, value TEXT)")), QString());
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO meta VALUES ('precious', 'data')")), QString());
        }
        PlaylistDb db;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^migration failed version=v1 error=")));
        // A failed migration must make open return false and also leave the store closed, not half
        // usable.
        QVERIFY(!db.open(1, id));
        QVERIFY(!db.isOpen());
        RawDb raw(fileFor(id));
        // Only the foreign table may remain. Whatever step 1 created before it failed has to be
        // rolled back.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")).toInt(), 1);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'precious'")).toString(), QStringLiteral("data"));
    }

    void failingLaterStepRollsBackEarlierSteps()
    {
        const QString id = QStringLiteral("halfway");
        QString categoriesBefore;
        {
            RawDb raw(fileFor(id));
            // Starting from version 5, step 6 succeeds and step 7 fails, so a finished step is
            // there to be undone.
            QCOMPARE(buildAtVersion(raw, 5), QString());
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (1, 'live', 'A')")), QString());
            // Version 7 will collide with this table after version 6 rebuilt categories.
            QCOMPARE(raw.exec(QStringLiteral("CREATE TABLE watch_progress (x INTEGER)")), QString());
            // Kept to compare with the statement after the failed open. It would differ if the
            // rebuild of step 6 had stayed.
            categoriesBefore = tableSql(raw, QStringLiteral("categories"));
        }
        PlaylistDb db;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^migration failed version=v7 error=")));
        QVERIFY(!db.open(1, id));
        RawDb raw(fileFor(id));
        // The version row of step 6 must vanish together with its changes. If it stayed, the next
        // open would skip a step whose result is gone.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt(), 5);
        QCOMPARE(tableSql(raw, QStringLiteral("categories")), categoriesBefore);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'categories_v6'")).toInt(), 0);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 1);
    }

    // Runs one file through several opens: a migration that fills the folded names, a backfill
    // that fails on one row, a retry that succeeds, and a last open that has nothing left to do.
    void backfillIsAllOrNothingAndRunsOnce()
    {
        const QString id = QStringLiteral("backfill");
        {
            RawDb raw(fileFor(id));
            QCOMPARE(buildAtVersion(raw, 7), QString());
            // The second row has no name at all, which the retry further down has to handle.
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (1, 'Ærø TV'), (2, NULL)")), QString());
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO vod_streams (stream_id, name) VALUES (1, 'Łódź')")), QString());
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO series (series_id, name) VALUES (1, 'bad')")), QString());
            QCOMPARE(raw.exec(QStringLiteral("INSERT INTO m3u_channels (name) VALUES ('Œuvre')")), QString());
        }
        {
            PlaylistDb db;
            QVERIFY(db.open(1, id));
        }
        // Back to the state version 8 leaves (every folded name NULL), with one
        // series row whose update fails.
        {
            RawDb raw(fileFor(id));
            for (const char *t : {"live_streams", "vod_streams", "series", "m3u_channels"})
                QCOMPARE(raw.exec(QStringLiteral("UPDATE %1 SET folded_name = NULL").arg(QLatin1String(t))), QString());
            // Fires only for the series row named 'bad', so the rows of the other three tables
            // could be updated without trouble.
            QCOMPARE(raw.exec(QStringLiteral("CREATE TRIGGER trap BEFORE UPDATE OF folded_name ON series "
                                             "WHEN NEW.name = 'bad' BEGIN SELECT RAISE(ABORT, 'trap'); END")),
                     QString());
        }
        {
            PlaylistDb db;
            // A failed backfill is only a warning: the open still succeeds, and both messages must
            // appear.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^folded backfill failed stage=update error=")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^folded_name backfill incomplete path=")));
            QVERIFY(db.open(1, id)); // still usable
            QVERIFY(db.isOpen());
            RawDb raw(fileFor(id));
            // No table may keep a folded name, not even those without a failing row, so all four
            // are filled in one transaction.
            for (const char *t : {"live_streams", "vod_streams", "series", "m3u_channels"})
                QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE folded_name IS NOT NULL").arg(QLatin1String(t))).toInt(), 0);
        }
        {
            RawDb raw(fileFor(id));
            // With the cause removed, the next open must pick up the rows again by itself, since
            // they are still NULL.
            QCOMPARE(raw.exec(QStringLiteral("DROP TRIGGER trap")), QString());
        }
        {
            PlaylistDb db;
            QVERIFY(db.open(1, id));
            RawDb raw(fileFor(id));
            // One letter can fold to two: "Æ" becomes "ae" and "ø" becomes "o", so "Ærø TV" gives
            // "aero tv".
            QCOMPARE(raw.scalar(QStringLiteral("SELECT folded_name FROM live_streams WHERE stream_id = 1")).toString(), QStringLiteral("aero tv"));
            // A NULL name folds to an empty text, so it is not selected again.
            const QVariant empty = raw.scalar(QStringLiteral("SELECT folded_name FROM live_streams WHERE stream_id = 2"));
            // NULL marks a row as still to be done, so the empty text has to be told apart from
            // it. Comparing the strings alone would not show the difference.
            QVERIFY(!empty.isNull());
            QCOMPARE(empty.toString(), QString());
            QCOMPARE(raw.scalar(QStringLiteral("SELECT folded_name FROM vod_streams")).toString(), QStringLiteral("lodz"));
            QCOMPARE(raw.scalar(QStringLiteral("SELECT folded_name FROM m3u_channels")).toString(), QStringLiteral("oeuvre"));
            // Any further update would now fail: a later open must find nothing to do.
            QCOMPARE(raw.exec(QStringLiteral("CREATE TRIGGER trap BEFORE UPDATE OF folded_name ON live_streams "
                                             "BEGIN SELECT RAISE(ABORT, 'trap'); END")),
                     QString());
        }
        // A failed backfill does not make open return false, as seen above, so the return value
        // alone would prove nothing. This turns a warning that mentions the backfill into a test
        // failure.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("backfill")));
        PlaylistDb db;
        QVERIFY(db.open(1, id));
    }
};

// The SQL classes need an application object, but no window system is involved.
QTEST_GUILESS_MAIN(TestMigrations)
#include "tst_migrations.moc"
