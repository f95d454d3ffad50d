#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;

namespace ovui {

// A square widget that turns endlessly: angle 0 to 360 once per 900 ms, linear.
// Created stopped; start and stop may follow any number of times. A started
// widget turns only while visible: hiding pauses it, showing resumes it.
class TurningWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle)
public:
    TurningWidget(QWidget *parent, int size);

    void start(); // from 0 degrees; nothing while running
    void stop();  // stays at its angle
    // Started and not stopped since, whether or not it is visible now.
    [[nodiscard]] bool isRunning() const { return m_started; }
    // The turn is actually animating (started and visible).
    [[nodiscard]] bool isAnimating() const;

    [[nodiscard]] double angle() const { return m_angle; }
    void setAngle(double degrees);

protected:
    [[nodiscard]] QPropertyAnimation *turn() const { return m_turn; }
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    double m_angle = 0;
    bool m_started = false;
    QPropertyAnimation *m_turn = nullptr;
};

// A quarter arc turning clockwise, optionally over a full-circle track.
class Spinner : public TurningWidget {
    Q_OBJECT
public:
    Spinner(QWidget *parent, int size);

    // One turn in ms; below 1 ignored. A running spinner restarts with it.
    void setPeriod(int ms);
    [[nodiscard]] int period() const;

    // Invalid: the accent.
    void setColor(const QColor &color);
    // Invalid: borderStrong.
    void setTrackColor(const QColor &color);
    void setTrackVisible(bool visible);
    // 0 or negative: automatic, max(width / 12, 1.5).
    void setLineWidth(double width);
    [[nodiscard]] double effectiveLineWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_lineWidth = 0;
    bool m_trackVisible = false;
    QColor m_trackColor;
    QColor m_color;
};

// Any pixmap turning around its centre like the spinner.
class RotatingIcon : public TurningWidget {
    Q_OBJECT
public:
    RotatingIcon(QWidget *parent, int size);

    void setPixmap(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};

} // namespace ovui
