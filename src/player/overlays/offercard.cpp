/*
 * Supplies the layout and sizing shared by offer cards: a title row with the close button, a
 * subtitle, right-aligned button rows and a width rule. buildOfferCard comes first, as the column
 * it returns is what addOfferButtonRow extends.
 */
#include "player/overlays/private/offercard.h"

#include "ovui/kit/iconbutton.h"
#include "player/overlays/overlaycard.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace player::detail {

// Installs the column as the card's layout, so the card must not have one yet. The close button is
// the caller's and is only placed here.
OfferCardParts buildOfferCard(QWidget *card, ovui::IconButton *close)
{
    OfferCardParts parts;
    parts.column = new QVBoxLayout(card);
    parts.column->setContentsMargins(16, 14, 16, 14);
    parts.column->setSpacing(8);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(8);
    parts.title = new QLabel(card);
    parts.title->setObjectName(QStringLiteral("offerTitle"));
    parts.title->setFont(typography::semibold15());
    theme::bindStyleSheet(parts.title, overlayPrimaryLabelStyle);
    titleRow->addWidget(parts.title, 1, Qt::AlignVCenter);
    titleRow->addWidget(close, 0, Qt::AlignTop);
    parts.column->addLayout(titleRow);

    parts.subtitle = new QLabel(card);
    parts.subtitle->setObjectName(QStringLiteral("offerSubtitle"));
    parts.subtitle->setFont(typography::regular13());
    theme::bindStyleSheet(parts.subtitle, overlaySecondaryLabelStyle);
    parts.column->addWidget(parts.subtitle);
    return parts;
}

void addOfferButtonRow(QVBoxLayout *column, QPushButton *button)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch();
    row->addWidget(button);
    column->addLayout(row);
}

void applyOfferButtonMetrics(QPushButton *button, int height)
{
    button->setFixedHeight(height);
    // Half the height as radius gives fully rounded ends: 36 gives 18.
    button->setStyleSheet(overlayAccentButtonStyle(height / 2));
}

int offerCardWidth(int availableWidth, double scale, int low, int high)
{
    const int w = availableWidth;
    // The low bound wins over the 48-pixel gap, but never exceeds the available width. At scale 1
    // with bounds 280 and 420, a width of 1000 gives 420, 400 gives 352, 300 gives 280 and 200
    // gives 200.
    return std::max(std::min(scaledPixels(low, scale), w), std::min({scaledPixels(high, scale), w, w - 48}));
}

} // namespace player::detail
