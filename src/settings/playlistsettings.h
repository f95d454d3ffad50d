#pragma once

#include <QList>
#include <QString>

#include <limits>
#include <utility>

namespace iptv::playlist_settings {

// Guide group "orvanto/playlist/<id>/epg".
struct EpgSettings {
    QString source = QStringLiteral("internal"); // "internal" or "external"
    QString url;                                  // external XMLTV address
    int refreshHours = 6;
    int shiftHours = 0;
    bool enabled = true;
    bool showOnCards = true;
    // The least int means "not set": the system's time zone applies.
    int tzOffsetMinutes = std::numeric_limits<int>::min();

    bool operator==(const EpgSettings &) const = default;
};

// Connection group "orvanto/playlist/<id>/connection". Empty user agents mean
// none chosen; time-outs are seconds, 0 or less means the kind's default.
struct ConnectionSettings {
    QString streamFormat = QStringLiteral("ts");
    QString hostSource = QStringLiteral("input");
    QString uaXtream;
    QString uaEpg;
    QString uaImages;
    QString uaPlayer;
    int timeoutXtream = 0;
    int timeoutEpg = 0;
    int timeoutImages = 0;

    bool operator==(const ConnectionSettings &) const = default;
};

// Cache group "orvanto/playlist/<id>/cache".
struct CacheSettings {
    int refreshHours = 24;
    bool refreshOnEveryOpen = false;
    bool silentSync = false;

    bool operator==(const CacheSettings &) const = default;
};

// Every operation opens its own short-lived QSettings. An empty identifier
// reads the defaults (or seed, or fallback) and writes nothing; an identifier
// that is not a valid public identifier is refused the same way, with a warning.
// A save is false when its write did not reach the file (a refused
// identifier writes nothing and is not a failure).
[[nodiscard]] EpgSettings loadEpg(const QString &publicId);
// Reads with the seed as fallback and writes every guide key not yet stored.
[[nodiscard]] EpgSettings loadEpgSeeded(const QString &publicId, const EpgSettings &seed);
bool saveEpg(const QString &publicId, const EpgSettings &settings);
void removeEpg(const QString &publicId);

[[nodiscard]] ConnectionSettings loadConnection(const QString &publicId);
bool saveConnection(const QString &publicId, const ConnectionSettings &settings);
void removeConnection(const QString &publicId);

[[nodiscard]] CacheSettings loadCache(const QString &publicId);
bool saveCache(const QString &publicId, const CacheSettings &settings);
void removeCache(const QString &publicId);

// The stored flag; when absent the fallback is stored and returned.
[[nodiscard]] bool apiSupport(const QString &publicId, bool fallback);
// apiSupport() for each (identifier, fallback) pair in order, through one
// settings object: a list of playlists writes the file once, not per entry.
[[nodiscard]] QList<bool> apiSupportAll(const QList<std::pair<QString, bool>> &playlists);
// The same answers as apiSupportAll, read without writing: each pair that
// apiSupportAll would store is added to *unstored instead (once per
// identifier), for seedApiSupport to store where no disk wait matters.
[[nodiscard]] QList<bool> peekApiSupportAll(const QList<std::pair<QString, bool>> &playlists,
                                            QList<std::pair<QString, bool>> *unstored);
// Stores each pair's value where no flag is stored yet; a flag set meanwhile
// is kept. Any thread: the writers of the flag take turns.
void seedApiSupport(const QList<std::pair<QString, bool>> &playlists);
void setApiSupport(const QString &publicId, bool value);

} // namespace iptv::playlist_settings
