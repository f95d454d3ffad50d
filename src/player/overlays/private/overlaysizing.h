#pragma once

#include <QColor>
#include <QString>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QWidget;

// Helpers the cards share: header row, sizing rules, scroll areas, colours.
namespace player {

// A card's header row: the title (14 px semibold, primary over-video text) and
// a stretch; the caller adds its buttons after it.
[[nodiscard]] QHBoxLayout *makeCardHeader(QWidget *card, QLabel **title);

// "QLabel { color: <colour>; background: transparent; }".
[[nodiscard]] QString overlayLabelStyle(const QString &colour);

// A palette colour text with its alpha replaced (0..255).
[[nodiscard]] QColor colourWithAlpha(const QString &text, int alpha);

// Above hi gives hi, else below lo gives lo.
[[nodiscard]] inline int clampToRange(int value, int lo, int hi)
{
    return value > hi ? hi : (value < lo ? lo : value);
}

// The list cards' height for an available height h: lo + 13 % of what h has
// over 560 (negative below, truncated toward zero), kept within [lo, hi].
[[nodiscard]] int listCardHeight(int h, int lo, int hi);

// Resets the card's size limits, then fixes it at width × height.
void applyFixedCardSize(QWidget *card, int width, int height);

// A transparent, frameless, vertically scrolling area in the over-video style.
void setUpOverlayScrollArea(QScrollArea *area);

// "rgba(r,g,b,0.160)": a colour with an alpha written with three decimals.
[[nodiscard]] QString rgbaText(const QColor &colour, double alpha);

} // namespace player
