#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace storage {

// A catalogue kind; its text ("live", "movie", "series") is what the tables,
// favourites and history store: contentKindText is the one conversion.
enum class ContentKind { Live, Movie, Series };

[[nodiscard]] std::optional<ContentKind> contentKindFrom(const QString &text); // none for any other text
[[nodiscard]] QLatin1StringView contentKindText(ContentKind kind);

// What an item is and what a player plays: the catalogue kinds first (in
// ContentKind's order), a live channel's archive (catch-up and timeshift),
// then a series' episode. Rows keep it as their stored text ("live", "movie",
// "series", "episode"): mediaKindFrom and mediaKindText are the one
// conversion. A timeshift is never stored, so it has no text. The first four
// numbers are the player's stream kinds: never renumber.
enum class MediaKind : int { Live = 0, Movie = 1, Series = 2, Timeshift = 3, Episode = 4 };

[[nodiscard]] std::optional<MediaKind> mediaKindFrom(const QString &text); // none for any other text
[[nodiscard]] QLatin1StringView mediaKindText(MediaKind kind);              // empty for Timeshift
// Plays from a start to an end (a movie, a series' episode), as opposed to a
// live channel or its archive.
[[nodiscard]] constexpr bool isOnDemand(MediaKind kind)
{
    return kind == MediaKind::Movie || kind == MediaKind::Series || kind == MediaKind::Episode;
}

// How a listing is ordered. The screens pass the number: never renumber.
enum class SortCode : int {
    Own = 0, // the panel's or the playlist's own order
    AddedNewest = 1, // series: last changed, else released
    AddedOldest = 2,
    RatingHigh = 3,
    RatingLow = 4,
    NameAz = 5,
    NameZa = 6,
};

// Any other number is the own order.
[[nodiscard]] SortCode sortCodeFrom(int code);

// One row of `categories`: a panel category of any kind or an M3U group.
struct CategoryRow {
    int id = 0;       // local categories.id; the screens pass it back as a category id
    int xtreamId = 0; // the panel's category id; 0 when NULL (M3U groups)
    QString type;     // "live", "vod" or "series"
    QString name;
    int sortIndex = 0;
};

// One browsable item as every screen carries it.
struct ContentRow {
    int id = 0; // 1-based answer position, or m3u_channels.id in M3U answers
    int categoryId = 0;
    QString categoryName;
    QString type;     // "live", "movie", "series" or "episode"
    int xtreamId = 0; // panel stream or series id, or m3u_channels.id
    int seriesId = 0;
    QString name;
    QString url;
    QString iconUrl;
    QString epgChannelId;
    QString containerExtension;
    double rating = 0.0;
    qint64 addedAt = 0; // epoch milliseconds
    bool hasArchive = false;
    int archiveDays = 0;
    std::optional<QString> directSource; // present when the column is not NULL

    // The kind its type names; none for an empty or unknown type.
    [[nodiscard]] std::optional<MediaKind> kind() const { return mediaKindFrom(type); }
};

// One row of `live_streams`.
struct LiveStreamRow {
    int streamId = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> streamType;
    std::optional<QString> streamIcon;
    std::optional<QString> epgChannelId;
    std::optional<qint64> added; // epoch milliseconds
    std::optional<int> categoryId;
    std::optional<QString> categoryIdsJson;
    std::optional<QList<int>> categoryIds; // no column; feeds content_categories
    std::optional<int> customSid;
    std::optional<int> tvArchive;
    std::optional<QString> directSource;
    std::optional<int> tvArchiveDuration; // days
};

// One row of `vod_streams`.
struct VodStreamRow {
    int streamId = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<QString> streamIcon;
    std::optional<double> rating;
    std::optional<double> rating5Based;
    std::optional<qint64> added; // epoch milliseconds
    std::optional<int> categoryId;
    std::optional<QString> categoryIdsJson;
    std::optional<QList<int>> categoryIds; // no column; feeds content_categories
    std::optional<QString> containerExtension;
    std::optional<QString> customSid; // text for movies, a number for live channels
    std::optional<QString> directSource;
};

// One row of `series`.
struct SeriesRow {
    int seriesId = 0;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<qint64> releaseDate;  // epoch milliseconds
    std::optional<qint64> lastModified; // epoch milliseconds
    std::optional<double> rating;
    std::optional<double> rating5Based;
    std::optional<QString> backdropPathsJson;
    std::optional<QString> youtubeTrailer;
    std::optional<int> episodeRunTime;
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds; // no column; feeds content_categories
};

// One row of `m3u_channels`; a NULL integer reads as 0 and a NULL text as empty.
struct M3uChannelRow {
    int id = 0;
    int categoryId = 0; // local categories.id
    int sortIndex = 0;
    double duration = -1.0; // seconds; a NULL column reads as 0
    QString name;
    QString url;
    QString kind;
    int seasonNumber = 0;
    int episodeNumber = 0;
    QString tvgId;
    QString tvgName;
    QString tvgLogo;
    QString tvgChno;
    QString tvgShift;
    QString tvgLanguage;
    QString tvgCountry;
    QString tvgUrl;
    QString groupTitle;
    QString extGrp;
    QString extrasJson;
    QString httpUserAgent;
    QString httpReferrer;
    QString httpCookie;
    QString httpHeadersJson;
    QString kodiPropsJson;
};

// One guide programme.
struct EpgProgrammeRow {
    QString channelId;
    qint64 startUtc = 0;           // UTC epoch seconds
    std::optional<qint64> stopUtc; // UTC epoch seconds; XMLTV allows a missing stop
    QString title;
    std::optional<QString> description;
};

// Resume position of a movie or an episode.
struct WatchProgress {
    qint64 positionSecs = 0;
    qint64 durationSecs = 0;
};

// Content kind to category kind: "movie" is "vod" in `categories`, others unchanged.
[[nodiscard]] QString categoryTypeFor(const QString &type);
// The same mapping as an SQL CASE over a column expression chosen by the program.
[[nodiscard]] QString categoryTypeSql(const QString &column);

} // namespace storage

// Its members move by memmove, so a list of a hundred thousand rows grows
// without copying every row.
Q_DECLARE_TYPEINFO(storage::ContentRow, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(storage::CategoryRow)
Q_DECLARE_METATYPE(storage::ContentRow)
Q_DECLARE_METATYPE(storage::EpgProgrammeRow)
