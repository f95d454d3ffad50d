// Volume with its memory across mute, the playback rate, and the summary of
// the decoder statistics.
#include "player/player.h"

#include "logger/logger.h"
#include "ovui/kit/userwrites.h"
#include "player/engines/trackdelaystore.h"
#include "player/playeractionmenu.h"
#include "player/playertimers.h"
#include "player/videosurface.h"
#include "settings/keys/player.h"
#include "settings/writecheck.h"

#include <QTimer>

#include <algorithm>

namespace player {

namespace {

constexpr int kMaxVolume = 125;
// Each write rewrites the whole settings file: a drag or a run of wheel steps
// is written once, this long after its last step.
constexpr int kVolumeSaveQuietMs = 400;

} // namespace

void Player::setVolume(int percent)
{
    if (!m_shutDown && m_surface)
        m_surface->setVolume(percent);
}

void Player::setMuted(bool muted)
{
    if (!m_shutDown && m_surface)
        m_surface->setMuted(muted);
}

void Player::toggleMute()
{
    onMuteToggleClicked();
}

void Player::onVolumeSliderChanged(int percent)
{
    m_volume = std::clamp(percent, 0, kMaxVolume);
    if (m_volume > 0) {
        m_rememberedVolume = m_volume;
        scheduleVolumeSave(); // 0 is never stored: the next start is not silent
    }
    m_muted = m_volume == 0;
    if (m_controlBar) {
        m_controlBar->setVolume(m_volume);
        m_controlBar->setMuted(m_muted);
    }
    if (!m_shutDown && m_surface) {
        m_surface->setVolume(m_volume);
        m_surface->setMuted(m_muted);
    }
}

void Player::onMuteToggleClicked()
{
    if (m_shutDown)
        return;
    int next = 0;
    if (m_muted || m_volume == 0) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("unmute restoring volume=%1").arg(m_rememberedVolume);
        next = m_rememberedVolume >= 1 ? m_rememberedVolume : 100;
    } else {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("mute remembering volume=%1").arg(m_volume);
        m_rememberedVolume = m_volume;
    }
    onVolumeSliderChanged(next);
}

void Player::scheduleVolumeSave()
{
    if (!m_volumeSaveTimer) {
        m_volumeSaveTimer = new QTimer(this);
        m_volumeSaveTimer->setSingleShot(true);
        connect(m_volumeSaveTimer, &QTimer::timeout, this, [this] { saveVolumeNow(true); });
    }
    m_volumeSavePending = true;
    m_volumeSaveTimer->start(timerInterval(kVolumeSaveQuietMs));
}

// Also run by the destructor, so a change inside the quiet time is not lost.
// The volume plays on whatever the file says; a refused write is told once
// for a run of them, not at every step of a drag.
void Player::saveVolumeNow(bool tellRefusal)
{
    if (!m_volumeSavePending)
        return;
    m_volumeSavePending = false;
    m_volumeSaveTimer->stop();
    const bool landed = iptv::storeSetting(QLatin1StringView(settings::player::kVolume), m_rememberedVolume, "volume");
    // Where the window's notices go, not over an inline player's controls.
    if (m_volumeRefusals.starts(landed) && tellRefusal)
        ovui::settings_write::reportNotSaved(window());
    if (!landed)
        return;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("volume saved volume=%1").arg(m_rememberedVolume);
}

void Player::onMutedChanged(bool muted)
{
    if (m_controlBar)
        m_controlBar->setMuted(muted || m_muted);
}

void Player::applyVolumeToEngine()
{
    if (m_controlBar) {
        m_controlBar->setVolume(m_volume);
        m_controlBar->setMuted(m_muted);
    }
    if (m_shutDown || !m_surface)
        return;
    m_surface->setVolume(m_volume);
    m_surface->setMuted(m_muted);
}

void Player::onRateSelected(float rate)
{
    m_rate = rate;
    if (m_cards.actionMenu())
        m_cards.actionMenu()->setCurrentRate(rate);
    if (!m_shutDown && m_surface)
        m_surface->setRate(rate);
    emit playbackRateChanged(rate);
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("playback rate %1x").arg(double(rate));
}

int Player::streamInfoState() const
{
    switch (state()) {
    case Connecting: return 1;
    case Playing: return 2;
    case Paused: return 3;
    case Buffering: return 4;
    case Stopped: return 5;
    case Ended: return 6;
    case Error: return 7;
    default: return 0;
    }
}

QString Player::statsSummary() const
{
    return QStringLiteral("readBytes=%1 inBitrate=%2 decodedV=%3 decodedA=%4 lostV=%5 corrupted=%6 discont=%7")
        .arg(m_stats.readBytes)
        .arg(double(m_stats.inputBitrate), 0, 'f', 1)
        .arg(m_stats.decodedVideo)
        .arg(m_stats.decodedAudio)
        .arg(m_stats.lostPictures)
        .arg(m_stats.demuxCorrupted)
        .arg(m_stats.demuxDiscontinuity);
}

} // namespace player
