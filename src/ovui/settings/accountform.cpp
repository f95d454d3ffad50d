/*
 * Holds the choice tables of the account settings and builds the rows and the save footer of a
 * card. A row builder adds an optional divider, gets an empty row from newRow, fills it with its
 * texts and control, appends it to the card's layout and hands the parts back through
 * out-pointers. The card keeps those pointers, so that its texts can be set again after a language
 * change and its footer switched between clean and pending. The label functions look values up in
 * the same tables.
 */
#include "ovui/settings/accountform.h"

#include "ovui/kit/alerticon.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/infopopover.h"
#include "ovui/kit/text.h"
#include "theme/palette.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ovui::account {

namespace {

constexpr int kInset = 14;
// Left and right match kInset, so a divider lines up with the content of the rows around it.
constexpr QMargins kRowMargins(14, 10, 14, 10);

} // namespace

// Keys are hours, so 3 days is 72 and 30 days is 720. The labels are only marked for extraction
// here and translated in labelFor, because the table exists before a translator is installed. The
// row count is part of the type declared in the header, and a count larger than the list would
// leave rows with a null label. The first row doubles as the label for unknown keys.
const std::array<IntervalChoice, 7> kContentRefreshChoices = {{
    {6, QT_TRANSLATE_NOOP("ovui::account", "6 hours"), ":/icons/clock.svg"},
    {12, QT_TRANSLATE_NOOP("ovui::account", "12 hours"), ":/icons/clock.svg"},
    {24, QT_TRANSLATE_NOOP("ovui::account", "24 hours"), ":/icons/clock.svg"},
    {72, QT_TRANSLATE_NOOP("ovui::account", "3 days"), ":/icons/calendar.svg"},
    {168, QT_TRANSLATE_NOOP("ovui::account", "7 days"), ":/icons/calendar.svg"},
    {720, QT_TRANSLATE_NOOP("ovui::account", "30 days"), ":/icons/calendar.svg"},
    {-1, QT_TRANSLATE_NOOP("ovui::account", "Never"), ":/icons/infinity.svg"},
}};

// There is no -1 row here, unlike in the content table, so looking up -1 gives the first label,
// "Every hour". Keys such as 24 occur in both tables with different wording, so each setting needs
// its own table.
const std::array<IntervalChoice, 8> kGuideRefreshChoices = {{
    {1, QT_TRANSLATE_NOOP("ovui::account", "Every hour"), ":/icons/clock.svg"},
    {3, QT_TRANSLATE_NOOP("ovui::account", "Every 3 hours"), ":/icons/clock.svg"},
    {6, QT_TRANSLATE_NOOP("ovui::account", "Every 6 hours"), ":/icons/clock.svg"},
    {12, QT_TRANSLATE_NOOP("ovui::account", "Every 12 hours"), ":/icons/clock.svg"},
    {24, QT_TRANSLATE_NOOP("ovui::account", "Every 24 hours (daily)"), ":/icons/clock.svg"},
    {48, QT_TRANSLATE_NOOP("ovui::account", "Every 2 days"), ":/icons/calendar.svg"},
    {72, QT_TRANSLATE_NOOP("ovui::account", "Every 3 days"), ":/icons/calendar.svg"},
    {168, QT_TRANSLATE_NOOP("ovui::account", "Every week"), ":/icons/calendar.svg"},
}};

// Minutes rather than hours let the fractional zones fit in an int: +05:30 is 5 * 60 + 30 = 330
// and +05:45 is 345. Zones west of UTC are negative, so -08:00 is -480. The key of the automatic
// row is a marker, not an offset, and must be tested for before any arithmetic.
const std::array<TimezoneChoice, 30> kTimezoneChoices = {{
    {kAutoTimezone, QT_TRANSLATE_NOOP("ovui::account", "Auto (system timezone)")},
    {-720, QT_TRANSLATE_NOOP("ovui::account", "UTC -12:00")},
    {-660, QT_TRANSLATE_NOOP("ovui::account", "UTC -11:00")},
    {-600, QT_TRANSLATE_NOOP("ovui::account", "UTC -10:00")},
    {-540, QT_TRANSLATE_NOOP("ovui::account", "UTC -09:00")},
    {-480, QT_TRANSLATE_NOOP("ovui::account", "UTC -08:00")},
    {-420, QT_TRANSLATE_NOOP("ovui::account", "UTC -07:00")},
    {-360, QT_TRANSLATE_NOOP("ovui::account", "UTC -06:00")},
    {-300, QT_TRANSLATE_NOOP("ovui::account", "UTC -05:00")},
    {-240, QT_TRANSLATE_NOOP("ovui::account", "UTC -04:00")},
    {-180, QT_TRANSLATE_NOOP("ovui::account", "UTC -03:00")},
    {-120, QT_TRANSLATE_NOOP("ovui::account", "UTC -02:00")},
    {-60, QT_TRANSLATE_NOOP("ovui::account", "UTC -01:00")},
    {0, QT_TRANSLATE_NOOP("ovui::account", "UTC +/-00:00")},
    {60, QT_TRANSLATE_NOOP("ovui::account", "UTC +01:00")},
    {120, QT_TRANSLATE_NOOP("ovui::account", "UTC +02:00")},
    {180, QT_TRANSLATE_NOOP("ovui::account", "UTC +03:00")},
    {240, QT_TRANSLATE_NOOP("ovui::account", "UTC +04:00")},
    {300, QT_TRANSLATE_NOOP("ovui::account", "UTC +05:00")},
    {330, QT_TRANSLATE_NOOP("ovui::account", "UTC +05:30")},
    {345, QT_TRANSLATE_NOOP("ovui::account", "UTC +05:45")},
    {360, QT_TRANSLATE_NOOP("ovui::account", "UTC +06:00")},
    {420, QT_TRANSLATE_NOOP("ovui::account", "UTC +07:00")},
    {480, QT_TRANSLATE_NOOP("ovui::account", "UTC +08:00")},
    {540, QT_TRANSLATE_NOOP("ovui::account", "UTC +09:00")},
    {600, QT_TRANSLATE_NOOP("ovui::account", "UTC +10:00")},
    {660, QT_TRANSLATE_NOOP("ovui::account", "UTC +11:00")},
    {720, QT_TRANSLATE_NOOP("ovui::account", "UTC +12:00")},
    {780, QT_TRANSLATE_NOOP("ovui::account", "UTC +13:00")},
    {840, QT_TRANSLATE_NOOP("ovui::account", "UTC +14:00")},
}};

namespace {

void appendDivider(QVBoxLayout *layout, QWidget *parent) { layout->addWidget(makeRowDivider(parent)); }

IconButton *makeInfoButton(QWidget *parent)
{
    auto *button = new IconButton(parent);
    button->setButtonSize(14);
    button->setVariant(IconButton::Bare);
    // The colour is given as a function, not a value, so each call of it reads the palette of that
    // moment.
    button->setSvgIcon(QStringLiteral(":/icons/info.svg"), 12,
                       [] { return theme::parseColor(theme::palette().textSubtle); });
    button->setToolTip(QCoreApplication::translate("ovui::account", "Show info"));
    return button;
}

Text *makeTitle(const QString &title, QWidget *parent)
{
    return new Text(title, Text::BodyStrong, Text::Primary, parent);
}

// The description, or null when there is none.
Text *makeDescription(const QString &description, QWidget *parent)
{
    // An empty label would still take up room and spacing below the title, so callers get null and
    // must check for it.
    if (description.isEmpty())
        return nullptr;
    auto *text = new Text(description, Text::BodySmall, Text::Muted, parent);
    text->setWordWrap(true);
    return text;
}

// Lets a caller pass null for a part it does not need. A null value is still written, so the
// caller's pointer is cleared when the row lacks that part.
template <typename T>
void store(T **out, T *value)
{
    if (out)
        *out = value;
}

// Searches the table from the front and translates the label of the first match: key 72 in the
// content table gives the translation of "3 days". The key reader is a plain function pointer, so
// a lambda passed for it must not capture anything.
template <typename Table>
QString labelFor(const Table &table, int key, int (*keyOf)(const typename Table::value_type &))
{
    for (const auto &row : table) {
        if (keyOf(row) == key)
            return QCoreApplication::translate("ovui::account", row.label);
    }
    // Reached for a key such as 5 hours, where the content table answers "6 hours". front() relies
    // on the table having at least one row.
    return QString::fromLatin1(table.front().label);
}

// A row widget in the parent with the rows' margins.
template <typename Layout>
Layout *newRow(QWidget *parent, int spacing, QWidget **rowOut)
{
    auto *row = new QWidget(parent);
    // Building the layout on the row installs it there, so widgets added to it become the row's
    // children. Putting the row itself into the card's layout is left to the caller.
    auto *layout = new Layout(row);
    layout->setContentsMargins(kRowMargins);
    layout->setSpacing(spacing);
    *rowOut = row;
    return layout;
}

// The title with its info button after it, on one line.
QHBoxLayout *titleLine(Text *title, IconButton *info)
{
    // Has no parent yet; the caller's addLayout takes ownership of it.
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addWidget(title);
    line->addWidget(info);
    // The spacer can take the spare width, which keeps the info button next to the title instead
    // of at the far edge.
    line->addStretch(0);
    return line;
}

void storeParts(const RowTexts &parts, Text **titleOut, Text **descriptionOut, IconButton **infoButtonOut)
{
    store(titleOut, parts.title);
    store(descriptionOut, parts.description);
    store(infoButtonOut, parts.info);
}

} // namespace

Divider *makeRowDivider(QWidget *parent)
{
    auto *divider = new Divider(parent);
    divider->setInset(kInset);
    return divider;
}

// Lays out the pending row, a stretch, Restore and Save from left to right, and returns the footer
// in the clean state that setFooterPending would set with false. Neither button is connected to
// anything here, so the card does that through the returned pointers.
CardFooter addCardSaveFooter(QVBoxLayout *layout, QWidget *parent)
{
    CardFooter footer;
    layout->addSpacing(16);
    appendDivider(layout, parent);

    QWidget *bar = nullptr;
    QHBoxLayout *barLayout = newRow<QHBoxLayout>(parent, 8, &bar);

    // Icon and label share one widget, so a single setVisible switches both.
    footer.pendingRow = new QWidget(bar);
    footer.pendingRow->setObjectName(QStringLiteral("AccountPendingRow"));
    auto *pendingLayout = new QHBoxLayout(footer.pendingRow);
    pendingLayout->setContentsMargins(0, 0, 0, 0);
    pendingLayout->setSpacing(4);
    auto *icon = new QLabel(footer.pendingRow);
    icon->setObjectName(QStringLiteral("AccountPendingIcon"));
    icon->setFixedSize(14, 14);
    applyAlertIcon(icon);
    pendingLayout->addWidget(icon, 0, Qt::AlignVCenter);
    footer.pendingLabel = new Text(QCoreApplication::translate("ovui::account", "Pending changes · click Save to apply"),
                                   Text::BodySmall, Text::Warning, footer.pendingRow);
    pendingLayout->addWidget(footer.pendingLabel, 0, Qt::AlignVCenter);
    // Hidden explicitly, because a child that is merely not shown yet would appear together with
    // the card.
    footer.pendingRow->hide();
    barLayout->addWidget(footer.pendingRow, 0, Qt::AlignVCenter);
    // Holds the buttons at the right edge even while the pending row is hidden and takes no space.
    barLayout->addStretch(1);

    footer.restoreButton = new Button(QCoreApplication::translate("ovui::account", "Restore defaults"), Button::Outlined,
                                      Button::Small, bar);
    footer.restoreButton->setObjectName(QStringLiteral("AccountRestoreButton"));
    footer.restoreButton->setCursor(Qt::PointingHandCursor);
    // Without a focus policy a click leaves the keyboard focus in the field being edited, and Tab
    // passes the button by.
    footer.restoreButton->setFocusPolicy(Qt::NoFocus);
    footer.restoreButton->setToolTip(
        QCoreApplication::translate("ovui::account", "Reset these fields to their defaults, then Save to apply"));
    barLayout->addWidget(footer.restoreButton);

    footer.saveButton
        = new Button(QCoreApplication::translate("ovui::account", "Save"), Button::Solid, Button::Small, bar);
    footer.saveButton->setObjectName(QStringLiteral("AccountSaveButton"));
    footer.saveButton->setCursor(Qt::PointingHandCursor);
    footer.saveButton->setFocusPolicy(Qt::NoFocus);
    footer.saveButton->setEnabled(false);
    barLayout->addWidget(footer.saveButton);

    layout->addWidget(bar);
    return footer;
}

// Null members are skipped, so a default-constructed footer is accepted and nothing happens.
// Restore is left alone and stays usable in both states.
void setFooterPending(const CardFooter &footer, bool pending)
{
    if (footer.saveButton)
        footer.saveButton->setEnabled(pending);
    if (footer.pendingRow)
        footer.pendingRow->setVisible(pending);
}

// Repeats the source texts of addCardSaveFooter, so a wording changed there must be changed here
// too, or a language switch would bring the old one back. Whether the footer is pending is not
// touched.
void retranslateFooter(const CardFooter &footer)
{
    if (footer.saveButton)
        footer.saveButton->setText(QCoreApplication::translate("ovui::account", "Save"));
    if (footer.restoreButton) {
        footer.restoreButton->setText(QCoreApplication::translate("ovui::account", "Restore defaults"));
        footer.restoreButton->setToolTip(
            QCoreApplication::translate("ovui::account", "Reset these fields to their defaults, then Save to apply"));
    }
    if (footer.pendingLabel)
        footer.pendingLabel->setText(
            QCoreApplication::translate("ovui::account", "Pending changes · click Save to apply"));
}

void setRowTexts(const RowTexts &row, const QString &title, const QString &description, const QString &infoTip,
                 const QString &infoText)
{
    if (row.title)
        row.title->setText(title);
    // A row built without a description has no label to fill, so a text given for it later is
    // dropped, not added.
    if (row.description)
        row.description->setText(description);
    if (row.info) {
        row.info->setToolTip(infoTip);
        if (!infoText.isEmpty())
            InfoPopover::attach(row.info, infoText);
    }
}

// The text column is filled first and the control placed beside it. Text widgets are created as
// children of the row, while the column layout joins the row only once it is complete.
QWidget *makeControlRow(QVBoxLayout *layout, QWidget *parent, const QString &title, const QString &description,
                        QWidget *control, bool dividerBefore, const QString &infoText, Text **titleOut,
                        Text **descriptionOut, IconButton **infoButtonOut)
{
    if (dividerBefore)
        appendDivider(layout, parent);
    QWidget *row = nullptr;
    QHBoxLayout *rowLayout = newRow<QHBoxLayout>(parent, 16, &row);

    RowTexts parts;
    parts.title = makeTitle(title, row);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    if (infoButtonOut || !infoText.isEmpty()) {
        parts.info = makeInfoButton(row);
        if (!infoText.isEmpty())
            InfoPopover::attach(parts.info, infoText);
        column->addLayout(titleLine(parts.title, parts.info));
    } else {
        column->addWidget(parts.title);
    }
    parts.description = makeDescription(description, row);
    if (parts.description)
        column->addWidget(parts.description);
    // Stretch 1 gives the spare width to the texts, while the control with stretch 0 stays compact
    // at the right.
    rowLayout->addLayout(column, 1);
    if (control) {
        // The control may arrive with another parent or none; from here the row owns it and
        // deletes it along with itself.
        control->setParent(row);
        rowLayout->addWidget(control, 0, Qt::AlignVCenter);
    }
    layout->addWidget(row);
    storeParts(parts, titleOut, descriptionOut, infoButtonOut);
    return row;
}

// Follows the steps of makeControlRow in a single vertical layout, so the control gets the row's
// width below the texts. There is no popover text to pass, so until the caller attaches one the
// info button offers only its tool tip.
QWidget *makeStackedRow(QVBoxLayout *layout, QWidget *parent, const QString &title, const QString &description,
                        QWidget *control, bool dividerBefore, Text **titleOut, Text **descriptionOut,
                        IconButton **infoButtonOut)
{
    if (dividerBefore) {
        // The extra gap belongs to the divider, so a row without one, such as the first in a card,
        // starts without it.
        layout->addSpacing(4);
        appendDivider(layout, parent);
    }
    QWidget *row = nullptr;
    QVBoxLayout *rowLayout = newRow<QVBoxLayout>(parent, 8, &row);

    RowTexts parts;
    parts.title = makeTitle(title, row);
    if (infoButtonOut) {
        parts.info = makeInfoButton(row);
        rowLayout->addLayout(titleLine(parts.title, parts.info));
    } else {
        rowLayout->addWidget(parts.title);
    }
    parts.description = makeDescription(description, row);
    if (parts.description)
        rowLayout->addWidget(parts.description);
    if (control) {
        control->setParent(row);
        rowLayout->addWidget(control);
    }
    layout->addWidget(row);
    storeParts(parts, titleOut, descriptionOut, infoButtonOut);
    return row;
}

// The caller fills the value in later through valueOut; passing null there leaves no direct
// pointer to it. The starting "-" is the same text the date formatters give for an invalid date,
// so an unset value and an invalid one look alike.
QWidget *makeValueRow(QVBoxLayout *layout, QWidget *parent, const QString &title, Text **valueOut,
                      bool dividerBefore, Text **titleOut)
{
    if (dividerBefore)
        appendDivider(layout, parent);
    QWidget *row = nullptr;
    QHBoxLayout *rowLayout = newRow<QHBoxLayout>(parent, 16, &row);
    Text *titleText = makeTitle(title, row);
    rowLayout->addWidget(titleText, 1, Qt::AlignVCenter);
    auto *value = new Text(QStringLiteral("-"), Text::BodyStrong, Text::Primary, row);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rowLayout->addWidget(value, 0, Qt::AlignVCenter);
    layout->addWidget(row);

    store(valueOut, value);
    store(titleOut, titleText);
    return row;
}

// The value -1 has a row of its own here and gives the translated "Never", not the fallback.
QString contentRefreshLabel(int hours)
{
    return labelFor(kContentRefreshChoices, hours, [](const IntervalChoice &row) { return row.hours; });
}

QString guideRefreshLabel(int hours)
{
    return labelFor(kGuideRefreshChoices, hours, [](const IntervalChoice &row) { return row.hours; });
}

// An offset of 0 gives the UTC row; the automatic row needs kAutoTimezone. An offset without a
// row, such as 570 for +09:30, falls back to the first row and so reads as the automatic choice.
QString timezoneLabel(int offsetMinutes)
{
    return labelFor(kTimezoneChoices, offsetMinutes, [](const TimezoneChoice &row) { return row.offsetMinutes; });
}

// The pattern is fixed and does not follow the locale. Case matters in it: MM is the month and mm
// the minutes, and HH counts from 00 to 23, so five past seven in the evening starts with 19:05.
QString formatDateTime(const QDateTime &value)
{
    return value.isValid() ? value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QStringLiteral("-");
}

// The seconds are cut off, not rounded: 07:05:59 gives 07:05.
QString formatDateTimeShort(const QDateTime &value)
{
    return value.isValid() ? value.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QStringLiteral("-");
}

} // namespace ovui::account
