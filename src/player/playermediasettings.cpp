// Each playlist's picture and sound set-up: loaded per scope, applied at every
// stream start, changed live from the video settings card, saved on request.
#include "player/player.h"

#include "logger/logger.h"
#include "ovui/kit/userwrites.h"
#include "player/overlays/videosettingsoverlay.h"
#include "player/videosurface.h"

#include <cmath>

namespace player {

namespace {

// The engine's picture adjustments, sent in this order: brightness, contrast,
// saturation, gamma.
constexpr int kAdjustOptions[] = {2, 1, 4, 5};

} // namespace

void Player::setSettingsScope(const QString &scope)
{
    // The same scope keeps m_media, including changes not yet saved. A different scope replaces
    // them with what is stored for it.
    if (scope == m_loadedScope)
        return;
    m_loadedScope = scope;
    loadMediaSettings();
    // Only a card that exists and is visible is refreshed, so that what it shows matches the new
    // scope at once.
    if (m_cards.madeVideoSettingsOverlay() && !m_cards.madeVideoSettingsOverlay()->isHidden())
        pushMediaSettingsToOverlay();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("settings scope set scope=\"%1\"").arg(scope);
}

void Player::loadMediaSettings()
{
    // Nothing reaches the engine here: the next stream start applies it.
    m_media = loadVideoSettings(m_loadedScope);
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("media settings loaded scope=\"%1\"").arg(m_loadedScope);
}

// play() appends these to the stream's own options, so deinterlacing is already set when the
// stream opens. State 1 with an empty mode gives ":deinterlace=1" and ":deinterlace-mode=auto".
QStringList Player::deinterlaceOptions() const
{
    return {QStringLiteral(":deinterlace=%1").arg(m_media.deinterlaceState),
            QStringLiteral(":deinterlace-mode=%1")
                .arg(m_media.deinterlace.isEmpty() ? QStringLiteral("auto") : m_media.deinterlace)};
}

// Runs when a stream starts playing and after a reset to defaults. The rate is the player's own
// and not part of the saved settings, but it is sent again here with them.
void Player::applyMediaSettings()
{
    if (m_shutDown || !m_surface)
        return;
    m_surface->setRate(m_rate);
    m_surface->setAspectRatio(m_media.aspect);
    m_surface->setCrop(m_media.crop);
    m_surface->setVideoAdjustEnabled(m_media.adjustOn);
    // An adjustment without a stored value is sent as 1.0 instead of being skipped, so a value set
    // for an earlier stream does not stay in force.
    for (int option : kAdjustOptions)
        m_surface->setVideoAdjust(option, m_media.adjust.value(option, 1.0));
    m_surface->setDeinterlace(m_media.deinterlaceState, m_media.deinterlace);
    applyEqualizerState();
    // The gains are read back from the surface, so the preset must have been applied first. Preset
    // 0 and the custom curve are left out, since reading back would replace their stored bands.
    if (m_media.eqEnabled && m_media.eqPreset >= 1)
        loadEqualizerBands();
}

// eqPreset has three meanings: -1 is the user's own curve, 0 the flat "Default", and 1 or more an
// engine preset. When the equalizer is off, the stored gains are still passed and kept for
// switching it on again.
void Player::applyEqualizerState()
{
    if (m_shutDown || !m_surface)
        return;
    if (!m_media.eqEnabled) {
        m_surface->applyEqualizerState(false, -1, m_media.eqPreamp, m_media.eqBands);
    } else if (m_media.eqPreset == 0) {
        // Entry 0 is our flat "Default", not the engine's first preset.
        const QList<float> flat(m_surface->equalizerBandFrequencies().size(), 0.0f);
        // Zero gains are sent in place of those in m_media, so a curve stored earlier is not heard
        // under "Default". The list needs one entry for each band the engine has.
        m_surface->applyEqualizerState(true, -1, 0.0f, flat);
    } else {
        // Preset 3 is passed as 3. A negative value is passed as -1, and the stored preamp and
        // bands carry the custom curve.
        m_surface->applyEqualizerState(true, m_media.eqPreset >= 1 ? m_media.eqPreset : -1, m_media.eqPreamp,
                                       m_media.eqBands);
    }
}

// An engine preset shows its own gains in the card.
void Player::loadEqualizerBands()
{
    if (m_shutDown || !m_surface)
        return;
    const int bands = int(m_surface->equalizerBandFrequencies().size());
    // Without bands to read, the stored curve is kept and not emptied.
    if (bands == 0)
        return;
    // Replaces the stored curve, so a later save writes the preset's gains along with its number.
    m_media.eqPreamp = m_surface->equalizerPreamp();
    m_media.eqBands.clear();
    for (int i = 0; i < bands; ++i)
        m_media.eqBands.append(m_surface->equalizerBandValue(i));
}

void Player::saveMediaSettings()
{
    // Without a scope there is no place to save to, so nothing is written and the card gets no
    // mark. The order of the two tests matters, because the second one does the writing.
    if (m_loadedScope.isEmpty() || !writeMediaSettings())
        return;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("media settings saved scope=\"%1\"").arg(m_loadedScope);
}

void Player::restoreMediaDefaults()
{
    // The defaults take effect in playback and on the card even without a scope. With one they are
    // written right away, without waiting for a save request; a failed write is reported inside
    // writeMediaSettings(), so its result is dropped.
    m_media = VideoSettings();
    applyMediaSettings();
    pushMediaSettingsToOverlay();
    if (!m_loadedScope.isEmpty())
        (void)writeMediaSettings();
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("media settings restored to defaults scope=\"%1\"").arg(m_loadedScope);
}

// The card's "Saved" mark only for a write that reached the file. A refused
// one keeps what plays now for this run and says the file lacks it.
bool Player::writeMediaSettings()
{
    if (!saveVideoSettings(m_loadedScope, m_media)) {
        if (VideoSettingsOverlay *card = m_cards.madeVideoSettingsOverlay())
            card->withdrawSaved();
        // Where the window's notices go, not over an inline player's controls.
        ovui::settings_write::reportNotSaved(window());
        return false;
    }
    if (m_cards.videoSettingsOverlay())
        m_cards.videoSettingsOverlay()->showSaved();
    return true;
}

void Player::pushMediaSettingsToOverlay()
{
    if (!m_cards.videoSettingsOverlay())
        return;
    m_cards.videoSettingsOverlay()->setAspectRatio(m_media.aspect);
    m_cards.videoSettingsOverlay()->setCrop(m_media.crop);
    m_cards.videoSettingsOverlay()->setVideoAdjust(m_media.adjust);
    m_cards.videoSettingsOverlay()->setDeinterlace(m_media.deinterlaceState, m_media.deinterlace);
    refreshEqualizerPanel();
}

void Player::refreshEqualizerPanel()
{
    if (!m_cards.videoSettingsOverlay() || m_shutDown || !m_surface)
        return;
    // The preset names and band frequencies are read from the surface after this call, so it has
    // to come first.
    m_surface->loadEqualizerInfo();
    QStringList names = m_surface->equalizerPresetNames();
    // Entry 0 is renamed because applyEqualizerState() plays it as a flat curve and not as the
    // engine's first preset.
    if (!names.isEmpty())
        names[0] = tr("Default");
    QList<int> hertz;
    // The card shows whole hertz: 31.25 becomes 31 and 62.5 becomes 63.
    for (float f : m_surface->equalizerBandFrequencies())
        hertz.append(int(std::lround(f)));
    m_cards.videoSettingsOverlay()->setEqualizerPresetNames(names);
    m_cards.videoSettingsOverlay()->setEqualizerBandFrequencies(hertz);
    m_cards.videoSettingsOverlay()->setEqualizerState(m_media.eqEnabled, m_media.eqPreamp, m_media.eqBands);
    m_cards.videoSettingsOverlay()->setEqualizerPreset(m_media.eqPreset);
}

void Player::onEqualizerPresetSelected(int index)
{
    if (!m_cards.videoSettingsOverlay())
        return;
    m_media.eqPreset = index;
    m_media.eqEnabled = true;
    // "Default" overwrites the stored curve with zeros. Without a usable surface the number of
    // bands is taken from the stored list, so its length stays the same.
    if (index == 0) {
        const qsizetype bands =
            (!m_shutDown && m_surface) ? m_surface->equalizerBandFrequencies().size() : m_media.eqBands.size();
        m_media.eqPreamp = 0;
        m_media.eqBands = QList<float>(bands, 0.0f);
        applyEqualizerState();
    } else {
        // Applied first, then read back, so that m_media and the card get the chosen preset's
        // gains. Without a surface both calls return early and the old gains stay until the next
        // stream start.
        applyEqualizerState();
        loadEqualizerBands();
    }
    m_cards.videoSettingsOverlay()->setEqualizerState(true, m_media.eqPreamp, m_media.eqBands);
    m_cards.videoSettingsOverlay()->setEqualizerPreset(index);
    m_cards.videoSettingsOverlay()->setEqualizerEnabled(true);
}

// A moved slider turns the curve custom and the equalizer on.
void Player::applyCustomEqualizer()
{
    // Callers must have stored the new gain and checked that the card exists, as it is used here
    // without a test. From now on the stored bands count, and no engine preset is read back over
    // them.
    m_media.eqPreset = -1;
    if (!m_media.eqEnabled) {
        m_media.eqEnabled = true;
        m_cards.videoSettingsOverlay()->setEqualizerEnabled(true);
    }
    if (!m_shutDown && m_surface)
        m_surface->applyEqualizerState(true, -1, m_media.eqPreamp, m_media.eqBands);
    m_cards.videoSettingsOverlay()->setEqualizerPreset(-1);
}

void Player::onEqualizerPreampChanged(float db)
{
    if (!m_cards.videoSettingsOverlay())
        return;
    m_media.eqPreamp = db;
    applyCustomEqualizer();
}

void Player::onEqualizerBandChanged(int band, float db)
{
    if (!m_cards.videoSettingsOverlay() || band < 0)
        return;
    // The list grows with zeros up to the moved band: with 2 entries, moving band 4 makes it 5
    // long. The write after the loop is therefore within range.
    while (m_media.eqBands.size() <= band)
        m_media.eqBands.append(0.0f);
    m_media.eqBands[band] = db;
    applyCustomEqualizer();
}

// The picture handlers store the value first and then pass it on if there is an engine, so a
// change made without one is applied at the next stream start. Nothing reaches the file before a
// save or a restore. Calling this twice for one card would run each lambda handler twice per
// signal.
void Player::connectVideoSettingsCard()
{
    VideoSettingsOverlay *card = m_cards.videoSettingsOverlay();
    // Evaluated when a signal arrives, not when it is connected, so the handlers notice a shutdown
    // that happened in between.
    const auto engine = [this]() -> VideoSurface * { return (!m_shutDown && m_surface) ? m_surface : nullptr; };
    connect(card, &VideoSettingsOverlay::aspectRatioSelected, this, [this, engine](const QString &ratio) {
        m_media.aspect = ratio;
        if (VideoSurface *s = engine())
            s->setAspectRatio(ratio);
    });
    connect(card, &VideoSettingsOverlay::cropSelected, this, [this, engine](const QString &crop) {
        m_media.crop = crop;
        if (VideoSurface *s = engine())
            s->setCrop(crop);
    });
    connect(card, &VideoSettingsOverlay::adjustEnabledRequested, this, [this, engine] {
        // This signal only switches the adjustments on. They go off again when m_media is replaced
        // as a whole, by loading a scope or restoring the defaults.
        if (m_media.adjustOn)
            return;
        m_media.adjustOn = true;
        if (VideoSurface *s = engine())
            s->setVideoAdjustEnabled(true);
    });
    connect(card, &VideoSettingsOverlay::videoAdjustChanged, this, [this, engine](int option, double value) {
        m_media.adjust.insert(option, value);
        if (VideoSurface *s = engine())
            s->setVideoAdjust(option, value);
    });
    connect(card, &VideoSettingsOverlay::deinterlaceChanged, this, [this, engine](int state, const QString &mode) {
        m_media.deinterlaceState = state;
        m_media.deinterlace = mode;
        if (VideoSurface *s = engine())
            s->setDeinterlace(state, mode);
    });
    connect(card, &VideoSettingsOverlay::equalizerEnabledToggled, this, [this](bool on) {
        // Goes through applyEqualizerState() because off, flat and preset each need different
        // arguments.
        m_media.eqEnabled = on;
        applyEqualizerState();
    });
    connect(card, &VideoSettingsOverlay::equalizerPresetSelected, this, &Player::onEqualizerPresetSelected);
    connect(card, &VideoSettingsOverlay::equalizerPreampChanged, this, &Player::onEqualizerPreampChanged);
    connect(card, &VideoSettingsOverlay::equalizerBandChanged, this, &Player::onEqualizerBandChanged);
    connect(card, &VideoSettingsOverlay::saveRequested, this, &Player::saveMediaSettings);
    connect(card, &VideoSettingsOverlay::restoreDefaultsRequested, this, &Player::restoreMediaDefaults);
}

} // namespace player
