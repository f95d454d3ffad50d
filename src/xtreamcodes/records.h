/*
 * Plain value records that carry what the readers get out of the panel's answers. Rows of the big
 * lists are built one per JSON object by the reader given to scanList, appended to a QList and
 * handed on in a ParseResult; the other records are nested by value into detail documents. The
 * structs check nothing themselves, so code using them has to test an optional before reading it.
 * The type declarations at the end are part of the contract with scanList, which does not compile
 * for a row type lacking one.
 */
#pragma once

// Panel records. Every scalar field is optional: absent when the panel sent
// nothing usable. Date-times are UTC. Field order is the reading order.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace xtreamcodes {

struct Category {
    std::optional<int> categoryId;
    std::optional<QString> categoryName;
    std::optional<int> parentId;
};

struct UserInfo {
    std::optional<QString> username;
    std::optional<QString> password;
    std::optional<QString> message;
    // Has three states: testing the optional itself only asks whether a value was read, so an auth
    // holding false still passes "if (auth)". Compare the contained value instead.
    std::optional<bool> auth;
    std::optional<QString> status; // exactly as sent; "Active" opens a playlist
    // An empty optional orders before every date, so "expDate < now" is true when no date was
    // read. Check for presence first, or an account without a date looks expired.
    std::optional<QDateTime> expDate;
    std::optional<bool> isTrial;
    std::optional<int> activeCons;
    std::optional<QDateTime> createdAt;
    std::optional<int> maxConnections;
    std::optional<QStringList> allowedOutputFormats;
};

struct ServerInfo {
    std::optional<bool> xui;
    std::optional<QString> version;
    std::optional<int> revision;
    std::optional<QString> url; // host name as the panel reports it
    // A plain int, so the type does not limit it to 0..65535. Check the range before narrowing:
    // 70000 put into a quint16 becomes 4464.
    std::optional<int> port;
    std::optional<int> httpsPort;
    std::optional<QString> serverProtocol;
    std::optional<int> rtmpPort;
    std::optional<QDateTime> timestampNow;
    // Not comparable with timestampNow as an instant: on a panel two hours ahead of UTC, a wall
    // clock of 14:00 is held as 14:00 UTC although the moment is 12:00 UTC.
    std::optional<QDateTime> timeNow; // panel wall clock taken as UTC, no zone applied
    std::optional<QString> timezone;
};

// Both parts exist even if nothing was read into them, so a missing part looks the same as one
// without usable fields.
struct GeneralInformation {
    UserInfo userInfo;
    ServerInfo serverInfo;
};

// A row's place in the list is not its place in the document: scanList leaves out elements that
// are no objects, so in [{..},5,{..}] the second object lands at index 1, not 2.
struct LiveStreamItem {
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> streamType;
    std::optional<int> streamId;
    std::optional<QString> streamIcon;
    std::optional<QString> epgChannelId;
    std::optional<QDateTime> added;
    std::optional<int> customSid;
    std::optional<int> tvArchive;
    std::optional<QString> directSource;
    std::optional<int> tvArchiveDuration; // days
    std::optional<int> categoryId;
    // Independent of categoryId: the record does not make the two agree, and either can be absent
    // while the other is set.
    std::optional<QList<int>> categoryIds;
};

struct VodItem {
    std::optional<int> streamId;
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<QString> streamIcon;
    std::optional<double> rating;
    std::optional<double> rating5based;
    std::optional<QDateTime> added;
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds;
    std::optional<QString> containerExtension;
    std::optional<QString> customSid; // a text here, an int in LiveStreamItem
    std::optional<QString> directSource;
};

struct MovieInfo {
    std::optional<QString> kinopoiskUrl;
    std::optional<int> tmdbId;
    std::optional<QString> name;
    std::optional<QString> oName;
    std::optional<QString> coverBig;
    std::optional<QString> movieImage;
    std::optional<QDateTime> releaseDate;
    std::optional<int> episodeRunTime;
    std::optional<QString> youtubeTrailer;
    std::optional<QString> director;
    std::optional<QString> actors;
    std::optional<QString> cast;
    std::optional<QString> description;
    std::optional<QString> plot;
    std::optional<QString> age;
    std::optional<QString> mpaaRating;
    std::optional<int> ratingCountKinopoisk;
    std::optional<QString> country;
    std::optional<QString> genre;
    std::optional<QStringList> backdropPath;
    std::optional<int> durationSecs;
    std::optional<QString> duration;
    std::optional<int> bitrate;
    std::optional<double> rating;
    std::optional<QStringList> subtitles;
};

// Repeats a subset of VodItem's fields with the same types, so values can be carried over from one
// to the other unchanged.
struct MovieData {
    std::optional<int> streamId;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QDateTime> added;
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds;
    std::optional<QString> containerExtension;
    std::optional<QString> customSid;
    std::optional<QString> directSource;
};

struct VodInfo {
    MovieInfo info;
    MovieData movieData;
};

struct SeriesItem {
    std::optional<int> num;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<int> seriesId;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<QDateTime> releaseDate;
    std::optional<QDateTime> lastModified;
    std::optional<double> rating;
    std::optional<double> rating5based;
    std::optional<QStringList> backdropPath;
    std::optional<QString> youtubeTrailer;
    std::optional<int> episodeRunTime;
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds;
};

struct Season {
    std::optional<QDateTime> airDate;
    std::optional<int> episodeCount;
    std::optional<int> id;
    std::optional<QString> name;
    std::optional<QString> overview;
    std::optional<int> seasonNumber;
    std::optional<double> voteAverage;
    std::optional<QString> cover;
    std::optional<QString> coverBig;
};

// SeriesItem without num, streamType and seriesId. The series id is therefore not found in here,
// and a caller that needs it later must keep it.
struct SeriesDetails {
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<QDateTime> releaseDate;
    std::optional<QDateTime> lastModified;
    std::optional<double> rating;
    std::optional<double> rating5based;
    std::optional<QStringList> backdropPath;
    std::optional<QString> youtubeTrailer;
    std::optional<int> episodeRunTime;
    std::optional<int> categoryId;
    std::optional<QList<int>> categoryIds;
};

struct EpisodeInfo {
    std::optional<int> tmdbId;
    std::optional<QDateTime> releaseDate;
    std::optional<QString> plot;
    std::optional<int> durationSecs;
    std::optional<QString> duration;
    std::optional<QString> movieImage;
    std::optional<int> bitrate;
    std::optional<double> rating;
    std::optional<int> season;
    std::optional<int> videoWidth;  // "video"."width"
    std::optional<int> videoHeight; // "video"."height"
};

struct Episode {
    std::optional<int> id; // the id of the series stream address
    std::optional<int> episodeNum;
    std::optional<QString> title;
    std::optional<QString> containerExtension;
    EpisodeInfo info;
    std::optional<QStringList> subtitles;
    std::optional<QString> customSid;
    std::optional<QDateTime> added;
    // Separate from info.season and from the key in SeriesInfo::episodes. A key made from this
    // number can miss: season 1 gives "1", while the panel may have spelled it "01".
    std::optional<int> season;
    std::optional<QString> directSource;
};

struct SeriesInfo {
    std::optional<QList<Season>> seasons; // always present after reading
    SeriesDetails info;
    // Keyed by the season key exactly as the panel spells it ("1", "01", ...);
    // always present after reading.
    std::optional<QHash<QString, QList<Episode>>> episodes;
};

} // namespace xtreamcodes

// The list items hold only implicitly shared Qt values and plain fields, so a
// growing list of hundreds of thousands moves them as plain memory.
Q_DECLARE_TYPEINFO(xtreamcodes::Category, Q_RELOCATABLE_TYPE);
// Needed for QList to move rows bytewise and for the static_assert in scanList. It holds only
// while no member stores a pointer into its own record, so check this before adding a field of a
// new type.
Q_DECLARE_TYPEINFO(xtreamcodes::LiveStreamItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(xtreamcodes::VodItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(xtreamcodes::SeriesItem, Q_RELOCATABLE_TYPE);
