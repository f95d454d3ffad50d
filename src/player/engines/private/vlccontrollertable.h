/*
 * Implements the controller operations that differ only in the type of the function table. Calls
 * go through m_api to the current media player, usually after ready() and a null check on an
 * optional function. The equalizer is created on first use, changed in place and then handed to
 * the player again. Volume and mute live in members, so they can be set without a player and are
 * applied by play(). releaseTable() ends the table's use.
 */
#pragma once

// The members of VlcControllerTable; included by the two controllers, each
// instantiating it for its own function table.

#include "logger/logger.h"
#include "player/engines/private/vlcshared.h"
#include "player/engines/trackdelaystore.h"
#include "player/engines/vlccontrollerbase.h"

namespace player {

// Makes no libVLC call; releaseTable() is what gives the equalizer back.
template <typename Api>
VlcControllerTable<Api>::~VlcControllerTable() = default;

// Guards the calls that change playback: past it, table and player exist and teardown has not
// begun.
template <typename Api>
bool VlcControllerTable<Api>::ready() const
{
    return m_api && m_mediaPlayer && !m_destroying.load();
}

template <typename Api>
bool VlcControllerTable<Api>::isPlaying() const
{
    return m_api && m_mediaPlayer && m_api->libvlc_media_player_is_playing
        && m_api->libvlc_media_player_is_playing(m_mediaPlayer) != 0;
}

// Null only without a table, since a loaded one has this required function.
template <typename Api>
VideoOutputSource::SetCallbacksFn VlcControllerTable<Api>::videoSetCallbacks() const
{
    return m_api ? m_api->libvlc_video_set_callbacks : nullptr;
}

template <typename Api>
VideoOutputSource::SetFormatCallbacksFn VlcControllerTable<Api>::videoSetFormatCallbacks() const
{
    return m_api ? m_api->libvlc_video_set_format_callbacks : nullptr;
}

template <typename Api>
QStringList VlcControllerTable<Api>::equalizerPresetNames() const
{
    return vlcshared::equalizerPresetNames(m_api.get());
}

template <typename Api>
QList<int> VlcControllerTable<Api>::equalizerBandFrequencies() const
{
    return vlcshared::equalizerBandFrequencies(m_api.get());
}

template <typename Api>
float VlcControllerTable<Api>::equalizerPreamp() const
{
    return vlcshared::equalizerPreamp(m_api.get(), m_equalizer);
}

template <typename Api>
float VlcControllerTable<Api>::equalizerBandValue(int band) const
{
    return vlcshared::equalizerBandValue(m_api.get(), m_equalizer, band);
}

template <typename Api>
bool VlcControllerTable<Api>::loadTableForQueries(const QString &engineDir, const char *failure)
{
    if (m_destroying.load())
        return false;
    // The new table is filled on the side and replaces m_api only on success, so a failed load
    // leaves the old one in place.
    auto api = std::make_unique<Api>();
    if (!api->load(engineDir.toStdString())) {
        qCWarning(logger::lcPlayer()).noquote() << failure;
        return false;
    }
    m_api = std::move(api);
    return true;
}

// Applies to the player even when m_equalizerEnabled is false, unlike the two single-value
// setters.
template <typename Api>
void VlcControllerTable<Api>::applyEqualizerValues(float preamp, const QList<float> &bands)
{
    if (!ensureEqualizer())
        return;
    if (m_api->libvlc_audio_equalizer_set_preamp)
        m_api->libvlc_audio_equalizer_set_preamp(m_equalizer, preamp);
    if (m_api->libvlc_audio_equalizer_set_amp_at_index) {
        for (int i = 0; i < bands.size(); ++i)
            m_api->libvlc_audio_equalizer_set_amp_at_index(m_equalizer, bands.at(i), unsigned(i));
    }
    applyEqualizerToPlayer();
}

template <typename Api>
bool VlcControllerTable<Api>::usePresetEqualizer(int presetIndex)
{
    if (!m_api || !m_api->libvlc_audio_equalizer_new_from_preset)
        return false;
    // The old equalizer goes before the index is checked, so a negative index also ends with none;
    // ensureEqualizer() makes a new one when next needed.
    releaseEqualizer();
    // A negative index would wrap to a huge unsigned preset number.
    if (presetIndex < 0)
        return false;
    m_equalizer = m_api->libvlc_audio_equalizer_new_from_preset(unsigned(presetIndex));
    if (!m_equalizer)
        return false;
    // Choosing a preset also switches the equalizer on.
    m_equalizerEnabled = true;
    applyEqualizerToPlayer();
    return true;
}

template <typename Api>
void VlcControllerTable<Api>::setEqualizerPreampValue(float v)
{
    if (!ensureEqualizer() || !m_api->libvlc_audio_equalizer_set_preamp)
        return;
    m_api->libvlc_audio_equalizer_set_preamp(m_equalizer, v);
    // libVLC copies the values when an equalizer is set, so a change has to be applied again to be
    // heard. While disabled, it is only kept in m_equalizer.
    if (m_equalizerEnabled)
        applyEqualizerToPlayer();
}

template <typename Api>
void VlcControllerTable<Api>::setEqualizerBandValue(int band, float v)
{
    if (band < 0 || !ensureEqualizer() || !m_api->libvlc_audio_equalizer_set_amp_at_index)
        return;
    m_api->libvlc_audio_equalizer_set_amp_at_index(m_equalizer, v, unsigned(band));
    if (m_equalizerEnabled)
        applyEqualizerToPlayer();
}

// Creates the equalizer on first use. False means that there is no table or that libVLC could not
// supply one.
template <typename Api>
bool VlcControllerTable<Api>::ensureEqualizer()
{
    if (!m_equalizer && m_api && m_api->libvlc_audio_equalizer_new)
        m_equalizer = m_api->libvlc_audio_equalizer_new();
    return m_equalizer != nullptr;
}

template <typename Api>
void VlcControllerTable<Api>::releaseEqualizer()
{
    if (m_equalizer && m_api && m_api->libvlc_audio_equalizer_release)
        m_api->libvlc_audio_equalizer_release(m_equalizer);
    m_equalizer = nullptr;
}

template <typename Api>
void VlcControllerTable<Api>::releaseTable()
{
    // Must come before the reset, because releasing the equalizer needs a function from the table.
    releaseEqualizer();
    m_api.reset();
}

template <typename Api>
void VlcControllerTable<Api>::play()
{
    if (!ready())
        return;
    m_api->libvlc_media_player_play(m_mediaPlayer);
    // Mute may have been changed while no player was ready, which alters only the member, so the
    // stored values are sent after each play.
    if (m_api->libvlc_audio_set_volume)
        m_api->libvlc_audio_set_volume(m_mediaPlayer, vlcshared::clampVolume(m_volume));
    if (m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(m_mediaPlayer, m_muted ? 1 : 0);
    applyEqualizerToPlayer();
}

template <typename Api>
void VlcControllerTable<Api>::togglePause()
{
    if (!ready())
        return;
    // The first function toggles by itself. The fallback sets a state, so it needs the opposite of
    // m_paused: 0 resumes and 1 pauses.
    if (m_api->libvlc_media_player_pause)
        m_api->libvlc_media_player_pause(m_mediaPlayer);
    else if (m_api->libvlc_media_player_set_pause)
        m_api->libvlc_media_player_set_pause(m_mediaPlayer, m_paused ? 0 : 1);
}

// Keeps the value and emits the signal even without a player; an unchanged value does neither.
template <typename Api>
void VlcControllerTable<Api>::setMuted(bool muted)
{
    if (m_destroying.load() || muted == m_muted)
        return;
    m_muted = muted;
    if (ready() && m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(m_mediaPlayer, muted ? 1 : 0);
    emit mutedChanged(muted);
}

template <typename Api>
void VlcControllerTable<Api>::toggleMute()
{
    if (m_destroying.load())
        return;
    m_muted = !m_muted;
    if (ready() && m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(m_mediaPlayer, m_muted ? 1 : 0);
    emit mutedChanged(m_muted);
}

// The rate is not stored here, so a call before ready() has no effect.
template <typename Api>
void VlcControllerTable<Api>::setRate(float rate)
{
    if (ready() && m_api->libvlc_media_player_set_rate)
        m_api->libvlc_media_player_set_rate(m_mediaPlayer, rate);
}

template <typename Api>
void VlcControllerTable<Api>::applyAudioDelayFromSettings()
{
    if (!ready() || !m_api->libvlc_audio_set_delay)
        return;
    const int ms = TrackDelayStore::instance()->audioDelay(m_url);
    // The store gives milliseconds and libVLC takes microseconds: 250 becomes 250000. Widening
    // first avoids int overflow, which would begin above 2147483 ms.
    m_api->libvlc_audio_set_delay(m_mediaPlayer, int64_t(ms) * 1000);
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("%1audio delay=%2ms").arg(m_logPrefix).arg(ms);
}

template <typename Api>
void VlcControllerTable<Api>::applySubtitleDelayFromSettings()
{
    if (!ready() || !m_api->libvlc_video_set_spu_delay)
        return;
    const int ms = TrackDelayStore::instance()->subtitleDelay(m_url);
    // Same conversion as for audio; the sign is kept, so -500 ms becomes -500000.
    m_api->libvlc_video_set_spu_delay(m_mediaPlayer, int64_t(ms) * 1000);
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("%1subtitle delay=%2ms").arg(m_logPrefix).arg(ms);
}

} // namespace player
