// Writer-thread bodies of the three panel content rewrites: each empties its
// table and its kind's category links and inserts the new list in one
// transaction, after computing what it adds and removes.

#include "logger/logger.h"
#include "storage/folding.h"
#include "storage/private/rawstatement.h"
#include "storage/private/readaids.h"
#include "storage/private/sqlutil.h"
#include "storage/syncworker.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace storage {

using detail::errorText;

// What differs between the live, movie and series rewrites; one row per kind.
struct RewriteKind {
    const char *op;        // operation name in messages
    const char *table;
    const char *idColumn;
    const char *linkType;  // content_categories.type
    const char *phase;     // progress phase
    const char *what;      // "live streams", "movies", "series" in the first message
    const char *diffLabel; // "live", "movies", "series" in the diff message
    const char *idLabel;   // "stream" or "series" in the duplicates message
    const char *columns;   // row statement columns, in binding order
    int columnCount;
};

namespace {

constexpr int kRowsPerStatement = 32;
constexpr int kLinksPerStatement = 64;

const RewriteKind kLive{
    "insertLiveStreams", "live_streams", "stream_id", "live", "live", "live streams", "live", "stream",
    "stream_id, num, name, stream_type, stream_icon, epg_channel_id, added, category_id, "
    "category_ids_json, custom_sid, tv_archive, direct_source, tv_archive_duration, folded_name",
    14};
const RewriteKind kMovies{
    "insertVodStreams", "vod_streams", "stream_id", "movie", "vod", "movies", "movies", "stream",
    "stream_id, num, name, title, year, stream_type, stream_icon, rating, rating_5based, added, "
    "category_id, category_ids_json, container_extension, custom_sid, direct_source, folded_name",
    16};
const RewriteKind kSeries{
    "insertSeries", "series", "series_id", "series", "series", "series", "series", "series",
    "series_id, num, name, title, year, stream_type, cover, plot, cast, director, genre, "
    "release_date, last_modified, rating, rating_5based, backdrop_paths_json, youtube_trailer, "
    "episode_run_time, category_id, folded_name",
    20};

// Binds every column of the row from position base on; folded holds the
// search key, which must outlive the execution. The sink is a statement, or
// SameColumns, which compares instead.
template <typename Sink>
void bindRow(Sink &q, const LiveStreamRow &r, const QString &folded, int base)
{
    int i = base;
    q.bind(i++, r.streamId);
    q.bind(i++, r.num);
    q.bind(i++, r.name);
    q.bind(i++, r.streamType);
    q.bind(i++, r.streamIcon);
    q.bind(i++, r.epgChannelId);
    q.bind(i++, r.added);
    q.bind(i++, r.categoryId);
    q.bind(i++, r.categoryIdsJson);
    q.bind(i++, r.customSid);
    q.bind(i++, r.tvArchive);
    q.bind(i++, r.directSource);
    q.bind(i++, r.tvArchiveDuration);
    q.bind(i++, folded);
}

template <typename Sink>
void bindRow(Sink &q, const VodStreamRow &r, const QString &folded, int base)
{
    int i = base;
    q.bind(i++, r.streamId);
    q.bind(i++, r.num);
    q.bind(i++, r.name);
    q.bind(i++, r.title);
    q.bind(i++, r.year);
    q.bind(i++, r.streamType);
    q.bind(i++, r.streamIcon);
    q.bind(i++, r.rating);
    q.bind(i++, r.rating5Based);
    q.bind(i++, r.added);
    q.bind(i++, r.categoryId);
    q.bind(i++, r.categoryIdsJson);
    q.bind(i++, r.containerExtension);
    q.bind(i++, r.customSid);
    q.bind(i++, r.directSource);
    q.bind(i++, folded);
}

template <typename Sink>
void bindRow(Sink &q, const SeriesRow &r, const QString &folded, int base)
{
    int i = base;
    q.bind(i++, r.seriesId);
    q.bind(i++, r.num);
    q.bind(i++, r.name);
    q.bind(i++, r.title);
    q.bind(i++, r.year);
    q.bind(i++, r.streamType);
    q.bind(i++, r.cover);
    q.bind(i++, r.plot);
    q.bind(i++, r.cast);
    q.bind(i++, r.director);
    q.bind(i++, r.genre);
    q.bind(i++, r.releaseDate);
    q.bind(i++, r.lastModified);
    q.bind(i++, r.rating);
    q.bind(i++, r.rating5Based);
    q.bind(i++, r.backdropPathsJson);
    q.bind(i++, r.youtubeTrailer);
    q.bind(i++, r.episodeRunTime);
    q.bind(i++, r.categoryId);
    q.bind(i++, folded);
}

QString folded(const std::optional<QString> &name)
{
    return foldForSearch(name.value_or(QString()));
}

int rowId(const LiveStreamRow &row) { return row.streamId; }
int rowId(const VodStreamRow &row) { return row.streamId; }
int rowId(const SeriesRow &row) { return row.seriesId; }

// The list when present and not empty, else the single id when above 0.
template <typename Row>
QList<int> linkedCategories(const Row &row)
{
    if (row.categoryIds && !row.categoryIds->isEmpty())
        return *row.categoryIds;
    if (row.categoryId && *row.categoryId > 0)
        return {*row.categoryId};
    return {};
}

// "INSERT ... VALUES (?, ?), (?, ?)": count tuples of width marks.
QString valuesList(int width, int count)
{
    QStringList marks;
    for (int i = 0; i < width; ++i)
        marks << u"?"_s;
    const QString tuple = u"(%1)"_s.arg(marks.join(u", "_s));
    QStringList tuples;
    for (int i = 0; i < count; ++i)
        tuples << tuple;
    return tuples.join(u", "_s);
}

// Statements that take a run of rows at once, and one row for the rest.
struct RunStatement {
    RunStatement(const QSqlDatabase &db, const QString &head, int width, int run)
        : one(db, head + valuesList(width, 1)), many(db, head + valuesList(width, run))
    {
    }
    [[nodiscard]] bool valid() const { return one.valid() && many.valid(); }
    [[nodiscard]] QString errorText() const { return !one.valid() ? one.errorText() : many.errorText(); }

    detail::RawStatement one;
    detail::RawStatement many;
};

// The id the next row gets, as AUTOINCREMENT would give it: above every id
// the table ever had. -1 when it cannot be read.
qint64 nextRowId(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    q.prepare(u"SELECT MAX(IFNULL((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
              "IFNULL((SELECT MAX(id) FROM %1), 0)) + 1"_s.arg(table));
    q.addBindValue(table);
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

// True when SQLite would store text exactly as the stored bytes are (the
// file's encoding is UTF-8): ASCII compares in place; other text only when
// it is valid UTF-16, which SQLite and Qt both write as plain UTF-8.
bool sameUtf8(QStringView text, QByteArrayView stored)
{
    if (stored.size() < text.size())
        return false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80)
            break;
        if (uchar(stored[i]) != unit)
            return false;
    }
    if (i == text.size())
        return stored.size() == text.size();
    if (!text.isValidUtf16())
        return false;
    const QByteArray utf8 = text.toUtf8();
    return utf8.size() == stored.size() && std::memcmp(utf8.constData(), stored.data(), size_t(utf8.size())) == 0;
}

// Takes bindRow's values and compares each with the stored row the scan
// stands on, at the same position: a row is unchanged only when writing it
// again would store the very same values (doubles bit for bit; a NaN, which
// SQLite stores as NULL, never passes).
class SameColumns {
public:
    explicit SameColumns(const detail::RawStatement &stored)
        : m_q(stored)
    {
    }
    [[nodiscard]] bool same() const { return m_same; }

    void bind(int pos, int value) { bind(pos, qint64(value)); }
    void bind(int pos, qint64 value)
    {
        m_same = m_same && m_q.columnType(pos) == SQLITE_INTEGER && m_q.columnInt64(pos) == value;
    }
    void bind(int pos, double value)
    {
        m_same = m_same && !std::isnan(value) && m_q.columnType(pos) == SQLITE_FLOAT
            && std::bit_cast<quint64>(m_q.columnDouble(pos)) == std::bit_cast<quint64>(value);
    }
    void bind(int pos, const QString &value)
    {
        if (value.isNull())
            m_same = m_same && m_q.columnType(pos) == SQLITE_NULL;
        else
            m_same = m_same && m_q.columnType(pos) == SQLITE_TEXT && sameUtf8(value, m_q.columnUtf8(pos));
    }
    template <typename T>
    void bind(int pos, const std::optional<T> &value)
    {
        if (value)
            bind(pos, *value);
        else
            m_same = m_same && m_q.columnType(pos) == SQLITE_NULL;
    }

private:
    const detail::RawStatement &m_q;
    bool m_same = true;
};

// Rows that tie in a listing order share a number and a name (the name
// orders ignore ASCII case, as NOCASE does); their ids decide between them.
// This holds while every order's key includes the number and the name (the
// listing descriptors): an order that could tie otherwise needs its own
// groups here. A hash, so two groups may share one: that only keeps fewer
// rows.
template <typename Row>
quint64 tieGroup(const Row &row)
{
    quint64 h = 1469598103934665603ULL;
    const auto mix = [&h](quint64 v) {
        h ^= v;
        h *= 1099511628211ULL;
    };
    mix(row.num ? quint64(quint32(*row.num)) + 1 : 0);
    if (row.name) {
        for (const QChar c : *row.name) {
            const char16_t u = c.unicode();
            mix(u >= u'A' && u <= u'Z' ? u + 32 : u);
        }
    }
    return h;
}

// A stored row as the scan found it.
struct StoredRow {
    qint64 id = 0;
    int listIndex = -1; // the list's row with its panel id, or -1
    bool same = false;  // that row would store exactly these values
};

struct StoredScan {
    bool ok = false;
    QHash<int, QString> removed; // stored rows the list lacks, as readIdentities reads them
    std::vector<StoredRow> rows;
};

// Reads every stored row of the kind, compared with the list's row of the
// same panel id when compare is set.
template <typename Row>
StoredScan scanStored(const QSqlDatabase &db, const RewriteKind &kind, const std::vector<const Row *> &list,
                      const std::vector<QString> &keys, const QHash<int, int> &position, bool compare)
{
    StoredScan scan;
    // id first, then the columns in binding order: name is the third.
    constexpr int kNameColumn = 3;
    // Quoted: a bare "cast" in a result list would start CAST(...).
    QStringList columns = QString::fromLatin1(kind.columns).split(u", "_s);
    for (QString &column : columns)
        column = u"\"%1\""_s.arg(column);
    detail::RawStatement q(db, u"SELECT id, %1 FROM %2"_s.arg(columns.join(u", "_s), QLatin1String(kind.table)));
    if (!q.valid())
        return scan;
    while (q.next()) {
        const int panelId = int(q.columnInt64(1));
        StoredRow stored{q.columnInt64(0), int(position.value(panelId, -1)), false};
        if (stored.listIndex < 0) {
            scan.removed.insert(panelId, storedIdentityName(panelId, q.columnText(kNameColumn)));
        } else if (compare) {
            SameColumns columns(q);
            bindRow(columns, *list[size_t(stored.listIndex)], keys[size_t(stored.listIndex)], 1);
            stored.same = columns.same();
        }
        scan.rows.push_back(stored);
    }
    scan.ok = !q.failed();
    return scan;
}

// The rows of the list that keep their stored row and id. Every row written
// gets a new id above all others, so a kept row may not follow, in the list,
// a written row it ties with, and kept rows that tie keep the list's order:
// then every listing orders ties as a complete rewrite would.
template <typename Row>
std::vector<qint64> keptIds(const std::vector<const Row *> &list, const StoredScan &scan, int &kept)
{
    std::vector<qint64> sameId(list.size(), 0);
    for (const StoredRow &stored : scan.rows) {
        if (stored.same)
            sameId[size_t(stored.listIndex)] = stored.id;
    }
    std::vector<qint64> keptId(list.size(), 0);
    QHash<quint64, qint64> lastKept; // -1 once a row of the group is written
    lastKept.reserve(qsizetype(list.size()));
    kept = 0;
    for (size_t j = 0; j < list.size(); ++j) {
        qint64 &last = lastKept[tieGroup(*list[j])];
        if (sameId[j] > 0 && last >= 0 && sameId[j] > last) {
            keptId[j] = sameId[j];
            last = sameId[j];
            ++kept;
        } else {
            last = -1;
        }
    }
    return keptId;
}

// Stored text is compared as UTF-8, the encoding a new file has.
bool utf8File(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(u"PRAGMA encoding"_s) && q.next() && q.value(0).toString() == "UTF-8"_L1;
}

// A rewrite whose rows to write and delete come to at most a quarter of the
// longer list edits the table in place and keeps its indexes (at one row in
// ten changed, about three times faster than rewriting 200,000 movies); a
// larger change empties the table and rebuilds its indexes, at a cost that
// does not grow with the share changed.
constexpr int kInPlaceShareDivisor = 4;

// (panel id, category id) links of the kind as stored, in key order.
std::vector<std::pair<int, int>> storedLinks(const QSqlDatabase &db, const QString &linkType, QString &error)
{
    std::vector<std::pair<int, int>> links;
    detail::RawStatement q(db, u"SELECT xtream_id, category_id FROM content_categories WHERE type = ? "
                               "ORDER BY xtream_id, category_id"_s);
    if (!q.valid()) {
        error = q.errorText();
        return links;
    }
    q.bind(0, linkType);
    while (q.next())
        links.emplace_back(int(q.columnInt64(0)), int(q.columnInt64(1)));
    if (q.failed())
        error = q.errorText();
    return links;
}

// A large rewrite sorts every rebuilt index's keys. With temporary storage
// in memory SQLite's sorter allocates each key on its own and sorts a
// scattered list; with it on file the keys go into one buffer up to the
// page cache's size, and only a sort larger than that writes a temporary
// file. That makes the builds after a fill of 200,000 movies about a fifth
// cheaper. The
// setting can only change outside a transaction, so it is held from before
// the rewrite begins until after it ends.
class SortInBuffers {
public:
    SortInBuffers(const QSqlDatabase &db, bool large)
        : m_db(db)
    {
        QSqlQuery q(m_db);
        m_set = large && q.exec(u"PRAGMA temp_store = FILE"_s);
    }
    ~SortInBuffers()
    {
        if (!m_set)
            return;
        QSqlQuery q(m_db);
        if (!q.exec(u"PRAGMA temp_store = MEMORY"_s)) {
            qCWarning(logger::lcDatabase()).noquote()
                << u"pragma failed pragma=\"PRAGMA temp_store = MEMORY\" error=\"%1\""_s.arg(errorText(q));
        }
    }
    SortInBuffers(const SortInBuffers &) = delete;
    SortInBuffers &operator=(const SortInBuffers &) = delete;

private:
    QSqlDatabase m_db;
    bool m_set = false;
};

} // namespace

QStringList SyncWorker::dropIndexes(const QString &table)
{
    // Secondary indexes only: the ones behind UNIQUE and PRIMARY KEY have no
    // statement text and stay, so OR IGNORE keeps its meaning. A partial index
    // stays too: it takes only the few rows its condition holds, so following
    // the inserts costs less than a rebuild's scan of the whole table.
    static const QRegularExpression kPartial(u"\\)\\s*WHERE\\s"_s, QRegularExpression::CaseInsensitiveOption);
    QStringList saved;
    QSqlQuery list(m_db);
    list.prepare(u"SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"_s);
    list.addBindValue(table);
    if (!list.exec())
        return {};
    QStringList names;
    while (list.next()) {
        const QString sql = list.value(1).toString();
        if (kPartial.match(sql).hasMatch())
            continue;
        names << list.value(0).toString();
        saved << sql;
    }
    list.finish();
    for (qsizetype i = 0; i < names.size(); ++i) {
        QSqlQuery drop(m_db);
        // Index names come from the schema itself, never from outside input.
        if (!drop.exec(u"DROP INDEX \"%1\""_s.arg(names.at(i)))) {
            saved.remove(i, saved.size() - i); // what could not be dropped needs no re-creation
            break;
        }
    }
    return saved;
}

bool SyncWorker::restoreIndexes(const QStringList &statements, const QString &op)
{
    for (const QString &sql : statements) {
        QSqlQuery create(m_db);
        if (!create.exec(sql)) {
            qCCritical(logger::lcDatabase()).noquote()
                << u"index rebuild failed op=%1 error=\"%2\""_s.arg(op, errorText(create));
            return false;
        }
    }
    return true;
}

template <typename Row>
SyncWriteResult SyncWorker::rewrite(const RewriteKind &kind, const QList<Row> &rows)
{
    const QString op = QLatin1String(kind.op);
    const QString table = QLatin1String(kind.table);
    const QString linkType = QLatin1String(kind.linkType);
    const QString phase = QLatin1String(kind.phase);
    qCInfo(logger::lcPlaylists()).noquote()
        << u"storing %1 count=%2"_s.arg(QLatin1String(kind.what)).arg(rows.size());

    SyncWriteResult result;
    if (!ensureOpen())
        return result;
    const auto logDiff = [&] {
        qCInfo(logger::lcPlaylists()).noquote() << u"%1 diff added=%2 removed=%3"_s.arg(QLatin1String(kind.diffLabel))
                                                       .arg(result.diff.added.size())
                                                       .arg(result.diff.removed.size());
    };
    const auto fail = [&](const QString &message) {
        qCCritical(logger::lcDatabase()).noquote() << message;
        m_db.rollback();
        return result;
    };
    // A failure this rewrite lets pass (a link, the search index) may have
    // made SQLite roll everything back: going on would commit the rest of the
    // list row by row over what was stored.
    const auto lost = [&] { return !detail::inTransaction(m_db); };
    const auto failLost = [&] {
        return fail(u"rewrite aborted table=%1 error=\"the transaction was rolled back\""_s.arg(table));
    };

    const SortInBuffers sorting(m_db, rows.size() >= kBulkRows);
    if (!m_db.transaction()) {
        result.diff = diffIdentities(readIdentities(m_db, table, QLatin1String(kind.idColumn)), identitiesOf(rows));
        logDiff();
        qCCritical(logger::lcDatabase()).noquote()
            << u"begin transaction failed op=%1 error=\"%2\""_s.arg(op, errorText(m_db.lastError()));
        return result;
    }

    // The list as it is stored: the first row of each id, with its search
    // key. The ignore clause would skip the later copies the same way.
    std::vector<const Row *> list;
    list.reserve(size_t(rows.size()));
    QHash<int, int> position;
    position.reserve(rows.size());
    for (const Row &row : rows) {
        if (position.contains(rowId(row)))
            continue;
        position.insert(rowId(row), int(list.size()));
        list.push_back(&row);
    }
    const int duplicates = int(rows.size() - qsizetype(list.size()));
    std::vector<QString> keys;
    keys.reserve(list.size());
    for (const Row *row : list)
        keys.push_back(folded(row->name));

    // The changes are read inside the transaction, from the rows this
    // rewrite then compares and replaces. Rows are compared only when the
    // search index matches the table, so that it can be edited row by row.
    const bool aidsCurrent = detail::readAidsValid(m_db, linkType) && utf8File(m_db);
    StoredScan scan = scanStored(m_db, kind, list, keys, position, aidsCurrent);
    if (scan.ok) {
        // Only the ids on one side count: those the table lacks, named as
        // the list names them (its last copy), and those the list lacks.
        std::vector<bool> stored(list.size(), false);
        for (const StoredRow &row : scan.rows) {
            if (row.listIndex >= 0)
                stored[size_t(row.listIndex)] = true;
        }
        QHash<int, QString> added;
        for (const Row &row : rows) {
            if (!stored[size_t(position.value(rowId(row)))])
                added.insert(rowId(row), identityOf(row));
        }
        result.diff = diffIdentities(scan.removed, added);
    } else {
        scan.rows.clear();
        result.diff = diffIdentities(readIdentities(m_db, table, QLatin1String(kind.idColumn)), identitiesOf(rows));
    }
    logDiff();

    int kept = 0;
    const std::vector<qint64> keptId = scan.ok && aidsCurrent ? keptIds(list, scan, kept)
                                                              : std::vector<qint64>(list.size(), 0);
    const size_t changed = (list.size() - size_t(kept)) + (scan.rows.size() - size_t(kept));
    // In place, kept rows keep the highest id, so the aids must be unmarked
    // before anything changes; when that fails, every row gets a new id.
    const bool inPlace = kept > 0 && changed * kInPlaceShareDivisor <= std::max(list.size(), scan.rows.size())
        && detail::unmarkReadAids(m_db, linkType);

    // Rows get their ids here, so the search index takes each row as it is
    // written instead of reading the table back.
    qint64 nextId = nextRowId(m_db, table);
    if (nextId < 0)
        return fail(u"insert failed table=%1 error=\"%2\""_s.arg(table, errorText(m_db.lastError())));

    QStringList indexes;
    bool aidsOk = false;
    if (inPlace) {
        // Only the rows that change are deleted and written again; the
        // indexes stay and follow them.
        aidsOk = true;
        detail::RawStatement unindex(m_db, u"INSERT INTO %1(%1, rowid, folded_name) SELECT 'delete', id, "
                                           "IFNULL(folded_name, '') FROM %2 WHERE id = ?"_s
                                               .arg(detail::searchIndexTable(linkType), table));
        detail::RawStatement remove(m_db, u"DELETE FROM %1 WHERE id = ?"_s.arg(table));
        if (!remove.valid())
            return fail(u"wipe failed table=%1 error=\"%2\""_s.arg(table, remove.errorText()));
        for (const StoredRow &stored : scan.rows) {
            if (stored.same && keptId[size_t(stored.listIndex)] == stored.id)
                continue;
            if (aidsOk) {
                unindex.bind(0, stored.id);
                if (!unindex.exec()) {
                    detail::logReadAidsFailure(linkType);
                    aidsOk = false;
                    if (lost())
                        return failLost();
                }
            }
            remove.bind(0, stored.id);
            if (!remove.exec())
                return fail(u"wipe failed table=%1 error=\"%2\""_s.arg(table, remove.errorText()));
        }
    } else {
        // A large list goes in faster into a bare table, its indexes built
        // once afterwards in the same transaction; readers keep the old
        // snapshot.
        if (rows.size() >= kBulkRows)
            indexes = dropIndexes(table);
        QSqlQuery wipe(m_db);
        if (!wipe.exec(u"DELETE FROM %1"_s.arg(table)))
            return fail(u"wipe failed table=%1 error=\"%2\""_s.arg(table, errorText(wipe)));
        if (!wipe.exec(u"DELETE FROM content_categories WHERE type = '%1'"_s.arg(linkType))) {
            return fail(u"wipe failed table=content_categories type=%1 error=\"%2\""_s.arg(linkType, errorText(wipe)));
        }
        // The links' lookup index takes each new link at a random place;
        // while the list has at least as many rows as the other kinds have
        // links, building it again over all of them costs less.
        if (rows.size() >= kBulkRows && !indexes.isEmpty()) {
            QSqlQuery others(m_db);
            if (others.exec(u"SELECT COUNT(*) FROM content_categories"_s) && others.next()
                && others.value(0).toLongLong() <= qint64(list.size())) {
                others.finish();
                indexes += dropIndexes(u"content_categories"_s);
            }
        }
        // Every row and link of the kind is gone: the aids start empty too
        // and follow the rows written below.
        aidsOk = detail::clearReadAids(m_db, linkType);
    }
    QHash<int, int> linksPerCategory;
    if (rows.isEmpty()) {
        emit progress(phase, 0, 0);
        if (aidsOk)
            detail::markReadAids(m_db, linkType, linksPerCategory, true);
        result.ok = commitOrRollBack(kind.op);
        return result;
    }

    const QString head = u"INSERT OR IGNORE INTO %1 ( id, %2 ) VALUES "_s.arg(table, QLatin1String(kind.columns));
    RunStatement insert(m_db, head, kind.columnCount + 1, kRowsPerStatement);
    RunStatement link(m_db, u"INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) VALUES "_s,
                      3, kLinksPerStatement);
    if (!insert.valid() || !link.valid()) {
        return fail(u"insert failed table=%1 error=\"%2\""_s.arg(
            table, !insert.valid() ? insert.errorText() : link.errorText()));
    }
    // Rows edited in place go into the search index as they are written; a
    // table filled whole is indexed in one statement once it is complete.
    std::optional<RunStatement> search;
    if (aidsOk && inPlace) {
        search.emplace(m_db, u"INSERT INTO %1 (rowid, folded_name) VALUES "_s.arg(detail::searchIndexTable(linkType)),
                       2, kRowsPerStatement);
        if (!search->valid()) {
            detail::logReadAidsFailure(linkType);
            aidsOk = false;
        }
    }

    const int total = int(rows.size());
    const int step = std::max(50, total / 100);
    emit progress(phase, 0, total);
    int inserted = 0;
    int linkFailures = 0;
    QString firstLinkError;
    // Rows go in several per statement: each execution also rewrites the
    // table's AUTOINCREMENT counter, so fewer executions save a write each.
    // Rows keep the list's order, and so their ids.
    const Row *pending[kRowsPerStatement];
    const QString *pendingKeys[kRowsPerStatement];
    qint64 ids[kRowsPerStatement];
    int pendingCount = 0;
    std::vector<std::pair<int, int>> links; // (xtream id, category id)
    links.reserve(kLinksPerStatement);
    const QString noKey = u""_s; // the index's text for a row without a name
    const auto storeLinks = [&]() {
        if (linkFailures > 0 && lost()) {
            links.clear();
            return;
        }
        const bool full = int(links.size()) == kLinksPerStatement;
        for (size_t i = 0; i < links.size(); ++i) {
            detail::RawStatement &q = full ? link.many : link.one;
            const int base = full ? int(i) * 3 : 0;
            q.bind(base, linkType);
            q.bind(base + 1, links[i].first);
            q.bind(base + 2, links[i].second);
            if ((!full || i + 1 == links.size()) && !q.exec()) {
                if (linkFailures == 0)
                    firstLinkError = q.errorText();
                linkFailures += full ? kLinksPerStatement : 1;
            }
        }
        links.clear();
    };
    const auto addLink = [&](int xtreamId, int categoryId) {
        links.emplace_back(xtreamId, categoryId);
        if (int(links.size()) == kLinksPerStatement)
            storeLinks();
    };
    const auto store = [&]() -> bool {
        const bool full = pendingCount == kRowsPerStatement;
        const int width = kind.columnCount + 1;
        for (int i = 0; i < pendingCount; ++i) {
            detail::RawStatement &q = full ? insert.many : insert.one;
            const int base = full ? i * width : 0;
            q.bind(base, ids[i]);
            bindRow(q, *pending[i], *pendingKeys[i], base + 1);
            if ((!full || i + 1 == pendingCount) && !q.exec()) {
                qCCritical(logger::lcDatabase()).noquote()
                    << u"insert failed table=%1 error=\"%2\""_s.arg(table, q.errorText());
                return false;
            }
        }
        for (int i = 0; search && aidsOk && i < pendingCount; ++i) {
            detail::RawStatement &q = full ? search->many : search->one;
            const int base = full ? i * 2 : 0;
            q.bind(base, ids[i]);
            q.bind(base + 1, pendingKeys[i]->isNull() ? noKey : *pendingKeys[i]);
            if ((!full || i + 1 == pendingCount) && !q.exec()) {
                detail::logReadAidsFailure(linkType);
                aidsOk = false;
            }
        }
        pendingCount = 0;
        return true;
    };
    std::vector<std::pair<int, int>> wanted; // an in-place rewrite's links, compared below
    for (size_t j = 0; j < list.size(); ++j) {
        const Row &row = *list[j];
        if (!inPlace || keptId[j] == 0) {
            pending[pendingCount] = &row;
            pendingKeys[pendingCount] = &keys[j];
            ids[pendingCount] = nextId++;
            if (++pendingCount == kRowsPerStatement && !store()) {
                m_db.rollback();
                return result;
            }
        }
        const int id = rowId(row);
        const QList<int> categories = linkedCategories(row);
        for (qsizetype c = 0; c < categories.size(); ++c) {
            const int categoryId = categories.at(c);
            // A category named twice is one link, counted once.
            if (categoryId <= 0 || categories.indexOf(categoryId) < c)
                continue;
            ++linksPerCategory[categoryId];
            if (inPlace)
                wanted.emplace_back(id, categoryId);
            else
                addLink(id, categoryId);
        }
        if ((linkFailures > 0 || !aidsOk) && lost())
            return failLost();
        ++inserted;
        if (inserted % step == 0)
            emit progress(phase, inserted, total);
    }
    if (!store()) {
        m_db.rollback();
        return result;
    }
    if (inPlace) {
        // Links are keyed by panel id, not by row: only those that come or
        // go are written.
        QString readError;
        const std::vector<std::pair<int, int>> have = storedLinks(m_db, linkType, readError);
        if (!readError.isNull()) {
            return fail(u"wipe failed table=content_categories type=%1 error=\"%2\""_s.arg(linkType, readError));
        }
        std::sort(wanted.begin(), wanted.end());
        std::vector<std::pair<int, int>> gone;
        std::set_difference(have.begin(), have.end(), wanted.begin(), wanted.end(), std::back_inserter(gone));
        detail::RawStatement unlink(
            m_db, u"DELETE FROM content_categories WHERE type = ? AND xtream_id = ? AND category_id = ?"_s);
        for (const auto &[xtreamId, categoryId] : gone) {
            unlink.bind(0, linkType);
            unlink.bind(1, xtreamId);
            unlink.bind(2, categoryId);
            if (!unlink.exec()) {
                return fail(u"wipe failed table=content_categories type=%1 error=\"%2\""_s.arg(linkType,
                                                                                             unlink.errorText()));
            }
        }
        std::vector<std::pair<int, int>> added;
        std::set_difference(wanted.begin(), wanted.end(), have.begin(), have.end(), std::back_inserter(added));
        for (const auto &[xtreamId, categoryId] : added)
            addLink(xtreamId, categoryId);
    }
    storeLinks();
    if (aidsOk && !inPlace && !detail::fillSearchIndex(m_db, linkType)) {
        detail::logReadAidsFailure(linkType);
        aidsOk = false;
    }
    if (lost())
        return failLost();
    if (!restoreIndexes(indexes, op)) {
        m_db.rollback();
        return result;
    }
    // Counts of links that failed would not match the links stored.
    if (aidsOk && linkFailures == 0)
        detail::markReadAids(m_db, linkType, linksPerCategory, !inPlace);
    else if (aidsOk)
        detail::logReadAidsFailure(linkType);
    emit progress(phase, total, total);

    if (duplicates > 0) {
        qCDebug(logger::lcDatabase()).noquote() << u"skipped duplicate %1 ids type=%2 count=%3"_s
                                                       .arg(QLatin1String(kind.idLabel), linkType)
                                                       .arg(duplicates);
    }
    if (linkFailures > 0) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"category map failed type=%1 count=%2 error=\"%3\""_s.arg(linkType).arg(linkFailures).arg(firstLinkError);
    }
    if (lost())
        return failLost();
    result.ok = commitOrRollBack(kind.op);
    return result;
}

namespace {

template <typename Write>
SyncWriteResult notingDiskFull(Write write)
{
    detail::diskFullSeen() = false;
    SyncWriteResult result = write();
    result.diskFull = !result.ok && detail::diskFullSeen();
    return result;
}

} // namespace

SyncWriteResult SyncWorker::doInsertLive(const QList<LiveStreamRow> &rows)
{
    return notingDiskFull([&] { return rewrite(kLive, rows); });
}

SyncWriteResult SyncWorker::doInsertVod(const QList<VodStreamRow> &rows)
{
    return notingDiskFull([&] { return rewrite(kMovies, rows); });
}

SyncWriteResult SyncWorker::doInsertSeries(const QList<SeriesRow> &rows)
{
    return notingDiskFull([&] { return rewrite(kSeries, rows); });
}

} // namespace storage
