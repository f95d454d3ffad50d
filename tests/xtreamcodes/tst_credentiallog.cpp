/*
 * Sends requests to a local panel that holds one fixed account, then looks for the user name and
 * password in error messages and in the verbose log file. initTestCase sets up the log and the
 * panel, and the tests share both. Order matters: the last test reads the log file as a whole, so
 * it also covers the addresses requested by the table rows before it and counts on their entries.
 */
#include "logger/logger.h"
#include "support/localpanel.h"
#include "support/testenv.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/httpfetcher.h"
#include "xtreamcodes/requesterror.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace orvanto::test;
using namespace xtreamcodes;

namespace {

// Distinctive, so any trace of them in a text is found.
const QString kUser = QStringLiteral("zq7user");
const QString kPass = QStringLiteral("zq7secret");

// Waiting on a finished future rethrows the exception stored in it, which is how the message is
// reached. An empty text means success; an exception that is not a RequestError passes through and
// fails the test.
template <typename T>
QString futureError(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const RequestError &e) {
        return e.message();
    }
    return {};
}

} // namespace

// Verbose logging and failure messages against a panel whose account sits in
// every address shape a client meets.
class CredentialLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void requestErrorNamesNoCredential_data();
    void requestErrorNamesNoCredential();
    void verboseLogHoldsNoCredential();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
};

void CredentialLogTest::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    logger::setLevel(5);
    logger::init();
    QVERIFY(logger::isVerbose());
    QVERIFY(QFile::exists(logger::logFilePath()));
    m_panel = std::make_unique<LocalPanel>();
    m_panel->setCredentials(kUser, kPass);
    QVERIFY(m_panel->start());
}

// The panel goes first, while the logger still runs. m_env is not reset here, so it outlives the
// logger and ends with the test object.
void CredentialLogTest::cleanupTestCase()
{
    m_panel.reset();
    logger::shutdown();
}

void CredentialLogTest::requestErrorNamesNoCredential_data()
{
    QTest::addColumn<QString>("pathAndQuery"); // %1 user, %2 password
    QTest::addColumn<bool>("refused");         // a network error instead of a status

    QTest::newRow("get.php user/pass") << "/get.php?user=%1&pass=%2&type=m3u" << false;
    QTest::newRow("player_api username/password") << "/missing.php?username=%1&password=%2&action=x" << false;
    QTest::newRow("short live form") << "/%1/%2/42" << false;
    QTest::newRow("short live form with extension") << "/%1/%2/42.ts" << false;
    QTest::newRow("live") << "/live/%1/%2/42.m3u8" << false;
    QTest::newRow("movie") << "/movie/%1/%2/7.mkv" << false;
    QTest::newRow("series") << "/series/%1/%2/9.mp4" << false;
    QTest::newRow("timeshift") << "/timeshift/%1/%2/60/2025-01-01:10-00/3.ts" << false;
    QTest::newRow("hlsr") << "/hlsr/tok123/%1/%2/42/1/index.m3u8" << false;
    QTest::newRow("refused, short live form") << "/%1/%2/42" << true;
    QTest::newRow("refused, get.php") << "/get.php?user=%1&pass=%2" << true;
}

void CredentialLogTest::requestErrorNamesNoCredential()
{
    QFETCH(QString, pathAndQuery);
    QFETCH(bool, refused);
    const QString where = pathAndQuery.arg(kUser, kPass);
    const QUrl url = refused ? LocalPanel::refusedUrl(where) : m_panel->url(where);
    // Guards against an empty proof: if the address did not hold the password, its absence from
    // the message would show nothing.
    QVERIFY(url.toString().contains(kPass));

    HttpFetcher fetcher(QStringLiteral("pl_credential_log"));
    auto future = fetcher.fetch(url);
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 15000);
    const QString message = futureError(future);
    // A fetch that succeeds yields an empty text and fails here. The fixed start also shows that
    // the message still names the address, so the account was left out without dropping the
    // address itself.
    QVERIFY2(message.startsWith(QStringLiteral("Request to http://127.0.0.1:")), qPrintable(message));
    QVERIFY2(!message.contains(kUser) && !message.contains(kPass), qPrintable(message));
}

void CredentialLogTest::verboseLogHoldsNoCredential()
{
    ClientConfig c;
    c.baseUrl = m_panel->baseUrl();
    c.port = m_panel->portText();
    c.username = kUser;
    c.password = kPass;
    c.playlistKey = QStringLiteral("pl_credential_log");
    Client client(c);
    auto info = client.serverInformation();
    auto live = client.liveStreamItems();
    m_panel->setFault(QStringLiteral("get_vod_categories"), PanelFault::NotFound);
    auto failing = client.vodCategories();
    // The retry macro keeps the event loop running while the replies come in. futureError is
    // called afterwards, when its wait returns at once.
    QTRY_VERIFY_WITH_TIMEOUT(info.isFinished() && live.isFinished() && failing.isFinished(), 15000);
    QVERIFY(futureError(info).isEmpty());
    QVERIFY(!futureError(failing).isEmpty());
    (void)client.timeshiftUrl(5, QDateTime::currentDateTimeUtc(), 30, QStringLiteral("ts"), 0);

    // Without the flush, lines still buffered by the logger could be absent from the file when it
    // is read back.
    logger::flush();
    QFile file(logger::logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    // The log did record the traffic (the earlier rows' requests included).
    QVERIFY2(log.count(QStringLiteral("request method=GET")) >= 10, qPrintable(log));
    // The two get.php rows of the earlier test request an address of this form.
    QVERIFY(log.contains(QStringLiteral("get.php?user=***&pass=***")));
    QVERIFY(log.contains(QStringLiteral("json request endpoint=")));
    QVERIFY2(!log.contains(kUser) && !log.contains(kPass), qPrintable(log));
}

QTEST_GUILESS_MAIN(CredentialLogTest)
#include "tst_credentiallog.moc"
