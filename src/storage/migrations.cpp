/*
 * Brings an open playlist file up to the expected schema, then adds the indexes that only make
 * reads faster. Each numbered step is a list of SQL statements; migrate() reads the highest
 * recorded version and runs the later steps in ascending order inside one transaction, recording
 * each in schema_version, so a failed run leaves the file at its old version. Steps build on one
 * another and a file never repeats one it has passed, so a schema change belongs in a new step.
 * ensureSpeedIndexes() stands outside the numbering: it compares index names with sqlite_master
 * and needs the tables that migrate() makes.
 */
#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/folding.h"
#include "storage/private/listing.h"
#include "storage/private/migrations.h"
#include "storage/private/sqlutil.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace storage {

using detail::errorText;

namespace {
// Builds quicker than this are not worth a log line (every fresh file makes them all).
constexpr qint64 kSlowIndexBuildMs = 50;
} // namespace

namespace detail {

namespace {

// Steps 3 and 8 both walk this list, and step 8 drops the indexes and columns that step 3 made. A
// table added here would change both old steps: a new file would get the column, a file already
// past version 8 would not.
const char *const kFoldedTables[] = {"live_streams", "vod_streams", "series", "m3u_channels"};

// Gives the statements of one step in the order they must run. A version without a case yields an
// empty list, which runMigrationStep() would still record as applied, so raising kSchemaVersion
// needs a matching case here.
QStringList buildStep(int version)
{
    switch (version) {
    // schema_version has to be made in this step, because the step ends by inserting its own row
    // there. The words for one type differ between tables: categories.type takes 'vod' where
    // content_categories.type takes 'movie', and the CHECK constraints refuse the other word. Only
    // m3u_channels declares a reference to categories; its category_id turns NULL when the
    // category is deleted. The three-column primary key of content_categories lets an item belong
    // to several categories but refuses the same link twice.
    case 1:
        return {
            QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL PRIMARY KEY, "
                           "applied_at INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE meta (key TEXT NOT NULL PRIMARY KEY, value TEXT)"),
            QStringLiteral("CREATE TABLE categories (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "xtream_id INTEGER, "
                           "type TEXT NOT NULL CHECK (type IN ('live', 'vod', 'series')), "
                           "name TEXT NOT NULL, parent_id INTEGER NOT NULL DEFAULT 0, "
                           "sort_index INTEGER NOT NULL DEFAULT 0, UNIQUE (type, name))"),
            QStringLiteral("CREATE INDEX idx_categories_type ON categories(type)"),
            QStringLiteral("CREATE TABLE live_streams (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "stream_id INTEGER NOT NULL UNIQUE, num INTEGER, name TEXT, stream_type TEXT, "
                           "stream_icon TEXT, epg_channel_id TEXT, added INTEGER, category_id INTEGER, "
                           "category_ids_json TEXT, custom_sid INTEGER, tv_archive INTEGER, "
                           "direct_source TEXT, tv_archive_duration INTEGER)"),
            QStringLiteral("CREATE INDEX idx_live_streams_name ON live_streams(name)"),
            QStringLiteral("CREATE TABLE vod_streams (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "stream_id INTEGER NOT NULL UNIQUE, num INTEGER, name TEXT, title TEXT, "
                           "year TEXT, stream_type TEXT, stream_icon TEXT, rating REAL, "
                           "rating_5based REAL, added INTEGER, category_id INTEGER, "
                           "category_ids_json TEXT, container_extension TEXT, custom_sid TEXT, "
                           "direct_source TEXT)"),
            QStringLiteral("CREATE INDEX idx_vod_streams_name ON vod_streams(name)"),
            QStringLiteral("CREATE TABLE series (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "series_id INTEGER NOT NULL UNIQUE, num INTEGER, name TEXT, title TEXT, "
                           "year TEXT, stream_type TEXT, cover TEXT, plot TEXT, cast TEXT, "
                           "director TEXT, genre TEXT, release_date INTEGER, last_modified INTEGER, "
                           "rating REAL, rating_5based REAL, backdrop_paths_json TEXT, "
                           "youtube_trailer TEXT, episode_run_time INTEGER, category_id INTEGER)"),
            QStringLiteral("CREATE INDEX idx_series_name ON series(name)"),
            QStringLiteral("CREATE TABLE m3u_channels (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "category_id INTEGER REFERENCES categories(id) ON DELETE SET NULL, "
                           "sort_index INTEGER NOT NULL DEFAULT 0, duration REAL, name TEXT, url TEXT, "
                           "kind TEXT, season_number INTEGER, episode_number INTEGER, tvg_id TEXT, "
                           "tvg_name TEXT, tvg_logo TEXT, tvg_chno TEXT, tvg_shift TEXT, "
                           "tvg_language TEXT, tvg_country TEXT, tvg_url TEXT, group_title TEXT, "
                           "ext_grp TEXT, extras_json TEXT, http_user_agent TEXT, http_referrer TEXT, "
                           "http_cookie TEXT, http_headers_json TEXT, kodi_props_json TEXT)"),
            QStringLiteral("CREATE INDEX idx_m3u_channels_category ON m3u_channels(category_id)"),
            QStringLiteral("CREATE INDEX idx_m3u_channels_name ON m3u_channels(name)"),
            QStringLiteral("CREATE TABLE content_categories ("
                           "type TEXT NOT NULL CHECK (type IN ('live', 'movie', 'series')), "
                           "xtream_id INTEGER NOT NULL, category_id INTEGER NOT NULL, "
                           "PRIMARY KEY (type, xtream_id, category_id))"),
            QStringLiteral("CREATE INDEX idx_content_categories_lookup ON content_categories(type, category_id)"),
        };
    // UNIQUE (type, xtream_id) allows one favourite per item. The same number may still stand once
    // as 'live' and once as 'movie', since ids are compared only within a type.
    case 2:
        return {
            QStringLiteral("CREATE TABLE favorites (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "type TEXT NOT NULL CHECK (type IN ('live', 'movie', 'series')), "
                           "xtream_id INTEGER NOT NULL, name TEXT NOT NULL DEFAULT '', "
                           "icon_url TEXT NOT NULL DEFAULT '', added_at INTEGER NOT NULL DEFAULT 0, "
                           "UNIQUE (type, xtream_id))"),
            QStringLiteral("CREATE INDEX idx_favorites_type ON favorites(type)"),
            QStringLiteral("CREATE INDEX idx_favorites_added ON favorites(added_at DESC)"),
        };
    // The folded name is a generated column here, computed by SQLite from name. It is VIRTUAL
    // because ALTER TABLE cannot add a STORED generated column; the index is what keeps the
    // computed values on disk.
    case 3: {
        QStringList statements;
        const QString fold = sqlFoldExpression("name");
        for (const char *table : kFoldedTables) {
            const QString t = QString::fromLatin1(table);
            // Both values go into one arg() call, which substitutes in a single pass, so a percent
            // sign inside the fold expression cannot be taken for a placeholder. For live_streams
            // the index is named idx_live_streams_folded, the name that step 8 relies on when it
            // drops it.
            statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN folded_name TEXT GENERATED ALWAYS AS (%2) VIRTUAL")
                              .arg(t, fold)
                       << QStringLiteral("CREATE INDEX idx_%1_folded ON %1(folded_name)").arg(t);
        }
        return statements;
    }
    // stop_utc may be NULL while channel_id and start_utc may not, so a read of the guide has to
    // allow for programmes without an end.
    case 4:
        return {
            QStringLiteral("CREATE TABLE epg_programmes (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "channel_id TEXT NOT NULL, start_utc INTEGER NOT NULL, stop_utc INTEGER, "
                           "title TEXT, description TEXT)"),
            QStringLiteral("CREATE INDEX idx_epg_programmes_channel_start ON epg_programmes(channel_id, start_utc)"),
            QStringLiteral("CREATE INDEX idx_epg_programmes_start ON epg_programmes(start_utc)"),
        };
    // The new index begins with the same two columns as the old one, so lookups by channel and
    // start are still served, and stop_utc can now be read from the index without a visit to the
    // table row.
    case 5:
        return {
            QStringLiteral("DROP INDEX IF EXISTS idx_epg_programmes_channel_start"),
            QStringLiteral("CREATE INDEX idx_epg_programmes_channel_start_stop ON epg_programmes(channel_id, start_utc, stop_utc)"),
        };
    // SQLite cannot alter a UNIQUE constraint in place, so the table is rebuilt: create, copy,
    // drop, rename. Ids are copied too, which keeps m3u_channels.category_id pointing at the same
    // rows. Two live categories of one name with xtream_id 5 and 9 were refused before and are now
    // both allowed; a second row with the same type and xtream_id is skipped by OR IGNORE. NULL
    // ids never collide, as SQLite treats them as distinct. Dropping the old table takes its index
    // along, hence the last statement.
    case 6:
        return {
            QStringLiteral("CREATE TABLE categories_v6 (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                           "xtream_id INTEGER, "
                           "type TEXT NOT NULL CHECK (type IN ('live', 'vod', 'series')), "
                           "name TEXT NOT NULL, parent_id INTEGER NOT NULL DEFAULT 0, "
                           "sort_index INTEGER NOT NULL DEFAULT 0, UNIQUE (type, xtream_id))"),
            QStringLiteral("INSERT OR IGNORE INTO categories_v6 (id, xtream_id, type, name, parent_id, sort_index) "
                           "SELECT id, xtream_id, type, name, parent_id, sort_index FROM categories"),
            QStringLiteral("DROP TABLE categories"),
            QStringLiteral("ALTER TABLE categories_v6 RENAME TO categories"),
            QStringLiteral("CREATE INDEX idx_categories_type ON categories(type)"),
        };
    // The primary key leaves room for one saved position per film or episode. series_id defaults
    // to 0, and its index finds the episodes of one series without a scan.
    case 7:
        return {
            QStringLiteral("CREATE TABLE watch_progress ("
                           "type TEXT NOT NULL CHECK (type IN ('movie', 'episode')), "
                           "xtream_id INTEGER NOT NULL, series_id INTEGER NOT NULL DEFAULT 0, "
                           "position_secs INTEGER NOT NULL DEFAULT 0, "
                           "duration_secs INTEGER NOT NULL DEFAULT 0, "
                           "updated_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (type, xtream_id))"),
            QStringLiteral("CREATE INDEX idx_watch_progress_series ON watch_progress(series_id)"),
        };
    // Swaps the generated column of step 3 for a plain one that the program fills itself. The
    // index must go first, because SQLite refuses to drop a column that an index uses. The new
    // column starts as NULL in the existing rows; backfillFoldedNames(), called later in open(),
    // looks after those.
    case 8: {
        QStringList statements;
        for (const char *table : kFoldedTables) {
            const QString t = QString::fromLatin1(table);
            statements << QStringLiteral("DROP INDEX idx_%1_folded").arg(t)
                       << QStringLiteral("ALTER TABLE %1 DROP COLUMN folded_name").arg(t)
                       << QStringLiteral("ALTER TABLE %1 ADD COLUMN folded_name TEXT").arg(t)
                       << QStringLiteral("CREATE INDEX idx_%1_folded ON %1(folded_name)").arg(t);
        }
        return statements;
    }
    // SQLite accepts a NOT NULL column on an existing table only with a default that is not NULL;
    // favourites already stored get the empty string.
    case 9:
        return {QStringLiteral("ALTER TABLE favorites ADD COLUMN url TEXT NOT NULL DEFAULT ''")};
    // Entries are kept apart by type and dedup_key rather than by xtream_id, which may stay at its
    // default of 0 for many rows. The index on type and descending played_at gives the latest
    // entries of one type without sorting.
    case 10:
        return {
            QStringLiteral("CREATE TABLE watch_history (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "type TEXT NOT NULL CHECK (type IN ('live', 'movie', 'episode')), "
                           "xtream_id INTEGER NOT NULL DEFAULT 0, series_id INTEGER NOT NULL DEFAULT 0, "
                           "dedup_key TEXT NOT NULL, name TEXT NOT NULL DEFAULT '', folded_name TEXT, "
                           "icon_url TEXT NOT NULL DEFAULT '', url TEXT NOT NULL DEFAULT '', "
                           "category TEXT NOT NULL DEFAULT '', played_at INTEGER NOT NULL DEFAULT 0, "
                           "UNIQUE (type, dedup_key))"),
            QStringLiteral("CREATE INDEX idx_watch_history_type_played ON watch_history(type, played_at DESC)"),
            QStringLiteral("CREATE INDEX idx_watch_history_folded ON watch_history(folded_name)"),
        };
    case 11: {
        // No read walks the panel tables by plain name or folded name (search
        // matches inside names, listings have their own order indexes), yet
        // every bulk rewrite rebuilt both. Only the open's backfill looks for
        // unfolded rows: a partial index holds just those, none once filled.
        QStringList statements;
        // m3u_channels is left out on purpose: it keeps its plain name index from step 1 and its
        // folded index from step 8.
        for (const char *table : {"live_streams", "vod_streams", "series"}) {
            const QString t = QString::fromLatin1(table);
            statements << QStringLiteral("DROP INDEX IF EXISTS idx_%1_name").arg(t)
                       << QStringLiteral("DROP INDEX IF EXISTS idx_%1_folded").arg(t)
                       << QStringLiteral("CREATE INDEX idx_%1_unfolded ON %1(folded_name) WHERE folded_name IS NULL")
                              .arg(t);
        }
        return statements;
    }
    default:
        return {};
    }
}

} // namespace

// Hands out a reference to a list that lives as long as the program, so callers may keep it. A
// version below 1 or above kSchemaVersion gets an empty list instead of reading past the array.
const QStringList &migrationStatements(int version)
{
    // Built once, on first use. The array has one slot more than there are versions so that the
    // version itself is the index; slot 0 stays empty.
    static const std::array<QStringList, PlaylistDb::kSchemaVersion + 1> steps = [] {
        std::array<QStringList, PlaylistDb::kSchemaVersion + 1> all;
        for (int v = 1; v <= PlaylistDb::kSchemaVersion; ++v)
            all[v] = buildStep(v);
        return all;
    }();
    static const QStringList none;
    if (version < 1 || version > PlaylistDb::kSchemaVersion)
        return none;
    return steps[version];
}

} // namespace detail

// A closed store, a file without the schema_version table and a failed query all give 0. If the
// table does exist and only its read failed, migrate() starts at step 1, whose first CREATE TABLE
// then fails, and the rollback leaves the content untouched.
int PlaylistDb::schemaVersion() const
{
    if (!isOpen())
        return 0;
    QSqlQuery query(m_db);
    // Asking sqlite_master first keeps a brand-new file from logging an error for a table it
    // cannot have yet.
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='schema_version'"))) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("schema version probe failed error=\"%1\"").arg(errorText(query));
        return 0;
    }
    if (!query.next())
        return 0;
    query.finish();
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version"))) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("schema version read failed error=\"%1\"").arg(errorText(query));
        return 0;
    }
    // MAX over an empty table still returns one row, holding NULL, and toInt() turns that into 0.
    return query.next() ? query.value(0).toInt() : 0;
}

// Adds a row per step instead of updating one, so the table keeps the time of every upgrade.
// version is the primary key: recording the same step twice fails.
bool PlaylistDb::recordSchemaVersion(int version)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (?, ?)"));
    query.addBindValue(version);
    query.addBindValue(detail::nowMs());
    if (!query.exec()) {
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("schema version insert failed error=\"%1\"").arg(errorText(query));
        return false;
    }
    return true;
}

// Stops at the first statement that fails and does not undo the earlier ones; the caller owns the
// transaction and must roll back.
bool PlaylistDb::runMigrationStep(const QStringList &statements, int version)
{
    for (const QString &sql : statements) {
        QSqlQuery query(m_db);
        if (!query.exec(sql)) {
            qCCritical(logger::lcDatabase()).noquote()
                << QStringLiteral("migration failed version=v%1 error=\"%2\" sql=\"%3\"")
                       .arg(QString::number(version), errorText(query), sql);
            return false;
        }
    }
    // Recorded last, so the version row exists only when all statements of the step went through,
    // and for step 1 only after its table has been created.
    return recordSchemaVersion(version);
}

// Must run before anything that relies on the current tables. On false the file keeps its old
// version, and open() closes the connection.
bool PlaylistDb::migrate()
{
    if (!isOpen())
        return false;
    const int found = schemaVersion();
    // A file with a higher version than this one knows is accepted as it stands and nothing is
    // changed in it. openBeside() is stricter and wants the exact version.
    if (found > kSchemaVersion - 1)
        return true;
    qCDebug(logger::lcDatabase()).noquote()
        << QStringLiteral("migrating schema from=%1 to=%2").arg(QString::number(found), QString::number(kSchemaVersion));

    {
        // Table rebuilds (version 6) must not trip the M3U channels' reference.
        QSqlQuery off(m_db);
        off.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    }
    if (!m_db.transaction()) {
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("migration begin failed error=\"%1\"").arg(errorText(m_db.lastError()));
        return false;
    }
    // One transaction spans all steps: with 9 found and 11 wanted, 10 and 11 run in turn, and if
    // 11 fails the work and the version row of 10 are rolled back as well.
    for (int version = found + 1; version <= kSchemaVersion; ++version) {
        if (!runMigrationStep(detail::migrationStatements(version), version)) {
            m_db.rollback();
            return false;
        }
    }
    if (!m_db.commit()) {
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("migration commit failed error=\"%1\"").arg(errorText(m_db.lastError()));
        m_db.rollback();
        return false;
    }
    // Enforcement belongs to the connection, not to the file, and can be switched back only once
    // the transaction has ended.
    QSqlQuery on(m_db);
    on.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

// Indexes beyond the numbered schema that only speed up reads. Created at
// open when missing, so files of any age get them; they change no table and
// no result, so the schema version stays as it is. Each one slows every bulk
// write of its table, so only those are kept without which a read misses its
// goal: the on-air read, the search scan and the deep listing pages (those
// come from the listing descriptors, with the orders they serve).
bool PlaylistDb::ensureSpeedIndexes()
{
    // On-air read: the longest duration bounds the scan to programmes that
    // can still be running; the covering index reads those candidates.
    QList<detail::IndexStatement> indexes = {
        {QStringLiteral("idx_epg_programmes_duration"),
         QStringLiteral(
             "CREATE INDEX IF NOT EXISTS idx_epg_programmes_duration ON epg_programmes((stop_utc - start_utc))")},
        {QStringLiteral("idx_epg_programmes_open_ended"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS idx_epg_programmes_open_ended ON epg_programmes(start_utc) WHERE "
                        "stop_utc IS NULL")},
        {QStringLiteral("idx_epg_programmes_on_air"),
         QStringLiteral("CREATE INDEX IF NOT EXISTS idx_epg_programmes_on_air ON epg_programmes(start_utc, stop_utc, "
                        "channel_id)")},
    };
    // The difference stop_utc - start_utc is NULL for a programme without an end, which is why
    // such rows have a partial index of their own. As an example of the bound: if the longest
    // programme lasts 4 hours, one still running at 20:00 cannot have started before 16:00.
    indexes += detail::listingIndexStatements();

    // The names found before this run decide both what is built and what is dropped. If the query
    // fails the set stays empty: each CREATE is then tried, and nothing is dropped.
    QSet<QString> present;
    {
        QSqlQuery existing(m_db);
        if (existing.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))) {
            while (existing.next())
                present.insert(existing.value(0).toString());
        }
    }
    // On a fresh file every index is built over empty tables at creation;
    // only a big file from an older release pays here, on the GUI thread, so
    // a slow build is logged with its time.
    bool ok = true;
    for (const detail::IndexStatement &index : std::as_const(indexes)) {
        const QString &name = index.name;
        // Only the name is compared. An index whose definition changes therefore needs a new name,
        // or files that hold the old one will keep it.
        if (present.contains(name))
            continue;
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(m_db);
        if (!query.exec(index.sql)) {
            qCWarning(logger::lcDatabase()).noquote()
                << QStringLiteral("speed index failed name=%1 error=\"%2\"").arg(name, errorText(query));
            // One failure does not stop the others from being built, but it does keep every
            // superseded index in place below.
            ok = false;
            continue;
        }
        if (timer.elapsed() >= kSlowIndexBuildMs)
            qCInfo(logger::lcDatabase()).noquote()
                << QStringLiteral("speed index built name=%1 elapsedMs=%2").arg(name, QString::number(timer.elapsed()));
    }
    // Indexes their successors above replace; keeping them only slows each
    // rewrite. idx_epg_programmes_on_air begins with start_utc and serves
    // every read the plain start index served; the movie and series name
    // indexes held the case-minding order.
    static const char *const kSuperseded[] = {
        "idx_epg_programmes_start", "idx_vod_streams_order_name", "idx_vod_streams_order_name_desc",
        "idx_series_order_name", "idx_series_order_name_desc",
    };
    for (const char *superseded : kSuperseded) {
        const QString name = QLatin1String(superseded);
        // An old index goes only when all its possible successors are there, so a failed build
        // never leaves a read without either. On a new file this also removes
        // idx_epg_programmes_start, which step 4 has just made.
        if (!ok || !present.contains(name))
            continue;
        QSqlQuery drop(m_db);
        if (!drop.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(name)))
            qCWarning(logger::lcDatabase()).noquote()
                << QStringLiteral("superseded index drop failed name=%1 error=\"%2\"").arg(name, errorText(drop));
    }
    // open() does not act on this result: a missing speed index makes reads slower, not wrong.
    return ok;
}

} // namespace storage
