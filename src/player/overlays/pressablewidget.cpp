/*
 * Keeps hover and press state for a clickable widget: a left release inside it calls onClick and
 * then emits clicked.
 */
#include "player/overlays/private/pressablewidget.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace player {

void PressableWidget::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void PressableWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_pressed = false;
    update();
    QWidget::leaveEvent(event);
}

void PressableWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
    event->accept();
}

void PressableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    event->accept();
    // Releasing outside cancels the click; by now the flags are already reset for whatever the
    // handlers do.
    if (rect().contains(event->position().toPoint())) {
        // Runs before the signal, so listeners find its effects in place.
        onClick();
        emit clicked();
    }
}

} // namespace player
