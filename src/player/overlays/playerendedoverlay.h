#pragma once

#include "player/overlays/overlaycard.h"

class QLabel;
class QPushButton;

namespace player {

// "Finished": offered when a movie or episode has played to its end. Return
// or Enter replays; the close button, Escape or a press outside dismiss.
class PlayerEndedOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit PlayerEndedOverlay(QWidget *parent = nullptr);

    void fitToArea(const QSize &available);

public slots:
    void dismiss() override;

signals:
    void replayRequested();
    void dismissed();

protected:
    void onShown() override;
    void onMetricsChanged() override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QPushButton *m_replay = nullptr;
};

} // namespace player
