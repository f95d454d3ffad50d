/*
 * Draws one list row from the index's data: a highlight pill behind it, then the icon and elided
 * name on the left, and an optional count and lock on the right. The right-hand parts are measured
 * before anything is laid out, so the style places icon and name only in the width left over.
 * Count and lock come from two user roles of the model, and a row without them gives the name its
 * full width.
 */
#include "ovui/browse/private/polishedlistdelegate.h"

#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "i18n/humantext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace ovui {

namespace {

// Scales the alpha the colour already has instead of replacing it: 0.5 scaled by 0.8 gives 0.4.
QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}

// The icon cache is keyed by colour and emptied on every palette or accent
// change, so each tinted lock is drawn once per appearance.
QPixmap lockPixmap(bool open, bool selected)
{
    const theme::Palette &p = theme::palette();
    const QString colour = selected ? p.textOnAccent : (open ? p.textSubtle : p.textMuted);
    return gfx::tintedSvgPixmap(open ? QStringLiteral(":/icons/lock-open.svg") : QStringLiteral(":/icons/lock.svg"),
                                theme::parseColor(colour), QSize(13, 13));
}

} // namespace

void PolishedListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const theme::Palette &p = theme::palette();
    const bool selected = opt.state & QStyle::State_Selected;
    const bool hovered = !selected && (opt.state & QStyle::State_MouseOver);
    const QRect r = opt.rect;

    if (selected || hovered) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Keeps the pill about 34 px high but at least 2 px inside the row: a 44 px row gives a
        // margin of 5, a 36 px row gives 2 and a 32 px pill.
        const int m = qMax(2, (r.height() - 34) / 2);
        const QRectF pill = QRectF(r).adjusted(4, m, -4, -m);
        QPainterPath path;
        path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter->fillPath(path, selected ? withAlpha(theme::accentColor(), 0.8) : theme::parseColor(p.fillHover));
        painter->restore();
    }

    const QVariant countData = index.data(Qt::UserRole + 2);
    // Missing data reads as 0, which draws no lock; 2 draws the open one and any other value the
    // closed one.
    const int lock = index.data(Qt::UserRole + 3).toInt();
    QString countText;
    int countAdvance = 0;
    const QFont countFont = typography::semibold11();
    // Validity decides, not the value, so a count of 0 is still formatted.
    if (countData.isValid()) {
        countText = human::formatCount(countData.toInt());
        countAdvance = QFontMetrics(countFont).horizontalAdvance(countText);
    }
    const int reserved = (countData.isValid() ? countAdvance + 16 : 0) + (lock != 0 ? 22 : 0);

    QStyleOptionViewItem inner(opt);
    // Only this copy is narrowed; the count and lock are placed from the full row's right edge.
    inner.rect = r.adjusted(0, 0, -reserved, 0);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect iconRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &inner, widget);
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &inner, widget);
    if (!opt.icon.isNull())
        opt.icon.paint(painter, iconRect, Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);

    painter->save();
    const QFont nameFont = typography::semibold13();
    painter->setFont(nameFont);
    painter->setPen(theme::parseColor(selected ? p.textOnAccent : p.textPrimary));
    textRect.setLeft(textRect.left() + 1);
    const QFontMetrics fm(nameFont);
    // Centres the capitals on the row: a cap height of 9 puts the baseline 5 px below the centre.
    const int baseline = r.center().y() + qRound(fm.capHeight() / 2.0);
    painter->drawText(textRect.left(), baseline, fm.elidedText(opt.text, opt.textElideMode, textRect.width()));
    painter->restore();

    if (!countText.isEmpty()) {
        painter->save();
        painter->setFont(countFont);
        painter->setPen(selected ? withAlpha(theme::parseColor(p.textOnAccent), 0.82)
                                 : withAlpha(theme::parseColor(p.textMuted), 0.48));
        const QFontMetrics cm(countFont);
        painter->drawText(r.right() - 12 - countAdvance, r.center().y() + qRound(cm.capHeight() / 2.0), countText);
        painter->restore();
    }
    if (lock != 0) {
        // With a count 20 px wide, the count starts 32 px from the right edge and the 13 px lock
        // 53 px from it, leaving 8 px between them.
        const int x = countText.isEmpty() ? r.right() - 27 : r.right() - 33 - countAdvance;
        painter->drawPixmap(x, r.center().y() - 6, lockPixmap(lock == 2, selected));
    }
}

} // namespace ovui
