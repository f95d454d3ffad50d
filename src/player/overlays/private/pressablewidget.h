#pragma once

#include <QWidget>

#include <cmath>

namespace player {

// Halves away from zero, as every scaled metric of the player's controls.
[[nodiscard]] inline int nearestPx(double v)
{
    return int(std::lround(v));
}

// Hover and press state of a painted control that acts on a left click
// released inside it; every change repaints.
class PressableWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    [[nodiscard]] bool isPressed() const { return m_pressed; }
    // Runs before clicked() is emitted.
    virtual void onClick() {}

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace player
