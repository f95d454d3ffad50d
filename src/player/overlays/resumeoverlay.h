#pragma once

#include "player/overlays/overlaycard.h"

#include <QTimer>

class QLabel;
class QPushButton;

namespace player {

// The saved position as a thin bar: a faint track and an accent fill.
class ResumeProgress : public QWidget {
    Q_OBJECT
public:
    explicit ResumeProgress(QWidget *parent = nullptr);

    // Clamped to 0..1; repaints only on a change.
    void setProgress(double progress);
    [[nodiscard]] double progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_progress = 0;
};

// "Continue watching?": offered when a movie or episode with a saved position
// starts from the beginning. The accent button counts down from 10; letting it
// run out, closing the card, Escape or a press outside keep playing from the
// start (dismissed). Pointer activity does not pause the countdown.
class ResumeOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit ResumeOverlay(QWidget *parent = nullptr);

    void offer(double positionSec, double durationSec);
    // Only a duration above 1 s that differs from the one shown.
    void setDuration(double durationSec);
    void fitToArea(const QSize &available);

    [[nodiscard]] int secondsLeft() const { return m_secondsLeft; }
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] bool isCounting() const { return m_countdown.isActive(); }
    [[nodiscard]] QString subtitleText() const;
    [[nodiscard]] QString buttonText() const;
    [[nodiscard]] ResumeProgress *progressBar() const { return m_progress; }

public slots:
    void dismiss() override;

signals:
    void continueRequested();
    // The user or the countdown closed the visible card; not after continue.
    void dismissed();

protected:
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateTexts();
    void updateButtonText();
    void retranslate();
    void onTick();
    void onContinueClicked();

    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    ResumeProgress *m_progress = nullptr;
    QPushButton *m_continue = nullptr;
    QTimer m_countdown;
    bool m_continued = false;
    int m_secondsLeft = 0;
    double m_position = 0;
    double m_duration = 0;
};

} // namespace player
