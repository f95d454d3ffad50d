#pragma once

#include "player/engines/tracks.h"
#include "player/overlays/overlaycard.h"

#include <QList>

class QLabel;
class QVBoxLayout;

namespace player {

// One selectable line of the track card.
class TrackRow : public QWidget {
    Q_OBJECT
public:
    TrackRow(int trackId, bool isAudio, const QString &text, bool current, QWidget *parent = nullptr);

    [[nodiscard]] int trackId() const { return m_trackId; }
    [[nodiscard]] bool isCurrent() const { return m_current; }
    [[nodiscard]] QString text() const { return m_text; }
    void setCurrent(bool current);
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void clicked(int trackId, bool isAudio);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_trackId = -1;
    bool m_isAudio = true;
    QString m_text;
    bool m_current = false;
};

// Picks the audio and the subtitle track; the subtitle list begins with
// "Disable" (id -1). A pick marks the row and leaves the card open.
class PlayerTrackOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit PlayerTrackOverlay(QWidget *parent = nullptr);

    void setAudioTracks(const QList<player::AudioTrack> &tracks);
    void setSubtitleTracks(const QList<player::SubtitleTrack> &tracks);
    // 0 audio, 1 subtitles.
    void openTab(int tab);
    void fitToArea(const QSize &available);
    [[nodiscard]] int currentTab() const { return m_currentTab; }
    [[nodiscard]] QList<TrackRow *> rows() const;

signals:
    void audioTrackSelected(int id);
    void subtitleTrackSelected(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void onRowClicked(int id, bool isAudio);

    QList<player::AudioTrack> m_audio;
    QList<player::SubtitleTrack> m_subtitles;
    int m_currentTab = 0;
    QLabel *m_title = nullptr;
    QVBoxLayout *m_rows = nullptr;
};

} // namespace player
