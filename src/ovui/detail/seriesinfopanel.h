#pragma once

#include "storage/records.h"
#include "xtreamcodes/records.h"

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

// The head of the series column: a 148 x 222 cover beside the title, rating,
// year and minutes-per-episode badges, the genre, the plot and the credits.
// It shows the browsed row first and fills from the panel's series details;
// the cover is the selected season's, falling back to the series cover, then
// the row's icon. It fixes its own height so the seasons bar sits right
// under it. Panel texts are plain text.
class DetailSeriesInfoPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCoverWidth = 148;
    static constexpr int kCoverHeight = 222;

    explicit DetailSeriesInfoPanel(QWidget *parent = nullptr);
    ~DetailSeriesInfoPanel() override;

    void setItem(const storage::ContentRow &item);
    // Leaves the cover alone.
    void setSeriesInfo(const xtreamcodes::SeriesInfo &info);
    // The preferred address first, then the series cover or the row's icon.
    void showSeasonCover(const QString &preferredUrl);
    void refreshTexts();
    // The panel's height for an info column of width w (never below 222).
    [[nodiscard]] int preferredHeight(int columnWidth) const;

    [[nodiscard]] QString coverUrl() const { return m_coverUrl; }
    [[nodiscard]] const storage::ContentRow &item() const { return m_item; }
    [[nodiscard]] Text *titleLabel() const { return m_title; }
    [[nodiscard]] RatingBadge *ratingBadge() const { return m_rating; }
    [[nodiscard]] Badge *yearBadge() const { return m_year; }
    [[nodiscard]] Badge *runtimeBadge() const { return m_runtime; }
    [[nodiscard]] Badge *genreBadge() const { return m_genreBadge; }
    [[nodiscard]] Text *plotLabel() const { return m_plotLabel; }
    [[nodiscard]] Text *castLabel() const { return m_castLabel; }
    [[nodiscard]] Text *directorLabel() const { return m_directorLabel; }
    [[nodiscard]] QWidget *detailsBlock() const { return m_block; }
    [[nodiscard]] QWidget *metaRow() const { return m_metaRow; }
    [[nodiscard]] QLabel *coverLabel() const { return m_cover; }
    [[nodiscard]] int plotHeight() const { return m_plotHeight; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    void clearMeta();
    void updateMeta(const xtreamcodes::SeriesInfo &info);
    void updateCredits();
    void layoutPlot();
    void elideGenre();
    void loadCover(const QString &url, const QString &fallbackUrl);
    void setCoverImage(const QImage &image);
    void dropCoverConnections();
    void updateSectionVisibility();
    void updateHeight();

    storage::ContentRow m_item;
    std::optional<xtreamcodes::SeriesInfo> m_details;
    QString m_coverUrl;
    quint64 m_coverGeneration = 0;
    QMetaObject::Connection m_coverReady;
    QMetaObject::Connection m_coverFailed;
    QString m_genre;
    QString m_plot;
    QString m_cast;
    QString m_director;
    int m_plotHeight = 0;

    QLabel *m_cover = nullptr;
    Text *m_title = nullptr;
    FavoriteButton *m_favorite = nullptr;
    QWidget *m_block = nullptr; // the details block
    QWidget *m_metaRow = nullptr;
    RatingBadge *m_rating = nullptr;
    Badge *m_year = nullptr;
    Badge *m_runtime = nullptr;
    QWidget *m_genreRow = nullptr;
    Badge *m_genreBadge = nullptr;
    Text *m_plotLabel = nullptr;
    QWidget *m_credits = nullptr;
    Text *m_directorLabel = nullptr;
    Text *m_castLabel = nullptr;
};

} // namespace ovui
