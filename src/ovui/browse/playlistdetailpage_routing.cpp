// Where the browser's play requests go: live and archive play in the live
// pane's inline player, the multi-screen window, the stream information dialog.
#include "ovui/browse/playlistdetailpage.h"

#include "app/playlistsession.h"
#include "logger/logger.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/dialogs/streamprobedialog.h"
#include "ovui/kit/toast.h"
#include "player/player.h"
#include "player/windows/fullscreenwindow.h" // completes the multi-screen window's members
#include "player/windows/multiscreenwindow.h"
#include "xtreamcodes/client.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>

#include <algorithm>
#include <exception>

namespace ovui {

namespace {

// The multi-screen window's fixed number of tiles.
constexpr int kMultiScreenCapacity = 4;
constexpr int kToastMs = 3000;

QString flag(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

// Seconds to add to UTC to get the panel's local time. If one answer reads 12:00 as timestampNow
// and 14:00 as timeNow, the result is 7200. The zone name is used when either stamp is missing or
// invalid, and 0 when that fails too.
qint64 PlaylistDetailPage::serverOffsetSeconds(const xtreamcodes::ServerInfo &info, const QDateTime &nowUtc)
{
    // time_now is the panel's wall clock read as UTC, so the distance between
    // the two stamps of one answer is the panel's zone offset.
    if (info.timestampNow && info.timeNow && info.timestampNow->isValid() && info.timeNow->isValid())
        return info.timestampNow->secsTo(*info.timeNow);
    if (info.timezone && !info.timezone->trimmed().isEmpty()) {
        const QTimeZone zone(info.timezone->trimmed().toUtf8());
        // Asking for the offset at nowUtc takes daylight saving into account. An unknown zone name
        // counts as UTC.
        return zone.isValid() ? zone.offsetFromUtc(nowUtc) : 0;
    }
    return 0;
}

// Covers the stretch from the target up to now plus 240 minutes, so playback can run on past the
// present moment. A target 90 minutes back gives 330; one in the future gives 240. Seconds short
// of a full minute are dropped.
qint64 PlaylistDetailPage::timeshiftDurationMinutes(qint64 nowUtcSec, qint64 targetUtcSec)
{
    return std::max<qint64>(0, nowUtcSec - targetUtcSec) / 60 + 240;
}

QString PlaylistDetailPage::timeshiftAddress(const xtreamcodes::Client &client, int streamId, const QDateTime &start,
                                             qint64 durationMinutes, qint64 serverOffsetSec) const
{
    return client.timeshiftUrl(streamId, start, durationMinutes, QStringLiteral("ts"), serverOffsetSec);
}

// An empty result has already been logged and shown to the user, so callers just return.
// failureLog tells in the log which request it was.
QString PlaylistDetailPage::liveAddress(const storage::ContentRow &row, const char *failureLog)
{
    const QString url = m_session->streamUrlFor(row, storage::MediaKind::Live);
    if (url.isEmpty()) {
        // Both values go into a single arg() call, so a "%1" inside a channel name is not taken
        // for a placeholder.
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("%1 name=\"%2\"").arg(QLatin1String(failureLog), row.name);
        Toast::show(this, tr("Could not build a URL for \"%1\".").arg(row.name), Toast::Warning, kToastMs);
    }
    return url;
}

void PlaylistDetailPage::onContentSelected(const storage::ContentRow &row)
{
    // The browser has to exist first, since prewarmDetailOverlay() gives up without it.
    ensureBrowser();
    prewarmDetailOverlay();
    using storage::MediaKind;
    const std::optional<MediaKind> kind = row.kind();
    if (kind == MediaKind::Movie || kind == MediaKind::Series) {
        openDetail(row);
    } else if (kind == MediaKind::Episode) {
        // A history entry of an episode opens its series.
        storage::ContentRow series = row;
        // Type and id are replaced in the copy; its other fields remain those of the episode.
        series.type = storage::mediaKindText(MediaKind::Series);
        series.xtreamId = row.seriesId;
        openDetail(series);
    } else {
        // Rows whose kind is not recognised end up here too, along with live channels.
        playLive(row);
    }
}

void PlaylistDetailPage::playLive(const storage::ContentRow &row)
{
    const QString url = liveAddress(row, "empty URL");
    if (url.isEmpty())
        return;
    // Later seeks and the return to live work from this row. It is set after the address check, so
    // a failed attempt leaves the previous channel in place.
    m_liveRow = row;
    // Otherwise a later seek on this channel could carry the bounds and title of a programme
    // replayed earlier.
    m_catchupProgramme.reset();
    player::PlaybackContext ctx;
    ctx.url = url;
    ctx.title = row.name;
    ctx.kind = storage::MediaKind::Live;
    // Without a panel the stream's seekability tells whether it is live.
    ctx.catchUp = !m_session->isXtreamKind();
    ctx.liveDvr = row.hasArchive;
    ctx.archiveDays = row.archiveDays;
    ctx.settingsScope = m_session->playlist().publicId;
    ctx.mediaOptions = m_session->mediaOptionsFor(row);
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("play name=\"%1\" dvr=%2").arg(row.name, flag(row.hasArchive));
    // Overlays are closed before the inline player starts, so a detail page does not go on playing
    // beside it.
    closeAllOverlays();
    if (m_browser)
        m_browser->playInlinePreview(ctx, m_liveRow);
}

// Replays the channel in m_liveRow from the given moment, which takes a panel id and a client;
// without them the seek is ignored. onCatchupRequested() comes through here as well, after setting
// the row and programme.
void PlaylistDetailPage::onTimeshiftSeekRequested(qlonglong targetUtcSec)
{
    const xtreamcodes::Client *client = m_session->client();
    if (m_liveRow.xtreamId <= 0 || !client)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 minutes = timeshiftDurationMinutes(now.toSecsSinceEpoch(), targetUtcSec);
    const qint64 offset = serverOffsetSeconds(m_session->generalInformation().serverInfo, now);
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("timeshift server offset serverOffsetSec=%1").arg(offset);
    QString url;
    try {
        // The start is passed in UTC and the panel's offset separately; adding the offset to the
        // start here as well would count it twice.
        url = timeshiftAddress(*client, m_liveRow.xtreamId, QDateTime::fromSecsSinceEpoch(targetUtcSec, Qt::UTC),
                               minutes, offset);
    } catch (const std::exception &) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("URL build failed kind=timeshift name=\"%1\"").arg(m_liveRow.name);
        // Returns before the overlays are closed or the preview is touched, so whatever is playing
        // carries on.
        return;
    }
    player::PlaybackContext ctx;
    ctx.url = url;
    ctx.title = m_liveRow.name;
    ctx.kind = storage::MediaKind::Timeshift;
    ctx.catchUp = false;
    ctx.liveDvr = true;
    ctx.archiveDays = m_liveRow.archiveDays;
    ctx.id = targetUtcSec;
    // A seek outside the replayed programme leaves it for the archive window.
    if (m_catchupProgramme && m_catchupProgramme->stopUtc
        && (targetUtcSec < m_catchupProgramme->startUtc || targetUtcSec >= *m_catchupProgramme->stopUtc))
        m_catchupProgramme.reset();
    // The stop is exclusive: for a programme from 1000 to 4600, a seek to 4599 keeps its bounds
    // and title, while 4600 has dropped them above.
    if (m_catchupProgramme) {
        ctx.programmeStartUtc = m_catchupProgramme->startUtc;
        ctx.programmeStopUtc = m_catchupProgramme->stopUtc.value_or(0);
        ctx.programmeTitle = m_catchupProgramme->title;
    }
    ctx.settingsScope = m_session->playlist().publicId;
    ctx.mediaOptions = m_session->mediaOptions();
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("timeshift seek name=\"%1\" startUtc=%2 serverOffsetSec=%3")
                                                .arg(m_liveRow.name)
                                                .arg(targetUtcSec)
                                                .arg(offset);
    closeAllOverlays();
    if (m_browser)
        m_browser->playInlinePreview(ctx, m_liveRow);
}

// Row and programme are set before the seek, because onTimeshiftSeekRequested() reads both from
// the members.
void PlaylistDetailPage::onCatchupRequested(const storage::ContentRow &channel, qlonglong startUtc)
{
    if (channel.xtreamId < 1)
        return;
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("catchup name=\"%1\" startUtc=%2").arg(channel.name).arg(startUtc);
    m_liveRow = channel;
    m_catchupProgramme.reset();
    // Asks for the one second at startUtc and then insists on an exact start, which rules out a
    // programme merely running across that second. It also needs a stop later than its start.
    // Without a match the replay goes ahead with no programme bounds or title.
    if (storage::PlaylistDb *store = m_session->store(); store && !channel.epgChannelId.isEmpty())
        for (const storage::EpgProgrammeRow &p : store->programmesFor(channel.epgChannelId, startUtc, startUtc + 1))
            if (p.startUtc == startUtc && p.stopUtc && *p.stopUtc > p.startUtc)
                m_catchupProgramme = p;
    onTimeshiftSeekRequested(startUtc);
}

void PlaylistDetailPage::onGoLiveRequested()
{
    // A channel can be played again by its panel id or by its own URL, so it takes the lack of
    // both to give up.
    if (m_liveRow.xtreamId < 1 && m_liveRow.url.isEmpty())
        return;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("go live name=\"%1\"").arg(m_liveRow.name);
    // playLive() assigns its argument to m_liveRow, so it gets a copy and not a reference to that
    // same member.
    const storage::ContentRow row = m_liveRow;
    playLive(row);
}

// Leaves m_liveRow, the inline player and the overlays as they are, since the stream goes to
// another window.
void PlaylistDetailPage::onMultiScreenRequested(const storage::ContentRow &row)
{
    const QString url = liveAddress(row, "multiscreen empty URL");
    if (url.isEmpty())
        return;
    player::MultiScreenRequest request;
    request.url = url;
    request.name = row.name;
    request.playlistTitle = m_session->playlist().name;
    request.playlistKey = m_session->playlist().publicId;
    request.mediaOptions = m_session->mediaOptionsFor(row);
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("multiscreen sending name=\"%1\"").arg(row.name);
    // The tile count in the message is read after this call, so it reflects the window once the
    // stream has been added.
    switch (player::MultiScreenWindow::openStream(request)) {
    case player::MultiScreenWindow::Added:
        Toast::show(this,
                    tr("Playing \"%1\" in Multi Screen (%2/%3).")
                        .arg(row.name)
                        .arg(player::MultiScreenWindow::tileCount())
                        .arg(kMultiScreenCapacity),
                    Toast::Success, kToastMs);
        break;
    case player::MultiScreenWindow::Duplicate:
        Toast::show(this, tr("\"%1\" is already playing in Multi Screen.").arg(row.name), Toast::Info, kToastMs);
        break;
    case player::MultiScreenWindow::Refused:
        // The capacity is passed twice: to tr() to choose the plural form and to arg() for the
        // number shown.
        Toast::show(this, tr("Multi Screen is full (%1 stream(s)). Close one there first.", nullptr, kMultiScreenCapacity)
                                  .arg(kMultiScreenCapacity),
                    Toast::Warning, kToastMs);
        break;
    default:
        break;
    }
}

// Probes the same address that live playback would use, without starting the inline player.
void PlaylistDetailPage::onStreamInfoRequested(const storage::ContentRow &row)
{
    const QString url = liveAddress(row, "stream info empty URL");
    if (url.isEmpty())
        return;
    // Its host may take it down during the loop (the window closing).
    QPointer<StreamProbeDialog> dialog = new StreamProbeDialog(url, row.name, this);
    // exec() runs its own event loop, in which this page, the dialog's parent, may be destroyed as
    // well. That is why nothing but the guarded pointer is used afterwards.
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}

} // namespace ovui
