/*
 * Tests the life of a playlist's database file: creating, migrating, reopening, clearing, refusing
 * and deleting it. Each test opens its own PlaylistDb under a temporary data folder, and many add
 * a RawDb on the same path to plant rows, indexes or triggers and to see what is really stored.
 * Blocks inside a test end a store's life on purpose, so that a later open or delete meets a
 * closed file. Failures are forced with garbage, links and triggers, and the checks that follow
 * show that existing data survived.
 */
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

using orvanto::test::RawDb;
using storage::PlaylistDb;

// There is no shared store fixture here, because opening and closing are themselves under test and
// each test needs control over both.
class TestLifecycle : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<orvanto::test::TestEnv> m_env;

    // Gives the same path that the store uses, so a test can plant a file there before any open.
    // An identifier that fails the check gives an empty path.
    QString path(const QString &id) const { return PlaylistDb::cachePathFor(id); }

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }

    void cleanup()
    {
        // This runs after the test function has returned, when its local stores are already
        // destroyed, so the next test starts without any database files.
        QDir(PlaylistDb::playlistsFolder()).removeRecursively();
    }

    void newFileIsCreatedPrivateAndMigrated()
    {
        PlaylistDb db;
        QVERIFY(db.open(7, QStringLiteral("abc")));
        QVERIFY(db.isOpen());
        // The version equals the number of rows in schema_version, which is compared with 11
        // further down.
        QCOMPARE(db.schemaVersion(), 11);
        QCOMPARE(db.filePath(), PlaylistDb::playlistsFolder() + QStringLiteral("/abc.sqlite"));
        // The object's address is part of the name because Qt keeps connections in one table for
        // the whole process; two stores on one file would otherwise share a name.
        QCOMPARE(db.connectionName(),
                 QStringLiteral("iptv_playlist_abc_%1").arg(quintptr(&db)));
        QVERIFY(QSqlDatabase::contains(db.connectionName()));

        const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(PlaylistDb::playlistsFolder()).permissions() & others, QFileDevice::Permissions());
        // The owner needs the execute bit to enter the folder, even though group and others have
        // no bit at all.
        QVERIFY(QFileInfo(PlaylistDb::playlistsFolder()).permissions() & QFileDevice::ExeOwner);
        QVERIFY(db.setMeta(QStringLiteral("k"), QStringLiteral("v"))); // makes -wal and -shm exist
        // The two side files are checked as well, since recent writes can sit in the log before
        // they reach the main file.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            const QFileInfo info(db.filePath() + suffix);
            QVERIFY2(info.exists(), qPrintable(info.filePath()));
            QCOMPARE(info.permissions() & others, QFileDevice::Permissions());
            QVERIFY((info.permissions() & owner) == owner);
        }

        RawDb raw(db.filePath());
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM schema_version")).toInt(), 11);
        // Write-ahead mode is recorded in the database file, so a second connection sees it
        // without setting it.
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));

        db.close();
        QVERIFY(!db.isOpen());
        // Closing also clears the path, the connection name and the playlist number, so nothing of
        // the old file lingers in the object.
        QVERIFY(db.filePath().isEmpty());
        QVERIFY(db.connectionName().isEmpty());
        QCOMPARE(db.playlistId(), 0);
        db.close(); // closing twice is harmless
    }

    void openedLineKeepsPercentInPath()
    {
        // A data folder named like a placeholder must be logged as it is, not
        // have the schema number substituted into it.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // With chained arg() calls, the second would fill the %1 inside the path: "data %1 %2"
        // would be logged as "data 11 %2", and the real place for the number would stay empty.
        const QString data = m_env->root() + QStringLiteral("/data %1 %2");
        QVERIFY(QDir().mkpath(data));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        {
            PlaylistDb db;
            const QString expected = PlaylistDb::playlistsFolder() + QStringLiteral("/pct.sqlite");
            QVERIFY(expected.contains(QLatin1String("data %1 %2")));
            // A single arg() call does not look again at the text it has inserted, so the expected
            // line keeps the path's own markers.
            QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("opened path=%1 schema=v11").arg(expected)));
            QVERIFY(db.open(5, QStringLiteral("pct")));
        }
        // This has to happen before the variable is restored, because cleanup() would then look in
        // the usual folder and leave this one behind.
        QDir(PlaylistDb::playlistsFolder()).removeRecursively();
        qputenv("XDG_DATA_HOME", saved);
    }

    void reopeningSameIdentifierKeepsState()
    {
        PlaylistDb db;
        QVERIFY(db.open(3, QStringLiteral("same")));
        const QString name = db.connectionName();
        RawDb raw(db.filePath());
        // A NULL folded name would be filled by a second backfill if open re-ran.
        QCOMPARE(raw.exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (1, 'X')")), QString());
        // The identifier decides whether the store is already open. The call succeeds, but the new
        // number 9 is ignored and 3 stays.
        QVERIFY(db.open(9, QStringLiteral("same")));
        QCOMPARE(db.playlistId(), 3);
        QCOMPARE(db.connectionName(), name);
        // Still NULL, so the second open did not run the backfill again.
        QVERIFY(raw.scalar(QStringLiteral("SELECT folded_name FROM live_streams")).isNull());
    }

    // A file from a release without the read indexes gets them at open; the
    // numbered schema and the rows stay as they were.
    void missingReadIndexesAreBuiltAtOpen()
    {
        const QString id = QStringLiteral("older");
        const QStringList dropped = {QStringLiteral("idx_epg_programmes_on_air"),
                                     QStringLiteral("idx_vod_streams_order_rating_desc"),
                                     QStringLiteral("idx_m3u_channels_order_name")};
        const QString present = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?");
        {
            PlaylistDb db;
            QVERIFY(db.open(1, id));
            RawDb raw(db.filePath());
            for (const QString &name : dropped) {
                // Seeing each index before dropping it proves that the name is right; a misspelt
                // one would otherwise make the test meaningless.
                QCOMPARE(raw.scalar(present, {name}).toInt(), 1);
                QCOMPARE(raw.exec(QStringLiteral("DROP INDEX %1").arg(name)), QString());
            }
            raw.movie(1, QStringLiteral("Kept"), 1, 100, 7.5);
            raw.programme(QStringLiteral("a.tv"), 1000, 2000, QStringLiteral("Kept"));
        }
        // A new object is needed: the one above is closed by its block, so this open goes through
        // all its steps on the file.
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        RawDb raw(db.filePath());
        for (const QString &name : dropped)
            QVERIFY2(raw.scalar(present, {name}).toInt() == 1, qPrintable(name));
        QCOMPARE(db.schemaVersion(), 11);
        // Still 11 rows, so rebuilding an index is not recorded as a migration.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM schema_version")).toInt(), 11);
        QCOMPARE(db.contentFor(-1, QStringLiteral("movie"), 3, 0, 10).value(0).name, QStringLiteral("Kept"));
        // 1500 lies between the planted start 1000 and stop 2000, so the programme counts as on
        // air.
        QCOMPARE(db.currentProgrammesForAllChannels(1500).value(QStringLiteral("a.tv")).title, QStringLiteral("Kept"));
    }

    // A file from a release whose movie and series name indexes minded case:
    // at open the case-blind ones replace them, and Z-A reads as it should.
    void caseMindingNameIndexesAreReplacedAtOpen()
    {
        const QString id = QStringLiteral("bytewise");
        const QString present = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?");
        const QStringList old = {QStringLiteral("idx_vod_streams_order_name"),
                                 QStringLiteral("idx_vod_streams_order_name_desc"),
                                 QStringLiteral("idx_series_order_name"), QStringLiteral("idx_series_order_name_desc")};
        {
            PlaylistDb db;
            QVERIFY(db.open(1, id));
            RawDb raw(db.filePath());
            // Each table loses its two case-blind indexes and gets two that compare bytes, which
            // puts the file into the older state.
            for (const char *table : {"vod_streams", "series"}) {
                const QString t = QLatin1String(table);
                QCOMPARE(raw.exec(QStringLiteral("DROP INDEX idx_%1_order_name_nocase").arg(t)), QString());
                QCOMPARE(raw.exec(QStringLiteral("DROP INDEX idx_%1_order_name_nocase_desc").arg(t)), QString());
                QCOMPARE(raw.exec(QStringLiteral("CREATE INDEX idx_%1_order_name ON %1(name ASC, num)").arg(t)),
                         QString());
                QCOMPARE(raw.exec(QStringLiteral("CREATE INDEX idx_%1_order_name_desc ON %1(name DESC, num)").arg(t)),
                         QString());
            }
            // The titles are chosen for the order of "[" and "O". By bytes "[" (0x5B) comes after
            // "O" (0x4F), so Z-A would begin with the bracketed title; without regard to case "o"
            // (0x6F) comes after "[", and "Out of Office" leads.
            raw.movie(1, QStringLiteral("[DORCEL] Night"), 1, 100, 5.0);
            raw.movie(2, QStringLiteral("Out of Office"), 2, 100, 5.0);
        }
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        RawDb raw(db.filePath());
        // The old indexes must be gone, not merely joined by the new ones.
        for (const QString &name : old)
            QVERIFY2(raw.scalar(present, {name}).toInt() == 0, qPrintable(name));
        for (const char *name : {"idx_vod_streams_order_name_nocase", "idx_vod_streams_order_name_nocase_desc",
                                 "idx_series_order_name_nocase", "idx_series_order_name_nocase_desc"})
            QVERIFY2(raw.scalar(present, {QLatin1String(name)}).toInt() == 1, name);
        QCOMPARE(db.schemaVersion(), 11);
        QCOMPARE(db.contentFor(-1, QStringLiteral("movie"), 6, 0, 10).value(0).name, QStringLiteral("Out of Office"));
    }

    void rejectsBadIdentity_data()
    {
        QTest::addColumn<int>("playlistId");
        QTest::addColumn<QString>("publicId");
        // Each row spoils just one of the two values, so a refusal can be traced to it.
        QTest::newRow("id 0") << 0 << QStringLiteral("good");
        QTest::newRow("negative id") << -4 << QStringLiteral("good");
        QTest::newRow("empty identifier") << 5 << QString();
        QTest::newRow("parent folder") << 5 << QStringLiteral("../escape");
        QTest::newRow("absolute path") << 5 << QStringLiteral("/tmp/x");
        QTest::newRow("separator") << 5 << QStringLiteral("a/b");
        QTest::newRow("quote") << 5 << QStringLiteral("a'b");
        QTest::newRow("too long") << 5 << QString(200, QLatin1Char('a'));
    }

    void rejectsBadIdentity()
    {
        QFETCH(int, playlistId);
        QFETCH(QString, publicId);
        PlaylistDb db;
        // A valid store is opened first, so the check below also proves that a refused open closes
        // it and does not leave the previous playlist in use.
        QVERIFY(db.open(1, QStringLiteral("first")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^open rejected playlistId=")));
        QVERIFY(!db.open(playlistId, publicId));
        QVERIFY(!db.isOpen());
        // Had the identifiers been pasted into a path, these are the places where files would have
        // appeared.
        QVERIFY(!QFileInfo::exists(PlaylistDb::playlistsFolder() + QStringLiteral("/../escape.sqlite")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/x.sqlite")));
    }

    void refusedIdentifierIsNotLogged()
    {
        // Text from outside that failed the check never reaches the log, only its length.
        PlaylistDb db;
        // The text has 17 characters: 4 for "../a", 6 for the quoted name, 1 for the line break
        // and 6 for "forged". The break is why it matters, as it could start a false line in the
        // log.
        QTest::ignoreMessage(QtWarningMsg, "open rejected playlistId=5 publicIdLength=17");
        QVERIFY(!db.open(5, QStringLiteral("../a\"name\"\nforged")));
    }

    void cachePathOnlyForValidIdentifiers()
    {
        QVERIFY(PlaylistDb::cachePathFor(QString()).isEmpty());
        QVERIFY(PlaylistDb::cachePathFor(QStringLiteral("../../etc/passwd")).isEmpty());
        // Letters, digits, hyphen and underscore pass the check, and their case is kept in the
        // file name.
        QCOMPARE(PlaylistDb::cachePathFor(QStringLiteral("p-1_A")),
                 PlaylistDb::playlistsFolder() + QStringLiteral("/p-1_A.sqlite"));
    }

    void twoStoresOnOneFile()
    {
        PlaylistDb first;
        PlaylistDb second;
        QVERIFY(first.open(1, QStringLiteral("shared")));
        QVERIFY(second.open(1, QStringLiteral("shared")));
        QVERIFY(first.connectionName() != second.connectionName());
        QVERIFY(first.setLastTab(QStringLiteral("movies")));
        // The second store sees the committed value without being reopened.
        QCOMPARE(second.lastTab(), QStringLiteral("movies"));
        first.close();
        // Closing one store must not take away the other's connection, even though both use the
        // same file.
        QCOMPARE(second.lastTab(), QStringLiteral("movies"));
    }

    void corruptedFileIsRefusedAndKept()
    {
        QVERIFY(QDir().mkpath(PlaylistDb::playlistsFolder()));
        const QString file = path(QStringLiteral("broken"));
        // The file needs content, because SQLite takes an empty file for a new database; these
        // 6900 bytes have no valid header.
        const QByteArray garbage = QByteArray("this is not a database ").repeated(300);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        PlaylistDb db;
        // Which step touches the file first is left open, so the pattern accepts a failure of
        // either.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^(pragma|migration) failed")));
        QVERIFY(!db.open(2, QStringLiteral("broken")));
        QVERIFY(!db.isOpen());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Identical bytes prove that the file was neither deleted, replaced nor partly written.
        QCOMPARE(f.readAll(), garbage);
    }

    void plantedLinkIsNotFollowed()
    {
        QVERIFY(QDir().mkpath(PlaylistDb::playlistsFolder()));
        const QString outside = m_env->root() + QStringLiteral("/outside.sqlite");
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        // The link sits inside the playlists folder under a valid identifier, so a check of the
        // name alone would let it pass; only its target lies elsewhere.
        QVERIFY(QFile::link(outside, path(QStringLiteral("linked"))));
        PlaylistDb db;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^open failed reason=path outside")));
        QVERIFY(!db.open(4, QStringLiteral("linked")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cache file delete failed")));
        // Deleting refuses the link as well, and the file it points to must still hold its text
        // afterwards.
        QVERIFY(!PlaylistDb::deleteCacheFile(QStringLiteral("linked")));
        QFile f(outside);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
    }

    void deleteCacheFile()
    {
        QVERIFY(!PlaylistDb::deleteCacheFile(QString()));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^cache file deleted path=")));
        // A file that never existed counts as deleted, so callers need not look first. An
        // identifier that fails the check is different and returns false.
        QVERIFY(PlaylistDb::deleteCacheFile(QStringLiteral("never")));

        {
            // The block closes the store before its file is deleted.
            PlaylistDb db;
            QVERIFY(db.open(1, QStringLiteral("gone")));
            QVERIFY(db.setMeta(QStringLiteral("a"), QStringLiteral("b")));
        }
        const QString file = path(QStringLiteral("gone"));
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(PlaylistDb::deleteCacheFile(QStringLiteral("gone")));
        // The side files must go too, as a leftover log could be taken for part of a later file
        // with the same name.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QVERIFY(!QFileInfo::exists(file + suffix));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cache file delete failed")));
        QVERIFY(!PlaylistDb::deleteCacheFile(QStringLiteral("../gone")));
    }

    void metaNullAndEmpty()
    {
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("meta")));
        QVERIFY(db.setMeta(QStringLiteral("k"), QStringLiteral("")));
        RawDb raw(db.filePath());
        // The raw read is needed here: QCOMPARE treats a null and an empty QString as equal, so
        // getMeta alone could not show which one was stored.
        QVERIFY(!raw.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'k'")).isNull());
        QVERIFY(db.setMeta(QStringLiteral("k"), QString()));
        // A null string is stored as NULL in the same row, so the count stays 1. Reading it gives
        // the same result as a key that was never written.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'k' AND value IS NULL")).toInt(), 1);
        QCOMPARE(db.getMeta(QStringLiteral("k")), QString());
        QCOMPARE(db.getMeta(QStringLiteral("missing")), QString());
        // A key is a bound value: quotes in it change nothing.
        QVERIFY(db.setMeta(QStringLiteral("x' OR '1'='1"), QStringLiteral("v")));
        QCOMPARE(db.getMeta(QStringLiteral("x' OR '1'='1")), QStringLiteral("v"));
        // Had the quotes been read as SQL, the condition would have been true for every row; this
        // key was never stored and stays empty.
        QCOMPARE(db.getMeta(QStringLiteral("x")), QString());
    }

    void clearAllContent_data()
    {
        QTest::addColumn<bool>("includeEpg");
        QTest::newRow("catalogue only") << false;
        QTest::newRow("with guide") << true;
    }

    void clearAllContent()
    {
        QFETCH(bool, includeEpg);
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("clear")));
        RawDb raw(db.filePath());
        // The rows planted here cover the catalogue, its categories and links, the guide, the
        // markers and the user's own data, so the checks can separate what is cleared from what is
        // kept.
        raw.category(1, QStringLiteral("live"), QStringLiteral("News"));
        raw.live(10, QStringLiteral("One"), 1);
        raw.link(QStringLiteral("live"), 10, 1);
        raw.movie(20, QStringLiteral("Film"), 1, 5, 7.0);
        raw.series(30, QStringLiteral("Show"), 1, 5, 5, 6.0);
        raw.m3u({}, 0, QStringLiteral("M"), QStringLiteral("http://m"));
        raw.programme(QStringLiteral("one"), 100, 200, QStringLiteral("P"));
        QVERIFY(db.setLastFullSyncAt(1234));
        QVERIFY(db.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete")));
        QVERIFY(db.setLastTab(QStringLiteral("live")));
        storage::ContentRow fav;
        fav.type = QStringLiteral("live");
        fav.xtreamId = 10;
        QVERIFY(db.addFavorite(fav));
        QVERIFY(db.recordWatchHistory(fav, 10));
        QVERIFY(db.saveWatchProgress(QStringLiteral("movie"), 20, 0, 60, 600));

        QVERIFY(db.clearAllContent(includeEpg));
        QCOMPARE(db.totalContentCount(), 0);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 0);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories")).toInt(), 0);
        // The guide and its status go together: with includeEpg both are reset, without it the one
        // programme and "complete" remain.
        QCOMPARE(db.epgProgrammeCount(), includeEpg ? 0 : 1);
        QCOMPARE(db.epgStatus().status, includeEpg ? QStringLiteral("none") : QStringLiteral("complete"));
        // The marker's row stays with a NULL value, which lastFullSyncAt() reads as 0.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'last_full_sync_at' AND value IS NULL")).toInt(), 1);
        QCOMPARE(db.lastFullSyncAt(), 0);
        // The last tab, the favourite, the history and the progress belong to the user and survive
        // both kinds of clearing.
        QCOMPARE(db.lastTab(), QStringLiteral("live"));
        QVERIFY(db.isFavorite(QStringLiteral("live"), 10));
        QCOMPARE(db.watchHistory(QStringLiteral("live"), {}, 0).size(), 1);
        QVERIFY(db.watchProgress(QStringLiteral("movie"), 20).has_value());
    }

    void failingClearLeavesEverything()
    {
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("clearfail")));
        RawDb raw(db.filePath());
        raw.category(1, QStringLiteral("live"), QStringLiteral("News"));
        raw.live(10, QStringLiteral("One"), 1);
        raw.link(QStringLiteral("live"), 10, 1);
        raw.movie(20, QStringLiteral("Film"), 1, 5, 7.0);
        QVERIFY(db.setLastFullSyncAt(99));
        // The series delete fails after three tables were already emptied.
        QCOMPARE(raw.exec(QStringLiteral("CREATE TABLE guard (x INTEGER)")), QString());
        // The trigger fires once per deleted row, so without a series row the delete would succeed
        // and nothing would fail.
        QCOMPARE(raw.exec(QStringLiteral("INSERT INTO series (series_id, name) VALUES (1, 'S')")), QString());
        // RAISE(ABORT) undoes only the failing statement and leaves the transaction open. The rows
        // deleted before it return only because the store rolls back.
        QCOMPARE(raw.exec(QStringLiteral("CREATE TRIGGER no_series_delete BEFORE DELETE ON series "
                                         "BEGIN SELECT RAISE(ABORT, 'locked by test'); END")),
                 QString());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^clear failed table=\"series\" error=")));
        QVERIFY(!db.clearAllContent(true));
        const auto counts = db.contentCounts();
        QCOMPARE(counts.live, 1);
        QCOMPARE(counts.movies, 1);
        QCOMPARE(counts.series, 1);
        QCOMPARE(counts.liveCategories, 1);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM content_categories")).toInt(), 1);
        // The sync marker is part of the same all-or-nothing step; if it were reset while the rows
        // stayed, a full catalogue would look as if it had never been synced.
        QCOMPARE(db.lastFullSyncAt(), 99);
    }

    void writeAheadLogShrinksAfterLargeRewrite()
    {
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("walsize")));
        const QString wal = db.filePath() + QStringLiteral("-wal");
        // Every row carries an icon text of 4000 characters, so 3 * limit / 4000 rows come to
        // about three times the limit. For a limit of 4,000,000 that would be 3000 rows.
        const qint64 limit = PlaylistDb::kJournalSizeLimitBytes;
        RawDb raw(db.filePath());
        // A catalogue written in one transaction, three times the limit.
        QCOMPARE(raw.exec(QStringLiteral(
                     "INSERT INTO live_streams (stream_id, num, name, folded_name, stream_icon) WITH RECURSIVE "
                     "n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                     "SELECT x, x, 'n' || x, 'n' || x, printf('%.4000c', 'a') FROM n"),
                          {int(3 * limit / 4000)}),
                 QString());
        // The log must first be well over the limit, or the later check would pass without
        // anything having shrunk.
        QVERIFY(QFileInfo(wal).size() > 2 * limit);
        // The store's next write starts the log over and cuts it back.
        QVERIFY(db.setMeta(QStringLiteral("k"), QStringLiteral("1")));
        QVERIFY2(QFileInfo(wal).size() <= limit, qPrintable(QString::number(QFileInfo(wal).size())));

        // The same after a large transaction of the store itself.
        QVERIFY(db.clearAllContent(false));
        QVERIFY(db.setMeta(QStringLiteral("k"), QStringLiteral("2")));
        QVERIFY2(QFileInfo(wal).size() <= limit, qPrintable(QString::number(QFileInfo(wal).size())));
        // Cutting the log back must not lose the write that caused it.
        QCOMPARE(db.getMeta(QStringLiteral("k")), QStringLiteral("2"));
    }

    void failingMarkerWriteLeavesEverything()
    {
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("clearmarker")));
        RawDb raw(db.filePath());
        raw.live(10, QStringLiteral("One"), 1);
        raw.programme(QStringLiteral("one"), 100, 200, QStringLiteral("P"));
        QVERIFY(db.setLastFullSyncAt(99));
        QVERIFY(db.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete")));
        // Every table empties; the guide marker that follows cannot be written.
        QCOMPARE(raw.exec(QStringLiteral("CREATE TRIGGER no_epg_marker BEFORE UPDATE ON meta "
                                         "WHEN NEW.key = 'epg_last_error' BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")),
                 QString());
        // The row is planted so that the store's write of this key becomes an update; the trigger
        // does not fire on an insert, this one included.
        QCOMPARE(raw.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('epg_last_error', 'x')")), QString());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^setMeta failed error=")));
        // The failure comes after the deletes, so the live row, the programme and both markers are
        // back only if markers and tables share one transaction.
        QVERIFY(!db.clearAllContent(true));
        QCOMPARE(db.contentCounts().live, 1);
        QCOMPARE(db.epgProgrammeCount(), 1);
        QCOMPARE(db.lastFullSyncAt(), 99);
        QCOMPARE(db.epgStatus().status, QStringLiteral("complete"));
    }

    void closedStoreAnswersEmpty()
    {
        PlaylistDb db;
        QVERIFY(!db.isOpen());
        // The row has a valid kind and id, so the refusals below come from the closed store and
        // not from the key check.
        storage::ContentRow row;
        row.type = QStringLiteral("live");
        row.xtreamId = 1;
        QCOMPARE(db.getMeta(QStringLiteral("name")), QString());
        QVERIFY(!db.setMeta(QStringLiteral("name"), QStringLiteral("x")));
        QVERIFY(!db.clearAllContent(true));
        QCOMPARE(db.schemaVersion(), 0);
        QVERIFY(!db.migrate());
        QVERIFY(!db.backfillFoldedNames());
        QCOMPARE(db.playlistInfo().lastFullSyncAt, 0);
        QVERIFY(!db.savePlaylistInfo({}));
        // Reads on a closed store give the same answers as an empty one, while writes return
        // false, so callers can tell a lost write from a quiet read.
        QCOMPARE(db.epgStatus().status, QStringLiteral("none"));
        QVERIFY(!db.currentProgrammeFor(QStringLiteral("c"), 1));
        QVERIFY(db.currentProgrammesForAllChannels(1).isEmpty());
        QCOMPARE(db.epgProgrammeCount(), 0);
        QVERIFY(db.categoriesFor(QStringLiteral("live")).isEmpty());
        QVERIFY(db.categoriesForContent(QStringLiteral("live"), 1).isEmpty());
        QCOMPARE(db.contentCountFor(-1, QStringLiteral("live")), 0);
        QCOMPARE(db.totalContentCount(), 0);
        QCOMPARE(db.contentCounts().liveCategories, 0);
        QVERIFY(db.contentFor(-1, QStringLiteral("live"), 0, 0, 10).isEmpty());
        QVERIFY(db.searchContent(QStringLiteral("a"), QStringLiteral("live"), 10).isEmpty());
        QVERIFY(!db.addFavorite(row));
        QVERIFY(db.favoritesFor(QStringLiteral("live")).isEmpty());
        QVERIFY(!db.clearFavorites());
        QVERIFY(!db.recordWatchHistory(row, 5));
        QVERIFY(db.watchHistory(QStringLiteral("live"), {}, 0).isEmpty());
        QVERIFY(!db.saveWatchProgress(QStringLiteral("movie"), 1, 0, 1, 2));
        QVERIFY(!db.watchProgress(QStringLiteral("movie"), 1));
        QVERIFY(!db.clearAllWatchProgress());
    }
};

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
