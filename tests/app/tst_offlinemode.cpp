// Offline mode's flag and the offline playlist file: reading odd files,
// secrets kept protected, a failed save that keeps the last good copy, and
// saves on the pool that never land out of order or after a clear.
#include "app/offlinemode.h"
#include "logger/logger.h"
#include "platform/protect.h"
#include "support/logcapture.h"
#include "support/poolheld.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using app::OfflineMode;
using orvanto::test::LogCapture;
using orvanto::test::PoolHeld;

namespace {

// Puts raw bytes where the cache belongs, past the normal save, so the reader can be given content
// that a save would not produce.
void writeFile(const QByteArray &content)
{
    QFile f(OfflineMode::cacheFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// A missing file and an empty one both give an empty array; tests that must tell them apart also
// ask whether the file exists.
QByteArray readFile()
{
    QFile f(OfflineMode::cacheFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills the fields with recognisable values, so the comparison after a round trip notices one that
// was lost. The user name, password and lock code in it are the strings the tests later search for
// in the raw file.
ApiClient::Playlist panelPlaylist()
{
    ApiClient::Playlist p;
    p.id = 12;
    p.publicId = QStringLiteral("pl_home-1");
    p.sortId = 2;
    p.name = QStringLiteral("Home");
    p.url = QStringLiteral("http://panel.example:8080/get.php?username=alice&password=s3cr3tPanel");
    p.notes = QStringLiteral("living room");
    p.lockPassword = QStringLiteral("lock-4711");
    p.epgUrl = QStringLiteral("http://panel.example:8080/xmltv.php?username=alice&password=s3cr3tPanel");
    p.epgSource = QStringLiteral("external");
    p.streamFormat = QStringLiteral("m3u8");
    p.epgRefreshHours = 6;
    p.epgShiftHours = -1;
    p.createdAt = QStringLiteral("2025-01-01T00:00:00Z");
    p.updatedAt = QStringLiteral("2025-02-01T00:00:00Z");
    return p;
}

ApiClient::Playlist named(const QString &name)
{
    ApiClient::Playlist p = panelPlaylist();
    p.name = name;
    return p;
}

} // namespace

class TestOfflineMode : public QObject {
    Q_OBJECT

public:
    TestOfflineMode() { QCoreApplication::setApplicationName(QStringLiteral("Orvanto")); }

private slots:
    void init();

    void flagAnnouncesChangesOnce();
    void roundTripKeepsSecretsOutOfTheFile();
    void emptyListRoundTrip();
    void reader_data();
    void reader();
    void unreadableSecretSkipsEntry();
    void existsWhateverItHolds();
    void unprotectableSaveKeepsLastCopy();
    void unopenableSaveIsLogged();
    void clearRemovesTheCopy();
    void laterSave_data();
    void laterSave();
    void laterSavesEndWithTheNewest();
    void laterSaveFinishedAtQuit();

private:
    orvanto::test::TestEnv m_env;
};

void TestOfflineMode::init()
{
    m_env.resetSettings();
    // The cache file outlives a test function, and several tests start from the assumption that
    // there is none.
    QFile::remove(OfflineMode::cacheFilePath());
    logger::setLevel(4);
}

void TestOfflineMode::flagAnnouncesChangesOnce()
{
    LogCapture log;
    OfflineMode *mode = OfflineMode::instance();
    // The instance is shared by the whole process, so this test ends with the flag switched off,
    // as it found it.
    QCOMPARE(OfflineMode::instance(), mode);
    QVERIFY(!mode->isEnabled());
    QSignalSpy changed(mode, &OfflineMode::changed);
    mode->setEnabled(true);
    // Setting the same value again is no change: one signal and one log line in total.
    mode->setEnabled(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(log.messages("app").filter("offline mode enabled").size(), 1);
    mode->setEnabled(false);
    QCOMPARE(changed.count(), 2);
    QVERIFY(log.has("app", "offline mode disabled"));
}

void TestOfflineMode::roundTripKeepsSecretsOutOfTheFile()
{
    // The second entry has no lock, no guide address and no login in its address. It shows that
    // empty secrets survive the trip and that a plain address is kept out of the file too, hence
    // the search for "tv.m3u".
    ApiClient::Playlist open = panelPlaylist();
    open.id = 13;
    open.publicId = QStringLiteral("pl_open");
    open.lockPassword.clear();
    open.epgUrl.clear();
    open.url = QStringLiteral("https://lists.example/tv.m3u");
    const QList<ApiClient::Playlist> saved{panelPlaylist(), open};

    LogCapture log;
    OfflineMode::saveCachedPlaylists(saved);
    QVERIFY(log.has("playlists", "saved count=2"));
    QCOMPARE(OfflineMode::loadCachedPlaylists(), saved);
    QVERIFY(log.has("playlists", "loaded count=2"));

    const QByteArray file = readFile();
    for (const char *secret : {"lock-4711", "s3cr3tPanel", "alice", "tv.m3u"})
        QVERIFY2(!file.contains(secret), secret);
    // The file is compact JSON on a single line.
    QVERIFY(!file.contains('\n'));
    QVERIFY(file.startsWith("[{\"api_support\":true,\"created_at\":")); // keys in ascending order
    QVERIFY(file.contains("\"lock_password\":\"\"")); // an empty one stays empty
    // Masks the permission bits for group and others; neither may read the file.
    QCOMPARE(QFileInfo(OfflineMode::cacheFilePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
}

void TestOfflineMode::emptyListRoundTrip()
{
    LogCapture log;
    OfflineMode::saveCachedPlaylists({});
    // An empty list is written as an empty array, not by leaving the file out, so loading it logs
    // a count of zero instead of a parse failure.
    QCOMPARE(readFile(), QByteArray("[]"));
    QVERIFY(OfflineMode::loadCachedPlaylists().isEmpty());
    QVERIFY(log.has("playlists", "loaded count=0"));
}

void TestOfflineMode::reader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<ApiClient::Playlist>("first");
    QTest::addColumn<QString>("warning");

    // What the reader gives for a field it cannot use.
    ApiClient::Playlist defaults;
    defaults.epgSource.clear(); // no fallback for a missing guide source here
    QTest::newRow("an object, not an array") << QByteArray(R"({"id":1})") << 0 << ApiClient::Playlist() << "";
    // An element that is not an object still counts as one entry, filled with defaults.
    QTest::newRow("one number") << QByteArray("[5]") << 1 << defaults << "";
    // None of the four values is usable: 12.5 is not whole, "3" and "false" are text, and
    // 2147483648 is one more than a 32-bit int can hold. Each field falls back on its own and the
    // entry stays.
    QTest::newRow("odd hours and flag")
        << QByteArray(R"([{"epg_refresh_hours":12.5,"epg_shift_hours":"3","api_support":"false","id":2147483648}])")
        << 1 << defaults << "";
    QTest::newRow("hours as text") << QByteArray(R"([{"epg_refresh_hours":"12"}])") << 1 << defaults << "";
    ApiClient::Playlist plain = defaults;
    plain.lockPassword = QStringLiteral("1234");
    plain.url = QStringLiteral("http://p.example/get.php?username=u&password=p");
    QTest::newRow("secrets in the clear still load")
        << QByteArray(R"([{"lock_password":"1234","url":"http://p.example/get.php?username=u&password=p"}])") << 1
        << plain << "";
    // An identifier that could lead out of a folder is dropped, while the entry itself is kept.
    QTest::newRow("identifier with a path") << QByteArray(R"([{"public_id":"../x"}])") << 1 << defaults << "";
    // The entry looks nearly complete, but a broken document yields nothing at all rather than a
    // part of the list.
    QTest::newRow("truncated") << QByteArray(R"([{"id":1,"name":"a")") << 0 << ApiClient::Playlist()
                               << "offline cache parse failed file=";
    QTest::newRow("empty file") << QByteArray() << 0 << ApiClient::Playlist() << "offline cache parse failed file=";
}

void TestOfflineMode::reader()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(QString, warning);
    writeFile(file);
    LogCapture log;
    const QList<ApiClient::Playlist> loaded = OfflineMode::loadCachedPlaylists();
    QCOMPARE(loaded.size(), count);
    // Rows with a count of zero carry an empty playlist in "first" only to fill the column, so it
    // is compared only when something was loaded.
    if (count > 0)
        QTEST(loaded.first(), "first");
    // An empty warning means that the load must log its count, even when that is zero as for the
    // object row; otherwise the named warning is expected.
    if (warning.isEmpty())
        QVERIFY(log.has("playlists", QStringLiteral("loaded count=%1").arg(count)));
    else
        QVERIFY(log.warned("playlists", warning));
}

void TestOfflineMode::unreadableSecretSkipsEntry()
{
    // Protected with another user's key: the lock password is unknowable, so
    // the entry must not come back unlocked.
    QTemporaryDir other;
    // The key path is switched just long enough to seal one value and then put back, so the loader
    // meets a value sealed under a key it does not have.
    platform::setProtectKeyPath(other.filePath("other.key"));
    const QString foreign = platform::protect(QStringLiteral("lock-1"));
    platform::setProtectKeyPath(QString());
    // Makes sure the value is recognised as sealed; otherwise the loader could take it for a clear
    // text password and the test would prove nothing.
    QVERIFY(platform::isProtected(foreign));

    // The second entry holds no secret and must still load, so one unreadable entry does not cost
    // the whole list. The index in the warning is the position in the array, counted from zero.
    writeFile(QByteArray(R"([{"id":1,"lock_password":")") + foreign.toLatin1() + R"("},{"id":2}])");
    LogCapture log;
    const QList<ApiClient::Playlist> loaded = OfflineMode::loadCachedPlaylists();
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first().id, 2);
    QVERIFY(log.warned("playlists", "offline cache entry skipped index=0 reason=unreadable_secret"));
}

void TestOfflineMode::existsWhateverItHolds()
{
    QVERIFY(!OfflineMode::hasCachedPlaylists());
    writeFile(QByteArray());
    // An empty or broken file still counts as present; only loading finds out that it holds
    // nothing usable.
    QVERIFY(OfflineMode::hasCachedPlaylists());
    writeFile("not json");
    QVERIFY(OfflineMode::hasCachedPlaylists());
}

void TestOfflineMode::unprotectableSaveKeepsLastCopy()
{
    OfflineMode::saveCachedPlaylists({panelPlaylist()});
    const QByteArray good = readFile();
    QVERIFY(!good.isEmpty());

    // A key that cannot be made: the path runs through a file.
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // "file" is a regular file, so no folder of that name can be made and no key can be stored
    // below it.
    platform::setProtectKeyPath(dir.filePath("file/protect.key"));
    LogCapture log;
    ApiClient::Playlist changed = panelPlaylist();
    changed.name = QStringLiteral("Changed");
    OfflineMode::saveCachedPlaylists({changed});
    // Put back before the checks: loading the good copy needs the original key, and a check that
    // fails returns at once, which would leave the bad path to later tests.
    platform::setProtectKeyPath(QString());

    QVERIFY(log.warned("playlists", "cache write failed file="));
    // Byte for byte the same, so the failed save neither replaced nor shortened the file.
    QCOMPARE(readFile(), good);
    QVERIFY(!readFile().contains("lock-4711"));
    QCOMPARE(OfflineMode::loadCachedPlaylists().value(0).name, QStringLiteral("Home"));
}

void TestOfflineMode::unopenableSaveIsLogged()
{
    // Opening a folder for writing fails, which is the earliest point at which a save can go
    // wrong.
    QVERIFY(QDir().mkpath(OfflineMode::cacheFilePath())); // a folder where the file belongs
    LogCapture log;
    OfflineMode::saveCachedPlaylists({panelPlaylist()});
    QVERIFY(log.warned("playlists", "write open failed file="));
    QVERIFY(OfflineMode::loadCachedPlaylists().isEmpty());
    // init() only removes a file, so the folder has to be taken away here or it would block the
    // following tests.
    QVERIFY(QDir(OfflineMode::cacheFilePath()).removeRecursively());
}

void TestOfflineMode::clearRemovesTheCopy()
{
    QVERIFY(OfflineMode::clearCachedPlaylists()); // nothing there: nothing to do
    OfflineMode::saveCachedPlaylists({panelPlaylist()});
    QVERIFY(OfflineMode::hasCachedPlaylists());
    {
        LogCapture log;
        QVERIFY(OfflineMode::clearCachedPlaylists());
        QVERIFY(log.has("playlists", "offline cache cleared"));
    }
    QVERIFY(!OfflineMode::hasCachedPlaylists());
    QVERIFY(OfflineMode::loadCachedPlaylists().isEmpty());

    // Something that cannot be removed as a file stays and is reported.
    QVERIFY(QDir().mkpath(OfflineMode::cacheFilePath() + "/inside"));
    LogCapture log;
    QVERIFY(!OfflineMode::clearCachedPlaylists());
    QVERIFY(log.warned("playlists", "offline cache clear failed file="));
    // The folder has another one inside it, hence the recursive removal.
    QVERIFY(QDir(OfflineMode::cacheFilePath()).removeRecursively());
}

void TestOfflineMode::laterSave_data()
{
    QTest::addColumn<QString>("then"); // what the caller does while the pool is busy
    QTest::addColumn<QStringList>("onDisk"); // names in the file at the end; empty: no file
    QTest::newRow("a read writes it here") << "load" << QStringList{"Later"};
    QTest::newRow("the existence check writes it here") << "has" << QStringList{"Later"};
    QTest::newRow("a newer list replaces it") << "newer" << QStringList{"Newer"};
    QTest::newRow("a clear drops it") << "clear" << QStringList{};
    QTest::newRow("a direct save is newer") << "save" << QStringList{"Direct"};
}

void TestOfflineMode::laterSave()
{
    QFETCH(QString, then);
    QFETCH(QStringList, onDisk);
    OfflineMode::saveCachedPlaylists({named("Earlier")});
    const QByteArray earlier = readFile();
    // Takes the pool's threads before the save is queued, so its task cannot start until
    // release().
    PoolHeld held;
    OfflineMode::saveCachedPlaylistsLater({named("Later")});
    QCOMPARE(readFile(), earlier); // nothing written on the calling thread
    // Each branch does something that has to settle the waiting save: a load or an existence check
    // writes it out first, while a newer list, a clear or a direct save makes it obsolete.
    if (then == "load") {
        QCOMPARE(OfflineMode::loadCachedPlaylists().value(0).name, QStringLiteral("Later"));
    } else if (then == "has") {
        QVERIFY(OfflineMode::hasCachedPlaylists());
        QVERIFY(readFile().contains("Later"));
    } else if (then == "newer") {
        OfflineMode::saveCachedPlaylistsLater({named("Newer")});
    } else if (then == "clear") {
        QVERIFY(OfflineMode::clearCachedPlaylists());
    } else {
        OfflineMode::saveCachedPlaylists({named("Direct")});
    }
    held.release(); // the queued task runs now: it must not write an older list
    QStringList names;
    for (const ApiClient::Playlist &p : OfflineMode::loadCachedPlaylists())
        names << p.name;
    QCOMPARE(names, onDisk);
    // Checked on its own because readFile() cannot tell a missing file from an empty one.
    QCOMPARE(QFile::exists(OfflineMode::cacheFilePath()), !onDisk.isEmpty());
    QVERIFY(!readFile().contains("lock-4711"));
}

// With the pool free, saves race each other; the last asked for is on disk.
void TestOfflineMode::laterSavesEndWithTheNewest()
{
    for (int i = 0; i < 40; ++i) {
        QList<ApiClient::Playlist> list;
        // The lists vary from one to five entries. Round 39 has five (39 % 5 is 4), so the size
        // checked at the end also shows that no other round's list was left.
        for (int j = 0; j <= i % 5; ++j)
            list << named(QStringLiteral("Round %1").arg(i));
        OfflineMode::saveCachedPlaylistsLater(list);
    }
    QThreadPool::globalInstance()->waitForDone();
    // Read raw before the load below, since a load writes out a waiting save itself and would hide
    // one that never ran.
    const QByteArray file = readFile();
    QVERIFY(file.contains("Round 39"));
    QVERIFY(!file.contains("Round 38"));
    QCOMPARE(OfflineMode::loadCachedPlaylists().size(), 5);
}

void TestOfflineMode::laterSaveFinishedAtQuit()
{
    // The pool stays held to the end of the test, so the queued task cannot be what writes the
    // file; leaving the event loop has to do it.
    PoolHeld held;
    OfflineMode::saveCachedPlaylistsLater({named("At quit")});
    // quit() has no effect before the event loop runs, so it is called from a timer that fires
    // once exec() has started.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    QVERIFY(readFile().contains("At quit")); // read directly, not through a finishing read
}

QTEST_GUILESS_MAIN(TestOfflineMode)
#include "tst_offlinemode.moc"
