// Issue report, parental password mail and reviews against the local account service.
#include "accountfixture.h"

#include "support/logcapture.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::AccountFixture;
using orvanto::test::AccountSeed;
using orvanto::test::LogCapture;

// Each test sends through a new client and then checks three places: the signal, the body the
// service stored and the captured log. The stored reports, reviews and mails are read from the
// end, so entries of earlier tests do not matter.
class TestReports : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void reportBody_data();
    void reportBody();
    void reviewBody();
    void refusedReview();
    void parentalMail();
    void timeoutsAndTokens();
    void revokedSessionEndsReport();

private:
    void signIn(ApiClient &client) { client.setAccessToken(m_fx.service.openSession(m_user)); }

    AccountFixture m_fx;
    int m_user = 0;
};

void TestReports::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // Created once; each signIn() opens a fresh session for this id.
    m_user = m_fx.service.addUser(AccountSeed{"ada@example.org", "pw", {}, "Ada", {}, {}});
}

void TestReports::init()
{
    m_fx.reset();
}

void TestReports::reportBody_data()
{
    QTest::addColumn<QByteArray>("screenshot");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("line");

    QTest::newRow("text only") << QByteArray() << QString() << QStringList{"message", "subject"}
                               << "submitting issue report screenshot=0 logBytes=0";
    // The length is passed because the data contains a zero byte, where a plain C string would end
    // after 3 bytes: 3 + 1 + 4 makes 8. The log has 7 characters but 11 UTF-8 bytes: two each for
    // ö and ß, three for ✓ and four for the rest.
    QTest::newRow("with screenshot and log")
        << QByteArray("\xff\xd8\xff\x00jpeg", 8) << QStringLiteral("Größe ✓")
        << QStringList{"log", "message", "screenshot", "screenshot_format", "subject"}
        << "submitting issue report screenshot=8 logBytes=11";
}

void TestReports::reportBody()
{
    QFETCH(QByteArray, screenshot);
    QFETCH(QString, log);
    LogCapture capture;
    ApiClient client;
    signIn(client);
    QSignalSpy sent(&client, &ApiClient::issueReportSent);
    client.submitIssueReport(QStringLiteral("Stutter"), QStringLiteral("Live TV stutters"), screenshot, log);
    QVERIFY(sent.wait());
    const QJsonObject body = m_fx.service.reports().constLast();
    // The keys come sorted, and comparing the full list also proves that an empty screenshot or
    // log adds no member at all.
    QTEST(body.keys(), "keys");
    QCOMPARE(body.value("subject").toString(), QStringLiteral("Stutter"));
    if (!screenshot.isEmpty()) {
        // Decoding the Base64 text must give back the very same bytes, including the zero byte;
        // Latin-1 is enough because Base64 is plain ASCII.
        QCOMPARE(QByteArray::fromBase64(body.value("screenshot").toString().toLatin1()), screenshot);
        QCOMPARE(body.value("screenshot_format").toString(), QStringLiteral("jpeg"));
        QCOMPARE(body.value("log").toString(), log);
    }
    QFETCH(QString, line);
    // The log line gives the sizes of the attachments.
    QVERIFY(capture.has("ui", line));
    QVERIFY(capture.has("ui", "issue report sent"));
}

void TestReports::reviewBody()
{
    LogCapture capture;
    ApiClient client;
    signIn(client);
    QSignalSpy submitted(&client, &ApiClient::reviewSubmitted);
    client.submitReview(4, QString());
    QVERIFY(submitted.wait());
    const QJsonObject body = m_fx.service.reviews().constLast();
    QVERIFY(body.value("rating").isDouble());
    QCOMPARE(body.value("rating").toInt(), 4);
    // An empty comment is still sent, unlike an empty screenshot or log. The check for the key is
    // needed because toString() on a missing value is empty as well.
    QVERIFY(body.contains("comment"));
    QCOMPARE(body.value("comment").toString(), QString());
    QVERIFY(capture.has("ui", "submitting review rating=4 commentBytes=0"));
    QVERIFY(capture.has("ui", "review submitted"));
}

void TestReports::refusedReview()
{
    LogCapture capture;
    ApiClient client;
    signIn(client);
    QSignalSpy failed(&client, &ApiClient::reviewSubmitFailed);
    // The client does not check the rating itself; 9 reaches the service, which refuses it with
    // 422.
    client.submitReview(9, QStringLiteral("ünïcode"));
    QVERIFY(failed.wait());
    const auto err = failed.at(0).at(0).value<ApiClient::Error>();
    QCOMPARE(err.code, QStringLiteral("validation_failed"));
    QVERIFY(err.details.contains("rating"));
    // Bytes, not characters: the comment has 7 letters, of which ü and ï take two bytes each, so
    // 9.
    QVERIFY(capture.has("ui", "submitting review rating=9 commentBytes=9"));
    QVERIFY(capture.warned("ui", "review submit failed code=\"validation_failed\" kind=backend_error status=422"));
}

void TestReports::parentalMail()
{
    LogCapture capture;
    ApiClient client;
    signIn(client);
    QSignalSpy sent(&client, &ApiClient::parentalPasswordEmailSent);
    // Not digits alone: the service's port number can appear in the log and contain them.
    client.requestParentalPasswordEmail(QStringLiteral("kid4321lock"));
    QVERIFY(sent.wait());
    // Compares the whole body, so any extra member would fail the test too.
    QCOMPARE(m_fx.service.parentalMails().constLast(), (QJsonObject{{"password", "kid4321lock"}}));
    QVERIFY(capture.has("auth", "requesting parental password email"));
    QVERIFY(capture.has("auth", "parental password email sent"));
    // The password may travel in the request but must not turn up in any captured log line.
    QVERIFY(!capture.anyContains("kid4321lock"));
}

void TestReports::timeoutsAndTokens()
{
    LogCapture capture;
    ApiClient client;
    signIn(client);
    QSignalSpy report(&client, &ApiClient::issueReportSent);
    QSignalSpy mail(&client, &ApiClient::parentalPasswordEmailSent);
    QSignalSpy review(&client, &ApiClient::reviewSubmitted);
    client.submitIssueReport("s", "m", {}, {});
    client.requestParentalPasswordEmail("p");
    client.submitReview(5, "c");
    // The three replies can arrive in any order, so this polls until all are in rather than
    // waiting on one signal.
    QTRY_VERIFY(report.count() == 1 && mail.count() == 1 && review.count() == 1);
    QVERIFY(capture.has("verbose", "request endpoint=support.report method=POST"));
    QVERIFY(capture.has("verbose", "/v1/support/report timeout=15000ms"));
    // The mail request has a shorter limit, 10 seconds, than the report and the review with 15
    // each.
    QVERIFY(capture.has("verbose", "/v1/account/parental-password/email timeout=10000ms"));
    QVERIFY(capture.has("verbose", "/v1/reviews timeout=15000ms"));
    // Takes the last three requests the server saw: with 10 recorded, those at index 7, 8 and 9.
    // This holds as long as nothing else is sent in between.
    for (const auto &r : m_fx.service.server().requests().mid(m_fx.service.server().requestCount() - 3))
        QVERIFY(r.header("Authorization").startsWith("Bearer "));
}

void TestReports::revokedSessionEndsReport()
{
    // A separate account, so revoking its sessions leaves m_user alone.
    const int user = m_fx.service.addUser(AccountSeed{"gone@example.org", "pw", {}, {}, {}, {}});
    ApiClient client;
    client.setAccessToken(m_fx.service.openSession(user));
    m_fx.service.revokeSessions(user);
    QSignalSpy ended(&client, &ApiClient::sessionInvalidated);
    QSignalSpy failed(&client, &ApiClient::issueReportFailed);
    client.submitIssueReport("s", "m", {}, {});
    QVERIFY(failed.wait());
    // Checked without a further wait: by the time the report has failed, the end of the session
    // must already have been signalled, and just once.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(failed.at(0).at(0).value<ApiClient::Error>().code, QStringLiteral("session_revoked"));
}

QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
