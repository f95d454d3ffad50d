/*
 * Converts UTC guide seconds to the day or clock time the viewer reads, adding the shift hours
 * first and then applying the computer's zone or a fixed offset; dayStartUtc undoes both. The
 * current playlist is one process-wide string without a lock, and the conversions never consult
 * it: they take shift and offset as arguments.
 */
#include "guide/timeconv.h"

#include "settings/playlistsettings.h"

#include <QDateTime>
#include <QTimeZone>

namespace guide {

namespace {

QString &current()
{
    static QString publicId;
    return publicId;
}

qint64 shifted(qint64 utcSecs, int shiftHours)
{
    return utcSecs + qint64(shiftHours) * 3600;
}

// The wall clock the viewer reads for a shifted guide time.
QDateTime viewerTime(qint64 shiftedSecs, int tzOffsetMinutes)
{
    if (tzOffsetMinutes == kTzOffsetUnset)
        return QDateTime::fromSecsSinceEpoch(shiftedSecs, Qt::LocalTime);
    // Labelled UTC, but the fields are the viewer's clock: second 0 with offset 120 reads 02:00.
    // Use its date and time, not its epoch value.
    return QDateTime::fromSecsSinceEpoch(shiftedSecs + qint64(tzOffsetMinutes) * 60, QTimeZone::utc());
}

} // namespace

void setCurrentPlaylist(const QString &publicId)
{
    current() = publicId;
}

void clearCurrentPlaylist()
{
    current().clear();
}

QString currentPlaylist()
{
    return current();
}

int currentTzOffsetMinutes()
{
    if (current().isEmpty())
        return kTzOffsetUnset;
    return iptv::playlist_settings::loadEpg(current()).tzOffsetMinutes;
}

QDate localDateOf(qint64 utcSecs, int shiftHours, int tzOffsetMinutes)
{
    return viewerTime(shifted(utcSecs, shiftHours), tzOffsetMinutes).date();
}

qint64 dayStartUtc(const QDate &day, int shiftHours, int tzOffsetMinutes)
{
    const qint64 shift = qint64(shiftHours) * 3600;
    // With shift 1 and offset 120, 1970-01-02 begins at 86400 - 3600 - 7200 = 75600.
    if (tzOffsetMinutes != kTzOffsetUnset)
        return QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch() - shift
             - qint64(tzOffsetMinutes) * 60;
    // A midnight that falls into a clock change is read with the offset in
    // force before the change.
    const QDateTime before = QDateTime(day.addDays(-1), QTime(12, 0), Qt::LocalTime);
    const QDateTime local(day, QTime(0, 0), Qt::LocalTime);
    qint64 start = 0;
    // A skipped midnight may come back invalid or moved, so the fields are compared too.
    if (local.isValid() && local.time() == QTime(0, 0) && local.date() == day)
        start = local.toSecsSinceEpoch();
    else
        start = QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch() - before.offsetFromUtc();
    return start - shift;
}

QString formatProgrammeTime(qint64 utcSecs, int shiftHours, int tzOffsetMinutes)
{
    if (utcSecs <= 0)
        return {};
    return viewerTime(shifted(utcSecs, shiftHours), tzOffsetMinutes).toString(QStringLiteral("HH:mm"));
}

} // namespace guide
