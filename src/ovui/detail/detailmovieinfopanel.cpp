/*
 * Fills the movie information column in two stages. setItem() resets it and shows what the browsed
 * row and the image cache offer at once; setVodInfo() then adds the details and may fetch a better
 * cover. The full texts are kept in members, so that a resize or a language change can lay them
 * out again. Badges and labels are shown or hidden one by one, after which
 * updateSectionVisibility() derives the state of their rows. A generation counter keeps late cover
 * results away from a newer movie.
 */
#include "ovui/detail/detailmovieinfopanel.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "ovui/detail/detailformat.h"
#include "ovui/detail/private/infocolumn.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "theme/pixmaps.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

// Decoded once; every movie without a cover shares it.
const QImage &placeholderCover()
{
    static const QImage image(u":/images/preview.png"_s);
    return image;
}

} // namespace

DetailMovieInfoPanel::DetailMovieInfoPanel(QWidget *parent)
    : QWidget(parent)
{
    buildLayout();
}

DetailMovieInfoPanel::~DetailMovieInfoPanel() = default;

void DetailMovieInfoPanel::buildLayout()
{
    setObjectName(u"DetailMovieInfoPanel"_s);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The helper creates the widgets; the members only keep pointers to those the later updates
    // need.
    const detail::InfoColumn c = detail::buildInfoColumn(this, u"DetailMovie"_s, kCoverWidth, kCoverHeight);
    m_coverLabel = c.cover;
    m_title = c.title;
    m_favorite = c.favorite;
    m_detailsBlock = c.details;
    m_metaRow = c.metaRow;
    m_rating = c.rating;
    m_year = c.year;
    m_runtime = c.runtime;
    m_genreRow = c.genreRow;
    m_genreBadge = c.genre;
    m_plotLabel = c.plot;
    m_credits = c.credits;
    m_directorLabel = c.director;
    m_castLabel = c.cast;
    m_progress = new WatchProgressChip(m_metaRow);
    m_progress->hide();
    c.metaLayout->insertWidget(3, m_progress); // after the runtime, before the stretch
    i18n::onLanguageChanged(this, [this] { refreshTexts(); });
    setCoverImage(placeholderCover());
}

// Clears everything the previous movie left, because details for the new one may come late or not
// at all.
void DetailMovieInfoPanel::setItem(const storage::ContentRow &item)
{
    // Disconnecting does not withdraw a queued call that is already posted; the new generation
    // number makes such a call return without effect.
    ++m_coverGeneration;
    disconnect(m_coverConnection);
    m_progress->hide();
    updateSectionVisibility();

    m_item = item;
    m_coverUrl.clear();
    m_details.reset();
    m_cast.clear();
    m_director.clear();
    m_title->setText(item.name);
    clearMeta();

    m_plot.clear();
    for (Text *t : {m_plotLabel, m_castLabel, m_directorLabel}) {
        t->clear();
        t->hide();
    }
    m_credits->hide();
    m_detailsBlock->hide();

    QImage image;
    // Only looks in the cache. A download starts no earlier than setVodInfo(), which may name a
    // different cover.
    if (!item.iconUrl.isEmpty())
        image = imagecache::Service::instance()->cachedImage(item.iconUrl, imagecache::Kind::Poster);
    if (image.isNull())
        image = placeholderCover();
    else
        m_coverUrl = item.iconUrl;
    setCoverImage(image);
}

// The fallbacks to the row's name, the description, the actors and the row's cover apply when a
// field is absent; one that is present but empty counts as given.
void DetailMovieInfoPanel::setVodInfo(const xtreamcodes::VodInfo &info)
{
    m_details = info;
    const xtreamcodes::MovieInfo &movie = info.info;
    m_title->setText(movie.name ? *movie.name : m_item.name);
    updateMeta(info);

    m_plot = (movie.plot ? *movie.plot : movie.description.value_or(QString())).trimmed();
    if (m_plot.isEmpty()) {
        m_plotLabel->clear();
        m_plotLabel->hide();
    } else {
        layoutPlot();
        m_plotLabel->show();
    }
    m_cast = (movie.cast ? *movie.cast : movie.actors.value_or(QString())).trimmed();
    m_director = movie.director.value_or(QString()).trimmed();
    updateCredits();
    // updateMeta() has already done this, but before the plot and credits had their final
    // visibility.
    updateSectionVisibility();
    loadCover(movie.coverBig ? *movie.coverBig : m_item.iconUrl);
}

// Enabling does not bring the chip back by itself; it appears with the next setProgress() that has
// a position and a duration above 0.
void DetailMovieInfoPanel::setProgressEnabled(bool enabled)
{
    if (enabled == m_progressEnabled)
        return;
    m_progressEnabled = enabled;
    if (!enabled)
        m_progress->hide();
    updateSectionVisibility();
}

void DetailMovieInfoPanel::setProgress(qint64 positionSecs, qint64 durationSecs)
{
    if (!m_progress)
        return;
    if (m_progressEnabled && positionSecs > 0 && durationSecs > 0) {
        m_progress->setProgress(positionSecs, durationSecs);
        m_progress->show();
    } else {
        m_progress->hide();
    }
    updateSectionVisibility();
}

// Labels are rebuilt from the stored details and strings. Before the details arrive there are no
// badges to rebuild.
void DetailMovieInfoPanel::refreshTexts()
{
    if (m_details)
        updateMeta(*m_details);
    updateCredits();
    layoutPlot();
    elideGenre();
}

// Both texts depend on the width. They are laid out from the full strings and not from the labels,
// so widening brings back text that was cut.
void DetailMovieInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elideGenre();
    layoutPlot();
}

void DetailMovieInfoPanel::clearMeta()
{
    m_genre.clear();
    detail::clearMetaBadges(m_rating, m_year, m_runtime, m_genreBadge, m_metaRow, m_genreRow);
}

// Starts from cleared badges so that a field missing in the new details does not keep an old
// value.
void DetailMovieInfoPanel::updateMeta(const xtreamcodes::VodInfo &info)
{
    clearMeta();
    const xtreamcodes::MovieInfo &movie = info.info;
    m_rating->setRating(movie.rating.value_or(0), 0);

    QString year;
    // A valid release date wins over the separate year text.
    if (movie.releaseDate && movie.releaseDate->isValid())
        year = movie.releaseDate->toString(u"yyyy"_s);
    else if (info.movieData.year && !info.movieData.year->isEmpty())
        year = *info.movieData.year;
    if (!year.isEmpty()) {
        m_year->setText(year);
        m_year->show();
    }

    QString runtime;
    // The supplied duration text is preferred. Otherwise 5400 seconds becomes "1h 30m", and
    // missing seconds count as 0, which gives an empty label and no badge.
    if (movie.duration && !movie.duration->isEmpty())
        runtime = *movie.duration;
    else
        runtime = detail::runtimeLabel(movie.durationSecs.value_or(0));
    if (!runtime.isEmpty()) {
        m_runtime->setText(runtime);
        m_runtime->show();
    }

    m_genre = movie.genre.value_or(QString()).trimmed();
    if (!m_genre.isEmpty()) {
        m_genreBadge->show();
        elideGenre();
    }
    updateSectionVisibility();
}

// Leaves the surrounding block alone, so a caller that changes the cast or director calls
// updateSectionVisibility() afterwards.
void DetailMovieInfoPanel::updateCredits()
{
    if (m_cast.isEmpty()) {
        m_castLabel->hide();
    } else {
        m_castLabel->setText(tr("Cast: %1").arg(m_cast));
        m_castLabel->show();
    }
    // A lone dash stands for no director and is treated like an empty name.
    if (!m_director.isEmpty() && m_director != u"-"_s) {
        m_directorLabel->setText(tr("Director: %1").arg(m_director));
        m_directorLabel->show();
    } else {
        m_directorLabel->hide();
    }
}

void DetailMovieInfoPanel::layoutPlot()
{
    detail::layoutPlotText(m_plotLabel, m_plot, width());
}

void DetailMovieInfoPanel::elideGenre()
{
    detail::elideGenreBadge(m_genreBadge, m_genre, width());
}

// The cover already on view stays until the new one is ready, and remains if none arrives.
void DetailMovieInfoPanel::loadCover(const QString &url)
{
    ++m_coverGeneration;
    disconnect(m_coverConnection);
    m_coverUrl = url;
    if (url.isEmpty()) {
        setCoverImage(placeholderCover());
        return;
    }
    imagecache::Service *cache = imagecache::Service::instance();
    const QImage cached = cache->cachedImage(url, imagecache::Kind::Poster);
    if (!cached.isNull()) {
        setCoverImage(cached);
        return;
    }
    const quint64 generation = m_coverGeneration;
    // Connected before the fetch so that a quick answer is not missed. The queued call runs later
    // from the event loop, by which time another movie may be showing.
    m_coverConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl, const QImage &) {
            // The signal comes from the shared cache service and also reports other addresses. The
            // generation catches the case where the same address was requested again.
            if (readyUrl != url || generation != m_coverGeneration || m_coverUrl != url)
                return;
            // The signal's own image is ignored and the poster version is read from the cache. If
            // that is not there yet, the connection stays open for a later signal.
            const QImage image = imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Poster);
            if (image.isNull())
                return;
            setCoverImage(image);
            disconnect(m_coverConnection);
        },
        Qt::QueuedConnection);
    cache->fetch(url, imagecache::Kind::Poster);
}

void DetailMovieInfoPanel::setCoverImage(const QImage &image)
{
    m_coverLabel->setPixmap(gfx::roundedCoverPixmap(image, kCoverWidth, kCoverHeight, 12, devicePixelRatioF()));
}

// isHidden() reads a widget's own flag. isVisible() would also be false whenever the parent is
// hidden, so a hidden row could never reappear: a chip shown inside a hidden row has isHidden()
// false, and that brings the row back.
void DetailMovieInfoPanel::updateSectionVisibility()
{
    if (!m_detailsBlock)
        return;
    const bool meta = !m_rating->isHidden() || !m_year->isHidden() || !m_runtime->isHidden() || !m_progress->isHidden();
    const bool genre = !m_genreBadge->isHidden();
    const bool credits = !m_directorLabel->isHidden() || !m_castLabel->isHidden();
    m_metaRow->setVisible(meta);
    m_genreRow->setVisible(genre);
    m_credits->setVisible(credits);
    m_detailsBlock->setVisible(meta || genre || !m_plotLabel->isHidden() || credits);
}

} // namespace ovui
