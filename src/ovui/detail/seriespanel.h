#pragma once

#include "storage/records.h"
#include "xtreamcodes/records.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QScrollArea;
class QScrollBar;
class QVBoxLayout;

namespace ovui {

class DetailEpisodeCard;
class DetailSeriesInfoPanel;
class HCarousel;
class SegmentedControl;
class Text;

// The series column of the detail page: the series info panel, a divider and
// the episodes section (a count header, the season segments in a carousel and
// one page of episode cards for the selected season). Seasons are ordered by
// their key's number; each season's cards are built on its first visit and
// kept until the next series. When the seasons bar scrolls out of the view
// the carousel moves into a bar stuck to the top of the scroll viewport.
// A page's cards come in over event-loop turns: what the viewport shows at
// once, the rest in steps of a few milliseconds each, so a long season never
// holds the thread for a frame; the thumbnails of the other seasons are asked
// for in the same steps. A new series raises the fill's generation.
// GUI thread only.
class DetailSeriesPanel : public QWidget {
    Q_OBJECT
public:
    struct SeasonEntry {
        int number = 0;
        QString name;     // trimmed; empty when the panel gave none
        QString cover;    // trimmed; empty when none
        int episodeCount = 0;
    };

    static constexpr int kSeasonsBarHeight = 44;

    explicit DetailSeriesPanel(QWidget *parent = nullptr);
    ~DetailSeriesPanel() override;

    // The scroll area holding this panel (drives the sticky seasons bar).
    void setScrollArea(QScrollArea *area);
    void setItem(const storage::ContentRow &item);
    void setSeriesInfo(const xtreamcodes::SeriesInfo &info);
    void selectSeason(const QString &key);
    void rebuildEpisodes(const QString &seasonKey);
    // Marks the episode on every built page; a new id selects its season and
    // scrolls its card into view on the next turn of the event loop.
    void setPlayingEpisode(int episodeId, bool playing);
    // A value below 1 forgets the episode's progress.
    void setEpisodeProgress(int episodeId, qint64 positionSecs, qint64 durationSecs);
    void setEpisodeProgressMap(const QHash<int, storage::WatchProgress> &map);
    // The first episode of the selected season (or of the first season).
    [[nodiscard]] std::optional<xtreamcodes::Episode> firstEpisodeOfSelectedSeason() const;
    [[nodiscard]] QString coverUrl() const;
    void refreshTexts();

    [[nodiscard]] const storage::ContentRow &item() const { return m_item; }
    [[nodiscard]] QStringList seasonKeys() const { return m_seasonKeys; }
    [[nodiscard]] SeasonEntry season(const QString &key) const { return m_seasons.value(key); }
    [[nodiscard]] QString selectedSeasonKey() const { return m_selectedKey; }
    [[nodiscard]] QString shownSeasonKey() const { return m_shownKey; }
    [[nodiscard]] QWidget *shownPage() const { return m_shownPage; }
    [[nodiscard]] bool isPageBuilt(const QString &key) const { return m_pages.contains(key); }
    // True while cards of the shown page or thumbnail requests are still to come.
    [[nodiscard]] bool isFilling() const { return m_fillScheduled; }
    // The cards of a built page in list order, as far as they are built;
    // empty when not built.
    [[nodiscard]] QList<DetailEpisodeCard *> cards(const QString &key) const { return m_cards.value(key); }
    [[nodiscard]] QString fallbackThumbnailUrl() const { return m_fallbackThumb; }
    [[nodiscard]] QHash<int, storage::WatchProgress> progressMap() const { return m_progress; }
    [[nodiscard]] bool isStuck() const { return m_stuck; }
    [[nodiscard]] QWidget *stickyBar() const { return m_stickyBar; }
    [[nodiscard]] QWidget *seasonsHolder() const { return m_holder; }
    [[nodiscard]] HCarousel *carousel() const { return m_carousel; }
    [[nodiscard]] SegmentedControl *seasonControl() const { return m_segments; }
    [[nodiscard]] Text *header() const { return m_header; }
    [[nodiscard]] DetailSeriesInfoPanel *infoPanel() const { return m_info; }
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void playEpisodeRequested(xtreamcodes::Episode ep);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();
    void clearEpisodePages();
    void updateSeasonHeader(const QString &key);
    void refreshSeasonSegments();
    void prefetchEpisodeThumbnails();
    void relayoutEpisodeCards();
    void retranslateCards();
    void scrollToNowPlaying();
    void updateSticky();
    void ensureStickyHost();
    void placeStickyBar();
    [[nodiscard]] QString seasonKeyOfEpisode(int episodeId) const;
    [[nodiscard]] int episodesWidth() const;
    [[nodiscard]] QWidget *buildPage(const QString &key, int width);
    void appendCard(const QString &key, int width);
    [[nodiscard]] bool isPageComplete(const QString &key) const;
    [[nodiscard]] int cardsSeenAtOnce() const;
    void scheduleFill();
    void fillStep(quint64 generation);

    storage::ContentRow m_item;
    QHash<QString, QList<xtreamcodes::Episode>> m_episodes;
    QStringList m_seasonKeys;
    QHash<QString, SeasonEntry> m_seasons;
    QHash<int, QString> m_seasonOfEpisode; // first season, in display order, holding the id
    QHash<int, storage::WatchProgress> m_progress;
    QHash<QString, QWidget *> m_pages;
    QHash<QString, QList<DetailEpisodeCard *>> m_cards; // per built page, list order
    QWidget *m_shownPage = nullptr;
    QString m_shownKey;
    QString m_selectedKey;
    QString m_fallbackThumb;
    int m_nowPlayingId = 0;
    bool m_nowPlaying = false;
    bool m_scrollToPlayingPending = false; // its card is not built yet
    quint64 m_fillGeneration = 0;
    bool m_fillScheduled = false;
    QStringList m_prefetchQueue; // thumbnail addresses still to ask for, in season order
    qsizetype m_prefetchNext = 0;
    // The area's parts are kept apart: while the area is being destroyed it
    // is no QScrollArea any more, but its viewport still sends events.
    QPointer<QScrollArea> m_scrollArea;
    QPointer<QWidget> m_viewport;
    QPointer<QScrollBar> m_scrollBar;
    QWidget *m_stickyBar = nullptr;
    QVBoxLayout *m_stickyLayout = nullptr;
    bool m_stuck = false;

    DetailSeriesInfoPanel *m_info = nullptr;
    QWidget *m_episodesSection = nullptr;
    Text *m_header = nullptr;
    QWidget *m_holder = nullptr;
    QVBoxLayout *m_holderLayout = nullptr;
    QWidget *m_host = nullptr;
    QVBoxLayout *m_hostLayout = nullptr;
    HCarousel *m_carousel = nullptr;
    SegmentedControl *m_segments = nullptr;
};

} // namespace ovui
