/*
 * Shows one episode as a clickable card with a thumbnail, texts and an optional watch progress
 * chip. The constructor builds the widgets, refreshTexts fills in the strings and loadThumbnail
 * finds the picture, at once from the cache or later through a signal. The full texts stay in
 * m_title, m_meta and m_plot, and relayout cuts them to the card's width, so the labels may hold
 * only a shortened copy. Hover, press and now-playing changes set flags and ask for a repaint, and
 * paintEvent takes its colours from look.
 */
#include "ovui/detail/episodecard.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "ovui/detail/detailformat.h"
#include "ovui/detail/private/plainline.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/metrics.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/pixmaps.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ovui {

namespace {

constexpr int kMargin = 12;
// Has to change together with the thumbnail width, the margins and the row spacing, or the texts
// are cut at the wrong width.
constexpr int kTextSlack = 208; // thumbnail, margins and spacings, plus 12 px of slack
constexpr int kThumbRadius = 8;

} // namespace

DetailEpisodeCard::DetailEpisodeCard(const xtreamcodes::Episode &episode, const QString &fallbackThumbUrl,
                                     QWidget *parent)
    : QFrame(parent)
    , m_episode(episode)
    , m_episodeId(episode.id.value_or(0))
{
    setObjectName(QStringLiteral("DetailEpisodeCard"));
    setFixedHeight(kHeight);
    // Lets the card become narrower than its texts, which are then elided.
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(12);

    m_thumb = new QLabel(this);
    m_thumb->setFixedSize(kThumbWidth, kThumbHeight);
    m_thumb->setAlignment(Qt::AlignCenter);
    // Clicks on the picture fall through to the card, whose own handlers deal with them. The text
    // column does the same.
    m_thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_thumb, 0, Qt::AlignVCenter);

    m_badge = new Badge(QString(), Badge::Accent, m_thumb);
    m_badge->setFont(typography::bold11());
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_badge->move(6, 6);
    m_badge->hide();

    m_indicator = new NowPlayingIndicator(m_thumb);
    m_indicator->resize(m_indicator->sizeHint());
    m_indicator->move(kThumbWidth - 6 - m_indicator->width(), kThumbHeight - 6 - m_indicator->height());
    m_indicator->hide();

    auto *column = new QWidget(this);
    column->setFixedHeight(kThumbHeight);
    column->setMinimumWidth(0);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *texts = new QVBoxLayout(column);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    m_titleLabel = detail::plainLine(Text::Subtitle, Text::Primary, column);
    m_metaLabel = detail::plainLine(Text::Caption, Text::Muted, column);
    m_plotLabel = detail::plainLine(Text::Caption, Text::Muted, column);
    // Fixed at two lines of text plus 4 px, so a long plot cannot push the other labels out of the
    // column.
    m_plotLabel->setFixedHeight(2 * m_plotLabel->fontMetrics().lineSpacing() + 4);
    texts->addWidget(m_titleLabel);
    texts->addStretch(1);
    texts->addWidget(m_metaLabel);
    texts->addStretch(1);
    texts->addWidget(m_plotLabel);
    row->addWidget(column, 1, Qt::AlignVCenter);

    m_guardTimer = new QTimer(this);
    m_guardTimer->setSingleShot(true);
    m_guardTimer->setInterval(kClickGuardMs);
    connect(m_guardTimer, &QTimer::timeout, this, [this] { m_clickGuard = false; });

    theme::onAppearanceChanged(this, [this] {
        // The placeholder is painted in palette colours and has to be drawn again; a loaded
        // picture can stay.
        if (!m_realImage)
            showPlaceholderThumbnail();
        update();
    });
    i18n::onLanguageChanged(this, [this] { refreshTexts(); });

    refreshTexts();
    loadThumbnail(fallbackThumbUrl);
}

DetailEpisodeCard::~DetailEpisodeCard()
{
    // When no fetch was started the connection is empty, and disconnect then does nothing.
    disconnect(m_imageConnection);
}

void DetailEpisodeCard::setOnActivated(std::function<void()> callback)
{
    m_onActivated = std::move(callback);
}

// The episode's own picture comes first, then the fallback address, then the placeholder. A cached
// picture is set at once, without a fetch.
void DetailEpisodeCard::loadThumbnail(const QString &fallbackUrl)
{
    const std::optional<QString> &own = m_episode.info.movieImage;
    const QString url = own && !own->isEmpty() ? *own : fallbackUrl;
    if (url.isEmpty()) {
        showPlaceholderThumbnail();
        return;
    }
    m_thumbUrl = url;
    imagecache::Service *cache = imagecache::Service::instance();
    const QImage cached = cache->cachedImage(url, imagecache::Kind::Thumb);
    if (!cached.isNull()) {
        setThumbnail(cached);
        return;
    }
    showPlaceholderThumbnail();
    // Connected before the fetch, so that a quick answer is not missed. The queued connection runs
    // the handler from the event loop, not from inside the service's signal.
    m_imageConnection = connect(
        cache, &imagecache::Service::imageReady, this,
        [this, url](const QString &readyUrl, const QImage &) {
            // The signal names the address that is ready, so a card waiting for another one
            // ignores it.
            if (readyUrl != url || m_thumbUrl != url)
                return;
            const QImage image = imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Thumb);
            // A miss in the cache keeps the connection, and the card goes on waiting for a later
            // signal.
            if (image.isNull())
                return;
            disconnect(m_imageConnection);
            setThumbnail(image);
        },
        Qt::QueuedConnection);
    cache->fetch(url, imagecache::Kind::Thumb);
}

void DetailEpisodeCard::setThumbnail(const QImage &image)
{
    if (image.isNull()) {
        showPlaceholderThumbnail();
        return;
    }
    m_realImage = true;
    m_indicator->setColor(theme::parseColor(theme::palette().textOnImage));
    m_thumb->setPixmap(
        gfx::roundedCoverPixmap(image, kThumbWidth, kThumbHeight, kThumbRadius, devicePixelRatioF()));
}

void DetailEpisodeCard::showPlaceholderThumbnail()
{
    m_realImage = false;
    m_indicator->setColor(QColor());
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels, so a side of 100 at a ratio of 1.5 takes 150. Setting
    // the ratio below lets the painting go on in logical units.
    QPixmap pm(int(std::lround(kThumbWidth * dpr)), int(std::lround(kThumbHeight * dpr)));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        const theme::Palette &p = theme::palette();
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter painter(&pm);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::parseColor(p.surfacePressed));
        painter.drawRoundedRect(QRectF(0, 0, kThumbWidth, kThumbHeight), kThumbRadius, kThumbRadius);
        painter.drawPixmap(68, 33,
                           gfx::tintedSvgPixmap(QStringLiteral(":/icons/image-off.svg"),
                                                theme::parseColor(p.textSubtle), QSize(24, 24)));
    }
    m_thumb->setPixmap(pm);
}

// Runs at construction and after each language change. It puts the full texts back into the labels
// and then has them cut again.
void DetailEpisodeCard::refreshTexts()
{
    const int number = m_episode.episodeNum.value_or(0);
    if (m_episode.title)
        m_title = *m_episode.title;
    else
        m_title = number >= 1 ? detail::episodeFallbackTitle(number) : detail::untitledLabel();
    m_titleLabel->setText(m_title);
    m_titleLabel->setToolTip(detail::plainToolTip(m_title));

    // Only a missing number hides the badge; a number of 0 shows "E00".
    if (m_episode.episodeNum) {
        m_badge->setText(detail::episodeBadgeLabel(number));
        // The badge is placed by hand, outside any layout, so it must be resized whenever its text
        // changes.
        m_badge->resize(m_badge->sizeHint());
        m_badge->show();
        m_badge->raise();
    } else {
        m_badge->hide();
    }

    m_meta = detail::episodeMetaLine(m_episode);
    m_metaLabel->setText(m_meta);
    m_metaLabel->setVisible(!m_meta.isEmpty());
    m_metaLabel->setToolTip(detail::plainToolTip(m_meta));

    m_plot = m_episode.info.plot.value_or(QString());
    if (m_plot.isEmpty()) {
        m_plotLabel->clear();
        m_plotLabel->hide();
        m_plotLabel->setToolTip(QString());
    } else {
        m_plotLabel->setText(m_plot);
        m_plotLabel->show();
        m_plotLabel->setToolTip(detail::plainToolTip(m_plot));
    }
    // The labels hold uncut texts again. With the old width kept, relayout would take them as done
    // and return early.
    m_laidOutWidth = 0;
    // Until the card has a width the texts stay whole; the first resize elides them.
    if (width() >= 1)
        relayout(width());
}

// Lets a caller give the width in advance. A value below 1 stands for the card's present width,
// and if that is below 1 too, nothing happens.
void DetailEpisodeCard::relayoutForWidth(int width)
{
    if (width < 1)
        width = this->width();
    if (width < 1)
        return;
    relayout(width);
}

void DetailEpisodeCard::relayout(int w)
{
    if (w < 1)
        w = width();
    // Laying the plot out is the costly part: a season page asks for the same
    // width several times while it is built and shown.
    if (w >= 1 && w == m_laidOutWidth)
        return;
    m_laidOutWidth = w;
    elideTitle(w);
    elidePlot(w);
    if (m_meta.isEmpty())
        return;
    if (w < 1)
        w = width();
    // Cuts from the full text, so a card that grows wider gets its words back. At a width of 500
    // the line has 292 px.
    if (w >= kTextSlack + 1)
        m_metaLabel->setText(m_metaLabel->fontMetrics().elidedText(m_meta, Qt::ElideRight, w - kTextSlack));
}

void DetailEpisodeCard::elideTitle(int w)
{
    if (m_title.isEmpty())
        return;
    if (w < 1)
        w = width();
    int room = w >= kTextSlack + 1 ? w - kTextSlack : 0;
    // The chip sits at the top right, beside the title, and takes its width plus 8 px. With a chip
    // of 90 px, a card 500 wide leaves 194 px for the title. On a narrow card the room can turn
    // negative, hence the bound at 0 below.
    if (m_chip && !m_chip->isHidden())
        room -= m_chip->width() + 8;
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_title, Qt::ElideRight, std::max(0, room)));
}

void DetailEpisodeCard::elidePlot(int w)
{
    if (m_plot.isEmpty())
        return;
    if (w < 1)
        w = width();
    if (w < kTextSlack + 1)
        return;
    m_plotLabel->setText(gfx::elideLines(m_plot, m_plotLabel->font(), w - kTextSlack, 1));
}

void DetailEpisodeCard::setNowPlaying(bool current, bool playing)
{
    if (current == m_current && playing == m_playing)
        return;
    m_current = current;
    m_playing = playing;
    m_indicator->setVisible(current);
    if (current) {
        m_indicator->setPlaying(playing);
        m_indicator->raise();
    }
    update();
}

// A position or duration below 1 hides the chip but keeps it for later use. The title is cut again
// in either case, because its room depends on the chip.
void DetailEpisodeCard::setProgress(qint64 positionSecs, qint64 durationSecs)
{
    if (positionSecs < 1 || durationSecs < 1) {
        if (m_chip)
            m_chip->hide();
    } else {
        // Made on first use, so a card that never had progress owns no chip.
        if (!m_chip)
            m_chip = new WatchProgressChip(this);
        m_chip->setProgress(positionSecs, durationSecs);
        // Placed after the progress is set, since the place is reckoned from the right edge using
        // the chip's width.
        placeChip();
        m_chip->show();
        m_chip->raise();
    }
    elideTitle(width());
}

void DetailEpisodeCard::placeChip()
{
    if (m_chip)
        m_chip->move(width() - m_chip->width() - kMargin, kMargin);
}

// The current episode keeps its accent colours even under the pointer or while pressed. Otherwise
// a press wins over hover.
DetailEpisodeCard::Look DetailEpisodeCard::look() const
{
    const theme::Palette &p = theme::palette();
    if (m_current) {
        const theme::Accent &a = theme::accent();
        return {theme::parseColor(a.soft), theme::parseColor(a.base)};
    }
    const QString &fill = m_pressed ? p.fillPressed : m_hovered ? p.surfacePressed : p.surface;
    return {theme::parseColor(fill), theme::parseColor(p.border)};
}

void DetailEpisodeCard::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void DetailEpisodeCard::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // Forgetting the press here means that a release after leaving does not activate the card.
    m_pressed = false;
    update();
    QFrame::leaveEvent(event);
}

void DetailEpisodeCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QFrame::mousePressEvent(event);
}

void DetailEpisodeCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        update();
        // Letting go outside the card cancels the click. The guard ignores further clicks until
        // its timer runs out, so a double click activates only once.
        if (rect().contains(event->position().toPoint()) && m_onActivated && !m_clickGuard) {
            m_clickGuard = true;
            m_guardTimer->start();
            // A copy: the callback may rebuild the page that owns this card.
            const std::function<void()> callback = m_onActivated;
            callback();
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void DetailEpisodeCard::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // Every card of a page has the same size and one of a few looks: the
    // rounded background is drawn once per look and reused (an antialiased
    // outline is the costly part of painting a card).
    const Look colours = look();
    const qreal dpr = devicePixelRatioF();
    // The key holds the size, the pixel ratio and both colours, so a new theme or state leads to
    // another entry and old ones need no clearing.
    const QString key = QStringLiteral("ovui.episodecard:%1x%2@%3:%4:%5")
                            .arg(width())
                            .arg(height())
                            .arg(dpr)
                            .arg(colours.fill.rgba())
                            .arg(colours.border.rgba());
    QPixmap background;
    if (!QPixmapCache::find(key, &background)) {
        background = QPixmap(size() * dpr);
        background.setDevicePixelRatio(dpr);
        background.fill(Qt::transparent);
        QPainter bp(&background);
        bp.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // A 1 px line is centred on its path. Moved in by half a pixel, it fills the outermost
        // pixel row exactly; on the edge itself half of it would be cut off.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const int radius = metrics().radius.card;
        bp.setPen(Qt::NoPen);
        bp.setBrush(colours.fill);
        bp.drawRoundedRect(r, radius, radius);
        bp.setPen(QPen(colours.border, 1));
        bp.setBrush(Qt::NoBrush);
        bp.drawRoundedRect(r, radius, radius);
        bp.end();
        // The local pixmap is what gets painted below, so the card is drawn even if the cache does
        // not keep it.
        QPixmapCache::insert(key, background);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, background);
}

void DetailEpisodeCard::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The chip keeps its distance from the right edge, so it moves with each new width.
    placeChip();
    relayout(width());
}

} // namespace ovui
