#include "ovui/detail/seriesinfopanel.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "ovui/detail/private/plainline.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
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

constexpr int kCoverRadius = 12;
constexpr int kCoverColumn = 164; // cover and spacing
constexpr int kSpacing = 12;

QWidget *rowWidget(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return w;
}

Badge *neutralBadge(const QString &icon, QWidget *parent)
{
    auto *badge = new Badge(QString(), Badge::Neutral, parent);
    badge->setIcon(icon);
    badge->setFont(typography::semibold12());
    badge->hide();
    return badge;
}

Text *creditLine(QWidget *parent)
{
    auto *label = new Text(QString(), Text::Body, Text::Muted, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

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
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->setAlignment(Qt::AlignTop);

    auto *holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("DetailSeriesCover"));
    holder->setFixedSize(kCoverWidth, kCoverHeight);
    holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cover = new QLabel(holder);
    m_cover->setGeometry(0, 0, kCoverWidth, kCoverHeight);
    m_cover->setAlignment(Qt::AlignCenter);
    m_cover->setAttribute(Qt::WA_TranslucentBackground);
    theme::bindStyleSheet(m_cover, [] { return QStringLiteral("QLabel { background: transparent; }"); });
    row->addWidget(holder, 0, Qt::AlignTop);

    auto *info = new QWidget(this);
    info->setObjectName(QStringLiteral("DetailSeriesInfo"));
    info->setAttribute(Qt::WA_TranslucentBackground);
    info->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *column = new QVBoxLayout(info);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    row->addWidget(info, 1, Qt::AlignTop);

    auto *titleRow = rowWidget(QStringLiteral("DetailSeriesTitleRow"), info);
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
    m_favorite->hide(); // the page's action row holds the favourite
    titleLayout->addWidget(m_favorite, 0, Qt::AlignTop);
    column->addWidget(titleRow);

    m_block = rowWidget(QStringLiteral("DetailSeriesDetails"), info);
    auto *details = new QVBoxLayout(m_block);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(kSpacing);
    m_block->hide();
    column->addWidget(m_block);

    m_metaRow = rowWidget(QStringLiteral("DetailSeriesMetaPrimary"), m_block);
    auto *meta = new QHBoxLayout(m_metaRow);
    meta->setContentsMargins(0, 0, 0, 0);
    meta->setSpacing(8);
    meta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_rating = new RatingBadge(m_metaRow);
    m_rating->setFont(typography::semibold12());
    m_rating->hide();
    m_year = neutralBadge(QStringLiteral(":/icons/calendar.svg"), m_metaRow);
    m_runtime = neutralBadge(QStringLiteral(":/icons/clock.svg"), m_metaRow);
    meta->addWidget(m_rating);
    meta->addWidget(m_year);
    meta->addWidget(m_runtime);
    meta->addStretch(1);
    m_metaRow->hide();
    details->addWidget(m_metaRow);

    m_genreRow = rowWidget(QStringLiteral("DetailSeriesGenre"), m_block);
    auto *genre = new QHBoxLayout(m_genreRow);
    genre->setContentsMargins(0, 0, 0, 0);
    genre->setSpacing(0);
    genre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_genreBadge = neutralBadge(QStringLiteral(":/icons/film.svg"), m_genreRow);
    genre->addWidget(m_genreBadge);
    genre->addStretch(1);
    m_genreRow->hide();
    details->addWidget(m_genreRow);

    m_plotLabel = new Text(QString(), Text::BodyLarge, m_block);
    m_plotLabel->setObjectName(QStringLiteral("DetailSeriesPlot"));
    m_plotLabel->setTextFormat(Qt::PlainText);
    m_plotLabel->setWordWrap(false);
    m_plotLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_plotLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_plotLabel->hide();
    details->addWidget(m_plotLabel);

    m_credits = rowWidget(QStringLiteral("DetailSeriesCredits"), m_block);
    auto *credits = new QVBoxLayout(m_credits);
    credits->setContentsMargins(0, 0, 0, 0);
    credits->setSpacing(kSpacing);
    m_directorLabel = creditLine(m_credits);
    m_castLabel = creditLine(m_credits);
    credits->addWidget(m_directorLabel);
    credits->addWidget(m_castLabel);
    m_credits->hide();
    details->addWidget(m_credits);

    i18n::onLanguageChanged(this, [this] { refreshTexts(); });
    setCoverImage(QImage());
}

void DetailSeriesInfoPanel::setItem(const storage::ContentRow &item)
{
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
    m_title->setText(d.name ? *d.name : d.title ? *d.title : m_item.name);
    updateMeta(info);
    m_cast = d.cast.value_or(QString()).trimmed();
    m_director = d.director.value_or(QString()).trimmed();
    m_plot = d.plot.value_or(QString()).trimmed();
    updateCredits();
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
    m_rating->hide();
    m_year->hide();
    m_runtime->hide();
    m_genreBadge->setText(QString());
    m_genreBadge->setToolTip(QString());
    m_genreBadge->hide();
    m_metaRow->hide();
    m_genreRow->hide();
}

void DetailSeriesInfoPanel::updateMeta(const xtreamcodes::SeriesInfo &info)
{
    clearMeta();
    const xtreamcodes::SeriesDetails &d = info.info;
    m_rating->setRating(d.rating.value_or(0), d.rating5based.value_or(0));
    QString year;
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
    const bool director = !m_director.isEmpty() && m_director != QLatin1String("-");
    m_directorLabel->setVisible(director);
    if (director)
        m_directorLabel->setText(tr("Director: %1").arg(m_director));
}

void DetailSeriesInfoPanel::layoutPlot()
{
    m_plotHeight = 0;
    if (m_plot.isEmpty()) {
        m_plotLabel->clear();
        return;
    }
    if (width() < kCoverColumn + 1) {
        m_plotLabel->setText(m_plot);
        return;
    }
    const QString lines = gfx::elideLines(m_plot, m_plotLabel->font(), width() - kCoverColumn, 1 << 20);
    m_plotLabel->setText(lines);
    const QFontMetrics fm(m_plotLabel->font());
    m_plotHeight = int(lines.count(QLatin1Char('\n'))) * fm.lineSpacing() + fm.height();
    m_plotLabel->setFixedHeight(m_plotHeight);
}

void DetailSeriesInfoPanel::elideGenre()
{
    if (m_genre.isEmpty() || m_genreBadge->isHidden())
        return;
    if (width() >= 173) {
        const QFontMetrics fm(m_genreBadge->font());
        m_genreBadge->setText(fm.elidedText(m_genre, Qt::ElideRight, std::max(0, width() - 210)));
    } else {
        m_genreBadge->setText(m_genre);
    }
    m_genreBadge->setToolTip(detail::plainToolTip(m_genre));
}

void DetailSeriesInfoPanel::dropCoverConnections()
{
    disconnect(m_coverReady);
    disconnect(m_coverFailed);
}

void DetailSeriesInfoPanel::loadCover(const QString &url, const QString &fallbackUrl)
{
    const quint64 generation = ++m_coverGeneration;
    dropCoverConnections();
    const QString fallback = fallbackUrl.trimmed();
    if (url.isEmpty()) {
        if (!fallback.isEmpty()) {
            loadCover(fallback, QString());
            return;
        }
        m_coverUrl.clear();
        setCoverImage(QImage());
        return;
    }
    m_coverUrl = url;
    imagecache::Service *cache = imagecache::Service::instance();
    const QImage cached = cache->cachedImage(url, imagecache::Kind::Poster);
    if (!cached.isNull()) {
        setCoverImage(cached);
        return;
    }
    m_coverReady = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl, const QImage &) {
            if (readyUrl != url || generation != m_coverGeneration || m_coverUrl != url || !m_cover)
                return;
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
    m_cover->setPixmap(gfx::roundedCoverPixmap(shown, kCoverWidth, kCoverHeight, kCoverRadius, devicePixelRatioF()));
}

void DetailSeriesInfoPanel::updateSectionVisibility()
{
    if (!m_block)
        return;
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
    const int c = m_title->heightForWidth(b < 1 ? w : std::max(w - (b + 8), 0));
    int d = std::max(c, b);
    if (m_block && !m_block->isHidden()) {
        int e = 0;
        int counted = 0;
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
        if (e > 0)
            d += e + kSpacing;
    }
    return std::max(d, kCoverHeight);
}

void DetailSeriesInfoPanel::updateHeight()
{
    if (width() < 1)
        return;
    const int h = preferredHeight(width() >= kCoverColumn + 1 ? width() - kCoverColumn : 0);
    if (h != height() || h != maximumHeight())
        setFixedHeight(h);
}

void DetailSeriesInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elideGenre();
    layoutPlot();
    updateHeight();
}

} // namespace ovui
