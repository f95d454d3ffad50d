#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/private/sqlutil.h"

#include <QSqlQuery>
#include <QVariant>

namespace storage {

using detail::errorText;

EpgProgrammeRow readProgramme(const QSqlQuery &query)
{
    EpgProgrammeRow row;
    row.channelId = query.value(0).toString();
    row.startUtc = query.value(1).toLongLong();
    const QVariant stop = query.value(2);
    if (!stop.isNull())
        row.stopUtc = stop.toLongLong();
    row.title = query.value(3).toString();
    row.description = readOptionalText(query, 4);
    return row;
}

std::optional<EpgProgrammeRow> PlaylistDb::currentProgrammeFor(const QString &channelId, qint64 nowUtc) const
{
    if (!isOpen() || channelId.isEmpty())
        return std::nullopt;
    QSqlQuery query(m_db);
    if (!detail::run(query, "currentProgrammeFor",
                     QStringLiteral("SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
                                    "WHERE channel_id = ? AND start_utc <= ? AND (stop_utc IS NULL OR stop_utc > ?) "
                                    "ORDER BY start_utc DESC LIMIT 1"),
                     {channelId, nowUtc, nowUtc}))
        return std::nullopt;
    if (!query.next())
        return std::nullopt;
    return readProgramme(query);
}

std::optional<EpgProgrammeRow> PlaylistDb::nextProgrammeFor(const QString &channelId, qint64 nowUtc) const
{
    if (!isOpen() || channelId.isEmpty())
        return std::nullopt;
    QSqlQuery query(m_db);
    if (!detail::run(query, "nextProgrammeFor",
                     QStringLiteral("SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
                                    "WHERE channel_id = ? AND start_utc > ? ORDER BY start_utc ASC LIMIT 1"),
                     {channelId, nowUtc}))
        return std::nullopt;
    if (!query.next())
        return std::nullopt;
    return readProgramme(query);
}

QHash<QString, EpgProgrammeRow> PlaylistDb::currentProgrammesForAllChannels(qint64 nowUtc) const
{
    QHash<QString, EpgProgrammeRow> result;
    if (!isOpen())
        return result;

    // A programme with a stop is on air only if it started within the longest
    // stored duration; that bound keeps the scan to the programmes near now
    // instead of the whole past of the guide. It is computed inside the same
    // statement so bound and rows always come from one version of the guide;
    // with no stopped programme the bound (now + 1) excludes that branch.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Per channel the latest-starting programme on air, as currentProgrammeFor
    // answers, so overlapping guide entries show one programme everywhere;
    // MAX() makes SQLite take the bare rowid from that same row, so only the
    // chosen rows are read. Every candidate is on air, so an ended programme
    // sharing the chosen start is never reported as running.
    const QString sql = QStringLiteral(
        "SELECT p.channel_id, p.start_utc, p.stop_utc, p.title, p.description FROM epg_programmes p "
        "WHERE p.rowid IN ( SELECT rid FROM ( SELECT rid, channel_id, MAX(start_utc) FROM ( "
        "SELECT rowid AS rid, channel_id, start_utc FROM epg_programmes "
        "WHERE start_utc >= ? - COALESCE(MAX(0, (SELECT MAX(stop_utc - start_utc) FROM epg_programmes)), -1) "
        "AND start_utc <= ? AND stop_utc > ? "
        "UNION ALL "
        "SELECT rowid AS rid, channel_id, start_utc FROM epg_programmes WHERE stop_utc IS NULL AND start_utc <= ? "
        ") GROUP BY channel_id ) )");
    if (!detail::run(query, "currentProgrammesForAllChannels", sql, {nowUtc, nowUtc, nowUtc, nowUtc}))
        return result;
    while (query.next()) {
        EpgProgrammeRow row = readProgramme(query);
        const QString key = row.channelId;
        result.insert(key, std::move(row));
    }
    return result;
}

QList<EpgProgrammeRow> PlaylistDb::programmesFor(const QString &channelId, qint64 fromUtc, qint64 toUtc) const
{
    QList<EpgProgrammeRow> rows;
    if (!isOpen() || channelId.isEmpty() || fromUtc >= toUtc)
        return rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!detail::run(
            query, "programmesFor",
            QStringLiteral(
                "SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
                "WHERE channel_id = ? AND start_utc < ? AND (stop_utc IS NULL OR stop_utc > ?) ORDER BY start_utc"),
            {channelId, toUtc, fromUtc}))
        return rows;
    while (query.next())
        rows.append(readProgramme(query));
    return rows;
}

PlaylistDb::ChangeMark PlaylistDb::changeMark() const
{
    ChangeMark mark;
    QSqlQuery version(m_db);
    if (version.exec(QStringLiteral("PRAGMA data_version")) && version.next())
        mark.dataVersion = version.value(0).toLongLong();
    QSqlQuery own(m_db);
    if (own.exec(QStringLiteral("SELECT total_changes()")) && own.next())
        mark.ownChanges = own.value(0).toLongLong();
    return mark;
}

int PlaylistDb::cachedCount(CachedCount &cache, const char *operation, const QString &sql) const
{
    if (!isOpen())
        return 0;
    const ChangeMark mark = changeMark();
    if (mark.valid() && cache.mark == mark)
        return cache.value;
    QSqlQuery query(m_db);
    if (!detail::run(query, operation, sql) || !query.next()) {
        cache = {};
        return 0;
    }
    cache = {mark, query.value(0).toInt()};
    return cache.value;
}

int PlaylistDb::epgProgrammeCount() const
{
    return cachedCount(m_programmeCount, "epgProgrammeCount", QStringLiteral("SELECT COUNT(*) FROM epg_programmes"));
}

// COUNT(DISTINCT) would visit every programme; stepping from one channel id
// to the next through the channel index costs one seek per channel.
int PlaylistDb::epgDistinctChannelCount() const
{
    return cachedCount(m_channelCount, "epgDistinctChannelCount",
                       QStringLiteral("WITH RECURSIVE ids(id) AS ("
                                      "SELECT MIN(channel_id) FROM epg_programmes "
                                      "UNION ALL SELECT (SELECT MIN(channel_id) FROM epg_programmes "
                                      "WHERE channel_id > ids.id) FROM ids WHERE ids.id IS NOT NULL) "
                                      "SELECT COUNT(id) FROM ids"));
}

} // namespace storage
