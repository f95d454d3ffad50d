/*
 * Draws the rows of a result column as cards and brings in their icons without holding up a paint.
 * paint() assembles a row from cached pixmaps and laid-out texts; when an icon is not at hand,
 * thumbnail() returns a placeholder and queues the address. The queue goes to the image service in
 * small batches after the paint, and its answer leads to repaintNeeded, so the next paint finds
 * the picture. m_requested ties this together: once an address is taken out of it, the queue skips
 * it and a late answer is ignored.
 */
#include "ovui/browse/resultchipdelegate.h"

#include "imagecache/service.h"
#include "ovui/browse/resultlistmodel.h"
#include "ovui/kit/plaintooltip.h"
#include "ovui/kit/text.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>

namespace ovui {

namespace {

constexpr int kPlaceholderIconPx = 22;
constexpr int kTrailingIconPx = 16;
// With the right margin this keeps 38 px free of text; the mark starts 28 px from the edge, so 10
// px stay between them.
constexpr int kTrailingReservePx = 26;
constexpr int kRadius = 12;
constexpr int kTextLeft = 10 + ResultChipDelegate::kThumbPx + 10; // left margin, thumbnail, spacing
constexpr int kTextRightMargin = 12;
constexpr int kLineSpacing = 2;
constexpr int kMarginY = 6;
constexpr int kHoverAlpha = 14;
constexpr int kPressedAlpha = 36;

using Model = ResultListModel;

// Decides both the shape of a thumbnail and its cache key; a kind not named here is drawn as a
// logo.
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

// One pixmap per kind, shared by every list until the next appearance change.
QPixmap placeholderCanvas(const QString &kind)
{
    static QHash<QString, QPixmap> cache;
    static bool hooked = false;
    // Without an application object the hook is left for a later call. Tied to qApp, it outlives
    // the single delegates that share the cache.
    if (!hooked && qApp) {
        hooked = true;
        theme::onAppearanceChanged(qApp, [] { cache.clear(); });
    }
    if (const auto it = cache.constFind(kind); it != cache.constEnd())
        return *it;
    const qreal dpr = gfx::devicePixelRatio();
    constexpr int size = ResultChipDelegate::kThumbPx;
    QPixmap canvas(QSize(size, size) * dpr);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is copied into the cache; a QPixmap
        // copied while it is being painted on makes a deep copy instead of sharing its data.
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap icon = gfx::tintedSvgPixmap(placeholderIcon(kind), theme::parseColor(theme::palette().textSubtle),
                                                  QSize(kPlaceholderIconPx, kPlaceholderIconPx));
        // (48 - 22) / 2 = 13 px on each side, in logical pixels, since the canvas carries its
        // pixel ratio.
        constexpr qreal at = (size - kPlaceholderIconPx) / 2;
        p.drawPixmap(QPointF(at, at), icon);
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
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int box = posterStyle ? size : size - 12;
    // Scaled in device pixels to stay sharp, then measured back in logical ones. A 200 x 300
    // poster at ratio 2 fits 96 x 96 as 64 x 96, is drawn 32 x 48 and lands at (8, 0).
    const QImage scaled = image.scaled(QSize(box, box) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QSizeF drawn(scaled.width() / dpr, scaled.height() / dpr);
    const QRectF target(QPointF((size - drawn.width()) / 2.0, (size - drawn.height()) / 2.0), drawn);
    QPainterPath clip;
    // The rounded corners follow the picture as drawn, not the square, so a narrow poster has them
    // too. For a logo the circle has radius 24, while the corners of a square 36 px logo lie about
    // 25.5 px from the centre: just their tips are cut.
    if (posterStyle)
        clip.addRoundedRect(target, 4, 4);
    else
        clip.addEllipse(QRectF(0, 0, size, size));
    p.setClipPath(clip);
    p.drawImage(target, scaled);
    return out;
}

QFont titleFont() { return Text::fontFor(Text::BodyStrong); }
QFont subtitleFont() { return Text::fontFor(Text::Caption); }

} // namespace

ResultChipDelegate::ResultChipDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    imagecache::Service *images = imagecache::Service::instance();
    // The service's signals carry an address but not who asked for it, so the handlers look it up
    // in m_requested.
    connect(images, &imagecache::Service::imageReady, this, [this](const QString &url) { onImageReady(url); });
    connect(images, &imagecache::Service::imageFailed, this, &ResultChipDelegate::onImageFailed);
    // Not a failure: the next paint of its row asks again.
    connect(images, &imagecache::Service::fetchDropped, this, [this](const QString &url) { m_requested.remove(url); });
    theme::onAppearanceChanged(this, [this] {
        // The caches that hold theme colours or fonts are emptied before the signal, so a repaint
        // made straight from it cannot pick up old ones. m_thumbs stays: its pictures are drawn
        // from the icon alone.
        m_removeIcon = QPixmap();
        m_cards.clear();
        m_texts.clear(); // fonts may follow the theme too
        emit repaintNeeded();
    });
}

QRect ResultChipDelegate::chipRect(const QRect &itemRect)
{
    // Leaves out the kGap strip at the bottom of the row, which therefore counts as off the card.
    return {itemRect.left(), itemRect.top(), itemRect.width(), kChipHeight};
}

QRect ResultChipDelegate::actionArea(const QRect &chip)
{
    // QRect::right() is left + width - 1, hence the + 1. In a chip 270 px wide at the origin this
    // is x 234, y 16, 8 px beyond the mark at x 242, y 24 on every side.
    return {chip.right() + 1 - 36, chip.top() + (kChipHeight - kTrailingIconPx) / 2 - 8, 32, 32};
}

ResultChipDelegate::TextLines ResultChipDelegate::textLines(const QRect &chip, bool withSubtitle)
{
    // With a title 17 px high and a subtitle of 14, 19 of the 52 inner px are left over: 10 go
    // above and 9 below.
    const int titleHeight = QFontMetrics(titleFont()).height();
    const int subtitleHeight = withSubtitle ? QFontMetrics(subtitleFont()).height() : 0;
    const int spacing = withSubtitle ? kLineSpacing : 0;
    const int inner = kChipHeight - 2 * kMarginY;
    // As a box layout shares the room: an odd pixel goes above.
    const int top = chip.top() + kMarginY + (inner - titleHeight - spacing - subtitleHeight + 1) / 2;
    // The whole text column, without the trailing reserve. paint() takes just the top left corners
    // from these lines and elides by textWidth(); toolTipAt() uses the full subtitle rectangle.
    const int width = chip.width() - kTextLeft - kTextRightMargin;
    TextLines lines;
    lines.title = QRect(chip.left() + kTextLeft, top, width, titleHeight);
    if (withSubtitle)
        lines.subtitle = QRect(chip.left() + kTextLeft, top + titleHeight + spacing, width, subtitleHeight);
    return lines;
}

int ResultChipDelegate::timeWidth(const QString &timeText)
{
    // Must measure with the font paint() draws the time in, as the result both places the time and
    // narrows the title.
    return timeText.isEmpty() ? 0 : QFontMetrics(typography::regular11()).horizontalAdvance(timeText);
}

// The trailing reserve is the mark's, or the time text's when that is wider;
// at least 20 px of text are kept.
int ResultChipDelegate::textWidth(int chipWidth, int timeWidth)
{
    // In a chip of 270 px the text gets 270 - (26 + 68 + 12) = 164 px. A time 40 px wide raises
    // the reserve to 50 and leaves 140: the text then ends at 208 and the time starts at 218. A
    // chip of 100 px would come out at -6 and gets 20.
    const int reserve = timeWidth > 0 ? std::max(kTrailingReservePx, timeWidth + 10) : kTrailingReservePx;
    return std::max(20, chipWidth - (reserve + kTextLeft + kTextRightMargin));
}

QPixmap ResultChipDelegate::card(int width, int state, qreal dpr) const
{
    // States run from 0 to 2, so widths cannot collide: 270 hovered is 1081, and 271 resting is
    // 1084.
    const int key = width * 4 + state;
    if (const auto it = m_cards.constFind(key); it != m_cards.cend())
        return *it;
    QPixmap pm(QSize(width, kChipHeight) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        const theme::Palette &pal = theme::palette();
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        // Half a pixel inwards, the 1 px outline lies wholly inside the pixmap instead of being
        // cut in half at its edge.
        outline.addRoundedRect(QRectF(0, 0, width, kChipHeight).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        p.fillPath(outline, theme::parseColor(pal.surface));
        if (state != 0) {
            QColor overlay = theme::parseColor(pal.hoverOverlay);
            if (!overlay.isValid())
                overlay = theme::parseColor(pal.pressedOverlay);
            // The palette gives the tint alone; its own alpha is replaced, so a press shows
            // stronger than a hover in any theme.
            overlay.setAlpha(state == 2 ? kPressedAlpha : kHoverAlpha);
            p.fillPath(outline, overlay);
        }
        p.setPen(QPen(theme::parseColor(pal.border), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
    // Cleared before the insert, so the card just drawn stays.
    if (m_cards.size() > 16) // a column of another width
        m_cards.clear();
    m_cards.insert(key, pm);
    return pm;
}

// The cache owns the returned text, and a later call may evict it: use the reference at once, or
// copy from it as shownTitle() does.
const QStaticText &ResultChipDelegate::laidOut(const QString &text, const QFont &font, int width, char tag) const
{
    // The tag stands for the font, which is not in the key otherwise: the same words at the same
    // width may be both a title and a subtitle. A new use with another font needs a tag of its
    // own.
    const QString key = QLatin1Char(tag) + QString::number(width) + QLatin1Char(' ') + text;
    if (const QStaticText *hit = m_texts.object(key))
        return *hit;
    auto *laid = new QStaticText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
    // Left to detect the format, QStaticText could read a name with tags in it as rich text.
    laid->setTextFormat(Qt::PlainText);
    laid->setPerformanceHint(QStaticText::AggressiveCaching);
    // Laid out here for this font and no transform; drawing with another font set on the painter
    // would lay it out again.
    laid->prepare(QTransform(), font);
    m_texts.insert(key, laid);
    return *laid;
}

QString ResultChipDelegate::shownTitle(const QModelIndex &index, int chipWidth) const
{
    // The same width, font and tag as in paint(), so this reads the very entry that is painted,
    // ellipsis included.
    const int width = textWidth(chipWidth, timeWidth(index.data(Model::TimeTextRole).toString()));
    return laidOut(index.data(Qt::DisplayRole).toString(), titleFont(), width, 't').text();
}

QString ResultChipDelegate::shownSubtitle(const QModelIndex &index, int chipWidth) const
{
    const int width = textWidth(chipWidth, timeWidth(index.data(Model::TimeTextRole).toString()));
    return laidOut(index.data(Model::SubtitleRole).toString(), subtitleFont(), width, 's').text();
}

QString ResultChipDelegate::trailingIcon(const QModelIndex &index) const
{
    const bool hovered = index.row() == m_hoveredRow;
    // The cross comes before the heart: in a list with the remove action a favourite shows its
    // filled heart until the pointer is over it.
    if (m_action == RemoveAction && hovered)
        return QStringLiteral("remove");
    if (index.data(Model::FavoriteRole).toBool())
        return QStringLiteral("favorite");
    if (m_action == FavoriteAction && hovered)
        return QStringLiteral("favorite-outline");
    return {};
}

QString ResultChipDelegate::toolTipAt(const QModelIndex &index, const QRect &itemRect, const QPoint &pos) const
{
    const QRect chip = chipRect(itemRect);
    if (!index.isValid() || !chip.contains(pos))
        return {};
    const QString subtitle = index.data(Model::SubtitleRole).toString();
    if (!subtitle.isEmpty() && textLines(chip, true).subtitle.contains(pos))
        return plainToolTip(subtitle);
    return plainToolTip(index.data(Qt::DisplayRole).toString());
}

QPixmap ResultChipDelegate::thumbnail(const QModelIndex &index, qreal dpr, bool *placeholder) const
{
    const QString kind = index.data(Model::KindRole).toString();
    const QString url = index.data(Model::IconUrlRole).toString();
    if (placeholder)
        *placeholder = false;
    if (!url.isEmpty()) {
        const bool poster = isPosterKind(kind);
        // One address may serve rows of both shapes, so each shape is kept under its own prefix.
        const QString key = (poster ? QLatin1String("p ") : QLatin1String("l ")) + url;
        if (const QPixmap *hit = m_thumbs.object(key))
            return *hit;
        const QImage image = imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Icon);
        if (!image.isNull()) {
            const QPixmap pm = renderThumbnail(image, kThumbPx, dpr, poster);
            // The cache takes ownership of its copy and may drop it at any later insert; the
            // caller gets a pixmap by value.
            m_thumbs.insert(key, new QPixmap(pm), std::max(1, kThumbPx * kThumbPx * 4 / 1024));
            return pm;
        }
        // Reached on every paint of a row without its icon; request() sorts out repeats, failures
        // and rows out of reach.
        request(url, index.row());
    }
    if (placeholder)
        *placeholder = true;
    return placeholderCanvas(kind);
}

void ResultChipDelegate::request(const QString &url, int row) const
{
    if (const auto asked = m_requested.find(url); asked != m_requested.end()) {
        *asked = row; // rows may share an address: the latest decides its reach
        return;
    }
    // A row turned away here keeps its placeholder and asks again when it is next painted within
    // reach. The initial range, 0 to INT_MAX, lets every valid row through.
    if (m_failed.contains(url) || row < m_reachFirst || row > m_reachLast)
        return;
    m_requested.insert(url, row);
    m_toAsk.append(url);
    if (m_askScheduled)
        return;
    m_askScheduled = true;
    // The zero timer fires once control is back in the event loop, after the paint. The flag keeps
    // it to one pending timer however many rows ask, and with this as context it dies with the
    // delegate.
    QTimer::singleShot(0, this, [this] { askSome(); });
}

void ResultChipDelegate::askSome() const
{
    m_askScheduled = false;
    imagecache::Service *images = imagecache::Service::instance();
    // Addresses skipped below do not count towards the limit. Twenty live ones go out as 8, 8 and
    // 4 over three turns, with other events handled in between.
    for (int asked = 0; asked < kAsksPerTurn && !m_toAsk.isEmpty();) {
        const QString url = m_toAsk.takeFirst();
        if (!m_requested.contains(url)) // out of reach or the rows changed meanwhile
            continue;
        images->fetchInReach(url, imagecache::Kind::Icon, this);
        ++asked;
    }
    if (!m_toAsk.isEmpty()) {
        m_askScheduled = true;
        QTimer::singleShot(0, this, [this] { askSome(); });
    }
}

void ResultChipDelegate::setReach(int first, int last)
{
    if (first == m_reachFirst && last == m_reachLast)
        return;
    m_reachFirst = first;
    m_reachLast = last;
    // Collected first: a withdrawal answers at once with fetchDropped.
    QStringList passed;
    // With a reach of 10 to 30, an address last shown by row 8 goes and one last shown by row 30
    // stays. It leaves m_requested here, so the fetchDropped handler finds nothing more to remove
    // and the hash is not changed while it is walked.
    m_requested.removeIf([&](const QHash<QString, int>::iterator &it) {
        const bool out = it.value() < first || it.value() > last;
        if (out)
            passed << it.key();
        return out;
    });
    imagecache::Service *images = imagecache::Service::instance();
    for (const QString &url : std::as_const(passed))
        images->withdraw(url, imagecache::Kind::Icon, this);
}

void ResultChipDelegate::resetRequests()
{
    // Emptied before the withdrawal, so answers it sets off find nothing of the old rows. A timer
    // still pending finds an empty queue and does no harm.
    m_requested.clear();
    m_toAsk.clear();
    m_failed.clear();
    // One pass over what this painter asked, not a look-up per address.
    imagecache::Service::instance()->withdrawAll(this);
}

void ResultChipDelegate::onImageReady(const QString &url)
{
    // True just for an address this delegate waits for, so icons fetched for others cause no
    // repaint here.
    if (m_requested.remove(url))
        emit repaintNeeded();
}

void ResultChipDelegate::onImageFailed(const QString &url)
{
    // No repaint is needed, since the row already shows its placeholder. The entry in m_failed
    // stops each further paint from asking again.
    if (m_requested.remove(url))
        m_failed.insert(url);
}

QSize ResultChipDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width() > 0 ? option.rect.width() : 270, kChipHeight + kGap};
}

void ResultChipDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Every piece comes from a cache: a column repaints a page per frame while it is dragged.
    const QRect chip = chipRect(option.rect);
    const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : gfx::devicePixelRatio();
    // The view hands the same painter to row after row; font, pen and hints must not leak into the
    // next.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Pressed wins over hovered, as the row under a press is usually both.
    const int state = index.row() == m_pressedRow ? 2 : index.row() == m_hoveredRow ? 1 : 0;
    painter->drawPixmap(chip.topLeft(), card(chip.width(), state, dpr));

    const int thumbTop = chip.top() + (kChipHeight - kThumbPx) / 2;
    painter->drawPixmap(QPoint(chip.left() + 10, thumbTop), thumbnail(index, dpr));

    const QString time = index.data(Model::TimeTextRole).toString();
    const int timeW = timeWidth(time); // measured once: it sets the text width and places the time
    const int width = textWidth(chip.width(), timeW);
    const QString subtitle = index.data(Model::SubtitleRole).toString();
    const TextLines lines = textLines(chip, !subtitle.isEmpty());
    const QFont title = titleFont();
    painter->setFont(title);
    painter->setPen(theme::parseColor(Text::colorFor(Text::Primary)));
    painter->drawStaticText(lines.title.topLeft(), laidOut(index.data(Qt::DisplayRole).toString(), title, width, 't'));
    if (!subtitle.isEmpty()) {
        const QFont font = subtitleFont();
        painter->setFont(font);
        painter->setPen(theme::parseColor(Text::colorFor(Text::Subtle)));
        painter->drawStaticText(lines.subtitle.topLeft(), laidOut(subtitle, font, width, 's'));
    }
    if (!time.isEmpty()) {
        const QFont font = typography::regular11();
        painter->setFont(font);
        painter->setPen(theme::parseColor(theme::palette().textSubtle));
        // The time ends 12 px from the right edge, in line with the mark below it. The extra pixel
        // of width keeps text that just fits from being elided.
        painter->drawStaticText(QPoint(chip.right() + 1 - timeW - 12, chip.top() + kMarginY),
                                laidOut(time, font, timeW + 1, 'h'));
    }

    const QRect iconRect(chip.right() + 1 - 28, chip.top() + (kChipHeight - kTrailingIconPx) / 2, kTrailingIconPx,
                         kTrailingIconPx);
    const QString icon = trailingIcon(index);
    const QSize iconSize(kTrailingIconPx, kTrailingIconPx);
    if (icon == QLatin1String("remove")) {
        // Drawn on first use and kept until the theme handler empties it, because the accent
        // colour is baked in.
        if (m_removeIcon.isNull())
            m_removeIcon = gfx::tintedSvgPixmap(QStringLiteral(":/icons/x.svg"), theme::accentColor(), iconSize);
        painter->drawPixmap(iconRect, m_removeIcon);
    } else if (icon == QLatin1String("favorite")) {
        painter->drawPixmap(iconRect, gfx::heartFilledPixmap(iconSize));
    } else if (!icon.isEmpty()) {
        painter->drawPixmap(iconRect, gfx::heartOutlinePixmap(iconSize));
    }
    painter->restore();
}

bool ResultChipDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (!event || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = toolTipAt(index, option.rect, event->pos());
    // Takes down a tip left from another row when the pointer rests on the gap or on a row without
    // text.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(event->globalPos(), tip, view ? view->viewport() : nullptr);
    return true;
}

} // namespace ovui
