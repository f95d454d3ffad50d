#include "logger/logger.h"
#include "logger/redactioncases.h"
#include "support/testenv.h"

#include <QSettings>
#include <QTest>
#include <QUrl>

using namespace orvanto;

class RedactTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void redactUrl_data();
    void redactUrl();
    void addressInText_data();
    void addressInText();
    void redactText_data();
    void redactText();
    void isServiceHost_data();
    void isServiceHost();

private:
    test::TestEnv m_env;
};

void RedactTest::initTestCase()
{
    // The domain is read once per process, so it is set before the first check.
    QSettings().setValue("net/service_domain", " Accounts.Example ");
}

void RedactTest::redactUrl_data()
{
    test::addRedactionRows();
}

void RedactTest::redactUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(logger::redactUrl(QUrl(url)), expected);
    QCOMPARE(logger::redactedUrl(QUrl(url)).toString(), expected);
    // Masking twice changes nothing more.
    QCOMPARE(logger::redactUrl(QUrl(expected)), expected);
}

void RedactTest::addressInText_data()
{
    test::addRedactionRows();
}

void RedactTest::addressInText()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    // Inside text a masked address keeps its blanks encoded, so it stays one word.
    const QString inText = url == expected ? expected : QString(expected).replace(' ', "%20");
    QCOMPARE(logger::redactText("open " + url + " failed."), "open " + inText + " failed.");
    QCOMPARE(logger::redactText("url=\"" + url + "\""), "url=\"" + inText + "\"");
    QCOMPARE(logger::redactText(url), inText);
}

void RedactTest::redactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain sentence") << "Connection refused by peer" << "Connection refused by peer";
    QTest::newRow("two addresses among key=value pairs")
        << "request failed url=http://h.example/live/jo/pw/1.ts next=http://h.example/get.php?user=jo&pass=pw"
        << "request failed url=http://h.example/live/***/***/1.ts next=http://h.example/get.php?user=***&pass=***";
    QTest::newRow("engine error text")
        << "Error transferring http://127.0.0.1:8080/jo/pw/42 - server replied: Not Found"
        << "Error transferring http://127.0.0.1:8080/***/***/42 - server replied: Not Found";
    QTest::newRow("brackets and punctuation kept")
        << "(see http://h.example/live/jo/pw/1.ts)." << "(see http://h.example/live/***/***/1.ts).";
    QTest::newRow("user info in quotes")
        << "error='http://jo:pw@h.example/x' code=5" << "error='http://***:***@h.example/x' code=5";
    QTest::newRow("address without scheme in a sentence")
        << "cannot reach panel.example:8080/live/jo/pw/7.ts now"
        << "cannot reach panel.example:8080/live/***/***/7.ts now";
    QTest::newRow("stray query items")
        << "a?username=x b&pass=y c;token=z" << "a?username=*** b&pass=*** c;token=***";
    QTest::newRow("words that are no address untouched")
        << "user=bob wrote password=pw" << "user=bob wrote password=pw";
    QTest::newRow("mail address and version untouched")
        << "contact help@dunmere.app, version 1.2.3" << "contact help@dunmere.app, version 1.2.3";
    QTest::newRow("nothing to hide keeps the bytes")
        << "GET http://h.example/a%20b?q=%41 200" << "GET http://h.example/a%20b?q=%41 200";
    QTest::newRow("other text kept around a masked address")
        << "Échec : http://h.example/?password=é «fin»" << "Échec : http://h.example/?password=*** «fin»";
    QTest::newRow("several lines")
        << "first http://h.example/movie/jo/pw/1.mkv\nsecond rtmp://jo:pw@h.example/app"
        << "first http://h.example/movie/***/***/1.mkv\nsecond rtmp://***:***@h.example/app";
    QTest::newRow("bearer token in a header line")
        << "request headers Authorization: Bearer eyJhbGciOi.eyJzdWIi/Jo+x_y-z= sent"
        << "request headers Authorization: Bearer *** sent";
    QTest::newRow("bearer token alone, any case")
        << "token=\"bearer abc123DEF\" BEARER\tq.w/e" << "token=\"bearer ***\" BEARER\t***";
    QTest::newRow("basic credentials in a header line")
        << "Authorization: Basic am86czNjcmV0, Accept: */*" << "Authorization: Basic ***, Accept: */*";
    QTest::newRow("header credentials without a scheme word")
        << "authorization:s3cret-token next" << "authorization:*** next";
    QTest::newRow("masked header stays as it is")
        << "Authorization: Bearer *** and Authorization: Basic ***"
        << "Authorization: Bearer *** and Authorization: Basic ***";
    QTest::newRow("empty") << "" << "";
}

void RedactTest::redactText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(logger::redactText(text), expected);
}

void RedactTest::isServiceHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("expected");
    QTest::newRow("exact") << "accounts.example" << true;
    QTest::newRow("case and blanks") << "  ACCOUNTS.Example\t" << true;
    QTest::newRow("subdomain") << "api.eu.accounts.example" << true;
    QTest::newRow("suffix without dot") << "myaccounts.example" << false;
    QTest::newRow("other") << "panel.example" << false;
    QTest::newRow("domain as prefix") << "accounts.example.evil" << false;
    QTest::newRow("empty") << "" << false;
}

void RedactTest::isServiceHost()
{
    QFETCH(QString, host);
    QFETCH(bool, expected);
    QCOMPARE(logger::isServiceHost(host), expected);
}

QTEST_GUILESS_MAIN(RedactTest)
#include "tst_redact.moc"
