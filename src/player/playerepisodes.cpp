// Movies and episodes: the resume offer or automatic resume, the automatic
// advance and the "Next episode" prompt, and navigation between episodes.
#include "player/player.h"

#include "logger/logger.h"
#include "ovui/kit/plaintooltip.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "player/private/playerchrome.h"
#include "player/videosurface.h"
#include "settings/customize.h"
#include "settings/keys/customize.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QPushButton>

#include <algorithm>

namespace player {

namespace {

constexpr double kEpisodeFloorSec = 120; // shorter clips never advance or prompt
constexpr double kPromptWindowSec = 60;  // the prompt shows this close to the end
constexpr int kPromptRisePx = 12;
constexpr int kChipTextPx = 150;
constexpr int kPromptBottomPx = 60;

} // namespace

// ---- resume ------------------------------------------------------------------

void Player::decideResume()
{
    // Arms at most one of two paths: with autoResume a saved position of 90 goes into
    // m_pendingSeek and no card is offered, otherwise the offer is pending and m_pendingSeek is
    // -1, meaning no seek waits. A position of 0 or a kind that isn't on demand clears both, so
    // nothing carries over from an earlier request.
    const bool onDemand = storage::isOnDemand(m_request.kind);
    if (m_request.resumePositionSec > 0 && onDemand) {
        m_resumeOfferPending = !m_request.autoResume;
        m_pendingSeek = m_request.autoResume ? m_request.resumePositionSec : -1;
    } else {
        m_resumeOfferPending = false;
        m_pendingSeek = -1;
    }
    if (m_cards.resumeOverlay())
        m_cards.resumeOverlay()->hide();
}

// Shows the resume card for an offer armed by decideResume. The card is the only overlay left
// open, and the chrome is brought up with it.
void Player::offerResume()
{
    if (!m_resumeOfferPending || !m_cards.resumeOverlay())
        return;
    // Consumed before the picker check, so an offer skipped because the picker is open is dropped,
    // not postponed.
    m_resumeOfferPending = false;
    if (m_cards.episodePicker() && m_cards.episodePicker()->isOpen()) {
        qCInfo(logger::lcPlayer) << "resume prompt skipped while episode picker open";
        return;
    }
    const double at = m_request.resumePositionSec;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume offering position seconds=%1").arg(at);
    closeOverlaysExcept(m_cards.resumeOverlay());
    m_cards.resumeOverlay()->fitToArea(innerArea());
    PlayerCards::centre(m_cards.resumeOverlay(), innerRect());
    m_cards.resumeOverlay()->offer(at, m_duration);
    // Centred a second time because offer() has now given the card its position and duration, and
    // the place must match the size it has afterwards.
    PlayerCards::centre(m_cards.resumeOverlay(), innerRect());
    m_chrome.show();
}

// Seeks to the saved position at once if the stream allows it, or else parks the target in
// m_pendingSeek. Either way the card is dismissed and the chrome's hide timer starts afresh.
void Player::acceptResume()
{
    double target = m_request.resumePositionSec;
    // Keeps the target at least a second before the end: a saved 3700 in a 3600 second film
    // becomes 3599. A duration of 1 or less gives no usable limit, so the target is then left as
    // it is.
    if (m_duration > 1)
        target = std::max(0.0, std::min(target, m_duration - 1));
    if (target > 0) {
        if (m_seekable && !m_shutDown && m_surface) {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume seeking to seconds=%1").arg(target);
            m_surface->setPosition(target);
            // The bar is moved here as well, so it shows the target without waiting for the
            // surface to report a position.
            if (m_controlBar)
                m_controlBar->setPosition(target);
        } else {
            qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume deferred until seekable seconds=%1").arg(target);
            m_pendingSeek = target;
        }
    }
    if (m_cards.resumeOverlay())
        m_cards.resumeOverlay()->dismiss();
    m_chrome.show();
    m_chrome.restartHideTimer();
}

// Only the signal depends on the player being active; the chrome returns and its hide timer
// restarts in any case.
void Player::onResumeDismissed()
{
    if (!isInactive())
        emit resumeDeclined();
    m_chrome.show();
    m_chrome.restartHideTimer();
}

// ---- auto-next -------------------------------------------------------------------

void Player::readAutoNextSettings()
{
    const QString &scope = m_request.settingsScope;
    m_autoPlayNextEpisode = iptv::customize::settingValue(scope, settings::customize::kAutoPlayNextEpisode,
                                                          settings::customize::kAutoPlayNextEpisodeDefault)
                                .toBool();
    // The lower bound matters: maybeAutoAdvance needs a remaining time above 0 and no greater than
    // the lead, so a lead of 0 would never match. A stored 0 becomes 1 and a stored 30 becomes 10.
    m_autoNextLeadSecs = std::clamp(iptv::customize::settingValue(scope, settings::customize::kAutoNextLeadSecs,
                                                                  settings::customize::kAutoNextLeadSecsDefault)
                                        .toInt(),
                                    1, 10);
}

// Requests the next episode once the playback position is within the lead time of the end. It acts
// only while Playing, so a video paused near its end stays put.
void Player::maybeAutoAdvance()
{
    if (!m_autoPlayNextEpisode || m_autoAdvanced || state() != Playing || !m_cards.episodePicker() || !m_episodeListAvailable)
        return;
    const double remaining = m_duration - m_position;
    // With a duration of 1500 and a lead of 10, position 1485 leaves 15 and returns, while 1492
    // leaves 8 and goes on. An unknown duration of 0 fails the first test.
    if (m_duration <= kEpisodeFloorSec || remaining <= 0 || remaining > m_autoNextLeadSecs)
        return;
    // An id below 1 means there is no next episode. The latch is still unset at this point, so a
    // later call can succeed if the list has changed.
    const int next = m_cards.episodePicker()->adjacentEpisodeId(1);
    if (next < 1)
        return;
    // Latched before the signal, so further calls within the same lead window, even ones made from
    // a connected slot, can't request another episode.
    m_autoAdvanced = true;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("auto-advance to next episode id=%1 lead=%2s").arg(next).arg(m_autoNextLeadSecs);
    emit episodeSelected(next);
}

// Works out whether the prompt should be visible and animates only when that differs from
// m_autoNextPromptShown, so it can be called repeatedly.
void Player::updateAutoNextPrompt()
{
    if (!m_autoNextButton)
        return;
    const double remaining = m_duration - m_position;
    const bool stateOk = state() == Playing || state() == Paused || state() == Buffering;
    std::optional<EpisodePlaylistEntry> next;
    if (m_cards.episodePicker() && m_episodeListAvailable)
        next = m_cards.episodePicker()->adjacentEpisode(1);
    // The prompt needs full screen and a chrome that is at least half faded, so the two don't
    // compete for the viewer. With a duration of 1500, it can show from position 1440 until just
    // before the end.
    const bool show = next.has_value() && m_fullscreenAppearance && m_chrome.opacity() <= 0.5 && stateOk
        && m_duration > kEpisodeFloorSec && remaining > 0 && remaining <= kPromptWindowSec;
    // Without this return each call would restart the slide and fade. It also means that the label
    // is set only when the prompt appears, not while it stays up.
    if (show == m_autoNextPromptShown)
        return;
    m_autoNextPromptShown = show;
    if (show) {
        const QString label = next->number >= 1 ? tr("Next episode %1").arg(next->number) : tr("Next episode");
        m_autoNextButton->setText(label);
        m_autoNextButton->setToolTip(ovui::plainToolTip(next->title));
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("auto-next prompt shown label=\"%1\"").arg(label);
        // Placed afresh before its position is read, since a slide stopped midway may have left
        // the button off its resting place. That place is the slide's end, and the start lies
        // kPromptRisePx below it.
        placeAutoNextButton();
        const QPoint place = m_autoNextButton->pos();
        m_autoNextButton->show();
        m_autoNextButton->raise();
        m_autoNextSlide->stop();
        m_autoNextSlide->setStartValue(place + QPoint(0, kPromptRisePx));
        m_autoNextSlide->setEndValue(place);
        m_autoNextSlide->start();
        m_autoNextFade->stop();
        // Starts from the current opacity, so a prompt that returns during its fade-out brightens
        // from there instead of jumping.
        m_autoNextFade->setStartValue(m_autoNextEffect->opacity());
        m_autoNextFade->setEndValue(1.0);
        m_autoNextFade->start();
        return;
    }
    // Stopping the slide leaves the button where it is; only its opacity changes on the way out.
    m_autoNextSlide->stop();
    m_autoNextFade->stop();
    m_autoNextFade->setStartValue(m_autoNextEffect->opacity());
    m_autoNextFade->setEndValue(0.0);
    m_autoNextFade->start(); // hides the button when it ends, unless shown again
}

// Looks the neighbour up again at the moment of the click instead of keeping the id from when the
// prompt appeared. The prompt is hidden before the signal, so it is gone by the time receivers
// react.
void Player::acceptAutoNext()
{
    if (!m_cards.episodePicker())
        return;
    const int id = m_cards.episodePicker()->adjacentEpisodeId(1);
    if (id < 1)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("auto-next accepted id=%1").arg(id);
    hideAutoNextPrompt();
    emit episodeSelected(id);
}

// ---- episode playlist ------------------------------------------------------------

void Player::setEpisodePlaylist(const QList<player::EpisodePlaylistSeason> &seasons)
{
    // Seasons without episodes don't count: a list of three empty seasons is treated as no
    // playlist at all.
    const bool any = std::any_of(seasons.begin(), seasons.end(),
                                 [](const EpisodePlaylistSeason &s) { return !s.episodes.isEmpty(); });
    m_episodeListAvailable = any;
    if (m_controlBar)
        m_controlBar->setEpisodesAvailable(any);
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("episode playlist set seasons=%1 available=%2")
                                               .arg(seasons.size())
                                               .arg(QLatin1String(any ? "true" : "false"));
    if (m_cards.episodePicker()) {
        if (any) {
            m_cards.episodePicker()->setSeasons(seasons);
        } else {
            // Emptied as well as dismissed, so that no episodes of the previous title stay in the
            // picker.
            m_cards.episodePicker()->setSeasons({});
            m_cards.episodePicker()->dismiss();
        }
    }
    if (m_episodeRow)
        m_episodeRow->setVisible(m_fullscreenAppearance && any);
    // Must follow the picker update above, because both calls ask the picker for the neighbouring
    // episodes.
    refreshEpisodeButtons();
    updateAutoNextPrompt();
}

// The picker has to learn the current episode first, as the chips and the prompt are derived from
// its neighbours.
void Player::setCurrentEpisode(int episodeId)
{
    if (m_cards.episodePicker())
        m_cards.episodePicker()->setCurrentEpisode(episodeId);
    refreshEpisodeButtons();
    updateAutoNextPrompt();
}

// Updates both chips from the picker and then lays them out, since a new text changes a chip's
// width and a missing neighbour hides it.
void Player::refreshEpisodeButtons()
{
    if (!m_cards.episodePicker() || !m_previousEpisodeButton || !m_nextEpisodeButton)
        return;
    setEpisodeChip(m_previousEpisodeButton, m_cards.episodePicker()->adjacentEpisode(-1));
    setEpisodeChip(m_nextEpisodeButton, m_cards.episodePicker()->adjacentEpisode(1));
    layoutEpisodeChips();
}

// Fills one chip, or hides it when there is no neighbour in that direction. A number below 1
// counts as unnumbered, and the title stands in for "Episode 3".
void Player::setEpisodeChip(QPushButton *chip, const std::optional<EpisodePlaylistEntry> &entry)
{
    chip->setVisible(entry.has_value());
    if (!entry)
        return;
    const QString text = entry->number >= 1 ? tr("Episode %1").arg(entry->number) : entry->title;
    // Long titles are cut to kChipTextPx pixels with an ellipsis; the tooltip keeps the full
    // title.
    chip->setText(QFontMetrics(chip->font()).elidedText(text, Qt::ElideRight, kChipTextPx));
    chip->setToolTip(ovui::plainToolTip(entry->title));
    chip->adjustSize();
}

// A negative offset goes back and a positive one forward. At either end of the list the id is
// below 1 and nothing is emitted.
void Player::onEpisodeStep(int offset)
{
    if (!m_cards.episodePicker())
        return;
    const int id = m_cards.episodePicker()->adjacentEpisodeId(offset);
    if (id < 1)
        return;
    qCInfo(logger::lcPlayer).noquote()
        << QString::fromLatin1(offset < 0 ? "previous episode id=%1" : "next episode id=%1").arg(id);
    emit episodeSelected(id);
}

// Anchors the button to the bottom right, 5% of the width from the edge. In a 1920 by 1080 player
// a button of 200 by 40 lands at x 1920 - 96 - 200 = 1624 and y 1080 - 40 - 60 = 980.
void Player::placeAutoNextButton()
{
    if (!m_config.showControlBar || !m_autoNextButton)
        return;
    m_autoNextButton->resize(m_autoNextButton->sizeHint());
    m_autoNextButton->move(width() - int(width() * 0.05) - m_autoNextButton->width(),
                           height() - m_autoNextButton->height() - kPromptBottomPx);
    if (!m_autoNextButton->isHidden())
        m_autoNextButton->raise();
}

// Removes the prompt at once, without the fade. Clearing the flag lets updateAutoNextPrompt show
// it again, and the opacity of 0 makes that next fade begin from invisible.
void Player::hideAutoNextPrompt()
{
    m_autoNextPromptShown = false;
    if (!m_autoNextButton)
        return;
    m_autoNextSlide->stop();
    m_autoNextFade->stop();
    m_autoNextButton->hide();
    m_autoNextEffect->setOpacity(0);
}

} // namespace player
