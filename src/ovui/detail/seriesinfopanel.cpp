/*
 * Fills the head of a series page and fixes its own height to fit. setItem() resets it to the
 * browsed row, setSeriesInfo() adds the details when they arrive, and showSeasonCover() loads a
 * cover through the shared image cache. A generation counter and the wanted address tie each
 * queued cache answer to its request, so late answers for an earlier cover are dropped. Parts are
 * shown or hidden and the plot is measured first; updateHeight() follows, because
 * preferredHeight() counts the parts that are not hidden.
 */
#include "ovui/detail/seriesinfopanel.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "ovui/detail/private/infocolumn.h"
#include "ovui/detail/private/plainline.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/metrics.h"
#include "ovui/kit/text.h"
#include "theme/pixmaps.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace ovui {

namespace {

// 148 px of cover and 16 px between it and the text.
constexpr int kCoverColumn = 164; // cover and spacing
constexpr int kSpacing = 12;

} // namespace

DetailSeriesInfoPanel::DetailSeriesInfoPanel(QWidget *parent)
    : QWidget(parent)
{
    buildLayout();
}

DetailSeriesInfoPanel::~DetailSeriesInfoPanel()
{
    dropCoverConnections();
}

void DetailSeriesInfoPanel::buildLayout()
{
    setObjectName(QStringLiteral("DetailSeriesInfoPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    const detail::InfoColumn c = detail::buildInfoColumn(this, QStringLiteral("DetailSeries"), kCoverWidth, kCoverHeight);
    m_cover = c.cover;
    m_title = c.title;
    m_favorite = c.favorite;
    m_block = c.details;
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
    i18n::onLanguageChanged(this, [this] { refreshTexts(); });
    // A null image stands for the placeholder, so the cover has a picture from the start.
    setCoverImage(QImage());
}

void DetailSeriesInfoPanel::setItem(const storage::ContentRow &item)
{
    // Disconnecting does not take back a queued call that is already posted, so the counter moves
    // on as well and such a call finds itself outdated.
    ++m_coverGeneration;
    dropCoverConnections();
    m_item = item;
    m_coverUrl.clear();
    m_details.reset();
    m_cast.clear();
    m_director.clear();
    m_title->setText(item.name);
    clearMeta();
    m_plot.clear();
    m_plotHeight = 0;
    for (Text *label : {m_plotLabel, m_castLabel, m_directorLabel}) {
        label->clear();
        label->hide();
    }
    m_credits->hide();
    m_block->hide();
    setCoverImage(QImage());
    updateHeight();
}

void DetailSeriesInfoPanel::setSeriesInfo(const xtreamcodes::SeriesInfo &info)
{
    m_details = info;
    const xtreamcodes::SeriesDetails &d = info.info;
    // A missing name falls back to the title, and a missing title to the name of the browsed row.
    m_title->setText(d.name ? *d.name : d.title ? *d.title : m_item.name);
    updateMeta(info);
    m_cast = d.cast.value_or(QString()).trimmed();
    m_director = d.director.value_or(QString()).trimmed();
    m_plot = d.plot.value_or(QString()).trimmed();
    updateCredits();
    // Measures the plot at the present width; updateHeight() below reads the result from
    // m_plotHeight.
    layoutPlot();
    m_plotLabel->setVisible(!m_plot.isEmpty());
    updateSectionVisibility();
    updateHeight();
}

void DetailSeriesInfoPanel::showSeasonCover(const QString &preferredUrl)
{
    QString fallback;
    if (m_details)
        fallback = m_details->info.cover.value_or(QString()).trimmed();
    if (fallback.isEmpty())
        fallback = m_item.iconUrl;
    loadCover(preferredUrl.trimmed(), fallback);
}

void DetailSeriesInfoPanel::refreshTexts()
{
    // Before the details arrive only the row's own name is shown, and that has no translated text.
    if (!m_details)
        return;
    updateMeta(*m_details);
    updateCredits();
    layoutPlot();
    elideGenre();
    updateSectionVisibility();
    updateHeight();
}

void DetailSeriesInfoPanel::clearMeta()
{
    m_genre.clear();
    detail::clearMetaBadges(m_rating, m_year, m_runtime, m_genreBadge, m_metaRow, m_genreRow);
}

void DetailSeriesInfoPanel::updateMeta(const xtreamcodes::SeriesInfo &info)
{
    // The steps below show badges but do not hide any, so those of the previous series have to be
    // cleared first.
    clearMeta();
    const xtreamcodes::SeriesDetails &d = info.info;
    m_rating->setRating(d.rating.value_or(0), d.rating5based.value_or(0));
    QString year;
    // A valid release date wins over the separate year text: 2019-05-04 shows as 2019.
    if (d.releaseDate && d.releaseDate->isValid())
        year = d.releaseDate->toString(QStringLiteral("yyyy"));
    else if (d.year && !d.year->isEmpty())
        year = *d.year;
    if (!year.isEmpty()) {
        m_year->setText(year);
        m_year->show();
    }
    if (d.episodeRunTime.value_or(0) > 0) {
        m_runtime->setText(tr("%1 min/ep").arg(*d.episodeRunTime));
        m_runtime->show();
    }
    m_genre = d.genre.value_or(QString()).trimmed();
    if (!m_genre.isEmpty()) {
        m_genreBadge->show();
        elideGenre();
    }
    updateSectionVisibility();
}

void DetailSeriesInfoPanel::updateCredits()
{
    m_castLabel->setVisible(!m_cast.isEmpty());
    if (!m_cast.isEmpty())
        m_castLabel->setText(tr("Cast: %1").arg(m_cast));
    // A lone dash is a filler for an unknown director and counts as none.
    const bool director = !m_director.isEmpty() && m_director != QLatin1String("-");
    m_directorLabel->setVisible(director);
    if (director)
        m_directorLabel->setText(tr("Director: %1").arg(m_director));
}

void DetailSeriesInfoPanel::layoutPlot()
{
    m_plotHeight = detail::layoutPlotText(m_plotLabel, m_plot, width());
}

void DetailSeriesInfoPanel::elideGenre()
{
    detail::elideGenreBadge(m_genreBadge, m_genre, width());
}

void DetailSeriesInfoPanel::dropCoverConnections()
{
    disconnect(m_coverReady);
    disconnect(m_coverFailed);
}

void DetailSeriesInfoPanel::loadCover(const QString &url, const QString &fallbackUrl)
{
    // Each call takes a new number, the inner call for the fallback included, and the handlers
    // below compare against it.
    const quint64 generation = ++m_coverGeneration;
    dropCoverConnections();
    const QString fallback = fallbackUrl.trimmed();
    if (url.isEmpty()) {
        if (!fallback.isEmpty()) {
            // The fallback is passed on without a fallback of its own, so this goes one level deep
            // at most.
            loadCover(fallback, QString());
            return;
        }
        m_coverUrl.clear();
        setCoverImage(QImage());
        return;
    }
    // Set before the image is there, so coverUrl() names the wanted address while it loads.
    m_coverUrl = url;
    imagecache::Service *cache = imagecache::Service::instance();
    const QImage cached = cache->cachedImage(url, imagecache::Kind::Poster);
    if (!cached.isNull()) {
        setCoverImage(cached);
        return;
    }
    // Both handlers are connected before fetch(), so that an answer given at once is not missed.
    m_coverReady = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl, const QImage &) {
            // The cache is shared, so this signal also comes for images others asked for. The
            // address alone is not enough: after A, B and A again, a late answer to the first A
            // would match, but its generation does not.
            if (readyUrl != url || generation != m_coverGeneration || m_coverUrl != url || !m_cover)
                return;
            // Read back as a poster, since the signal does not tell the kind. If no poster is
            // there yet, the connection stays and the next signal is awaited.
            const QImage image = imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Poster);
            if (image.isNull())
                return;
            setCoverImage(image);
            dropCoverConnections();
        },
        Qt::QueuedConnection);
    m_coverFailed = connect(
        cache, &imagecache::Service::imageFailed, this,
        [this, url, generation, fallback](const QString &failedUrl) {
            if (failedUrl != url || generation != m_coverGeneration || m_coverUrl != url)
                return;
            // The fallback is tried once: a failing fallback leaves what was shown.
            if (fallback.isEmpty() || fallback == url) {
                dropCoverConnections();
                return;
            }
            loadCover(fallback, QString());
        },
        Qt::QueuedConnection);
    cache->fetch(url, imagecache::Kind::Poster);
}

void DetailSeriesInfoPanel::setCoverImage(const QImage &image)
{
    const QImage shown = image.isNull() ? QImage(QStringLiteral(":/images/preview.png")) : image;
    m_cover->setPixmap(gfx::roundedCoverPixmap(shown, kCoverWidth, kCoverHeight, metrics().radius.card, devicePixelRatioF()));
}

void DetailSeriesInfoPanel::updateSectionVisibility()
{
    if (!m_block)
        return;
    // Asks isHidden() and not isVisible(): the latter is false for any child of a hidden parent,
    // so the badges would count as missing while the block or the whole panel is not on screen.
    const bool meta = !m_rating->isHidden() || !m_year->isHidden() || !m_runtime->isHidden();
    const bool genre = !m_genreBadge->isHidden();
    const bool credits = !m_directorLabel->isHidden() || !m_castLabel->isHidden();
    m_metaRow->setVisible(meta);
    m_genreRow->setVisible(genre);
    m_credits->setVisible(credits);
    m_block->setVisible(meta || genre || !m_plotLabel->isHidden() || credits);
}

int DetailSeriesInfoPanel::preferredHeight(int w) const
{
    if (w < 1)
        return kCoverHeight;
    const int b = m_favorite ? std::max(m_favorite->sizeHint().height(), m_favorite->minimumHeight()) : 0;
    // The title shares its line with the favourite button and an 8 px gap: a column of 400 px and
    // a button of 32 px leave it 360 px.
    const int c = m_title->heightForWidth(b < 1 ? w : std::max(w - (b + 8), 0));
    int d = std::max(c, b);
    if (m_block && !m_block->isHidden()) {
        int e = 0;
        int counted = 0;
        // Puts the spacing between sections, not before the first: 24, 24 and 80 px make 24 + 12 +
        // 24 + 12 + 80 = 152.
        auto add = [&](int h) {
            if (counted++ > 0)
                e += kSpacing;
            e += h;
        };
        if (!m_metaRow->isHidden() && m_metaRow->sizeHint().height() >= 1)
            add(m_metaRow->sizeHint().height());
        if (!m_genreRow->isHidden() && m_genreRow->sizeHint().height() > 0)
            add(m_genreRow->sizeHint().height());
        if (!m_plotLabel->isHidden() && m_plotHeight > 0)
            add(m_plotHeight);
        if (!m_credits->isHidden()) {
            const bool director = !m_directorLabel->isHidden();
            const bool cast = !m_castLabel->isHidden();
            int h = 0;
            if (director)
                h += m_directorLabel->heightForWidth(w);
            if (director && cast)
                h += kSpacing;
            if (cast)
                h += m_castLabel->heightForWidth(w);
            if (h > 0)
                add(h);
        }
        // One more gap parts the title line from the block: a 32 px title and a 152 px block give
        // 32 + 152 + 12 = 196, which the cover then raises to 222.
        if (e > 0)
            d += e + kSpacing;
    }
    return std::max(d, kCoverHeight);
}

void DetailSeriesInfoPanel::updateHeight()
{
    if (width() < 1)
        return;
    // A panel 600 px wide leaves 436 px for the column. At 164 px or less nothing is left, and the
    // 0 makes preferredHeight() answer with the cover's height.
    const int h = preferredHeight(width() >= kCoverColumn + 1 ? width() - kCoverColumn : 0);
    // The maximum is compared too, because the height can match by chance before it was ever
    // fixed. Skipping an equal height spares a needless layout pass.
    if (h != height() || h != maximumHeight())
        setFixedHeight(h);
}

void DetailSeriesInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elideGenre();
    // The plot wraps anew at the new width, so it is measured before the height is worked out.
    layoutPlot();
    updateHeight();
}

} // namespace ovui
