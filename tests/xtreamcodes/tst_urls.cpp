/*
 * Checks how panel addresses are built from credentials, read back from playlist addresses, and
 * masked for display. One group of tests feeds credentials through buildEndpointUrls and passes
 * the resulting addresses on to the action, catch-up and redaction functions. Another starts from
 * a playlist address, parses it into a PlaylistEndpoint and derives client settings, stream bases
 * and stream addresses from it. Most tests are table-driven: a slot ending in _data fills rows,
 * and the slot of the same name runs once per row. The tests share no state, but an expected
 * warning has to be registered before the call that logs it.
 */
#include "xtreamcodes/urls.h"

#include "logger/redactioncases.h"
#include "xtreamcodes/client.h"

#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace xtreamcodes;

namespace {

// Keeps the keys in the order they stand in the query, repeats included, so comparing with a list
// checks the order and the absence of duplicates at once. For password=pw&username=bob it returns
// password, username.
QStringList queryKeys(const QUrl &url)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems())
        keys << item.first;
    return keys;
}

// Fixes host, port and script names so that a test varies just the credentials. The empty last
// argument means no extra query items.
EndpointUrls endpoints(const QString &user, const QString &password)
{
    return buildEndpointUrls(u"http://panel.example"_s, u"8080"_s, user, password,
                             u"player_api.php"_s, u"xmltv.php"_s, u"get.php"_s, {});
}

// Fills the endpoint by hand, so stream addresses can be tested apart from the parser. The valid
// flag has to be set because the stream builders return an empty string for an invalid endpoint;
// scheme, host and port keep their defaults.
PlaylistEndpoint endpoint(const QString &base, const QString &user, const QString &password)
{
    PlaylistEndpoint ep;
    ep.baseUrl = base;
    ep.username = user;
    ep.password = password;
    ep.valid = true;
    return ep;
}

} // namespace

// Some slots share a name with the function they test, such as actionUrl and makeBaseUrl. Inside
// the class the plain name finds the slot, which is why those calls are written with the
// xtreamcodes:: prefix.
class TstUrls : public QObject {
    Q_OBJECT

private slots:
    void endpointUrls();
    void endpointUrlsExtraQuery();
    void credentialsRoundTrip_data();
    void credentialsRoundTrip();
    void actionUrl();
    void appendPath_data();
    void appendPath();
    void makeBaseUrl_data();
    void makeBaseUrl();
    void playlistEndpoint_data();
    void playlistEndpoint();
    void playlistAddress_data();
    void playlistAddress();
    void serverBases();
    void streamBase_data();
    void streamBase();
    void streamUrls_data();
    void streamUrls();
    void timeshift();
    void timeshiftUnderSubPath();
    void timeshiftBaseTooShort();
    void sensitiveKeys_data();
    void sensitiveKeys();
    void redaction_data();
    void redaction();
    void loggerRedactionForms_data();
    void loggerRedactionForms();
};

void TstUrls::endpointUrls()
{
    const EndpointUrls u = buildEndpointUrls(u"  http://panel.example//  "_s, u"8080"_s, u"bob"_s,
                                             u"pw"_s, u"player_api.php"_s, u"xmltv.php"_s,
                                             u"get.php"_s, {});
    // Query items come out sorted by key, so password stands before username whatever the argument
    // order.
    QCOMPARE(u.apiUrl.toString(), u"http://panel.example:8080/player_api.php?password=pw&username=bob"_s);
    QCOMPARE(u.xmltvUrl.toString(), u"http://panel.example:8080/xmltv.php?password=pw&username=bob"_s);
    QCOMPARE(u.m3uUrl.toString(), u"http://panel.example:8080/get.php?password=pw&username=bob"_s);
    // The stream bases carry the credentials as two path segments instead of query items. The user
    // base has no kind segment in front, while the other two start with movie or series.
    QCOMPARE(u.userBaseUrl.toString(), u"http://panel.example:8080/bob/pw"_s);
    QCOMPARE(u.movieBaseUrl.toString(), u"http://panel.example:8080/movie/bob/pw"_s);
    QCOMPARE(u.seriesBaseUrl.toString(), u"http://panel.example:8080/series/bob/pw"_s);

    // The port text is written as given; only makeBaseUrl drops default ports.
    QCOMPARE(buildEndpointUrls(u"http://h"_s, u""_s, u"u"_s, u"p"_s, u"player_api.php"_s,
                               u"xmltv.php"_s, u"get.php"_s, {}).apiUrl.authority(),
             u"h"_s);
    QCOMPARE(buildEndpointUrls(u"http://h"_s, u"80"_s, u"u"_s, u"p"_s, u"player_api.php"_s,
                               u"xmltv.php"_s, u"get.php"_s, {}).apiUrl.toString(),
             u"http://h:80/player_api.php?password=p&username=u"_s);
}

void TstUrls::endpointUrlsExtraQuery()
{
    // The extra items try to override both credentials. The arguments bob and pw must win, so
    // intruder and guess may not appear in any expected address.
    const QMap<QString, QString> extra{{u"username"_s, u"intruder"_s},
                                       {u"password"_s, u"guess"_s},
                                       {u"type"_s, u"m3u_plus"_s},
                                       {u"output"_s, u"ts"_s}};
    const EndpointUrls u = buildEndpointUrls(u"https://h"_s, QString(), u"bob"_s, u"pw"_s,
                                             u"/sub/player_api.php"_s, u"xmltv.php"_s, u"get.php"_s,
                                             extra);
    QCOMPARE(u.m3uUrl.toString(), u"https://h/get.php?output=ts&password=pw&type=m3u_plus&username=bob"_s);
    // The script name was given with a leading slash and a sub path; the slash must not be doubled
    // and the sub path must stay.
    QCOMPARE(u.apiUrl.path(), u"/sub/player_api.php"_s);
    // Extra items reach the API address too, not just the playlist one, and each key occurs once.
    QCOMPARE(queryKeys(u.apiUrl), (QStringList{u"output"_s, u"password"_s, u"type"_s, u"username"_s}));
    // Path-style bases get no query, because further segments are appended to them later.
    QVERIFY(u.userBaseUrl.query().isEmpty());
}

void TstUrls::credentialsRoundTrip_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("plain") << u"bob"_s << u"secret"_s;
    QTest::newRow("hash") << u"bob"_s << u"pa#ss"_s;
    // An unescaped question mark would start the query early in a path, and an equals sign must
    // stay part of the value.
    QTest::newRow("question mark") << u"bo?b"_s << u"pa?ss=1"_s;
    // The password itself contains the text %25. One decoding too many would turn it into
    // 100%off%, and the lone percent sign at the end must be escaped as well.
    QTest::newRow("percent") << u"bob"_s << u"100%25off%"_s;
    // A raw slash would split one credential into two segments, and the trailing one would add an
    // empty segment.
    QTest::newRow("slash") << u"b/ob"_s << u"pa/ss/"_s;
    // Blanks at the ends belong to the password and must not be trimmed, unlike those around a
    // base address.
    QTest::newRow("space") << u"bob smith"_s << u" pass "_s;
    QTest::newRow("at sign") << u"bob@mail.example"_s << u"p@ss"_s;
    QTest::newRow("colon") << u"bob:1"_s << u"pa:ss"_s;
    // An unescaped ampersand would end the password item after a+b, and the plus must not come
    // back as a space.
    QTest::newRow("plus and ampersand") << u"bob+1"_s << u"a+b&c=d"_s;
    QTest::newRow("non-ASCII") << u"Jürgen"_s << u"pässwörd€"_s;
}

void TstUrls::credentialsRoundTrip()
{
    QFETCH(QString, user);
    QFETCH(QString, password);

    const EndpointUrls u = endpoints(user, password);
    // Every address stays one address to the same host and endpoint...
    for (const QUrl &url : {u.apiUrl, u.xmltvUrl, u.m3uUrl, u.userBaseUrl, u.movieBaseUrl,
                            u.seriesBaseUrl}) {
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        // toEncoded gives pure ASCII, so fromLatin1 loses nothing. Strict mode refuses badly
        // escaped text, where the default tolerant mode would quietly repair it and hide the
        // mistake.
        const QUrl reparsed(QString::fromLatin1(url.toEncoded()), QUrl::StrictMode);
        QVERIFY(reparsed.isValid());
        QCOMPARE(reparsed.host(), u"panel.example"_s);
        QCOMPARE(reparsed.port(), 8080);
        // A raw hash sign would cut the address: pa#ss would leave pa in place and turn the rest
        // into a fragment.
        QVERIFY(reparsed.fragment().isNull());
    }
    // ...and gives the credentials back exactly.
    const QUrl api(QString::fromLatin1(u.apiUrl.toEncoded()));
    QCOMPARE(api.path(), u"/player_api.php"_s);
    // The values are compared after decoding, on an address that went through its encoded text, so
    // both escaping and unescaping are covered.
    QCOMPARE(queryItemMap(api).value(u"username"_s), user);
    QCOMPARE(queryItemMap(api).value(u"password"_s), password);
    QCOMPARE(queryKeys(api), (QStringList{u"password"_s, u"username"_s}));
    // The path has to be split before it is decoded. With the user b/ob the segment is b%2Fob, and
    // decoding first would give two pieces.
    QCOMPARE(pathSegments(QUrl(QString::fromLatin1(u.userBaseUrl.toEncoded()))),
             (QStringList{user, password}));
    QCOMPARE(pathSegments(u.movieBaseUrl), (QStringList{u"movie"_s, user, password}));

    // Adding an action rebuilds the query, and this shows that the password is neither lost nor
    // escaped twice on the way.
    const QUrl action = xtreamcodes::actionUrl(u.apiUrl, u"get_live_streams"_s, {{u"category_id"_s, u"5"_s}});
    QCOMPARE(queryItemMap(QUrl(action.toString(QUrl::FullyEncoded))).value(u"password"_s), password);

    // Stream addresses: credentials are single segments.
    const PlaylistEndpoint ep = endpoint(u"http://panel.example:8080"_s, user, password);
    for (const QString &text : {liveStreamUrl(ep, u"ts"_s, 7), movieStreamUrl(ep, 7, u"mkv"_s),
                                seriesStreamUrl(ep, 7, u"mp4"_s), liveStreamUrl(ep, u"compat"_s, 7)}) {
        const QUrl url(text, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(text));
        QVERIFY(!url.hasQuery() && !url.hasFragment());
        QCOMPARE(url.host(), u"panel.example"_s);
        const QStringList segs = pathSegments(url);
        // With a kind segment the path has four parts: kind, user, password and file name. The
        // compat form has no kind, which leaves three. A slash inside a credential is escaped, so
        // it cannot change the count.
        QCOMPARE(segs.size(), text.contains(u"/live/") || text.contains(u"/movie/")
                                      || text.contains(u"/series/")
                                  ? 4
                                  : 3);
        // Counting from the end finds the credentials in both forms, since they stand right before
        // the file name.
        QCOMPARE(segs.at(segs.size() - 3), user);
        QCOMPARE(segs.at(segs.size() - 2), password);
    }

    // Catch-up: the credentials are recovered from the base and placed whole.
    const QString shift = timeshiftStreamUrl(u.userBaseUrl, 42, QDateTime(QDate(2024, 5, 6), QTime(7, 8), Qt::UTC),
                                             60, u"ts"_s, 0);
    const QUrl shiftUrl(shift, QUrl::StrictMode);
    QVERIFY2(shiftUrl.isValid(), qPrintable(shift));
    // The order is fixed: marker, user, password, length in minutes, start time, then the stream
    // id with its extension.
    QCOMPARE(pathSegments(shiftUrl), (QStringList{u"timeshift"_s, user, password, u"60"_s,
                                                  u"2024-05-06:07-08"_s, u"42.ts"_s}));

    // Redaction hides them wherever they are.
    QUrl streamWithQuery(liveStreamUrl(ep, u"ts"_s, 7));
    // Adds the credentials as query items to an address that already has them in its path. The
    // query is passed in encoded form, so special characters in the credentials keep their
    // escapes.
    streamWithQuery.setQuery(u.apiUrl.query(QUrl::FullyEncoded), QUrl::StrictMode);
    for (const QUrl &url : {u.apiUrl, streamWithQuery}) {
        const QUrl redacted = redactUrlCredentials(url);
        QCOMPARE(redacted.host(), u"panel.example"_s);
        // Decoding first means that an escaped remnant such as pa%23ss would be found too. Because
        // this is a plain substring search, a new row must not use a credential that occurs in the
        // fixed text: a user called user would match the key username and fail.
        const QString text = QUrl::fromPercentEncoding(redacted.toEncoded());
        QVERIFY2(!text.contains(password), qPrintable(text));
        QVERIFY2(!text.contains(user), qPrintable(text));
    }
}

void TstUrls::actionUrl()
{
    const QUrl api = endpoints(u"bob"_s, u"pw"_s).apiUrl;
    const QUrl live = xtreamcodes::actionUrl(api, u"get_live_streams"_s, {{u"category_id"_s, u"7"_s}});
    // The action and its parameter are sorted in among the credentials rather than appended at the
    // end.
    QCOMPARE(queryKeys(live), (QStringList{u"action"_s, u"category_id"_s, u"password"_s, u"username"_s}));
    QCOMPARE(live.toString(),
             u"http://panel.example:8080/player_api.php?action=get_live_streams&category_id=7&password=pw&username=bob"_s);

    // An existing action item is replaced, not repeated.
    const QUrl again = xtreamcodes::actionUrl(live, u"get_vod_info"_s, {{u"vod_id"_s, u"-3"_s}});
    QCOMPARE(queryItemMap(again).value(u"action"_s), u"get_vod_info"_s);
    // The second call started from an address that already had a category_id, and that item is
    // still there. Parameters are added to what the address holds, so a caller who wants a fresh
    // query must start from the plain API address.
    QCOMPARE(queryKeys(again),
             (QStringList{u"action"_s, u"category_id"_s, u"password"_s, u"username"_s, u"vod_id"_s}));
    // The value is passed through as text, so a negative id is not rejected here.
    QCOMPARE(queryItemMap(again).value(u"vod_id"_s), u"-3"_s);
}

void TstUrls::appendPath_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");

    QTest::newRow("sub path") << u"http://h/panel/"_s << u"player_api.php"_s << u"http://h/panel/player_api.php"_s;
    // Blanks around the relative path are trimmed and empty pieces are dropped, so //a//b/ adds
    // just a and b.
    QTest::newRow("leading slashes") << u"http://h/panel"_s << u" //a//b/ "_s << u"http://h/panel/a/b"_s;
    // With nothing to append, the trailing slash of the base still goes; only a base without any
    // path ends in a slash, as the row for it below shows.
    QTest::newRow("empty relative") << u"http://h/panel/"_s << QString() << u"http://h/panel"_s;
    QTest::newRow("all slashes") << u"http://h/panel"_s << u"///"_s << u"http://h/panel"_s;
    QTest::newRow("no base path") << u"http://h"_s << QString() << u"http://h/"_s;
    // The new segment goes into the path, in front of the existing query, and not at the end of
    // the text.
    QTest::newRow("query kept") << u"http://h/p?x=1"_s << u"y"_s << u"http://h/p/y?x=1"_s;
    // The relative part is taken as a path and nothing else: a question mark or hash in it must
    // not start a query or a fragment.
    QTest::newRow("syntax chars encoded") << u"http://h"_s << u"a?b#c%d"_s << u"http://h/a%3Fb%23c%25d"_s;
}

void TstUrls::appendPath()
{
    QFETCH(QString, base);
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QCOMPARE(xtreamcodes::appendPath(QUrl(base), relative).toString(), expected);
}

void TstUrls::makeBaseUrl_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("expected");

    // The scheme is lowered, while the Panel.Example row shows that the case of the host is kept.
    // A port is left out when it is the default of that scheme, so 80 goes for http but stays for
    // https, and 443 the other way round.
    QTest::newRow("HTTP 80") << u"HTTP"_s << u"h"_s << 80 << u"http://h"_s;
    QTest::newRow("https 443") << u"https"_s << u"h"_s << 443 << u"https://h"_s;
    QTest::newRow("http 443") << u"http"_s << u"h"_s << 443 << u"http://h:443"_s;
    QTest::newRow("https 80") << u"https"_s << u"h"_s << 80 << u"https://h:80"_s;
    // Both 0 and -1 mean that no port is known; -1 is what QUrl::port returns when an address
    // names none.
    QTest::newRow("port 0") << u"http"_s << u"h"_s << 0 << u"http://h"_s;
    QTest::newRow("port -1") << u"http"_s << u"h"_s << -1 << u"http://h"_s;
    QTest::newRow("port 8080") << u"http"_s << u"Panel.Example"_s << 8080 << u"http://Panel.Example:8080"_s;
    // Without a scheme or a host there is no usable base, and the result is empty instead of a
    // partial address.
    QTest::newRow("empty scheme") << QString() << u"h"_s << 80 << QString();
    QTest::newRow("empty host") << u"http"_s << QString() << 80 << QString();
    // A bare IPv6 address gets brackets, since its own colons could not be told apart from the one
    // before the port.
    QTest::newRow("IPv6 literal") << u"http"_s << u"::1"_s << 8080 << u"http://[::1]:8080"_s;
}

void TstUrls::makeBaseUrl()
{
    QFETCH(QString, scheme);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, expected);
    QCOMPARE(xtreamcodes::makeBaseUrl(scheme, host, port), expected);
}

void TstUrls::playlistEndpoint_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("valid");
    // The exact warning expected for the row; empty where none is checked. Credentials in it are
    // already masked.
    QTest::addColumn<QString>("log");

    QTest::newRow("m3u export address")
        << u"http://panel.example:8080/get.php?username=bob&password=pw&type=m3u_plus&output=ts"_s
        << u"http://panel.example:8080"_s << u"bob"_s << u"pw"_s << true << QString();
    QTest::newRow("default port dropped") << u"https://panel.example:443/get.php?username=a&password=b"_s
                                          << u"https://panel.example"_s << u"a"_s << u"b"_s << true
                                          << QString();
    // The query is split into items before the values are decoded. Decoding first would turn %26
    // into an ampersand and cut the password after p.
    QTest::newRow("encoded credentials") << u"http://h/get.php?username=a%40b&password=p%26%23q"_s
                                         << u"http://h"_s << u"a@b"_s << u"p&#q"_s << true << QString();
    // An incomplete address still fills the fields that could be read, here the base and the
    // password, so callers must check valid and not just look for a non-empty base.
    QTest::newRow("no username") << u"http://h/get.php?password=pw"_s << u"http://h"_s << QString()
                                 << u"pw"_s << false
                                 << u"playlist endpoint invalid reason=\"missing username\" url=\"http://h/get.php?password=***\""_s;
    // Both credentials are missing, but the user name is checked first and is the one reported.
    QTest::newRow("no credentials") << u"http://h/get.php"_s << u"http://h"_s << QString() << QString()
                                    << false
                                    << u"playlist endpoint invalid reason=\"missing username\" url=\"http://h/get.php\""_s;
    QTest::newRow("no password") << u"http://h/get.php?username=bob"_s << u"http://h"_s << u"bob"_s
                                 << QString() << false
                                 << u"playlist endpoint invalid reason=\"missing password\" url=\"http://h/get.php?username=***\""_s;
    // Without a host, or with an address that cannot be parsed, the message gives just a reason
    // and leaves the address out.
    QTest::newRow("no host") << u"file:///tmp/list.m3u"_s << QString() << QString() << QString() << false
                             << u"playlist endpoint invalid reason=missing_host"_s;
    QTest::newRow("malformed") << u"http://exa mple.com/get.php"_s << QString() << QString() << QString()
                               << false << u"playlist endpoint invalid reason=malformed_url"_s;
}

void TstUrls::playlistEndpoint()
{
    QFETCH(QString, address);
    QFETCH(QString, base);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, valid);
    QFETCH(QString, log);

    // The message has to be registered before the call that logs it. The test also fails if the
    // warning does not come, so the text is checked in both directions.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    const PlaylistEndpoint ep = parsePlaylistEndpoint(address);
    QCOMPARE(ep.baseUrl, base);
    QCOMPARE(ep.username, user);
    QCOMPARE(ep.password, password);
    QCOMPARE(ep.valid, valid);
    // A default-constructed endpoint must not pass as usable.
    QVERIFY(!PlaylistEndpoint{}.valid);
}

void TstUrls::playlistAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("host");
    // Holds the port as written in the address, or -1 where it names none.
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("panel");

    QTest::newRow("IPv4 with port") << u"http://192.0.2.7:25461/get.php?username=u&password=p"_s << u"http"_s
                                    << u"192.0.2.7"_s << 25461 << u"http://192.0.2.7:25461"_s << u"u"_s << u"p"_s
                                    << true;
    QTest::newRow("host name, upper-case scheme") << u"HTTPS://Panel.Example/get.php?username=u&password=p"_s
                                                  << u"https"_s << u"panel.example"_s << -1
                                                  << u"https://panel.example"_s << u"u"_s << u"p"_s << true;
    // The host field keeps the brackets of an IPv6 address.
    QTest::newRow("IPv6 without port") << u"http://[::1]/get.php?username=u&password=p"_s << u"http"_s
                                       << u"[::1]"_s << -1 << u"http://[::1]"_s << u"u"_s << u"p"_s << true;
    QTest::newRow("IPv6 with port") << u"http://[::1]:8080/player_api.php?username=u&password=p"_s << u"http"_s
                                    << u"[::1]"_s << 8080 << u"http://[::1]:8080"_s << u"u"_s << u"p"_s << true;
    // The port field reports the explicit 80 while the base text drops it, so the two differ on
    // purpose.
    QTest::newRow("default port kept apart") << u"http://panel.example:80/get.php?username=u&password=p"_s
                                             << u"http"_s << u"panel.example"_s << 80 << u"http://panel.example"_s
                                             << u"u"_s << u"p"_s << true;
    QTest::newRow("encoded & and %") << u"http://h/get.php?username=a%26b&password=100%25"_s << u"http"_s
                                     << u"h"_s << -1 << u"http://h"_s << u"a&b"_s << u"100%"_s << true;
    // A panel reads "+" as itself in these items; only "%2B" is a plus too.
    QTest::newRow("+ stays, %2B decodes") << u"http://h/get.php?username=a+b&password=c%2Bd"_s << u"http"_s
                                          << u"h"_s << -1 << u"http://h"_s << u"a+b"_s << u"c+d"_s << true;
    QTest::newRow("encoded and raw spaces") << u"http://h/get.php?username=a%20b&password=c d"_s << u"http"_s
                                            << u"h"_s << -1 << u"http://h"_s << u"a b"_s << u"c d"_s << true;
    // The two characters after the percent sign are not hexadecimal digits, so it is no escape and
    // stays in the password.
    QTest::newRow("lone percent sign") << u"http://h/get.php?username=u&password=5%off"_s << u"http"_s << u"h"_s
                                       << -1 << u"http://h"_s << u"u"_s << u"5%off"_s << true;
    // The credentials come from the query items; x and y before the host are ignored and do not
    // reach the base either.
    QTest::newRow("user information ignored") << u"http://x:y@h:81/get.php?username=u&password=p"_s << u"http"_s
                                              << u"h"_s << 81 << u"http://h:81"_s << u"u"_s << u"p"_s << true;
    QTest::newRow("player_api.php path") << u"http://h/player_api.php?username=u&password=p"_s << u"http"_s
                                         << u"h"_s << -1 << u"http://h"_s << u"u"_s << u"p"_s << true;
    QTest::newRow("missing password") << u"http://h/get.php?username=u"_s << u"http"_s << u"h"_s << -1
                                      << u"http://h"_s << u"u"_s << QString() << false;
    // An empty password counts the same as a missing one and makes the endpoint invalid.
    QTest::newRow("empty password") << u"http://h/get.php?username=u&password="_s << u"http"_s << u"h"_s << -1
                                    << u"http://h"_s << u"u"_s << QString() << false;
    // Without a scheme no host is recognised, yet the query is still read, so user and password
    // are filled although the endpoint is invalid.
    QTest::newRow("no scheme") << u"panel.example/get.php?username=u&password=p"_s << QString() << QString() << -1
                               << QString() << u"u"_s << u"p"_s << false;
    QTest::newRow("trailing spaces") << u"  http://h:8080/get.php?username=u&password=p  "_s << u"http"_s
                                     << u"h"_s << 8080 << u"http://h:8080"_s << u"u"_s << u"p"_s << true;
    // Here the whole address is unreadable because of the space in the host, and every field stays
    // empty, the credentials included.
    QTest::newRow("not a URL") << u"http://exa mple.com/get.php?username=u&password=p"_s << QString() << QString()
                               << -1 << QString() << QString() << QString() << false;
}

void TstUrls::playlistAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, scheme);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, base);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, panel);

    QTest::failOnWarning(QRegularExpression(u".*"_s)); // the reading itself is quiet
    const PlaylistEndpoint ep = parsePlaylistAddress(address);
    QCOMPARE(ep.scheme, scheme);
    QCOMPARE(ep.host, host);
    QCOMPARE(ep.port, port);
    QCOMPARE(ep.baseUrl, base);
    QCOMPARE(ep.username, user);
    QCOMPARE(ep.password, password);
    QCOMPARE(ep.valid, panel);

    // The client of every playlist opening is built from the same reading.
    const ClientConfig config = panelClientConfig(ep, u"pl_1"_s);
    QCOMPARE(config.baseUrl, xtreamcodes::makeBaseUrl(scheme, host, -1));
    QCOMPARE(config.port, port >= 1 ? QString::number(port) : QString());
    QCOMPARE(config.username, user);
    QCOMPARE(config.password, password);
    QCOMPARE(config.playlistKey, u"pl_1"_s);
    // Other rows can lack a scheme or a host, and then there is no origin to compare.
    if (panel) {
        // What the client makes of it reaches the same host and port.
        const QUrl origin = baseUrlWithPort(config.baseUrl, config.port);
        QVERIFY2(origin.isValid(), qPrintable(origin.errorString()));
        // QUrl::host returns an IPv6 address without brackets, so they are removed from the
        // expected value first.
        QCOMPARE(origin.host(), QString(host).remove(u'[').remove(u']'));
        // This also holds for addresses without a port, as both sides are then -1.
        QCOMPARE(origin.port(), port);
    }
}

void TstUrls::serverBases()
{
    ServerInfo s;
    // Without a server name there is no base, whatever the ports say.
    QCOMPARE(serverHttpUrl(s), QString());
    s.url = u" panel.example "_s;
    // Plain http needs no port to give a base, whereas https needs one: a missing or zero https
    // port means that the server offers none.
    QCOMPARE(serverHttpUrl(s), u"http://panel.example"_s);
    QCOMPARE(serverHttpsUrl(s), QString()); // no https port
    s.port = 80;
    s.httpsPort = 0;
    QCOMPARE(serverHttpUrl(s), u"http://panel.example"_s);
    QCOMPARE(serverHttpsUrl(s), QString());
    // A non-standard port appears in the text, while 443 for https is accepted as a port but left
    // out as the default.
    s.port = 25461;
    s.httpsPort = 443;
    QCOMPARE(serverHttpUrl(s), u"http://panel.example:25461"_s);
    QCOMPARE(serverHttpsUrl(s), u"https://panel.example"_s);
    s.httpsPort = 25463;
    QCOMPARE(serverHttpsUrl(s), u"https://panel.example:25463"_s);
}

void TstUrls::streamBase_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("playlist");
    QTest::addColumn<QString>("serverUrl"); // empty: absent
    QTest::addColumn<int>("port");          // 0: absent
    QTest::addColumn<int>("httpsPort");     // 0: absent
    QTest::addColumn<QString>("expected");

    const QString input = u"http://input.example:8080/get.php?username=u&password=p"_s;
    QTest::newRow("input") << u"input"_s << input << u"api.example"_s << 80 << 443
                           << u"http://input.example:8080"_s;
    // Modes are matched with their case, so API is unknown and is treated like input.
    QTest::newRow("unknown mode") << u"API"_s << input << u"api.example"_s << 80 << 443
                                  << u"http://input.example:8080"_s;
    // Only the scheme changes. The port 8080 is kept even though it belonged to the http address.
    QTest::newRow("input_https keeps port") << u"input_https"_s << input << QString() << 0 << 0
                                            << u"https://input.example:8080"_s;
    QTest::newRow("input_http") << u"input_http"_s << u"https://input.example/get.php"_s << QString() << 0 << 0
                                << u"http://input.example"_s;
    QTest::newRow("api_https") << u"api_https"_s << input << u"api.example"_s << 80 << 8443
                               << u"https://api.example:8443"_s;
    // The server reports no https port, so the base of the playlist address is used instead of the
    // server's http address.
    QTest::newRow("api_https falls back") << u"api_https"_s << input << u"api.example"_s << 80 << 0
                                          << u"http://input.example:8080"_s;
    QTest::newRow("api without port") << u"api"_s << input << u"api.example"_s << 0 << 0
                                      << u"http://api.example"_s;
    QTest::newRow("api_http") << u"api_http"_s << input << u"api.example"_s << 8000 << 0
                              << u"http://api.example:8000"_s;
}

void TstUrls::streamBase()
{
    QFETCH(QString, mode);
    QFETCH(QString, playlist);
    QFETCH(QString, serverUrl);
    QFETCH(int, port);
    QFETCH(int, httpsPort);
    QFETCH(QString, expected);

    // Fields are set just for values that are present, so the others keep the default state of a
    // ServerInfo, as when a server did not report them.
    ServerInfo s;
    if (!serverUrl.isEmpty())
        s.url = serverUrl;
    if (port)
        s.port = port;
    if (httpsPort)
        s.httpsPort = httpsPort;
    // A base that cannot be found would be logged with this reason, and that fails the row.
    QTest::failOnWarning(QRegularExpression(u"reason=\"missing base"_s));
    // The input_http row has no credentials, so parsing it logs a warning. Its base is filled all
    // the same, which is all that streamBaseUrl needs from it.
    if (!playlist.contains(u"username"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^playlist endpoint invalid"_s));
    QCOMPARE(streamBaseUrl(mode, playlist, s), expected);
}

void TstUrls::streamUrls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("format"); // stream format, or container extension
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    const QString b = u"http://h:8080"_s;
    QTest::newRow("live ts") << u"live"_s << u"ts"_s << 5 << b + u"/live/u/p/5.ts"_s;
    QTest::newRow("live default") << u"live"_s << QString() << 5 << b + u"/live/u/p/5.ts"_s;
    QTest::newRow("live m3u8") << u"live"_s << u"m3u8"_s << 5 << b + u"/live/u/p/5.m3u8"_s;
    // The format is compared with its case, so M3U8 does not match and falls back to ts, like an
    // empty format.
    QTest::newRow("live M3U8 is ts") << u"live"_s << u"M3U8"_s << 5 << b + u"/live/u/p/5.ts"_s;
    // The compat form leaves out both the kind segment and the extension.
    QTest::newRow("live compat") << u"live"_s << u"compat"_s << 5 << b + u"/u/p/5"_s;
    // Ids start at 1; zero and negative ids give an empty string instead of an address.
    QTest::newRow("live id 0") << u"live"_s << u"ts"_s << 0 << QString();
    QTest::newRow("live negative id") << u"live"_s << u"ts"_s << -4 << QString();
    // Blanks are trimmed and then one leading dot is removed, so both mkv and .mkv give 9.mkv.
    QTest::newRow("movie blank ext") << u"movie"_s << u"  .mkv "_s << 9 << b + u"/movie/u/p/9.mkv"_s;
    QTest::newRow("movie empty ext") << u"movie"_s << QString() << 9 << b + u"/movie/u/p/9.mp4"_s;
    // The default mp4 is chosen after trimming, so an extension made of blanks counts as empty.
    QTest::newRow("movie spaces ext") << u"movie"_s << u"   "_s << 9 << b + u"/movie/u/p/9.mp4"_s;
    // Just one dot is removed: ..avi becomes .avi, and the separator in front of it makes 9..avi.
    QTest::newRow("movie two dots") << u"movie"_s << u"..avi"_s << 9 << b + u"/movie/u/p/9..avi"_s;
    QTest::newRow("series") << u"series"_s << u"mp4"_s << 12345 << b + u"/series/u/p/12345.mp4"_s;
    QTest::newRow("series id 0") << u"series"_s << u"mp4"_s << 0 << QString();
    QTest::newRow("invalid endpoint") << u"invalid"_s << u"ts"_s << 5 << QString();
}

void TstUrls::streamUrls()
{
    QFETCH(QString, kind);
    QFETCH(QString, format);
    QFETCH(int, id);
    QFETCH(QString, expected);

    PlaylistEndpoint ep = endpoint(u"http://h:8080"_s, u"u"_s, u"p"_s);
    QString actual;
    if (kind == u"live")
        actual = liveStreamUrl(ep, format, id);
    else if (kind == u"movie")
        actual = movieStreamUrl(ep, id, format);
    else if (kind == u"series")
        actual = seriesStreamUrl(ep, id, format);
    else {
        ep.valid = false;
        // The three results are joined, so the comparison with an empty string holds only if each
        // builder refused the endpoint.
        actual = liveStreamUrl(ep, format, id) + movieStreamUrl(ep, id, format)
            + seriesStreamUrl(ep, id, format);
    }
    QCOMPARE(actual, expected);
}

void TstUrls::timeshift()
{
    const QUrl base = endpoints(u"bob"_s, u"pw"_s).userBaseUrl;
    // 23:59:30 at UTC+1 is 22:59 UTC; the panel's offset of +2 h makes 00:59 the next day.
    const QDateTime start(QDate(2024, 12, 31), QTime(23, 59, 30), Qt::OffsetFromUTC, 3600);
    // The seconds are cut off, not rounded, and a length of 0 minutes is raised to 1.
    QCOMPARE(timeshiftStreamUrl(base, 1001, start, 0, u"ts"_s, 7200),
             u"http://panel.example:8080/timeshift/bob/pw/1/2025-01-01:00-59/1001.ts"_s);
    // A negative length is raised to 1 as well. With an offset of 0 the time is written in UTC,
    // not in the zone of the start value.
    QCOMPARE(timeshiftStreamUrl(base, 1001, start, -30, u"ts"_s, 0),
             u"http://panel.example:8080/timeshift/bob/pw/1/2024-12-31:22-59/1001.ts"_s);
    // The same moment given in UTC: 22:59 less one hour is 21:59, so the zone of the argument has
    // no influence and negative offsets work too.
    QCOMPARE(timeshiftStreamUrl(base, 7, start.toUTC(), 120, u"m3u8"_s, -3600),
             u"http://panel.example:8080/timeshift/bob/pw/120/2024-12-31:21-59/7.m3u8"_s);
}

void TstUrls::timeshiftUnderSubPath()
{
    // The last two segments are taken as the credentials. Everything before them, here /panel/x,
    // stays in front of the timeshift marker, and the query and fragment are dropped.
    const QUrl base(u"https://h/panel/x/bob/pw?junk=1#frag"_s);
    QCOMPARE(timeshiftStreamUrl(base, 3, QDateTime(QDate(2024, 5, 6), QTime(7, 8), Qt::UTC), 30,
                                u"ts"_s, 0),
             u"https://h/panel/x/timeshift/bob/pw/30/2024-05-06:07-08/3.ts"_s);
}

void TstUrls::timeshiftBaseTooShort()
{
    // An empty user name leaves only the password in the base: nothing to build,
    // and the one segment left (a credential) is not logged.
    const QUrl base = buildEndpointUrls(u"http://h"_s, QString(), QString(), u"s3cret"_s,
                                        u"player_api.php"_s, u"xmltv.php"_s, u"get.php"_s, {})
                          .userBaseUrl;
    // The text must match to the letter, including the space after url=. Each registration covers
    // one message, so the second call below needs its own.
    QTest::ignoreMessage(QtWarningMsg, "timeshift url empty stream base path too short url= \"http://h/***\"");
    // The current time can be used because the result is empty whatever the start is.
    QCOMPARE(timeshiftStreamUrl(base, 3, QDateTime::currentDateTimeUtc(), 30, u"ts"_s, 0), QString());
    QTest::ignoreMessage(QtWarningMsg, "timeshift url empty stream base path too short url= \"http://h/\"");
    QCOMPARE(timeshiftStreamUrl(QUrl(u"http://h/"_s), 3, QDateTime::currentDateTimeUtc(), 30, u"ts"_s, 0),
             QString());
}

void TstUrls::sensitiveKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("sensitive");
    // Case is ignored, and words such as token, secret and password are also recognised inside
    // longer keys like tokenId or new_password.
    for (const char *k : {"username", "USER", "password", "pass", "pwd", "auth", "Authorization", "apikey",
                          "api_key", "access_token", "tokenId", "client_secret", "new_password"})
        QTest::newRow(k) << QString::fromLatin1(k) << true;
    // Short words must not match as mere substrings: passage contains pass, users contains user
    // and author contains auth, yet none of them is a credential.
    for (const char *k : {"action", "category_id", "type", "output", "passage", "users", "author"})
        QTest::newRow(k) << QString::fromLatin1(k) << false;
}

void TstUrls::sensitiveKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, sensitive);
    QCOMPARE(isSensitiveQueryKey(key), sensitive);
}

void TstUrls::redaction_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    // Masking replaces values in place and does not sort the items, unlike the functions that
    // build a query.
    QTest::newRow("api query keeps order")
        << u"http://h/player_api.php?username=bob&password=pw&action=get_vod_info&vod_id=3"_s
        << u"http://h/player_api.php?username=***&password=***&action=get_vod_info&vod_id=3"_s;
    // With no query to compare against, the credentials are recognised by position, as the two
    // segments after live.
    QTest::newRow("stream without query") << u"http://h/live/bob/pw/1.ts"_s
                                          << u"http://h/live/***/***/1.ts"_s;
    QTest::newRow("path segments equal to query credentials")
        << u"http://h/live/bob/pw/1.ts?username=bob&password=pw&token=abc"_s
        << u"http://h/live/***/***/1.ts?username=***&password=***&token=***"_s;
    // A path segment is masked when it equals a credential as a whole, so bob does not touch
    // bobby.
    QTest::newRow("segment only partly equal") << u"http://h/bobby/pw2?username=bob&password=pw"_s
                                               << u"http://h/bobby/pw2?username=***&password=***"_s;
    // Doubled slashes stay as they are, so the masked address still shows the shape of the
    // original path.
    QTest::newRow("empty pieces kept") << u"http://h//bob//x?username=bob"_s
                                       << u"http://h//***//x?username=***"_s;
    QTest::newRow("user info") << u"http://bob:pw@h:81/x#f"_s << u"http://***:***@h:81/x#f"_s;
    // The segment is compared with the credential despite its escaped slash. The two segments
    // after live are masked, so 1.ts, standing in the password's place, is hidden as well.
    QTest::newRow("encoded credential") << u"http://h/live/b%2Fob/1.ts?username=b%2Fob"_s
                                        << u"http://h/live/***/***?username=***"_s;
}

void TstUrls::redaction()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(redactUrlCredentials(QUrl(url)).toString(), expected);
}

void TstUrls::loggerRedactionForms_data()
{
    // The rows come from the shared case list of the logger tests, which keeps this function in
    // step with the forms expected there. That list has to provide the url and expected columns
    // fetched below.
    orvanto::test::addRedactionRows();
}

void TstUrls::loggerRedactionForms()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(redactUrlCredentials(QUrl(url)).toString(), expected);
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstUrls)
#include "tst_urls.moc"
