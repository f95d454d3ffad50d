#pragma once

#include <QString>

#include <array>
#include <limits>

class QDateTime;
class QVBoxLayout;
class QWidget;

namespace ovui {

class Button;
class Divider;
class IconButton;
class Text;

// The rows and footer every per-playlist settings card is built from. Each
// function creates widgets parented into the card, appends them to the card's
// body layout in call order and returns plain pointers; the Qt parent owns
// them. Texts are translated in the context "ovui::account". GUI thread.
namespace account {

// The save footer of a card; non-owning.
struct CardFooter {
    Button *saveButton = nullptr;    // disabled while the card is clean
    Button *restoreButton = nullptr; // only fills in defaults; nothing is stored
    QWidget *pendingRow = nullptr;   // alert icon and pending text; hidden while clean
    Text *pendingLabel = nullptr;
};

// One row of an interval choice table.
struct IntervalChoice {
    int hours = 0;                // -1: never
    const char *label = nullptr;  // source text, translated on use
    const char *icon = nullptr;   // resource path
};

struct TimezoneChoice {
    int offsetMinutes = 0; // east of UTC
    const char *label = nullptr;
};

// "Follow the system time zone"; the smallest int, so that 0 stays UTC.
inline constexpr int kAutoTimezone = std::numeric_limits<int>::min();

extern const std::array<IntervalChoice, 7> kContentRefreshChoices;
extern const std::array<IntervalChoice, 8> kGuideRefreshChoices;
extern const std::array<TimezoneChoice, 30> kTimezoneChoices;

// The parts of a labelled row a panel's retranslate sets again; non-owning.
struct RowTexts {
    Text *title = nullptr;
    Text *description = nullptr; // null when the row has none
    IconButton *info = nullptr;  // null when the row has none
};

// Sets the row's title and description, and on its info button the tool tip
// and the popover text; an empty infoText attaches nothing.
void setRowTexts(const RowTexts &row, const QString &title, const QString &description, const QString &infoTip,
                 const QString &infoText);

// Appends 16 px, a divider and the footer bar; once per card, at its end.
[[nodiscard]] CardFooter addCardSaveFooter(QVBoxLayout *layout, QWidget *parent);
// Clean: Save disabled and the pending row hidden; pending: both the other way.
void setFooterPending(const CardFooter &footer, bool pending);
// Sets the footer's three texts and the restore tool tip again.
void retranslateFooter(const CardFooter &footer);

// Title and description on the left, a compact control (may be null) on the
// right. An info button is made when infoButtonOut is given or infoText is
// not empty; a non-empty infoText is attached to it. descriptionOut receives
// null for an empty description; every out-pointer may be null.
QWidget *makeControlRow(QVBoxLayout *layout, QWidget *parent, const QString &title, const QString &description,
                        QWidget *control, bool dividerBefore, const QString &infoText, Text **titleOut = nullptr,
                        Text **descriptionOut = nullptr, IconButton **infoButtonOut = nullptr);
// Title, description and a wide control stacked. The info button is made only
// when infoButtonOut is given; the caller attaches its text.
QWidget *makeStackedRow(QVBoxLayout *layout, QWidget *parent, const QString &title, const QString &description,
                        QWidget *control, bool dividerBefore, Text **titleOut = nullptr,
                        Text **descriptionOut = nullptr, IconButton **infoButtonOut = nullptr);
// Title on the left, a selectable value starting as "-" on the right.
QWidget *makeValueRow(QVBoxLayout *layout, QWidget *parent, const QString &title, Text **valueOut,
                      bool dividerBefore, Text **titleOut = nullptr);
// A divider inset 14 px at both ends, placed by the caller.
[[nodiscard]] Divider *makeRowDivider(QWidget *parent);

// Translated labels; a value no row has gives the table's first label, untranslated.
[[nodiscard]] QString contentRefreshLabel(int hours);
[[nodiscard]] QString guideRefreshLabel(int hours);
[[nodiscard]] QString timezoneLabel(int offsetMinutes);

// "dd/MM/yyyy HH:mm:ss" and "dd/MM/yyyy HH:mm" in the value's own time spec;
// "-" for an invalid value.
[[nodiscard]] QString formatDateTime(const QDateTime &value);
[[nodiscard]] QString formatDateTimeShort(const QDateTime &value);

} // namespace account
} // namespace ovui
