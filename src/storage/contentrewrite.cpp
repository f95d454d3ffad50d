// Writer-thread bodies of the three panel content rewrites: each empties its
// table and its kind's category links and inserts the new list in one
// transaction, after computing what it adds and removes.

#include "logger/logger.h"
#include "storage/folding.h"
#include "storage/private/rawstatement.h"
#include "storage/private/readaids.h"
#include "storage/private/sqlutil.h"
#include "storage/syncworker.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <QHash>
#include <QSet>

#include <algorithm>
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
// search key, which must outlive the execution.
void bindRow(detail::RawStatement &q, const LiveStreamRow &r, const QString &folded, int base)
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

void bindRow(detail::RawStatement &q, const VodStreamRow &r, const QString &folded, int base)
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

void bindRow(detail::RawStatement &q, const SeriesRow &r, const QString &folded, int base)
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

} // namespace

QStringList SyncWorker::dropIndexes(const QString &table)
{
    // Secondary indexes only: the ones behind UNIQUE and PRIMARY KEY have no
    // statement text and stay, so OR IGNORE keeps its meaning.
    QStringList saved;
    QSqlQuery list(m_db);
    list.prepare(u"SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"_s);
    list.addBindValue(table);
    if (!list.exec())
        return {};
    QStringList names;
    while (list.next()) {
        names << list.value(0).toString();
        saved << list.value(1).toString();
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

    result.diff = diffIdentities(readIdentities(m_db, table, QLatin1String(kind.idColumn)), identitiesOf(rows));
    qCInfo(logger::lcPlaylists()).noquote() << u"%1 diff added=%2 removed=%3"_s.arg(QLatin1String(kind.diffLabel))
                                                   .arg(result.diff.added.size())
                                                   .arg(result.diff.removed.size());

    if (!m_db.transaction()) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"begin transaction failed op=%1 error=\"%2\""_s.arg(op, errorText(m_db.lastError()));
        return result;
    }
    // Rows get their ids here, so the search index takes each row as it is
    // written instead of reading the table back.
    qint64 nextId = nextRowId(m_db, table);
    if (nextId < 0) {
        qCCritical(logger::lcDatabase()).noquote() << u"insert failed table=%1 error=\"%2\""_s.arg(
            table, errorText(m_db.lastError()));
        m_db.rollback();
        return result;
    }
    // A large list goes in faster into a bare table, its indexes built once
    // afterwards in the same transaction; readers keep the old snapshot.
    const QStringList indexes = rows.size() >= kBulkRows ? dropIndexes(table) : QStringList();
    {
        QSqlQuery wipe(m_db);
        if (!wipe.exec(u"DELETE FROM %1"_s.arg(table))) {
            qCCritical(logger::lcDatabase()).noquote()
                << u"wipe failed table=%1 error=\"%2\""_s.arg(table, errorText(wipe));
            m_db.rollback();
            return result;
        }
        if (!wipe.exec(u"DELETE FROM content_categories WHERE type = '%1'"_s.arg(linkType))) {
            qCCritical(logger::lcDatabase()).noquote()
                << u"wipe failed table=content_categories type=%1 error=\"%2\""_s.arg(linkType, errorText(wipe));
            m_db.rollback();
            return result;
        }
    }
    // Every row and link of the kind is gone: the aids start empty too and
    // follow the rows written below.
    bool aidsOk = detail::clearReadAids(m_db, linkType);
    QHash<int, int> linksPerCategory;
    if (rows.isEmpty()) {
        emit progress(phase, 0, 0);
        if (aidsOk)
            detail::markReadAids(m_db, linkType, linksPerCategory);
        result.ok = commitOrRollBack(kind.op);
        return result;
    }

    const QString head = u"INSERT OR IGNORE INTO %1 ( id, %2 ) VALUES "_s.arg(table, QLatin1String(kind.columns));
    RunStatement insert(m_db, head, kind.columnCount + 1, kRowsPerStatement);
    RunStatement link(m_db, u"INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) VALUES "_s,
                      3, kLinksPerStatement);
    if (!insert.valid() || !link.valid()) {
        qCCritical(logger::lcDatabase()).noquote() << u"insert failed table=%1 error=\"%2\""_s.arg(
            table, !insert.valid() ? insert.errorText() : link.errorText());
        m_db.rollback();
        return result;
    }
    std::optional<RunStatement> search;
    if (aidsOk) {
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
    int duplicates = 0;
    int linkFailures = 0;
    QString firstLinkError;
    // Rows go in several per statement: each execution also rewrites the
    // table's AUTOINCREMENT counter, so fewer executions save a write each.
    // The table was emptied above, so the only row the ignore clause can skip
    // is a second one with an id already in this list; those are left out
    // here instead, and rows keep their order and so their ids.
    QSet<int> seen;
    seen.reserve(total);
    std::vector<const Row *> pending;
    pending.reserve(kRowsPerStatement);
    QString keys[kRowsPerStatement];
    qint64 ids[kRowsPerStatement];
    std::vector<std::pair<int, int>> links; // (xtream id, category id)
    links.reserve(kLinksPerStatement);
    const QString noKey = u""_s; // the index's text for a row without a name
    const auto storeLinks = [&]() {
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
    const auto store = [&]() -> bool {
        const bool full = int(pending.size()) == kRowsPerStatement;
        const int width = kind.columnCount + 1;
        for (size_t i = 0; i < pending.size(); ++i) {
            detail::RawStatement &q = full ? insert.many : insert.one;
            const int base = full ? int(i) * width : 0;
            keys[i] = folded(pending[i]->name);
            ids[i] = nextId++;
            q.bind(base, ids[i]);
            bindRow(q, *pending[i], keys[i], base + 1);
            if ((!full || i + 1 == pending.size()) && !q.exec()) {
                qCCritical(logger::lcDatabase()).noquote()
                    << u"insert failed table=%1 error=\"%2\""_s.arg(table, q.errorText());
                return false;
            }
        }
        for (size_t i = 0; aidsOk && i < pending.size(); ++i) {
            detail::RawStatement &q = full ? search->many : search->one;
            const int base = full ? int(i) * 2 : 0;
            q.bind(base, ids[i]);
            q.bind(base + 1, keys[i].isNull() ? noKey : keys[i]);
            if ((!full || i + 1 == pending.size()) && !q.exec()) {
                detail::logReadAidsFailure(linkType);
                aidsOk = false;
            }
        }
        for (const Row *row : pending) {
            const int id = rowId(*row);
            const QList<int> categories = linkedCategories(*row);
            for (qsizetype c = 0; c < categories.size(); ++c) {
                const int categoryId = categories.at(c);
                // A category named twice is one link, counted once.
                if (categoryId <= 0 || categories.indexOf(categoryId) < c)
                    continue;
                links.emplace_back(id, categoryId);
                ++linksPerCategory[categoryId];
                if (int(links.size()) == kLinksPerStatement)
                    storeLinks();
            }
            ++inserted;
            if (inserted % step == 0)
                emit progress(phase, inserted, total);
        }
        pending.clear();
        return true;
    };
    for (const Row &row : rows) {
        if (seen.contains(rowId(row))) {
            ++duplicates;
            continue;
        }
        seen.insert(rowId(row));
        pending.push_back(&row);
        if (int(pending.size()) == kRowsPerStatement && !store()) {
            m_db.rollback();
            return result;
        }
    }
    if (!store()) {
        m_db.rollback();
        return result;
    }
    storeLinks();
    if (!restoreIndexes(indexes, op)) {
        m_db.rollback();
        return result;
    }
    // Counts of links that failed would not match the links stored.
    if (aidsOk && linkFailures == 0)
        detail::markReadAids(m_db, linkType, linksPerCategory);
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
    result.ok = commitOrRollBack(kind.op);
    return result;
}

SyncWriteResult SyncWorker::doInsertLive(const QList<LiveStreamRow> &rows)
{
    return rewrite(kLive, rows);
}

SyncWriteResult SyncWorker::doInsertVod(const QList<VodStreamRow> &rows)
{
    return rewrite(kMovies, rows);
}

SyncWriteResult SyncWorker::doInsertSeries(const QList<SeriesRow> &rows)
{
    return rewrite(kSeries, rows);
}

} // namespace storage
