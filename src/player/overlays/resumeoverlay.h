#pragma once

#include "player/overlays/overlaycard.h"

class QLabel;
class QPushButton;
class QTimer;

namespace player {

// The thin bar of the saved position within the duration.
class ResumeProgress : public QWidget {
    Q_OBJECT
public:
    explicit ResumeProgress(QWidget *parent = nullptr);

    void setProgress(double progress); // 0..1
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] QSize sizeHint() const override { return {200, 4}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_progress = 0;
};

// "Continue watching?": offers the saved position for 10 seconds; the end of
// the countdown, Escape or the close button dismiss it.
class ResumeOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit ResumeOverlay(QWidget *parent = nullptr);

    void offer(double positionSec, double durationSec);
    void setDuration(double durationSec);
    void fitToArea(const QSize &available);
    void dismiss() override;
    [[nodiscard]] int secondsLeft() const { return m_secondsLeft; }
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] double duration() const { return m_duration; }

signals:
    void continueRequested();
    void dismissed();

protected:
    void onHidden() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void tick();

    QLabel *m_subtitle = nullptr;
    ResumeProgress *m_progress = nullptr;
    QPushButton *m_continue = nullptr;
    QTimer *m_countdown = nullptr;
    bool m_continued = false;
    int m_secondsLeft = 0;
    double m_position = 0;
    double m_duration = 0;
};

} // namespace player
