#include "platform/protect.h"
#include "settings/categoryhide.h"
#include "settings/customize.h"
#include "settings/forcedua.h"
#include "settings/parental.h"
#include "settings/playlistgroup.h"
#include "settings/playlistsettings.h"
#include "support/testenv.h"
#include "support/unwritablesettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

using namespace iptv::playlist_settings;

namespace {

constexpr int kLeastInt = std::numeric_limits<int>::min();

// The value text of a key exactly as it sits in the INI file, or a null
// string when the file does not hold it.
QString rawIniValue(const QString &settingsFile, const QString &key)
{
    QFile f(settingsFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const int slash = key.indexOf(u'/');
    const QString section = QLatin1Char('[') + key.left(slash) + QLatin1Char(']');
    QString name = key.mid(slash + 1);
    name.replace(u'/', u'\\');
    bool inSection = false;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'['))
            inSection = line == section;
        else if (inSection && line.startsWith(name + QLatin1Char('=')))
            return line.mid(name.size() + 1);
    }
    return {};
}

// Each save a settings screen runs, with the key it writes.
struct SaveCase {
    const char *name;
    bool (*save)();
    const char *key;
};
const SaveCase kSaves[] = {
    {"guide", [] { return saveEpg("pl-1", EpgSettings{}); }, "orvanto/playlist/pl-1/epg/refresh_hours"},
    {"connection", [] { return saveConnection("pl-1", ConnectionSettings{}); },
     "orvanto/playlist/pl-1/connection/stream_format"},
    {"cache", [] { return saveCache("pl-1", CacheSettings{}); },
     "orvanto/playlist/pl-1/cache/refresh_hours"},
    {"customize card",
     [] { return iptv::customize::saveCard("pl-1", iptv::customize::Card::Search, {}); },
     "orvanto/playlist/pl-1/customize/search_result_limit"},
    {"hidden category", [] { return iptv::category_hide::setHidden("pl-1", true, "live|x1", true); },
     "category_hide/list/pl-1/api"},
    {"hidden column", [] { return iptv::category_hide::setHiddenMany("pl-1", false, {"live|nNews"}, true); },
     "category_hide/list/pl-1/m3u"},
    {"parental lock", [] { return iptv::parental::setCategoryLocked("pl-1", true, "vod|x2", true); },
     "parental/locks/pl-1/api"},
    {"unlock time-out", [] { return iptv::parental::setUnlockTimeoutMinutes("pl-1", 15); },
     "parental/unlock_timeout/pl-1"},
};

EpgSettings customEpg()
{
    EpgSettings e;
    e.source = "external";
    e.url = "http://guide.example/xmltv.xml";
    e.refreshHours = 12;
    e.shiftHours = -2;
    e.enabled = false;
    e.showOnCards = false;
    e.tzOffsetMinutes = 90;
    return e;
}

ConnectionSettings customConnection()
{
    ConnectionSettings c;
    c.streamFormat = "m3u8";
    c.hostSource = "api_https";
    c.uaXtream = "UA-Xtream/1";
    c.uaEpg = "UA-Epg/1";
    c.uaImages = "UA-Images/1";
    c.uaPlayer = "UA-Player/1";
    c.timeoutXtream = 15;
    c.timeoutEpg = 30;
    c.timeoutImages = 5;
    return c;
}

CacheSettings customCache()
{
    CacheSettings c;
    c.refreshHours = 48;
    c.refreshOnEveryOpen = true;
    c.silentSync = true;
    return c;
}

} // namespace

class TestPlaylistSettings : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

    QString raw(const QString &key)
    {
        QSettings().sync();
        return rawIniValue(m_env.settingsFile(), key);
    }

private slots:
    void init() { m_env.resetSettings(); }

    void defaultsOnFreshIdentifier()
    {
        const EpgSettings epg = loadEpg("fresh");
        QCOMPARE(epg.source, QString("internal"));
        QCOMPARE(epg.url, QString());
        QCOMPARE(epg.refreshHours, 6);
        QCOMPARE(epg.shiftHours, 0);
        QCOMPARE(epg.enabled, true);
        QCOMPARE(epg.showOnCards, true);
        QCOMPARE(epg.tzOffsetMinutes, kLeastInt);

        const ConnectionSettings con = loadConnection("fresh");
        QCOMPARE(con.streamFormat, QString("ts"));
        QCOMPARE(con.hostSource, QString("input"));
        QVERIFY(con.uaXtream.isEmpty() && con.uaEpg.isEmpty() && con.uaImages.isEmpty()
                && con.uaPlayer.isEmpty());
        QCOMPARE(con.timeoutXtream, 0);
        QCOMPARE(con.timeoutEpg, 0);
        QCOMPARE(con.timeoutImages, 0);

        const CacheSettings cache = loadCache("fresh");
        QCOMPARE(cache.refreshHours, 24);
        QCOMPARE(cache.refreshOnEveryOpen, false);
        QCOMPARE(cache.silentSync, false);

        // Loading alone stores nothing.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    // Every key name and how its value is written in the file, since other
    // builds and the settings screens read the same file.
    void savedKeysInFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rawValue");
        const QString p = "orvanto/playlist/pl-1/";
        QTest::newRow("epg source") << p + "epg/source" << "external";
        QTest::newRow("epg refresh") << p + "epg/refresh_hours" << "12";
        QTest::newRow("epg shift") << p + "epg/shift_hours" << "-2";
        QTest::newRow("epg enabled") << p + "epg/enabled" << "false";
        QTest::newRow("epg cards") << p + "epg/show_on_cards" << "false";
        QTest::newRow("epg tz") << p + "epg/tz_offset_minutes" << "90";
        QTest::newRow("con format") << p + "connection/stream_format" << "m3u8";
        QTest::newRow("con host") << p + "connection/host_source" << "api_https";
        QTest::newRow("con ua xtream") << p + "connection/ua_xtream" << "UA-Xtream/1";
        QTest::newRow("con ua epg") << p + "connection/ua_epg" << "UA-Epg/1";
        QTest::newRow("con ua images") << p + "connection/ua_images" << "UA-Images/1";
        QTest::newRow("con ua player") << p + "connection/ua_player" << "UA-Player/1";
        QTest::newRow("con timeout xtream") << p + "connection/timeout_xtream" << "15";
        QTest::newRow("con timeout epg") << p + "connection/timeout_epg" << "30";
        QTest::newRow("con timeout images") << p + "connection/timeout_images" << "5";
        QTest::newRow("cache refresh") << p + "cache/refresh_hours" << "48";
        QTest::newRow("cache every open") << p + "cache/refresh_on_every_open" << "true";
        QTest::newRow("cache silent") << p + "cache/silent_sync" << "true";
        QTest::newRow("api support") << p + "mode/api_support" << "true";
    }

    void savedKeysInFile()
    {
        QFETCH(QString, key);
        QFETCH(QString, rawValue);
        saveEpg("pl-1", customEpg());
        saveConnection("pl-1", customConnection());
        saveCache("pl-1", customCache());
        setApiSupport("pl-1", true);
        QCOMPARE(raw(key), rawValue);
        QCOMPARE(QSettings().allKeys().size(), 20);
    }

    // A custom guide address can carry the panel's account: the file never
    // holds it in the clear, and it reads back as given.
    void guideAddressIsStoredProtected_data()
    {
        QTest::addColumn<bool>("seeded");
        QTest::addColumn<QString>("address");
        QTest::newRow("saved, credentials in the query")
            << false << "http://panel.example:8080/xmltv.php?username=jo&password=s3cret";
        QTest::newRow("saved, credentials in the path") << false << "https://jo:s3cret@guide.example/epg/jo/s3cret.xml";
        QTest::newRow("seeded") << true << "http://panel.example/xmltv.php?username=jo&password=s3cret";
    }

    void guideAddressIsStoredProtected()
    {
        QFETCH(bool, seeded);
        QFETCH(QString, address);
        EpgSettings epg = customEpg();
        epg.url = address;
        if (seeded)
            QVERIFY(loadEpgSeeded("pl", epg) == epg);
        else
            saveEpg("pl", epg);
        const QString inFile = raw("orvanto/playlist/pl/epg/url");
        QVERIFY2(platform::isProtected(QSettings().value("orvanto/playlist/pl/epg/url").toString()), qPrintable(inFile));
        QVERIFY(!inFile.contains("s3cret") && !inFile.contains("panel.example") && !inFile.contains("guide.example"));
        QCOMPARE(loadEpg("pl").url, address);
        QVERIFY(loadEpgSeeded("pl", EpgSettings{}) == epg);
    }

    // What an older build wrote is still read, and protected at the next save.
    void plainGuideAddressIsReadAndProtectedOnSave()
    {
        const QString address = "http://panel.example/xmltv.php?username=jo&password=s3cret";
        QSettings().setValue("orvanto/playlist/pl/epg/url", address);
        QSettings().setValue("orvanto/playlist/pl/epg/source", "external");
        EpgSettings epg = loadEpg("pl");
        QCOMPARE(epg.url, address);
        QCOMPARE(epg.source, QString("external"));
        epg.refreshHours = 3;
        saveEpg("pl", epg);
        QVERIFY(!raw("orvanto/playlist/pl/epg/url").contains("s3cret"));
        QVERIFY(platform::isProtected(QSettings().value("orvanto/playlist/pl/epg/url").toString()));
        QVERIFY(loadEpg("pl") == epg);

        // One that will not decrypt (another user's key, tampered) reads as none.
        QSettings().setValue("orvanto/playlist/pl/epg/url", "ovp1:AAAA");
        QCOMPARE(loadEpg("pl").url, QString());
    }

    void roundTrips()
    {
        saveEpg("a", customEpg());
        saveConnection("a", customConnection());
        saveCache("a", customCache());
        QVERIFY(loadEpg("a") == customEpg());
        QVERIFY(loadConnection("a") == customConnection());
        QVERIFY(loadCache("a") == customCache());
        // Another playlist is untouched.
        QVERIFY(loadEpg("b") == EpgSettings{});
        QVERIFY(loadConnection("b") == ConnectionSettings{});

        // Saving the defaults again brings back the default records.
        saveEpg("a", EpgSettings{});
        saveConnection("a", ConnectionSettings{});
        saveCache("a", CacheSettings{});
        QVERIFY(loadEpg("a") == EpgSettings{});
        QVERIFY(loadConnection("a") == ConnectionSettings{});
        QVERIFY(loadCache("a") == CacheSettings{});
        QCOMPARE(raw("orvanto/playlist/a/epg/tz_offset_minutes"), QString("-2147483648"));
    }

    void connectionOptionalKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("uaEpg");
        QTest::addColumn<int>("timeoutXtream");
        QTest::addColumn<QString>("rawValue"); // null: key absent
        const QString p = "orvanto/playlist/pl/connection/";
        QTest::newRow("empty ua removed") << p + "ua_epg" << QString() << 15 << QString();
        QTest::newRow("ua written") << p + "ua_epg" << "Guide/2" << 15 << "Guide/2";
        QTest::newRow("negative timeout removed") << p + "timeout_xtream" << "x" << -5 << QString();
        QTest::newRow("zero timeout removed") << p + "timeout_xtream" << "x" << 0 << QString();
        QTest::newRow("positive timeout written") << p + "timeout_xtream" << "x" << 15 << "15";
    }

    void connectionOptionalKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, uaEpg);
        QFETCH(int, timeoutXtream);
        QFETCH(QString, rawValue);
        // A previous save holds every key; the new save must clear the unset ones.
        saveConnection("pl", customConnection());
        ConnectionSettings c = customConnection();
        c.uaEpg = uaEpg;
        c.timeoutXtream = timeoutXtream;
        saveConnection("pl", c);
        QCOMPARE(QSettings().contains(key), !rawValue.isNull());
        QCOMPARE(raw(key), rawValue);
        const ConnectionSettings back = loadConnection("pl");
        QCOMPARE(back.uaEpg, uaEpg);
        QCOMPARE(back.timeoutXtream, timeoutXtream > 0 ? timeoutXtream : 0);
        QCOMPARE(back.uaXtream, QString("UA-Xtream/1"));
    }

    void emptyStreamFormatIsKept()
    {
        ConnectionSettings c;
        c.streamFormat.clear();
        c.hostSource.clear();
        saveConnection("pl", c);
        QVERIFY(QSettings().contains("orvanto/playlist/pl/connection/stream_format"));
        const ConnectionSettings back = loadConnection("pl");
        QCOMPARE(back.streamFormat, QString(""));
        QCOMPARE(back.hostSource, QString(""));
    }

    void storedValuesAreNotClamped()
    {
        QSettings s;
        s.setValue("orvanto/playlist/pl/cache/refresh_hours", 0);
        s.setValue("orvanto/playlist/pl/epg/refresh_hours", -3);
        s.setValue("orvanto/playlist/pl/connection/timeout_epg", -7);
        s.setValue("orvanto/playlist/pl/connection/host_source", "bogus");
        s.setValue("orvanto/playlist/pl/epg/shift_hours", "not a number");
        s.sync();
        QCOMPARE(loadCache("pl").refreshHours, 0);
        QCOMPARE(loadEpg("pl").refreshHours, -3);
        QCOMPARE(loadEpg("pl").shiftHours, 0);
        QCOMPARE(loadConnection("pl").timeoutEpg, -7);
        QCOMPARE(loadConnection("pl").hostSource, QString("bogus"));
    }

    void seededLoad()
    {
        EpgSettings seed;
        seed.source = "external";
        const EpgSettings first = loadEpgSeeded("pl", seed);
        QVERIFY(first == seed);
        const QString p = "orvanto/playlist/pl/epg/";
        QCOMPARE(raw(p + "source"), QString("external"));
        QCOMPARE(raw(p + "url"), QString(""));
        QCOMPARE(raw(p + "refresh_hours"), QString("6"));
        QCOMPARE(raw(p + "shift_hours"), QString("0"));
        QCOMPARE(raw(p + "enabled"), QString("true"));
        QCOMPARE(raw(p + "show_on_cards"), QString("true"));
        QCOMPARE(raw(p + "tz_offset_minutes"), QString("-2147483648"));

        // Stored keys win over a different seed and are not rewritten.
        const EpgSettings other = customEpg();
        QVERIFY(loadEpgSeeded("pl", other) == first);
        QCOMPARE(raw(p + "source"), QString("external"));
        QCOMPARE(raw(p + "refresh_hours"), QString("6"));

        // A key that went missing is filled from the new seed; the rest stay.
        QSettings().remove(p + "refresh_hours");
        const EpgSettings third = loadEpgSeeded("pl", other);
        QCOMPARE(third.refreshHours, 12);
        QCOMPARE(third.source, QString("external"));
        QCOMPARE(third.enabled, true);
        QCOMPARE(raw(p + "refresh_hours"), QString("12"));
        QCOMPARE(QSettings().allKeys().size(), 7);
    }

    void removeOneGroupOnly()
    {
        for (const QString &id : {QStringLiteral("pl"), QStringLiteral("other")}) {
            saveEpg(id, customEpg());
            saveConnection(id, customConnection());
            saveCache(id, customCache());
            setApiSupport(id, true);
        }
        removeEpg("pl");
        QVERIFY(loadEpg("pl") == EpgSettings{});
        QCOMPARE(loadEpg("pl").refreshHours, 6);
        QVERIFY(loadConnection("pl") == customConnection());
        removeConnection("pl");
        QVERIFY(loadConnection("pl") == ConnectionSettings{});
        QVERIFY(loadCache("pl") == customCache());
        removeCache("pl");
        QVERIFY(loadCache("pl") == CacheSettings{});

        QVERIFY(apiSupport("pl", false));
        QVERIFY(loadEpg("other") == customEpg());
        QVERIFY(loadConnection("other") == customConnection());
        QVERIFY(loadCache("other") == customCache());
        QCOMPARE(QSettings().allKeys().filter("orvanto/playlist/pl/").size(), 1);
    }

    void apiSupportFixedByFirstRead()
    {
        QCOMPARE(apiSupport("pl", false), false);
        QCOMPARE(raw("orvanto/playlist/pl/mode/api_support"), QString("false"));
        QCOMPARE(apiSupport("pl", true), false);
        setApiSupport("pl", true);
        QCOMPARE(apiSupport("pl", false), true);
        QCOMPARE(apiSupport("fresh", true), true);
        QCOMPARE(raw("orvanto/playlist/fresh/mode/api_support"), QString("true"));
    }

    // The list form keeps each entry's rule: stored flags win, fresh ones are
    // stored with their fallback, empty identifiers are left alone, in order.
    void apiSupportAllMatchesOneByOne()
    {
        setApiSupport("stored", false);
        const QList<std::pair<QString, bool>> asked{
            {"stored", true}, {"fresh", false}, {QString(), true}, {"fresh2", true}, {"stored", true}};
        QCOMPARE(apiSupportAll(asked), (QList<bool>{false, false, true, true, false}));
        QCOMPARE(raw("orvanto/playlist/fresh/mode/api_support"), QString("false"));
        QCOMPARE(raw("orvanto/playlist/fresh2/mode/api_support"), QString("true"));
        QCOMPARE(apiSupport("fresh", true), false);
        QVERIFY(apiSupportAll({}).isEmpty());
    }

    // Read without writing, then stored elsewhere: the same answers and the
    // same file as apiSupportAll, and a choice saved in between is kept.
    void peekThenSeedMatchesApiSupportAll()
    {
        setApiSupport("stored", false);
        const QList<std::pair<QString, bool>> asked{{"stored", true}, {"fresh", false}, {QString(), true},
                                                    {"fresh2", true},  {"stored", true}, {"fresh", true}};
        QList<std::pair<QString, bool>> unstored;
        QCOMPARE(peekApiSupportAll(asked, &unstored), (QList<bool>{false, false, true, true, false, false}));
        QCOMPARE(unstored, (QList<std::pair<QString, bool>>{{"fresh", false}, {"fresh2", true}}));
        QCOMPARE(raw("orvanto/playlist/fresh/mode/api_support"), QString());
        QCOMPARE(raw("orvanto/playlist/fresh2/mode/api_support"), QString());
        setApiSupport("fresh2", false); // the form saved a choice before the seed ran
        seedApiSupport(unstored);
        QCOMPARE(raw("orvanto/playlist/fresh/mode/api_support"), QString("false"));
        QCOMPARE(raw("orvanto/playlist/fresh2/mode/api_support"), QString("false"));
        QCOMPARE(raw("orvanto/playlist/stored/mode/api_support"), QString("false"));
        QCOMPARE(apiSupportAll(asked), (QList<bool>{false, false, true, false, false, false}));
        unstored.clear();
        QCOMPARE(peekApiSupportAll(asked, &unstored).size(), asked.size());
        QVERIFY(unstored.isEmpty());
    }

    void emptyIdentifierTouchesNothing()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        // A stray group under the empty name must not be read either.
        QSettings().setValue("orvanto/playlist/epg/source", "external");
        QSettings().setValue("orvanto/playlist/connection/ua_xtream", "stray");
        const QStringList before = QSettings().allKeys();

        saveEpg(QString(), customEpg());
        saveConnection(QString(), customConnection());
        saveCache(QString(), customCache());
        setApiSupport(QString(), true);
        removeEpg(QString());
        removeConnection(QString());
        removeCache(QString());
        QVERIFY(loadEpg(QString()) == EpgSettings{});
        QVERIFY(loadConnection(QString()) == ConnectionSettings{});
        QVERIFY(loadCache(QString()) == CacheSettings{});
        QVERIFY(loadEpgSeeded(QString(), customEpg()) == customEpg());
        QCOMPARE(apiSupport(QString(), true), true);
        QCOMPARE(apiSupport(QString(), false), false);

        QCOMPARE(QSettings().allKeys(), before);
    }

    // An identifier from outside that could reach another group or a file
    // name is refused: reads give defaults, writes and removals do nothing.
    void invalidIdentifierRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("slash") << "a/b";
        QTest::newRow("parent") << "../pl";
        QTest::newRow("placeholder") << "x%2";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("too long") << QString(129, u'a');
        QTest::newRow("non ascii") << QString::fromUtf8("caf\xc3\xa9");
    }

    void invalidIdentifierRefused()
    {
        QFETCH(QString, id);
        // Keys a naive substitution of these identifiers would reach.
        QSettings s;
        s.setValue("orvanto/playlist/a/b/connection/ua_xtream", "planted");
        s.setValue("orvanto/playlist/a/b/epg/source", "external");
        s.setValue("orvanto/playlist/pl/cache/refresh_hours", 99);
        s.setValue("orvanto/playlist/pl/mode/api_support", true);
        s.sync();
        const QStringList before = s.allKeys();

        const QRegularExpression refused("^invalid playlist id refused store=playlist_settings");
        const auto expectWarnings = [&](int n) {
            for (int i = 0; i < n; ++i)
                QTest::ignoreMessage(QtWarningMsg, refused);
        };

        expectWarnings(6);
        QVERIFY(loadEpg(id) == EpgSettings{});
        QVERIFY(loadConnection(id) == ConnectionSettings{});
        QVERIFY(loadCache(id) == CacheSettings{});
        QVERIFY(loadEpgSeeded(id, customEpg()) == customEpg());
        QCOMPARE(apiSupport(id, false), false);
        QCOMPARE(apiSupport(id, true), true);

        expectWarnings(7);
        saveEpg(id, customEpg());
        saveConnection(id, customConnection());
        saveCache(id, customCache());
        setApiSupport(id, false);
        removeEpg(id);
        removeConnection(id);
        removeCache(id);

        QCOMPARE(QSettings().allKeys(), before);
        QCOMPARE(QSettings().value("orvanto/playlist/pl/cache/refresh_hours").toInt(), 99);
    }

    // Reads stay cheap by keeping Qt's parsed copy of the file; a change made
    // to the file from outside must still be seen by the next read.
    void seesOutsideChanges()
    {
        ConnectionSettings c = customConnection();
        saveConnection("pl", c);
        QCOMPARE(loadConnection("pl").uaXtream, QString("UA-Xtream/1"));

        const auto writeFile = [&](const QByteArray &text) {
            QFile f(m_env.settingsFile());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(text), text.size());
        };
        writeFile("[orvanto]\nplaylist\\pl\\connection\\ua_xtream=Outside/2\n"
                  "forced_ua\\api=Forced/9\n");
        const ConnectionSettings outside = loadConnection("pl");
        QCOMPARE(outside.uaXtream, QString("Outside/2"));
        QCOMPARE(outside.streamFormat, QString("ts"));
        QCOMPARE(outside.timeoutXtream, 0);
        QCOMPARE(iptv::forced_ua::value("api"), QString("Forced/9"));

        QVERIFY(QFile::remove(m_env.settingsFile()));
        QVERIFY(loadConnection("pl") == ConnectionSettings{});
    }

    // The HTTP worker threads read the connection group while the GUI thread saves it.
    void concurrentReadsDuringSaves()
    {
        ConnectionSettings a = customConnection();
        ConnectionSettings b = customConnection();
        b.uaXtream = "Other/2";
        saveConnection("pl", a);
        std::atomic<int> bad{0};
        std::atomic<bool> stop{false};
        std::vector<std::thread> readers;
        for (int t = 0; t < 4; ++t) {
            readers.emplace_back([&] {
                while (!stop.load()) {
                    const QString ua = loadConnection("pl").uaXtream;
                    if (ua != a.uaXtream && ua != b.uaXtream)
                        ++bad;
                }
            });
        }
        for (int i = 0; i < 50; ++i)
            saveConnection("pl", i % 2 ? a : b);
        stop = true;
        for (std::thread &r : readers)
            r.join();
        QCOMPARE(bad.load(), 0);
        QVERIFY(loadConnection("pl") == a);
    }

    void warningCarriesNoIdentifier()
    {
        QString seen;
        static QString *sink = nullptr;
        sink = &seen;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &msg) { *sink += msg; });
        (void)loadConnection("secret/../token");
        qInstallMessageHandler(previous);
        QVERIFY(seen.startsWith("invalid playlist id refused"));
        QVERIFY(!seen.contains("secret"));
        QVERIFY(!seen.contains("token"));
    }
    // A refused save says so and is not read back as stored in the rest of
    // the run, over an empty file as over one that holds other settings.
    void saveSaysWhetherTheWriteLanded_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<orvanto::test::UnwritableSettings::Start>("start");
        for (int i = 0; i < int(std::size(kSaves)); ++i) {
            QTest::addRow("%s, empty file", kSaves[i].name) << i << orvanto::test::UnwritableSettings::Empty;
            QTest::addRow("%s, stored file", kSaves[i].name) << i << orvanto::test::UnwritableSettings::FromStored;
        }
    }

    void saveSaysWhetherTheWriteLanded()
    {
        QFETCH(int, index);
        QFETCH(orvanto::test::UnwritableSettings::Start, start);
        const SaveCase &c = kSaves[index];
        const QString key = QString::fromLatin1(c.key);
        QVERIFY(c.save());
        QVERIFY(QSettings().contains(key));

        m_env.resetSettings();
        QSettings().setValue("ui/theme", "dark"); // a file to start from
        {
            const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config", start);
            QVERIFY(blocked.isBlocked());
            const QVariant theme = QSettings().value("ui/theme");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings not saved what=\\S+ status=access file="));
            QVERIFY(!c.save());
            QVERIFY(!QSettings().contains(key));
            QCOMPARE(QSettings().value("ui/theme"), theme);
        }
        QVERIFY(!QSettings().contains(key));
        QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("dark"));
    }

    void refusedGroupRemovalKeepsTheGroups()
    {
        QVERIFY(saveCache("pl-1", CacheSettings{}));
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        QVERIFY(blocked.isBlocked());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings not saved what=playlist_groups "));
        QVERIFY(!settings::removePlaylistGroups("pl-1"));
        QVERIFY(QSettings().contains("orvanto/playlist/pl-1/cache/refresh_hours"));
    }

};

QTEST_GUILESS_MAIN(TestPlaylistSettings)
#include "tst_playlistsettings.moc"
