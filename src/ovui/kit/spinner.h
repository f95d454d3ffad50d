#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;

namespace ovui {

// A quarter arc turning clockwise, optionally over a full-circle track.
class Spinner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle)
public:
    Spinner(QWidget *parent, int size);

    void start();
    void stop(); // the arc stays where it is
    [[nodiscard]] bool isRunning() const;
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

    [[nodiscard]] double angle() const { return m_angle; }
    void setAngle(double degrees);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0;
    double m_lineWidth = 0;
    bool m_trackVisible = false;
    QColor m_trackColor;
    QColor m_color;
    QPropertyAnimation *m_animation = nullptr;
};

// Any pixmap turning around its centre like the spinner.
class RotatingIcon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle)
public:
    RotatingIcon(QWidget *parent, int size);

    void setPixmap(const QPixmap &pixmap);
    void start();
    void stop();
    [[nodiscard]] bool isRunning() const;

    [[nodiscard]] double angle() const { return m_angle; }
    void setAngle(double degrees);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0;
    QPixmap m_pixmap;
    QPropertyAnimation *m_animation = nullptr;
};

} // namespace ovui
