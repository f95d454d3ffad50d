#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QPropertyAnimation;
class QTimer;

namespace player {

// "mm:ss" below an hour, "h:mm:ss" from an hour; not finite or negative is 0.
[[nodiscard]] QString formatPlaybackTime(double seconds);

// The painted seek bar of the player's control bar (in the kit, namespace kept,
// so the overlay cards below the player use it too); after setSliderRange a plain value
// slider for good (volume, picture settings). It only reports positions:
// its owner feeds it positions and durations.
class VlcSeekBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double trackThickness READ trackThickness WRITE setTrackThickness)
    Q_PROPERTY(double handleOpacity READ handleOpacity WRITE setHandleOpacity)
public:
    explicit VlcSeekBar(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {200, 20}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {100, 16}; }

    void setSliderRange(int maximum, int value);
    [[nodiscard]] int handleX(double seconds) const;

    [[nodiscard]] double trackThickness() const { return m_trackThickness; }
    void setTrackThickness(double px);
    [[nodiscard]] double handleOpacity() const { return m_handleOpacity; }
    void setHandleOpacity(double opacity);

    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] bool isLive() const { return m_live; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    [[nodiscard]] bool isSliderMode() const { return m_sliderMode != 0; }
    [[nodiscard]] QList<double> chapters() const { return m_chapters; }
    [[nodiscard]] QRect trackRect() const;

public slots:
    void setPosition(double seconds);
    void setDuration(double seconds);
    void setLive(bool live);
    void resetPlayback();
    void setChapters(const QList<double> &positionsSeconds);

signals:
    void sliderMoved(double seconds);
    void sliderReleased(double seconds);
    void interactionChanged(bool active);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    [[nodiscard]] int handleRadius() const;
    [[nodiscard]] double secondsAt(int x) const;
    [[nodiscard]] int handleCentre(double seconds, const QRect &track) const;
    void animate(QPropertyAnimation *animation, double target);
    void beginInteraction();
    void endInteraction();

    double m_position = 0;
    double m_duration = 0;
    bool m_live = false;
    bool m_dragging = false;
    double m_dragPosition = 0;
    bool m_hovered = false;
    bool m_interacting = false;
    int m_hoverX = -1;
    double m_trackThickness = 5;
    double m_handleOpacity = 0;
    QList<double> m_chapters;
    int m_sliderMode = 0;
    QPropertyAnimation *m_thicknessAnimation = nullptr;
    QPropertyAnimation *m_handleAnimation = nullptr;
    QTimer *m_handleHideTimer = nullptr;
};

} // namespace player
