/*
 * Checks how the program finds and adds its firewall rules for casting, and the helper mode that
 * does so as a separate process. The rule logic runs on an in-memory store: a data row fills it,
 * the platform function works on it, and the case compares the result, the attempts and the rules
 * added. The later cases use the system's own store, the command line switch and a real helper
 * process. Each case builds its own store or folder, so none depends on another.
 */
#include "platform/firewall.h"
#include "platform/sysinfo.h"
#include "support/testenv.h"

#include <QDirIterator>
#include <QProcess>
#include <QTest>

using platform::FirewallDirection;
using platform::FirewallRule;

namespace {

// A rule collection in memory, with switches for the ways the real one fails.
class MemoryRuleStore final : public platform::FirewallRuleStore {
public:
    // New rules go to the end, after those a case put in, and ensureRules() relies on this to tell
    // the two apart.
    QList<FirewallRule> list;
    bool queryFails = false;
    bool addFails = false;
    // Counts failed attempts as well, so a case can see that adding was tried.
    int addAttempts = 0;

    // An empty optional means the rules could not be listed, which is not the same as an empty
    // list, where there are none.
    std::optional<QList<FirewallRule>> rules() override
    {
        if (queryFails)
            return std::nullopt;
        return list;
    }
    bool addRule(const FirewallRule &rule) override
    {
        ++addAttempts;
        if (addFails)
            return false;
        list << rule;
        return true;
    }
};

const QString kExe = QStringLiteral("/opt/Orvanto/bin/orvanto");

// Name, protocol and profiles are set to values unlike those the program gives its own rules (6
// and 1 here, 256 and 0x7fffffff in addedRuleProperties()). A match can therefore rest only on
// path, direction, allow and enabled.
FirewallRule rule(const QString &app, FirewallDirection dir, bool allow = true, bool enabled = true)
{
    FirewallRule r;
    r.name = QStringLiteral("Someone else's name");
    r.applicationName = app;
    r.direction = dir;
    r.allow = allow;
    r.enabled = enabled;
    r.protocol = 6;
    r.profiles = 1;
    return r;
}

} // namespace

// Lets lists of rules be used as test data columns. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<platform::FirewallRule>)

class TestFirewall : public QObject {
    Q_OBJECT

private slots:
    void findRule_data();
    void findRule();
    void ensureRules_data();
    void ensureRules();
    void addedRuleProperties();
    void helperModeArguments_data();
    void helperModeArguments();
    void systemStoreHasRules();
    void helperProcessTouchesNoSettings();
};

void TestFirewall::findRule_data()
{
    QTest::addColumn<QList<FirewallRule>>("rules");
    QTest::addColumn<bool>("found");

    QTest::newRow("matching inbound, other name/protocol/profiles") << QList<FirewallRule>{rule(kExe, FirewallDirection::Inbound)} << true;
    // Paths are compared without regard to letter case.
    QTest::newRow("path differs in letter case")
        << QList<FirewallRule>{rule(kExe.toUpper(), FirewallDirection::Inbound)} << true;
    QTest::newRow("outbound only") << QList<FirewallRule>{rule(kExe, FirewallDirection::Outbound)} << false;
    QTest::newRow("blocking rule") << QList<FirewallRule>{rule(kExe, FirewallDirection::Inbound, false)} << false;
    QTest::newRow("disabled rule")
        << QList<FirewallRule>{rule(kExe, FirewallDirection::Inbound, true, false)} << false;
    QTest::newRow("other program") << QList<FirewallRule>{rule(QStringLiteral("/usr/bin/other"), FirewallDirection::Inbound)}
                                   << false;
    // One letter short of kExe: the whole path has to match, not just its beginning.
    QTest::newRow("prefix of the path")
        << QList<FirewallRule>{rule(QStringLiteral("/opt/Orvanto/bin/orvant"), FirewallDirection::Inbound)} << false;
    // The blocking rule for the same program must not end the search, as the allowing one comes
    // after it.
    QTest::newRow("match after non-matching")
        << QList<FirewallRule>{rule(kExe, FirewallDirection::Inbound, false),
                               rule(kExe, FirewallDirection::Inbound)}
        << true;
    QTest::newRow("empty") << QList<FirewallRule>{} << false;
}

void TestFirewall::findRule()
{
    QFETCH(QList<FirewallRule>, rules);
    QFETCH(bool, found);
    MemoryRuleStore store;
    store.list = rules;
    // Always asks for the inbound direction, which is why the row with only an outbound rule
    // expects false.
    QCOMPARE(platform::findCastFirewallRule(store, kExe, FirewallDirection::Inbound), found);
}

void TestFirewall::ensureRules_data()
{
    QTest::addColumn<QList<FirewallRule>>("rules");
    QTest::addColumn<bool>("queryFails");
    QTest::addColumn<bool>("addFails");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("addAttempts");
    QTest::addColumn<QList<int>>("addedDirections"); // FirewallDirection values, in order

    const FirewallRule in = rule(kExe, FirewallDirection::Inbound);
    const FirewallRule out = rule(kExe, FirewallDirection::Outbound);
    const QList<int> inOnly{int(FirewallDirection::Inbound)};
    const QList<int> both{int(FirewallDirection::Inbound), int(FirewallDirection::Outbound)};

    // The rules are listed in the opposite order to the one used for adding, which makes no
    // difference to finding them.
    QTest::newRow("both present") << QList<FirewallRule>{out, in} << false << false << true << 0 << QList<int>{};
    // Only the missing direction is added: one attempt, inbound.
    QTest::newRow("only outbound present") << QList<FirewallRule>{out} << false << false << true << 1 << inOnly;
    QTest::newRow("none present") << QList<FirewallRule>{} << false << false << true << 2 << both;
    // Neither rule counts as present, so both directions are added and the old rules stay: the
    // list grows from two to four.
    QTest::newRow("disabled and blocking beside")
        << QList<FirewallRule>{rule(kExe, FirewallDirection::Inbound, true, false),
                               rule(kExe, FirewallDirection::Outbound, false)}
        << false << false << true << 2 << both;
    // When listing fails, nothing can be taken as present, so inbound is added again although the
    // store holds it. The list goes from one rule to three and the result is still true.
    QTest::newRow("rules cannot be listed: both added") << QList<FirewallRule>{in} << true << false << true << 2 << both;
    QTest::newRow("rules cannot be listed, adding fails")
        << QList<FirewallRule>{} << true << true << false << 2 << QList<int>{};
    // The failed inbound rule does not stop the outbound attempt, so there are two attempts, no
    // new rule and a false result.
    QTest::newRow("adding fails: both still attempted") << QList<FirewallRule>{} << false << true << false << 2 << QList<int>{};
}

void TestFirewall::ensureRules()
{
    QFETCH(QList<FirewallRule>, rules);
    QFETCH(bool, queryFails);
    QFETCH(bool, addFails);
    QFETCH(bool, result);
    QFETCH(int, addAttempts);
    QFETCH(QList<int>, addedDirections);

    MemoryRuleStore store;
    store.list = rules;
    store.queryFails = queryFails;
    store.addFails = addFails;
    QCOMPARE(platform::ensureCastFirewallRules(store, kExe), result);
    QCOMPARE(store.addAttempts, addAttempts);
    QList<int> added;
    // Starts behind the rules the row put in. With only an outbound rule present, index 0 is that
    // rule and index 1 the added inbound one.
    for (qsizetype i = rules.size(); i < store.list.size(); ++i)
        added << int(store.list.at(i).direction);
    QCOMPARE(added, addedDirections);
    // Looking the rules up again makes sense only when adding worked and the store can be listed.
    if (result && !queryFails) {
        QVERIFY(platform::findCastFirewallRule(store, kExe, FirewallDirection::Inbound));
        QVERIFY(platform::findCastFirewallRule(store, kExe, FirewallDirection::Outbound));
    }
}

void TestFirewall::addedRuleProperties()
{
    MemoryRuleStore store;
    QVERIFY(platform::ensureCastFirewallRule(store, kExe, FirewallDirection::Outbound));
    QCOMPARE(store.list.size(), 1);
    const FirewallRule &r = store.list.first();
    QCOMPARE(r.name, QStringLiteral("Orvanto Chromecast"));
    QCOMPARE(r.description,
             QStringLiteral("Allows Orvanto to discover and stream to Chromecast devices on the local network."));
    QCOMPARE(r.grouping, QStringLiteral("Orvanto"));
    QCOMPARE(r.applicationName, kExe);
    QVERIFY(r.allow);
    QVERIFY(r.enabled);
    QCOMPARE(r.direction, FirewallDirection::Outbound);
    QCOMPARE(r.protocol, 256);
    QCOMPARE(r.profiles, 0x7fffffff);

    // An empty path is never a rule for "this program".
    MemoryRuleStore empty;
    // Refused before the store is asked to add anything, hence zero attempts.
    QVERIFY(!platform::ensureCastFirewallRules(empty, QString()));
    QCOMPARE(empty.addAttempts, 0);
}

void TestFirewall::helperModeArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("handled");

    QTest::newRow("no arguments") << QStringList{QStringLiteral("orvanto")} << false;
    QTest::newRow("switch") << QStringList{QStringLiteral("orvanto"), QStringLiteral("--firewall-add-cast")} << true;
    QTest::newRow("switch after others")
        << QStringList{QStringLiteral("orvanto"), QStringLiteral("--restart"), QStringLiteral("--firewall-add-cast")}
        << true;
    // The switch has to equal a whole argument, letter case included; this row and the next come
    // close but do not count.
    QTest::newRow("other case") << QStringList{QStringLiteral("orvanto"), QStringLiteral("--Firewall-Add-Cast")} << false;
    QTest::newRow("with a value") << QStringList{QStringLiteral("orvanto"), QStringLiteral("--firewall-add-cast=1")}
                                  << false;
    // The first argument is the program's own name and is not searched for the switch.
    QTest::newRow("as program name") << QStringList{QStringLiteral("--firewall-add-cast")} << false;
}

void TestFirewall::helperModeArguments()
{
    QFETCH(QStringList, args);
    QFETCH(bool, handled);
    QList<QByteArray> storage;
    std::vector<char *> argv;
    // All strings are stored before the next loop takes pointers to their bytes, so the list no
    // longer changes while argv points into it.
    for (const QString &a : args)
        storage << a.toLocal8Bit();
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    // Ends argv with a null pointer as main() receives it; the count passed below leaves it out.
    argv.push_back(nullptr);
    // A value the helper mode does not return in these rows, so an untouched code can be told from
    // a written 0.
    int code = 42;
    QCOMPARE(platform::runFirewallHelperMode(int(args.size()), argv.data(), &code), handled);
    QCOMPARE(code, handled ? 0 : 42); // untouched when not asked
}

void TestFirewall::systemStoreHasRules()
{
    QVERIFY(!platform::currentExecutablePath().isEmpty());
    QVERIFY(platform::hasCastFirewallRules());
    // The test fails if this line is not logged, and its number has to agree with the outcome
    // compared below.
    QTest::ignoreMessage(QtInfoMsg, "cast firewall grant outcome=0");
    QCOMPARE(int(platform::grantCastFirewallAccess()), 0);
}

void TestFirewall::helperProcessTouchesNoSettings()
{
    orvanto::test::TestEnv env;
    // The environment makes the settings file (private) up front; the helper must not.
    QVERIFY(QFile::remove(env.settingsFile()));
    QProcess p;
    // Read after env has been set up, so variables set by then are passed on to the helper.
    QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
    // Switches off the leak check at exit in a sanitizer build, where a reported leak would change
    // the exit code. Other builds ignore the variable.
    penv.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p.setProcessEnvironment(penv);
    p.setWorkingDirectory(env.root());
    p.start(QStringLiteral(ORVANTO_FIREWALL_EXE), {QStringLiteral("--firewall-add-cast")});
    // Also false if the helper could not be started.
    QVERIFY(p.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);

    // Only the crash folder may exist: no settings file, no log.
    QStringList files;
    // Lists files only, hidden ones included, at any depth, so an empty crash folder does not fail
    // the check. On failure the paths found become the message.
    QDirIterator it(env.root(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    QVERIFY2(files.isEmpty(), qPrintable(files.join(QLatin1Char('\n'))));
    QVERIFY(!QFileInfo::exists(env.settingsFile()));
}

QTEST_GUILESS_MAIN(TestFirewall)
#include "tst_firewall.moc"
