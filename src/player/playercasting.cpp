// Casting: the cast button's card or notices, cast transitions confirmed by the
// stream starting again or reverted after a time-out, and the re-cast to the
// last device on every new stream.
#include "player/player.h"

#include "logger/logger.h"
#include "player/overlays/castoverlay.h"
#include "player/playertimers.h"
#include "player/videosurface.h"
#include "settings/keys/player.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QLabel>
#include <QSettings>
#include <QTimer>

namespace player {

namespace {

// Shared by every player, GUI thread only.
QString &lastCastDeviceStore()
{
    // Lives in memory for the length of the process. Handing out a reference lets the getter and
    // the setter share this one string; empty means that there is no device to go back to.
    static QString device;
    return device;
}

// The fallback applies when the key has not been stored yet.
bool settingOn(const char *key, bool fallback)
{
    return QSettings().value(QLatin1StringView(key), fallback).toBool();
}

} // namespace

QString Player::lastCastDevice()
{
    return lastCastDeviceStore();
}

void Player::setLastCastDevice(const QString &device)
{
    lastCastDeviceStore() = device;
}

void Player::showCastNotice(const QString &title, const QString &body)
{
    showNotice(QStringLiteral(":/icons/cast.svg"), title, body, theme::parseColor(theme::accent().base));
}

// Runs through the reasons for not casting first, each answered with a notice, and toggles the
// device card when none applies. An engine that cannot cast skips to the notices at the end.
void Player::onCastClicked()
{
    if (m_shutDown)
        return;
    if (m_surface && m_surface->supportsCasting()) {
        if (!settingOn(settings::player::kCastEnabled, settings::player::kCastEnabledDefault)) {
            showCastNotice(tr("Casting is off"), tr("Turn on Chromecast in Settings, then restart the app."));
            return;
        }
        if (isInactive()) {
            showCastNotice(tr("Start playback first"),
                           tr("Casting sends what you're watching to your TV. Open a channel or video first, then "
                              "cast it. Devices on your network are discovered once playback starts."));
            return;
        }
        // Null when the player was built without casting; otherwise this call makes the card on
        // first use.
        if (!m_cards.castOverlay())
            return;
        if (!m_cards.castOverlay()->isHidden()) {
            m_cards.castOverlay()->dismiss();
            return;
        }
        // The names and the connected device are passed in on opening, because the card may have
        // just been made, or was closed while the list changed.
        openCard(m_cards.castOverlay(), [this] {
            m_cards.castOverlay()->setDevices(m_rendererNames);
            m_cards.castOverlay()->setConnectedDevice(m_castDevice);
            m_cards.castOverlay()->fitToArea(innerArea());
            PlayerCards::centre(m_cards.castOverlay(), innerRect());
            m_cards.castOverlay()->open();
        });
        return;
    }
    // Reached only when there is no surface or the surface cannot cast; the setting then picks
    // which explanation is shown.
    if (settingOn(settings::player::kUseVlc4, false)) {
        showCastNotice(tr("Casting unavailable"),
                       tr("Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This "
                          "is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will "
                          "return with its stable release."));
        return;
    }
    showCastNotice(tr("Casting unavailable"),
                   tr("Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to "
                      "cast."));
}

void Player::onRenderersChanged(const QStringList &names)
{
    m_rendererNames = names;
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("cast devices count=%1 names=\"%2\"").arg(names.size()).arg(names.join(QStringLiteral(", ")));
    // castOverlay() would build the card, so the test goes through madeCastOverlay(). A closed
    // card needs no update, as it gets the list when it opens.
    if (m_cards.madeCastOverlay() && !m_cards.madeCastOverlay()->isHidden())
        m_cards.castOverlay()->setDevices(names);
    // The remembered device may be found only after playback has started, so a new list is another
    // chance to return to it.
    maybeResumeCasting();
}

// Marks the wait for the stream to start again. Starting a timer that is already running begins
// the wait anew, so a second transition gets its full time.
void Player::startCastTransition()
{
    m_castTransition = true;
    m_castTransitionTimer->start(timerInterval(10000));
}

void Player::endCastTransition()
{
    m_castTransition = false;
    m_castTransitionTimer->stop();
}

// The restarted stream (on the device or locally) continues where it was.
void Player::onCastDeviceSelected(const QString &name)
{
    if (m_shutDown || !m_surface)
        return;
    // Only a finite stream past its start has a place to return to; for a live stream the pending
    // seek is left alone.
    if (!isLiveStream() && m_position > 0)
        m_pendingSeek = m_position;
    startCastTransition();
    m_surface->castToRenderer(name);
}

void Player::onCastDisconnectRequested()
{
    if (m_shutDown || !m_surface)
        return;
    // Forgotten before the stop: otherwise maybeResumeCasting() would find the device still on the
    // list and cast to it again.
    setLastCastDevice(QString());
    startCastTransition();
    m_surface->stopCasting();
}

// The surface's report of where the stream now plays; an empty name means locally. Both directions
// meet here, whether the user asked for the change or not.
void Player::onCastingChanged(const QString &device)
{
    m_castDevice = device;
    if (device.isEmpty()) {
        // Coming back also restarts the stream, so the return is a transition with its own wait
        // and, for a finite stream, its own seek.
        startCastTransition();
        if (!isLiveStream() && m_position > 0)
            m_pendingSeek = m_position;
    } else {
        // The device is remembered here and not when it is picked, so a choice that never led to a
        // cast is not retried.
        setLastCastDevice(device);
    }
    if (m_cards.castOverlay())
        m_cards.castOverlay()->setConnectedDevice(device);
    if (m_controlBar)
        m_controlBar->setCastingActive(!device.isEmpty());
    if (m_castStatus) {
        m_castStatus->setVisible(!device.isEmpty());
        if (!device.isEmpty()) {
            updateCastBanner();
            m_castStatus->setGeometry(m_surface->rect());
            // Raised whenever a device is reported, since other layers may have been stacked above
            // the banner meanwhile.
            m_castStatus->raise();
        }
    }
    updateIdleLogo();
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("casting target=\"%1\"").arg(device.isEmpty() ? QStringLiteral("local") : device);
}

void Player::updateCastBanner()
{
    if (m_castStatusLabel)
        m_castStatusLabel->setText(m_castDevice.isEmpty() ? QString() : tr("Casting to %1").arg(m_castDevice));
}

void Player::onCastTransitionTimeout()
{
    // The transition may have ended before the time-out was delivered; then there is nothing to
    // revert.
    if (!m_castTransition)
        return;
    qCWarning(logger::lcPlayer) << "cast transition timed out; reverting to local";
    endCastTransition();
    // A device that is still discovered but no longer answers would otherwise
    // be re-cast to at every start, this revert included.
    setLastCastDevice(QString());
    if (!m_shutDown && m_surface)
        m_surface->stopCasting();
    showCastNotice(tr("Casting failed"), tr("Couldn't reach the device. Back to local playback."));
}

// Casts again to the remembered device if it is on the current list and playback is active. The
// comparison with m_castDevice stops a repeated list from starting a cast that is already running.
void Player::maybeResumeCasting()
{
    if (m_shutDown || !m_surface)
        return;
    const QString device = lastCastDevice();
    if (device.isEmpty() || device == m_castDevice || !m_rendererNames.contains(device))
        return;
    if (isInactive())
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("auto-resuming cast device=\"%1\"").arg(device);
    startCastTransition();
    m_surface->castToRenderer(device);
}

} // namespace player
