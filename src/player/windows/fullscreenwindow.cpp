#include "player/windows/fullscreenwindow.h"

#include "ovui/kit/windowchrome.h"
#include "player/windows/private/windowsupport.h"

#include <QCloseEvent>

namespace player {

FullscreenWindow::FullscreenWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FullscreenWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    windows::fillWithVideoBackground(this);
}

void FullscreenWindow::setContent(QWidget *content)
{
    m_content = content;
    if (m_content)
        m_content->setGeometry(rect());
}

void FullscreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}

void FullscreenWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Above everything only while the user is in it; another application comes to the front.
    if (event->type() == QEvent::ActivationChange)
        platform::setTopmost(this, isActiveWindow());
}

void FullscreenWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}

void FullscreenWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The owner has placed the window on its screen by now. The full-screen state
    // on top of that geometry keeps desktop panels below it on X11.
    if (!(windowState() & Qt::WindowFullScreen))
        setWindowState(windowState() | Qt::WindowFullScreen);
}

} // namespace player
