/*
 * Carries out the actions offered on a movie or series page, from closing it and clearing history
 * to the favourite, sleep timer, preview, stream info and trailer buttons. Actions on the title
 * read the content panel's current row when they are called, and m_mode (1 for a series) decides
 * between the series and the movie form. Changes to history and favourites show on screen straight
 * away and are put back from a callback if the store refuses them. An action that lacks the
 * session, store or panel it needs returns without doing anything.
 */
#include "ovui/detail/detailpage.h"

#include "app/playlistsession.h"
#include "app/sleeptimer.h"
#include "logger/logger.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/scenecountmenu.h"
#include "ovui/detail/scenepreviewdialog.h"
#include "ovui/dialogs/sleeptimermenu.h"
#include "ovui/dialogs/streamprobedialog.h"
#include "ovui/dialogs/trailerwindow.h"
#include "ovui/kit/button.h"
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/userwrites.h"
#include "player/player.h"
#include "settings/customize.h"
#include "settings/keys/customize.h"
#include "storage/playlistdb.h"
#include "storage/userwriter.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

// Connecting, Paused and Buffering count as well as Playing, so a stream without a moving picture
// is still confirmed before closing and still stopped by the sleep timer. Null counts as inactive,
// so callers may pass m_player unchecked and use it after a true answer.
bool isActiveState(const player::Player *p)
{
    if (!p)
        return false;
    const int s = p->state();
    using P = player::Player;
    return s == P::Connecting || s == P::Playing || s == P::Paused || s == P::Buffering;
}

} // namespace

void DetailPage::requestClose()
{
    // Stays false when nothing is active, so the setting is read and the question asked only when
    // closing would cut a stream off.
    bool confirm = false;
    if (isActiveState(m_player))
        confirm = iptv::customize::settingValue(publicId(), settings::customize::kConfirmClosePlayer,
                                                settings::customize::kConfirmClosePlayerDefault)
                      .toBool();
    if (confirm
        && !MessageDialog::ask(this, tr("Close player"),
                               tr("This will stop the stream you're watching. Are you sure?"), MessageDialog::Warning,
                               tr("Close"), tr("Keep watching")))
        return;
    // The page does not take itself down; that is left to whoever listens to this signal.
    emit backRequested();
}

// Asks first, then hands the delete to the user writer and empties the progress on the panel
// without waiting. The answer comes back through the lambda below.
void DetailPage::clearWatchHistory()
{
    storage::PlaylistDb *store = m_session ? m_session->store() : nullptr;
    if (!store || !m_contentPanel)
        return;
    // A copy, so the title named in the question is the one that gets cleared even if the panel's
    // row changes while the dialog is open.
    const storage::ContentRow row = m_contentPanel->currentRow();
    if (row.xtreamId <= 0)
        return;
    const bool series = m_mode == 1;
    const QString question =
        series ? tr("Forget your resume positions for every episode of \"%1\"? This cannot be undone.").arg(row.name)
               : tr("Forget your resume position for \"%1\"? This cannot be undone.").arg(row.name);
    if (!MessageDialog::ask(this, tr("Clear watch history"), question, MessageDialog::Warning, tr("Clear"),
                            tr("Cancel")))
        return;
    // Cleared on screen at once; said to be cleared only once the store took
    // it, and put back as stored when it refused.
    const auto answered = [this, series, name = row.name](const storage::WriteAnswer &answer) {
        if (answer.ok) {
            qCDebug(logger::lcDatabase()).noquote()
                << u"watch history cleared %1 name=\"%2\""_s.arg(series ? u"series"_s : u"movie"_s, name);
            Toast::show(this, tr("Watch history cleared."), Toast::Success, 3000);
            return;
        }
        qCWarning(logger::lcDatabase()).noquote()
            << u"watch history clear failed %1 name=\"%2\""_s.arg(series ? u"series"_s : u"movie"_s, name);
        // A series reads its map from the store again. A movie uses the saved position and length
        // still held by the page, which clearing leaves alone; a saved length below 1 gives way to
        // the one from the details, so 0 saved and 5400 from the details shows 5400.
        if (series)
            loadSeriesProgress();
        else
            m_contentPanel->setMovieProgress(m_savedPositionSecs,
                                             m_savedDurationSecs >= 1 ? m_savedDurationSecs : m_movieDurationSecs);
        Toast::show(this, tr("Watch history could not be cleared."), Toast::Warning, 3000);
    };
    if (series) {
        // The row's own id stands in when it has no series id: seriesId 0 with xtreamId 42 clears
        // series 42. loadSeriesProgress picks its id by the same rule, so both address the same
        // entries.
        store->userWriter()->clearWatchProgressForSeries(row.seriesId >= 1 ? row.seriesId : row.xtreamId, this,
                                                         answered);
        m_contentPanel->setEpisodeProgressMap({});
    } else {
        store->userWriter()->clearWatchProgress(u"movie"_s, row.xtreamId, this, answered);
        // Only the position goes to zero; the length is a fact about the movie and stays.
        m_contentPanel->setMovieProgress(0, m_movieDurationSecs);
    }
}

void DetailPage::toggleFavorite()
{
    storage::PlaylistDb *store = m_session ? m_session->store() : nullptr;
    if (!store || !m_contentPanel)
        return;
    storage::ContentRow row = m_contentPanel->currentRow();
    if (row.xtreamId < 1)
        return;
    // Favourites of a series are filed under the series kind whatever type the row carries.
    // refreshActionButtons looks them up the same way, so the two must change together.
    if (m_mode == 1)
        row.type = storage::mediaKindText(storage::MediaKind::Series);
    // A refused write puts the heart back as the store holds it, with the toast saying why.
    const bool changed = favourite_toggle::toggle(store, row, store->isFavorite(row.type, row.xtreamId), this, [this] {
                             refreshActionButtons();
                             emit favoritesChanged();
                         }).has_value();
    refreshActionButtons();
    // A refusal sends this signal a second time from the callback above, so listeners need to read
    // the store again rather than flip a state of their own.
    if (changed)
        emit favoritesChanged();
}

void DetailPage::refreshSleepButton()
{
    if (!m_sleepButton)
        return;
    app::SleepTimer *timer = app::SleepTimer::instance();
    const bool active = timer->isActive();
    // The colour is looked up whenever the lambda runs, but active is frozen inside it, so a
    // change of the timer needs another call to this method.
    m_sleepButton->setSvgIcon(u":/icons/moon.svg"_s, 22, [active] {
        return theme::parseColor(active ? theme::accent().base : theme::palette().textMuted);
    });
    // The remaining time is plain text as of this call and does not count down by itself.
    m_sleepButton->setToolTip(active ? tr("Sleep timer · stops in %1")
                                           .arg(app::SleepTimer::formatRemaining(timer->remainingSeconds()))
                                     : tr("Sleep timer"));
}

void DetailPage::openSleepTimerMenu()
{
    qCDebug(logger::lcUi()).noquote() << "sleep timer menu opened";
    SleepTimerMenu::popupAbove(m_sleepButton);
}

void DetailPage::handleSleepTimerFired()
{
    // Comes before the player check, because the button has to follow the timer even when nothing
    // is playing.
    refreshSleepButton();
    if (!isActiveState(m_player))
        return;
    qCInfo(logger::lcPlayer()).noquote() << "sleep timer stopping playback";
    // Order matters: progress is ticked while the stream is still active, and the timer is halted
    // before the player so that it cannot fire against a stopped one.
    tickProgress();
    m_progressTimer->stop();
    m_player->hideVideo();
    m_player->stop();
    m_player->showNotice(u":/icons/moon.svg"_s, tr("Playback stopped"), tr("Your stream was stopped by the sleep timer."),
                         QColor());
}

void DetailPage::openScenePreviewMenu()
{
    qCDebug(logger::lcUi()).noquote() << "scene preview menu opened";
    // The choice arrives after the menu closed; the page may be gone by then.
    QPointer<DetailPage> page(this);
    SceneCountMenu::popup(m_scenePreviewButton, [page](int count) {
        if (page)
            page->runScenePreview(count);
    });
}

void DetailPage::runScenePreview(int count)
{
    if (!m_session || !m_contentPanel)
        return;
    const storage::ContentRow row = m_contentPanel->currentRow();
    // Asking for a movie address is enough, since refreshActionButtons shows this button only in
    // movie mode.
    const QString url = m_session->streamUrlFor(row, storage::MediaKind::Movie);
    if (url.isEmpty()) {
        warnNoAddress("scene preview", row.name);
        return;
    }
    // exec runs a nested event loop in which the page, and this child dialog with it, can be
    // destroyed. The guarded pointer turns null then instead of dangling.
    QPointer<ScenePreviewDialog> dialog = new ScenePreviewDialog(url, row.name, count, this);
    const int result = dialog->exec();
    // exec answers 0 when the dialog or its host went meanwhile.
    const qint64 picked = dialog ? dialog->chosenPositionMs() : -1;
    if (dialog)
        dialog->deleteLater();
    // Position 0 is a valid pick, the very start, so -1 marks the absence of one. A vanished
    // dialog also yields -1, which keeps playMovie from being called on a page that may be gone.
    // Milliseconds become seconds: 754500 gives 754.5.
    if (result == 1 && picked >= 0)
        playMovie(picked / 1000.0, true);
}

void DetailPage::openStreamInfo()
{
    if (!m_session || !m_contentPanel)
        return;
    const storage::ContentRow row = m_contentPanel->currentRow();
    const QString url = m_session->streamUrlFor(row, storage::MediaKind::Movie);
    if (url.isEmpty()) {
        warnNoAddress("stream info", row.name);
        return;
    }
    auto *dialog = new StreamProbeDialog(url, row.name, this);
    dialog->exec();
    dialog->deleteLater();
}

void DetailPage::openTrailer()
{
    if (m_trailer.isEmpty())
        return;
    const QString title = m_contentPanel ? m_contentPanel->currentRow().name : QString();
    // Parented to the top-level window, so a trailer can outlive a page that is embedded in that
    // window.
    auto *trailerWindow = new TrailerWindow(window());
    trailerWindow->open(m_trailer, title);
}

// Places the button by hand, in the content page's coordinates, so it has to be called again
// whenever the layout or the button's visibility changes.
void DetailPage::positionTrailerButton()
{
    if (!m_trailerButton || m_trailerButton->isHidden() || !m_contentPage)
        return;
    m_trailerButton->adjustSize();
    const int h = m_trailerButton->height();
    if (m_mode == 1 && m_divider) {
        // Sits 8 px above the divider: a divider at y 400 and a button 32 px high give y 360.
        const QPoint p = m_divider->mapTo(m_contentPage, QPoint(0, 0));
        m_trailerButton->move(p.x(), p.y() - h - 8);
    } else if (m_contentPanel) {
        // QRect::bottom() is top plus height minus 1, so a panel at the origin, 600 px high, with
        // a 32 px button gives x 16 and y 551.
        const QRect panel = m_contentPanel->geometry();
        m_trailerButton->move(panel.left() + 16, panel.bottom() - h - 16);
    }
    m_trailerButton->raise();
}

void DetailPage::updateTrailerIcon()
{
    if (!m_trailerButton)
        return;
    // The accent colour is baked into the pixmap, so a new accent shows only after this runs
    // again.
    m_trailerButton->setIcon(QIcon(gfx::tintedSvgPixmap(u":/icons/vidstack/play.svg"_s,
                                                        theme::parseColor(theme::accent().base), QSize(16, 16))));
}

} // namespace ovui
