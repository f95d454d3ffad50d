#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ovui {
class IconButton;
}

namespace player::detail {

// The shared shape of the error and notice cards: a centred column with an
// icon, a title and a body line, all passed through to the player.
struct MessageCardParts {
    QVBoxLayout *column = nullptr;
    QLabel *icon = nullptr;
    QLabel *title = nullptr;
    QLabel *body = nullptr;
};

// Object names: namePrefix + "Icon", "Title" and the given body name.
MessageCardParts buildMessageCard(QWidget *card, const QString &namePrefix, const QString &bodyName, int iconSize);

// The shared shape of the resume and replay cards: a title row with the close
// button, a text line, then whatever the card adds, and a button row whose
// accent button sits at the right.
struct OfferCardParts {
    QVBoxLayout *column = nullptr;
    QLabel *title = nullptr;
    QLabel *subtitle = nullptr;
};

OfferCardParts buildOfferCard(QWidget *card, ovui::IconButton *close);
// Appends the right-aligned button row holding the button.
void addOfferButtonRow(QVBoxLayout *column, QPushButton *button);
// Pill-shaped accent button of the scaled height.
void applyOfferButtonMetrics(QPushButton *button, int height);
// max(min(low × scale, w), min(high × scale, w, w − 48)).
[[nodiscard]] int offerCardWidth(int availableWidth, double scale, int low, int high);

} // namespace player::detail
