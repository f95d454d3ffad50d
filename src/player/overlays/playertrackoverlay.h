#pragma once

#include "player/engines/tracks.h"
#include "player/overlays/overlaycard.h"

#include <QList>
#include <QPointer>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace ovui {
class TabBar;
}

namespace player {

// One pickable track in the track chooser; trackId -1 is the subtitles' "Disable".
class TrackRow : public QWidget {
    Q_OBJECT
public:
    TrackRow(int trackId, bool isAudio, const QString &text, bool current, QWidget *parent = nullptr,
             double scale = 1.0);
    ~TrackRow() override;

    [[nodiscard]] int trackId() const { return m_trackId; }
    [[nodiscard]] bool isAudio() const { return m_isAudio; }
    [[nodiscard]] bool isCurrent() const { return m_current; }
    [[nodiscard]] QString text() const { return m_text; }
    void setCurrent(bool current); // repaints only on a change
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void clicked(int trackId, bool isAudio);
    void activity();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int scaledPx(int px) const;

    int m_trackId = -1;
    bool m_isAudio = true;
    QString m_text;
    double m_scale = 1.0;
    bool m_current = false;
    bool m_hovered = false;
    bool m_pressed = false;
};

// Picks the audio and the subtitle track: a tab per kind that has tracks, one
// row per track. A pick marks the row at once and leaves as a signal; the card
// stays open and closes itself after 10 s without pointer activity.
class PlayerTrackOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit PlayerTrackOverlay(QWidget *parent = nullptr);
    ~PlayerTrackOverlay() override;

    void setAudioTracks(const QList<player::AudioTrack> &tracks);
    void setSubtitleTracks(const QList<player::SubtitleTrack> &tracks);
    void openTab(int tab); // 0 audio, 1 subtitles
    void fitToArea(const QSize &available);

    [[nodiscard]] int currentTab() const { return m_currentTab; }
    // The rows of the page shown, in order.
    [[nodiscard]] QList<TrackRow *> rows() const;
    [[nodiscard]] QList<TrackRow *> rows(int tab) const;
    [[nodiscard]] TrackRow *currentRow(int tab) const;
    [[nodiscard]] QStringList tabLabels() const;
    [[nodiscard]] bool isTabBarVisible() const;

    // A row's text: the trimmed name upper-cased, else the trimmed label,
    // else "Track n" (n counted from 1 in its list).
    [[nodiscard]] static QString trackText(const QString &name, const QString &label, int position);

signals:
    void audioTrackSelected(int id);
    void subtitleTrackSelected(int id);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void onShown() override;
    void onHidden() override;
    void onActivity() override;
    void onMetricsChanged() override;

private:
    struct Page {
        QScrollArea *scroll = nullptr;
        QWidget *content = nullptr;
        QVBoxLayout *column = nullptr;
        QLabel *emptyLabel = nullptr;
        QPointer<TrackRow> currentRow;
    };
    void makePage(Page &page, const char *name);
    void rebuildAudioRows();
    void rebuildSubtitleRows();
    void clearPage(Page &page);
    TrackRow *addRow(Page &page, int trackId, bool isAudio, const QString &text, bool current);
    void finishPage(Page &page);
    void refreshTabs();
    void selectTab(int requested);
    void onTabChanged(int index);
    void onTrackClicked(int trackId, bool isAudio);
    void syncPageSize(int tab);
    void restartIdle();
    void retranslate();

    QList<player::AudioTrack> m_audioTracks;
    QList<player::SubtitleTrack> m_subtitleTracks;
    int m_currentTab = 0;
    QList<int> m_tabKinds;
    QLabel *m_title = nullptr;
    ovui::IconButton *m_closeButton = nullptr;
    ovui::TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    Page m_audio;
    Page m_subtitles;
    QTimer *m_idleTimer = nullptr;
};

} // namespace player
