#pragma once

#include "player/overlays/episodeplaylist.h"
#include "player/overlays/overlaycard.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace player {

// One episode line of the picker.
class EpisodeRow : public QWidget {
    Q_OBJECT
public:
    EpisodeRow(const EpisodePlaylistEntry &entry, bool current, QWidget *parent = nullptr);

    [[nodiscard]] int episodeId() const { return m_episodeId; }
    [[nodiscard]] bool isCurrent() const { return m_current; }
    void setCurrent(bool current);
    [[nodiscard]] QSize sizeHint() const override { return {300, 40}; }

signals:
    void clicked(int episodeId);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_episodeId = 0;
    QString m_badge;
    QString m_title;
    bool m_current = false;
};

// One season line of the picker's season list.
class SeasonRow : public QWidget {
    Q_OBJECT
public:
    SeasonRow(int index, const QString &name, int episodeCount, QWidget *parent = nullptr);

    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] QSize sizeHint() const override { return {300, 40}; }

signals:
    void clicked(int index);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index = 0;
    QString m_name;
    QString m_count;
};

// A scroll area that keeps a gutter for its scroll bar.
class GutterScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit GutterScrollArea(QWidget *parent = nullptr);
};

// The series' episodes beside the video, one season at a time; a pick emits
// episodeSelected and leaves the picker open. It places itself at the right
// edge of its parent.
class EpisodePickerOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit EpisodePickerOverlay(QWidget *parent = nullptr);

    void setSeasons(const QList<player::EpisodePlaylistSeason> &seasons);
    void setCurrentEpisode(int episodeId);
    // 0 when there is none.
    [[nodiscard]] int adjacentEpisodeId(int offset) const;
    [[nodiscard]] std::optional<player::EpisodePlaylistEntry> adjacentEpisode(int offset) const;
    void open();
    void dismiss() override;
    [[nodiscard]] bool isOpen() const { return m_isOpen; }
    [[nodiscard]] int seasonCount() const { return int(m_seasons.size()); }
    [[nodiscard]] int selectedSeason() const { return m_selectedSeason; }
    [[nodiscard]] QList<EpisodeRow *> episodeRows() const;

signals:
    void episodeSelected(int episodeId);
    void closed();

protected:
    void onHidden() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildEpisodes();
    void updatePanelGeometry();
    [[nodiscard]] int seasonOf(int episodeId) const;

    QList<player::EpisodePlaylistSeason> m_seasons;
    int m_selectedSeason = 0;
    int m_currentEpisode = 0;
    bool m_isOpen = false;
    QLabel *m_title = nullptr;
    GutterScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
};

} // namespace player
