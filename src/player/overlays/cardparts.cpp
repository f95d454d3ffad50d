/*
 * Builds the shared insides of two kinds of overlay card: a centred message with icon, title and
 * body, and an offer with a title row, a subtitle and a button row. The builders install a column
 * layout on the card and return pointers to the parts, which the card owns through Qt's parent
 * chain. Callers fill in the texts and may append to the returned column.
 */
#include "player/overlays/private/cardparts.h"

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

namespace {

QLabel *messageLabel(QWidget *card, const QString &name, const QFont &font)
{
    auto *label = new QLabel(card);
    label->setObjectName(name);
    // Titles and libVLC's details come from outside: shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Clicks pass through the label to the card beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(font);
    return label;
}

} // namespace

// The card must not have a layout yet, because Qt refuses a second one. The prefix names the icon
// and title, while the body takes its own full name. Spacing is 0 so that the explicit gaps of 10
// and 4 px are the whole distance between parts.
MessageCardParts buildMessageCard(QWidget *card, const QString &namePrefix, const QString &bodyName, int iconSize)
{
    MessageCardParts parts;
    parts.column = new QVBoxLayout(card);
    parts.column->setContentsMargins(22, 18, 22, 18);
    parts.column->setSpacing(0);
    parts.column->setAlignment(Qt::AlignCenter);

    parts.icon = new QLabel(card);
    parts.icon->setObjectName(namePrefix + QStringLiteral("Icon"));
    parts.icon->setAlignment(Qt::AlignCenter);
    parts.icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    parts.icon->setFixedSize(iconSize, iconSize);
    parts.column->addWidget(parts.icon, 0, Qt::AlignHCenter);
    parts.column->addSpacing(10);

    parts.title = messageLabel(card, namePrefix + QStringLiteral("Title"), typography::semibold15());
    parts.column->addWidget(parts.title);
    parts.column->addSpacing(4);

    parts.body = messageLabel(card, bodyName, typography::regular13());
    parts.column->addWidget(parts.body);
    return parts;
}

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
    // Stretch 1 gives the title all spare width and holds the close button at the far edge.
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
    // The leading stretch pushes the button to the end of the row.
    row->addStretch();
    row->addWidget(button);
    column->addLayout(row);
}

void applyOfferButtonMetrics(QPushButton *button, int height)
{
    // The style is derived from the height, so both are set together: a height of 32 passes 16 to
    // the style.
    button->setFixedHeight(height);
    button->setStyleSheet(overlayAccentButtonStyle(height / 2));
}

int offerCardWidth(int availableWidth, double scale, int low, int high)
{
    const int w = availableWidth;
    // Prefers the high width with 48 px of the area left free, but does not drop below the low
    // width unless the area itself is narrower. With bounds scaled to 280 and 360, an area of 400
    // gives 352, 300 gives 280 and 200 gives 200.
    return std::max(std::min(scaledPixels(low, scale), w), std::min({scaledPixels(high, scale), w, w - 48}));
}

} // namespace player::detail
