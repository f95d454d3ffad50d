#pragma once

#include "player/overlays/overlaycard.h"

namespace player {

// "Finished": offers to play the stream again.
class PlayerEndedOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit PlayerEndedOverlay(QWidget *parent = nullptr);

    void fitToArea(const QSize &available);
    void dismiss() override;

signals:
    void replayRequested();
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace player
