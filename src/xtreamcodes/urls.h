#pragma once

// Panel, stream and catch-up addresses, and their credential-free form.
// Stateless free functions; safe on any thread. An empty text means "no
// address". User names and passwords are percent-encoded wherever they are
// placed in a path or a query, so any character survives the round trip.

#include "xtreamcodes/records.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace xtreamcodes {

struct EndpointUrls {
    QUrl apiUrl;        // base/player_api.php?password=..&username=..
    QUrl xmltvUrl;      // base/xmltv.php?...
    QUrl m3uUrl;        // base/get.php?...
    QUrl userBaseUrl;   // base/<user>/<password>
    QUrl movieBaseUrl;  // base/movie/<user>/<password>
    QUrl seriesBaseUrl; // base/series/<user>/<password>
};

struct ClientConfig;

// What a playlist address says about its panel. Every reader of a playlist's
// address (the provider check, the session's client and kind, the M3U
// download, the guide, stream addresses) takes it from here, so they agree
// on host, port and credentials.
struct PlaylistEndpoint {
    QString baseUrl;  // scheme://host[:port], http:80 and https:443 left out
    QString username; // fully decoded: "&", "%", "+" and blanks as the panel expects them
    QString password;
    bool valid = false; // a panel address: base, user name and password all non-empty
    QString scheme;     // lower case
    QString host;       // decoded; an IPv6 literal in brackets
    int port = -1;      // -1: none in the address

    [[nodiscard]] bool hasCredentials() const { return !username.isEmpty() && !password.isEmpty(); }
};

[[nodiscard]] EndpointUrls buildEndpointUrls(const QString &baseUrl, const QString &port,
                                             const QString &username, const QString &password,
                                             const QString &apiPath, const QString &xmltvPath,
                                             const QString &getPath,
                                             const QMap<QString, QString> &extraQuery);

// apiUrl with "action" and params merged into its query, items in key order.
[[nodiscard]] QUrl actionUrl(const QUrl &apiUrl, const QString &action,
                             const QMap<QString, QString> &params = {});

[[nodiscard]] QUrl baseUrlWithPort(const QString &baseUrl, const QString &port);
// Appends the "/"-separated relative path; the result's path never ends in "/".
[[nodiscard]] QUrl appendPath(const QUrl &base, const QString &relativePath);
// Appends each text as one whole path segment ("/" inside one is encoded).
[[nodiscard]] QUrl appendPathSegments(const QUrl &base, const QStringList &segments);
// Decoded, non-empty path segments; an encoded "/" stays inside its segment.
[[nodiscard]] QStringList pathSegments(const QUrl &url);
[[nodiscard]] QString trimLeadingSlashes(const QString &text);
[[nodiscard]] QMap<QString, QString> queryItemMap(const QUrl &url);

// Surrounding blanks are ignored; an address that is no URL reads as empty.
[[nodiscard]] PlaylistEndpoint parsePlaylistAddress(const QString &playlistUrl);
// The same, with a warning when the address is no panel address.
[[nodiscard]] PlaylistEndpoint parsePlaylistEndpoint(const QString &playlistUrl);
// The panel client of a playlist: the address's base, port and credentials
// with the values every playlist client shares (lenient decoding, the
// standard paths, the playlist's own connection settings through its key).
[[nodiscard]] ClientConfig panelClientConfig(const PlaylistEndpoint &endpoint, const QString &playlistKey);
[[nodiscard]] QString urlScheme(const QString &url);
// port: -1 for none; http:80 and https:443 are left out.
[[nodiscard]] QString makeBaseUrl(const QString &scheme, const QString &host, int port);
[[nodiscard]] QString serverHttpUrl(const ServerInfo &server);
[[nodiscard]] QString serverHttpsUrl(const ServerInfo &server);
// hostSource: "input" (default), "input_http", "input_https", "api_http", "api_https", "api".
[[nodiscard]] QString streamBaseUrl(const QString &hostSource, const QString &playlistUrl,
                                    const ServerInfo &server);
[[nodiscard]] QString streamBaseUrl(const QString &hostSource, const PlaylistEndpoint &endpoint,
                                    const ServerInfo &server);

// streamFormat: "compat", "m3u8", anything else is "ts".
[[nodiscard]] QString liveStreamUrl(const PlaylistEndpoint &endpoint, const QString &streamFormat,
                                    int streamId);
[[nodiscard]] QString movieStreamUrl(const PlaylistEndpoint &endpoint, int streamId,
                                     const QString &containerExtension);
[[nodiscard]] QString seriesStreamUrl(const PlaylistEndpoint &endpoint, int episodeId,
                                      const QString &containerExtension);
[[nodiscard]] QString normalizedExtension(const QString &extension);

// start is shifted to UTC plus offsetSeconds (the panel's own clock) and
// written to the minute; durationMinutes below 1 counts as 1.
[[nodiscard]] QString timeshiftStreamUrl(const QUrl &userBaseUrl, int streamId,
                                         const QDateTime &start, qint64 durationMinutes,
                                         const QString &extension, qint64 offsetSeconds);

// Both follow the logger's one credential rule (logger::isSecretQueryKey,
// logger::redactedUrl): user name and password in path, query and user info
// replaced by "***", for messages and logs.
[[nodiscard]] bool isSensitiveQueryKey(const QString &key);
[[nodiscard]] QUrl redactUrlCredentials(const QUrl &url);

} // namespace xtreamcodes
