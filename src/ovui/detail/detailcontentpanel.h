#pragma once

// The page's one entry into the movie and series columns: a stack of two
// scroll areas. The page hands it the browsed row and later the details,
// forwards progress and the playing episode, and asks it for the current row,
// the cover address and the first episode to play. Every forwarding call is a
// no-op while its column is missing. GUI thread only.

#include "storage/records.h"
#include "xtreamcodes/records.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class QScrollArea;
class QStackedWidget;

namespace ovui {

class DetailMovieInfoPanel;
class DetailMoviePanel;
class DetailSeriesPanel;

// A transparent, vertically scrolling area for a detail column.
[[nodiscard]] QScrollArea *makeDetailScrollArea(QWidget *parent, const QString &objectName);

class DetailContentPanel : public QWidget {
    Q_OBJECT
public:
    // withSeries false: the series side waits for buildSeriesPanel() (or the
    // first series shown).
    explicit DetailContentPanel(QWidget *parent = nullptr, bool withSeries = true);
    void buildSeriesPanel();

    void setMode(bool series, const storage::ContentRow &item);
    void setVodInfo(const xtreamcodes::VodInfo &info);
    void setSeriesInfo(const xtreamcodes::SeriesInfo &info);
    [[nodiscard]] const storage::ContentRow &currentRow() const;
    [[nodiscard]] QString movieCoverUrl() const;
    [[nodiscard]] QString seriesCoverUrl() const;
    [[nodiscard]] std::optional<xtreamcodes::Episode> firstEpisodeOfSelectedSeason() const;
    [[nodiscard]] QScrollArea *currentScrollArea() const;
    void scrollToTop();
    void retranslate();

    void setResumeEnabled(bool enabled);
    void setMovieProgress(qint64 positionSecs, qint64 durationSecs);
    void setEpisodeProgress(int episodeId, qint64 positionSecs, qint64 durationSecs);
    void setPlayingEpisode(int episodeId, bool playing);
    void setEpisodeProgressMap(const QHash<int, storage::WatchProgress> &progress);

    [[nodiscard]] int mode() const { return m_mode; } // 0 movie, 1 series
    [[nodiscard]] QStackedWidget *viewStack() const { return m_stack; }
    [[nodiscard]] DetailMoviePanel *moviePanel() const { return m_moviePanel; }
    [[nodiscard]] DetailMovieInfoPanel *movieInfoPanel() const;
    [[nodiscard]] QScrollArea *movieScroll() const { return m_movieScroll; }
    [[nodiscard]] QScrollArea *seriesScroll() const { return m_seriesScroll; }
    [[nodiscard]] DetailSeriesPanel *seriesPanel() const { return m_seriesPanel; }

signals:
    void playEpisodeRequested(xtreamcodes::Episode ep);
    void trailerChanged(QString url);

private:
    int m_mode = 0;
    QStackedWidget *m_stack = nullptr;
    QScrollArea *m_movieScroll = nullptr;
    QScrollArea *m_seriesScroll = nullptr;
    DetailMoviePanel *m_moviePanel = nullptr;
    DetailSeriesPanel *m_seriesPanel = nullptr;
};

} // namespace ovui
