#pragma once

#include "storage/records.h"

#include <QHash>
#include <QList>
#include <QFuture>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

class QSqlQuery;

namespace storage {

class StoreReader;
class UserWriter;
struct PendingWrite;

// Nullable text column: no value for SQL NULL; an empty text stays a present value.
[[nodiscard]] std::optional<QString> readOptionalText(const QSqlQuery &query, int column);
// One guide row of a query selecting channel_id, start_utc, stop_utc, title, description.
[[nodiscard]] EpgProgrammeRow readProgramme(const QSqlQuery &query);

// The GUI thread's store over one playlist's SQLite file. Every call is
// synchronous on the calling (GUI) thread; the connection never leaves it.
// Reads on a closed store answer their empty value, writes answer false.
// The screens' own writes go through userWriter() instead, off this thread.
class PlaylistDb : public QObject {
    Q_OBJECT
public:
    // Connection name prefixes; the writer and guide connections use theirs
    // with the file name in the middle part.
    static constexpr const char *kConnectionPrefix = "iptv_playlist";
    static constexpr const char *kSyncWorkerPrefix = "iptv_sync_worker";
    static constexpr const char *kEpgWorkerPrefix = "iptv_epg_worker";
    static constexpr const char *kReaderPrefix = "iptv_reader";
    static constexpr const char *kUserWriterPrefix = "iptv_user_writer";
    static constexpr int kSchemaVersion = 11;
    // What a write-ahead log is cut back to once checkpointed; every
    // connection to a playlist file sets it.
    static constexpr qint64 kJournalSizeLimitBytes = 4 * 1024 * 1024;

    struct PlaylistInfo {
        QString name;
        QString url;
        QString kind; // "xtream" or "m3u"
        qint64 lastFullSyncAt = 0; // epoch milliseconds
        QString serverInfoJson;
    };

    struct EpgStatus {
        QString status = QStringLiteral("none"); // "none", "in_progress", "complete", "failed"
        QString contentHash;
        qint64 lastUpdatedAt = 0; // UTC epoch seconds
        QString lastError;
        QString sourceSignature;
    };

    struct ContentCountsByType {
        int live = 0;
        int movies = 0;
        int series = 0;
        int m3uChannels = 0;
        int liveCategories = 0;
        int vodCategories = 0;
        int seriesCategories = 0;
    };

    // Locked and hidden categories left out of whole-kind listings, counts,
    // searches and favourites. Panel sets hold panel category ids, M3U sets
    // local categories.id values.
    struct CategoryFilter {
        bool active = false; // set by the caller; the store does not read it
        bool isApi = true;
        QSet<int> lockedLive;
        QSet<int> lockedMovie;
        QSet<int> lockedSeries;
        QSet<int> lockedM3u;
        QSet<int> hiddenLive;
        QSet<int> hiddenMovie;
        QSet<int> hiddenSeries;
        QSet<int> hiddenM3u;
    };

    explicit PlaylistDb(QObject *parent = nullptr);
    ~PlaylistDb() override;
    PlaylistDb(const PlaylistDb &) = delete;
    PlaylistDb &operator=(const PlaylistDb &) = delete;

    // Lifecycle and files.
    bool open(int playlistId, const QString &publicId);
    void close();
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] int playlistId() const { return m_playlistId; }
    [[nodiscard]] QString publicId() const { return m_publicId; }
    [[nodiscard]] QString filePath() const { return m_path; }
    [[nodiscard]] QString connectionName() const { return m_connectionName; }
    // The open store's reader for long reads off this thread; null when closed.
    [[nodiscard]] StoreReader *reader() const { return m_reader.get(); }
    // This object as a read-only second connection to a store's file, for a
    // reader thread: no schema work and no writes; false (logged) when the
    // file cannot be read so.
    bool openReadOnly(int playlistId, const QString &publicId, const QString &path);
    // This object as the user writer's connection to a store's file: no
    // schema work, and a write waits long for another connection's to end.
    bool openForUserWrites(const QString &path);
    // Where the screens' own writes go (favourites, history, positions, the
    // last tab and category), off this thread; made on first use, kept
    // across close() and open(). The reads below see its pending writes.
    [[nodiscard]] UserWriter *userWriter();
    // Blocks until the user's writes queued before the last close() landed
    // and the writer let go of that file, or for at most capMs: another
    // connection's long write may hold them for minutes. False (logged) when
    // they still wait; they land later all the same, in order.
    bool waitForUserWrites(int capMs);

    // "<prefix>_<middle>_<owner address>": one connection per owning object,
    // even on the same file. The store's middle part is the public identifier;
    // the writer's and the guide worker's is the database file name.
    [[nodiscard]] static QString connectionNameFor(const char *prefix, const QString &middle, const void *owner);

    // Empty for an empty or invalid identifier.
    [[nodiscard]] static QString cachePathFor(const QString &publicId);
    [[nodiscard]] static QString playlistsFolder();
    static bool deleteCacheFile(const QString &publicId);
    // Whether the playlist's file holds a finished synchronisation: false once
    // its content was cleared or before the first sync ends; empty when there
    // is no file or it cannot be read.
    [[nodiscard]] static std::optional<bool> holdsFinishedSync(const QString &publicId);
    // When the playlist's last synchronisation finished, epoch milliseconds;
    // 0 when none did, empty as for holdsFinishedSync.
    [[nodiscard]] static std::optional<qint64> lastFinishedSyncAt(const QString &publicId);

    bool clearAllContent(bool includeEpg);
    [[nodiscard]] QString getMeta(const QString &key) const;
    bool setMeta(const QString &key, const QString &value);
    bool ensurePlaylistsFolder();
    bool applyConnectionPragmas();

    // Schema.
    [[nodiscard]] int schemaVersion() const;
    bool migrate();
    bool runMigrationStep(const QStringList &statements, int version);
    bool recordSchemaVersion(int version);
    bool backfillFoldedNames();
    // An older release kept the playlist address, credentials and all, in the
    // clear: it is rewritten protected, and its old bytes wiped from the file.
    void protectStoredUrl();

    // Meta keys.
    [[nodiscard]] PlaylistInfo playlistInfo() const;
    bool savePlaylistInfo(const PlaylistInfo &info);
    [[nodiscard]] qint64 lastFullSyncAt() const;
    bool setLastFullSyncAt(qint64 epochMs); // negative means now
    // "Reload cache" asks the next opening for a full synchronisation; the
    // time of the last finished one stays. A finished sync clears the request.
    static constexpr const char *kReloadRequestedKey = "reload_requested";
    [[nodiscard]] bool reloadRequested() const;
    bool setReloadRequested();
    [[nodiscard]] QString lastTab() const;
    bool setLastTab(const QString &tab);
    [[nodiscard]] int lastCategory(const QString &kind) const;
    bool setLastCategory(const QString &kind, int categoryId);
    [[nodiscard]] EpgStatus epgStatus() const;

    // Guide reads; all times UTC epoch seconds.
    [[nodiscard]] std::optional<EpgProgrammeRow> currentProgrammeFor(const QString &channelId,
                                                                    qint64 nowUtc) const;
    [[nodiscard]] std::optional<EpgProgrammeRow> nextProgrammeFor(const QString &channelId,
                                                                 qint64 nowUtc) const;
    [[nodiscard]] QHash<QString, EpgProgrammeRow> currentProgrammesForAllChannels(qint64 nowUtc) const;
    [[nodiscard]] QList<EpgProgrammeRow> programmesFor(const QString &channelId, qint64 fromUtc,
                                                       qint64 toUtc) const;
    // Both counts are kept until the database changes (a commit of another
    // connection or a write of this one), so a screen may ask every second.
    [[nodiscard]] int epgProgrammeCount() const;
    [[nodiscard]] int epgDistinctChannelCount() const;

    // Listing, counts and the category filter. Sort codes: 0 own order,
    // 1/2 added newest/oldest, 3/4 rating high/low, 5/6 name A-Z/Z-A.
    // A category id below 1 means the whole kind.
    void setCategoryFilter(const CategoryFilter &filter);
    [[nodiscard]] const CategoryFilter &categoryFilter() const { return m_filter; }
    [[nodiscard]] QList<CategoryRow> categoriesFor(const QString &categoryType) const;
    [[nodiscard]] QList<CategoryRow> categoriesForContent(const QString &type, int xtreamId) const;
    // The category list, its counts and a whole kind's count are kept
    // until the file changes (and, for the whole kind, the filter).
    [[nodiscard]] QHash<int, int> categoryContentCountsFor(const QString &categoryType) const;
    [[nodiscard]] int contentCountFor(int categoryId, const QString &type) const;
    // Reads those answers for every kind of the playlist on the reader, so
    // a tab opened afterwards finds them in hand instead of reading a cold
    // file here. Nothing when there is no reader; a read still out is not
    // asked again. The file or the filter changing before they come drops them.
    void warmCategoryReads();
    [[nodiscard]] int totalContentCount() const;
    [[nodiscard]] ContentCountsByType contentCounts() const;
    [[nodiscard]] QList<ContentRow> contentFor(int categoryId, const QString &type, int sort,
                                               int offset, int limit) const;
    [[nodiscard]] QList<LiveStreamRow> liveStreamsFor(int categoryId, int sort, int offset,
                                                      int limit) const;
    [[nodiscard]] QList<VodStreamRow> vodStreamsFor(int categoryId, int sort, int offset,
                                                    int limit) const;
    [[nodiscard]] QList<SeriesRow> seriesFor(int categoryId, int sort, int offset, int limit) const;
    [[nodiscard]] QList<M3uChannelRow> m3uChannelsFor(int categoryId, int sort, int offset,
                                                      int limit) const;
    // One stored M3U entry by its m3u_channels.id; none when absent or unreadable.
    [[nodiscard]] std::optional<M3uChannelRow> m3uChannel(int id) const;
    // The whole sort key of one listed row, as the store read it: where a
    // keyed page starts. Opaque to callers, and meant only for the listing
    // (category, kind, order, filter) it came from.
    struct ListingKey {
        QVariantList values;
        [[nodiscard]] bool isEmpty() const { return values.isEmpty(); }
    };
    struct KeyedPage {
        QList<ContentRow> rows; // in listing order
        ListingKey first;       // keys of the first and the last row; empty without rows
        ListingKey last;
        bool positional = false; // panel rows: ids count 1, 2 ... in the page; the caller adds the page's position
    };
    // Rows of contentFor(categoryId, type, sort, ...) read from a known row
    // instead of from the start: the rows after `from`, or before it when
    // backwards (an empty key: from the listing's start, or from its end),
    // passing over the first `skip` of them, at most limit rows, always in
    // listing order. A failed read gives no rows.
    [[nodiscard]] KeyedPage contentPageFrom(int categoryId, const QString &type, int sort, const ListingKey &from,
                                            bool backwards, int skip, int limit) const;
    // The same for a caller that knows whether the store holds an M3U
    // playlist (holdsM3u), so a pager reads that once and not per page.
    [[nodiscard]] KeyedPage contentPageFrom(int categoryId, const QString &type, int sort, const ListingKey &from,
                                            bool backwards, int skip, int limit, bool m3u) const;
    // Whether the listings read the M3U channels rather than the panel's rows.
    [[nodiscard]] bool holdsM3u() const { return isM3u(); }
    [[nodiscard]] QString categoryFilterClause(const QString &type, const QString &idColumn) const;
    [[nodiscard]] QString m3uCategoryFilterClause(const QString &column) const;

    // Search over one content kind; a limit below 1 returns every match.
    [[nodiscard]] QList<ContentRow> searchContent(const QString &query, const QString &type,
                                                  int limit) const;

    // Favourites.
    // The user's own writes (favourites, history, watch positions): after a
    // false answer, whether it was refused for a full disk, so the screen
    // that asked can say so.
    [[nodiscard]] bool lastWriteFoundDiskFull() const { return m_lastWriteDiskFull; }
    bool addFavorite(const ContentRow &row);
    // As above, stored as added at addedAtMs (epoch ms).
    bool addFavorite(const ContentRow &row, qint64 addedAtMs);
    bool removeFavorite(const QString &type, int xtreamId);
    [[nodiscard]] bool isFavorite(const QString &type, int xtreamId) const;
    [[nodiscard]] QSet<int> favoriteKeys(const QString &type) const;
    [[nodiscard]] QList<ContentRow> favoritesFor(const QString &type) const;
    bool clearFavorites();

    // Watch history and progress; positions and durations in whole seconds.
    bool recordWatchHistory(const ContentRow &row, int keepPerType);
    bool removeWatchHistory(const ContentRow &row);
    [[nodiscard]] QList<ContentRow> watchHistory(const QString &type, const QString &filter,
                                                 int limit) const;
    bool clearWatchHistory(const QString &type);
    bool saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs,
                           qint64 durationSecs);
    [[nodiscard]] std::optional<WatchProgress> watchProgress(const QString &type, int xtreamId) const;
    [[nodiscard]] QHash<int, WatchProgress> watchProgressForSeries(int seriesId) const;
    bool clearWatchProgress(const QString &type, int xtreamId);
    bool clearWatchProgressForSeries(int seriesId);
    bool clearAllWatchProgress();

private:
    friend class StoreReader;
    [[nodiscard]] bool isM3u() const;
    bool ensureSpeedIndexes();
    bool openBeside(const QString &path, bool readOnly);
    [[nodiscard]] QList<ContentRow> storedWatchHistory(const QString &type, const QString &filter, int limit) const;
    // The favourites list's statement over source, a table or subquery aliased f.
    [[nodiscard]] QString favoritesSql(const QString &type, const QString &source) const;
    // A pending favourite as favoritesFor will list it once stored.
    [[nodiscard]] std::optional<ContentRow> listedFavorite(const PendingWrite &write) const;
    // The reads behind the kept answers; no value when the read failed.
    [[nodiscard]] std::optional<QList<CategoryRow>> readCategories(const QString &categoryType) const;
    [[nodiscard]] std::optional<QHash<int, int>> readCategoryContentCounts(const QString &categoryType) const;
    [[nodiscard]] std::optional<int> readContentCount(int categoryId, const QString &type) const;
    [[nodiscard]] static bool sameFilter(const CategoryFilter &a, const CategoryFilter &b);

    // What the database had changed by when a count was read: PRAGMA
    // data_version (other connections' commits) and total_changes() (this
    // connection's writes). Invalid (-1) when it cannot be read.
    struct ChangeMark {
        qint64 dataVersion = -1;
        qint64 ownChanges = -1;
        [[nodiscard]] bool valid() const { return dataVersion >= 0 && ownChanges >= 0; }
        bool operator==(const ChangeMark &) const = default;
    };
    struct CachedCount {
        ChangeMark mark;
        int value = 0;
    };
    [[nodiscard]] ChangeMark changeMark() const;
    // The count from the cache while nothing changed, else from the query.
    [[nodiscard]] int cachedCount(CachedCount &cache, const char *operation, const QString &sql) const;

    QSqlDatabase m_db;
    QString m_path;
    QString m_connectionName;
    int m_playlistId = 0;
    QString m_publicId;
    CategoryFilter m_filter;
    // Notes whether a failed write was refused for want of room; answers ok.
    bool noteWrite(bool ok, const QSqlQuery &query);
    bool m_lastWriteDiskFull = false;
    mutable CachedCount m_programmeCount;
    mutable CachedCount m_channelCount;
    struct CachedCategories {
        ChangeMark mark;
        QList<CategoryRow> rows;
    };
    // By category type; the settings tab reads all three on every show.
    mutable QHash<QString, CachedCategories> m_categories;
    struct CachedCategoryCounts {
        ChangeMark mark;
        QHash<int, int> counts;
    };
    mutable QHash<QString, CachedCategoryCounts> m_categoryCounts; // by category type
    struct CachedKindTotal {
        ChangeMark mark;
        CategoryFilter filter;
        int value = 0;
    };
    mutable QHash<QString, CachedKindTotal> m_kindTotals; // by content type
    bool m_warming = false; // warmCategoryReads' read is out
    std::unique_ptr<StoreReader> m_reader;
    std::unique_ptr<UserWriter> m_writer;
    QFuture<void> m_writesReleased; // the writer's release queued by the last close()
};

// "x<id>" for an id of 1 or more, else "u<url>", else empty (not recorded).
[[nodiscard]] QString historyDedupKey(const ContentRow &row);
// Ids as decimal numbers joined by ","; the order carries no meaning.
[[nodiscard]] QString joinIds(const QSet<int> &ids);

} // namespace storage

Q_DECLARE_METATYPE(storage::PlaylistDb::ContentCountsByType)
