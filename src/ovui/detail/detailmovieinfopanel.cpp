#include "ovui/detail/detailmovieinfopanel.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "ovui/detail/detailformat.h"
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

QWidget *namedBlock(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return w;
}

Badge *metaBadge(const QString &icon, QWidget *parent)
{
    auto *b = new Badge(QString(), Badge::Neutral, parent);
    b->setIcon(icon);
    b->setFont(typography::semibold12());
    b->hide();
    return b;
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
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->setAlignment(Qt::AlignTop);

    auto *coverHolder = new QWidget(this);
    coverHolder->setObjectName(u"DetailMovieCover"_s);
    coverHolder->setFixedSize(kCoverWidth, kCoverHeight);
    coverHolder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_coverLabel = new QLabel(coverHolder);
    m_coverLabel->setGeometry(0, 0, kCoverWidth, kCoverHeight);
    m_coverLabel->setAlignment(Qt::AlignCenter);
    m_coverLabel->setAttribute(Qt::WA_TranslucentBackground);
    theme::bindStyleSheet(m_coverLabel, [] { return u"QLabel { background: transparent; }"_s; });
    row->addWidget(coverHolder, 0, Qt::AlignTop);

    auto *info = new QWidget(this);
    info->setObjectName(u"DetailMovieInfo"_s);
    info->setAttribute(Qt::WA_TranslucentBackground);
    info->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *column = new QVBoxLayout(info);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    row->addWidget(info, 1, Qt::AlignTop);

    QWidget *titleRow = namedBlock(u"DetailMovieTitleRow"_s, info);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(8);
    titleLayout->setAlignment(Qt::AlignTop);
    m_title = new Text(QString(), Text::Title, titleRow);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    QSizePolicy titlePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    titlePolicy.setHeightForWidth(true);
    m_title->setSizePolicy(titlePolicy);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titleLayout->addWidget(m_title, 1);
    m_favorite = new FavoriteButton(titleRow);
    m_favorite->setIconOnly(true, 32, 18);
    m_favorite->hide();
    titleLayout->addWidget(m_favorite, 0, Qt::AlignTop);
    column->addWidget(titleRow);

    m_detailsBlock = namedBlock(u"DetailMovieDetails"_s, info);
    auto *details = new QVBoxLayout(m_detailsBlock);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(12);
    column->addWidget(m_detailsBlock);

    m_metaRow = namedBlock(u"DetailMovieMetaPrimary"_s, m_detailsBlock);
    auto *meta = new QHBoxLayout(m_metaRow);
    meta->setContentsMargins(0, 0, 0, 0);
    meta->setSpacing(8);
    meta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_rating = new RatingBadge(m_metaRow);
    m_rating->setFont(typography::semibold12());
    m_rating->hide();
    m_year = metaBadge(u":/icons/calendar.svg"_s, m_metaRow);
    m_runtime = metaBadge(u":/icons/clock.svg"_s, m_metaRow);
    m_progress = new WatchProgressChip(m_metaRow);
    m_progress->hide();
    meta->addWidget(m_rating);
    meta->addWidget(m_year);
    meta->addWidget(m_runtime);
    meta->addWidget(m_progress);
    meta->addStretch();
    details->addWidget(m_metaRow);

    m_genreRow = new QWidget(m_detailsBlock);
    m_genreRow->setObjectName(u"DetailMovieGenre"_s);
    auto *genre = new QHBoxLayout(m_genreRow);
    genre->setContentsMargins(0, 0, 0, 0);
    genre->setSpacing(0);
    genre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_genreBadge = metaBadge(u":/icons/film.svg"_s, m_genreRow);
    // Elided to the panel's width: its whole text must not hold the panel wide.
    m_genreBadge->setMinimumWidth(1);
    genre->addWidget(m_genreBadge);
    genre->addStretch();
    details->addWidget(m_genreRow);

    m_plotLabel = new Text(QString(), Text::BodyLarge, m_detailsBlock);
    m_plotLabel->setObjectName(u"DetailMoviePlot"_s);
    m_plotLabel->setWordWrap(false);
    m_plotLabel->setTextFormat(Qt::PlainText);
    m_plotLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_plotLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_plotLabel->setMinimumWidth(1); // broken into lines of the panel's width
    details->addWidget(m_plotLabel);

    m_credits = namedBlock(u"DetailMovieCredits"_s, m_detailsBlock);
    auto *credits = new QVBoxLayout(m_credits);
    credits->setContentsMargins(0, 0, 0, 0);
    credits->setSpacing(12);
    m_directorLabel = new Text(QString(), Text::Body, Text::Muted, m_credits);
    m_castLabel = new Text(QString(), Text::Body, Text::Muted, m_credits);
    for (Text *t : {m_directorLabel, m_castLabel}) {
        t->setTextFormat(Qt::PlainText);
        t->setWordWrap(true);
        credits->addWidget(t);
    }
    details->addWidget(m_credits);

    for (QWidget *w : {m_metaRow, m_genreRow, static_cast<QWidget *>(m_plotLabel), m_credits, m_detailsBlock})
        w->hide();
    i18n::onLanguageChanged(this, [this] { refreshTexts(); });
    setCoverImage(placeholderCover());
}

void DetailMovieInfoPanel::setItem(const storage::ContentRow &item)
{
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
    if (!item.iconUrl.isEmpty())
        image = imagecache::Service::instance()->cachedImage(item.iconUrl, imagecache::Kind::Poster);
    if (image.isNull())
        image = placeholderCover();
    else
        m_coverUrl = item.iconUrl;
    setCoverImage(image);
}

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
    updateSectionVisibility();
    loadCover(movie.coverBig ? *movie.coverBig : m_item.iconUrl);
}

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

void DetailMovieInfoPanel::refreshTexts()
{
    if (m_details)
        updateMeta(*m_details);
    updateCredits();
    layoutPlot();
    elideGenre();
}

void DetailMovieInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elideGenre();
    layoutPlot();
}

void DetailMovieInfoPanel::clearMeta()
{
    m_genre.clear();
    m_rating->hide();
    m_year->hide();
    m_runtime->hide();
    m_genreBadge->setText(QString());
    m_genreBadge->setToolTip(QString());
    m_genreBadge->hide();
    m_metaRow->hide();
    m_genreRow->hide();
}

void DetailMovieInfoPanel::updateMeta(const xtreamcodes::VodInfo &info)
{
    clearMeta();
    const xtreamcodes::MovieInfo &movie = info.info;
    m_rating->setRating(movie.rating.value_or(0), 0);

    QString year;
    if (movie.releaseDate && movie.releaseDate->isValid())
        year = movie.releaseDate->toString(u"yyyy"_s);
    else if (info.movieData.year && !info.movieData.year->isEmpty())
        year = *info.movieData.year;
    if (!year.isEmpty()) {
        m_year->setText(year);
        m_year->show();
    }

    QString runtime;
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

void DetailMovieInfoPanel::updateCredits()
{
    if (m_cast.isEmpty()) {
        m_castLabel->hide();
    } else {
        m_castLabel->setText(tr("Cast: %1").arg(m_cast));
        m_castLabel->show();
    }
    if (!m_director.isEmpty() && m_director != u"-"_s) {
        m_directorLabel->setText(tr("Director: %1").arg(m_director));
        m_directorLabel->show();
    } else {
        m_directorLabel->hide();
    }
}

void DetailMovieInfoPanel::layoutPlot()
{
    if (m_plot.isEmpty()) {
        m_plotLabel->clear();
        return;
    }
    if (width() < 165) {
        m_plotLabel->setText(m_plot);
        return;
    }
    const QFont font = m_plotLabel->font();
    const QString lines = gfx::elideLines(m_plot, font, width() - 164, std::numeric_limits<int>::max());
    m_plotLabel->setText(lines);
    const QFontMetrics metrics(font);
    m_plotLabel->setFixedHeight(int(lines.count(QLatin1Char('\n'))) * metrics.lineSpacing() + metrics.height());
}

void DetailMovieInfoPanel::elideGenre()
{
    if (!m_genreBadge || m_genre.isEmpty() || m_genreBadge->isHidden())
        return;
    if (width() >= 173) {
        const int room = std::max(0, width() - 210);
        m_genreBadge->setText(QFontMetrics(m_genreBadge->font()).elidedText(m_genre, Qt::ElideRight, room));
    } else {
        m_genreBadge->setText(m_genre);
    }
    m_genreBadge->setToolTip(m_genre);
}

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
    m_coverConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl, const QImage &) {
            if (readyUrl != url || generation != m_coverGeneration || m_coverUrl != url)
                return;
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
