/*
 * Imitates an IPTV panel over loopback HTTP: a JSON API, an M3U playlist, an XMLTV guide, images
 * and media, with the catalogue computed from a few counts instead of stored. Requests enter
 * through handle(), which sends stream paths to media() and the rest to route(), and panel
 * endpoints go on to answer(). There fixed responses come first, then faults, credentials, fixed
 * bodies and at last generated ones. generate() copies the settings into a Gen, whose functions
 * write the text; cached() keeps the large results. Settings and cache are shared under m_mutex,
 * and a setter that changes a cached body has to clear the cache.
 */
#include "support/localpanel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTimeZone>
#include <QUrlQuery>


namespace orvanto::test {

namespace {

// Category n of a kind has the id base + n, so the first live one is 1001. The kinds stay apart as
// long as none has more than 1000 categories.
constexpr int kLiveCategoryBase = 1000;
constexpr int kVodCategoryBase = 2000;
constexpr int kSeriesCategoryBase = 3000;
constexpr int kEpisodeIdBase = 100000;
// Item i is dated this many seconds plus i, so a higher index counts as added later and the bodies
// are the same on every run.
constexpr qint64 kAddedEpoch = 1735689600; // 2025-01-01T00:00:00Z

const QByteArray kTransparentPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=");

// Sent with status 200, 403, 500 or 503 depending on the fault, so the 502 in its text does not
// tell the real status.
const QByteArray kHtmlErrorPage =
    "<html>\r\n<head><title>502 Bad Gateway</title></head>\r\n<body>\r\n"
    "<center><h1>502 Bad Gateway</h1></center>\r\n<hr><center>nginx</center>\r\n"
    "</body>\r\n</html>\r\n";

// Works on UTF-8 bytes: quotes, backslashes and control characters are escaped, while the bytes of
// non-ASCII letters pass through unchanged.
void appendJsonString(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: the bytes of a letter such as î would be
            // negative there, fall below 0x20 and be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                qsnprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Writes one JSON object member by member. In the loose style numbers go
// out as strings, the way most panels send them.
QByteArray jsonIntArray(std::initializer_list<int> items);

// The constructor writes the opening brace and the destructor the closing one, so the C++ scope
// decides where the object ends. A nested Obj must be gone before its parent gets another member,
// and all of them before the buffer is returned.
class Obj {
public:
    Obj(QByteArray &out, bool loose) : m_out(out), m_loose(loose) { m_out += '{'; }
    ~Obj() { m_out += '}'; }
    Obj(const Obj &) = delete;
    Obj &operator=(const Obj &) = delete;

    Obj &str(const char *key, const QString &value)
    {
        member(key);
        appendJsonString(m_out, value);
        return *this;
    }
    // A text that loose panels lose (sent as null) on some items.
    Obj &strOrNull(const char *key, const QString &value, bool null)
    {
        return null ? nul(key) : str(key, value);
    }
    Obj &num(const char *key, qint64 value)
    {
        member(key);
        // The value 5 goes out as "5" in the loose style and as 5 in the strict one.
        if (m_loose) {
            m_out += '"';
            m_out += QByteArray::number(value);
            m_out += '"';
        } else {
            m_out += QByteArray::number(value);
        }
        return *this;
    }
    Obj &dbl(const char *key, double value)
    {
        member(key);
        // Up to six significant digits without trailing zeros: 7.0 is written as 7 and 5.1 as 5.1.
        const QByteArray text = QByteArray::number(value, 'g', 6);
        if (m_loose)
            m_out += '"' + text + '"';
        else
            m_out += text;
        return *this;
    }
    Obj &nul(const char *key)
    {
        member(key);
        m_out += "null";
        return *this;
    }
    Obj &raw(const char *key, const QByteArray &json)
    {
        // The text is inserted unchanged, so it must already be valid JSON; the loose style does
        // not quote it.
        member(key);
        m_out += json;
        return *this;
    }
    // An item's category members; 0 stands for an item without category.
    Obj &categoryId(int cid) { return cid ? num("category_id", cid) : nul("category_id"); }
    Obj &categoryIds(int cid)
    {
        // The array holds a bare number in both styles: 1001 gives [1001], and 0 gives an empty
        // array.
        return raw("category_ids", cid ? jsonIntArray({cid}) : QByteArray("[]"));
    }
    QByteArray &out() { return m_out; }
    // Starts a member whose value the caller writes next.
    void member(const char *key)
    {
        // The comma goes before every member but the first, so the destructor has no trailing
        // comma to take back.
        if (!m_first)
            m_out += ',';
        m_first = false;
        m_out += '"';
        // Keys are written without escaping and must therefore be plain text without quotes or
        // backslashes.
        m_out += key;
        m_out += "\":";
    }

private:
    QByteArray &m_out;
    bool m_loose;
    bool m_first = true;
};

QByteArray jsonStringArray(const QStringList &items)
{
    QByteArray out = "[";
    for (int i = 0; i < items.size(); ++i) {
        if (i)
            out += ',';
        appendJsonString(out, items.at(i));
    }
    out += ']';
    return out;
}

QByteArray jsonIntArray(std::initializer_list<int> items)
{
    QByteArray out = "[";
    bool first = true;
    for (const int v : items) {
        if (!first)
            out += ',';
        first = false;
        out += QByteArray::number(v);
    }
    out += ']';
    return out;
}

QString xmlEscaped(const QString &text)
{
    // The HTML escapes for <, >, & and the double quote are also predefined in XML, so the result
    // fits both element text and quoted attributes.
    QString out = text.toHtmlEscaped();
    return out;
}

QByteArray httpDate(const QDateTime &utc)
{
    // The C locale keeps day and month names English on any machine. The default guide time gives
    // "Wed, 01 Jan 2025 00:00:00 GMT".
    return QLocale::c()
        .toString(utc.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

QDateTime parseHttpDate(const QByteArray &text)
{
    // Accepts this one date form only. An empty or different text gives an invalid value, which
    // the caller must test for.
    QDateTime dt = QLocale::c().toDateTime(QString::fromLatin1(text).trimmed(),
                                           QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    // The parsed value is taken as local time because GMT is mere literal text in the format; this
    // relabels the same clock reading as UTC without shifting it.
    dt.setTimeZone(QTimeZone::utc());
    return dt;
}

QString xmltvTime(const QDateTime &utc)
{
    return utc.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(" +0000");
}

QString endpointKey(const HttpRequest &request)
{
    // The key picks faults, fixed bodies, fixed responses and the generator. A request without an
    // action has the empty key, which stands for the account answer.
    if (request.path == QLatin1String("/player_api.php"))
        return request.queryValue(QStringLiteral("action"));
    if (request.path == QLatin1String("/xmltv.php"))
        return QStringLiteral("xmltv.php");
    if (request.path == QLatin1String("/get.php"))
        return QStringLiteral("get.php");
    return {};
}

// Bodies that depend on nothing but the settings; the account answer
// carries the panel's clock and is made anew each time.
bool isCacheable(const QString &endpoint)
{
    // get_vod_info and get_series_info are not in this list, so they are generated anew for each
    // request.
    return endpoint == QLatin1String("get_live_streams") || endpoint == QLatin1String("get_vod_streams")
           || endpoint == QLatin1String("get_series") || endpoint.endsWith(QLatin1String("_categories"))
           || endpoint == QLatin1String("get.php") || endpoint == QLatin1String("xmltv.php");
}

bool isPanelPath(const QString &path)
{
    return path == QLatin1String("/player_api.php") || path == QLatin1String("/xmltv.php")
           || path == QLatin1String("/get.php");
}

// Catalogue facts shared by the JSON, M3U and XMLTV generators.
struct Gen {
    // Items are numbered from 1 and their facts are computed from that number. Lists, info
    // answers, playlist and guide use the same functions, which is what keeps them in agreement.
    PanelCatalogue cat;
    bool loose = false;
    EpisodesShape episodes = EpisodesShape::ArraysBySeason;
    QString base; // http://127.0.0.1:port
    QString user;
    QString pass;
    QString zone = QStringLiteral("UTC");
    int zoneOffset = 0; // seconds east of UTC

    static int categoryOf(int index, int count, int kindBase)
    {
        // Deals items out in turn: with 3 live categories, items 1, 2, 3 and 4 get 1001, 1002,
        // 1003 and 1001. With no categories the result is 0, which the writers turn into null or
        // an empty array.
        return count > 0 ? kindBase + 1 + (index - 1) % count : 0;
    }
    int liveCategory(int i) const { return categoryOf(i, cat.liveCategories, kLiveCategoryBase); }
    int vodCategory(int i) const { return categoryOf(i, cat.vodCategories, kVodCategoryBase); }
    int seriesCategory(int i) const
    {
        return categoryOf(i, cat.seriesCategories, kSeriesCategoryBase);
    }
    QString image(const QString &kind, int id) const
    {
        // The address contains the server's port. route() answers any path below /images/ with the
        // same picture, so kind and id only make addresses distinct.
        return QStringLiteral("%1/images/%2/%3.png").arg(base, kind, QString::number(id));
    }
    static QString liveName(int i)
    {
        // Every ninth channel has a non-ASCII letter in its name, so lists with nine or more
        // channels contain multi-byte UTF-8.
        return i % 9 == 0 ? QStringLiteral("Cha\u00eene %1").arg(i) : QStringLiteral("Channel %1").arg(i);
    }
    static QString movieTitle(int i) { return QStringLiteral("Movie %1").arg(i); }
    // Years run from 2000 to 2024 and start over: movie 24 is from 2024 and movie 25 from 2000.
    static QString movieYear(int i) { return QString::number(2000 + i % 25); }
    static QString movieExtension(int i) { return i % 3 == 0 ? QStringLiteral("mkv") : QStringLiteral("mp4"); }
    // In the loose style channels 13, 26 and so on have no guide id. The channel list, the
    // playlist and the guide all ask here, so such a channel lacks it in each of them.
    bool hasEpgId(int i) const { return !(loose && i % 13 == 0); }
    static QString epgId(int i) { return QStringLiteral("channel%1.panel").arg(i); }
    int episodeId(int seriesId, int season, int episode) const
    {
        // Numbers the episodes on a full grid. With 2 seasons of 3 episodes, series 2, season 1,
        // episode 2 is ((2 - 1) * 2 + 0) * 3 + 2 = 8, hence 100008. Uneven series leave gaps but
        // no duplicates as long as both counts are at least 1.
        return kEpisodeIdBase
               + ((seriesId - 1) * cat.seasonsPerSeries + season - 1) * cat.episodesPerSeason
               + episode;
    }
    // Uneven: series s has 1 + (s - 1) % seasonsPerSeries seasons, and its
    // season k episodesPerSeason - (s + k) % 3 episodes (at least one).
    int seasonsOf(int s) const { return cat.unevenSeasons ? 1 + (s - 1) % std::max(1, cat.seasonsPerSeries) : cat.seasonsPerSeries; }
    int episodesIn(int s, int k) const
    {
        // With 3 seasons and 4 episodes set, uneven series 2 has 2 seasons: the first with 4 - 3 %
        // 3 = 4 episodes, the second with 4 - 4 % 3 = 3.
        return cat.unevenSeasons ? std::max(1, cat.episodesPerSeason - (s + k) % 3) : cat.episodesPerSeason;
    }
    QString pathCredentials() const
    {
        // Encoded, so that a character such as ? or # in the name or password cannot end the path
        // of the stream address.
        return QString::fromUtf8(QUrl::toPercentEncoding(user)) + QLatin1Char('/')
               + QString::fromUtf8(QUrl::toPercentEncoding(pass));
    }

    QByteArray categories(int count, int kindBase, const QString &prefix) const
    {
        QByteArray out = "[";
        out.reserve(count * 64 + 2);
        for (int i = 1; i <= count; ++i) {
            if (i > 1)
                out += ',';
            // The object is strict in both styles and only category_id is turned into text for
            // loose panels, so parent_id remains a number.
            Obj o(out, false);
            if (loose)
                o.str("category_id", QString::number(kindBase + i));
            else
                o.num("category_id", kindBase + i);
            o.str("category_name", QStringLiteral("%1 %2").arg(prefix).arg(i));
            o.num("parent_id", 0);
        }
        out += ']';
        return out;
    }

    // The loose gaps come at different intervals, so they also meet: item 77 loses both its name
    // (every 11th) and its icon (every 7th).
    void liveItem(QByteArray &out, int i) const
    {
        // Channels 4, 8, 12 and so on have catch-up; the others report 0 for both the flag and the
        // number of days.
        const bool archive = i % 4 == 0;
        const int cid = liveCategory(i);
        Obj o(out, loose);
        o.num("num", i);
        o.strOrNull("name", liveName(i), loose && i % 11 == 0);
        o.str("stream_type", QStringLiteral("live"));
        o.num("stream_id", i);
        o.strOrNull("stream_icon", image(QStringLiteral("live"), i), loose && i % 7 == 0);
        o.strOrNull("epg_channel_id", epgId(i), !hasEpgId(i));
        o.num("added", kAddedEpoch + i);
        o.num("is_adult", 0);
        o.categoryId(cid);
        o.categoryIds(cid);
        if (loose && i % 2 == 0)
            o.nul("custom_sid");
        else
            o.str("custom_sid", QString());
        o.num("tv_archive", archive ? 1 : 0);
        o.str("direct_source", QString());
        o.num("tv_archive_duration", archive ? cat.archiveDays : 0);
    }

    void vodItem(QByteArray &out, int i) const
    {
        const int cid = vodCategory(i);
        Obj o(out, loose);
        o.num("num", i);
        o.strOrNull("name", QStringLiteral("%1 (%2)").arg(movieTitle(i), movieYear(i)),
                    loose && i % 11 == 0);
        o.str("title", movieTitle(i));
        o.str("year", movieYear(i));
        o.str("stream_type", QStringLiteral("movie"));
        o.num("stream_id", i);
        o.strOrNull("stream_icon", image(QStringLiteral("movie"), i), loose && i % 7 == 0);
        // Runs from 5.0 to 9.9 in steps of 0.1: movie 49 has 9.9 and movie 50 is back at 5.0.
        o.dbl("rating", 5.0 + (i % 50) / 10.0);
        // Written by hand so that it stays a bare number in the loose style too. It is half the
        // rating: movie 7 has 5.7 and 2.85.
        o.member("rating_5based");
        o.out() += QByteArray::number((5.0 + (i % 50) / 10.0) / 2.0, 'g', 6);
        o.num("added", kAddedEpoch + i);
        o.num("is_adult", 0);
        o.categoryId(cid);
        o.categoryIds(cid);
        o.str("container_extension", movieExtension(i));
        o.str("custom_sid", QString());
        o.str("direct_source", QString());
    }

    // Shared by the series list and the info answer, so both describe a series alike; details is
    // true for the info answer. The caller owns the object and closes it.
    void seriesFields(Obj &o, int s, bool details) const
    {
        const int cid = seriesCategory(s);
        o.str("name", QStringLiteral("Series %1").arg(s));
        o.str("title", QStringLiteral("Series %1").arg(s));
        o.str("year", QString::number(2010 + s % 15));
        o.str("cover", image(QStringLiteral("series"), s));
        o.str("plot", QStringLiteral("Plot of series %1.").arg(s));
        o.str("cast", QStringLiteral("Actor A, Actor B"));
        o.str("director", QStringLiteral("Director %1").arg(s));
        o.str("genre", QStringLiteral("Drama"));
        o.str("releaseDate", QStringLiteral("%1-03-01").arg(2010 + s % 15));
        o.num("last_modified", kAddedEpoch + s);
        o.dbl("rating", 7.5);
        o.member("rating_5based");
        o.out() += "3.75";
        o.raw("backdrop_path", jsonStringArray({image(QStringLiteral("backdrop"), s)}));
        o.str("youtube_trailer", QString());
        o.num("episode_run_time", 45);
        o.categoryId(cid);
        // A loose info answer leaves category_ids out, while the list entry of the same series has
        // it.
        if (!details || !loose)
            o.categoryIds(cid);
    }

    void seriesItem(QByteArray &out, int s) const
    {
        Obj o(out, loose);
        o.num("num", s);
        o.num("series_id", s);
        o.str("stream_type", QStringLiteral("series"));
        seriesFields(o, s, false);
    }

    // One loop serves all three kinds: categoryFn gives an item's category for the filter and
    // itemFn writes the item. A filter of -1 lets everything through; a value no item has gives an
    // empty array.
    QByteArray list(int count, int categoryFilter, int (Gen::*categoryFn)(int) const,
                    void (Gen::*itemFn)(QByteArray &, int) const, int bytesPerItem) const
    {
        QByteArray out;
        // Reserves for the unfiltered count to spare large catalogues repeated growth. The cast
        // keeps the product from overflowing int, which at 420 bytes would happen from about 5.1
        // million items.
        out.reserve(qsizetype(count) * bytesPerItem + 2);
        out += '[';
        bool first = true;
        for (int i = 1; i <= count; ++i) {
            if (categoryFilter != -1 && (this->*categoryFn)(i) != categoryFilter)
                continue;
            // The index cannot decide about the comma, since the filter may have skipped item 1.
            if (!first)
                out += ',';
            first = false;
            (this->*itemFn)(out, i);
        }
        out += ']';
        return out;
    }

    QByteArray vodInfo(int v) const
    {
        // A missing or unreadable vod_id arrives as 0 and ends here too. The answer then has an
        // empty array for info and no movie_data at all.
        if (v < 1 || v > cat.movies)
            return "{\"info\":[]}";
        const int cid = vodCategory(v);
        QByteArray out;
        {
            // The surrounding block makes doc and m write their closing braces before out is
            // returned. m was made later, so it closes first, as the nesting needs.
            Obj doc(out, false);
            doc.member("info");
            // Loose movies 5, 10, 15 and so on have an empty array where the object belongs, but
            // still a complete movie_data.
            if (loose && v % 5 == 0) {
                out += "[]";
            } else {
                Obj o(out, loose);
                o.str("kinopoisk_url", QString());
                o.num("tmdb_id", 500000 + v);
                o.str("name", movieTitle(v));
                o.str("o_name", movieTitle(v));
                o.str("cover_big", image(QStringLiteral("movie"), v));
                o.str("movie_image", image(QStringLiteral("movie"), v));
                o.str("release_date", QStringLiteral("%1-01-01").arg(movieYear(v)));
                o.num("episode_run_time", 90);
                // The first test turns trailers off at 0 and also keeps the modulo from dividing
                // by zero. A value of 4 gives trailers to movies 4, 8, 12 and so on.
                const bool trailer = cat.trailerEvery > 0 && v % cat.trailerEvery == 0;
                o.str("youtube_trailer", trailer ? cat.trailerId : QString());
                o.str("director", QStringLiteral("Director %1").arg(v));
                o.str("actors", QStringLiteral("Actor A, Actor B"));
                o.str("cast", QStringLiteral("Actor A, Actor B"));
                o.str("description", QStringLiteral("Description of movie %1.").arg(v));
                o.str("plot", QStringLiteral("Plot of movie %1.").arg(v));
                o.str("age", QStringLiteral("12+"));
                o.str("mpaa_rating", QStringLiteral("PG-13"));
                o.num("rating_count_kinopoisk", 0);
                o.str("country", QStringLiteral("France"));
                o.str("genre", QStringLiteral("Comedy"));
                o.raw("backdrop_path", jsonStringArray({image(QStringLiteral("backdrop"), v)}));
                // The three lengths describe the same running time and have to change together: 90
                // minutes, 5400 seconds, 01:30:00.
                o.num("duration_secs", 5400);
                o.str("duration", QStringLiteral("01:30:00"));
                o.num("bitrate", 3000);
                o.dbl("rating", 5.0 + (v % 50) / 10.0);
                o.raw("subtitles", "[]");
            }
            doc.member("movie_data");
            Obj m(out, loose);
            m.num("stream_id", v);
            m.str("name", movieTitle(v));
            m.str("title", movieTitle(v));
            m.str("year", movieYear(v));
            m.num("added", kAddedEpoch + v);
            m.categoryId(cid);
            m.categoryIds(cid);
            m.str("container_extension", movieExtension(v));
            m.str("custom_sid", QString());
            m.str("direct_source", QString());
        }
        return out;
    }

    void episode(QByteArray &out, int s, int season, int e) const
    {
        const int id = episodeId(s, season, e);
        Obj o(out, loose);
        o.member("id");
        appendJsonString(out, QString::number(id)); // panels send episode ids as text
        o.num("episode_num", e);
        // Both numbers are padded to two digits, as in "Series 2 S01E05"; the playlist builds the
        // same text for its entry.
        o.str("title", QStringLiteral("Series %1 S%2E%3")
                           .arg(s)
                           .arg(season, 2, 10, QLatin1Char('0'))
                           .arg(e, 2, 10, QLatin1Char('0')));
        o.str("container_extension", QStringLiteral("mkv"));
        o.member("info");
        {
            // The block closes video and then info before "subtitles" is written; otherwise the
            // remaining episode members would land inside info.
            Obj info(out, loose);
            info.num("tmdb_id", 700000 + id);
            // The season serves as month and the episode as day: season 3, episode 7 gives
            // 2019-03-07. That is a real date up to 12 seasons and 28 episodes.
            info.str("release_date", QStringLiteral("2019-%1-%2")
                                         .arg(season, 2, 10, QLatin1Char('0'))
                                         .arg(e, 2, 10, QLatin1Char('0')));
            info.str("plot", QStringLiteral("Episode %1 of season %2.").arg(e).arg(season));
            info.num("duration_secs", 2700);
            info.str("duration", QStringLiteral("00:45:00"));
            info.str("movie_image", image(QStringLiteral("episode"), id));
            info.num("bitrate", 2000);
            info.dbl("rating", 7);
            info.num("season", season);
            info.member("video");
            Obj video(out, loose);
            video.num("width", 1920);
            video.num("height", 1080);
        }
        o.raw("subtitles", "[]");
        o.str("custom_sid", QString());
        o.num("added", kAddedEpoch + id);
        o.num("season", season);
        o.str("direct_source", QString());
    }

    QByteArray seriesInfo(int s) const
    {
        if (s < 1 || s > cat.series)
            return "{\"seasons\":[],\"info\":[],\"episodes\":[]}";
        QByteArray out;
        // A function of its own, because the objects in it add their closing braces when they go
        // out of scope, and that must be over before out is returned.
        writeSeriesInfo(out, s);
        return out;
    }

    void writeSeriesInfo(QByteArray &out, int s) const
    {
        Obj doc(out, false);
        doc.member("seasons");
        out += '[';
        for (int k = 1; k <= seasonsOf(s); ++k) {
            if (k > 1)
                out += ',';
            Obj season(out, loose);
            season.str("air_date", QStringLiteral("2019-%1-01").arg(k, 2, 10, QLatin1Char('0')));
            season.num("episode_count", episodesIn(s, k));
            // Season 3 of series 2 has the id 203. The ids are unique while a series has fewer
            // than 100 seasons.
            season.num("id", s * 100 + k);
            season.str("name", QStringLiteral("Season %1").arg(k));
            season.str("overview", QString());
            season.num("season_number", k);
            season.dbl("vote_average", 7.5);
            season.str("cover", image(QStringLiteral("season"), s * 100 + k));
            season.str("cover_big", image(QStringLiteral("season"), s * 100 + k));
        }
        out += ']';
        doc.member("info");
        // Every fifth loose series has an empty array for info; its seasons and episodes are still
        // complete.
        if (loose && s % 5 == 0) {
            out += "[]";
        } else {
            Obj info(out, loose);
            seriesFields(info, s, true);
        }
        doc.member("episodes");
        // The shape set by setEpisodesShape() counts in the strict style only. Loose panels
        // alternate by series: odd ones send objects, even ones arrays.
        EpisodesShape shape = episodes;
        if (loose)
            shape = s % 2 == 1 ? EpisodesShape::ObjectsBySeason : EpisodesShape::ArraysBySeason;
        // All seasons in one array; a reader can tell them apart only by the season member of each
        // episode.
        if (shape == EpisodesShape::FlatArray) {
            out += '[';
            bool first = true;
            for (int k = 1; k <= seasonsOf(s); ++k) {
                for (int e = 1; e <= episodesIn(s, k); ++e) {
                    if (!first)
                        out += ',';
                    first = false;
                    episode(out, s, k, e);
                }
            }
            out += ']';
            return;
        }
        Obj seasons(out, false);
        for (int k = 1; k <= seasonsOf(s); ++k) {
            const QByteArray key = QByteArray::number(k);
            seasons.member(key.constData());
            // Season 1 looks like "1":[...] as an array and like "1":{"0":...,"1":...} as an
            // object.
            const bool asObject = shape == EpisodesShape::ObjectsBySeason;
            out += asObject ? '{' : '[';
            for (int e = 1; e <= episodesIn(s, k); ++e) {
                if (e > 1)
                    out += ',';
                // These keys are positions counted from 0, not episode numbers: episode 1 stands
                // under "0".
                if (asObject)
                    out += "\"" + QByteArray::number(e - 1) + "\":";
                episode(out, s, k, e);
            }
            out += asObject ? '}' : ']';
        }
    }

    QByteArray account(const QString &status, quint16 port, const QDateTime &now) const
    {
        QByteArray out;
        // Kept apart for the same reason as writeSeriesInfo(): the outer objects must be closed
        // before the text is returned.
        writeAccount(out, status, port, now);
        return out;
    }

    void writeAccount(QByteArray &out, const QString &status, quint16 port, const QDateTime &now) const
    {
        Obj doc(out, false);
        doc.member("user_info");
        {
            Obj u(out, loose);
            u.str("username", user);
            u.str("password", pass);
            u.str("message", QStringLiteral("Welcome to the local panel"));
            u.num("auth", 1);
            u.str("status", status);
            u.num("exp_date", 1893456000); // 2030-01-01
            u.num("is_trial", 0);
            u.num("active_cons", 0);
            u.num("created_at", 1704067200);
            u.num("max_connections", 2);
            u.raw("allowed_output_formats",
                  jsonStringArray({QStringLiteral("m3u8"), QStringLiteral("ts"), QStringLiteral("rtmp")}));
        }
        doc.member("server_info");
        Obj s(out, loose);
        // A JSON true in both styles, as raw() does not quote it.
        s.raw("xui", "true");
        s.str("version", QStringLiteral("1.5.12"));
        s.num("revision", 2);
        s.str("url", QStringLiteral("127.0.0.1"));
        s.num("port", port);
        // No HTTPS port is offered in either style; loose panels say so with an empty text, strict
        // ones with null.
        if (loose)
            s.str("https_port", QString());
        else
            s.nul("https_port");
        s.str("server_protocol", QStringLiteral("http"));
        s.num("rtmp_port", 8880);
        s.str("timezone", zone);
        // The instant itself, independent of the zone, whereas time_now is the wall clock of the
        // panel: 12:00 UTC with an offset of 3600 is shown as 13:00. The zone's name and its
        // offset are set separately, so the caller must pass a matching pair.
        s.num("timestamp_now", now.toSecsSinceEpoch());
        s.str("time_now", now.addSecs(zoneOffset).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }

    QByteArray m3u(bool plus, const QString &output) const
    {
        // Any output other than m3u8 gets ts addresses. Only live channels use this extension;
        // movies and episodes have their own.
        const QString ext = output == QLatin1String("m3u8") ? QStringLiteral("m3u8") : QStringLiteral("ts");
        const QString creds = pathCredentials();
        QString out = QStringLiteral("#EXTM3U\n");
        auto entry = [&](const QString &tvgId, const QString &name, const QString &logo,
                         const QString &group, const QString &address) {
            if (plus) {
                // The name fills both tvg-name and the title after the comma. All four texts go
                // into one arg() call, which replaces in a single pass, so a percent mark inside
                // one of them is not taken for a placeholder.
                out += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\" tvg-name=\"%2\" tvg-logo=\"%3\" "
                                      "group-title=\"%4\",%2\n")
                           .arg(tvgId, name, logo, group);
            } else {
                out += QStringLiteral("#EXTINF:-1,%1\n").arg(name);
            }
            out += address + QLatin1Char('\n');
        };
        for (int i = 1; i <= cat.liveStreams; ++i) {
            const int cid = liveCategory(i);
            // Taking the base off the category id gives its number: 1002 becomes "Live 2", the
            // name categories() gives that category. Without a category the group is empty.
            entry(hasEpgId(i) ? epgId(i) : QString(), liveName(i), image(QStringLiteral("live"), i),
                  cid ? QStringLiteral("Live %1").arg(cid - kLiveCategoryBase) : QString(),
                  base + QStringLiteral("/live/") + creds + QLatin1Char('/') + QString::number(i)
                      + QLatin1Char('.') + ext);
        }
        for (int i = 1; i <= cat.movies; ++i) {
            const int cid = vodCategory(i);
            entry(QString(), movieTitle(i), image(QStringLiteral("movie"), i),
                  cid ? QStringLiteral("Movies %1").arg(cid - kVodCategoryBase) : QString(),
                  base + QStringLiteral("/movie/") + creds + QLatin1Char('/') + QString::number(i)
                      + QLatin1Char('.') + movieExtension(i));
        }
        for (int s = 1; s <= cat.series; ++s) {
            const int cid = seriesCategory(s);
            for (int k = 1; k <= seasonsOf(s); ++k) {
                for (int e = 1; e <= episodesIn(s, k); ++e) {
                    // The address carries the same id as the episode in get_series_info, since
                    // both come from episodeId(). The logo is the cover of the series.
                    entry(QString(),
                          QStringLiteral("Series %1 S%2E%3")
                              .arg(s)
                              .arg(k, 2, 10, QLatin1Char('0'))
                              .arg(e, 2, 10, QLatin1Char('0')),
                          image(QStringLiteral("series"), s),
                          cid ? QStringLiteral("Series %1").arg(cid - kSeriesCategoryBase) : QString(),
                          base + QStringLiteral("/series/") + creds + QLatin1Char('/')
                              + QString::number(episodeId(s, k, e)) + QStringLiteral(".mkv"));
                }
            }
        }
        return out.toUtf8();
    }

    QByteArray xmltv(const QDateTime &start) const
    {
        QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
                                     "<tv generator-info-name=\"LocalPanel\">\n");
        for (int i = 1; i <= cat.liveStreams; ++i) {
            if (!hasEpgId(i))
                continue;
            out += QStringLiteral("<channel id=\"%1\"><display-name>%2</display-name>"
                                  "<icon src=\"%3\"/></channel>\n")
                       .arg(epgId(i), xmlEscaped(liveName(i)), image(QStringLiteral("live"), i));
        }
        for (int i = 1; i <= cat.liveStreams; ++i) {
            // The same test as for the channels above, so no programme refers to a channel the
            // guide does not declare.
            if (!hasEpgId(i))
                continue;
            for (int p = 0; p < cat.programmesPerChannel; ++p) {
                // Programmes last one hour and follow without gaps: number 0 begins at the guide's
                // start and number 23 begins 23 hours later.
                const QDateTime from = start.addSecs(qint64(p) * 3600);
                // The description holds an ampersand, so its escaping is required for the document
                // to stay well-formed.
                out += QStringLiteral("<programme start=\"%1\" stop=\"%2\" channel=\"%3\">"
                                      "<title lang=\"en\">%4</title>"
                                      "<desc lang=\"en\">%5</desc></programme>\n")
                           .arg(xmltvTime(from), xmltvTime(from.addSecs(3600)), epgId(i),
                                xmlEscaped(QStringLiteral("Programme %1 on %2").arg(p + 1).arg(liveName(i))),
                                xmlEscaped(QStringLiteral("Hour %1 of channel %2 & friends.").arg(p + 1).arg(i)));
            }
        }
        out += QStringLiteral("</tv>\n");
        return out.toUtf8();
    }
};

} // namespace

// Guide start and modification time begin at the same fixed moment, so dates and validators do not
// depend on when the panel was made.
LocalPanel::LocalPanel()
    : m_guideStart(QDateTime::fromSecsSinceEpoch(kAddedEpoch, QTimeZone::utc())),
      m_guideModified(QDateTime::fromSecsSinceEpoch(kAddedEpoch, QTimeZone::utc()))
{
    // A single prefix route on the root; the sorting of paths is left to handle(), which can then
    // apply delays and stalls to all of them.
    m_server.addRoute(QByteArray(), QStringLiteral("/"),
                      [this](const HttpRequest &request) { return handle(request); },
                      HttpMatch::Prefix);
}

LocalPanel::~LocalPanel()
{
    // The route holds a pointer to this object, so serving must end before the members are
    // destroyed.
    m_server.stop();
}

bool LocalPanel::start(HttpTestServer::ThreadMode mode)
{
    const bool ok = m_server.start(mode);
    invalidate(); // addresses inside the bodies carry the port
    return ok;
}

void LocalPanel::stop()
{
    m_server.stop();
}

QString LocalPanel::baseUrl() const
{
    // Leaves the port out; portText() gives it separately. For a complete address use url().
    return QStringLiteral("http://127.0.0.1");
}

QString LocalPanel::portText() const
{
    return QString::number(m_server.port());
}

QUrl LocalPanel::url(const QString &pathAndQuery) const
{
    return m_server.url(pathAndQuery);
}

// Must not be called with m_mutex held: username() and password() each lock it themselves.
QString LocalPanel::playlistUrl() const
{
    QUrl address = url(QStringLiteral("/get.php"));
    QUrlQuery query;
    // QUrlQuery expects values that are already encoded. A password a&b has to go in as a%26b, or
    // the ampersand would split it into two items.
    query.addQueryItem(QStringLiteral("username"), QString::fromUtf8(QUrl::toPercentEncoding(username())));
    query.addQueryItem(QStringLiteral("password"), QString::fromUtf8(QUrl::toPercentEncoding(password())));
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("m3u_plus"));
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("ts"));
    address.setQuery(query);
    return address.toString(QUrl::FullyEncoded);
}

QUrl LocalPanel::refusedUrl(const QString &pathAndQuery)
{
    // Take a free port from the system and give it back: nothing listens there.
    QTcpServer probe;
    // Used only when no port could be taken. The probed port is known to be free just at this
    // moment, so the address should be used soon.
    quint16 port = 9;
    if (probe.listen(QHostAddress::LocalHost, 0))
        port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery));
}

void LocalPanel::setCredentials(const QString &username, const QString &password)
{
    QMutexLocker lock(&m_mutex);
    m_username = username;
    m_password = password;
    // The playlist contains name and password in every stream address, so stored copies are out of
    // date.
    m_cache.clear();
}

QString LocalPanel::username() const
{
    QMutexLocker lock(&m_mutex);
    return m_username;
}

QString LocalPanel::password() const
{
    QMutexLocker lock(&m_mutex);
    return m_password;
}

void LocalPanel::setAccountStatus(const QString &status)
{
    QMutexLocker lock(&m_mutex);
    // The cache can stay: the status is written into the account answer alone, which is not
    // cached, and answer() checks it before it reads a cached list.
    m_status = status;
}

void LocalPanel::setCatalogue(const PanelCatalogue &catalogue)
{
    QMutexLocker lock(&m_mutex);
    m_catalogue = catalogue;
    m_cache.clear();
}

PanelCatalogue LocalPanel::catalogue() const
{
    QMutexLocker lock(&m_mutex);
    return m_catalogue;
}

void LocalPanel::setStyle(PanelStyle style)
{
    QMutexLocker lock(&m_mutex);
    m_style = style;
    m_cache.clear();
}

void LocalPanel::setEpisodesShape(EpisodesShape shape)
{
    QMutexLocker lock(&m_mutex);
    m_episodes = shape;
    m_cache.clear();
}

void LocalPanel::setGuideEncoding(GuideEncoding encoding)
{
    QMutexLocker lock(&m_mutex);
    // No clearing here, because the cache holds the plain XML and answer() compresses it
    // afterwards.
    m_guideEncoding = encoding;
}

void LocalPanel::setGuideStart(const QDateTime &startUtc)
{
    QMutexLocker lock(&m_mutex);
    m_guideStart = startUtc.toUTC();
    // Every programme time is counted from the start, so a stored guide would show the old hours.
    m_cache.clear();
}

void LocalPanel::setGuideLastModified(const QDateTime &utc)
{
    QMutexLocker lock(&m_mutex);
    // Changes just the header and the date comparison in answer(). The body and its ETag stay as
    // they were.
    m_guideModified = utc.toUTC();
}

void LocalPanel::setFault(const QString &endpoint, PanelFault fault, int redirectHops)
{
    QMutexLocker lock(&m_mutex);
    // None removes the entry instead of storing it, so a fault set for "*" applies to this
    // endpoint again. The hops are raised to at least 1, because answer() counts one off for the
    // first redirect.
    if (fault == PanelFault::None)
        m_faults.remove(endpoint);
    else
        m_faults.insert(endpoint, Fault{fault, qMax(1, redirectHops)});
}

void LocalPanel::setTricklePace(int bytes, int intervalMs)
{
    QMutexLocker lock(&m_mutex);
    // Both values are kept at 1 or more, so a trickled answer advances with each step.
    m_trickleBytes = qMax(1, bytes);
    m_trickleIntervalMs = qMax(1, intervalMs);
}

void LocalPanel::setBody(const QString &endpoint, const QByteArray &body,
                         const QByteArray &contentType)
{
    QMutexLocker lock(&m_mutex);
    // Sent only to requests with the right credentials, and even when the account is not active.
    // The endpoint "*" covers those without a body of their own.
    m_bodies.insert(endpoint, {body, contentType});
}

void LocalPanel::setResponse(const QString &endpoint, const HttpResponse &response)
{
    QMutexLocker lock(&m_mutex);
    // The strongest override: answer() looks here before faults and credentials. It also holds for
    // the request at the end of a redirect chain.
    m_responses.insert(endpoint, response);
}

void LocalPanel::clearOverrides()
{
    QMutexLocker lock(&m_mutex);
    // Delays and stalls set by path are separate and remain in force.
    m_faults.clear();
    m_bodies.clear();
    m_responses.clear();
}

QByteArray LocalPanel::document(const QString &endpoint, const QMap<QString, QString> &params) const
{
    QMutexLocker lock(&m_mutex);
    // Gives the generated body, leaving out faults, fixed bodies and the account status, so a test
    // can compare it with what the client received.
    return isCacheable(endpoint) ? cached(endpoint, endpoint, params) : generate(endpoint, params);
}

void LocalPanel::invalidate()
{
    QMutexLocker lock(&m_mutex);
    m_cache.clear();
}

HttpResponse LocalPanel::handle(const HttpRequest &request)
{
    // The inner function has finished before withPathRules() runs. That order is needed, since
    // both take m_mutex and it cannot be locked twice by one thread.
    return withPathRules(request, [&] {
        for (const char *kind : {"/live/", "/movie/", "/series/", "/timeshift/"})
            if (request.path.startsWith(QLatin1String(kind)))
                return media(request);
        return route(request);
    }());
}

HttpResponse LocalPanel::withPathRules(const HttpRequest &request, HttpResponse response) const
{
    QMutexLocker lock(&m_mutex);
    // Stalls are looked at first, so a path that matches both a stall and a delay stalls.
    for (const QString &prefix : m_pathStalls)
        if (request.path.startsWith(prefix))
            return response.withFault(HttpFault::Stall);
    for (auto it = m_pathDelays.cbegin(); it != m_pathDelays.cend(); ++it)
        if (request.path.startsWith(it.key()))
            response.withDelay(it.value());
    return response;
}

HttpResponse LocalPanel::media(const HttpRequest &request)
{
    QMutexLocker lock(&m_mutex);
    // /kind/U/P/ID[.ext], or /timeshift/U/P/DUR/START/ID.ts
    const QStringList parts = request.path.mid(1).split(QLatin1Char('/'));
    // Without its leading slash, /live/u/p/5.ts gives the four parts live, u, p and 5.ts; a
    // timeshift path gives six.
    const bool timeshift = parts.value(0) == QLatin1String("timeshift");
    // The count is checked first, which makes the direct access to parts 1 and 2 below valid.
    if (parts.size() != (timeshift ? 6 : 4))
        return HttpResponse::withStatus(404, "no such stream");
    if (parts.at(1) != m_username || parts.at(2) != m_password)
        return HttpResponse::withStatus(401, "wrong credentials");
    const QString kind = parts.at(0);
    const bool live = kind == QLatin1String("live") || timeshift;
    // The file depends on the kind alone: live and timeshift get the transport stream, movies and
    // episodes the MP4, whatever id or extension was asked for.
    const QByteArray &file = live ? m_ts : m_mp4;
    // Also the answer when setMediaFiles() was not called or could not read the file.
    if (file.isEmpty())
        return HttpResponse::withStatus(404, "no media file");
    if (live) {
        // A live stream is the file repeated kLiveRepeats times in a row; a timeshift sends it
        // once.
        HttpResponse r = HttpResponse::ok(timeshift ? file : file.repeated(kLiveRepeats), "video/mp2t");
        return r;
    }
    // Byte ranges, as players seek in files: "bytes=a-b", "bytes=a-", "bytes=-n".
    const QByteArray range = request.header("Range").trimmed();
    const qint64 size = file.size();
    // Without a byte range the whole file goes out, and Accept-Ranges tells the player that it may
    // seek.
    if (!range.startsWith("bytes=")) {
        HttpResponse r = HttpResponse::ok(file, "video/mp4");
        r.withHeader("Accept-Ranges", "bytes");
        return r;
    }
    const QByteArray spec = range.mid(6);
    const int dash = spec.indexOf('-');
    bool okFrom = false;
    bool okTo = false;
    qint64 from = spec.left(dash).toLongLong(&okFrom);
    qint64 to = spec.mid(dash + 1).toLongLong(&okTo);
    // Catches a missing dash and a range without any number before the two values are used.
    if (dash < 0 || (!okFrom && !okTo)) {
        return HttpResponse::withStatus(416).withHeader("Content-Range", "bytes */" + QByteArray::number(size));
    }
    // With 1000 bytes, "-200" gives 800 to 999 and "-5000" the whole file. "-0" gives a start of
    // 1000, which the check below refuses.
    if (!okFrom) { // the last n bytes
        from = qMax<qint64>(0, size - to);
        to = size - 1;
    } else if (!okTo || to >= size) {
        // An open or too large end stops at the last byte: of 1000 bytes, both "500-" and
        // "500-5000" give 500 to 999.
        to = size - 1;
    }
    if (from >= size || from > to)
        return HttpResponse::withStatus(416).withHeader("Content-Range", "bytes */" + QByteArray::number(size));
    // Both ends are included, hence the one added: 0 to 99 is 100 bytes.
    HttpResponse r = HttpResponse::ok(file.mid(from, to - from + 1), "video/mp4");
    r.status = 206;
    r.withHeader("Accept-Ranges", "bytes");
    r.withHeader("Content-Range", "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/'
                                      + QByteArray::number(size));
    return r;
}

void LocalPanel::setMediaFiles(const QString &tsPath, const QString &mp4Path)
{
    const auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The files are read before locking, so requests do not wait for the disk. An unreadable file
    // becomes empty, and media() then answers 404.
    const QByteArray ts = read(tsPath);
    const QByteArray mp4 = read(mp4Path);
    QMutexLocker lock(&m_mutex);
    m_ts = ts;
    m_mp4 = mp4;
}

void LocalPanel::setServerClock(const QString &timezone, int offsetSeconds, const QDateTime &nowUtc)
{
    QMutexLocker lock(&m_mutex);
    m_zone = timezone;
    m_zoneOffset = offsetSeconds;
    // An invalid time means the real clock, which generate() reads for each account answer.
    m_now = nowUtc;
    m_cache.clear();
}

void LocalPanel::setPathDelay(const QString &pathPrefix, int delayMs)
{
    QMutexLocker lock(&m_mutex);
    // Zero or a negative delay removes the rule for this prefix.
    if (delayMs > 0)
        m_pathDelays.insert(pathPrefix, delayMs);
    else
        m_pathDelays.remove(pathPrefix);
}

void LocalPanel::setPathStall(const QString &pathPrefix, bool stall)
{
    QMutexLocker lock(&m_mutex);
    if (stall)
        m_pathStalls.insert(pathPrefix);
    else
        m_pathStalls.remove(pathPrefix);
}

HttpResponse LocalPanel::route(const HttpRequest &request)
{
    // Hop addresses are tested first because isPanelPath() does not know them and they would end
    // as 404. Images are served without credentials.
    if (request.path.startsWith(QLatin1String("/__redirect/")))
        return redirectHop(request);
    if (request.path.startsWith(QLatin1String("/images/")))
        return HttpResponse::ok(kTransparentPng, "image/png");
    if (!isPanelPath(request.path))
        return HttpResponse::withStatus(404, "<html><body><h1>404 Not Found</h1></body></html>")
            .withHeader("Content-Type", "text/html");
    return answer(request, true);
}

// Counts the hops in the path down to 0. With 3 hops, answer() redirects to /__redirect/2, then
// come 1 and 0, so the client follows three redirects before it gets the original answer.
HttpResponse LocalPanel::redirectHop(const HttpRequest &request)
{
    // /__redirect/<hops left>?to=<original target>&end=<1 for a dead end>
    const int left = request.path.section(QLatin1Char('/'), 2, 2).toInt();
    const QString target = request.queryValue(QStringLiteral("to"));
    const bool deadEnd = request.queryValue(QStringLiteral("end")) == QLatin1String("1");
    if (left > 0) {
        QUrl next = url(QStringLiteral("/__redirect/%1").arg(left - 1));
        QUrlQuery query;
        // The target has its own ?, & and = signs. Encoded as a whole it stays one value and is
        // not split into items of the hop's query.
        query.addQueryItem(QStringLiteral("to"), QString::fromUtf8(QUrl::toPercentEncoding(target)));
        query.addQueryItem(QStringLiteral("end"), deadEnd ? QStringLiteral("1") : QStringLiteral("0"));
        next.setQuery(query);
        return HttpResponse::redirect(302, next);
    }
    // A redirect status without an address to follow.
    if (deadEnd)
        return HttpResponse::withStatus(302);
    // The host serves only to make a complete URL, which QUrl can split into path and query.
    const QUrl original(QStringLiteral("http://127.0.0.1") + target);
    HttpRequest forwarded = request;
    forwarded.path = original.path();
    forwarded.rawQuery = original.query(QUrl::FullyEncoded).toUtf8();
    // The hop's own "to" and "end" must go, or they would be passed on as parameters of the
    // original request.
    forwarded.queryItems.clear();
    const auto items = QUrlQuery(original).queryItems(QUrl::FullyDecoded);
    for (const auto &item : items)
        forwarded.queryItems.append(item);
    // Faults are off here; with them on, the redirect fault would start the chain again and it
    // would not end.
    return answer(forwarded, false);
}

HttpResponse LocalPanel::answer(const HttpRequest &request, bool applyFaults)
{
    const QString key = endpointKey(request);
    // Held to the end, because cached() and generate() read the settings and the cache without
    // locking.
    QMutexLocker lock(&m_mutex);

    if (m_responses.contains(key))
        return m_responses.value(key);
    if (m_responses.contains(QStringLiteral("*")))
        return m_responses.value(QStringLiteral("*"));

    // A fault of the endpoint itself takes the place of the one set for "*"; they are not
    // combined.
    Fault fault = m_faults.value(key, m_faults.value(QStringLiteral("*")));
    if (!applyFaults)
        fault = Fault{};

    // Faults that replace the answer return before the credentials are checked, so they also hit
    // requests with a wrong password. The last four cases only spoil the delivery of the normal
    // answer and are applied at the end.
    switch (fault.fault) {
    case PanelFault::NotFound:
        return HttpResponse::withStatus(404, "<html><body><h1>404 Not Found</h1></body></html>")
            .withHeader("Content-Type", "text/html");
    case PanelFault::NoContent:
        return HttpResponse::withStatus(204);
    case PanelFault::Redirect:
    case PanelFault::RedirectDeadEnd: {
        QUrl next = url(QStringLiteral("/__redirect/%1").arg(fault.hops - 1));
        QUrlQuery query;
        QByteArray target = QUrl::toPercentEncoding(request.path, "/");
        // The query is added as it was received, already encoded. The next step encodes the whole
        // target once more, and reading "to" in redirectHop() undoes just that layer.
        if (!request.rawQuery.isEmpty())
            target += '?' + request.rawQuery;
        query.addQueryItem(QStringLiteral("to"), QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(target))));
        query.addQueryItem(QStringLiteral("end"),
                           fault.fault == PanelFault::RedirectDeadEnd ? QStringLiteral("1") : QStringLiteral("0"));
        next.setQuery(query);
        return HttpResponse::redirect(302, next);
    }
    case PanelFault::HtmlErrorPage:
        return HttpResponse::ok(kHtmlErrorPage, "text/html");
    case PanelFault::ServerError:
        return HttpResponse::withStatus(503, kHtmlErrorPage).withHeader("Content-Type", "text/html");
    case PanelFault::EmptyList:
        return HttpResponse::json("[]");
    case PanelFault::RefusedObject:
        // The same body as for wrong credentials further down, but here whatever the credentials
        // are.
        return HttpResponse::json(R"({"user_info":{"auth":0}})");
    case PanelFault::HtmlForbidden:
        return HttpResponse::withStatus(403, kHtmlErrorPage).withHeader("Content-Type", "text/html");
    case PanelFault::InternalError:
        return HttpResponse::withStatus(500, kHtmlErrorPage).withHeader("Content-Type", "text/html");
    case PanelFault::Stall:
        return HttpResponse::faulty(HttpFault::Stall);
    case PanelFault::DropConnection:
        return HttpResponse::faulty(HttpFault::CloseBeforeStatus);
    case PanelFault::None:
    case PanelFault::BreakAfterHeaders:
    case PanelFault::BreakMidBody:
    case PanelFault::Trickle:
        break;
    }

    const bool api = request.path == QLatin1String("/player_api.php");
    // The items must also be present: otherwise a request without them could match a panel whose
    // name and password are set to empty.
    const bool authorised = request.queryValue(QStringLiteral("username")) == m_username
                            && request.queryValue(QStringLiteral("password")) == m_password
                            && request.hasQueryItem(QStringLiteral("username"))
                            && request.hasQueryItem(QStringLiteral("password"));
    HttpResponse response;
    if (!authorised) {
        // The API reports a refusal inside a JSON body with auth 0, while the playlist and the
        // guide answer 401.
        response = api ? HttpResponse::json("{\"user_info\":{\"auth\":0}}")
                       : HttpResponse::withStatus(401);
    } else if (m_bodies.contains(key) || m_bodies.contains(QStringLiteral("*"))) {
        const auto body = m_bodies.contains(key) ? m_bodies.value(key) : m_bodies.value(QStringLiteral("*"));
        response = HttpResponse::ok(body.first, body.second);
    } else {
        QMap<QString, QString> params;
        // Credentials are left out, so they do not become part of the cache key. The map sorts by
        // name, so the order of the query items makes no difference there.
        for (const auto &item : request.queryItems) {
            if (item.first != QLatin1String("username") && item.first != QLatin1String("password"))
                params.insert(item.first, item.second);
        }
        // An inactive account gets an empty list for every action, but the account answer, with
        // its empty key, still goes through and lets the client read the status.
        if (api && !key.isEmpty() && m_status != QLatin1String("Active")) {
            response = HttpResponse::json("[]");
        } else if (api) {
            response = HttpResponse::json(isCacheable(key) ? cached(key, key, params)
                                                           : generate(key, params));
        } else if (key == QLatin1String("get.php")) {
            response = HttpResponse::ok(cached(key, key, params), "audio/x-mpegurl");
            response.withHeader("Content-Disposition", "attachment; filename=\"playlist.m3u\"");
        } else {
            // Passed without parameters, so additional query items do not store the same guide
            // again under another key.
            const QByteArray xml = cached(key, key, {});
            // Made from the uncompressed text, so it changes with the guide's content and is the
            // same for every encoding.
            const QByteArray etag =
                '"' + QCryptographicHash::hash(xml, QCryptographicHash::Sha1).toHex().left(16) + '"';
            const QByteArray ifNoneMatch = request.header("If-None-Match");
            const QDateTime ifModified = parseHttpDate(request.header("If-Modified-Since"));
            // The date counts only when no ETag was sent. With the guide modified at 00:00:00, a
            // request dated 00:00:00 or later gets 304, and one dated a second earlier gets the
            // guide.
            if ((!ifNoneMatch.isEmpty() && ifNoneMatch == etag)
                || (ifNoneMatch.isEmpty() && ifModified.isValid() && ifModified >= m_guideModified)) {
                response = HttpResponse::withStatus(304);
            } else if (m_guideEncoding == GuideEncoding::GzipFile) {
                // Here the content itself is a gzip file that the client must unpack. With
                // ContentEncoding the content stays XML and only the transfer is compressed.
                response = HttpResponse::ok(gzipCompress(xml), "application/gzip");
            } else {
                response = HttpResponse::ok(xml, "application/xml; charset=utf-8");
                if (m_guideEncoding == GuideEncoding::ContentEncoding)
                    response.withGzip();
            }
            // Set after all three branches, so a 304 carries the validators as well.
            response.withHeader("ETag", etag);
            response.withHeader("Last-Modified", httpDate(m_guideModified));
        }
    }

    // Applied to whatever was chosen above, refusals and fixed bodies included.
    if (fault.fault == PanelFault::BreakAfterHeaders)
        response.withFault(HttpFault::CloseAfterHeaders);
    else if (fault.fault == PanelFault::BreakMidBody)
        response.withFault(HttpFault::WrongLength);
    else if (fault.fault == PanelFault::Trickle)
        response.withDrip(m_trickleBytes, m_trickleIntervalMs);
    return response;
}

QByteArray LocalPanel::cached(const QString &key, const QString &endpoint,
                              const QMap<QString, QString> &params) const
{
    // The parameters belong to the key because they change the body, as in
    // get_live_streams&action=get_live_streams&category_id=1001. The caller must hold m_mutex.
    QString cacheKey = key;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        cacheKey += QLatin1Char('&') + it.key() + QLatin1Char('=') + it.value();
    auto found = m_cache.constFind(cacheKey);
    if (found != m_cache.cend())
        return found.value();
    const QByteArray body = generate(endpoint, params);
    // Entries stay until a setter or start() clears the whole cache; none is dropped by itself.
    m_cache.insert(cacheKey, body);
    return body;
}

// Called with m_mutex held.
QByteArray LocalPanel::generate(const QString &endpoint, const QMap<QString, QString> &params) const
{
    Gen gen;
    gen.cat = m_catalogue;
    gen.loose = m_style == PanelStyle::Loose;
    gen.episodes = m_episodes;
    // Just scheme, host and port; the Gen functions append paths that begin with a slash.
    gen.base = m_server.url(QString()).toString(QUrl::RemovePath | QUrl::StripTrailingSlash);
    gen.user = m_username;
    gen.pass = m_password;
    gen.zone = m_zone;
    gen.zoneOffset = m_zoneOffset;

    bool hasCategory = false;
    const int categoryId = params.value(QStringLiteral("category_id")).toInt(&hasCategory);
    // "1001" filters by 1001, a missing item gives -1 for the whole list, and "abc" or an empty
    // value gives -2.
    const int filter = params.contains(QStringLiteral("category_id"))
                           ? (hasCategory ? categoryId : -2) // an unreadable id matches nothing
                           : -1;

    // The clock is read here for each request, unless setServerClock() has fixed a valid time.
    if (endpoint.isEmpty())
        return gen.account(m_status, m_server.port(),
                           m_now.isValid() ? m_now.toUTC() : QDateTime::currentDateTimeUtc());
    if (endpoint == QLatin1String("get_live_categories"))
        return gen.categories(m_catalogue.liveCategories, kLiveCategoryBase, QStringLiteral("Live"));
    if (endpoint == QLatin1String("get_vod_categories"))
        return gen.categories(m_catalogue.vodCategories, kVodCategoryBase, QStringLiteral("Movies"));
    if (endpoint == QLatin1String("get_series_categories"))
        return gen.categories(m_catalogue.seriesCategories, kSeriesCategoryBase, QStringLiteral("Series"));
    // The last argument is an estimate of the bytes per item. It affects only the memory reserved
    // in advance, not the result.
    if (endpoint == QLatin1String("get_live_streams"))
        return gen.list(m_catalogue.liveStreams, filter, &Gen::liveCategory, &Gen::liveItem, 420);
    if (endpoint == QLatin1String("get_vod_streams"))
        return gen.list(m_catalogue.movies, filter, &Gen::vodCategory, &Gen::vodItem, 460);
    if (endpoint == QLatin1String("get_series"))
        return gen.list(m_catalogue.series, filter, &Gen::seriesCategory, &Gen::seriesItem, 640);
    if (endpoint == QLatin1String("get_vod_info"))
        return gen.vodInfo(params.value(QStringLiteral("vod_id")).toInt());
    if (endpoint == QLatin1String("get_series_info"))
        return gen.seriesInfo(params.value(QStringLiteral("series_id")).toInt());
    // Without a type the extended form is made; any type other than m3u_plus gives plain entries
    // with only a name.
    if (endpoint == QLatin1String("get.php"))
        return gen.m3u(params.value(QStringLiteral("type"), QStringLiteral("m3u_plus")) == QLatin1String("m3u_plus"),
                       params.value(QStringLiteral("output"), QStringLiteral("ts")));
    if (endpoint == QLatin1String("xmltv.php"))
        return gen.xmltv(m_guideStart);
    // An unknown action is answered with an empty list, not with an error.
    return "[]";
}

} // namespace orvanto::test
