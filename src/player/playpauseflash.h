#pragma once

#include "player/private/pressablewidget.h"

#include <QPixmap>
#include <QWidget>

class QGraphicsOpacityEffect;
class QParallelAnimationGroup;
class QPropertyAnimation;

namespace player {

// The disc with the play or pause glyph that grows and fades in the middle of
// the video when the user toggles pause.
class PlayPauseFlash : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double flashScale READ flashScale WRITE setFlashScale)
public:
    explicit PlayPauseFlash(QWidget *parent = nullptr);

    // true shows the pause glyph (playback is being paused).
    void flash(bool pausing);
    void setLarge(bool large);
    [[nodiscard]] bool isLarge() const { return m_large; }
    [[nodiscard]] bool isPausing() const { return m_pausing; }
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] double flashScale() const { return m_flashScale; }
    void setFlashScale(double scale);
    [[nodiscard]] double discRadius() const; // current, px

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_flashScale = 1.0;
    bool m_pausing = false;
    bool m_large = false;
    QPixmap m_playPixmap;
    QPixmap m_pausePixmap;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QParallelAnimationGroup *m_group = nullptr;
};

// One of the two round skip buttons beside the middle of the video: two
// chevrons and the skip length, pulsing when clicked. It seeks nothing itself.
class SeekSkipButton : public PressableWidget {
    Q_OBJECT
    Q_PROPERTY(double pulse READ pulse WRITE setPulse)
public:
    // 1 forward, anything else back.
    SeekSkipButton(int direction, QWidget *parent = nullptr);

    void setSeconds(int seconds);
    [[nodiscard]] int seconds() const { return m_seconds; }
    [[nodiscard]] QString label() const { return QStringLiteral("%1s").arg(m_seconds); }
    [[nodiscard]] int labelPixelSize() const;

    [[nodiscard]] double pulse() const { return m_pulse; }
    void setPulse(double pulse);

protected:
    void onClick() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_direction = 0;
    int m_seconds = 10;
    double m_pulse = 0;
    QPropertyAnimation *m_pulseAnimation = nullptr;
};

} // namespace player
