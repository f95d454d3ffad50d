// The player's chrome: its fade, auto-hide timer and the cursor over full screen.
#include "player/player.h"

#include "player/overlays/resumeoverlay.h"
#include "player/playeractionmenu.h"
#include "player/playertimers.h"
#include "player/playpauseflash.h"
#include "player/private/playerchrome.h"
#include "player/videosurface.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPropertyAnimation>
#include <QTimer>

namespace player {

namespace {
constexpr int kFullscreenHideMs = 2000;
} // namespace

void Player::applyTopChromeGeometry()
{
    if (!m_topChrome)
        return;
    m_topChrome->setAlpha(m_fullscreenAppearance ? m_config.fullscreenTopChromeAlpha : m_config.topChromeAlpha);
    if (m_fullscreenAppearance)
        m_topChrome->layout()->setContentsMargins(52, 14, 44, 112);
    else
        m_topChrome->layout()->setContentsMargins(20, 0, 12, 112);
}

void Player::setChromeOpacity(double opacity)
{
    m_chromeOpacity = opacity;
    for (QGraphicsOpacityEffect *e : {m_topChromeEffect, m_controlBarEffect, m_skipBackEffect, m_skipForwardEffect})
        if (e)
            e->setOpacity(opacity);
    const bool visible = opacity > 0.001 && !isOverlayOpen();
    if (m_topChrome)
        m_topChrome->setVisible(visible && (m_fullscreenAppearance || m_config.showTopChrome || m_pipAppearance));
    if (m_controlBar)
        m_controlBar->setVisible(visible);
    updateSkipButtons();
    updateAutoNextPrompt();
}

void Player::animateChromeTo(double target)
{
    m_chromeAnimation->stop();
    m_chromeAnimation->setStartValue(m_chromeOpacity);
    m_chromeAnimation->setEndValue(target);
    m_chromeAnimation->start();
}

void Player::showChrome()
{
    if (m_cursorMode == 1)
        setCursorMode(0);
    if (m_actionMenu && !m_actionMenu->isHidden())
        return;
    if (isOverlayOpen()) {
        if (m_topChrome)
            m_topChrome->hide();
        if (m_controlBar)
            m_controlBar->hide();
        return;
    }
    if (m_topChrome)
        m_topChrome->setVisible(m_fullscreenAppearance || m_config.showTopChrome || m_pipAppearance);
    if (m_controlBar && m_controlBar->isHidden())
        m_controlBar->show();
    updateSkipButtons();
    if (qFuzzyCompare(m_chromeOpacity, 1.0))
        return;
    if (m_chromeAnimation->state() == QAbstractAnimation::Running && m_chromeAnimation->endValue().toDouble() == 1.0)
        return;
    animateChromeTo(1.0);
}

void Player::onChromeHideTimeout()
{
    if ((!m_fullscreenAppearance && !m_config.autoHideChrome) || m_seekInteraction)
        return;
    if (m_chromeOpacity == 0.0)
        return;
    if (m_pointerActive && isCursorOverChrome()) {
        restartChromeHideTimer();
        return;
    }
    if (m_chromeAnimation->state() == QAbstractAnimation::Running && m_chromeAnimation->endValue().toDouble() == 0.0)
        return;
    if (m_fullscreenAppearance && m_cursorMode != 1)
        setCursorMode(1);
    animateChromeTo(0.0);
}

void Player::restartChromeHideTimer()
{
    if (m_config.keepChromeWhenInactive && isInactive())
        return;
    if (!m_fullscreenAppearance && !m_config.autoHideChrome)
        return;
    if (m_seekInteraction)
        return;
    if ((m_actionMenu && !m_actionMenu->isHidden()) || (m_resumeOverlay && !m_resumeOverlay->isHidden()))
        return;
    m_chromeHideTimer->start(timerInterval(m_fullscreenAppearance ? kFullscreenHideMs : m_config.autoHideMs));
}

void Player::hideChromeNow()
{
    m_chromeHideTimer->stop();
    m_chromeAnimation->stop();
    setChromeOpacity(0);
}

void Player::setExternalOverlayActive(bool active)
{
    if (active == m_externalOverlayActive)
        return;
    m_externalOverlayActive = active;
    if (active) {
        hideChromeNow();
        return;
    }
    showChrome();
    restartChromeHideTimer();
}

void Player::setEdgeCursor(Qt::CursorShape shape)
{
    if (shape == Qt::ArrowCursor)
        setCursorMode(0);
    else
        setCursorMode(2, shape);
}

void Player::setCursorMode(int mode, Qt::CursorShape shape)
{
    m_cursorMode = mode;
    if (mode == 1) {
        if (!m_overrideCursorSet) {
            QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
            m_overrideCursorSet = true;
        }
        m_lastCursorPos = QCursor::pos();
        m_cursorPollTimer->start();
        return;
    }
    if (m_overrideCursorSet) {
        QApplication::restoreOverrideCursor();
        m_overrideCursorSet = false;
    }
    m_cursorPollTimer->stop();
    const QCursor cursor(mode == 2 ? shape : Qt::ArrowCursor);
    setCursor(cursor);
    if (m_surface)
        m_surface->setCursor(cursor);
    if (m_videoWidget)
        m_videoWidget->setCursor(cursor);
}

void Player::onCursorPoll()
{
    if (m_cursorMode != 1) {
        m_cursorPollTimer->stop();
        return;
    }
    const QPoint now = QCursor::pos();
    if (now == m_lastCursorPos)
        return;
    m_lastCursorPos = now;
    m_pointerActive = true;
    showChrome();
    restartChromeHideTimer();
}

bool Player::pointerMoved() const
{
    return !(m_cursorMode == 1 && QCursor::pos() == m_lastCursorPos);
}

bool Player::isCursorOverChrome() const
{
    const QPoint g = QCursor::pos();
    for (const QWidget *w : {static_cast<const QWidget *>(m_topChrome), static_cast<const QWidget *>(m_controlBar),
                             static_cast<const QWidget *>(m_skipBackButton),
                             static_cast<const QWidget *>(m_skipForwardButton),
                             static_cast<const QWidget *>(m_autoNextButton)}) {
        if (w && w->isVisible() && w->rect().contains(w->mapFromGlobal(g)))
            return true;
    }
    return false;
}

} // namespace player
