#pragma once

#include "ovui/kit/button.h"
#include "ovui/settings/accountform.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <span>

class QComboBox;
class QObject;
class QWidget;

namespace ovui {
class GappedComboBox;
class TextField;
}

// Pieces every per-playlist settings panel builds its lists from. GUI thread.
namespace ovui::settings_panel {

// A labelled row's source texts, translated on use in the panel's context.
struct RowText {
    const char *title = nullptr;
    const char *description = nullptr;
    const char *info = nullptr;
};

// Sets the row's texts from their source, translated in the context, with
// the info button's tool tip.
void applyRowText(const account::RowTexts &row, const RowText &text, const char *context);

// Refills an interval list from a choice table: the row's icon, its label
// and the hours as data, keeping the current choice.
void fillIntervalChoices(QComboBox *combo, std::span<const account::IntervalChoice> table,
                         QString (*label)(int hours));

// Tells the panel's user that a Save did not reach the settings file: a
// warning toast over the panel, one text for every panel.
void reportNotSaved(QWidget *panel);

// Wires a card's footer: Save and Restore defaults run the panel's own steps.
template <typename Panel>
void connectFooter(const account::CardFooter &footer, Panel *panel, void (Panel::*save)(), void (Panel::*restore)())
{
    QObject::connect(footer.saveButton, &QPushButton::clicked, panel, save);
    QObject::connect(footer.restoreButton, &QPushButton::clicked, panel, restore);
}

// A themed combo box with 14 px icons that takes focus by click and tab, with
// wheelFilter installed as its event filter (the wheel guard). fixedWidth 0:
// it expands horizontally.
[[nodiscard]] GappedComboBox *makeCombo(QWidget *parent, QObject *wheelFilter, int fixedWidth);

// The combo box at least minWidth wide and wider when its longest item (in
// the language shown) needs it, so no choice is cut.
void fitToLongestItem(QComboBox *combo, int minWidth);

// A text field for a row that names it already: no label line of its own.
[[nodiscard]] TextField *makeUnlabelledField(int maxLength);

// Selects the first item carrying the data; the first item when none does.
void selectDataOrFirst(QComboBox *combo, const QVariant &data);
// Selects the first item carrying the data; keeps the selection when none does.
void selectDataIfPresent(QComboBox *combo, const QVariant &data);
// Clears the list, runs fill and selects the data that was current before
// (or the first item), with the list's signals blocked throughout, so a
// retranslation never looks like a user's choice.
void refill(QComboBox *combo, const std::function<void()> &fill);

// "true" or "false", as the log lines write flags.
[[nodiscard]] inline QString flagText(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace ovui::settings_panel
