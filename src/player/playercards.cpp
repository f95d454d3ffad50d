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
#include "player/videosurface.h"

#include <QPropertyAnimation>

namespace player {


bool Player::isOverlayOpen() const
{
    const auto shown = [](const QWidget *w) { return w && !w->isHidden(); };
    return shown(m_streamInfoOverlay) || shown(m_trackOverlay) || shown(m_castOverlay) || shown(m_videoSettingsOverlay)
        || shown(m_episodePicker) || shown(m_endedOverlay) || shown(m_posterOverlay) || shown(m_actionMenu)
        || shown(m_noticeOverlay) || m_externalOverlayActive;
}

bool Player::isChromeBlocked() const
{
    return isOverlayOpen() || (m_resumeOverlay && !m_resumeOverlay->isHidden());
}

void Player::closeOverlaysExcept(QWidget *keep)
{
    for (OverlayCard *card : std::initializer_list<OverlayCard *>{m_trackOverlay, m_streamInfoOverlay, m_castOverlay,
                                                                  m_videoSettingsOverlay, m_episodePicker})
        if (card && card != keep)
            card->dismiss();
    if (m_resumeOverlay && m_resumeOverlay != keep)
        m_resumeOverlay->hide();
    if (m_endedOverlay && m_endedOverlay != keep)
        m_endedOverlay->hide();
    if (m_noticeOverlay && m_noticeOverlay != keep)
        m_noticeOverlay->clearNotice();
    if (m_actionMenu && m_actionMenu != keep)
        m_actionMenu->dismiss();
    emit auxiliaryOverlaysShouldClose();
}

void Player::closeOverlays()
{
    closeOverlaysExcept(nullptr);
}

void Player::openCard(QWidget *card, const std::function<void()> &open)
{
    closeOverlaysExcept(card);
    open();
    hideChromeNow();
}

void Player::onAudioTracksClicked()
{
    if (m_trackOverlay && !m_audioTracks.isEmpty())
        openTrackCard(0);
}

void Player::onSubtitleTracksClicked()
{
    if (m_trackOverlay && !m_subtitleTracks.isEmpty())
        openTrackCard(1);
}

void Player::openTrackCard(int tab)
{
    openCard(m_trackOverlay, [this, tab] {
        m_trackOverlay->setAudioTracks(m_audioTracks);
        m_trackOverlay->setSubtitleTracks(m_subtitleTracks);
        m_trackOverlay->fitToArea(innerArea());
        centreInPlayer(m_trackOverlay);
        m_trackOverlay->openTab(tab);
    });
}

void Player::toggleEpisodePicker()
{
    if (!m_episodePicker || m_episodePicker->seasonCount() == 0)
        return;
    if (m_episodePicker->isOpen()) {
        m_episodePicker->dismiss();
        return;
    }
    openCard(m_episodePicker, [this] { m_episodePicker->open(); });
}

void Player::maybeReturnToActionMenu()
{
    if (!m_returnToActionMenu)
        return;
    m_returnToActionMenu = false;
    QTimer::singleShot(0, this, [this] {
        if (!m_shutDown)
            openActionMenu();
    });
}

void Player::openActionMenu()
{
    if (!m_actionMenu)
        return;
    if (!m_actionMenu->isHidden()) {
        m_actionMenu->dismiss();
        return;
    }
    if (isInactive() || m_active == 0)
        return;
    openCard(m_actionMenu, [this] {
        m_actionMenu->setCurrentRate(m_rate);
        m_actionMenu->setSpeedEnabled(isFinitePresentation());
        m_actionMenu->setTrackDelayEnabled(!isInactive());
        const TrackDelayStore *delays = TrackDelayStore::instance();
        m_actionMenu->setDelays(delays->audioDelay(m_request.url), delays->subtitleDelay(m_request.url));
        m_actionMenu->fitToArea(innerArea());
        centreInPlayer(m_actionMenu);
        m_actionMenu->open();
    });
}

void Player::onInfoClicked()
{
    if (!m_streamInfoOverlay)
        return;
    if (!m_streamInfoOverlay->isHidden()) {
        m_streamInfoOverlay->dismiss();
        return;
    }
    qCDebug(logger::lcPlayer) << "stream info shown";
    openCard(m_streamInfoOverlay, [this] {
        if (!m_shutDown && m_surface)
            m_surface->refreshStreamStats();
        m_streamInfoOverlay->setTrackDetails(m_trackDetails);
        m_streamInfoOverlay->setStats(m_stats);
        m_streamInfoOverlay->setBufferPercent(state() == Buffering ? m_bufferPercent : 100.0f);
        m_streamInfoOverlay->setPlaybackState(int(state()));
        m_streamInfoOverlay->open();
        m_streamInfoOverlay->fitToArea(innerArea());
        centreInPlayer(m_streamInfoOverlay);
    });
}

void Player::onSettingsClicked()
{
    if (!m_videoSettingsOverlay)
        return;
    if (!m_videoSettingsOverlay->isHidden()) {
        m_videoSettingsOverlay->dismiss();
        return;
    }
    openCard(m_videoSettingsOverlay, [this] {
        pushMediaSettingsToOverlay();
        m_videoSettingsOverlay->fitToArea(innerArea());
        centreInPlayer(m_videoSettingsOverlay);
        m_videoSettingsOverlay->show();
        m_videoSettingsOverlay->raise();
        m_videoSettingsOverlay->setFocus(Qt::OtherFocusReason);
        qCDebug(logger::lcPlayer) << "settings overlay shown";
    });
}

void Player::setPosterImage(const QImage &image)
{
    if (!m_posterOverlay)
        return;
    m_posterOverlay->setLoading(false);
    m_posterOverlay->setPoster(image);
    if (state() == Idle) {
        m_posterOverlay->show();
        hideChromeNow();
    }
    relayout();
    updateIdleLogo();
}

void Player::hidePoster()
{
    if (m_posterOverlay)
        m_posterOverlay->hide();
    updateIdleLogo();
}

void Player::showNotice(const QString &iconPath, const QString &title, const QString &body, const QColor &accent)
{
    if (!m_noticeOverlay)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("notice shown title=\"%1\"").arg(title);
    m_noticeOverlay->showNotice(iconPath, title, body, accent);
    relayout();
    m_chromeHideTimer->stop();
    m_chromeAnimation->stop();
    setChromeOpacity(0);
}

void Player::setTitle(const QString &title)
{
    if (m_titleLabel)
        m_titleLabel->setText(title);
}

void Player::setBadgeText(const QString &text)
{
    if (!m_badgeLabel)
        return;
    m_badgeLabel->setText(text);
    m_badgeLabel->setVisible(m_config.showBadge && !text.isEmpty());
}

} // namespace player
