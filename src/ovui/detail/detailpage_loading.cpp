/*
 * Opens a movie or series: clears the page, asks the session's client for details and ends on
 * either the content or the error page. Each open raises m_generation and gives the number to its
 * reply handlers, which do nothing once it no longer matches, so a late reply cannot overwrite a
 * newer title. Details fill the panel first, then images are requested, and the page is revealed
 * when the cover has arrived, failed or taken too long. Both outcomes pass through
 * runAfterLoadingMinimum, which keeps the loading page from flashing by.
 */
#include "ovui/detail/nowplayingpanel.h"
#include "ovui/detail/detailpage.h"

#include "app/playlistsession.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/detailformat.h"
#include "ovui/detail/trailerfilter.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/settings/accountview.h"
#include "player/player.h"
#include "storage/playlistdb.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/requesterror.h"

#include <QFutureWatcher>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

// The pointer form of dynamic_cast gives null for other exception types instead of throwing; those
// fall back to what(), read as UTF-8.
QString failureText(const std::exception &error)
{
    if (const auto *request = dynamic_cast<const xtreamcodes::RequestError *>(&error))
        return request->message();
    return QString::fromUtf8(error.what());
}

// Runs apply with the reply's value, or fail with its error. The watcher is
// the page's child, so a reply that outlives the page is simply dropped.
template <typename T, typename Apply, typename Fail>
void watchReply(QObject *owner, const QFuture<xtreamcodes::ApiResult<T>> &reply, Apply apply, Fail fail)
{
    auto *watcher = new QFutureWatcher<xtreamcodes::ApiResult<T>>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, apply, fail] {
        // Deferred deletion, because this code runs inside the watcher's own signal.
        watcher->deleteLater();
        QFuture<xtreamcodes::ApiResult<T>> future = watcher->future();
        try {
            future.waitForFinished(); // rethrows the request's failure
            // A cancelled future finishes without a result, and reading one would be invalid.
            // Throwing here sends that case down the same path as a failed request.
            if (future.resultCount() < 1)
                throw xtreamcodes::RequestError(QStringLiteral("The request was cancelled."));
            // Runs inside the try block, so a standard exception thrown while the reply is being
            // applied reaches fail as well.
            apply(future.result().value);
        } catch (const std::exception &error) {
            fail(failureText(error));
        }
    });
    // Set after the connection is made, so a reply that has already finished is not missed.
    watcher->setFuture(reply);
}

} // namespace

void DetailPage::openMovie(const storage::ContentRow &row)
{
    completeBuild();
    qCInfo(logger::lcPlaylists()).noquote() << u"open movie name=\"%1\""_s.arg(row.name);
    // Raised before anything is cleared: from here on, pending replies, reveals and image arrivals
    // of the previous title count as outdated.
    const quint64 generation = ++m_generation;
    prepareForOpen(row, 0);

    if (m_session && m_contentPanel) {
        // Saved progress is shown before the details arrive. prepareForOpen has set the movie
        // length to 0, so without a saved length the panel gets 0 here, and applyMovieDetails
        // repeats the call once the real one is known.
        const bool resume = AccountView::isResumeEnabled(publicId());
        m_contentPanel->setResumeEnabled(resume);
        if (resume && m_session->store()) {
            const auto saved = m_session->store()->watchProgress(u"movie"_s, m_contentPanel->currentRow().xtreamId);
            m_savedPositionSecs = saved ? saved->positionSecs : 0;
            m_savedDurationSecs = saved ? saved->durationSecs : 0;
            m_contentPanel->setMovieProgress(m_savedPositionSecs,
                                             m_savedDurationSecs >= 1 ? m_savedDurationSecs : m_movieDurationSecs);
        }
    }

    // The session is tested before its client, so client() is not called on null. The reason goes
    // only to the log; the user sees the same message for all three.
    const char *reason = nullptr;
    if (!m_session)
        reason = "no-session";
    else if (!m_session->client())
        reason = "no-client";
    else if (row.xtreamId == 0)
        reason = "no-id";
    if (reason) {
        qCWarning(logger::lcPlaylists()).noquote()
            << u"detail unavailable reason=%1 name=\"%2\""_s.arg(QLatin1String(reason), row.name);
        showStaticError(MovieUnavailable);
        return;
    }

    xtreamcodes::VodItem item;
    item.streamId = row.xtreamId;
    item.name = row.name;
    item.containerExtension = row.containerExtension;
    // The client throws at once for an id it cannot use; that fails like a reply.
    QFuture<xtreamcodes::ApiResult<xtreamcodes::VodInfo>> reply;
    try {
        reply = m_session->client()->vodInfo(item);
    } catch (const std::exception &error) {
        handleFetchFailure(generation, failureText(error));
        return;
    }
    watchReply(
        this, reply, [this, generation](const xtreamcodes::VodInfo &details) { applyMovieDetails(generation, details); },
        [this, generation](const QString &message) { handleFetchFailure(generation, message); });
}

// Runs like openMovie, but reads no saved progress here: that belongs to single episodes and is
// loaded by applySeriesDetails when the reply is in.
void DetailPage::openSeries(const storage::ContentRow &row)
{
    completeBuild();
    qCInfo(logger::lcPlaylists()).noquote() << u"open series name=\"%1\""_s.arg(row.name);
    const quint64 generation = ++m_generation;
    prepareForOpen(row, 1);

    const char *reason = !m_session ? "no-session" : (!m_session->client() ? "no-client" : nullptr);
    if (reason) {
        qCWarning(logger::lcPlaylists()).noquote()
            << u"detail unavailable reason=%1 name=\"%2\""_s.arg(QLatin1String(reason), row.name);
        showStaticError(NotConnected);
        return;
    }

    xtreamcodes::SeriesItem item;
    // A row without either id asks for nothing: the client refuses a missing id.
    const int seriesId = row.seriesId >= 1 ? row.seriesId : row.xtreamId;
    // With seriesId 0 and xtreamId 42 the request goes out for 42. With neither above zero the
    // field stays unset, and the client's exception is caught below and shown like a failed reply.
    if (seriesId > 0)
        item.seriesId = seriesId;
    item.name = row.name;
    QFuture<xtreamcodes::ApiResult<xtreamcodes::SeriesInfo>> reply;
    try {
        reply = m_session->client()->seriesInfo(item);
    } catch (const std::exception &error) {
        handleFetchFailure(generation, failureText(error));
        return;
    }
    watchReply(
        this, reply,
        [this, generation](const xtreamcodes::SeriesInfo &details) { applySeriesDetails(generation, details); },
        [this, generation](const QString &message) { handleFetchFailure(generation, message); });
}

// Takes the page back to an empty loading state for the new row; mode is 0 for a movie and 1 for a
// series. The old stream is wound up first, then the fields are cleared, and only then does the
// panel receive the row.
void DetailPage::prepareForOpen(const storage::ContentRow &row, int mode)
{
    // Drops the image waits of the previous title, so its pictures cannot arrive after the fields
    // below are emptied.
    disconnect(m_backdropConnection);
    disconnect(m_coverConnection);
    hideMinimizeButton();

    // Applies only to a player that sits in the page; one that has moved out is left running with
    // its content ids intact.
    if (isPlayerHosted()) {
        // Has to come before the ids are cleared, while they still name the title that was being
        // watched.
        tickProgress();
        m_progressTimer->stop();
        m_contentType.clear();
        m_contentId = 0;
        m_contentSeriesId = 0;
        m_currentEpisodeId = 0;
        m_player->resetToIdle();
        m_player->hidePoster();
        m_player->setEpisodePlaylist({});
        if (m_nowPlayingPanel)
            m_nowPlayingPanel->clear();
    }

    m_backdrop = QImage();
    m_cover = QImage();
    updateCompactPoster();
    m_episodesById.clear();
    m_seasonNameByEpisodeId.clear();
    m_nowPlayingTitle.clear();
    m_seriesInfo.reset();
    m_pageError = NoError;
    fitInlinePlayer();
    // openMovie fills the saved values after this method returns, so the reset must not move
    // behind that read. The panel is zeroed as well, or it would keep showing the last movie's
    // progress.
    m_movieDurationSecs = 0;
    m_savedPositionSecs = 0;
    m_savedDurationSecs = 0;
    m_contentPanel->setMovieProgress(0, 0);

    m_mode = mode;
    m_contentPanel->setMode(mode == 1, row);
    // Reads both m_mode and the panel's current row, so it has to follow the two lines above.
    refreshActionButtons();

    // Starts the minimum time that runAfterLoadingMinimum measures.
    m_loadingClock.restart();
    m_stack->setCurrentWidget(m_loadingPage);
}

void DetailPage::applyMovieDetails(quint64 generation, const xtreamcodes::VodInfo &details)
{
    if (generation != m_generation)
        return;
    m_contentPanel->setVodInfo(details);
    // A missing length becomes 0. It is stored before the progress call, which uses it only when
    // the saved length is below 1: saved 5380 wins over 5400 from the details, saved 0 does not.
    m_movieDurationSecs = details.info.durationSecs.value_or(0);
    m_contentPanel->setMovieProgress(m_savedPositionSecs,
                                     m_savedDurationSecs >= 1 ? m_savedDurationSecs : m_movieDurationSecs);
    applyMovieBackdrop(details);
    refreshActionButtons();
    const QString cover = m_contentPanel->movieCoverUrl();
    // This is the call that fetches the cover. revealWhenCoverReady only listens for the outcome,
    // so leaving this out would make an uncached cover wait for the full cap.
    loadCover(cover);
    revealWhenCoverReady(generation, cover);
}

void DetailPage::applySeriesDetails(quint64 generation, const xtreamcodes::SeriesInfo &details)
{
    if (generation != m_generation)
        return;
    // Stored first, because buildSeasonModel works from this field and not from the argument.
    m_seriesInfo = details;
    m_contentPanel->setSeriesInfo(details);
    applySeriesBackdrop(details);
    buildSeasonModel();
    loadSeriesProgress();
    refreshActionButtons();
    const QString cover = m_contentPanel->seriesCoverUrl();
    loadCover(cover);
    revealWhenCoverReady(generation, cover);
}

void DetailPage::handleFetchFailure(quint64 generation, const QString &message)
{
    if (generation != m_generation)
        return;
    qCWarning(logger::lcPlaylists()).noquote() << u"detail fetch failed: %1"_s.arg(message);
    showErrorState(message);
}

void DetailPage::showStaticError(PageError kind)
{
    m_pageError = kind;
    // Other kinds are recorded in m_pageError but put nothing on screen here.
    if (kind != MovieUnavailable && kind != NotConnected)
        return;
    // m_generation is read now, so the message is dropped if another title is opened during the
    // wait.
    runAfterLoadingMinimum(m_generation, [this, kind] {
        m_errorLabel->setText(kind == MovieUnavailable ? tr("Movie details cannot be loaded right now.")
                                                       : tr("Not connected."));
        m_stack->setCurrentWidget(m_errorPage);
    });
}

void DetailPage::showErrorState(const QString &text)
{
    m_pageError = FetchFailed;
    runAfterLoadingMinimum(m_generation, [this, text] {
        m_errorLabel->setText(text);
        m_stack->setCurrentWidget(m_errorPage);
    });
}

// Runs step once 500 ms have passed since the loading page came up. A reply after 180 ms waits
// another 320, one after 700 ms runs at once, and a clock that was never started means no wait.
void DetailPage::runAfterLoadingMinimum(quint64 generation, std::function<void()> step)
{
    const qint64 remaining = m_loadingClock.isValid() ? 500 - m_loadingClock.elapsed() : 0;
    if (m_loadingClock.isValid() && remaining > 0) {
        QTimer::singleShot(int(remaining), this, [this, generation, step = std::move(step)] {
            // Tested when the timer fires, since another title may have been opened in the
            // meantime.
            if (generation == m_generation)
                step();
        });
        return;
    }
    if (generation == m_generation)
        step();
}

void DetailPage::revealWhenCoverReady(quint64 generation, const QString &coverUrl)
{
    imagecache::Service *cache = imagecache::Service::instance();
    // Nothing to wait for when there is no cover or the cache already holds it.
    if (coverUrl.isEmpty() || !cache->cachedImage(coverUrl, imagecache::Kind::Poster).isNull()) {
        runAfterLoadingMinimum(generation, [this, generation] { reveal(generation); });
        return;
    }
    // The first of the image, its failure or the cap reveals; the others do nothing.
    struct Wait {
        bool done = false;
        QMetaObject::Connection ready;
        QMetaObject::Connection failed;
    };
    // Shared by the two connections and the timer, so whichever comes first can switch off the
    // others. The shared pointer keeps it alive until the last of them is gone.
    auto wait = std::make_shared<Wait>();
    auto once = [this, generation, wait] {
        // Disconnecting is not enough: the timer is never cancelled and still fires after an image
        // has revealed the page. Without the flag the page would be revealed and faded in twice.
        if (wait->done)
            return;
        wait->done = true;
        disconnect(wait->ready);
        disconnect(wait->failed);
        runAfterLoadingMinimum(generation, [this, generation] { reveal(generation); });
    };
    wait->ready = connect(
        cache, &imagecache::Service::imageReady, this,
        [coverUrl, once](const QString &url, const QImage &) {
            // The signal is sent for whatever image the cache finishes, so other addresses have to
            // be filtered out.
            if (url == coverUrl)
                once();
        },
        Qt::QueuedConnection);
    wait->failed = connect(
        cache, &imagecache::Service::imageFailed, this,
        [coverUrl, once](const QString &url) {
            if (url == coverUrl)
                once();
        },
        Qt::QueuedConnection);
    // Counted from this call, not from the opening of the page. A cover that comes later still
    // reaches the pill through loadCover.
    QTimer::singleShot(900, this, once);
}

void DetailPage::reveal(quint64 generation)
{
    if (generation != m_generation)
        return;
    if (!m_stack || !m_contentPage) {
        m_contentPanel->scrollToTop();
        return;
    }
    // Painting is off while the pages are swapped and laid out, so no half-arranged page is seen.
    // The deferred lambda turns it on again; an early return added there would have to do so too,
    // or the page would stay frozen.
    setUpdatesEnabled(false);
    m_stack->setCurrentWidget(m_contentPage);
    m_contentPanel->scrollToTop();
    QTimer::singleShot(0, this, [this] {
        if (m_contentPage->layout())
            m_contentPage->layout()->activate();
        if (QScrollArea *area = m_contentPanel->currentScrollArea(); area && area->widget()) {
            // Polishing applies the style, which can change sizes, so it comes before the layout
            // is activated and measured.
            area->widget()->ensurePolished();
            if (area->widget()->layout())
                area->widget()->layout()->activate();
        }
        setUpdatesEnabled(true);
        fadeInContent();
    });
}

// Fades the panel in through a temporary opacity effect that is removed again at the end, so the
// panel then paints directly.
void DetailPage::fadeInContent()
{
    if (m_contentFade)
        m_contentFade->stop();
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_contentPanel->graphicsEffect());
    // A fade that was interrupted leaves its effect on the panel; it is reused and started over
    // from 0.
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_contentPanel);
        m_contentPanel->setGraphicsEffect(effect);
    }
    // Remembers which effect belongs to the fade, so that the clean-up removes this one and not
    // another set on the panel later.
    m_contentOpacity = effect;
    effect->setOpacity(0);
    // Built once and kept. The effect is deleted after each completed fade, so the target has to
    // be set anew for each run, below.
    if (!m_contentFade) {
        m_contentFade = new QPropertyAnimation(this);
        m_contentFade->setPropertyName("opacity");
        m_contentFade->setDuration(200);
        m_contentFade->setEasingCurve(QEasingCurve::OutCubic);
        m_contentFade->setStartValue(0.0);
        m_contentFade->setEndValue(1.0);
        connect(m_contentFade, &QPropertyAnimation::finished, this, [this] {
            if (m_contentOpacity && m_contentPanel->graphicsEffect() == m_contentOpacity) {
                m_contentPanel->setGraphicsEffect(nullptr); // deletes the effect
                m_contentOpacity = nullptr;
            }
        });
    }
    m_contentFade->setTargetObject(effect);
    m_contentFade->start();
}

// stop() does not emit finished before the end is reached, so the clean-up done in that handler
// has to be repeated here; otherwise the panel would stay partly transparent.
void DetailPage::clearContentFade()
{
    if (m_contentFade)
        m_contentFade->stop();
    if (m_contentOpacity && m_contentPanel->graphicsEffect() == m_contentOpacity)
        m_contentPanel->setGraphicsEffect(nullptr);
    m_contentOpacity = nullptr;
}

// Turns the series reply into the player's season list and fills two lookups by episode id.
// Rebuilt from scratch on each call; without series info the lookups stay empty and the player
// gets an empty list.
void DetailPage::buildSeasonModel()
{
    m_episodesById.clear();
    m_seasonNameByEpisodeId.clear();
    QList<player::EpisodePlaylistSeason> seasons;
    if (m_seriesInfo) {
        QHash<int, QString> names;
        for (const xtreamcodes::Season &season : m_seriesInfo->seasons.value_or(QList<xtreamcodes::Season>())) {
            const QString name = season.name.value_or(QString()).trimmed();
            // Seasons without a number or with a blank name are passed over and get their label
            // from seasonLabel. If a number appears twice, the later name wins.
            if (season.seasonNumber && !name.isEmpty())
                names[*season.seasonNumber] = name;
        }
        if (m_seriesInfo->episodes) {
            const QHash<QString, QList<xtreamcodes::Episode>> &byKey = *m_seriesInfo->episodes;
            QStringList keys = byKey.keys();
            // Season keys are text, and sorted as text "10" would come before "2". They are
            // compared as numbers instead, with anything that is not a number counting as 0, so
            // "10", "2" and "x" end up as x, 2, 10.
            const auto number = [](const QString &key) {
                bool ok = false;
                const int n = key.toInt(&ok, 10);
                return ok ? n : 0;
            };
            // A stable sort leaves keys with equal numbers in the order keys() returned them.
            std::stable_sort(keys.begin(), keys.end(),
                             [&](const QString &a, const QString &b) { return number(a) < number(b); });
            for (const QString &key : std::as_const(keys)) {
                const QList<xtreamcodes::Episode> &episodes = byKey[key];
                if (episodes.isEmpty())
                    continue;
                const int n = number(key);
                player::EpisodePlaylistSeason season;
                season.name = detail::seasonLabel(n, names.value(n));
                for (const xtreamcodes::Episode &episode : episodes) {
                    // The id is the key for both lookups, so an episode with a missing id, or one
                    // of 0 or less, is left out of the playlist too.
                    const int id = episode.id.value_or(0);
                    if (id <= 0)
                        continue;
                    player::EpisodePlaylistEntry entry;
                    entry.id = id;
                    // A missing number becomes 0, which is also what the fallback title is then
                    // made from.
                    entry.number = episode.episodeNum.value_or(0);
                    const QString title = episode.title.value_or(QString());
                    entry.title = title.isEmpty() ? detail::episodeFallbackTitle(entry.number) : title;
                    season.episodes.append(entry);
                    // insert replaces an earlier entry, so with a repeated id the lookup holds the
                    // last episode although both stay in the season's list.
                    m_episodesById.insert(id, episode);
                    // Empty for a season without a name of its own, unlike season.name, which
                    // carries the finished label.
                    m_seasonNameByEpisodeId.insert(id, names.value(n));
                }
                // A season whose episodes were all skipped is left out, so the player gets no
                // empty seasons.
                if (!season.episodes.isEmpty())
                    seasons.append(season);
            }
        }
    }
    // Called even with an empty list, which replaces the episodes of an earlier build.
    if (m_player)
        m_player->setEpisodePlaylist(seasons);
}

void DetailPage::loadSeriesProgress()
{
    if (!m_session || !m_contentPanel || !m_session->store())
        return;
    const storage::ContentRow &row = m_contentPanel->currentRow();
    const int seriesId = row.seriesId >= 1 ? row.seriesId : row.xtreamId;
    QHash<int, storage::WatchProgress> map;
    // With resume turned off the map stays empty and is still handed to the panel, which clears
    // marks shown before.
    if (AccountView::isResumeEnabled(publicId()))
        map = m_session->store()->watchProgressForSeries(seriesId);
    m_contentPanel->setEpisodeProgressMap(map);
    qCDebug(logger::lcPlaylists()).noquote()
        << u"watch progress loaded series=%1 episodes=%2"_s.arg(seriesId).arg(map.size());
}

// Derives the state of the buttons from the current row, m_mode and the store, keeping no flags of
// its own. It therefore has to be called after any of these change.
void DetailPage::refreshActionButtons()
{
    if (!m_contentPanel)
        return;
    const storage::ContentRow &row = m_contentPanel->currentRow();
    const QString type = m_mode == 1 ? QString(storage::mediaKindText(storage::MediaKind::Series)) : row.type;
    storage::PlaylistDb *store = m_session ? m_session->store() : nullptr;
    // The id is checked before the store is asked, so a row without a positive id shows as not
    // favourite.
    const bool favorite = store && row.xtreamId >= 1 && store->isFavorite(type, row.xtreamId);
    m_favoriteButton->setEnabled(row.xtreamId > 0);
    m_favoriteButton->setFavorite(favorite);
    m_clearHistoryButton->setEnabled(row.xtreamId > 0);
    // Scene preview and stream info both build a movie address, so a series hides them instead of
    // merely disabling them.
    const bool movie = m_mode == 0;
    m_scenePreviewButton->setVisible(movie);
    m_scenePreviewButton->setEnabled(movie && row.xtreamId > 0);
    m_streamInfoButton->setVisible(movie);
    m_streamInfoButton->setEnabled(movie && row.xtreamId > 0);
}

void DetailPage::applyMovieBackdrop(const xtreamcodes::VodInfo &details)
{
    const xtreamcodes::MovieInfo &info = details.info;
    // Goes from the backdrop to the large cover, the movie image and last the row's icon. Each
    // field may be absent or empty, and both are tested before it is read.
    QString url;
    if (info.backdropPath && !info.backdropPath->isEmpty())
        url = info.backdropPath->first();
    else if (info.coverBig && !info.coverBig->isEmpty())
        url = *info.coverBig;
    else if (info.movieImage && !info.movieImage->isEmpty())
        url = *info.movieImage;
    else
        url = m_contentPanel->currentRow().iconUrl;
    qCDebug(logger::lcPlaylists()).noquote()
        << u"movie backdrop url=%1"_s.arg(url.isEmpty() ? u"none"_s : logger::redactUrl(QUrl(url)));
    loadBackdrop(url);
}

void DetailPage::applySeriesBackdrop(const xtreamcodes::SeriesInfo &details)
{
    QString url;
    // Trimming turns a first entry of blanks into an empty string, so the search goes on to the
    // cover and then to the row's icon.
    if (details.info.backdropPath && !details.info.backdropPath->isEmpty())
        url = details.info.backdropPath->first().trimmed();
    if (url.isEmpty() && details.info.cover && !details.info.cover->isEmpty())
        url = *details.info.cover;
    if (url.isEmpty())
        url = m_contentPanel->currentRow().iconUrl;
    qCDebug(logger::lcPlaylists()).noquote()
        << u"series backdrop url=%1"_s.arg(url.isEmpty() ? u"none"_s : logger::redactUrl(QUrl(url)));
    loadBackdrop(url);
}

// Common path for backdrop and cover. apply runs at once with the cached image, or a null one that
// removes the old picture, and again when a fetched image arrives. The connected lambda keeps a
// reference to wait after this method returns, so wait must be a member of the page and not a
// local variable.
void DetailPage::loadImage(const QString &url, int kind, QMetaObject::Connection &wait,
                           const std::function<void(const QImage &)> &apply)
{
    // One wait per slot: a newer request replaces the older one, whose image would otherwise
    // overwrite it.
    disconnect(wait);
    imagecache::Service *cache = imagecache::Service::instance();
    const auto cacheKind = imagecache::Kind(kind);
    const QImage image = url.isEmpty() ? QImage() : cache->cachedImage(url, cacheKind);
    apply(image);
    // A cached image needs no fetch, and an empty address has nothing to fetch.
    if (!image.isNull() || url.isEmpty())
        return;
    // The signal's image is not used: the cache's copy is the one of this kind.
    const quint64 generation = m_generation;
    wait = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, cacheKind, generation, &wait, apply](const QString &readyUrl, const QImage &) {
            if (readyUrl != url || generation != m_generation)
                return;
            const QImage fresh = imagecache::Service::instance()->cachedImage(url, cacheKind);
            // The address may have arrived as another kind of image. The wait stays connected
            // then, so the right kind can still come.
            if (fresh.isNull())
                return;
            apply(fresh);
            disconnect(wait);
        },
        Qt::QueuedConnection);
    // Requested only after the connection exists, so the arrival cannot slip past.
    cache->fetch(url, cacheKind);
}

void DetailPage::loadBackdrop(const QString &url)
{
    // The lambda uses m_player unchecked, so this test guards the later arrival as well as the
    // immediate call.
    if (!m_player)
        return;
    loadImage(url, int(imagecache::Kind::Backdrop), m_backdropConnection, [this](const QImage &image) {
        m_player->setPosterImage(image);
        m_backdrop = image;
    });
}

void DetailPage::loadCover(const QString &url)
{
    loadImage(url, int(imagecache::Kind::Poster), m_coverConnection, [this](const QImage &image) {
        m_cover = image;
        updateCompactPoster();
    });
}

void DetailPage::setTrailer(const QString &text)
{
    m_trailer = detail::acceptedTrailer(text);
    // Visibility comes before placement, because positionTrailerButton skips a hidden button.
    m_trailerButton->setVisible(!m_trailer.isEmpty());
    positionTrailerButton();
    // Placed a second time on the next turn of the event loop, when pending layout changes may
    // have moved the divider or resized the panel.
    QTimer::singleShot(0, this, [this] { positionTrailerButton(); });
}

} // namespace ovui
