/*
 * Shared building blocks for the overlay cards: a header row, style text, translucent colours, the
 * height of list cards and fixed sizing. None of them keeps state, so they can be called again
 * after a theme or scale change.
 */
#include "player/overlays/private/overlaysizing.h"

#include "player/overlays/overlaycard.h"

#include "theme/palette.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace player {

// The title label belongs to the card, but the returned layout has no parent yet, so the caller
// must add it to one. Widgets added later land after the stretch, at the right edge.
QHBoxLayout *makeCardHeader(QWidget *card, QLabel **title)
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    *title = new QLabel(card);
    (*title)->setFont(typography::semibold14());
    (*title)->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(*title, 0, Qt::AlignVCenter);
    header->addStretch(1);
    return header;
}

QString overlayLabelStyle(const QString &colour)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour);
}

QColor colourWithAlpha(const QString &text, int alpha)
{
    QColor c = theme::parseColor(text);
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

// Grows from lo by 0.13 px for each pixel of h above 560, truncated. With lo 200, h 1000 gives 200
// + int(57.2) = 257 before the clamp.
int listCardHeight(int h, int lo, int hi)
{
    return clampToRange(lo + int(0.13 * double(h - 560)), lo, hi);
}

void applyFixedCardSize(QWidget *card, int width, int height)
{
    card->setMinimumSize(0, 0);
    card->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    card->setFixedWidth(width);
    card->setFixedSize(width, height);
    card->updateGeometry();
    card->update();
}

void setUpOverlayScrollArea(QScrollArea *area)
{
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setStyleSheet(overlayScrollAreaStyle());
    // The viewport is a widget of its own, so it must be made transparent too for the card to show
    // through.
    area->viewport()->setAutoFillBackground(false);
    area->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
}

QString rgbaText(const QColor &colour, double alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(QString::number(alpha, 'f', 3));
}

} // namespace player
