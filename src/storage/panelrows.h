#pragma once

#include "storage/records.h"

#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {
struct LiveStreamItem;
struct VodItem;
struct SeriesItem;
} // namespace xtreamcodes

namespace storage {

// Pure conversions of the panel's records into table rows; an absent id is 0
// and date-times become epoch milliseconds (UTC).
[[nodiscard]] LiveStreamRow toLiveStreamRow(const xtreamcodes::LiveStreamItem &item);
[[nodiscard]] VodStreamRow toVodStreamRow(const xtreamcodes::VodItem &item);
[[nodiscard]] SeriesRow toSeriesRow(const xtreamcodes::SeriesItem &item);

// Compact JSON array of the ids ("[12,7]"); absent for an absent or empty list.
[[nodiscard]] std::optional<QString> categoryIdsJson(const std::optional<QList<int>> &ids);

} // namespace storage
