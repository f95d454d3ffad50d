#pragma once

#include <QMargins>

namespace ovui {

// Sizes the screens share, in device-independent pixels. Layouts and paint
// code read them here, as they read colours from the theme's palette, so a
// radius or a header height is written once.
struct Metrics {
    struct Radii {
        int card = 12;       // dialog cards, poster and episode cards, playlist cards
        int iconCircle = 16; // the soft circle behind a dialog header's icon (32 px)
    };
    // The frame every in-window dialog shares: header row, body, button band.
    struct Dialog {
        int headerHeight = 64;
        QMargins headerMargins{24, 0, 16, 0};
        int headerSpacing = 12;
        int headerIcon = 32;      // the circle; the glyph inside is 16
        int headerIconGlyph = 16;
        int closeButton = 36;
        int closeGlyph = 18;
        int footerHeight = 56;
        QMargins footerMargins{24, 12, 24, 12};
        int footerSpacing = 8;
    };

    // A live channel row (the list beside the player and the card over it):
    // the logo circle on the left, the name and the programme line beside it,
    // the programme's progress under them. Offsets run from the row's edges.
    struct ChannelRow {
        int radius = 8;            // the hover, selection and active fills
        int logo = 36;             // the circle
        int logoInset = 5;         // the logo inside the circle
        int logoLeft = 12;
        int placeholderGlyph = 18; // the television without a logo
        int heart = 11;            // the favourite mark on the circle's edge
        int textGap = 18;          // from the circle to the text
        int rightPadding = 12;
        int nameTop = 8;
        int nameHeight = 22;
        int titleTop = 30;
        int titleHeight = 14;
        int trackTop = 49;
        int trackHeight = 3;
        qreal trackRadius = 1.5;
        int dividerHeight = 24;    // the faded line between circle and text
        qreal dividerOffset = 5.5; // right of the circle
        int activeBarWidth = 2;
        qreal activeBarShare = 0.65; // of the row's height
        int indicator = 18;          // the playing-state mark of the active row
        int indicatorSpace = 30;     // kept free for it at the right
        int mark = 8;                // a source mark at the top right
        int markTop = 8;
        int markRight = 3;
        int markStep = 12;
    };

    Radii radius;
    Dialog dialog;
    ChannelRow channelRow;
};

[[nodiscard]] const Metrics &metrics();

} // namespace ovui
