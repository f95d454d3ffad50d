// Writer-thread body of the M3U import: the whole catalogue is replaced by
// the playlist's groups and entries in one transaction, live favourites are
// pointed at the new rows by address.

#include "logger/logger.h"
#include "playlist/m3uparser.h"
#include "storage/folding.h"
#include "storage/private/sqlutil.h"
#include "storage/syncworker.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace storage {

using detail::errorText;

namespace {

QString groupName(const playlist::Channel &entry)
{
    return entry.groupTitle.isEmpty() ? u"Uncategorized"_s : entry.groupTitle;
}

QString kindText(int kind)
{
    switch (kind) {
    case playlist::Channel::Live: return u"live"_s;
    case playlist::Channel::Movie: return u"movie"_s;
    case playlist::Channel::Series: return u"series"_s;
    case playlist::Channel::Radio: return u"radio"_s;
    default: return u"unknown"_s;
    }
}

QVariant text(const QString &value)
{
    return value.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
}

QVariant number(int value)
{
    return value == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(value);
}

// Compact JSON object, members in key order; NULL for an empty map.
QVariant mapText(const QHash<QString, QString> &map)
{
    if (map.isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

M3uImportResult SyncWorker::doImportM3u(const QList<playlist::Channel> &channels)
{
    qCInfo(logger::lcPlaylists()).noquote() << u"importing m3u channels count=%1"_s.arg(channels.size());
    M3uImportResult result;
    if (!ensureOpen())
        return result;

    QHash<QString, SyncChangeEntry> incoming;
    QStringList groups; // in order of first occurrence; also the categories written
    {
        QSet<QString> seen;
        for (const playlist::Channel &entry : channels) {
            const QString url = entry.url.trimmed();
            if (url.isEmpty())
                continue;
            const QString name = entry.name.trimmed();
            const QString group = groupName(entry);
            incoming.insert(url, SyncChangeEntry{name.isEmpty() ? url : name, group});
            if (!seen.contains(group)) {
                seen.insert(group);
                groups << group;
            }
        }
        result.channels = diffM3uChannels(readM3uIdentities(m_db), incoming);
        result.categories = diffNames(readLiveCategoryNames(m_db), seen);
    }
    qCInfo(logger::lcPlaylists()).noquote()
        << u"m3u diff channelsAdded=%1 channelsRemoved=%2 categoriesAdded=%3 categoriesRemoved=%4"_s
               .arg(result.channels.added.size())
               .arg(result.channels.removed.size())
               .arg(result.categories.added.size())
               .arg(result.categories.removed.size());

    if (!m_db.transaction()) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"begin transaction failed op=importM3uPlaylist error=\"%1\""_s.arg(errorText(m_db.lastError()));
        return result;
    }

    // Each of the first two steps stays on screen for about the pause.
    const int pauseMs = m_importPauseMs.loadRelaxed();
    emit phaseChanged(tr("Clearing old cache"));
    if (pauseMs > 0)
        QThread::msleep(pauseMs);
    // See the content rewrites: a large list goes into the bare table.
    const QStringList indexes =
        channels.size() >= kBulkRows ? dropIndexes(u"m3u_channels"_s) : QStringList();
    static const char *const kTables[] = {"content_categories", "live_streams", "vod_streams",
                                          "series",             "m3u_channels", "categories"};
    for (const char *table : kTables) {
        QSqlQuery wipe(m_db);
        if (!wipe.exec(u"DELETE FROM %1"_s.arg(QLatin1String(table)))) {
            qCCritical(logger::lcDatabase()).noquote()
                << u"wipe failed table=\"%1\" error=\"%2\""_s.arg(QLatin1String(table), errorText(wipe));
            m_db.rollback();
            return result;
        }
    }

    emit phaseChanged(tr("Saving categories"));
    QHash<QString, int> categoryIds;
    {
        const int count = int(groups.size());
        const int step = std::max(1, count / 40);
        const int pause = pauseMs / std::max(1, count);
        emit progress(u"cats"_s, 0, count);
        QSqlQuery insert(m_db);
        QSqlQuery lookup(m_db);
        insert.prepare(u"INSERT INTO categories (type, name, sort_index) VALUES (?, ?, ?)"_s);
        lookup.prepare(u"SELECT id FROM categories WHERE type = ? AND name = ?"_s);
        int lookupFailures = 0;
        for (int i = 0; i < count; ++i) {
            insert.bindValue(0, u"live"_s);
            insert.bindValue(1, groups.at(i));
            insert.bindValue(2, i);
            if (!insert.exec()) {
                qCCritical(logger::lcDatabase()).noquote()
                    << u"upsert category failed error=\"%1\""_s.arg(errorText(insert));
                insert.finish();
                m_db.rollback();
                return result;
            }
            lookup.bindValue(0, u"live"_s);
            lookup.bindValue(1, groups.at(i));
            if (lookup.exec() && lookup.next())
                categoryIds.insert(groups.at(i), lookup.value(0).toInt());
            else
                ++lookupFailures;
            lookup.finish();
            if ((i + 1) % step == 0 || i + 1 == count)
                emit progress(u"cats"_s, i + 1, count);
            if (pause > 0)
                QThread::msleep(pause);
        }
        if (lookupFailures > 0) {
            qCWarning(logger::lcDatabase()).noquote()
                << u"m3u category id lookup failed count=%1"_s.arg(lookupFailures);
        }
    }

    emit phaseChanged(tr("Saving channels"));
    {
        QSqlQuery insert(m_db);
        insert.prepare(u"INSERT INTO m3u_channels ( category_id, sort_index, duration, name, url, kind, "
                       "season_number, episode_number, tvg_id, tvg_name, tvg_logo, tvg_chno, tvg_shift, "
                       "tvg_language, tvg_country, tvg_url, group_title, ext_grp, extras_json, "
                       "http_user_agent, http_referrer, http_cookie, http_headers_json, kodi_props_json, "
                       "folded_name ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)"_s);
        const int total = int(channels.size());
        const int step = std::max(50, total / 100);
        emit progress(u"m3u"_s, 0, total);
        int n = 0;
        for (const playlist::Channel &e : channels) {
            ++n;
            const auto category = categoryIds.constFind(groupName(e));
            const QVariant values[] = {
                category == categoryIds.constEnd() ? QVariant(QMetaType::fromType<int>()) : QVariant(*category),
                n,
                e.duration,
                text(e.name),
                text(e.url),
                kindText(e.kind),
                number(e.seasonNumber),
                number(e.episodeNumber),
                text(e.tvgId),
                text(e.tvgName),
                text(e.tvgLogo),
                text(e.tvgChno),
                text(e.tvgShift),
                text(e.tvgLanguage),
                text(e.tvgCountry),
                text(e.tvgUrl),
                text(e.groupTitle),
                text(e.extGrp),
                mapText(e.extras),
                text(e.httpUserAgent),
                text(e.httpReferrer),
                text(e.httpCookie),
                mapText(e.httpHeaders),
                mapText(e.kodiProps),
                foldForSearch(e.name),
            };
            for (int i = 0; i < int(std::size(values)); ++i)
                insert.bindValue(i, values[i]);
            if (!insert.exec()) {
                qCCritical(logger::lcDatabase()).noquote()
                    << u"insert failed table=m3u_channels error=\"%1\""_s.arg(errorText(insert));
                insert.finish();
                m_db.rollback();
                return result;
            }
            if (n % step == 0)
                emit progress(u"m3u"_s, n, total);
        }
        insert.finish();
        if (!restoreIndexes(indexes, u"importM3uPlaylist"_s)) {
            m_db.rollback();
            return result;
        }
        emit progress(u"m3u"_s, total, total);
    }

    {
        // OR IGNORE: a favourite whose new id another favourite already holds
        // (two favourites of one address) keeps its id, instead of failing the
        // statement and leaving every favourite pointing at a stale id.
        QSqlQuery remap(m_db);
        if (!remap.exec(u"UPDATE OR IGNORE favorites SET xtream_id = (SELECT MIN(c.id) FROM m3u_channels c "
                        "WHERE c.url = favorites.url) WHERE type = 'live' AND url <> '' AND EXISTS "
                        "(SELECT 1 FROM m3u_channels c WHERE c.url = favorites.url)"_s)) {
            qCWarning(logger::lcDatabase()).noquote()
                << u"favorites remap failed error=\"%1\""_s.arg(errorText(remap));
        }
        QSqlQuery prune(m_db);
        if (!prune.exec(u"DELETE FROM favorites WHERE type = 'live' AND url = ''"_s)) {
            qCWarning(logger::lcDatabase()).noquote()
                << u"favorites legacy prune failed error=\"%1\""_s.arg(errorText(prune));
        }
    }

    result.ok = commitOrRollBack("importM3uPlaylist");
    return result;
}

} // namespace storage
