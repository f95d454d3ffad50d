#pragma once

#include <QDate>
#include <QString>

#include <limits>

// Guide times are stored as UTC epoch seconds; the screens show them shifted
// by the playlist's guide shift hours, in the computer's time zone or in a
// fixed offset chosen per playlist. GUI thread only.
namespace guide {

// Minutes east of UTC; this value means "not set": the local time zone applies.
inline constexpr int kTzOffsetUnset = std::numeric_limits<int>::min();

// How one playlist's guide times are shown: its shift hours and zone. The
// session's guide manager holds the open playlist's (read when the playlist is
// attached and when its guide settings are reloaded) and the screens are
// handed a copy, so a painted row reads no settings.
struct GuideZone {
    int shiftHours = 0;
    int tzOffsetMinutes = kTzOffsetUnset;
    bool operator==(const GuideZone &) const = default;
};

// The playlist whose guide is on screen (its public identifier). The screens
// take a GuideZone from the session instead; these answer the stored offset
// for a caller that has no session at hand.
void setCurrentPlaylist(const QString &publicId);
void clearCurrentPlaylist();
[[nodiscard]] QString currentPlaylist();
// The current playlist's stored offset, read afresh at every call;
// kTzOffsetUnset without a current playlist.
[[nodiscard]] int currentTzOffsetMinutes();

// The viewer's calendar day of a guide time.
[[nodiscard]] QDate localDateOf(qint64 utcSecs, int shiftHours, int tzOffsetMinutes);
// The UTC second at which the viewer's day begins in guide time.
[[nodiscard]] qint64 dayStartUtc(const QDate &day, int shiftHours, int tzOffsetMinutes);
// "HH:mm"; empty for a time not above 0.
[[nodiscard]] QString formatProgrammeTime(qint64 utcSecs, int shiftHours, int tzOffsetMinutes);

} // namespace guide
