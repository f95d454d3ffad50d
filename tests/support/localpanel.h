#pragma once

#include "support/httptestserver.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QUrl>

namespace orvanto::test {

// Size of the generated catalogue. Ids are deterministic:
//   live categories 1001.., movie categories 2001.., series categories 3001..
//   live stream ids 1..liveStreams, movie ids 1..movies, series ids 1..series
//   episode ids 100000 + ((seriesId - 1) * seasons + season - 1) * episodes + episode
// Item i belongs to category (i - 1) % categories of its kind.
struct PanelCatalogue {
    int liveCategories = 3;
    int vodCategories = 3;
    int seriesCategories = 3;
    int liveStreams = 10;
    int movies = 10;
    int series = 4;
    int seasonsPerSeries = 2;
    int episodesPerSeason = 3;
    int programmesPerChannel = 6; // one hour each, from guideStart
    int archiveDays = 7;          // tv_archive_duration of the catch-up channels (every fourth)
    // Series of unequal length: series s has 1 + (s - 1) % seasonsPerSeries
    // seasons, season k of it episodesPerSeason - (s + k) % 3 episodes (at
    // least one); episode ids keep the formula above.
    bool unevenSeasons = false;
    // Movies whose id it divides carry this video site id as their trailer (0: none).
    int trailerEvery = 0;
    QString trailerId = QStringLiteral("aqz-KE-bpKQ");

    // The size the benchmarks measure at: 100,000 channels in 500 groups,
    // 200,000 movies in 1,000, 50,000 series in 300; the rest as above.
    [[nodiscard]] static PanelCatalogue fullScale()
    {
        PanelCatalogue c;
        c.liveCategories = 500;
        c.vodCategories = 1000;
        c.seriesCategories = 300;
        c.liveStreams = 100000;
        c.movies = 200000;
        c.series = 50000;
        return c;
    }
};

// How the JSON bodies are typed.
enum class PanelStyle {
    // Numbers as numbers, flags as 0/1, every field present: a tidy panel.
    Typed,
    // As many real panels answer: numbers and dates as strings, some fields
    // null (a name that held bytes the panel could not encode comes as null),
    // empty custom_sid, "episodes" of odd series as objects of objects keyed
    // "0", "1".., movie ids divisible by 5 answer "info": [] in get_vod_info,
    // series ids divisible by 5 answer "info": [] in get_series_info.
    Loose,
};

// How a series' "episodes" member is shaped in get_series_info (Typed style).
enum class EpisodesShape {
    ArraysBySeason,  // {"1": [ep, ep], "2": [...]}, the usual form
    ObjectsBySeason, // {"1": {"0": ep, "1": ep}}
    FlatArray,       // [ep, ep, ...]: an array where an object is expected
};

// Misbehaviours a test can put on one endpoint (see LocalPanel::setFault).
enum class PanelFault {
    None,
    NotFound,          // 404 with an HTML page
    NoContent,         // 204, empty body
    Redirect,          // redirectHops 302 hops, then the normal answer
    RedirectDeadEnd,   // redirectHops 302 hops, then a 302 without Location
    HtmlErrorPage,     // 200 with an HTML error page instead of JSON
    ServerError,       // 503 with an HTML page
    BreakAfterHeaders, // status 200 and headers, then the connection closes
    BreakMidBody,      // declares more than it sends, then the connection closes
    Stall,             // the request is read and never answered
    DropConnection,    // closed before the status line
    EmptyList,         // 200 with [] (a suspended line, a panel mid-restart)
    RefusedObject,     // 200 with {"user_info":{"auth":0}} where a list belongs
    HtmlForbidden,     // 403 with an HTML page
    InternalError,     // 500 with an HTML page
    Trickle,           // the normal answer, dripped kTrickleBytes every kTrickleIntervalMs
};

// How xmltv.php sends the guide.
enum class GuideEncoding {
    Plain,           // application/xml
    GzipFile,        // the body is a gzip file (application/gzip), no Content-Encoding
    ContentEncoding, // XML with Content-Encoding: gzip
};

// A stand-in Xtream Codes panel on loopback, over HttpTestServer:
//   player_api.php?username=&password=            user_info and server_info
//   player_api.php?...&action=get_live_categories | get_vod_categories | get_series_categories
//   player_api.php?...&action=get_live_streams | get_vod_streams | get_series [&category_id=]
//   player_api.php?...&action=get_vod_info&vod_id= (unknown id: {"info":[]})
//   player_api.php?...&action=get_series_info&series_id=
//       (unknown id: {"seasons":[],"info":[],"episodes":[]})
//   get.php?username=&password=[&type=m3u_plus][&output=ts|m3u8]   the M3U export
//   xmltv.php?username=&password=   the XMLTV guide; GET and HEAD, with
//                                   Last-Modified and ETag, 304 on a matching
//                                   If-None-Match or If-Modified-Since
//   /images/...                     a 1x1 PNG for every icon and cover address
// Wrong or missing credentials: player_api.php answers 200 {"user_info":{"auth":0}},
// get.php and xmltv.php answer 401. An unknown action answers []. An account
// whose status is not "Active" still gets user_info, and [] for every action.
//
// Thread-safe: the setters may be called while the server runs on its own
// thread (start(OwnThread)); generated bodies are cached until a setting
// changes. The journal of what was asked is server().requests().
class LocalPanel {
public:
    LocalPanel();
    ~LocalPanel();
    LocalPanel(const LocalPanel &) = delete;
    LocalPanel &operator=(const LocalPanel &) = delete;

    [[nodiscard]] bool start(HttpTestServer::ThreadMode mode = HttpTestServer::ThreadMode::CurrentThread);
    void stop();
    [[nodiscard]] HttpTestServer &server() { return m_server; }

    // ClientConfig fields: "http://127.0.0.1" and the port as text.
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] QString portText() const;
    // "http://127.0.0.1:<port>" + path (path may carry a query).
    [[nodiscard]] QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;
    // The playlist address a user would paste: get.php with the credentials.
    [[nodiscard]] QString playlistUrl() const;
    // An address on loopback where nothing listens (connection refused).
    [[nodiscard]] static QUrl refusedUrl(const QString &pathAndQuery = QStringLiteral("/"));

    void setCredentials(const QString &username, const QString &password);
    [[nodiscard]] QString username() const;
    [[nodiscard]] QString password() const;
    // "Active" (default), "Expired", "Banned", "Disabled"...
    void setAccountStatus(const QString &status);

    void setCatalogue(const PanelCatalogue &catalogue);
    [[nodiscard]] PanelCatalogue catalogue() const;
    void setStyle(PanelStyle style);
    void setEpisodesShape(EpisodesShape shape);
    void setGuideEncoding(GuideEncoding encoding);
    // Start of the first programme of every channel (default 2025-01-01T00:00Z).
    void setGuideStart(const QDateTime &startUtc);
    // Last-Modified of the guide (default 2025-01-01T00:00Z).
    void setGuideLastModified(const QDateTime &utc);

    // Endpoint keys: an action name ("get_vod_streams"), "" for the bare
    // player_api.php call, "xmltv.php", "get.php", or "*" for all of them.
    // A fault or body set for a key wins over "*".
    void setFault(const QString &endpoint, PanelFault fault, int redirectHops = 3);
    // PanelFault::Trickle's pace; tests that must outlast a time-out set their own.
    void setTricklePace(int bytes, int intervalMs);
    // Answers the endpoint with this exact body (credentials still checked).
    void setBody(const QString &endpoint, const QByteArray &body,
                 const QByteArray &contentType = "application/json");
    // Answers the endpoint with this response, no questions asked.
    void setResponse(const QString &endpoint, const HttpResponse &response);
    void clearOverrides();

    // Streams. With files set the panel answers the stream addresses it hands
    // out: live/U/P/ID[.ts] (the TS clip repeated, as an endless channel
    // would), movie/U/P/ID.ext and series/U/P/ID.ext (the MP4 clip, with byte
    // ranges), timeshift/U/P/DUR/START/ID.ts (the TS clip once). Wrong
    // credentials get 401, an empty file or an unknown stream 404.
    void setMediaFiles(const QString &tsPath, const QString &mp4Path);
    static constexpr int kLiveRepeats = 20; // a 30 s clip plays for 10 minutes
    // The server's clock in the account answer: its zone name, its offset
    // from UTC (time_now is that zone's wall time) and "now" (invalid: the
    // real time).
    void setServerClock(const QString &timezone, int offsetSeconds, const QDateTime &nowUtc = {});
    // Every request whose path starts with the prefix waits delayMs before
    // its answer, or is read and never answered (stall).
    void setPathDelay(const QString &pathPrefix, int delayMs);
    void setPathStall(const QString &pathPrefix, bool stall);

    // The document the panel would send for an endpoint and its parameters
    // (category_id, vod_id, series_id, type, output), as generated.
    [[nodiscard]] QByteArray document(const QString &endpoint,
                                      const QMap<QString, QString> &params = {}) const;

private:
    struct Fault {
        PanelFault fault = PanelFault::None;
        int hops = 3;
    };

    [[nodiscard]] HttpResponse handle(const HttpRequest &request);
    [[nodiscard]] HttpResponse answer(const HttpRequest &request, bool applyFaults);
    [[nodiscard]] HttpResponse redirectHop(const HttpRequest &request);
    [[nodiscard]] HttpResponse route(const HttpRequest &request);
    [[nodiscard]] HttpResponse media(const HttpRequest &request);
    [[nodiscard]] HttpResponse withPathRules(const HttpRequest &request, HttpResponse response) const;
    [[nodiscard]] QByteArray cached(const QString &key, const QString &endpoint,
                                    const QMap<QString, QString> &params) const;
    [[nodiscard]] QByteArray generate(const QString &endpoint,
                                      const QMap<QString, QString> &params) const;
    void invalidate();

    HttpTestServer m_server;
    mutable QMutex m_mutex;
    QString m_username = QStringLiteral("user");
    QString m_password = QStringLiteral("pass");
    QString m_status = QStringLiteral("Active");
    PanelCatalogue m_catalogue;
    PanelStyle m_style = PanelStyle::Typed;
    EpisodesShape m_episodes = EpisodesShape::ArraysBySeason;
    GuideEncoding m_guideEncoding = GuideEncoding::Plain;
    QDateTime m_guideStart;
    QDateTime m_guideModified;
    QHash<QString, Fault> m_faults;
    int m_trickleBytes = 64;
    int m_trickleIntervalMs = 20;
    QHash<QString, HttpResponse> m_responses;
    QHash<QString, QPair<QByteArray, QByteArray>> m_bodies;
    mutable QHash<QString, QByteArray> m_cache;
    QByteArray m_ts;
    QByteArray m_mp4;
    QString m_zone = QStringLiteral("UTC");
    int m_zoneOffset = 0;
    QDateTime m_now;
    QHash<QString, int> m_pathDelays;
    QSet<QString> m_pathStalls;
};

} // namespace orvanto::test
