/*
 * Holds the helpers that settings panels share for creating combo boxes and fields, filling choice
 * lists and setting translated row texts. Selections are matched by an item's data and not by its
 * label, so they survive a change of language. List filling goes through refill, which restores
 * the choice without signalling a change.
 */
#include "ovui/settings/private/panelparts.h"

#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/userwrites.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace ovui::settings_panel {

// A width of zero or less means the combo stretches with its layout. The filter may be null and
// must otherwise handle the wheel events itself.
GappedComboBox *makeCombo(QWidget *parent, QObject *wheelFilter, int fixedWidth)
{
    auto *combo = new GappedComboBox(parent);
    if (fixedWidth > 0)
        combo->setFixedWidth(fixedWidth);
    else
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setIconSize(QSize(14, 14));
    combo->setCursor(Qt::PointingHandCursor);
    // Never Qt::WheelFocus: a wheel must not take focus and then the choice.
    combo->setFocusPolicy(Qt::StrongFocus);
    if (wheelFilter)
        combo->installEventFilter(wheelFilter);
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet(); });
    return combo;
}

void fitToLongestItem(QComboBox *combo, int minWidth)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMinimumWidth(minWidth);
    // setFixedWidth also sets the maximum, so a combo made with a fixed width of 220 could not
    // grow to fit a longer item unless that limit were lifted.
    combo->setMaximumWidth(QWIDGETSIZE_MAX);
    combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void reportNotSaved(QWidget *panel) { settings_write::reportNotSaved(panel); }

void applyRowText(const account::RowTexts &row, const RowText &text, const char *context)
{
    // A null source gives an empty text instead of a lookup. The context must be the one under
    // which the strings were marked.
    const auto translated = [context](const char *source) {
        return source ? QCoreApplication::translate(context, source) : QString();
    };
    // The info button is the form kit's, so its tip is too.
    account::setRowTexts(row, translated(text.title), translated(text.description),
                         QCoreApplication::translate("ovui::account", "Show info"), translated(text.info));
}

void fillIntervalChoices(QComboBox *combo, std::span<const account::IntervalChoice> table,
                         QString (*label)(int hours))
{
    // Capturing by reference is fine because refill runs the function before it returns.
    refill(combo, [&] {
        for (const account::IntervalChoice &row : table)
            addTintedIconItem(combo, QString::fromLatin1(row.icon), label(row.hours), row.hours);
    });
}

TextField *makeUnlabelledField(int maxLength)
{
    auto *field = new TextField(QString());
    // An empty label would still take its line above the input.
    field->labelWidget()->hide();
    field->setMaxLength(maxLength);
    return field;
}

void selectDataOrFirst(QComboBox *combo, const QVariant &data)
{
    const int index = combo->findData(data);
    // An empty list gives -1, meaning no selection.
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

void selectDataIfPresent(QComboBox *combo, const QVariant &data)
{
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void refill(QComboBox *combo, const std::function<void()> &fill)
{
    // Read before clear, which discards the items and their data. If 15 was selected and is still
    // offered, it is selected again; otherwise the first item is. The blocker covers all these
    // steps, so handlers that save on a change do not run.
    const QVariant current = combo->currentData();
    const QSignalBlocker block(combo);
    combo->clear();
    fill();
    selectDataOrFirst(combo, current);
}

} // namespace ovui::settings_panel
