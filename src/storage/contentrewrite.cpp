// Writer-thread bodies of the three panel content rewrites: each empties its
// table and its kind's category links and inserts the new list in one
// transaction, after computing what it adds and removes.

#include "logger/logger.h"
#include "storage/folding.h"
#include "storage/private/readaids.h"
#include "storage/private/sqlutil.h"
#include "storage/syncworker.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>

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

// Absent values bind NULL of the column's type.
QVariant v(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}
QVariant v(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<qint64>());
}
QVariant v(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}
QVariant v(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<QString>());
}

QString folded(const std::optional<QString> &name)
{
    return foldForSearch(name.value_or(QString()));
}

int rowId(const LiveStreamRow &row) { return row.streamId; }
int rowId(const VodStreamRow &row) { return row.streamId; }
int rowId(const SeriesRow &row) { return row.seriesId; }

void bindRow(QSqlQuery &q, const LiveStreamRow &r)
{
    const QVariant values[] = {r.streamId,        v(r.num),         v(r.name),          v(r.streamType),
                               v(r.streamIcon),   v(r.epgChannelId), v(r.added),        v(r.categoryId),
                               v(r.categoryIdsJson), v(r.customSid), v(r.tvArchive),    v(r.directSource),
                               v(r.tvArchiveDuration), folded(r.name)};
    for (int i = 0; i < int(std::size(values)); ++i)
        q.bindValue(i, values[i]);
}

void bindRow(QSqlQuery &q, const VodStreamRow &r)
{
    const QVariant values[] = {r.streamId,      v(r.num),          v(r.name),         v(r.title),
                               v(r.year),       v(r.streamType),   v(r.streamIcon),   v(r.rating),
                               v(r.rating5Based), v(r.added),      v(r.categoryId),   v(r.categoryIdsJson),
                               v(r.containerExtension), v(r.customSid), v(r.directSource), folded(r.name)};
    for (int i = 0; i < int(std::size(values)); ++i)
        q.bindValue(i, values[i]);
}

void bindRow(QSqlQuery &q, const SeriesRow &r)
{
    const QVariant values[] = {r.seriesId,     v(r.num),          v(r.name),        v(r.title),
                               v(r.year),      v(r.streamType),   v(r.cover),       v(r.plot),
                               v(r.cast),      v(r.director),     v(r.genre),       v(r.releaseDate),
                               v(r.lastModified), v(r.rating),    v(r.rating5Based), v(r.backdropPathsJson),
                               v(r.youtubeTrailer), v(r.episodeRunTime), v(r.categoryId), folded(r.name)};
    for (int i = 0; i < int(std::size(values)); ++i)
        q.bindValue(i, values[i]);
}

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
    if (rows.isEmpty()) {
        emit progress(phase, 0, 0);
        detail::refreshReadAids(m_db, linkType);
        result.ok = commitOrRollBack(kind.op);
        return result;
    }

    QStringList marks;
    for (int i = 0; i < kind.columnCount; ++i)
        marks << u"?"_s;
    QSqlQuery insert(m_db);
    QSqlQuery link(m_db);
    if (!insert.prepare(u"INSERT OR IGNORE INTO %1 ( %2 ) VALUES (%3)"_s.arg(
            table, QLatin1String(kind.columns), marks.join(u", "_s)))
        || !link.prepare(u"INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) "
                         "VALUES ('%1', ?, ?)"_s.arg(linkType))) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"insert failed table=%1 error=\"%2\""_s.arg(table, errorText(insert.lastError().isValid() ? insert : link));
        m_db.rollback();
        return result;
    }

    const int total = int(rows.size());
    const int step = std::max(50, total / 100);
    emit progress(phase, 0, total);
    int inserted = 0;
    int duplicates = 0;
    int linkFailures = 0;
    QString firstLinkError;
    for (const Row &row : rows) {
        bindRow(insert, row);
        if (!insert.exec()) {
            qCCritical(logger::lcDatabase()).noquote()
                << u"insert failed table=%1 error=\"%2\""_s.arg(table, errorText(insert));
            insert.finish();
            link.finish();
            m_db.rollback();
            return result;
        }
        if (insert.numRowsAffected() < 1) {
            ++duplicates;
            continue;
        }
        const int id = rowId(row);
        for (int categoryId : linkedCategories(row)) {
            if (categoryId <= 0)
                continue;
            link.bindValue(0, id);
            link.bindValue(1, categoryId);
            if (!link.exec()) {
                if (linkFailures++ == 0)
                    firstLinkError = errorText(link);
            }
        }
        ++inserted;
        if (inserted % step == 0)
            emit progress(phase, inserted, total);
    }
    insert.finish();
    link.finish();
    if (!restoreIndexes(indexes, op)) {
        m_db.rollback();
        return result;
    }
    detail::refreshReadAids(m_db, linkType);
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
