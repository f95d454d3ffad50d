#include "logger/logger.h"
#include "support/testenv.h"

#include <QSettings>
#include <QTest>
#include <QUrl>

class RedactTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void redactUrl_data();
    void redactUrl();
    void isServiceHost_data();
    void isServiceHost();

private:
    orvanto::test::TestEnv m_env;
};

void RedactTest::initTestCase()
{
    // The domain is read once per process, so it is set before the first check.
    QSettings().setValue("net/service_domain", " Accounts.Example ");
}

void RedactTest::redactUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no query") << "http://host.example/a/b.m3u" << "http://host.example/a/b.m3u";
    QTest::newRow("harmless query")
        << "http://host.example/p?type=m3u&output=ts" << "http://host.example/p?type=m3u&output=ts";
    QTest::newRow("token any case, key kept")
        << "https://h.example/x?Token=abc&keep=1" << "https://h.example/x?Token=***&keep=1";
    QTest::newRow("all secret keys")
        << "https://h.example/?access_token=a&ID_TOKEN=b&api_key=c&secret=d&signature=e"
        << "https://h.example/?access_token=***&ID_TOKEN=***&api_key=***&secret=***&signature=***";
    QTest::newRow("panel query credentials")
        << "http://panel.example:8080/player_api.php?username=jo&password=p%26ss&action=get_live_streams"
        << "http://panel.example:8080/player_api.php?username=***&password=***&action=get_live_streams";
    QTest::newRow("key without value") << "http://h.example/?token" << "http://h.example/?token=***";
    QTest::newRow("empty value") << "http://h.example/?password=&a=1" << "http://h.example/?password=***&a=1";
    QTest::newRow("similar key untouched")
        << "http://h.example/?tokens=1&my_password=2" << "http://h.example/?tokens=1&my_password=2";
    QTest::newRow("user info")
        << "http://jo:pw@host.example/list.m3u" << "http://***:***@host.example/list.m3u";
    QTest::newRow("user name only") << "ftp://jo@host.example/f" << "ftp://***@host.example/f";
    QTest::newRow("live path")
        << "http://panel.example:8080/live/jo/s3cret/1234.ts"
        << "http://panel.example:8080/live/***/***/1234.ts";
    QTest::newRow("movie path")
        << "http://panel.example/movie/jo/s3cret/99.mkv" << "http://panel.example/movie/***/***/99.mkv";
    QTest::newRow("series path")
        << "http://panel.example/series/jo/s3cret/5.mp4" << "http://panel.example/series/***/***/5.mp4";
    QTest::newRow("timeshift path")
        << "http://panel.example/timeshift/jo/s3cret/60/2024-01-01:10-00/7.ts"
        << "http://panel.example/timeshift/***/***/60/2024-01-01:10-00/7.ts";
    QTest::newRow("path and query together")
        << "http://a:b@panel.example/live/jo/pw/1.m3u8?token=t&x=y"
        << "http://***:***@panel.example/live/***/***/1.m3u8?token=***&x=y";
    QTest::newRow("form word deeper in path untouched")
        << "http://h.example/api/live/jo/pw" << "http://h.example/api/live/jo/pw";
    QTest::newRow("form without credentials untouched")
        << "http://h.example/live/1.ts" << "http://h.example/live/1.ts";
    QTest::newRow("encoded other item kept")
        << "http://h.example/?q=a%20b%26c&password=x" << "http://h.example/?q=a b%26c&password=***";
    QTest::newRow("empty") << "" << "";
}

void RedactTest::redactUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(logger::redactUrl(QUrl(url)), expected);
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
