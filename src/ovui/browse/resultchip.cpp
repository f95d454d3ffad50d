/*
 * Draws one content row as a chip: a thumbnail and two elided text labels laid out as children,
 * with the background, border, time and trailing icon painted by hand over the frame. The
 * constructor shows a placeholder at once, then takes the image from the cache or waits for the
 * image service to report it. Setters for the time, favourite state and handlers change stored
 * state and ask for a repaint, so painting works from values prepared beforehand. Mouse events end
 * either in the action at the right edge or in onActivated, and both handlers may delete the chip.
 */
#include "ovui/browse/resultchip.h"

#include "imagecache/service.h"
#include "ovui/kit/text.h"
#include "player/playertimers.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QVBoxLayout>

namespace ovui {

namespace {

constexpr int kHeight = 64;
constexpr int kThumbPx = 48;
constexpr int kPlaceholderIconPx = 22;
constexpr int kTrailingIconPx = 16;
// Least width kept free at the right for the trailing icon. Together with the 12 px layout margin
// it ends the text 38 px from the edge, 10 px before the icon, which starts 28 px from it.
constexpr int kTrailingReservePx = 26;
// Dynamic property on the thumbnail label, true while it shows a placeholder. The appearance
// handler reads it to decide whether the pixmap has to be redrawn.
constexpr char kPlaceholderProperty[] = "orvantoPlaceholder";

// Chooses the thumbnail's shape: these kinds get a rounded rectangle, any other kind is treated as
// a logo and clipped to a circle.
bool isPosterKind(const QString &kind)
{
    return kind == QLatin1String("movie") || kind == QLatin1String("series") || kind == QLatin1String("episode");
}

QString placeholderIcon(const QString &kind)
{
    if (kind == QLatin1String("live"))
        return QStringLiteral(":/icons/tv.svg");
    if (kind == QLatin1String("movie"))
        return QStringLiteral(":/icons/film.svg");
    if (kind == QLatin1String("series") || kind == QLatin1String("episode"))
        return QStringLiteral(":/icons/clapperboard.svg");
    return QStringLiteral(":/icons/image-off.svg");
}

// One pixmap per kind, shared by every chip until the next appearance change.
// The hook that empties it is registered before any chip registers its own,
// so chips redraw from fresh pixmaps.
QPixmap placeholderCanvas(const QString &kind)
{
    static QHash<QString, QPixmap> cache;
    static bool hooked = false;
    // Without an application object there is nothing to tie the hook to, so the flag stays false
    // and a later call tries again.
    if (!hooked && qApp) {
        hooked = true;
        theme::onAppearanceChanged(qApp, [] { cache.clear(); });
    }
    if (const auto it = cache.constFind(kind); it != cache.constEnd())
        return *it;
    const qreal dpr = gfx::devicePixelRatio();
    QPixmap canvas(QSize(kThumbPx, kThumbPx) * dpr);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is copied into the cache and
        // returned.
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap icon = gfx::tintedSvgPixmap(placeholderIcon(kind), theme::parseColor(theme::palette().textSubtle),
                                                  QSize(kPlaceholderIconPx, kPlaceholderIconPx));
        // 13 centres the icon: (48 - 22) / 2. It must change along with either size.
        p.drawPixmap(QPointF(13, 13), icon);
    }
    cache.insert(kind, canvas);
    return canvas;
}

// A poster is fitted into the square with corners of radius 4; a logo into
// the square less 12 px, clipped to the circle of the whole square.
QPixmap renderThumbnail(const QImage &image, int size, qreal dpr, bool posterStyle)
{
    QPixmap out(QSize(size, size) * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    // A null image gives a fully transparent pixmap of the normal size.
    if (image.isNull())
        return out;
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int box = posterStyle ? size : size - 12;
    // Scaling is done in device pixels to stay sharp, and the result is divided by dpr again
    // because the painter works in logical ones. A 200 x 300 poster at size 48 and dpr 2 becomes
    // 64 x 96 device pixels, so 32 x 48 logical, drawn 8 px from the left.
    const QImage scaled = image.scaled(QSize(box, box) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QSizeF drawn(scaled.width() / dpr, scaled.height() / dpr);
    const QRectF target(QPointF((size - drawn.width()) / 2.0, (size - drawn.height()) / 2.0), drawn);
    QPainterPath clip;
    if (posterStyle)
        clip.addRoundedRect(target, 4, 4);
    else
        clip.addEllipse(QRectF(0, 0, size, size));
    p.setClipPath(clip);
    p.drawImage(target, scaled);
    return out;
}

// Tool tips turn text that looks like markup into markup; a panel's name is
// shown as written.
QString plainToolTip(const QString &text)
{
    // The wrapper forces rich text so that the escaped characters are decoded again when shown.
    // Other text is passed unescaped, since a plain tool tip would show the entities literally.
    return Qt::mightBeRichText(text) ? QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped()) : text;
}

} // namespace

ResultChip::ResultChip(const storage::ContentRow &row, QWidget *parent)
    : QFrame(parent)
    , m_kind(row.type)
    , m_posterStyle(isPosterKind(row.type))
    , m_fullTitle(row.name)
    , m_fullSubtitle(row.categoryName.trimmed())
    , m_iconUrl(row.iconUrl)
{
    setObjectName(QStringLiteral("ResultChip"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Gives the first elision a realistic width before a layout has sized the chip.
    resize(270, kHeight);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 12, 6);
    layout->setSpacing(10);
    m_thumb = new QLabel(this);
    m_thumb->setObjectName(QStringLiteral("ResultChipThumb"));
    m_thumb->setFixedSize(kThumbPx, kThumbPx);
    m_thumb->setAlignment(Qt::AlignCenter);
    // The thumbnail and both labels let the mouse through, so presses on them reach the chip's own
    // handlers.
    m_thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_thumb);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    // Equal stretches above and below keep the texts vertically centred, also when the subtitle is
    // hidden and the title stands alone.
    texts->addStretch();
    m_title = new Text(QString(), Text::BodyStrong, Text::Primary, this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setWordWrap(false);
    m_title->setToolTip(plainToolTip(m_fullTitle));
    texts->addWidget(m_title);
    m_subtitle = new Text(QString(), Text::Caption, Text::Subtle, this);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_subtitle->setWordWrap(false);
    m_subtitle->setVisible(!m_fullSubtitle.isEmpty());
    if (!m_fullSubtitle.isEmpty())
        m_subtitle->setToolTip(plainToolTip(m_fullSubtitle));
    texts->addWidget(m_subtitle);
    texts->addStretch();
    layout->addLayout(texts, 1);

    m_thumb->setPixmap(placeholderCanvas(m_kind));
    m_thumb->setProperty(kPlaceholderProperty, true);
    if (!m_iconUrl.isEmpty())
        startIconLookup(m_iconUrl);

    // Polishing applies the style's fonts first; updateTexts measures with the labels' font
    // metrics and would otherwise elide for the wrong font.
    ensurePolished();
    m_title->ensurePolished();
    updateTexts();

    // Pixmaps have their colours baked in, so they are made again here; a loaded image is left as
    // it is. The remove icon is rendered again only if a handler needs it.
    theme::onAppearanceChanged(this, [this] {
        m_removeIcon = QPixmap();
        if (m_onRemove)
            renderRemoveIcon();
        if (m_thumb->property(kPlaceholderProperty).toBool() && !m_thumb->pixmap().isNull())
            m_thumb->setPixmap(placeholderCanvas(m_kind));
        update();
    });
}

// A cached image is applied at once and no connections are made. Otherwise the chip keeps its
// placeholder until the service reports this URL.
void ResultChip::startIconLookup(const QString &url)
{
    imagecache::Service *images = imagecache::Service::instance();
    const QImage cached = images->cachedImage(url, imagecache::Kind::Icon);
    if (!cached.isNull()) {
        applyImage(cached);
        return;
    }
    // The service's signals reach every waiting chip, hence the comparison with the chip's own
    // URL. The image is read back from the cache under the Icon kind.
    m_readyConnection = connect(images, &imagecache::Service::imageReady, this, [this, images](const QString &u) {
        if (u != m_iconUrl)
            return;
        const QImage image = images->cachedImage(m_iconUrl, imagecache::Kind::Icon);
        if (image.isNull())
            return; // keep waiting
        applyImage(image);
        dropImageConnections();
    });
    // A failure ends the waiting and leaves the placeholder in place; the chip does not ask again.
    m_failedConnection = connect(images, &imagecache::Service::imageFailed, this, [this](const QString &u) {
        if (u == m_iconUrl)
            dropImageConnections();
    });
    // Requested after both connections exist, so that even an immediate answer is not missed.
    images->fetch(url, imagecache::Kind::Icon);
}

void ResultChip::dropImageConnections()
{
    disconnect(m_readyConnection);
    disconnect(m_failedConnection);
    m_readyConnection = {};
    m_failedConnection = {};
}

void ResultChip::applyImage(const QImage &image)
{
    m_thumb->setPixmap(renderThumbnail(image, kThumbPx, devicePixelRatioF(), m_posterStyle));
    m_thumb->setProperty(kPlaceholderProperty, false);
}

void ResultChip::renderRemoveIcon()
{
    m_removeIcon = gfx::tintedSvgPixmap(QStringLiteral(":/icons/x.svg"), theme::accentColor(),
                                        QSize(kTrailingIconPx, kTrailingIconPx));
}

// An empty function takes the action away. The icon is rendered when a handler first needs it, so
// chips without one do not pay for it.
void ResultChip::setRemoveHandler(std::function<void()> handler)
{
    m_onRemove = std::move(handler);
    if (m_onRemove && m_removeIcon.isNull())
        renderRemoveIcon();
    update();
}

void ResultChip::setFavoriteHandler(std::function<void()> handler)
{
    m_onFavorite = std::move(handler);
    update();
}

void ResultChip::setFavorite(bool favorite)
{
    if (favorite == m_favorite)
        return;
    m_favorite = favorite;
    updateTexts();
    update();
}

// Sets the age shown in the top right corner; zero or a negative value clears it. The text is
// worked out once here and does not advance until the next call.
void ResultChip::setTimestamp(qint64 ms)
{
    m_timestampMs = ms;
    m_timeText.clear();
    if (ms > 0) {
        const QDateTime then = QDateTime::fromMSecsSinceEpoch(ms);
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(player::clockMs());
        const qint64 secs = then.secsTo(now);
        const QLocale locale;
        // A time ahead of the clock gets a plain date instead of a negative age.
        if (secs < 0)
            m_timeText = locale.toString(then.date(), QStringLiteral("d MMM"));
        else if (secs < 60)
            m_timeText = tr("just now");
        else if (secs < 3600)
            m_timeText = tr("%1m").arg(secs / 60);
        else if (secs < 86400)
            m_timeText = tr("%1h").arg(secs / 3600);
        else if (secs < 604800)
            m_timeText = tr("%1d").arg(secs / 86400);
        else
            m_timeText = locale.toString(then.date(), then.date().year() == now.date().year()
                                                          ? QStringLiteral("d MMM")
                                                          : QStringLiteral("d MMM yyyy"));
    }
    updateTexts();
    update();
}

// Elides from the stored full strings, not from the labels' current text, so a chip that grows
// again gets its longer text back.
void ResultChip::updateTexts()
{
    int reserve = kTrailingReservePx;
    // Measured with the font paintEvent uses, plus a 10 px gap between the texts and the time.
    if (!m_timeText.isEmpty())
        reserve = std::max(kTrailingReservePx, QFontMetrics(typography::regular11()).horizontalAdvance(m_timeText) + 10);
    // 80 is the layout's fixed part: margins 10 and 12, the 48 px thumbnail and 10 px spacing. A
    // 270 px chip without a time leaves 270 - (26 + 80) = 164 px; a 30 px time leaves 150. The
    // floor of 20 keeps the width positive in very narrow chips.
    const int textWidth = std::max(20, width() - (reserve + 80));
    m_title->setText(m_title->fontMetrics().elidedText(m_fullTitle, Qt::ElideRight, textWidth));
    if (!m_fullSubtitle.isEmpty())
        m_subtitle->setText(m_subtitle->fontMetrics().elidedText(m_fullSubtitle, Qt::ElideRight, textWidth));
}

// Order matters: on hover the cross replaces the heart of a favourite, a favourite's filled heart
// shows without hover, and the outline appears only on hover. An empty string means no icon.
QString ResultChip::trailingIcon() const
{
    if (m_onRemove && m_hovered && !m_removeIcon.isNull())
        return QStringLiteral("remove");
    if (m_favorite)
        return QStringLiteral("favorite");
    if (m_onFavorite && m_hovered)
        return QStringLiteral("favorite-outline");
    return {};
}

// The 16 px icon with 8 px around it on each side, as a larger target. At 270 x 64 it starts at
// (234, 16), the icon at (242, 24); moving the icon in paintEvent means moving this too.
QRect ResultChip::actionArea() const { return QRect(width() - 36, (height() - 16) / 2 - 8, 32, 32); }

void ResultChip::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    const QPainter::RenderHints previous = p.renderHints();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Palette &pal = theme::palette();
    QPainterPath outline;
    // The half pixel inset centres the 1 px border on whole pixels and keeps it inside the widget.
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillPath(outline, theme::parseColor(pal.surface));
    if (m_pressed || m_hovered) {
        QColor overlay = theme::parseColor(pal.hoverOverlay);
        if (!overlay.isValid())
            overlay = theme::parseColor(pal.pressedOverlay);
        // Replaces whatever alpha the palette colour has; a press is drawn stronger than a hover
        // and wins when both apply.
        overlay.setAlpha(m_pressed ? 36 : 14);
        p.fillPath(outline, overlay);
    }
    p.setPen(QPen(theme::parseColor(pal.border), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    if (!m_timeText.isEmpty()) {
        const QFont font = typography::regular11();
        const QFontMetrics fm(font);
        const int w = fm.horizontalAdvance(m_timeText);
        p.setFont(font);
        p.setPen(theme::parseColor(pal.textSubtle));
        p.drawText(QRect(width() - w - 12, 6, w, fm.height()), Qt::AlignRight | Qt::AlignTop, m_timeText);
    }
    const QRect iconRect(width() - 28, (height() - kTrailingIconPx) / 2, kTrailingIconPx, kTrailingIconPx);
    const QString icon = trailingIcon();
    const QSize iconSize(kTrailingIconPx, kTrailingIconPx);
    if (icon == QLatin1String("remove"))
        p.drawPixmap(iconRect, m_removeIcon);
    else if (icon == QLatin1String("favorite"))
        p.drawPixmap(iconRect, gfx::heartFilledPixmap(iconSize));
    else if (!icon.isEmpty())
        p.drawPixmap(iconRect, gfx::heartOutlinePixmap(iconSize));
    p.setRenderHints(previous);
}

void ResultChip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // Accepted without setting m_pressed, so a click on the action does not also activate the
    // chip.
    if (hasAction() && actionArea().contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    m_pressed = true;
    update();
    QFrame::mousePressEvent(event);
}

void ResultChip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (actionArea().contains(at) && hasAction()) {
        event->accept();
        // Remove takes precedence when both handlers are set. The function is copied first,
        // because deleting the chip during the call would destroy the member while it runs.
        const std::function<void()> call = m_onRemove ? m_onRemove : m_onFavorite;
        call();
        return; // the handler may have deleted the chip
    }
    if (m_pressed) {
        m_pressed = false;
        update();
        // Activation needs the release inside the chip as well; letting go outside merely clears
        // the pressed look.
        if (rect().contains(at) && onActivated) {
            event->accept();
            const std::function<void()> call = onActivated;
            call();
            return; // the handler may have deleted the chip
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void ResultChip::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void ResultChip::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_pressed = false;
    update();
    QFrame::leaveEvent(event);
}

void ResultChip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateTexts();
}

} // namespace ovui
