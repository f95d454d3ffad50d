#include "ovui/browse/posterdelegate.h"

#include "imagecache/service.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/metrics.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QGuiApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cstring>
#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace ovui {

namespace {

constexpr int kInnerInset = 3;
constexpr int kInnerRadius = 9;
constexpr int kScrimHeight = 78;
constexpr double kHoverZoom = 0.2;
constexpr int kMaxPills = 512;
constexpr QSize kPillArea(96, 32);

qreal appRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

quint64 sizeKey(const QSize &s)
{
    return (quint64(quint32(s.width())) << 32) | quint32(s.height());
}

QPainterPath roundedPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath innerPath(int w, int h)
{
    return roundedPath(QRectF(kInnerInset, kInnerInset, w - 2 * kInnerInset, h - 2 * kInnerInset), kInnerRadius);
}

QPixmap transparentPixmap(int w, int h, qreal ratio)
{
    QPixmap pm(qMax(1, int(w * ratio)), qMax(1, int(h * ratio)));
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    return pm;
}

// Calls draw(y, lines) for bands of at most 64 lines of a height in device
// pixels: Qt's raster engine hands blends of taller areas to its thread pool.
template <typename Draw>
void forBands(int physicalHeight, Draw draw)
{
    constexpr int kBand = 64;
    for (int y = 0; y < physicalHeight; y += kBand)
        draw(y, qMin(kBand, physicalHeight - y));
}

// The image scaled to cover the card and centre-cropped, already clipped to
// the card's inner rounded shape so a resting card draws it without a clip.
// Touches nothing shared: it runs on the cover threads.
QImage coverImage(const QImage &image, const QSize &card, qreal ratio)
{
    const int w = card.width(), h = card.height();
    const QSize target(qMax(1, int(w * ratio)), qMax(1, int(h * ratio)));
    QImage scaled = image.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (scaled.width() > target.width() || scaled.height() > target.height())
        scaled = scaled.copy(qMax(0, (scaled.width() - target.width()) / 2),
                             qMax(0, (scaled.height() - target.height()) / 2), target.width(), target.height());
    // The format a transparent raster pixmap has, so the pixels are those it would get.
    QImage cover(target, QImage::Format_ARGB32_Premultiplied);
    cover.setDevicePixelRatio(ratio);
    cover.fill(Qt::transparent);
    QPainter p(&cover);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setClipPath(innerPath(w, h));
    // In bands: a taller blend goes to Qt's GUI thread pool and this thread
    // would wait on it, at exit on a pool already gone.
    forBands(scaled.height(), [&](int y, int band) {
        p.drawImage(QRectF(0, y / ratio, qreal(w), band / ratio), scaled, QRectF(0, y, scaled.width(), band));
    });
    return cover;
}

QPixmap coverPixmap(const QImage &image, const QSize &card)
{
    return QPixmap::fromImage(coverImage(image, card, appRatio()));
}

// Scaling a poster takes about a millisecond of a core: off the GUI thread,
// on threads of its own so a busy global pool holds no card back.
QThreadPool &coverPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(PosterDelegate::kCoverThreads);
        return p;
    }();
    return *pool;
}

// Draws the pixmap at its size in bands of at most 64 lines: Qt's raster
// engine hands blends of taller areas to its thread pool, whose hand-off
// costs more than a card's worth of pixels on a busy machine.
void drawBanded(QPainter *painter, const QPixmap &pixmap)
{
    const qreal ratio = pixmap.devicePixelRatio();
    forBands(pixmap.height(), [&](int y, int band) {
        const QRectF source(0, y, pixmap.width(), band);
        painter->drawPixmap(QRectF(0, y / ratio, pixmap.width() / ratio, band / ratio), pixmap, source);
    });
}

// Decoding the 400 × 600 picture takes about 5 ms, a third of the grid's
// first frame: it starts on the pool when the first delegate is made, long
// before a card shows.
const std::shared_future<QImage> &placeholderDecode()
{
    static const std::shared_future<QImage> decoded = [] {
        auto promise = std::make_shared<std::promise<QImage>>();
        std::shared_future<QImage> future = promise->get_future().share();
        QThreadPool::globalInstance()->start(
            [promise] { promise->set_value(QImage(QStringLiteral(":/images/preview.png"))); });
        return future;
    }();
    return decoded;
}

const QImage &placeholderImage()
{
    // A pool busy with other work (a playlist parse) must not hold a paint:
    // a decode not done yet is done here instead.
    static const QImage image = [] {
        const std::shared_future<QImage> &decode = placeholderDecode();
        if (decode.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return decode.get();
        return QImage(QStringLiteral(":/images/preview.png"));
    }();
    return image;
}

} // namespace

PosterDelegate::PosterDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    (void)placeholderDecode();
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, &PosterDelegate::clearCaches);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, &PosterDelegate::clearPosters);
    imagecache::Service *images = imagecache::Service::instance();
    connect(images, &imagecache::Service::imageReady, this, &PosterDelegate::onImageReady);
    connect(images, &imagecache::Service::imageFailed, this, &PosterDelegate::onImageFailed);
    connect(images, &imagecache::Service::fetchDropped, this, &PosterDelegate::onFetchDropped);
    m_built = new QTimer(this);
    m_built->setSingleShot(true);
    m_built->setInterval(kCoverBatchMs);
    connect(m_built, &QTimer::timeout, this, [this] { emit coversBuilt(std::exchange(m_builtBatch, {})); });
}

void PosterDelegate::setCellSize(const QSize &size)
{
    if (size == m_cellSize)
        return;
    m_cellSize = size;
    clearCaches();
}

void PosterDelegate::setGap(const QSize &gap)
{
    if (gap == m_gap)
        return;
    m_gap = gap;
    clearCaches();
}

QSize PosterDelegate::cardSize() const
{
    return {qMax(1, m_cellSize.width() - m_gap.width()), qMax(1, m_cellSize.height() - m_gap.height())};
}

void PosterDelegate::setHoverProgress(const QPersistentModelIndex &index, double progress)
{
    if (!index.isValid())
        return;
    const double p = qBound(0.0, progress, 1.0);
    if (p <= 0.001)
        m_hover.remove(index);
    else
        m_hover.insert(index, p);
}

double PosterDelegate::hoverProgress(const QModelIndex &index) const
{
    return m_hover.value(QPersistentModelIndex(index), 0.0);
}

void PosterDelegate::clearPosters()
{
    m_posters.clear();
    m_building.clear();
    m_builtBatch.clear();
    ++m_generation;
}

void PosterDelegate::clearCaches()
{
    clearPosters();
    m_placeholders.clear();
    m_scrims.clear();
    m_pills.clear();
    m_titles.clear();
    m_requested.clear();
    m_failures.clear();
}

void PosterDelegate::buildCover(const QString &url, const QImage &image) const
{
    if (m_posters.contains(url) || m_building.contains(url))
        return;
    m_building.insert(url);
    auto *self = const_cast<PosterDelegate *>(this);
    auto *watcher = new QFutureWatcher<QImage>(self);
    ++m_coverJobs;
    connect(watcher, &QFutureWatcherBase::finished, self, [self, watcher, url, generation = m_generation] {
        watcher->deleteLater();
        --self->m_coverJobs;
        self->onCoverBuilt(url, generation, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&coverPool(), &coverImage, image, cardSize(), appRatio()));
}

void PosterDelegate::onCoverBuilt(const QString &url, quint64 generation, const QImage &cover)
{
    if (generation != m_generation || !m_building.remove(url))
        return;
    const QPixmap pm = QPixmap::fromImage(cover);
    const int cost = qMax(1, int(qint64(pm.width()) * pm.height() * qMax(pm.depth() / 8, 1) / 1024));
    m_posters.insert(url, new QPixmap(pm), cost);
    m_builtBatch.insert(url);
    // One repaint for every cover of this frame.
    if (!m_built->isActive())
        m_built->start();
}

QPixmap PosterDelegate::posterPixmap(const QString &url, bool *building) const
{
    if (const QPixmap *hit = m_posters.object(url))
        return *hit;
    *building = coverFromMemory(url);
    return {};
}

bool PosterDelegate::coverFromMemory(const QString &url) const
{
    const QImage image = imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Poster);
    if (image.isNull())
        return false;
    buildCover(url, image);
    return true;
}

void PosterDelegate::requestPoster(const QString &url, int row) const
{
    if (url.isEmpty())
        return;
    if (const auto asked = m_requested.find(url); asked != m_requested.end()) {
        *asked = row; // many cards may share one address: the latest decides its reach
        return;
    }
    if (m_failures.value(url) >= kMaxFailures)
        return;
    m_requested.insert(url, row);
    imagecache::Service::instance()->fetchInReach(url, imagecache::Kind::Poster, this);
}

void PosterDelegate::setReach(int first, int last)
{
    if (first == m_reachFirst && last == m_reachLast)
        return;
    m_reachFirst = first;
    m_reachLast = last;
    // Forgotten here even when already downloading: asked again, the service
    // joins the download instead of starting another.
    QStringList passed;
    for (auto it = m_requested.begin(); it != m_requested.end();) {
        if (it.value() < first || it.value() > last) {
            passed << it.key();
            it = m_requested.erase(it);
        } else {
            ++it;
        }
    }
    imagecache::Service *images = imagecache::Service::instance();
    for (const QString &url : std::as_const(passed))
        images->withdraw(url, imagecache::Kind::Poster, this);
}

void PosterDelegate::withdrawRequests()
{
    // Row numbers of another listing mean nothing: the next paint asks anew.
    m_requested.clear();
    imagecache::Service::instance()->withdrawAll(this);
}

void PosterDelegate::onImageReady(const QString &url, const QImage &image)
{
    m_failures.remove(url);
    // Built before its card paints again, so the card goes from the
    // placeholder to the cover in one repaint.
    if (m_requested.remove(url))
        buildCover(url, image);
}

void PosterDelegate::onImageFailed(const QString &url)
{
    if (m_requested.remove(url))
        m_failures[url] += 1;
}

void PosterDelegate::onFetchDropped(const QString &url)
{
    // Not a failure: the next paint or prefetch of its card asks again.
    m_requested.remove(url);
}

void PosterDelegate::prefetch(const QModelIndex &index)
{
    const QString url = index.data(ContentModel::PosterUrlRole).toString();
    if (!url.isEmpty() && !m_posters.contains(url) && !coverFromMemory(url))
        requestPoster(url, index.row());
}

bool PosterDelegate::waitForCoverThreads(int msecs)
{
    return coverPool().waitForDone(msecs);
}

bool PosterDelegate::startCover(const QModelIndex &index)
{
    const QString url = index.data(ContentModel::PosterUrlRole).toString();
    return !url.isEmpty() && !m_posters.contains(url) && coverFromMemory(url);
}

QPixmap PosterDelegate::placeholder(const QSize &card) const
{
    auto it = m_placeholders.constFind(card.width());
    if (it != m_placeholders.cend())
        return *it;
    const QPixmap pm = coverPixmap(placeholderImage(), card);
    m_placeholders.insert(card.width(), pm);
    return pm;
}

QPixmap PosterDelegate::scrimAndRing(const QSize &card) const
{
    auto it = m_scrims.constFind(sizeKey(card));
    if (it != m_scrims.cend())
        return *it;
    const int w = card.width(), h = card.height();
    QPixmap pm = transparentPixmap(w, h, appRatio());
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.save();
        p.setClipPath(innerPath(w, h));
        const QColor base = theme::parseColor(theme::palette().posterPlaceholder);
        QLinearGradient g(0, h - kScrimHeight, 0, h);
        constexpr std::pair<double, int> kStops[] = {{0.0, 0},    {0.1, 4},    {0.26, 22}, {0.44, 70},
                                                     {0.62, 135}, {0.82, 200}, {1.0, 232}};
        for (const auto &[at, alpha] : kStops) {
            QColor c = base;
            c.setAlpha(alpha);
            g.setColorAt(at, c);
        }
        p.fillRect(QRectF(0, h - kScrimHeight, w, kScrimHeight), g);
        p.restore();
        p.fillPath(roundedPath(QRectF(0, 0, w, h), metrics().radius.card).subtracted(innerPath(w, h)),
                   theme::parseColor(theme::palette().posterRing));
    }
    m_scrims.insert(sizeKey(card), pm);
    return pm;
}

QPixmap PosterDelegate::ratingPill(double rating) const
{
    quint64 key = 0;
    std::memcpy(&key, &rating, sizeof key);
    auto it = m_pills.constFind(key);
    if (it != m_pills.cend())
        return *it;
    if (m_pills.size() >= kMaxPills)
        m_pills.clear();
    // Generously sized: the pill is sized to its text inside it.
    QPixmap pm = transparentPixmap(kPillArea.width(), kPillArea.height(), appRatio());
    {
        QPainter p(&pm);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        RatingBadge::paintAt(&p, QPointF(0, 0), rating);
    }
    m_pills.insert(key, pm);
    return pm;
}

const QStaticText &PosterDelegate::titleText(const QString &title, int width) const
{
    if (const QStaticText *hit = m_titles.object(title))
        return *hit;
    const QFont font = typography::bold12Spaced();
    QStaticText text(QFontMetrics(font).elidedText(title, Qt::ElideRight, width));
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), font);
    // The cache drops its least recent entry per insert: dropping thousands
    // of laid-out texts at once held one frame for over 10 ms.
    auto *entry = new QStaticText(std::move(text));
    m_titles.insert(title, entry);
    return *entry;
}

QRect PosterDelegate::cardRect(const QRect &cell) const
{
    const int gw = m_gap.width(), gh = m_gap.height();
    return cell.adjusted(gw, gh / 2, 0, -(gh - gh / 2));
}

void PosterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    const QRect card = cardRect(option.rect);
    const int w = card.width(), h = card.height();
    if (w < 1 || h < 1)
        return;
    const QSize cardSz(w, h);
    const double progress = hoverProgress(index);

    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->translate(card.topLeft());

    // Poster, or the placeholder until it arrives.
    const QString url = index.data(ContentModel::PosterUrlRole).toString();
    QPixmap poster;
    if (!url.isEmpty()) {
        bool building = false; // in memory, its cover on its way
        poster = posterPixmap(url, &building);
        if (poster.isNull() && !building)
            requestPoster(url, index.row());
    }
    if (poster.isNull())
        poster = placeholder(cardSz);
    if (progress > 0.001) {
        const double e = 1.0 + kHoverZoom * progress;
        const QRectF zoomed(w * (1 - e) / 2, h * (1 - e) / 2, w * e, h * e);
        painter->save();
        painter->setClipPath(innerPath(w, h));
        painter->drawPixmap(zoomed, poster, QRectF(poster.rect()));
        painter->restore();
    } else {
        drawBanded(painter, poster);
    }

    drawBanded(painter, scrimAndRing(cardSz));

    // The title, rating and heart all sit inside the inner shape, so they
    // need no clip of their own, and the ring drawn first is not covered.
    const QString title = index.data(ContentModel::NameRole).toString();
    if (!title.isEmpty()) {
        const QStaticText &text = titleText(title, w - 24);
        painter->setFont(typography::bold12Spaced());
        painter->setPen(theme::parseColor(theme::palette().textOnImage));
        // Bottom-aligned in (12, h - 78, w - 24, 68).
        painter->drawStaticText(QPointF(12, h - 10 - text.size().height()), text);
    }

    const double rating = index.data(ContentModel::RatingRole).toDouble();
    if (rating > 0)
        painter->drawPixmap(QPointF(8, 8), ratingPill(rating));

    if (index.data(ContentModel::FavoriteRole).toBool()) {
        QColor black = theme::parseColor(theme::palette().black);
        black.setAlpha(112);
        const QRectF badge(w - 30, 8, 22, 22);
        painter->setPen(Qt::NoPen);
        painter->setBrush(black);
        painter->drawEllipse(badge);
        const QPixmap heart = gfx::heartFilledPixmap(QSize(16, 16));
        if (!heart.isNull())
            painter->drawPixmap(QPointF(badge.center().x() - 8, badge.center().y() - 8), heart);
    }

    if (progress > 0.001) {
        QColor accent = theme::accentColor();
        accent.setAlphaF(float(progress));
        painter->fillPath(roundedPath(QRectF(0, 0, w, h), metrics().radius.card).subtracted(innerPath(w, h)), accent);
    }
    painter->restore();
}

QSize PosterDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cellSize;
}

} // namespace ovui
