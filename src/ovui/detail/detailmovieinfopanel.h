#pragma once

// The head of the movie column: the cover beside the title, the meta badges
// (rating, year, runtime, watch progress), the genre, the plot and the
// credits. It first shows what the list row knows, then fills itself from the
// movie's details. Texts from the panel are shown as plain text. A late
// cover of an earlier movie is ignored (generation and address compared).
// GUI thread only.

#include "storage/records.h"
#include "xtreamcodes/records.h"

#include <QImage>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace ovui {

class Badge;
class FavoriteButton;
class RatingBadge;
class Text;
class WatchProgressChip;

class DetailMovieInfoPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCoverWidth = 148;
    static constexpr int kCoverHeight = 222;

    explicit DetailMovieInfoPanel(QWidget *parent = nullptr);
    ~DetailMovieInfoPanel() override;

    void setItem(const storage::ContentRow &item);
    void setVodInfo(const xtreamcodes::VodInfo &info);
    void setProgressEnabled(bool enabled);
    void setProgress(qint64 positionSecs, qint64 durationSecs);
    void refreshTexts();

    // The address whose cover is shown or awaited; empty for the placeholder.
    [[nodiscard]] QString coverUrl() const { return m_coverUrl; }
    [[nodiscard]] const storage::ContentRow &item() const { return m_item; }

    // Read-only views for tests.
    [[nodiscard]] Text *titleLabel() const { return m_title; }
    [[nodiscard]] RatingBadge *ratingBadge() const { return m_rating; }
    [[nodiscard]] Badge *yearBadge() const { return m_year; }
    [[nodiscard]] Badge *runtimeBadge() const { return m_runtime; }
    [[nodiscard]] Badge *genreBadge() const { return m_genreBadge; }
    [[nodiscard]] WatchProgressChip *progressChip() const { return m_progress; }
    [[nodiscard]] Text *plotLabel() const { return m_plotLabel; }
    [[nodiscard]] Text *directorLabel() const { return m_directorLabel; }
    [[nodiscard]] Text *castLabel() const { return m_castLabel; }
    [[nodiscard]] QWidget *metaRow() const { return m_metaRow; }
    [[nodiscard]] QWidget *genreRow() const { return m_genreRow; }
    [[nodiscard]] QWidget *creditsBlock() const { return m_credits; }
    [[nodiscard]] QWidget *detailsBlock() const { return m_detailsBlock; }
    [[nodiscard]] QLabel *coverLabel() const { return m_coverLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    void clearMeta();
    void updateMeta(const xtreamcodes::VodInfo &info);
    void updateCredits();
    void layoutPlot();
    void elideGenre();
    void loadCover(const QString &url);
    void setCoverImage(const QImage &image);
    void updateSectionVisibility();

    storage::ContentRow m_item;
    std::optional<xtreamcodes::VodInfo> m_details;
    QString m_coverUrl;
    quint64 m_coverGeneration = 0;
    QMetaObject::Connection m_coverConnection;
    QString m_genre;
    QString m_plot;
    QString m_cast;
    QString m_director;
    bool m_progressEnabled = true;

    QLabel *m_coverLabel = nullptr;
    Text *m_title = nullptr;
    FavoriteButton *m_favorite = nullptr;
    QWidget *m_detailsBlock = nullptr;
    QWidget *m_metaRow = nullptr;
    RatingBadge *m_rating = nullptr;
    Badge *m_year = nullptr;
    Badge *m_runtime = nullptr;
    WatchProgressChip *m_progress = nullptr;
    QWidget *m_genreRow = nullptr;
    Badge *m_genreBadge = nullptr;
    Text *m_plotLabel = nullptr;
    QWidget *m_credits = nullptr;
    Text *m_directorLabel = nullptr;
    Text *m_castLabel = nullptr;
};

} // namespace ovui
