/*
 * Checks the small values a playlist store keeps under text keys in its meta table: the playlist
 * record, the last full sync, the last tab and category, and the guide status. Every test and
 * every data row runs between init, which opens a store named "meta", and cleanup, which deletes
 * its file, so no row sees what another wrote. Several tests write through a typed setter and read
 * the raw key, or the other way round, which pins key names and text forms as well as values. The
 * failed save test also works below the store, on its own connection and on a second raw one.
 */
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using storage::PlaylistDb;

class TestMetaKeys : public QObject {
    Q_OBJECT

private:
    // Created once, before the first store. Members are destroyed in reverse order, so the
    // environment outlives the store declared after it.
    std::unique_ptr<orvanto::test::TestEnv> m_env;
    std::unique_ptr<PlaylistDb> m_db;

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init()
    {
        m_db = std::make_unique<PlaylistDb>();
        QVERIFY(m_db->open(1, QStringLiteral("meta")));
    }
    void cleanup()
    {
        // The store object has to go before its file is deleted; otherwise the file would be
        // removed under a live store.
        m_db.reset();
        QVERIFY(PlaylistDb::deleteCacheFile(QStringLiteral("meta")));
    }

    void playlistInfoRoundTrip()
    {
        PlaylistDb::PlaylistInfo info{QStringLiteral("My TV"), QStringLiteral("http://panel"), QStringLiteral("xtream"),
                                      777, QStringLiteral("{\"a\":1}")};
        QVERIFY(m_db->savePlaylistInfo(info));
        auto read = m_db->playlistInfo();
        QCOMPARE(read.name, info.name);
        QCOMPARE(read.url, info.url);
        QCOMPARE(read.kind, info.kind);
        QCOMPARE(read.serverInfoJson, info.serverInfoJson);
        QCOMPARE(read.lastFullSyncAt, 0); // not written by savePlaylistInfo

        // Empty server info means "keep what is stored", while the other fields are replaced. The
        // second save therefore changes the name to "Renamed" but leaves {"a":1} in place.
        info.serverInfoJson.clear();
        info.name = QStringLiteral("Renamed");
        QVERIFY(m_db->savePlaylistInfo(info));
        read = m_db->playlistInfo();
        QCOMPARE(read.name, QStringLiteral("Renamed"));
        QCOMPARE(read.serverInfoJson, QStringLiteral("{\"a\":1}"));
    }

    // A write that fails part way (a full file system, a damaged file) leaves
    // the stored record as it was and says so.
    void failedSaveKeepsPlaylistInfo_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("file system full") << "full";
        QTest::newRow("last key cannot be written") << "trigger";
    }

    // Saves one record, makes the next save fail in one of two ways, and expects every field of
    // the first record to be still there. Fields written before the failing one must be undone
    // too, so the save has to be one transaction.
    void failedSaveKeepsPlaylistInfo()
    {
        QFETCH(QString, fault);
        const PlaylistDb::PlaylistInfo before{QStringLiteral("Old"), QStringLiteral("http://old"),
                                              QStringLiteral("xtream"), 0, QStringLiteral("{}")};
        QVERIFY(m_db->savePlaylistInfo(before));

        // The page limit belongs to a connection and not to the file, so it must be set on the
        // store's own connection. The trigger is part of the file and can be created from the raw
        // one. Passing false fetches the connection without opening it.
        QSqlDatabase store = QSqlDatabase::database(m_db->connectionName(), false);
        orvanto::test::RawDb raw(m_db->filePath());
        QSqlQuery q(store);
        if (fault == QLatin1String("full")) {
            // No page beyond those the file has: what SQLite meets on a full disk.
            QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
            const int pages = q.value(0).toInt();
            // Ends the finished read, so that no active statement holds a lock on the store's
            // connection during the save.
            q.finish();
            QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
            q.finish();
        } else {
            // The key already exists from the first save, so the second one reaches it as an
            // update and sets off the trigger. Only this key fails; the others can be written
            // normally.
            QCOMPARE(raw.exec(QStringLiteral("CREATE TRIGGER no_server_info BEFORE UPDATE ON meta "
                                             "WHEN NEW.key = 'server_info_json' BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")),
                     QString());
        }

        // The server info is 524288 characters long, about 128 pages of 4096 bytes, so it cannot
        // fit in a file that may not grow.
        PlaylistDb::PlaylistInfo after{QStringLiteral("New"), QStringLiteral("http://new"), QStringLiteral("m3u"), 0,
                                       QString(512 * 1024, QLatin1Char('x'))};
        // Has to be announced before the call. The test also fails if the warning never comes, so
        // the log line is checked as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^setMeta failed error=")));
        QVERIFY(!m_db->savePlaylistInfo(after));
        const auto read = m_db->playlistInfo();
        QCOMPARE(read.name, before.name);
        QCOMPARE(read.url, before.url);
        QCOMPARE(read.kind, before.kind);
        QCOMPARE(read.serverInfoJson, before.serverInfoJson);

        // Once the fault is gone the same save goes through.
        if (fault == QLatin1String("full"))
            QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = 1073741823")));
        else
            QCOMPARE(raw.exec(QStringLiteral("DROP TRIGGER no_server_info")), QString());
        // This is the same store object, so the failed save must not have left a transaction open
        // on its connection.
        QVERIFY(m_db->savePlaylistInfo(after));
        QCOMPARE(m_db->playlistInfo().name, after.name);
        QCOMPARE(m_db->playlistInfo().serverInfoJson.size(), after.serverInfoJson.size());
    }

    void lastFullSyncAt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("expected");
        // The value is larger than 32 bits can hold, so a reader that narrowed it would fail here.
        QTest::newRow("number") << QStringLiteral("1700000000123") << qint64(1700000000123);
        QTest::newRow("zero") << QStringLiteral("0") << qint64(0);
        QTest::newRow("not a number") << QStringLiteral("yesterday") << qint64(0);
        // A text must be a number as a whole: "12x" gives 0, not 12.
        QTest::newRow("trailing junk") << QStringLiteral("12x") << qint64(0);
        QTest::newRow("no value") << QString() << qint64(0);
    }

    void lastFullSyncAt()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, expected);
        QVERIFY(m_db->setMeta(QStringLiteral("last_full_sync_at"), stored));
        QCOMPARE(m_db->lastFullSyncAt(), expected);
        // The record and the single getter must read the same key by the same rule.
        QCOMPARE(m_db->playlistInfo().lastFullSyncAt, expected);
    }

    void setLastFullSyncAt()
    {
        // Zero is stored as it is, as the text "0"; it does not stand for the current time.
        QVERIFY(m_db->setLastFullSyncAt(0));
        QCOMPARE(m_db->getMeta(QStringLiteral("last_full_sync_at")), QStringLiteral("0"));
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        // A negative time means "now". The exact value cannot be known, so it must lie between
        // clock readings taken before and after the call, in milliseconds.
        QVERIFY(m_db->setLastFullSyncAt(-1));
        const qint64 stored = m_db->lastFullSyncAt();
        QVERIFY(stored >= before && stored <= QDateTime::currentMSecsSinceEpoch());
    }

    void tabsAndCategories()
    {
        QVERIFY(m_db->setLastTab(QStringLiteral("series")));
        QCOMPARE(m_db->lastTab(), QStringLiteral("series"));
        // A category needs a type to belong to. An empty type is refused, and reading it gives 0,
        // the same as for a type with nothing stored.
        QVERIFY(!m_db->setLastCategory(QString(), 4));
        QCOMPARE(m_db->lastCategory(QString()), 0);
        QCOMPARE(m_db->lastCategory(QStringLiteral("live")), 0);
        QVERIFY(m_db->setLastCategory(QStringLiteral("live"), 12));
        // The type is part of the key, so the 12 saved for "live" is not seen under "vod".
        QCOMPARE(m_db->getMeta(QStringLiteral("last_category:live")), QStringLiteral("12"));
        QCOMPARE(m_db->lastCategory(QStringLiteral("live")), 12);
        QCOMPARE(m_db->lastCategory(QStringLiteral("vod")), 0);
    }

    void epgStatus()
    {
        auto status = m_db->epgStatus();
        QCOMPARE(status.status, QStringLiteral("none"));
        QCOMPARE(status.lastUpdatedAt, 0);
        QVERIFY(m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("complete")));
        QVERIFY(m_db->setMeta(QStringLiteral("epg_content_hash"), QStringLiteral("abc")));
        QVERIFY(m_db->setMeta(QStringLiteral("epg_last_updated_at"), QStringLiteral("1700000000")));
        QVERIFY(m_db->setMeta(QStringLiteral("epg_last_error"), QStringLiteral("timeout")));
        QVERIFY(m_db->setMeta(QStringLiteral("epg_source_signature"), QStringLiteral("sig")));
        status = m_db->epgStatus();
        QCOMPARE(status.status, QStringLiteral("complete"));
        QCOMPARE(status.contentHash, QStringLiteral("abc"));
        QCOMPARE(status.lastUpdatedAt, qint64(1700000000));
        QCOMPARE(status.lastError, QStringLiteral("timeout"));
        QCOMPARE(status.sourceSignature, QStringLiteral("sig"));
        // An empty stored status reads the same as a missing one: both give "none".
        QVERIFY(m_db->setMeta(QStringLiteral("epg_status"), QString()));
        QCOMPARE(m_db->epgStatus().status, QStringLiteral("none"));
    }
};

// Qt's SQL classes need an application object, but nothing here needs a window system.
QTEST_GUILESS_MAIN(TestMetaKeys)
#include "tst_metakeys.moc"
