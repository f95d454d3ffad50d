#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QComboBox;
class QObject;
class QWidget;

namespace ovui {
class GappedComboBox;
class TextField;
}

// Pieces every per-playlist settings panel builds its lists from. GUI thread.
namespace ovui::settings_panel {

// A themed combo box with 14 px icons that takes focus by click and tab, with
// wheelFilter installed as its event filter (the wheel guard). fixedWidth 0:
// it expands horizontally.
[[nodiscard]] GappedComboBox *makeCombo(QWidget *parent, QObject *wheelFilter, int fixedWidth);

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
