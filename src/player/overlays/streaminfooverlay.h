#pragma once

#include "player/engines/tracks.h"
#include "player/overlays/overlaycard.h"

class QLabel;

namespace player {

// What is playing and how well: source, formats and the engine's counters,
// pushed in by the player while the card shows. It emits nothing.
class StreamInfoOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit StreamInfoOverlay(QWidget *parent = nullptr);

    // kind 0 live, 1 movie, 2 series, 3 timeshift.
    void setSource(int kind, const QString &title, const QString &url);
    void clearSource();
    void resetValues();
    void setBufferPercent(float percent);
    // The player's state numbers: 1 Opening, 2 Playing, 3 Paused, 4 Buffering,
    // 5 Stopped, 6 Ended, 7 Error, anything else Idle.
    void setPlaybackState(int state);
    void setStats(const player::StatsSnapshot &stats);
    void setTrackDetails(const player::StreamTracks &tracks);
    void open();
    void fitToArea(const QSize &available);

    [[nodiscard]] int streamType() const { return m_streamType; } // 4: no source
    [[nodiscard]] int playbackState() const { return m_playbackState; }
    [[nodiscard]] float bufferPercent() const { return m_bufferPercent; }
    [[nodiscard]] QString sourceTitle() const { return m_title; }
    [[nodiscard]] QString sourceUrl() const { return m_url; }
    [[nodiscard]] const player::StatsSnapshot &stats() const { return m_stats; }
    [[nodiscard]] const player::StreamTracks &tracks() const { return m_tracks; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    int m_streamType = 4;
    QString m_title;
    QString m_url;
    player::StreamTracks m_tracks;
    player::StatsSnapshot m_stats;
    int m_playbackState = 0;
    float m_bufferPercent = 100;
    QLabel *m_heading = nullptr;
    QLabel *m_body = nullptr;
};

} // namespace player
