/*
 * Paints rounded pills, either as widgets or through static functions on a painter the caller
 * supplies. A plain badge looks up its colours by variant at every paint, but its icon is cached
 * with the tint in it and must be rendered again when the variant, path or theme changes. The
 * rating badge shares the text and the size calculation and paints in its own two colours instead.
 */
#include "ovui/kit/badge.h"

#include "ovui/kit/private/painting.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QPainter>
#include <QPainterPath>

namespace ovui {

namespace {

// A radius of half the height makes the ends semicircles. The 10 px at each side match the 20 px
// that pillSize adds, so the two must change together.
void paintRatingPill(QPainter *p, const QRectF &rect, const QString &text, const QFont &font)
{
    const theme::Palette &pal = theme::palette();
    p->save();
    p->setFont(font);
    QPainterPath path;
    path.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    p->fillPath(path, theme::parseColor(pal.ratingStar));
    p->setPen(theme::parseColor(pal.ratingText));
    p->drawText(QRectF(rect.left() + 10, rect.top(), rect.width() - 20, rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter, text);
    p->restore();
}

} // namespace

Badge::Badge(const QString &text, Variant variant, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_variant(variant)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(typography::semibold11());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    renderIcon();
    theme::ThemeNotifier *n = theme::notifier();
    const auto again = [this] {
        renderIcon();
        update();
    };
    connect(n, &theme::ThemeNotifier::modeChanged, this, again);
    connect(n, &theme::ThemeNotifier::schemeChanged, this, again);
}

Badge::Colors Badge::colorsFor(int variant)
{
    const theme::Palette &p = theme::palette();
    const theme::Accent &a = theme::accent();
    const auto c = [](const QString &s) { return theme::parseColor(s); };
    switch (variant) {
    case Accent:
        // Border and fill are the same colour, so no separate outline shows.
        return {c(a.base), c(a.base), c(p.textOnAccent)};
    case AccentSoft:
        return {c(a.soft), c(a.softStrong), c(a.base)};
    case Success:
        return {c(p.successSoft), c(p.successBorder), c(p.successText)};
    case Warning:
        return {c(p.warningSoft), c(p.warningBorder), c(p.warningText)};
    case Danger:
        return {c(p.dangerSoft), c(p.dangerBorder), c(p.dangerText)};
    case Info:
        return {c(p.infoSoft), c(p.infoBorder), c(p.infoText)};
    case Neutral: {
        QColor text = c(p.textPrimary);
        // Scales the colour's own alpha, so an opaque text ends at 0.85 and an already translucent
        // one gets fainter still.
        text.setAlphaF(text.alphaF() * 0.85f);
        return {c(p.badgeNeutralBackground), Qt::transparent, text};
    }
    default:
        return {c(p.fillHover), c(p.border), c(p.textMuted)};
    }
}

void Badge::renderIcon()
{
    m_icon = m_iconPath.isEmpty() ? QPixmap()
                                  : gfx::tintedSvgPixmap(m_iconPath, colorsFor(m_variant).text, QSize(14, 14));
}

void Badge::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The size hint depends on the text, so the layout has to ask again. setVariant has no such
    // call, as colours do not affect the size.
    updateGeometry();
    update();
}

void Badge::setIcon(const QString &svgPath)
{
    if (svgPath == m_iconPath)
        return;
    m_iconPath = svgPath;
    renderIcon();
    updateGeometry();
    update();
}

void Badge::setVariant(Variant variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    renderIcon();
    update();
}

QSizeF Badge::pillSize(const QString &text, const QFont &font, bool withIcon)
{
    const QFontMetricsF fm(font);
    // The 18 px are the 14 px icon and a 4 px gap. A text 30 px wide in a font 13 px high takes 50
    // x 21 without an icon and 68 x 22 with one, where the icon's 14 px set the height.
    const double width = fm.horizontalAdvance(text) + 20 + (withIcon ? 18 : 0);
    const double fontHeight = withIcon ? std::max(fm.height(), 14.0) : fm.height();
    return {width, fontHeight + 8};
}

QSize Badge::sizeHint() const { return pillSize(m_text, font(), !m_iconPath.isEmpty()).toSize(); }

void Badge::paintPill(QPainter *painter, const QRectF &rect, const QString &text, int variant, const QFont &font,
                      const QPixmap &icon)
{
    if (!painter)
        return;
    const Colors colors = colorsFor(variant);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font);
    // Half a pixel inwards puts the 1 px border on pixel centres, so it is sharp and stays inside
    // rect.
    const QRectF outline = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(colors.border, 1));
    painter->setBrush(colors.fill);
    painter->drawRoundedRect(outline, rect.height() / 2, rect.height() / 2);
    // Rounded so that the icon starts on a whole pixel: a left edge of 5.3 puts the icon at 15 and
    // the text at 33.
    const int x0 = qRound(rect.left());
    double textX = x0 + 10;
    if (!icon.isNull()) {
        painter->drawPixmap(QPointF(x0 + 10, qRound(rect.top() + (rect.height() - 14) / 2)), icon);
        textX = x0 + 28;
    }
    painter->setPen(colors.text);
    painter->drawText(QRectF(textX, rect.top(), rect.right() - 10 - textX, rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

void Badge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    paintPill(&p, QRectF(rect()), m_text, m_variant, font(), m_icon);
}

// The variant passed on does not affect the look, because paintEvent is overridden.
RatingBadge::RatingBadge(QWidget *parent)
    : Badge(QString(), Muted, parent)
{
}

QString RatingBadge::formatRating(double rating)
{
    // One decimal is always shown: 4 becomes "★ 4.0" and 7.46 becomes "★ 7.5".
    return QStringLiteral("\u2605 %1").arg(rating, 0, 'f', 1);
}

void RatingBadge::setRating(double rating, double fallback)
{
    const double value = rating > 0 ? rating : fallback;
    // Written as a negated comparison so that NaN, for which every comparison is false, hides the
    // badge too. setRating(0, 6.5) shows 6.5.
    if (!(value > 0)) {
        hide();
        return;
    }
    setText(formatRating(value));
    show();
}

void RatingBadge::paintAt(QPainter *painter, const QPointF &topLeft, double rating)
{
    if (!painter || !(rating > 0))
        return;
    const QFont font = typography::semibold11();
    const QString text = formatRating(rating);
    // Sized by pillSize with the widget's default font, so a pill painted here has the measures of
    // a RatingBadge.
    paintRatingPill(painter, QRectF(topLeft, pillSize(text, font, false)), text, font);
}

void RatingBadge::paintEvent(QPaintEvent *)
{
    // QWidget::render can paint a hidden widget, and this one may still hold the text of an
    // earlier rating.
    if (isHidden())
        return;
    QPainter p(this);
    detail::SmoothHints hints(p);
    paintRatingPill(&p, QRectF(rect()), m_text, font());
}

} // namespace ovui
