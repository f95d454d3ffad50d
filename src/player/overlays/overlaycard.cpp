/*
 * Provides the base for cards shown over the video, along with their background painting, size
 * rules and style sheets. While a card is visible it filters its parent's events: a press outside
 * or Escape dismisses it, and pointer activity inside is passed to onActivity. Hiding removes the
 * filter and calls onHidden. Sizes are kept unscaled and multiplied by the UI scale when applied;
 * a scale change on a hidden card waits until showEvent, which applies it before calling onShown.
 */
#include "player/overlays/overlaycard.h"

#include "ovui/kit/iconbutton.h"
#include "theme/palette.h"
#include "theme/typography.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QImage>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

constexpr int kGlyph = 14;
constexpr int kCornerRadius = 14;

QColor withAlpha(const QString &text, int alpha)
{
    QColor c = theme::parseColor(text);
    // QColor accepts alpha values from 0 to 255 only, so others are pulled to the nearest end.
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QColor headerGlyphColor()
{
    return theme::parseColor(theme::palette().videoText);
}

QString labelStyle(const QString &colour)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour);
}

} // namespace

OverlayCard::OverlayCard(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
}

OverlayCard::~OverlayCard()
{
    // A card destroyed while visible no longer reaches this class's hideEvent, so the filter is
    // removed here.
    if (m_parentFilterInstalled && parentWidget())
        parentWidget()->removeEventFilter(this);
}

void OverlayCard::dismiss()
{
    if (isVisible())
        hide();
}

// Rounds to the nearest pixel, and anything below 1 becomes 0: 14 at 1.25 is 17.5 and gives 18,
// while 1 at 0.4 gives 0.
int scaledPixels(int pixels, double scale)
{
    const int v = int(std::lround(pixels * scale));
    return v < 1 ? 0 : v;
}

int messageCardWidth(int availableWidth, double scale)
{
    // Takes 45% of the width, held between 280 and 460 scaled pixels, with both bounds capped at
    // w. At scale 1, 800 gives 360, 500 gives 280 (45% is 225) and 1200 gives 460. Widths below
    // 160 count as 160, so the result can then be wider than the space passed in.
    const int w = std::max(availableWidth, 160);
    const int low = std::min(w, int(std::lround(280 * scale)));
    const int high = std::min(w, int(std::lround(460 * scale)));
    const int v = int(0.45 * w);
    if (v > high)
        return high;
    if (v < low)
        return low;
    return v;
}

int OverlayCard::scaled(int pixels) const
{
    return scaledPixels(pixels, m_uiScale);
}

QFont OverlayCard::scaledFont(const QFont &font) const
{
    return typography::scaled(font, m_uiScale);
}

void OverlayCard::setUiScale(double scale)
{
    if (qFuzzyCompare(scale, m_uiScale))
        return;
    m_uiScale = scale;
    // A hidden card only notes the change, so several changes before the next show cost a single
    // pass.
    if (isVisible())
        onMetricsChanged();
    else
        m_metricsDirty = true;
}

// Works from the unscaled sizes in the record, so repeated scale changes don't build up rounding
// errors.
void OverlayCard::applyHeaderButton(const HeaderButton &b)
{
    b.button->setButtonSize(scaled(b.size));
    b.button->setSvgIcon(b.icon, scaled(b.glyph), headerGlyphColor);
}

void OverlayCard::onMetricsChanged()
{
    for (const HeaderButton &b : std::as_const(m_headerButtons))
        if (b.button)
            applyHeaderButton(b);
    update();
}

ovui::IconButton *OverlayCard::makeHeaderIconButton(const QString &icon, int size, const QString &toolTip)
{
    auto *button = new ovui::IconButton(this);
    button->setVariant(ovui::IconButton::OverVideo);
    HeaderButton record{button, size, kGlyph, icon};
    applyHeaderButton(record);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    // The record lets onMetricsChanged size the button again after a scale change.
    m_headerButtons.append(record);
    return button;
}

ovui::IconButton *OverlayCard::makeCloseButton(int size)
{
    ovui::IconButton *button = makeHeaderIconButton(QStringLiteral(":/icons/x.svg"), size, QString());
    connect(button, &ovui::IconButton::clicked, this, &OverlayCard::dismiss);
    return button;
}

void OverlayCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_parentFilterInstalled && parentWidget()) {
        parentWidget()->installEventFilter(this);
        m_parentFilterInstalled = true;
    }
    if (m_metricsDirty) {
        m_metricsDirty = false;
        onMetricsChanged();
    }
    onShown();
}

void OverlayCard::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_parentFilterInstalled) {
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        // Cleared so that the next show installs the filter again, on whatever parent the card has
        // by then.
        m_parentFilterInstalled = false;
    }
    onHidden();
}

bool OverlayCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parentWidget())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        // The watched widget is the parent, so the position is in its coordinates and has to be
        // mapped before the test against rect().
        const QPoint p = mapFromParent(me->position().toPoint());
        // Not consumed: the player handles the press as well.
        if (rect().contains(p))
            onActivity();
        else
            dismiss();
        break;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (rect().contains(mapFromParent(me->position().toPoint())))
            onActivity();
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            dismiss();
            // Consumed, so the Escape that closes the card doesn't also trigger the parent's own
            // handling.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        // This route serves a card that has the focus itself. Accepting the key stops it from
        // travelling on to the parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OverlayCard::paintCard(int fillAlpha, int ringAlpha)
{
    m_background.paint(this, scaled(kCornerRadius), fillAlpha, ringAlpha);
}

void CardBackground::paint(QWidget *widget, int radius, int fillAlpha, int ringAlpha)
{
    const qreal dpr = widget->devicePixelRatioF();
    const QSize px = (QSizeF(widget->size()) * dpr).toSize();
    // The background is drawn again only when its pixel size, device pixel ratio, radius or one of
    // the alphas changes; other repaints just copy the image. A 300 by 200 card at ratio 1.5 uses
    // a 450 by 300 image.
    if (m_image.size() != px || m_image.devicePixelRatio() != dpr || m_radius != radius || m_fillAlpha != fillAlpha
        || m_ringAlpha != ringAlpha) {
        m_image = QImage(px, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened, so that drawing uses the widget's logical coordinates.
        // The fill is needed because a new QImage starts uninitialised.
        m_image.setDevicePixelRatio(dpr);
        m_image.fill(Qt::transparent);
        QPainter bp(&m_image);
        bp.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        paintOverlayCardBackground(bp, widget->rect(), radius, fillAlpha, ringAlpha);
        m_radius = radius;
        m_fillAlpha = fillAlpha;
        m_ringAlpha = ringAlpha;
    }
    QPainter p(widget);
    p.drawImage(QPointF(0, 0), m_image);
}

void paintOverlayCardBackground(QPainter &painter, const QRect &rect, int radius, int fillAlpha, int ringAlpha)
{
    const theme::Palette &pal = theme::palette();
    const QRectF outer = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = std::max(0, radius);
    QPainterPath outerPath;
    outerPath.addRoundedRect(outer, r, r);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillPath(outerPath, withAlpha(pal.videoBlack, fillAlpha));
    if (ringAlpha > 0) {
        // The outer shape minus the inner one, as an even-odd path: the same
        // ring as a path subtraction without its cost on every video frame.
        QPainterPath ring = outerPath;
        ring.setFillRule(Qt::OddEvenFill);
        // Two less than the outer radius, matching the 2-pixel inset, so the ring keeps an even
        // width round the corners: 14 outside, 12 inside.
        const double ri = std::max(r - 2, 0.0);
        ring.addRoundedRect(outer.adjusted(2, 2, -2, -2), ri, ri);
        painter.fillPath(ring, withAlpha(pal.videoTextPrimary, ringAlpha));
    }
    painter.restore();
}

QString overlayPrimaryLabelStyle()
{
    return labelStyle(theme::palette().videoTextPrimary);
}

QString overlaySecondaryLabelStyle()
{
    return labelStyle(theme::palette().videoTextSecondary);
}

QString overlayMutedLabelStyle()
{
    return labelStyle(theme::palette().videoTextSubtle);
}

QString overlayScrollAreaStyle()
{
    const theme::Palette &pal = theme::palette();
    // The args fill %1 to %6 in order: bar width 6, margin 2, handle colour, minimum handle height
    // 24, radius 3 and hover colour. The radius is half the width, which rounds the handle's ends.
    return QStringLiteral("QScrollArea { background: transparent; border: none; }"
                          "QScrollBar:vertical {  background: transparent; width: %1px; margin: %2px 0;}"
                          "QScrollBar::handle:vertical {  background: %3;  min-height: %4px; border-radius: %5px;}"
                          "QScrollBar::handle:vertical:hover {  background: %6;}"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0px;}"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}")
        .arg(6)
        .arg(2)
        .arg(pal.videoBorderLight)
        .arg(24)
        .arg(3)
        .arg(pal.videoBorderStrong);
}

QString overlayAccentButtonStyle(int radius)
{
    const QColor base = theme::parseColor(theme::accent().base);
    // The first arg call fills both colours; radius, side padding and hover colour follow in
    // placeholder order. The hover colour is the accent made 15% brighter.
    return QStringLiteral("QPushButton {  background: %1;  border: none;  border-radius: %3px;  padding: 0 %4px;  color: %2;}"
                          "QPushButton:hover { background: %5; }")
        .arg(base.name(QColor::HexRgb), theme::parseColor(theme::palette().textOnAccent).name(QColor::HexRgb))
        .arg(radius)
        .arg(12)
        .arg(base.lighter(115).name(QColor::HexRgb));
}

} // namespace player
