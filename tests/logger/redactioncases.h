#pragma once

// Every address form the credential rule hides, shared by the logger's own
// test and the panel client's, so the two cannot drift apart.

#include <QString>
#include <QTest>

namespace orvanto::test {

inline void addRedactionRows()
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
    QTest::newRow("short query keys")
        << "http://panel.example/get.php?user=jo&pass=s3cret&type=m3u"
        << "http://panel.example/get.php?user=***&pass=***&type=m3u";
    QTest::newRow("keys in other letter case")
        << "http://panel.example/get.php?USER=jo&Pass=s3cret&UserName=jo&PASSWORD=s3cret"
        << "http://panel.example/get.php?USER=***&Pass=***&UserName=***&PASSWORD=***";
    QTest::newRow("percent-encoded keys")
        << "http://panel.example/get.php?%75ser=jo&pass%77ord=s3cret&t%6Fken=t"
        << "http://panel.example/get.php?user=***&password=***&token=***";
    QTest::newRow("other panel keys")
        << "http://h.example/?pwd=a&auth=b&Authorization=c&apikey=d"
        << "http://h.example/?pwd=***&auth=***&Authorization=***&apikey=***";
    QTest::newRow("keys containing token, secret or password")
        << "http://h.example/?tokens=1&my_password=2&client_secret=3"
        << "http://h.example/?tokens=***&my_password=***&client_secret=***";
    QTest::newRow("look-alike keys untouched")
        << "http://h.example/?users=1&passage=2&author=3" << "http://h.example/?users=1&passage=2&author=3";
    QTest::newRow("key without value") << "http://h.example/?token" << "http://h.example/?token=***";
    QTest::newRow("empty value") << "http://h.example/?password=&a=1" << "http://h.example/?password=***&a=1";
    QTest::newRow("semicolon separated query")
        << "http://h.example/get.php?type=m3u;password=s3cret" << "http://h.example/get.php?type=m3u;password=***";
    QTest::newRow("user info")
        << "http://jo:pw@host.example/list.m3u" << "http://***:***@host.example/list.m3u";
    QTest::newRow("user name only") << "ftp://jo@host.example/f" << "ftp://***@host.example/f";
    QTest::newRow("live path")
        << "http://panel.example:8080/live/jo/s3cret/1234.ts" << "http://panel.example:8080/live/***/***/1234.ts";
    QTest::newRow("movie path")
        << "http://panel.example/movie/jo/s3cret/99.mkv" << "http://panel.example/movie/***/***/99.mkv";
    QTest::newRow("series path")
        << "http://panel.example/series/jo/s3cret/5.mp4" << "http://panel.example/series/***/***/5.mp4";
    QTest::newRow("timeshift path")
        << "http://panel.example/timeshift/jo/s3cret/60/2024-01-01:10-00/7.ts"
        << "http://panel.example/timeshift/***/***/60/2024-01-01:10-00/7.ts";
    QTest::newRow("hls path")
        << "http://panel.example:8080/hls/jo/s3cret/1234/index.m3u8"
        << "http://panel.example:8080/hls/***/***/1234/index.m3u8";
    QTest::newRow("movie base without id")
        << "http://panel.example/movie/jo/s3cret" << "http://panel.example/movie/***/***";
    QTest::newRow("form in other letter case")
        << "http://panel.example/LIVE/jo/s3cret/1.m3u8" << "http://panel.example/LIVE/***/***/1.m3u8";
    QTest::newRow("percent-encoded form and credential")
        << "http://panel.example/%6Cive/j%6F/s%2F3/1.ts" << "http://panel.example/live/***/***/1.ts";
    QTest::newRow("form under a base path")
        << "http://h.example/api/live/jo/pw" << "http://h.example/api/live/***/***";
    QTest::newRow("form without credentials untouched")
        << "http://h.example/live/1.ts" << "http://h.example/live/1.ts";
    QTest::newRow("short live form")
        << "http://panel.example:8080/jo/s3cret/1234" << "http://panel.example:8080/***/***/1234";
    QTest::newRow("short live form with extension")
        << "http://panel.example/jo/s3cret/1234.ts" << "http://panel.example/***/***/1234.ts";
    QTest::newRow("three segments without an id untouched")
        << "http://h.example/a/b/index.html" << "http://h.example/a/b/index.html";
    QTest::newRow("hlsr token and account")
        << "http://panel.example/hlsr/a1b2c3/jo/s3cret/1234/5678/index.m3u8"
        << "http://panel.example/hlsr/***/***/***/1234/5678/index.m3u8";
    QTest::newRow("path parameters")
        << "http://h.example/stream;user=jo;password=s3cret/x.ts"
        << "http://h.example/stream;user=***;password=***/x.ts";
    QTest::newRow("fragment items")
        << "http://h.example/player#user=jo&password=s3cret&t=5"
        << "http://h.example/player#user=***&password=***&t=5";
    QTest::newRow("fragment route with a query")
        << "http://h.example/#/login?password=s3cret" << "http://h.example/#/login?password=***";
    QTest::newRow("segments equal to query credentials")
        << "http://h.example/jo/s3cret/list.m3u?username=jo&password=s3cret"
        << "http://h.example/***/***/list.m3u?username=***&password=***";
    QTest::newRow("path and query together")
        << "http://a:b@panel.example/live/jo/pw/1.m3u8?token=t&x=y"
        << "http://***:***@panel.example/live/***/***/1.m3u8?token=***&x=y";
    QTest::newRow("without scheme, port and query")
        << "panel.example:8080/get.php?username=jo&password=s3cret"
        << "panel.example:8080/get.php?username=***&password=***";
    QTest::newRow("without scheme, stream path")
        << "panel.example/live/jo/s3cret/1.ts" << "panel.example/live/***/***/1.ts";
    QTest::newRow("without scheme, user info")
        << "jo:pw@panel.example/list.m3u" << "***@panel.example/list.m3u";
    QTest::newRow("without scheme, nothing to hide")
        << "panel.example:8080/list.m3u" << "panel.example:8080/list.m3u";
    QTest::newRow("encoded other item kept")
        << "http://h.example/?q=a%20b%26c&password=x" << "http://h.example/?q=a b%26c&password=***";
    QTest::newRow("empty") << "" << "";
}

} // namespace orvanto::test
