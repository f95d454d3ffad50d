#pragma once

#include "player/overlays/episodeplaylist.h"
#include "player/overlays/overlaycard.h"
#include "player/overlays/sidepanelcard.h"
#include "player/overlays/private/pressablewidget.h"

#include <QPointer>
#include <QFont>
#include <QScrollArea>
#include <QStaticText>

#include <optional>

class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace ovui {
class NowPlayingIndicator;
}

namespace player {

// What the picker's rows share: a fixed height times the scale, the playing or
// selected mark, and a left click released inside the row.
class PickerRowBase : public PressableWidget {
    Q_OBJECT
public:
    PickerRowBase(double scale, int unscaledHeight, QWidget *parent = nullptr);

    [[nodiscard]] bool isCurrent() const { return m_current; }
    [[nodiscard]] double scale() const { return m_scale; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    // The row's fill for its state; nothing when plain.
    void paintBackground(QPainter &painter, const QRectF &shape) const;

    double m_scale = 1.0;
    int m_height = 0;
    bool m_current = false;
};

// One episode: a badge with its number, the title, and bouncing bars on the
// episode playing.
class EpisodeRow : public PickerRowBase {
    Q_OBJECT
public:
    EpisodeRow(int episodeId, const QString &badge, const QString &title, double scale, QWidget *parent = nullptr);

    void setCurrent(bool current);
    [[nodiscard]] int episodeId() const { return m_id; }
    [[nodiscard]] QString badgeText() const { return m_badge; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] ovui::NowPlayingIndicator *marker() const { return m_marker; }

signals:
    void clicked(int episodeId);

protected:
    void onClick() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_id = 0;
    QString m_badge;
    QString m_title;
    QHBoxLayout *m_layout = nullptr;
    ovui::NowPlayingIndicator *m_marker = nullptr;
    // Shaped texts for the width they were made for: rows repaint with every
    // video frame under the picker.
    QFont m_badgeFont;
    QFont m_titleFont;
    int m_badgeAdvance = 0;
    QStaticText m_badgeText;
    QStaticText m_titleText;
    int m_titleTextWidth = -1;
};

// One season on the seasons page: its name and its number of episodes.
class SeasonRow : public PickerRowBase {
    Q_OBJECT
public:
    SeasonRow(int index, const QString &name, const QString &count, double scale, QWidget *parent = nullptr);

    void setCurrent(bool current);
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString countText() const { return m_count; }

signals:
    void clicked(int index);

protected:
    void onClick() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index = 0;
    QString m_name;
    QString m_count;
};

// A scroll area that keeps a gutter between its rows and the scroll bar, only
// while there is something to scroll.
class GutterScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit GutterScrollArea(int gutter, QWidget *parent = nullptr);

    [[nodiscard]] int appliedMargin() const { return m_applied; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateGutter();

    int m_gutter = 4;
    int m_applied = -1;
};

// The episodes of a series in a panel that slides in from the player's right
// edge: one season's episodes at a time, chevrons between seasons, and a list
// of all seasons behind the title. It places itself from its parent's size.
// Previous and next episode lookups stay inside the playing episode's season.
class EpisodePickerOverlay : public SidePanelCard {
    Q_OBJECT
public:
    explicit EpisodePickerOverlay(QWidget *parent = nullptr);

    void setSeasons(const QList<player::EpisodePlaylistSeason> &seasons);
    void setCurrentEpisode(int episodeId);
    void open();
    // 0 when there is none.
    [[nodiscard]] int adjacentEpisodeId(int offset) const;
    [[nodiscard]] std::optional<player::EpisodePlaylistEntry> adjacentEpisode(int offset) const;

    [[nodiscard]] int seasonCount() const { return int(m_seasons.size()); }
    [[nodiscard]] const QList<player::EpisodePlaylistSeason> &seasons() const { return m_seasons; }
    [[nodiscard]] int selectedSeason() const { return m_selected; }
    [[nodiscard]] int currentEpisode() const { return m_currentEpisode; }
    [[nodiscard]] bool isSeasonsPage() const { return m_seasonsPage; }
    // The rows of the listed season, in order.
    [[nodiscard]] QList<EpisodeRow *> episodeRows() const;

signals:
    void episodeSelected(int episodeId);
    void closed();

protected:
    void onHidden() override;
    void onMetricsChanged() override;

private:
    struct ScrollPage {
        GutterScrollArea *scroll = nullptr;
        QWidget *container = nullptr;
        QVBoxLayout *layout = nullptr;
    };

    ScrollPage makeScrollPage();
    void refreshHeader();
    void selectSeason(int index);
    void onTitleClicked();
    void onSeasonClicked(int index);
    void onEpisodeClicked(int episodeId);
    void rebuildEpisodes();
    void rebuildSeasons();
    void retranslate();
    [[nodiscard]] int seasonOf(int episodeId) const;

    QList<player::EpisodePlaylistSeason> m_seasons;
    int m_selected = 0;
    int m_currentEpisode = 0;
    double m_rowScale = 1.0;
    bool m_seasonsPage = false;
    ovui::IconButton *m_prev = nullptr;
    QPushButton *m_title = nullptr;
    ovui::IconButton *m_next = nullptr;
    ovui::IconButton *m_close = nullptr;
    QStackedWidget *m_stack = nullptr;
    ScrollPage m_episodes;
    ScrollPage m_seasonsList;
    QPointer<EpisodeRow> m_currentRow;
};

} // namespace player
