/*
 * Points APPDATA at a folder made for the running test, writes account files into it and checks
 * what the legacy import finds, in which order, and what it logs. A message handler installed for
 * the whole run collects the log lines in a global list, which init() empties together with
 * choosing the new folder.
 */
#include "app/legacyimport.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
// Global because a Qt message handler is a plain function and cannot carry a pointer to the test
// object.
QStringList g_messages;
void capture(QtMsgType, const QMessageLogContext &, const QString &msg) { g_messages << msg; }
} // namespace

class TestLegacyImport : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;
    QString m_appData;
    QtMessageHandler m_previous = nullptr;

    // Makes the folder on the first write, so a test that writes nothing sees it missing.
    void write(const QString &name, const QByteArray &content)
    {
        QDir().mkpath(m_appData + "/Fernhollow/Accounts");
        QFile f(m_appData + "/Fernhollow/Accounts/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    void initTestCase() { m_previous = qInstallMessageHandler(capture); }
    void cleanupTestCase()
    {
        qInstallMessageHandler(m_previous);
        qunsetenv("APPDATA");
    }
    void init()
    {
        g_messages.clear();
        // One folder per test function, so files written by one test are never scanned by the
        // next.
        m_appData = m_env.root() + "/appdata-" + QTest::currentTestFunction();
        qputenv("APPDATA", m_appData.toUtf8());
    }

    void noAppData()
    {
        qputenv("APPDATA", "");
        QVERIFY(!iptv::legacy_import::hasAccounts());
        QVERIFY(iptv::legacy_import::scanAccounts().isEmpty());
        // With no APPDATA value not even the summary line is logged, unlike a missing folder,
        // which reports zero accounts in zero files.
        QVERIFY(g_messages.isEmpty());
    }

    void missingFolder()
    {
        QVERIFY(!iptv::legacy_import::hasAccounts());
        QVERIFY(iptv::legacy_import::scanAccounts().isEmpty());
        QCOMPARE(g_messages, QStringList{"legacy import: scanned 0 importable account(s) in 0 file(s)"});
    }

    void readsAlternativeKeysInOrder()
    {
        // Starts with a UTF-8 byte order mark. The blank "Server" and the numeric "Username" are
        // passed over, and the next spelling of each key supplies the value.
        write("B.json", "\xEF\xBB\xBF{\"Server\":\"  \",\"url\":\"http://b.example\",\"Username\":7,"
                        "\"user\":\"bob\",\"pass\":\"pw\"}");
        write("a.json", "{\"server\":\"http://a.example\",\"username\":\"ann\",\"password\":\"x\",\"Name\":\" Ann \"}");
        write("C.JSON", "{\"Server\":\"http://c.example\",\"User\":\"cat\",\"Password\":\"y\",\"account\":\"Cat\"}");
        write("skip.txt", "{}");
        QVERIFY(iptv::legacy_import::hasAccounts());

        const auto accounts = iptv::legacy_import::scanAccounts();
        // The order is by file name with capitals first: B.json, C.JSON, a.json. The .JSON ending
        // counts as well, while skip.txt is left out of the file count.
        QCOMPARE(accounts.size(), 3);
        QCOMPARE(accounts[0].server, QString("http://b.example"));
        QCOMPARE(accounts[0].username, QString("bob"));
        QCOMPARE(accounts[0].name, QString("bob")); // named after the user
        QCOMPARE(accounts[1].name, QString("Cat"));
        // Stored as " Ann " in a.json, so the name is trimmed.
        QCOMPARE(accounts[2].name, QString("Ann"));
        QVERIFY(accounts[2].sourceFile.endsWith("/Fernhollow/Accounts/a.json"));
        QVERIFY(QFileInfo(accounts[2].sourceFile).isAbsolute());
        QCOMPARE(g_messages.last(), QString("legacy import: scanned 3 importable account(s) in 3 file(s)"));
    }

    void badFilesAreSkipped()
    {
        // Has no password, which makes the account incomplete rather than the JSON invalid.
        write("1.json", "{\"server\":\"http://s\",\"username\":\"u\"}");
        write("2.json", "[1,2]");
        write("3.json", "{broken");
        write("4.json", "{\"server\":\"http://s\",\"username\":\"u\",\"password\":\"p\"}");
        write("5.json", "{\"server\":\"http://s\",\"username\":\"u\",\"password\":\"p\"}");
        const auto accounts = iptv::legacy_import::scanAccounts();
        QCOMPARE(accounts.size(), 2); // duplicates stay two records
        QVERIFY(g_messages.contains("legacy import: skipping incomplete account \"1.json\""));
        QVERIFY(g_messages.filter("legacy import: invalid json \"2.json\"").size() == 1);
        // A well-formed document that is not an object carries the parser's own "no error".
        QVERIFY(g_messages.contains("legacy import: invalid json \"2.json\" \"no error occurred\""));
        QVERIFY(g_messages.filter("legacy import: invalid json \"3.json\"").size() == 1);
        // All five files are counted as scanned; 1, 2 and 3 are dropped for their own reasons,
        // which leaves 4 and 5.
        QCOMPARE(g_messages.last(), QString("legacy import: scanned 2 importable account(s) in 5 file(s)"));
    }

    // Hidden files, folders and other extensions are not account files.
    void onlyVisiblePlainJsonFiles()
    {
        const QByteArray ok = "{\"server\":\"http://s\",\"username\":\"u\",\"password\":\"p\"}";
        write(".hidden.json", ok);
        // A folder whose name ends in .json must not be taken for a file.
        QDir().mkpath(m_appData + "/Fernhollow/Accounts/folder.json");
        write("notes.json.bak", ok);
        QVERIFY(!iptv::legacy_import::hasAccounts());
        QVERIFY(iptv::legacy_import::scanAccounts().isEmpty());
        QCOMPARE(g_messages.last(), QString("legacy import: scanned 0 importable account(s) in 0 file(s)"));

        write("real.json", ok);
        QVERIFY(iptv::legacy_import::hasAccounts());
        QCOMPARE(iptv::legacy_import::scanAccounts().size(), 1);
    }

    // The folder is found through a path that is cleaned first.
    void appDataPathIsCleaned()
    {
        write("x.json", "{\"server\":\"http://s\",\"username\":\"u\",\"password\":\"p\"}");
        // The folder "sub" is never created, so "//./sub/.." has to be resolved as text. The
        // result must equal the plain path, also in the reported source file.
        qputenv("APPDATA", (m_appData + "//./sub/..").toUtf8());
        const auto accounts = iptv::legacy_import::scanAccounts();
        QCOMPARE(accounts.size(), 1);
        QCOMPARE(accounts[0].sourceFile, QDir::cleanPath(m_appData) + "/Fernhollow/Accounts/x.json");
    }
};

QTEST_GUILESS_MAIN(TestLegacyImport)
#include "tst_legacyimport.moc"
