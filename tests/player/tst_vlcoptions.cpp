/*
 * Checks how stored player options are read, cleaned up, migrated and turned into the arguments
 * and media options given to libVLC. Helpers at the top write raw arrays, flatten parameter lists
 * into one text and collect Qt's messages in g_messages, because some rules show only in a log
 * line. Settings and messages are emptied before each test, so every test stores what it needs
 * first. Where a write must fail, the value is stored while the file is still writable, then
 * UnwritableSettings blocks it, and the test compares what is read afterwards.
 */
#include "net/useragent.h"
#include "player/engines/subtitlestyle.h"
#include "player/engines/vlcoptions.h"
#include "settings/forcedua.h"
#include "support/testenv.h"
#include "support/unwritablesettings.h"

#include "platform/vlcpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// A global because Qt's message handler is a plain function and has no way to reach the test
// object.
QStringList g_messages;

// Keeps the text only and passes nothing on to the previous handler, so captured messages don't
// reach the test's own output.
void capture(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_messages << msg;
}

// Searches from the newest message back, so earlier resolutions in the same test don't matter.
// With no match it returns a null string, which fails the comparison in mediaOptions().
QString lastResolutionLine()
{
    for (auto it = g_messages.crbegin(); it != g_messages.crend(); ++it) {
        if (it->startsWith("user-agent resolved playlist="))
            return *it;
    }
    return {};
}

// Writes the array directly and skips the save functions. Prefixed keys and duplicates are stored
// exactly as given, and no migration mark is set along the way.
void storeArray(const QString &key, const player::VlcParams &params)
{
    QSettings s;
    s.beginWriteArray(key);
    for (int i = 0; i < params.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue("key", params[i].first);
        s.setValue("value", params[i].second);
    }
    // No size was passed to beginWriteArray(), so QSettings works it out from the indexes written.
    s.endArray();
}

// Turns a list into one text such as "--a=1 --b=2", so options of different types can all be
// compared as strings.
QString joined(const player::VlcParams &params)
{
    QStringList out;
    for (const player::VlcParam &p : params)
        out << player::formatVlcParam(QStringLiteral("--"), p);
    return out.join(u' ');
}

// A write of the options: the first value, or (refused) the second; and how it reads.
struct OptionWrite {
    const char *name;
    // Plain function pointers are enough, as the lambdas in the table capture nothing.
    void (*store)(bool second);
    QString (*read)();
};

// The two values of an entry always read differently, so a refused write that still took effect in
// memory would show. The lists also differ in length, one entry against two, which would expose an
// array that was only partly replaced. The results of the save calls are ignored because the
// reading afterwards is what counts.
const OptionWrite kOptionWrites[] = {
    {"engine version", [](bool second) { player::setVlcVersion(second ? "2.2.8" : "3.0.21"); },
     [] { return player::vlcVersion(); }},
    {"log level", [](bool second) { player::setVlcLogLevel(second ? 4 : 1); },
     [] { return QStringLiteral("%1 threshold=%2").arg(player::vlcLogLevel()).arg(player::vlcLogThreshold()); }},
    {"global parameters",
     [](bool second) {
         (void)player::saveVlcGlobalParams(second ? player::VlcParams{{"a", "1"}, {"b", "2"}}
                                                  : player::VlcParams{{"c", "3"}});
     },
     [] { return joined(player::loadVlcGlobalParams()); }},
    {"per-stream parameters",
     [](bool second) {
         (void)player::savePlaylistVlcParams("pl", second ? player::VlcParams{{"a", "1"}, {"b", "2"}}
                                                          : player::VlcParams{{"c", "3"}});
     },
     [] { return joined(player::loadPlaylistVlcParams("pl")); }},
};

} // namespace

class TestVlcOptions : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;
    // The handler that was active before, put back at the end so that capture() isn't used beyond
    // this test class.
    QtMessageHandler m_previous = nullptr;

private slots:
    void initTestCase() { m_previous = qInstallMessageHandler(capture); }
    void cleanupTestCase() { qInstallMessageHandler(m_previous); }
    void init()
    {
        // The settings go first, so any message caused by the reset is thrown away as well.
        m_env.resetSettings();
        g_messages.clear();
    }

    void normalizedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("bare") << "aout" << "aout";
        QTest::newRow("dashes") << "--aout" << "aout";
        QTest::newRow("colon") << ":aout" << "aout";
        QTest::newRow("blanks") << "  --aout " << "aout";
        // Dashes and colons alternate, so stripping each prefix once isn't enough; it has to
        // repeat until neither is left.
        QTest::newRow("mixed run") << "--:--:x" << "x";
        QTest::newRow("single dash kept") << "-x" << "-x";
        // A key made only of prefixes becomes empty.
        QTest::newRow("only prefixes") << "--::" << "";
    }

    void normalizedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, normalized);
        QCOMPARE(player::normalizedParamKey({key, QString()}), normalized);
    }

    void formatting()
    {
        // A blank value gives no "=", and a key that already has the prefix doesn't get it twice.
        // In the next line the value loses its blanks.
        QCOMPARE(player::formatVlcParam("--", {"--no-osd", " "}), QString("--no-osd"));
        QCOMPARE(player::formatVlcParam(":", {"network-caching", " 1500 "}), QString(":network-caching=1500"));
    }

    void defaultGlobalArguments()
    {
        const QStringList args = player::vlcGlobalArguments();
        // Checked before at(10), which must not be called on a shorter list.
        QVERIFY(args.size() >= 11);
        QCOMPARE(args.mid(0, 3), (QStringList{"--ignore-config", "--intf=dummy", "--no-osd"}));
        QCOMPARE(args.at(10), QString("--ipv4-timeout=5000"));
        QCOMPARE(args.size(), 11); // custom subtitles are off
        QVERIFY(!QSettings().contains("player/vlc_global_params")); // defaults write nothing
    }

    // With custom subtitles on, their options start at index 11, directly behind the 11 default
    // arguments, so they add to the parameters without displacing any.
    void subtitleOptionsFollowParams()
    {
        player::SubtitleStyle style;
        style.customEnabled = true;
        player::saveSubtitleStyle(style);
        const QStringList args = player::vlcGlobalArguments();
        QCOMPARE(args.at(10), QString("--ipv4-timeout=5000"));
        QCOMPARE(args.at(11), QString("--freetype-rel-fontsize=16"));
    }

    void directSoundMigration_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("written back") << false;
        QTest::newRow("refused by the file") << true;
    }
    // Three stored entries give three different ones. "--aout" with "directsound" is removed,
    // "aout" with "DirectSound" stays because the value differs in case, "intf" is untouched, and
    // ipv4-timeout is added at the end. The caller gets this list in both rows; the rows differ
    // only in what reaches the file.
    void directSoundMigration()
    {
        QFETCH(bool, refused);
        const player::VlcParams stored = {{"--aout", "directsound"}, {"aout", "DirectSound"}, {"intf", "dummy"}};
        storeArray("player/vlc_global_params", stored);
        QSettings().setValue("player/vlc_global_seeded", true);
        // Optional because only one row blocks the file. It is declared out here so that the block
        // lasts until the end of the test, and filled only after the starting values have been
        // stored.
        std::optional<orvanto::test::UnwritableSettings> blocked;
        if (refused) {
            blocked.emplace(m_env.root() + "/config", orvanto::test::UnwritableSettings::FromStored);
            QVERIFY(blocked->isBlocked());
        }

        const auto params = player::loadVlcGlobalParams();
        const player::VlcParams expected = {{"aout", "DirectSound"}, {"intf", "dummy"},
                                            {"ipv4-timeout", "5000"}};
        QCOMPARE(params, expected);
        QVERIFY(g_messages.contains(
            "global params migration removed aout=directsound (now scoped to multi-screen tiles)"));
        QVERIFY(g_messages.contains("global params seeded ipv4-timeout=5000"));
        // The marks say that a step is finished, so they may be set only together with the
        // migrated list. Marks without the list would keep the old entries for good.
        QCOMPARE(QSettings().value("player/vlc_global_aout_stripped").toBool(), !refused);
        QCOMPARE(QSettings().value("player/vlc_global_ipv4_seeded").toBool(), !refused);
        // Refused, the list and its marks read as stored, and the next read migrates again.
        QCOMPARE(player::readVlcParams("player/vlc_global_params"), refused ? stored : expected);
        // In one row the marks are found and nothing changes; in the other the migration runs a
        // second time. The result has to be the same.
        QCOMPARE(player::loadVlcGlobalParams(), expected);
    }

    void ipv4SeededOnlyOnce()
    {
        player::saveVlcGlobalParams({{"intf", "dummy"}});
        // One entry was saved and two come back: the first load adds ipv4-timeout and remembers
        // that it did, so the second save can leave it out for good.
        QCOMPARE(player::loadVlcGlobalParams().size(), 2);
        player::saveVlcGlobalParams({{"intf", "dummy"}}); // the user removes it again
        const player::VlcParams expected = {{"intf", "dummy"}};
        QCOMPARE(player::loadVlcGlobalParams(), expected);
    }

    // The entry with the blank key is dropped and takes no place, then k0 to k19 fill the 20
    // places and k20 to k24 are cut. If the blank one counted, the last key would be --k18.
    void writeKeepsTwentyUsable()
    {
        player::VlcParams many;
        many.append(player::VlcParam{"  ", "ignored"});
        for (int i = 0; i < 25; ++i)
            many.append(player::VlcParam{QString(" --k%1 ").arg(i), QString::number(i)});
        player::writeVlcParams("test/params", many);
        const auto back = player::readVlcParams("test/params");
        QCOMPARE(back.size(), 20);
        QCOMPARE(back.first(), (player::VlcParam{"--k0", "0"})); // trimmed, prefix kept
        QCOMPARE(back.last().first, QString("--k19"));
    }

    // The first two rows expect the same agent from different sources: with nothing saved it
    // counts as a parameter, while a saved list without one falls back to the default.
    void mediaOptions_data()
    {
        QTest::addColumn<bool>("saveList");
        QTest::addColumn<player::VlcParams>("list");
        QTest::addColumn<QString>("forced");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("source");
        const QString def = net::defaultUserAgent(net::Player);
        QTest::newRow("never saved") << false << player::VlcParams{} << QString() << def << "user-param";
        QTest::newRow("saved without agent")
            << true << player::VlcParams{{"network-caching", "900"}} << QString() << def << "default";
        // The colon and the blanks are deliberate: the key must be recognised with its prefix, and
        // the value must arrive trimmed.
        QTest::newRow("user agent param")
            << true << player::VlcParams{{":http-user-agent", " MyBox/1 "}} << QString() << "MyBox/1" << "user-param";
        QTest::newRow("forced wins")
            << true << player::VlcParams{{"http-user-agent", "MyBox/1"}} << "Forced/2" << "Forced/2" << "forced";
    }

    void mediaOptions()
    {
        QFETCH(bool, saveList);
        QFETCH(player::VlcParams, list);
        QFETCH(QString, forced);
        QFETCH(QString, agent);
        QFETCH(QString, source);
        if (saveList)
            player::savePlaylistVlcParams("pl-1", list);
        // Only the last of the four fields is filled, and the forced row shows that this one
        // decides the agent for playback.
        if (!forced.isEmpty())
            iptv::forced_ua::store({QString(), QString(), QString(), forced});

        const QStringList options = player::vlcMediaOptions("pl-1");
        QCOMPARE(options.last(), ":http-user-agent=" + agent);
        // A stored http-user-agent entry is replaced by the resolved one and not followed by it.
        // Two such options would leave the outcome to libVLC.
        QCOMPARE(options.filter("http-user-agent").size(), 1);
        if (!saveList)
            QCOMPARE(options.mid(0, 2), (QStringList{":network-caching=1500", ":live-caching=1500"}));
        QCOMPARE(lastResolutionLine(),
                 QString("user-agent resolved playlist=pl-1 source=%1 value=\"%2\"").arg(source, agent));
    }

    // An id with "../" is refused on both sides: no key containing it is created, and loading
    // gives the default list as if nothing had been saved.
    void invalidPlaylistIdWritesNothing()
    {
        player::savePlaylistVlcParams("../evil", {{"x", "1"}});
        QVERIFY(QSettings().allKeys().filter("evil").isEmpty());
        QCOMPARE(player::loadPlaylistVlcParams("../evil"), player::defaultVlcMediaParams());
    }

    void versionAndLevels()
    {
        QCOMPARE(player::vlcVersion(), QString("3.0.23"));
        player::setVlcVersion("4.0.1");
        // A 4.x version isn't accepted here, so the reading stays at 3.0.23, while 2.2.8 is taken
        // over.
        QCOMPARE(player::vlcVersion(), QString("3.0.23"));
        player::setVlcVersion("2.2.8");
        QCOMPARE(player::vlcVersion(), QString("2.2.8"));

        // Written straight to the settings to get past the setter. The limits must therefore hold
        // on reading: 9 becomes 4 and -3 becomes 0.
        QSettings().setValue("player/vlc_log_level", 9);
        QCOMPARE(player::vlcLogLevel(), 4);
        QSettings().setValue("player/vlc_log_level", -3);
        QCOMPARE(player::vlcLogLevel(), 0);

        // A higher setting logs more, so the threshold falls as the setting rises. In libVLC's
        // numbering 4 is error, 3 warning, 2 notice and 0 debug; 99 is above them all and lets
        // nothing pass. 7 acts like 4.
        const QList<QPair<int, int>> thresholds = {{0, 99}, {1, 4}, {2, 3}, {3, 2}, {4, 0}, {7, 0}};
        for (const auto &[level, threshold] : thresholds) {
            player::setVlcLogLevel(level);
            QCOMPARE(player::vlcLogThreshold(), threshold);
        }
    }

    // Refused by the settings file, a change reads as stored again in the same run.
    void refusedWriteReadsAsStored_data()
    {
        // The row carries an index because OptionWrite isn't a type that Qt's test data can hold.
        // Rows are made from the table, so a new entry there is tested without further changes.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kOptionWrites)); ++i)
            QTest::newRow(kOptionWrites[i].name) << i;
    }
    void refusedWriteReadsAsStored()
    {
        QFETCH(int, index);
        const OptionWrite &w = kOptionWrites[index];
        w.store(false);
        const QString stored = w.read();
        // A named object, since a temporary would be destroyed at the end of the statement and
        // take the block with it. It comes after the first value is stored and read.
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        QVERIFY(blocked.isBlocked());
        w.store(true);
        QCOMPARE(w.read(), stored);
        // The pattern accepts any option whose name starts with vlc_, and at least one line is
        // enough, so an option may report more than one failed write.
        QVERIFY(g_messages.filter(QRegularExpression("^settings not saved what=vlc_\\w+ status=access")).size() >= 1);
    }

    // Collects all results first, removes the folders, and only then compares, so a failing check
    // doesn't leave made-up versions behind for other tests.
    void installedVersions()
    {
        const QString root = player::vlcEngineRoot();
        // Starts from an empty root, as a folder left from elsewhere would show up in the list.
        QDir(root).removeRecursively();
        QDir().mkpath(root + "/vlc-3.0.21");
        QDir().mkpath(root + "/vlc-3.0.23");
        QFile(root + "/vlc-file").open(QIODevice::WriteOnly); // files do not count
        player::setVlcVersion("2.2.8"); // configured, but its folder is gone
        const QStringList versions = player::installedVlcVersions();
        // Adds a folder with the system's own version number, so the same version is now available
        // twice.
        if (!player::systemVlcVersion().isEmpty())
            QDir().mkpath(root + "/vlc-" + player::systemVlcVersion());
        const QStringList withSystemFolder = player::installedVlcVersions();
        QDir(root).removeRecursively();

        // The system libVLC by its own number, when there is one.
        const QString system = player::systemVlcVersion();
        // Version and folder must agree: either both are known or both are empty.
        QCOMPARE(system.isEmpty(), platform::systemVlcDir().isEmpty());
        if (!system.isEmpty())
            QVERIFY2(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(system).hasMatch(), qPrintable(system));
        QStringList expected{"3.0.23", "3.0.21"};
        if (!system.isEmpty())
            expected << system;
        // The system version may belong anywhere in the list, so the expected order, highest
        // first, is made after adding it.
        std::sort(expected.begin(), expected.end(), std::greater<>());
        QCOMPARE(versions, expected);
        QVERIFY(!versions.contains("2.2.8"));
        QCOMPARE(withSystemFolder, expected); // a bundled copy of the same version is listed once

        // Nothing bundled: only what the system has.
        QCOMPARE(player::installedVlcVersions(), system.isEmpty() ? QStringList() : QStringList{system});
    }

    void engineFolders()
    {
        player::setVlcVersion("3.0.21");
        // This is only the path for a version; the test creates no such folder.
        QCOMPARE(player::vlcVersionDir("3.0.21"), player::vlcEngineRoot() + "/vlc-3.0.21");
        // Without a bundled libVLC the engine folder is the system's (or the version folder).
        const QString dir = player::vlcEngineDir();
        QVERIFY(dir == player::vlcVersionDir("3.0.21") || QFileInfo::exists(dir + "/libvlc.so.5"));
    }
};

// Only settings, files and strings are involved, so no GUI application is started.
QTEST_GUILESS_MAIN(TestVlcOptions)
#include "tst_vlcoptions.moc"
