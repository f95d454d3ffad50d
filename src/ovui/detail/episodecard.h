#pragma once

#include "xtreamcodes/records.h"

#include <QFrame>
#include <QMetaObject>
#include <QString>

#include <functional>

class QLabel;
class QTimer;

namespace ovui {

class Badge;
class NowPlayingIndicator;
class Text;
class WatchProgressChip;

// One episode of a season page: a 160 x 90 thumbnail with the episode number
// (and moving bars while it plays), the title, a meta line and two lines of
// plot, and a watch-progress chip once partly watched. A click runs the
// activation callback, at most once a second. Panel texts are plain text.
class DetailEpisodeCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 114;
    static constexpr int kThumbWidth = 160;
    static constexpr int kThumbHeight = 90;
    static constexpr int kClickGuardMs = 1000;

    // fallbackThumbUrl: shown for an episode without its own image (the series
    // cover or its first backdrop); may be empty.
    DetailEpisodeCard(const xtreamcodes::Episode &episode, const QString &fallbackThumbUrl,
                      QWidget *parent = nullptr);
    ~DetailEpisodeCard() override;

    void setOnActivated(std::function<void()> callback);
    // Nothing when both are unchanged.
    void setNowPlaying(bool current, bool playing);
    // Either value below 1 hides the chip.
    void setProgress(qint64 positionSecs, qint64 durationSecs);
    void refreshTexts();
    // Below 1: the card's own width.
    void relayoutForWidth(int width);

    [[nodiscard]] int episodeId() const { return m_episodeId; }
    [[nodiscard]] const xtreamcodes::Episode &episode() const { return m_episode; }
    [[nodiscard]] QString thumbnailUrl() const { return m_thumbUrl; }
    [[nodiscard]] bool hasRealThumbnail() const { return m_realImage; }
    [[nodiscard]] bool isCurrent() const { return m_current; }
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    [[nodiscard]] bool isPressed() const { return m_pressed; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] Text *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] Text *metaLabel() const { return m_metaLabel; }
    [[nodiscard]] Text *plotLabel() const { return m_plotLabel; }
    [[nodiscard]] Badge *numberBadge() const { return m_badge; }
    [[nodiscard]] NowPlayingIndicator *indicator() const { return m_indicator; }
    [[nodiscard]] WatchProgressChip *progressChip() const { return m_chip; }
    [[nodiscard]] QLabel *thumbnail() const { return m_thumb; }

    // The fill and outline of the card's present state.
    struct Look {
        QColor fill;
        QColor border;
    };
    [[nodiscard]] Look look() const;

    [[nodiscard]] QSize sizeHint() const override { return {0, kHeight}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {196, kHeight}; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadThumbnail(const QString &fallbackUrl);
    void setThumbnail(const QImage &image);
    void showPlaceholderThumbnail();
    void relayout(int width);
    void elideTitle(int width);
    void elidePlot(int width);
    void placeChip();

    const xtreamcodes::Episode m_episode;
    const int m_episodeId;
    QString m_thumbUrl;
    bool m_realImage = false;
    QString m_title;
    QString m_meta;
    QString m_plot;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_clickGuard = false;
    bool m_current = false;
    bool m_playing = false;
    int m_laidOutWidth = 0; // width of the last elision; 0 when the texts changed since
    std::function<void()> m_onActivated;
    QMetaObject::Connection m_imageConnection;

    QLabel *m_thumb = nullptr;
    Badge *m_badge = nullptr;
    NowPlayingIndicator *m_indicator = nullptr;
    Text *m_titleLabel = nullptr;
    Text *m_metaLabel = nullptr;
    Text *m_plotLabel = nullptr;
    WatchProgressChip *m_chip = nullptr;
    QTimer *m_guardTimer = nullptr;
};

} // namespace ovui
