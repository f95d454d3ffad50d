// The player's cards: one open at a time, the chrome hidden while one is,
// and the poster, notice and title layers.
#include "player/player.h"

#include "logger/logger.h"
#include "ovui/kit/text.h"
#include "player/engines/trackdelaystore.h"
#include "player/overlays/castoverlay.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/playerendedoverlay.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/overlays/playerposteroverlay.h"
#include "player/overlays/playertrackoverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/overlays/videosettingsoverlay.h"
#include "player/playeractionmenu.h"
#include "player/private/playerchrome.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/videosurface.h"

#include <QPropertyAnimation>

#include <algorithm>
#include <iterator>

namespace player {

bool Player::isOverlayOpen() const
{
    return m_cards.anyOpen();
}

// Wider than isOverlayOpen() by one case: the resume card blocks the chrome without counting as an
// open overlay.
bool Player::isChromeBlocked() const
{
    return m_cards.blocksChrome();
}

// The signal goes out even when no card was open, so listeners must accept it as a repeat.
void Player::closeOverlaysExcept(QWidget *keep)
{
    m_cards.closeExcept(keep);
    emit auxiliaryOverlaysShouldClose();
}

void Player::closeOverlays()
{
    closeOverlaysExcept(nullptr);
}

// The path shared by the cards opened from here and from the cast button. The card itself is
// spared from the closing, and the callback runs at once, inside this call, so it may read the
// player's current state.
void Player::openCard(QWidget *card, const std::function<void()> &open)
{
    closeOverlaysExcept(card);
    open();
    // Last, so that the opacity ends at 0 whatever closing and opening the cards did to the
    // chrome.
    m_chrome.hideNow();
}

void Player::onAudioTracksClicked()
{
    // trackOverlay() builds the card if it is not there yet; it gives null only before
    // buildCards() has set the host.
    if (m_cards.trackOverlay() && !m_audioTracks.isEmpty())
        openTrackCard(0);
}

void Player::onSubtitleTracksClicked()
{
    if (m_cards.trackOverlay() && !m_subtitleTracks.isEmpty())
        openTrackCard(1);
}

// Tab 0 is audio and 1 is subtitles. Both lists are passed whichever tab is asked for, so
// switching tabs inside the card needs no call back to the player.
void Player::openTrackCard(int tab)
{
    openCard(m_cards.trackOverlay(), [this, tab] {
        m_cards.trackOverlay()->setAudioTracks(m_audioTracks);
        m_cards.trackOverlay()->setSubtitleTracks(m_subtitleTracks);
        // The lists and the fit come before centre(), which reads the sizeHint() to size and place
        // the card.
        m_cards.trackOverlay()->fitToArea(innerArea());
        PlayerCards::centre(m_cards.trackOverlay(), innerRect());
        m_cards.trackOverlay()->openTab(tab);
    });
}

void Player::toggleEpisodePicker()
{
    // A picker without seasons has nothing to choose from, so the request is dropped before other
    // cards are closed.
    if (!m_cards.episodePicker() || m_cards.episodePicker()->seasonCount() == 0)
        return;
    if (m_cards.episodePicker()->isOpen()) {
        m_cards.episodePicker()->dismiss();
        return;
    }
    openCard(m_cards.episodePicker(), [this] { m_cards.episodePicker()->open(); });
}

// Reopens the menu after a card that was reached from it. The flag is consumed by the read, so one
// request leads to at most one return.
void Player::maybeReturnToActionMenu()
{
    if (!m_cards.takeReturnToActionMenu())
        return;
    // Put off to the next turn of the event loop so that the closing now under way can finish
    // first. The player may shut down in between, hence the second look at m_shutDown; if it is
    // destroyed, the context object cancels the call.
    QTimer::singleShot(0, this, [this] {
        if (!m_shutDown)
            openActionMenu();
    });
}

void Player::openActionMenu()
{
    if (!m_cards.actionMenu())
        return;
    // The toggle stands before the activity check, so an open menu can still be dismissed after
    // playback has become inactive.
    if (!m_cards.actionMenu()->isHidden()) {
        m_cards.actionMenu()->dismiss();
        return;
    }
    if (isInactive() || m_active == 0)
        return;
    openCard(m_cards.actionMenu(), [this] {
        m_cards.actionMenu()->setCurrentRate(m_rate);
        m_cards.actionMenu()->setSpeedEnabled(isFinitePresentation());
        m_cards.actionMenu()->setTrackDelayEnabled(!isInactive());
        const TrackDelayStore *delays = TrackDelayStore::instance();
        // The delays are kept per stream URL, so the menu shows those of the current request and
        // not the last ones edited elsewhere.
        m_cards.actionMenu()->setDelays(delays->audioDelay(m_request.url), delays->subtitleDelay(m_request.url));
        m_cards.actionMenu()->fitToArea(innerArea());
        PlayerCards::centre(m_cards.actionMenu(), innerRect());
        m_cards.actionMenu()->open();
    });
}

void Player::onInfoClicked()
{
    if (!m_cards.streamInfoOverlay())
        return;
    if (!m_cards.streamInfoOverlay()->isHidden()) {
        m_cards.streamInfoOverlay()->dismiss();
        return;
    }
    qCDebug(logger::lcPlayer) << "stream info shown";
    openCard(m_cards.streamInfoOverlay(), [this] {
        // Asked for before m_stats is passed on below, so that figures which arrive during this
        // call are already in the card when it opens.
        if (!m_shutDown && m_surface)
            m_surface->refreshStreamStats();
        m_cards.streamInfoOverlay()->setTrackDetails(m_trackDetails);
        m_cards.streamInfoOverlay()->setStats(m_stats);
        // The percentage counts only while buffering. With m_bufferPercent at 40, the card gets 40
        // in the Buffering state and 100 in another one.
        m_cards.streamInfoOverlay()->setBufferPercent(state() == Buffering ? m_bufferPercent : 100.0f);
        m_cards.streamInfoOverlay()->setPlaybackState(int(state()));
        m_cards.streamInfoOverlay()->open();
        m_cards.streamInfoOverlay()->fitToArea(innerArea());
        PlayerCards::centre(m_cards.streamInfoOverlay(), innerRect());
    });
}

void Player::onSettingsClicked()
{
    if (!m_cards.videoSettingsOverlay())
        return;
    if (!m_cards.videoSettingsOverlay()->isHidden()) {
        m_cards.videoSettingsOverlay()->dismiss();
        return;
    }
    openCard(m_cards.videoSettingsOverlay(), [this] {
        pushMediaSettingsToOverlay();
        m_cards.videoSettingsOverlay()->fitToArea(innerArea());
        PlayerCards::centre(m_cards.videoSettingsOverlay(), innerRect());
        m_cards.videoSettingsOverlay()->show();
        m_cards.videoSettingsOverlay()->raise();
        // The focus moves to the card so that key presses reach it and not the player behind it.
        m_cards.videoSettingsOverlay()->setFocus(Qt::OtherFocusReason);
        qCDebug(logger::lcPlayer) << "settings overlay shown";
    });
}

// The image is stored in the poster layer in whatever state the player is, but the layer is shown
// only in Idle, so a picture arriving late does not cover a running video.
void Player::setPosterImage(const QImage &image)
{
    if (!m_cards.posterOverlay())
        return;
    m_cards.posterOverlay()->setLoading(false);
    m_cards.posterOverlay()->setPoster(image);
    if (state() == Idle) {
        m_cards.posterOverlay()->show();
        // A shown poster counts as open in PlayerCards::anyOpen(), so the chrome goes away with
        // it.
        m_chrome.hideNow();
    }
    relayout();
    updateIdleLogo();
}

void Player::hidePoster()
{
    if (m_cards.posterOverlay())
        m_cards.posterOverlay()->hide();
    updateIdleLogo();
}

void Player::showNotice(const QString &iconPath, const QString &title, const QString &body, const QColor &accent)
{
    if (!m_cards.noticeOverlay())
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("notice shown title=\"%1\"").arg(title);
    m_cards.noticeOverlay()->showNotice(iconPath, title, body, accent);
    // The new text can change the size of the card, so the layout runs after the notice has been
    // filled.
    relayout();
    m_chrome.hideNow();
}

void Player::setTitle(const QString &title)
{
    if (m_chrome.titleLabel())
        m_chrome.titleLabel()->setText(title);
}

void Player::setBadgeText(const QString &text)
{
    if (!m_chrome.badgeLabel())
        return;
    m_chrome.badgeLabel()->setText(text);
    // An empty text hides the badge even when the configuration allows it, which avoids a bare
    // coloured pill.
    m_chrome.badgeLabel()->setVisible(m_config.showBadge && !text.isEmpty());
}

// ---- PlayerCards ---------------------------------------------------------------

void PlayerCards::buildLayers(QWidget *host)
{
    // Siblings stack in the order they are made, so the idle logo starts above the poster.
    m_poster = new PlayerPosterOverlay(host);
    m_poster->hide();
    m_idleLogo = new PlayerIdleLogo(host);
    m_idleLogo->hide();
}

void PlayerCards::buildActionMenu(QWidget *host)
{
    m_actionMenu = new PlayerActionMenu(host);
    m_actionMenu->hide();
    // The host sees the menu's events before the menu does.
    m_actionMenu->installEventFilter(host);
}

// Makes the error, notice and resume cards now, and the ended card if asked for; otherwise m_ended
// stays null. The track, settings, info and cast cards wait for their first use, or for
// buildNext().
void PlayerCards::buildCards(QWidget *host, bool cast, bool ended, std::function<void(QWidget *)> built)
{
    // Until the host is set, the accessors of the cards made on use return null and build nothing.
    m_host = host;
    m_built = std::move(built);
    m_castWanted = cast;
    m_error = new PlayerErrorOverlay(host);
    m_error->hide();
    m_notice = new PlayerNoticeOverlay(host);
    m_notice->hide();
    m_resume = new ResumeOverlay(host);
    m_resume->hide();
    if (ended) {
        m_ended = new PlayerEndedOverlay(host);
        m_ended->hide();
    }
}

void PlayerCards::buildEpisodePicker(QWidget *host)
{
    m_episodes = new EpisodePickerOverlay(host);
    m_episodes->hide();
}

// Brings a card made late to the state it would have had from the start: hidden, in its stacking
// place, at the current scale, and announced to the callback.
void PlayerCards::adopt(OverlayCard *card) const
{
    card->hide();
    // Into its place among the cards, as if it had been made with them: under
    // the next one in the order the layout raises them.
    QWidget *const order[] = {m_tracks, m_info, m_cast, m_settings, m_resume, m_ended};
    // Works only because the slot is filled before this call; otherwise the card would not be
    // found. For the settings card with no resume card but an ended one, the search starts at
    // m_settings, passes the null and puts the card under m_ended.
    const auto at = std::find(std::begin(order), std::end(order), card);
    const auto above = std::find_if(at, std::end(order), [card](const QWidget *w) { return w && w != card; });
    if (above != std::end(order))
        card->stackUnder(*above);
    // applyScale() reaches only cards that exist, so one made after a change to 1.25 has to catch
    // up here.
    if (m_scale != 1.0)
        card->setUiScale(m_scale);
    if (m_built)
        m_built(card);
}

// Fills the slot through the reference on first use and returns it unchanged afterwards. The
// accessors are const, so the slots they pass must be mutable.
template <typename Card>
Card *PlayerCards::madeOnUse(Card *&slot, bool wanted, bool filtered) const
{
    if (!slot && wanted && m_host) {
        // The slot must be set before adopt(), which looks the card up among the members.
        slot = new Card(m_host);
        adopt(slot);
        if (filtered)
            slot->installEventFilter(m_host);
    }
    return slot;
}

PlayerTrackOverlay *PlayerCards::trackOverlay() const { return madeOnUse(m_tracks, true, false); }

VideoSettingsOverlay *PlayerCards::videoSettingsOverlay() const { return madeOnUse(m_settings, true, true); }

StreamInfoOverlay *PlayerCards::streamInfoOverlay() const { return madeOnUse(m_info, true, true); }

CastOverlay *PlayerCards::castOverlay() const { return madeOnUse(m_cast, m_castWanted, false); }

// Without a host nothing can be built, which counts as complete; so does a missing cast card that
// was not wanted.
bool PlayerCards::isComplete() const
{
    return !m_host || (m_tracks && m_settings && m_info && (m_cast || !m_castWanted));
}

// Makes one card per call, so the cost can be spread out. Repeat until it returns false: from an
// empty start with casting wanted, four calls return true and the fifth false.
bool PlayerCards::buildNext()
{
    if (isComplete())
        return false;
    // In the order the player made them when they were all made at once.
    if (!m_tracks)
        (void)trackOverlay();
    else if (!m_settings)
        (void)videoSettingsOverlay();
    else if (!m_info)
        (void)streamInfoOverlay();
    else
        (void)castOverlay();
    return true;
}

namespace {
bool shown(const QWidget *w)
{
    // isHidden() tells whether the widget itself was hidden; isVisible() would also be false for
    // an open card whose window is not on screen.
    return w && !w->isHidden();
}

template <typename Card>
void fitAndCentre(Card *card, const QRect &inner)
{
    if (!card)
        return;
    card->fitToArea(inner.size());
    PlayerCards::centre(card, inner);
}
} // namespace

// Reads the slots and not the accessors, so that asking never builds a card. The error and resume
// cards are left out on purpose of the callers: the first does not count at all, the second only
// in blocksChrome().
bool PlayerCards::anyOpen() const
{
    return shown(m_info) || shown(m_tracks) || shown(m_cast) || shown(m_settings) || shown(m_episodes)
        || shown(m_ended) || shown(m_poster) || shown(m_actionMenu) || shown(m_notice) || m_externalOpen;
}

bool PlayerCards::blocksChrome() const
{
    return anyOpen() || shown(m_resume);
}

bool PlayerCards::isActionMenuOpen() const
{
    return shown(m_actionMenu);
}

bool PlayerCards::isResumeOpen() const
{
    return shown(m_resume);
}

// Unbuilt cards are skipped, not created. The poster, the error card and the external flag are
// left as they are.
void PlayerCards::closeExcept(const QWidget *keep)
{
    for (OverlayCard *card : std::initializer_list<OverlayCard *>{m_tracks, m_info, m_cast, m_settings, m_episodes})
        if (card && card != keep)
            card->dismiss();
    if (m_resume && m_resume != keep)
        m_resume->hide();
    if (m_ended && m_ended != keep)
        m_ended->hide();
    if (m_notice && m_notice != keep)
        m_notice->clearNotice();
    if (m_actionMenu && m_actionMenu != keep)
        m_actionMenu->dismiss();
}

void PlayerCards::applyScale(double scale)
{
    // Remembered for the cards that adopt() will take in later.
    m_scale = scale;
    for (OverlayCard *card : std::initializer_list<OverlayCard *>{m_tracks, m_info, m_cast, m_settings, m_resume,
                                                                  m_ended, m_notice, m_actionMenu, m_episodes})
        if (card)
            card->setUiScale(scale);
    if (m_error)
        m_error->setUiScale(scale);
}

// A card of 400x300 in an inner area of 1280x720 at the origin lands at 440,210. The resize must
// come first, since the offsets use the new size. It raises the card but does not show it.
void PlayerCards::centre(QWidget *card, const QRect &inner)
{
    if (!card)
        return;
    card->resize(card->sizeHint());
    card->move(inner.x() + (inner.width() - card->width()) / 2, inner.y() + (inner.height() - card->height()) / 2);
    card->raise();
}

void PlayerCards::placeLayers(const QRect &inner)
{
    for (QWidget *layer : {static_cast<QWidget *>(m_poster), static_cast<QWidget *>(m_idleLogo)}) {
        if (!layer)
            continue;
        layer->setGeometry(inner);
        // Only a visible layer is raised, so placing a hidden one leaves the stacking order alone.
        if (layer->isVisible())
            layer->raise();
    }
}

void PlayerCards::placeActionMenu(const QRect &inner)
{
    // A closed menu is skipped because openActionMenu() fits and centres it anyway before opening.
    if (shown(m_actionMenu))
        fitAndCentre(m_actionMenu, inner);
}

void PlayerCards::placeMessages(const QRect &inner)
{
    if (m_error) {
        // Not centre(): the error card keeps its place whether or not it is shown.
        m_error->fitToArea(inner.size());
        m_error->resize(m_error->sizeHint());
        m_error->move(inner.x() + (inner.width() - m_error->width()) / 2,
                      inner.y() + (inner.height() - m_error->height()) / 2);
        m_error->raise();
    }
    // Placed after the error card, and centre() raises, so the notice ends up on top of it.
    fitAndCentre(m_notice, inner);
}

void PlayerCards::placeDialogs(const QRect &inner)
{
    // Each call raises its card, so this sequence is also the stacking order, with the last one on
    // top. The array in adopt() must list the cards in the same order.
    fitAndCentre(m_tracks, inner);
    fitAndCentre(m_info, inner);
    fitAndCentre(m_cast, inner);
    fitAndCentre(m_settings, inner);
    fitAndCentre(m_resume, inner);
    fitAndCentre(m_ended, inner);
    if (shown(m_ended))
        m_ended->raise();
}

void PlayerCards::raiseOpenNotice()
{
    if (shown(m_notice))
        m_notice->raise();
}

// Returns whether the flag changed, so the caller can ignore a repeated report.
bool PlayerCards::setExternalOpen(bool open)
{
    if (open == m_externalOpen)
        return false;
    m_externalOpen = open;
    return true;
}

// Reads and clears in one step, so a second call returns false until the flag is set again.
bool PlayerCards::takeReturnToActionMenu()
{
    const bool back = m_returnToActionMenu;
    m_returnToActionMenu = false;
    return back;
}

} // namespace player
