#pragma once

#include <QWidget>

class QPropertyAnimation;

namespace player {

// The spinner over the video while a stream connects or buffers: a comet in
// the accent's dark-mode colour, turning clockwise once every 1.1 s. It takes
// no input; the player sizes, shows and hides it. Hiding pauses the turn, so
// the next show goes on from the same angle.
class BufferingOverlay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double spinAngle READ spinAngle WRITE setSpinAngle)
public:
    explicit BufferingOverlay(QWidget *parent = nullptr);

    // Stops the turn and returns to 0 degrees.
    void stop();
    [[nodiscard]] double spinAngle() const { return m_spinAngle; }
    void setSpinAngle(double degrees);
    [[nodiscard]] bool isSpinning() const;
    [[nodiscard]] QPropertyAnimation *spinAnimation() const { return m_spin; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_spinAngle = 0;
    QPropertyAnimation *m_spin = nullptr;
};

} // namespace player
