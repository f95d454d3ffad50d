/*
 * Turns the panel's parsed records into the row structs that storage writes, field by field and
 * without touching the database. Most values pass through as they are, so an absent optional stays
 * absent; the helpers handle what needs another form, namely dates and lists. The functions share
 * no state and can be called in any order.
 */
#include "storage/panelrows.h"

#include "xtreamcodes/records.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace storage {

namespace {

// An invalid date counts as absent, so no meaningless number reaches the column. A valid one gives
// the same count whatever its time zone: 1970-01-01 00:00:01 UTC becomes 1000.
std::optional<qint64> toEpochMs(const std::optional<QDateTime> &time)
{
    if (!time || !time->isValid())
        return std::nullopt;
    return time->toMSecsSinceEpoch();
}

std::optional<QString> backdropJson(const std::optional<QStringList> &paths)
{
    // An empty list is treated like a missing one, so there is a single form of "no pictures" and
    // never a stored "[]".
    if (!paths || paths->isEmpty())
        return std::nullopt;
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(*paths)).toJson(QJsonDocument::Compact));
}

} // namespace

std::optional<QString> categoryIdsJson(const std::optional<QList<int>> &ids)
{
    if (!ids || ids->isEmpty())
        return std::nullopt;
    // Order and duplicates are kept as the panel sent them.
    QJsonArray array;
    for (const int id : *ids)
        array.append(id);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

LiveStreamRow toLiveStreamRow(const xtreamcodes::LiveStreamItem &item)
{
    LiveStreamRow row;
    // The table declares stream_id NOT NULL and UNIQUE, so 0 satisfies the first rule, but only
    // one row with it can exist at a time.
    row.streamId = item.streamId.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.streamType = item.streamType;
    row.streamIcon = item.streamIcon;
    row.epgChannelId = item.epgChannelId;
    row.added = toEpochMs(item.added);
    row.categoryId = item.categoryId;
    row.categoryIdsJson = categoryIdsJson(item.categoryIds);
    // The ids travel twice, as text for the category_ids_json column and as a plain list that
    // needs no parsing.
    row.categoryIds = item.categoryIds;
    row.customSid = item.customSid;
    row.tvArchive = item.tvArchive;
    row.directSource = item.directSource;
    row.tvArchiveDuration = item.tvArchiveDuration;
    return row;
}

VodStreamRow toVodStreamRow(const xtreamcodes::VodItem &item)
{
    VodStreamRow row;
    row.streamId = item.streamId.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.title = item.title;
    row.year = item.year;
    row.streamType = item.streamType;
    row.streamIcon = item.streamIcon;
    row.rating = item.rating;
    row.rating5Based = item.rating5based;
    row.added = toEpochMs(item.added);
    row.categoryId = item.categoryId;
    row.categoryIdsJson = categoryIdsJson(item.categoryIds);
    row.categoryIds = item.categoryIds;
    row.containerExtension = item.containerExtension;
    row.customSid = item.customSid;
    row.directSource = item.directSource;
    return row;
}

SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item)
{
    SeriesRow row;
    row.seriesId = item.seriesId.value_or(0);
    row.num = item.num;
    row.name = item.name;
    row.title = item.title;
    row.year = item.year;
    row.streamType = item.streamType;
    row.cover = item.cover;
    row.plot = item.plot;
    row.cast = item.cast;
    row.director = item.director;
    row.genre = item.genre;
    row.releaseDate = toEpochMs(item.releaseDate);
    row.lastModified = toEpochMs(item.lastModified);
    row.rating = item.rating;
    row.rating5Based = item.rating5based;
    row.backdropPathsJson = backdropJson(item.backdropPath);
    row.youtubeTrailer = item.youtubeTrailer;
    row.episodeRunTime = item.episodeRunTime;
    row.categoryId = item.categoryId;
    // Only the plain list is filled here, because the series table has no category_ids_json
    // column.
    row.categoryIds = item.categoryIds;
    return row;
}

} // namespace storage
