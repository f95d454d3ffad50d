/*
 * Starts, stops and tracks playback of movies and series episodes on the detail page. playMovie
 * and playEpisode turn a chosen item into a request, store it as the current content and pass it
 * to beginPlayback, which starts the player and the progress timer. The current content fields,
 * such as m_contentType, m_contentId and m_nowPlayingRow, are shared by the methods that store,
 * clear or show the watch position. The old item's position therefore has to be written before a
 * new item replaces those fields. The last methods fit the inline player into its host.
 */
#include "ovui/detail/nowplayingpanel.h"
#include "ovui/detail/detailpage.h"

#include "app/parentalcontent.h"
#include "app/playlistsession.h"
#include "logger/logger.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/detailformat.h"
#include "ovui/kit/button.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/userwrites.h"
#include "ovui/settings/accountview.h"
#include "player/engines/trackdelaystore.h"
#include "player/playbackbadgerow.h"
#include "player/player.h"
#include "settings/customize.h"
#include "settings/keys/customize.h"
#include "storage/playlistdb.h"
#include "storage/userwriter.h"
#include "ovui/kit/gradientdivider.h"

#include <QLayout>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

constexpr qint64 kMinResumeSecs = 30;  // shorter positions are not worth keeping
// A duration of 0 counts as unknown, not as short, so such items are still tracked.
constexpr qint64 kMinTrackedSecs = 60; // shorter items are not tracked

// Truncation of 95 % of the duration: from there on the item counts as watched.
qint64 finishedMark(qint64 durationSecs)
{
    // An item of 3601 s gives 3420.95, so its mark is 3420 s.
    return qint64(double(durationSecs) * 0.95);
}

// Paused counts as active, so the minimize button stays while playback is paused; Ended does not.
bool isActiveState(int state)
{
    using P = player::Player;
    return state == P::Connecting || state == P::Playing || state == P::Paused || state == P::Buffering;
}

} // namespace

// Gives the second to start from. The result 0 means the beginning and also covers a missing store
// and an item with no stored position.
double DetailPage::resumePositionFor(const QString &type, int id) const
{
    storage::PlaylistDb *store = m_session ? m_session->store() : nullptr;
    if (!store)
        return 0;
    const auto saved = store->watchProgress(type, id);
    if (!saved)
        return 0;
    const qint64 p = saved->positionSecs;
    const qint64 d = saved->durationSecs;
    // A stored duration of 0 means unknown, and then only the lower limit applies. With 3600 s the
    // mark is 3420: a position of 3419 is resumed, while 3420 starts over.
    if (p >= kMinResumeSecs && (d <= 0 || p < finishedMark(d)))
        return double(p);
    return 0;
}

// The text in "what" goes to the log only; the user sees the translated toast with the item's
// name.
void DetailPage::warnNoAddress(const char *what, const QString &name)
{
    qCWarning(logger::lcPlayer()).noquote() << u"%1 url build failed name=\"%2\""_s.arg(QLatin1String(what), name);
    Toast::show(this, tr("Could not build a URL for \"%1\".").arg(name), Toast::Warning, 3000);
}

// A negative startSecs asks for the stored position, while 0 or more is used as given: playCurrent
// passes -1 to resume and replayCurrent passes 0 to start over. If no address can be built, the
// current content and the running playback stay as they are.
void DetailPage::playMovie(double startSecs, bool autoResume)
{
    if (!m_session || !m_contentPanel)
        return;
    clearContentFade();
    const storage::ContentRow row = m_contentPanel->currentRow();
    const QString url = m_session->streamUrlFor(row, storage::MediaKind::Movie);
    if (url.isEmpty()) {
        warnNoAddress("movie play", row.name);
        return;
    }
    qCInfo(logger::lcPlayer()).noquote()
        << u"movie play name=\"%1\" url=%2"_s.arg(row.name, logger::redactUrl(QUrl(url)));
    // Writes the position of the item that was playing until now. It reads the content fields and
    // the player, so it has to run before both change; later, the old position would be stored
    // under the new item's id.
    tickProgress();

    player::PlaybackContext request;
    request.url = url;
    request.title = row.name;
    request.kind = storage::MediaKind::Movie;
    request.autoResume = autoResume;
    request.settingsScope = publicId();
    request.mediaOptions = m_session->mediaOptionsFor(row);

    // A movie has no episode. An old id left here would make the next state change mark that
    // episode as playing.
    m_currentEpisodeId = 0;
    m_contentType = storage::mediaKindText(storage::MediaKind::Movie);
    m_contentId = row.xtreamId;
    m_contentSeriesId = 0;
    m_nowPlayingRow = row;
    // Watch history is written from this copy, and tickProgress skips it while the type is empty.
    m_nowPlayingRow.type = storage::mediaKindText(storage::MediaKind::Movie);
    m_nowPlayingRow.url = url;
    // Both flags count per play, so a replay can enter the history again and can report a refused
    // write again.
    m_historyRecorded = false;
    m_progressRefusalShown = false;

    if (startSecs >= 0)
        request.resumePositionSec = startSecs;
    else
        request.resumePositionSec = resumePositionFor(m_contentType, m_contentId);
    beginPlayback(request);
}

// Builds a row of its own from the episode and the series shown in the panel, since the panel's
// current row describes the series. With fromStart the stored position is not looked up.
void DetailPage::playEpisode(const xtreamcodes::Episode &episode, bool fromStart)
{
    if (!m_session || !m_contentPanel)
        return;
    clearContentFade();
    const storage::ContentRow series = m_contentPanel->currentRow();
    storage::ContentRow row;
    row.type = storage::mediaKindText(storage::MediaKind::Episode);
    row.xtreamId = episode.id.value_or(0);
    // A series id below 1 counts as missing, and the row's own id is then taken as that of the
    // series.
    row.seriesId = series.seriesId >= 1 ? series.seriesId : series.xtreamId;
    const QString title = episode.title.value_or(QString());
    row.name = title.isEmpty() ? detail::episodeFallbackTitle(episode.episodeNum.value_or(0)) : title;
    const QString extension = episode.containerExtension.value_or(QString());
    // An absent and an empty extension are treated alike: both become mkv.
    row.containerExtension = extension.isEmpty() ? u"mkv"_s : extension;
    row.iconUrl = episode.info.movieImage.value_or(QString());

    const QString url = m_session->streamUrlFor(row, storage::MediaKind::Episode);
    if (url.isEmpty()) {
        warnNoAddress("episode play", row.name);
        return;
    }
    const int season = episode.season.value_or(0);
    const int number = episode.episodeNum.value_or(0);
    qCInfo(logger::lcPlayer()).noquote() << u"episode play series=\"%1\" season=%2 episode=%3 name=\"%4\""_s
                                                .arg(series.name)
                                                .arg(season)
                                                .arg(number)
                                                .arg(row.name);
    // As in playMovie, this must come before the content fields change.
    tickProgress();

    player::PlaybackContext request;
    request.url = url;
    request.title = row.name;
    request.kind = storage::MediaKind::Episode;
    request.settingsScope = publicId();
    request.mediaOptions = m_session->mediaOptions();

    m_currentEpisodeId = episode.id.value_or(0);
    m_contentType = storage::mediaKindText(storage::MediaKind::Episode);
    m_contentId = row.xtreamId;
    m_contentSeriesId = row.seriesId;
    m_nowPlayingRow = row;
    m_nowPlayingRow.url = url;
    // The series picture stands in only in the now-playing row; the row used for the address keeps
    // the empty value.
    if (m_nowPlayingRow.iconUrl.isEmpty())
        m_nowPlayingRow.iconUrl = series.iconUrl;
    // Season 2, episode 5 gives the series name followed by "S2 E5". One known number is enough,
    // so season 0, episode 3 still shows "S0 E3"; with both at 0 the series name stands alone.
    m_nowPlayingRow.categoryName =
        (season > 0 || number > 0) ? tr("%1 · S%2 E%3").arg(series.name).arg(season).arg(number) : series.name;
    m_historyRecorded = false;
    m_progressRefusalShown = false;
    m_player->setCurrentEpisode(m_currentEpisodeId);
    if (m_nowPlayingPanel) {
        // An episode without a known season name passes an empty one. The new texts can change the
        // panel's height, so the player is fitted again right after.
        m_nowPlayingPanel->setEpisode(episode, m_seasonNameByEpisodeId.value(m_currentEpisodeId));
        fitInlinePlayer();
    }

    if (!fromStart)
        request.resumePositionSec = resumePositionFor(m_contentType, m_contentId);
    beginPlayback(request);
}

void DetailPage::playCurrent()
{
    if (!m_contentPanel)
        return;
    // Mode 1 shows a series, where play means the first episode of the selected season. Any other
    // mode is played as a movie.
    if (m_contentPanel->mode() == 1) {
        const std::optional<xtreamcodes::Episode> first = m_contentPanel->firstEpisodeOfSelectedSeason();
        if (first) {
            qCInfo(logger::lcPlayer()).noquote() << "series play first episode";
            playEpisode(*first, false);
        } else {
            qCWarning(logger::lcPlayer()).noquote() << "series play no episodes";
        }
        return;
    }
    playMovie(-1, false);
}

// Goes by the type of the content started last. An episode is looked up again by its id, so it can
// be replayed only while m_episodesById still holds it.
void DetailPage::replayCurrent()
{
    if (m_contentType == storage::mediaKindText(storage::MediaKind::Movie)) {
        qCInfo(logger::lcPlayer()).noquote() << "replay current movie from start";
        playMovie(0, false);
    } else if (m_contentType == storage::mediaKindText(storage::MediaKind::Episode)) {
        const auto it = m_episodesById.constFind(m_currentEpisodeId);
        if (it != m_episodesById.constEnd()) {
            qCInfo(logger::lcPlayer()).noquote() << u"replay current episode from start id=%1"_s.arg(m_currentEpisodeId);
            playEpisode(*it, true);
        } else {
            qCWarning(logger::lcPlayer()).noquote() << u"replay current episode not found id=%1"_s.arg(m_currentEpisodeId);
        }
    } else {
        qCWarning(logger::lcPlayer()).noquote() << "replay current with no active content";
    }
}

// Resumes from the stored position. An unknown id is only logged, and the running playback goes
// on.
void DetailPage::playEpisodeById(int episodeId)
{
    const auto it = m_episodesById.constFind(episodeId);
    if (it == m_episodesById.constEnd()) {
        qCWarning(logger::lcPlayer()).noquote() << u"unknown episode id=%1"_s.arg(episodeId);
        return;
    }
    playEpisode(*it, false);
}

// Last step of both play methods, run once the content fields describe the new item. Playing the
// same address again skips the removal below, so the delays set for it stay.
void DetailPage::beginPlayback(const player::PlaybackContext &request)
{
    qCInfo(logger::lcPlayer()).noquote() << u"begin playback stopping live preview name=\"%1\""_s.arg(request.title);
    // Delays belong to one stream: another address starts without them.
    if (request.url != m_nowPlayingKey && !m_nowPlayingKey.isEmpty())
        player::TrackDelayStore::instance()->remove(m_nowPlayingKey);
    // Set before playbackStarting goes out, so a directly connected slot already finds the new
    // item here.
    m_nowPlayingKey = request.url;
    m_nowPlayingTitle = request.title;
    emit playbackStarting();
    m_player->play(request);
    // Starting a timer that already runs restarts its interval, so the new item gets a full
    // interval before the first timeout.
    m_progressTimer->start();
}

// Does two separate jobs: it enters the item in the watch history once, then stores or clears the
// position. The history comes first because it does not depend on the resume setting or on the
// item's length.
void DetailPage::tickProgress()
{
    storage::PlaylistDb *store = m_session ? m_session->store() : nullptr;
    if (m_contentType.isEmpty() || m_contentId < 1 || !m_player || !store)
        return;
    const auto position = qint64(m_player->position());
    const auto duration = qint64(m_player->duration());
    const QString scope = publicId();

    if (!m_historyRecorded && !m_nowPlayingRow.type.isEmpty()) {
        // The lower bound of 1 s keeps a setting of 0, or one that is not a number, from recording
        // an item at position 0, before anything has played.
        const int threshold =
            std::max(1, iptv::customize::settingValue(scope, settings::customize::kHistoryMinSecs,
                                                      settings::customize::kHistoryMinSecsDefault)
                            .toInt());
        if (position >= threshold) {
            // A refused entry is not tried again for this play, and told once for a run of plays.
            iptv::parental::recordWatchHistory(store, m_nowPlayingRow, scope, m_session->apiSupport(), this,
                                               [this](const storage::WriteAnswer &answer) {
                                                   if (m_historyRefusals.starts(answer.ok))
                                                       watch_history::reportRefused(answer, this);
                                               });
            // Set when the entry is sent, not when the answer arrives; otherwise the next tick
            // could send the same entry again.
            m_historyRecorded = true;
        }
    }

    if (!AccountView::isResumeEnabled(scope))
        return;
    // Early in a play the older stored position is left alone. Only a seek to this range clears
    // it, see handleUserSeek.
    if (position < kMinResumeSecs)
        return;
    if (duration > 0 && duration < kMinTrackedSecs)
        return;
    // The duration test is needed because the mark of an unknown duration is 0, and every position
    // would then count as finished. Clearing the entry makes the next play start from the
    // beginning.
    if (duration >= kMinTrackedSecs && position >= finishedMark(duration)) {
        qCDebug(logger::lcDatabase()).noquote()
            << u"watch progress finished type=%1 id=%2"_s.arg(m_contentType).arg(m_contentId);
        store->userWriter()->clearWatchProgress(m_contentType, m_contentId);
        updateProgressDisplay(0, 0);
        return;
    }
    saveProgress(*store, position, duration);
}

// Shows the new position at once, without waiting for the answer; a refusal puts the display back.
// The callback holds its own copies of type and id because another item may be current by the time
// it runs.
void DetailPage::saveProgress(storage::PlaylistDb &store, qint64 positionSecs, qint64 durationSecs)
{
    const QString type = m_contentType;
    const int id = m_contentId;
    store.userWriter()->saveWatchProgress(type, id, m_contentSeriesId, positionSecs, durationSecs, this,
                                          [this, type, id](const storage::WriteAnswer &answer) {
                                              if (!answer.ok)
                                                  showProgressRefused(answer, type, id);
                                          });
    updateProgressDisplay(positionSecs, durationSecs);
}

void DetailPage::showProgressRefused(const storage::WriteAnswer &answer, const QString &type, int id)
{
    // The bar goes back to the position last stored; the reason is told once per play.
    storage::PlaylistDb *store = m_session ? m_session->store() : nullptr;
    // updateProgressDisplay draws on the current content, so the position of an item that is no
    // longer current must not reach it.
    if (store && type == m_contentType && id == m_contentId) {
        const std::optional<storage::WatchProgress> stored = store->watchProgress(type, id);
        updateProgressDisplay(stored ? stored->positionSecs : 0, stored ? stored->durationSecs : 0);
    }
    if (m_progressRefusalShown)
        return;
    m_progressRefusalShown = true;
    Toast::show(this,
                answer.diskFull ? tr("The disk is full: the watch position is not being saved.")
                                : tr("The watch position could not be saved."),
                Toast::Warning, 4000);
}

// Stores the target of the seek instead of the player's position. Unlike a tick, a target below 30
// s clears the stored position: with a duration of 3600 s, seeking to 20 or to 3420 clears it, and
// seeking to 1800 stores 1800.
void DetailPage::handleUserSeek(double positionSec)
{
    storage::PlaylistDb *store = m_session ? m_session->store() : nullptr;
    if (m_contentType.isEmpty() || m_contentId < 1 || !m_player || !store || !AccountView::isResumeEnabled(publicId()))
        return;
    const auto duration = qint64(m_player->duration());
    if (duration > 0 && duration < kMinTrackedSecs)
        return;
    const auto target = qint64(positionSec);
    if (target < kMinResumeSecs || (duration >= kMinTrackedSecs && target >= finishedMark(duration))) {
        store->userWriter()->clearWatchProgress(m_contentType, m_contentId);
        updateProgressDisplay(0, 0);
        return;
    }
    saveProgress(*store, target, duration);
}

// Works even with the resume setting off, since it only removes an entry.
void DetailPage::forgetProgress()
{
    storage::PlaylistDb *store = m_session ? m_session->store() : nullptr;
    if (m_contentType.isEmpty() || m_contentId < 1 || !store)
        return;
    qCDebug(logger::lcDatabase()).noquote()
        << u"watch progress forgotten type=%1 id=%2"_s.arg(m_contentType).arg(m_contentId);
    store->userWriter()->clearWatchProgress(m_contentType, m_contentId);
    updateProgressDisplay(0, 0);
}

void DetailPage::updateProgressDisplay(qint64 positionSecs, qint64 durationSecs)
{
    if (!m_contentPanel)
        return;
    // A movie with no known duration falls back to m_movieDurationSecs; an episode passes its
    // duration on as it is.
    if (m_contentType == storage::mediaKindText(storage::MediaKind::Movie))
        m_contentPanel->setMovieProgress(positionSecs, durationSecs >= 1 ? durationSecs : m_movieDurationSecs);
    else
        m_contentPanel->setEpisodeProgress(m_contentId, positionSecs, durationSecs);
}

// Ended and the states handled by default leave markId at 0, so the panel is given no episode as
// playing. The same happens for a movie, whose episode id is 0.
void DetailPage::handlePlaybackStateChanged(int state)
{
    using P = player::Player;
    int markId = 0;
    bool markPlaying = false;
    switch (state) {
    case P::Connecting:
    case P::Playing:
    case P::Buffering:
        // Starting it again would restart the interval, and a stream that keeps switching between
        // playing and buffering would put off its tick each time.
        if (!m_progressTimer->isActive())
            m_progressTimer->start();
        markId = m_currentEpisodeId;
        markPlaying = true;
        break;
    case P::Paused:
        // The position stands still during a pause, so ticks are not needed. The episode stays
        // marked, but not as playing.
        m_progressTimer->stop();
        markId = m_currentEpisodeId;
        break;
    case P::Ended:
        m_progressTimer->stop();
        // The state alone is not enough: when the player did not reach the end, the stored
        // position stays for the next play.
        if (m_player && m_player->reachedEnd())
            forgetProgress();
        break;
    default:
        m_progressTimer->stop();
        break;
    }
    // Asks the player for its present state instead of using the argument. The flag keeps the
    // button from being shown anew at every change between active states.
    if (m_player && isActiveState(m_player->state())) {
        if (!m_minimizeButtonShown) {
            m_minimizeButtonShown = true;
            showMinimizeButton();
        }
    } else {
        hideMinimizeButton();
    }
    if (m_contentPanel)
        m_contentPanel->setPlayingEpisode(markId, markPlaying);
    updateCompactIndicator();
    updateCompactProgress();
}

// The content fields are not cleared here; only the key of the playing address is.
void DetailPage::stopPlayback()
{
    if (!m_player || !m_contentPanel)
        return;
    qCInfo(logger::lcPlayer()).noquote() << u"stop playback name=\"%1\""_s.arg(m_contentPanel->currentRow().name);
    // Needs the player's position, so it has to run before resetToIdle.
    tickProgress();
    m_progressTimer->stop();
    if (!m_nowPlayingKey.isEmpty())
        player::TrackDelayStore::instance()->remove(m_nowPlayingKey);
    m_nowPlayingKey.clear();
    m_player->resetToIdle();
}

// Works in two passes, because the panel's height depends on its width: the player is sized
// without the panel, the panel is measured at that width, and the player is then sized again for
// the room that remains.
void DetailPage::fitInlinePlayer()
{
    if (!isPlayerHosted() || m_playerHost->width() < 1)
        return;
    const int W = m_playerHost->width();
    int H = m_playerHost->height();
    // Each of these rows takes its least height plus 12 px from the room for the player.
    for (QWidget *row : {static_cast<QWidget *>(m_divider), static_cast<QWidget *>(m_favoriteButton),
                         static_cast<QWidget *>(m_badgeRow)})
        if (row)
            H -= row->minimumSizeHint().height() + 12;
    QSize size = inlinePlayerSize(W, H);
    if (m_nowPlayingPanel && !m_nowPlayingPanel->isHidden()) {
        const int f = m_nowPlayingPanel->heightForPanelWidth(size.width());
        size = inlinePlayerSizeWithPanel(size, W, H, f);
        m_nowPlayingPanel->setPanelWidth(size.width());
    }
    // An unchanged size is skipped, which spares the layout work. Otherwise activate lays the host
    // out now instead of waiting for the event loop.
    if (m_player->size() != size) {
        m_player->setFixedSize(size);
        if (m_playerHost->layout())
            m_playerHost->layout()->activate();
    }
}

// Fits a 16:9 picture by width and then by height. A host 1280 wide would allow 720 in height;
// with room for 600 the result is 1066 x 600. A room below 1 is ignored.
QSize DetailPage::inlinePlayerSize(int hostWidth, int roomHeight)
{
    const int w = std::max(hostWidth, 320);
    const int h16 = w * 9 / 16;
    QSize size(w, h16);
    if (roomHeight >= 1 && roomHeight < h16)
        size = QSize(roomHeight * 16 / 9, roomHeight);
    // The width alone cannot lead here, as the least width of 320 gives exactly 180; it takes a
    // smaller room.
    if (size.height() < 180)
        size.setHeight(180);
    return size;
}

// With a host of 1280 x 900 and a panel of 300, the room is 600 and the player 1066 x 600. With a
// height of 1100 the room is 800, more than the 720 needed, so the player takes the full width.
QSize DetailPage::inlinePlayerSizeWithPanel(QSize base, int hostWidth, int roomHeight, int panelHeight)
{
    const int w = std::max(hostWidth, 320);
    const int h16 = w * 9 / 16;
    // With no room left for the panel the player keeps its size rather than
    // grow past the host.
    const int room = roomHeight - panelHeight;
    QSize size = base;
    if (room > 0 && room < h16)
        size = QSize(room * 16 / 9, room);
    else if (room >= h16)
        size = QSize(w, h16);
    if (size.height() < 180)
        size.setHeight(180);
    return size;
}

} // namespace ovui
