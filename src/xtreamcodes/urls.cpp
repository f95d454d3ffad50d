/*
 * Builds and reads the addresses of a panel as strings and QUrls, with no network access and no
 * state of its own. parsePlaylistAddress turns a playlist address into a PlaylistEndpoint, which
 * panelClientConfig and the stream functions then take as input; buildEndpointUrls and actionUrl
 * put together the request addresses. Paths go through one cycle: pathSegments splits and decodes,
 * the encode helpers escape each piece again, and setSegments joins them. Decoded text must
 * therefore pass an encoder exactly once before it reaches setSegments or setQueryFromMap.
 */
#include "xtreamcodes/urls.h"

#include "logger/logger.h"
#include "xtreamcodes/client.h"

#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace xtreamcodes {

namespace {

// Stands in for a path segment in timeshiftStreamUrl's own masking; the same text the header
// promises for redacted addresses.
const QString kMask = u"***"_s;

// Credentials are encoded completely: "/", "?", "#", "%", "@", ":", "+", "&"
// and blanks would otherwise change the address or reach the panel altered.
QString encodeCredential(const QString &text)
{
    // Only letters, digits and "-._~" stay as they are, everything else becomes the %XX of its
    // UTF-8 bytes: "p/1 é" gives "p%2F1%20%C3%A9". The result is plain ASCII, so fromLatin1 loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Other segments keep the characters a path may hold as they are (the
// catch-up start "2024-05-06:07-08" must stay readable to the panel).
QString encodeSegment(const QString &text)
{
    // "/" and "%" are not in the list of kept characters, so a decoded "a/b" goes back to "a%2Fb"
    // and remains one segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$&'()*+,;=:@"));
}

// Used for keys and values alike. "&", "=" and "#" would break the query apart, and a bare "+" is
// commonly read as a blank by form decoding.
QString encodeQueryPart(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Takes segments that are already encoded. TolerantMode keeps their %XX sequences; QUrl's default,
// DecodedMode, would encode the percent sign again and turn "%2F" into "%252F".
void setSegments(QUrl &url, const QStringList &encodedSegments)
{
    url.setPath(u'/' + encodedSegments.join(u'/'), QUrl::TolerantMode);
}

// Replaces the whole query. The map yields its keys in sorted order, so "password" comes before
// "username" whatever the order of insertion.
void setQueryFromMap(QUrl &url, const QMap<QString, QString> &items)
{
    if (items.isEmpty()) {
        // A null string removes the query together with its "?", where an empty one would leave
        // the "?" standing.
        url.setQuery(QString());
        return;
    }
    QString query;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (!query.isEmpty())
            query += u'&';
        query += encodeQueryPart(it.key());
        query += u'=';
        query += encodeQueryPart(it.value());
    }
    // The parts are encoded by now, so TolerantMode is needed here as well to keep "%26" from
    // being read or encoded a second time.
    url.setQuery(query, QUrl::TolerantMode);
}

// "::1" becomes "[::1]"; a host that already has brackets is returned unchanged. Callers may pass
// either form: QUrl::host() gives the bare one, PlaylistEndpoint::host the bracketed one.
QString bracketedHost(const QString &host)
{
    // An IPv6 literal needs its brackets back once it stands before a port.
    if (host.contains(u':') && !host.startsWith(u'['))
        return u'[' + host + u']';
    return host;
}

// base + kind prefix ("/live/", "/movie/", "/series/" or "/") + user/password/id[.ext]
QString streamUrl(QStringView form, const PlaylistEndpoint &endpoint, int id,
                  const QString &extension)
{
    // An empty result means "no address": an endpoint without base or credentials, or an id below
    // 1, yields no URL at all instead of a broken one.
    if (!endpoint.valid || id < 1)
        return QString();
    QString url = endpoint.baseUrl;
    url += form;
    url += encodeCredential(endpoint.username) + u'/' + encodeCredential(endpoint.password)
        + u'/' + QString::number(id);
    // Null, not empty, means "no extension". With form "/live/", user "a b", password "p/1", id 5
    // and "ts" the address ends in "/live/a%20b/p%2F1/5.ts"; with a null extension it ends in
    // "/5".
    if (!extension.isNull())
        url += u'.' + extension;
    return url;
}

} // namespace

QUrl baseUrlWithPort(const QString &baseUrl, const QString &port)
{
    QString text = baseUrl.trimmed();
    while (text.endsWith(u'/'))
        text.chop(1);
    if (!port.isEmpty())
        text += u':' + port;
    return QUrl(text, QUrl::TolerantMode);
}

// "//a/b" becomes "a/b"; a text made of slashes alone becomes empty.
QString trimLeadingSlashes(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'/')
        ++i;
    return text.mid(i);
}

// Doubled, leading and trailing slashes give no segment: "/a%2Fb//c/" yields "a/b" and "c".
QStringList pathSegments(const QUrl &url)
{
    // Split the encoded path so that an encoded "/" stays inside its segment.
    const QString encoded = url.path(QUrl::FullyEncoded);
    QStringList out;
    for (const QStringView piece : QStringView(encoded).split(u'/', Qt::SkipEmptyParts))
        out.append(QUrl::fromPercentEncoding(piece.toLatin1()));
    return out;
}

// The segments of base are re-encoded with the lenient set, the new ones with the strict
// credential set. Empty texts are skipped, so the result can have fewer segments than were passed
// in. Scheme, host, port and query of base are carried over.
QUrl appendPathSegments(const QUrl &base, const QStringList &segments)
{
    QStringList encoded;
    for (const QString &s : pathSegments(base))
        encoded.append(encodeSegment(s));
    for (const QString &s : segments) {
        if (!s.isEmpty())
            encoded.append(encodeCredential(s));
    }
    QUrl url = base;
    setSegments(url, encoded);
    return url;
}

// relativePath is taken as decoded text: its slashes separate segments, and a "%" in it is encoded
// to "%25". Compare appendPathSegments, where a slash is part of the segment.
QUrl appendPath(const QUrl &base, const QString &relativePath)
{
    QStringList encoded;
    for (const QString &s : pathSegments(base))
        encoded.append(encodeSegment(s));
    const QString relative = trimLeadingSlashes(relativePath.trimmed());
    for (const QString &s : relative.split(u'/', Qt::SkipEmptyParts))
        encoded.append(encodeSegment(s));
    QUrl url = base;
    setSegments(url, encoded);
    return url;
}

// When a key appears more than once the last value wins, since insert() replaces. Values come out
// fully decoded, except that QUrlQuery leaves "+" as "+"; setQueryFromMap encodes them again.
QMap<QString, QString> queryItemMap(const QUrl &url)
{
    QMap<QString, QString> map;
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        map.insert(key, value);
    return map;
}

EndpointUrls buildEndpointUrls(const QString &baseUrl, const QString &port,
                               const QString &username, const QString &password,
                               const QString &apiPath, const QString &xmltvPath,
                               const QString &getPath, const QMap<QString, QString> &extraQuery)
{
    const QUrl base = baseUrlWithPort(baseUrl, port);
    QMap<QString, QString> query = extraQuery;
    // Inserted after extraQuery was copied, so an extra item named "username" or "password" cannot
    // displace the real credentials.
    query.insert(u"username"_s, username);
    query.insert(u"password"_s, password);

    EndpointUrls urls;
    urls.apiUrl = appendPath(base, apiPath);
    setQueryFromMap(urls.apiUrl, query);
    urls.xmltvUrl = appendPath(base, xmltvPath);
    setQueryFromMap(urls.xmltvUrl, query);
    urls.m3uUrl = appendPath(base, getPath);
    setQueryFromMap(urls.m3uUrl, query);
    urls.userBaseUrl = appendPathSegments(base, {username, password});
    urls.movieBaseUrl = appendPathSegments(base, {u"movie"_s, username, password});
    urls.seriesBaseUrl = appendPathSegments(base, {u"series"_s, username, password});
    return urls;
}

// Decodes the query of apiUrl, merges and encodes it again, so a password "a&b" goes from "a%26b"
// through "a&b" back to "a%26b". params are inserted last and override items of the same name,
// "action" included.
QUrl actionUrl(const QUrl &apiUrl, const QString &action, const QMap<QString, QString> &params)
{
    QMap<QString, QString> items = queryItemMap(apiUrl);
    items.insert(u"action"_s, action);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        items.insert(it.key(), it.value());
    QUrl url = apiUrl;
    setQueryFromMap(url, items);
    return url;
}

QString urlScheme(const QString &url)
{
    return QUrl(url.trimmed(), QUrl::TolerantMode).scheme().toLower();
}

QString makeBaseUrl(const QString &scheme, const QString &host, int port)
{
    if (scheme.isEmpty() || host.isEmpty())
        return QString();
    const QString s = scheme.toLower();
    const bool defaultPort = (s == u"http" && port == 80) || (s == u"https" && port == 443);
    if (port < 1 || defaultPort)
        return u"%1://%2"_s.arg(s, bracketedHost(host));
    // The multi-argument arg() fills all places in one pass, so a "%1" inside the host would not
    // be taken for a place marker.
    return u"%1://%2:%3"_s.arg(s, bracketedHost(host), QString::number(port));
}

PlaylistEndpoint parsePlaylistAddress(const QString &playlistUrl)
{
    PlaylistEndpoint endpoint;
    const QUrl url(playlistUrl.trimmed(), QUrl::TolerantMode);
    if (!url.isValid())
        return endpoint;
    const QString host = url.host(QUrl::FullyDecoded);
    if (!host.isEmpty()) {
        endpoint.scheme = url.scheme().toLower();
        endpoint.host = bracketedHost(host);
        // Stays -1 when the address names no port. The default port of the scheme is not filled
        // in, so callers can tell a written ":80" from none.
        endpoint.port = url.port(-1);
        endpoint.baseUrl = makeBaseUrl(endpoint.scheme, host, endpoint.port);
    }
    // Credentials are read without a host too: such an address still asks
    // for the panel load, which then explains that the address is not valid.
    const QUrlQuery query(url);
    endpoint.username = query.queryItemValue(u"username"_s, QUrl::FullyDecoded);
    endpoint.password = query.queryItemValue(u"password"_s, QUrl::FullyDecoded);
    // baseUrl is also empty when the address has a host but no scheme, so such an address is not
    // valid either.
    endpoint.valid = !endpoint.baseUrl.isEmpty() && endpoint.hasCredentials();
    return endpoint;
}

PlaylistEndpoint parsePlaylistEndpoint(const QString &playlistUrl)
{
    const PlaylistEndpoint endpoint = parsePlaylistAddress(playlistUrl);
    if (endpoint.valid)
        return endpoint;
    const QUrl url(playlistUrl.trimmed(), QUrl::TolerantMode);
    if (!url.isValid()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << "playlist endpoint invalid reason=malformed_url";
    } else if (endpoint.host.isEmpty()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << "playlist endpoint invalid reason=missing_host";
    } else {
        // Only reached with a host present and valid false, so one of base, user name and password
        // must be empty; once the first two are ruled out it is the password. An empty base means
        // that the scheme is missing.
        const QString reason = endpoint.baseUrl.isEmpty()    ? u"missing base host"_s
                               : endpoint.username.isEmpty() ? u"missing username"_s
                                                             : u"missing password"_s;
        qCWarning(logger::lcPlaylists()).noquote()
            << u"playlist endpoint invalid reason=\"%1\" url=\"%2\""_s.arg(
                   reason, redactUrlCredentials(url).toString());
    }
    // Without a host no part of the address is handed on, credentials included.
    return endpoint.host.isEmpty() ? PlaylistEndpoint{} : endpoint;
}

ClientConfig panelClientConfig(const PlaylistEndpoint &endpoint, const QString &playlistKey)
{
    ClientConfig config;
    // The port travels apart, as written in the address.
    config.baseUrl = makeBaseUrl(endpoint.scheme, endpoint.host, -1);
    config.port = endpoint.port >= 1 ? QString::number(endpoint.port) : QString();
    config.username = endpoint.username;
    config.password = endpoint.password;
    config.playlistKey = playlistKey;
    config.parseMode = 0;
    config.asyncDecode = 1;
    config.asyncDecodeMinBytes = 131072;
    config.asyncDecodeAltMinBytes = 98304;
    config.apiPath = u"player_api.php"_s;
    config.xmltvPath = u"xmltv.php"_s;
    config.getPath = u"get.php"_s;
    config.extraQuery.clear();
    return config;
}

QString serverHttpUrl(const ServerInfo &server)
{
    const QString host = server.url.value_or(QString()).trimmed();
    if (host.isEmpty())
        return QString();
    return makeBaseUrl(u"http"_s, host, server.port.value_or(-1));
}

QString serverHttpsUrl(const ServerInfo &server)
{
    const QString host = server.url.value_or(QString()).trimmed();
    if (host.isEmpty() || !server.httpsPort || *server.httpsPort < 1)
        return QString();
    return makeBaseUrl(u"https"_s, host, *server.httpsPort);
}

// Parses the address on each call and logs a warning when it is no panel address; the overload
// taking an endpoint does neither.
QString streamBaseUrl(const QString &hostSource, const QString &playlistUrl,
                      const ServerInfo &server)
{
    return streamBaseUrl(hostSource, parsePlaylistEndpoint(playlistUrl), server);
}

QString streamBaseUrl(const QString &hostSource, const PlaylistEndpoint &endpoint,
                      const ServerInfo &server)
{
    const QString &endpointBase = endpoint.baseUrl;
    QString inputHttp;
    QString inputHttps;
    if (!endpoint.host.isEmpty()) {
        inputHttp = makeBaseUrl(u"http"_s, endpoint.host, endpoint.port);
        inputHttps = makeBaseUrl(u"https"_s, endpoint.host, endpoint.port);
    }
    const QString apiHttp = serverHttpUrl(server);
    const QString apiHttps = serverHttpsUrl(server);

    QString chosen;
    if (hostSource == u"input_https")
        chosen = inputHttps;
    else if (hostSource == u"input_http")
        chosen = inputHttp;
    else if (hostSource == u"api_https")
        chosen = apiHttps;
    else if (hostSource == u"api_http")
        chosen = apiHttp;
    else if (hostSource == u"api")
        chosen = !apiHttp.isEmpty() ? apiHttp : apiHttps;
    // "input", an unknown source and a source without an address all leave chosen empty. The order
    // is then the playlist's own base, the server's http address, its https address; the result is
    // empty when none of them exists.
    if (!chosen.isEmpty())
        return chosen;
    if (!endpointBase.isEmpty())
        return endpointBase;
    return !apiHttp.isEmpty() ? apiHttp : apiHttps;
}

// A blank extension becomes "mp4". One leading dot is removed because streamUrl adds its own:
// ".mkv" and "mkv" both give "mkv".
QString normalizedExtension(const QString &extension)
{
    QString ext = extension.trimmed();
    if (ext.isEmpty())
        return u"mp4"_s;
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    return ext;
}

QString liveStreamUrl(const PlaylistEndpoint &endpoint, const QString &streamFormat, int streamId)
{
    // This form has neither the "/live/" prefix nor an extension: base/user/password/id. The null
    // QString is what makes streamUrl leave the dot out.
    if (streamFormat == u"compat")
        return streamUrl(u"/", endpoint, streamId, QString());
    const QString ext = streamFormat == u"m3u8" ? u"m3u8"_s : u"ts"_s;
    return streamUrl(u"/live/", endpoint, streamId, ext);
}

QString movieStreamUrl(const PlaylistEndpoint &endpoint, int streamId,
                       const QString &containerExtension)
{
    return streamUrl(u"/movie/", endpoint, streamId,
                     normalizedExtension(containerExtension));
}

QString seriesStreamUrl(const PlaylistEndpoint &endpoint, int episodeId,
                        const QString &containerExtension)
{
    return streamUrl(u"/series/", endpoint, episodeId,
                     normalizedExtension(containerExtension));
}

QString timeshiftStreamUrl(const QUrl &userBaseUrl, int streamId, const QDateTime &start,
                           qint64 durationMinutes, const QString &extension, qint64 offsetSeconds)
{
    // The last two segments are taken as user name and password, which is how buildEndpointUrls
    // lays out userBaseUrl. The split happens before decoding, so a "/" inside a password does not
    // shift them.
    const QStringList segments = pathSegments(userBaseUrl);
    if (segments.size() < 2) {
        // Which segment is a credential cannot be told here, so none is shown.
        QUrl masked = redactUrlCredentials(userBaseUrl);
        QStringList hidden;
        for (qsizetype i = 0; i < segments.size(); ++i)
            hidden.append(kMask);
        setSegments(masked, hidden);
        qCWarning(logger::lcPlayer()).noquote()
            << u"timeshift url empty stream base path too short url= \"%1\""_s.arg(
                   masked.toString());
        return QString();
    }
    const QString &username = segments.at(segments.size() - 2);
    const QString &password = segments.at(segments.size() - 1);

    QUrl url = userBaseUrl;
    // Null strings remove the query and the fragment, so nothing follows the file name in the
    // finished address.
    url.setQuery(QString());
    url.setFragment(QString());
    QStringList encoded;
    // Copies what stands before the credentials: of "/panel/user/pw" only "panel" is kept, and
    // "timeshift" goes in after it.
    for (qsizetype i = 0; i + 2 < segments.size(); ++i)
        encoded.append(encodeSegment(segments.at(i)));

    // Going through UTC makes the result independent of the time zone start is given in. 07:08 UTC
    // with an offset of 3600 is written as "08-08"; seconds are cut off, not rounded.
    const QDateTime at = start.toUTC().addSecs(offsetSeconds);
    const QDate d = at.date();
    const QTime t = at.time();
    const QString startText = u"%1-%2-%3:%4-%5"_s.arg(d.year(), 4, 10, QChar(u'0'))
                                  .arg(d.month(), 2, 10, QChar(u'0'))
                                  .arg(d.day(), 2, 10, QChar(u'0'))
                                  .arg(t.hour(), 2, 10, QChar(u'0'))
                                  .arg(t.minute(), 2, 10, QChar(u'0'));
    const qint64 minutes = std::max<qint64>(1, durationMinutes);

    // The order of the segments is fixed: timeshift/user/password/minutes/start/id.extension, for
    // example "timeshift/u/p/60/2024-05-06:07-08/5.ts".
    encoded << u"timeshift"_s << encodeCredential(username) << encodeCredential(password)
            << QString::number(minutes) << encodeSegment(startText)
            << encodeSegment(QString::number(streamId) + u'.' + extension);
    setSegments(url, encoded);
    // Fully encoded, so a blank in a credential stays "%20" in the text.
    return url.toString(QUrl::FullyEncoded);
}

bool isSensitiveQueryKey(const QString &key)
{
    return logger::isSecretQueryKey(key);
}

QUrl redactUrlCredentials(const QUrl &url)
{
    // One rule for logs and messages alike: the logger's.
    return logger::redactedUrl(url);
}

} // namespace xtreamcodes
