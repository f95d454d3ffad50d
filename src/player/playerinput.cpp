// The player's keyboard, mouse and wheel input.
#include "player/player.h"

#include "ovui/kit/iconbutton.h"
#include "ovui/kit/seekbar.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/overlays/videosettingsoverlay.h"
#include "player/playeractionmenu.h"
#include "player/playertimers.h"
#include "player/playpauseflash.h"
#include "player/private/playerchrome.h"
#include "player/videosurface.h"

#include <QKeyEvent>
#include <QPropertyAnimation>

namespace player {


// Keys pass through a series of gates whose order matters: the shortcut setting, auto-repeat, the
// keys that work even over a blocked chrome, and then the rest. What isn't handled goes to
// QWidget, which leaves the event ignored so that a parent can take it.
void Player::keyPressEvent(QKeyEvent *event)
{
    // Full screen enables the keys regardless of the setting. In a window without shortcuts even
    // Escape is passed on.
    if (!m_fullscreenAppearance && !m_config.keyboardShortcuts) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // These keys toggle something, so holding one down would flip it back and forth. The repeats
    // are accepted to keep them from reaching a parent; arrow keys may repeat.
    if (event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_F || key == Qt::Key_K || key == Qt::Key_M)) {
        event->accept();
        return;
    }
    // Handled ahead of the isChromeBlocked() test, as is F, so that leaving full screen or closing
    // still works while the chrome is blocked.
    if (key == Qt::Key_Escape) {
        if (m_fullscreenAppearance)
            emit fullscreenToggleRequested();
        else
            close();
        event->accept();
        return;
    }
    if (key == Qt::Key_F) {
        emit fullscreenToggleRequested();
        event->accept();
        return;
    }
    if (isChromeBlocked()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_K:
        onPlayPauseClicked();
        break;
    case Qt::Key_M:
        onMuteToggleClicked();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Without a finite time line there is nothing to step through, so the arrows are left to
        // the parent.
        if (!isFinitePresentation()) {
            QWidget::keyPressEvent(event);
            return;
        }
        stepSeek(key == Qt::Key_Left ? -1 : 1);
        break;
    case Qt::Key_Up:
        // Volume runs from 0 to 125, so 123 goes up to 125 and not 128.
        onVolumeSliderChanged(std::min(m_volume + 5, 125));
        break;
    case Qt::Key_Down:
        onVolumeSliderChanged(std::max(m_volume - 5, 0));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Moves by a step that grows while the same direction is pressed in quick succession, and updates
// the position, surface, bar and skip buttons together.
void Player::stepSeek(int direction)
{
    if (!isFinitePresentation() || m_duration <= 1 || !m_surface)
        return;
    // Stepping by hand replaces the resume choice, so an open card is dismissed.
    if (m_cards.resumeOverlay() && !m_cards.resumeOverlay()->isHidden())
        m_cards.resumeOverlay()->dismiss();
    // Steps for presses 0-2, 3-5, ... while no more than 1.5 s pass between them.
    static constexpr int kSteps[] = {10, 20, 60, 120, 180, 240, 300};
    const qint64 now = clockMs();
    // A change of direction or a gap of more than 1.5 s starts again from the smallest step.
    if (direction != m_stepDirection || now - m_lastStepMs > 1500) {
        m_stepDirection = direction;
        m_stepPresses = 0;
    }
    // The fifth press in a run finds m_stepPresses at 4, and 4 / 3 = 1 selects 20 seconds. From
    // the nineteenth press on, the index stays at 6, which gives 300.
    const int step = kSteps[std::min(m_stepPresses / 3, 6)];
    m_lastStepMs = now;
    ++m_stepPresses;
    const double target = std::max(0.0, std::min(m_duration, m_position + direction * step));
    // Stored right away, so that a quick next press adds to this target and not to an older
    // position the surface has yet to catch up with.
    m_position = target;
    if (!m_shutDown)
        m_surface->setPosition(target);
    emit userSeeked(target);
    if (m_controlBar)
        m_controlBar->setPosition(target);
    SeekSkipButton *mine = direction < 0 ? m_skipBackButton : m_skipForwardButton;
    SeekSkipButton *other = direction < 0 ? m_skipForwardButton : m_skipBackButton;
    // The button for this direction shows the step just used, while the opposite one falls back to
    // 10, the step a reversal would start with.
    if (mine)
        mine->setSeconds(step);
    if (other)
        other->setSeconds(10);
    m_skipLabelTimer->start(timerInterval(1500));
    if (m_fullscreenAppearance || m_config.autoHideChrome) {
        m_chrome.show();
        m_chrome.restartHideTimer();
    }
}

// A left press on the video only wakes the chrome. A right press in full screen opens the channel
// list for live streams or the episode picker for the rest.
void Player::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_surface && !m_pipAppearance && !isChromeBlocked()
        && m_surface->geometry().contains(p)) {
        if (m_fullscreenAppearance || m_config.autoHideChrome) {
            m_chrome.show();
            m_chrome.restartHideTimer();
        }
        event->accept();
        return;
    }
    // The live test comes first: a live stream with no channel list configured falls through to
    // QWidget and never tries the episode picker.
    if (event->button() == Qt::RightButton && m_fullscreenAppearance) {
        if (isLiveStream()) {
            if (m_config.controlBar.showChannelList) {
                emit channelListRequested();
                event->accept();
                return;
            }
        } else if (m_config.episodeNavigation && m_cards.episodePicker() && m_cards.episodePicker()->seasonCount() > 0) {
            toggleEpisodePicker();
            event->accept();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

// Counts only over the video surface and while the chrome isn't blocked; other double clicks go to
// QWidget.
void Player::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_config.doubleClickFullscreen && event->button() == Qt::LeftButton && m_surface && !isChromeBlocked()
        && m_surface->geometry().contains(event->position().toPoint())) {
        emit fullscreenToggleRequested();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void Player::mouseMoveEvent(QMouseEvent *event)
{
    if (m_fullscreenAppearance || m_config.autoHideChrome) {
        // Move events for which pointerMoved() is false neither wake the chrome nor extend its
        // time on screen.
        if (m_chrome.pointerMoved()) {
            m_chrome.notePointerActive();
            // Skips show() when the chrome is already fully opaque and the cursor mode isn't 1, as
            // moves arrive in quick succession; the hide timer is still restarted.
            if (!qFuzzyCompare(m_chrome.opacity(), 1.0) || m_chrome.cursorMode() == 1)
                m_chrome.show();
            m_chrome.restartHideTimer();
        }
    }
    QWidget::mouseMoveEvent(event);
}

// Each event changes the volume by 5 whatever its size, so a delta of 15 counts as much as one of
// 120. Purely horizontal scrolling has a dy of 0 and is passed on.
void Player::wheelEvent(QWheelEvent *event)
{
    const int dy = event->angleDelta().y();
    if (m_config.wheelVolume && !isChromeBlocked() && dy != 0) {
        onVolumeSliderChanged(std::clamp(m_volume + (dy > 0 ? 5 : -5), 0, 125));
        if (m_fullscreenAppearance || m_config.autoHideChrome) {
            m_chrome.show();
            m_chrome.restartHideTimer();
        }
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

// Observes the overlays, the chrome pieces and the video without consuming their events: the
// result is that of the base class, which is false. The overlay handling comes first because it
// applies in each mode, while the rest concerns only a chrome that hides itself.
bool Player::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_episodeRow && type == QEvent::Resize)
        layoutEpisodeChips();
    // The null test keeps a null watched from matching an overlay pointer that is null.
    if (watched && watched == m_cards.madeStreamInfoOverlay()) {
        if (type == QEvent::Show) {
            // The timer is stopped and the chrome cleared at once while the stream info is up;
            // hiding the overlay brings the chrome back.
            m_chrome.stopHideTimer();
            setChromeOpacity(0);
        } else if (type == QEvent::Hide) {
            m_chrome.show();
            if (m_fullscreenAppearance || m_config.autoHideChrome)
                m_chrome.restartHideTimer();
            maybeReturnToActionMenu();
        }
    }
    if (watched && watched == m_cards.madeVideoSettingsOverlay() && type == QEvent::Hide)
        maybeReturnToActionMenu();
    if (watched == m_cards.actionMenu() && m_cards.actionMenu() && (type == QEvent::Show || type == QEvent::Hide)) {
        if (m_settingsIconSpin && m_controlBar && m_controlBar->settingsButton()) {
            m_settingsIconSpin->stop();
            // Starts from the icon's present rotation, so closing the menu halfway through the
            // turn to 38 degrees reverses smoothly.
            m_settingsIconSpin->setStartValue(m_controlBar->settingsButton()->iconRotation());
            m_settingsIconSpin->setEndValue(type == QEvent::Show ? 38.0 : 0.0);
            m_settingsIconSpin->start();
        }
        if (type == QEvent::Show) {
            m_chrome.stopHideTimer();
            m_chrome.animateTo(0.0);
        }
    }
    if (!m_fullscreenAppearance && !m_config.autoHideChrome)
        return QWidget::eventFilter(watched, event);

    const bool chromePiece = watched == m_chrome.topBand() || watched == m_controlBar || watched == m_skipBackButton
        || watched == m_skipForwardButton;
    VlcSeekBar *seek = m_controlBar ? m_controlBar->seekBar() : nullptr;
    if (chromePiece && watched) {
        // Enter can also arrive when a widget appears under a resting pointer, so it holds the
        // chrome open only if the pointer is counted as active.
        if (type == QEvent::Enter && m_chrome.isPointerActive()) {
            m_chrome.stopHideTimer();
            m_chrome.show();
        } else if (type == QEvent::Leave && !m_seekInteraction && !(m_cards.actionMenu() && !m_cards.actionMenu()->isHidden())) {
            auto *w = static_cast<QWidget *>(watched);
            // The hide timer restarts only if the pointer is really outside the widget, and not
            // during a seek or while the action menu is open.
            if (!w->rect().contains(w->mapFromGlobal(QCursor::pos())))
                m_chrome.restartHideTimer();
        }
    } else if (seek && watched == seek) {
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease;
        // Using the seek bar stops the hide timer without restarting it, so the chrome can't fade
        // in the middle of a drag.
        if (press || (type == QEvent::MouseMove && m_chrome.pointerMoved()) || (type == QEvent::Enter && m_chrome.isPointerActive())) {
            m_chrome.notePointerActive();
            m_chrome.stopHideTimer();
            m_chrome.show();
        }
    } else if (watched == m_surface || (m_videoWidget && watched == m_videoWidget)) {
        // A press always counts, but a move or Enter needs real pointer movement. Here the timer
        // is restarted rather than stopped, so the chrome fades once the pointer rests on the
        // video.
        if (type == QEvent::MouseButtonPress
            || ((type == QEvent::MouseMove || type == QEvent::Enter) && m_chrome.pointerMoved())) {
            m_chrome.notePointerActive();
            m_chrome.show();
            m_chrome.restartHideTimer();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace player
