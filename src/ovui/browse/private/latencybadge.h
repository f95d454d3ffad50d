#pragma once

#include "player/player.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ovui {

// The small badge over the inline player's top right corner: the buffering
// percentage with a filling bar while the stream opens, then the measured
// open time with a full bar. Only the live pane makes one. GUI thread.
class LatencyBadge : public QWidget {
    Q_OBJECT
public:
    // parent: the preview column; player: the widget it stays above (not owned).
    LatencyBadge(QWidget *player, QWidget *parent);

    // The name in the open-latency log line.
    void setNameSource(std::function<QString()> name) { m_name = std::move(name); }

    void onStateChanged(player::Player::PlaybackState state);
    void onBufferingPercent(float percent);
    void onOpenLatency(qlonglong ms);

    [[nodiscard]] QString displayText() const;
    [[nodiscard]] bool isBuffering() const { return m_buffering; }
    [[nodiscard]] float percent() const { return m_percent; }
    [[nodiscard]] qint64 latencyMs() const { return m_latencyMs; }
    // The horizontal edge fade of a colour over a rectangle.
    [[nodiscard]] static QLinearGradient edgeFade(const QColor &colour, const QRectF &rect);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void reposition();
    void fitSize();
    void startMeasuring(bool forgetLatency);
    void showOnTop();

    QPointer<QWidget> m_player;
    std::function<QString()> m_name;
    bool m_buffering = false;
    float m_percent = 0;
    qint64 m_latencyMs = -1;
};

} // namespace ovui
