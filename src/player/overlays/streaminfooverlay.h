#pragma once

#include "player/engines/tracks.h"
#include "player/overlays/overlaycard.h"

#include <array>

class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace player {

// What is playing and how well: source, formats of the first video and audio
// track, the engine's statistics and a coloured state badge. No timer of its
// own and no signals: the player pushes every value while the card shows.
class StreamInfoOverlay : public OverlayCard {
    Q_OBJECT
public:
    static constexpr int kRowCount = 18;

    explicit StreamInfoOverlay(QWidget *parent = nullptr);
    ~StreamInfoOverlay() override;

    // type: 0 Live, 1 Movie, 2 Series, 3 Timeshift. Texts are trimmed; the
    // statistics and formats start over.
    void setSource(int type, const QString &title, const QString &url);
    void clearSource();
    // Rows 3 to 18 back to "-"; the source and the badge stay.
    void resetValues();
    // 0 Idle, 1 Connecting, 2 Playing, 3 Paused, 4 Buffering, 5 Stopped, 6 Ended, 7 Error.
    void setPlaybackState(int state);
    void setBufferPercent(float percent);
    void setStats(const StatsSnapshot &stats);
    void setTrackDetails(const StreamTracks &tracks);
    void open();
    void fitToArea(const QSize &available);

    [[nodiscard]] int streamType() const { return m_streamType; } // 4: no source
    [[nodiscard]] int playbackState() const { return m_playbackState; }
    [[nodiscard]] float bufferPercent() const { return m_bufferPercent; }
    [[nodiscard]] QString sourceTitle() const { return m_title; }
    [[nodiscard]] QString sourceUrl() const { return m_url; }
    [[nodiscard]] const StatsSnapshot &stats() const { return m_stats; }
    [[nodiscard]] const StreamTracks &tracks() const { return m_tracks; }
    [[nodiscard]] bool isExpanded() const { return m_expanded; }
    // Row 1..18 as shown, and its tool tip; the address line's full text.
    [[nodiscard]] QString valueText(int row) const;
    [[nodiscard]] QString valueToolTip(int row) const;
    [[nodiscard]] QString badgeText() const;
    [[nodiscard]] QString badgeColor() const { return m_badgeColor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void onMetricsChanged() override;

private:
    void retranslate();
    void refreshState();
    void syncColumns();
    // A column's width for its names and values of the given room.
    [[nodiscard]] int columnNeed(int firstRow, int valueRoom) const;
    void setValue(int row, const QString &text);
    void setAddress(const QString &url);
    void writeStats();
    void writeTrackDetails();
    void resetAllValues();

    int m_streamType = 4;
    QString m_title;
    QString m_url;
    StreamTracks m_tracks;
    StatsSnapshot m_stats;
    bool m_expanded = false;
    int m_playbackState = 0;
    float m_bufferPercent = 100;
    QString m_badgeColor;

    QLabel *m_titleLabel = nullptr;
    ovui::IconButton *m_closeButton = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_leftColumn = nullptr;
    QWidget *m_rightColumn = nullptr;
    QBoxLayout *m_columns = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLineEdit *m_address = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_sourceLabel = nullptr;
    QFrame *m_columnDivider = nullptr;
    QFrame *m_divider = nullptr;
    std::array<QLabel *, kRowCount> m_rowNames{};
    std::array<QLabel *, kRowCount> m_rowValues{};
};

} // namespace player
