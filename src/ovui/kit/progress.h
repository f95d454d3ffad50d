#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class QPainter;
class QVariantAnimation;

namespace ovui {

// A thin rounded bar: a fraction, or an endless sweep while indeterminate.
// The sweep timer runs only while the bar is indeterminate and visible.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);

    void setBarHeight(int px); // below 2: 1
    void setIndeterminate(bool on);
    void setValue(double value); // clamped to 0..1
    void setTrackVisible(bool visible);

    [[nodiscard]] int barHeight() const { return m_barHeight; }
    [[nodiscard]] bool isIndeterminate() const { return m_indeterminate; }
    [[nodiscard]] double value() const { return m_value; }
    [[nodiscard]] int phase() const { return m_phase; }
    [[nodiscard]] bool isSweeping() const { return m_timer.isActive(); }
    // Left edge of the sweep segment for a width and phase (ms of a 1400 ms period).
    [[nodiscard]] static double segmentLeft(double width, int phaseMs);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
    int m_phase = 0;
    int m_period = 1400;
    int m_barHeight = 4;
    double m_value = 0;
    bool m_indeterminate = true;
    bool m_trackVisible = true;
};

// Three equaliser bars of the colour in the rectangle at a phase (radians).
// Nothing for a null painter or an empty rectangle.
void paintEqualizerBars(QPainter *painter, const QRectF &rect, double phase, const QColor &colour);

// Bouncing equaliser bars that mark the item playing; they move only while
// playing and visible.
class NowPlayingIndicator : public QWidget {
    Q_OBJECT
public:
    explicit NowPlayingIndicator(QWidget *parent = nullptr);

    void setPlaying(bool playing);
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    // Invalid: the accent.
    void setColor(const QColor &color);
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] double phase() const { return m_phase; }
    [[nodiscard]] bool isAnimating() const { return m_timer.isActive(); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
    double m_phase = 0;
    bool m_playing = true;
    QColor m_color;
};

// A pill with an eye, the watched time and a fill that grows to the watched fraction.
class WatchProgressChip : public QWidget {
    Q_OBJECT
public:
    explicit WatchProgressChip(QWidget *parent = nullptr);

    void setProgress(qint64 positionSec, qint64 durationSec);
    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] double targetFraction() const { return m_target; }
    [[nodiscard]] double shownFraction() const { return m_shown; }
    [[nodiscard]] QVariantAnimation *animation() const { return m_anim; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    double m_target = 0;
    double m_shown = 0;
    QVariantAnimation *m_anim = nullptr;
};

} // namespace ovui
