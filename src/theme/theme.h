#pragma once

#include "theme/palette.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace theme {

// Process-wide, created on first use. modeChanged: the current palette was
// replaced (also for one of the same mode). schemeChanged: the accent changed.
// appearanceChanged follows each of them; restyling listens to that one.
class ThemeNotifier : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static ThemeNotifier *instance();

signals:
    void modeChanged();
    void schemeChanged();
    void appearanceChanged();
    // The last style sheets of a spread switch are set (switchThemeKey).
    void switchFinished();
    // The settings file refused a switch's choice (a full disk, a read-only
    // folder): the stored look is back, spread like the switch, and reads as
    // stored again. Once per asker named in the switches of that write.
    void choiceNotStored(QObject *asker);

private:
    using QObject::QObject;
};

[[nodiscard]] ThemeNotifier *notifier();

// Once at start-up, after the application object and before the first window:
// application style, stored theme key and accent, system-scheme hook,
// application palette. Logs and emits nothing.
void initialize();

// "system" or a palette key; anything else becomes "system". Applies at once,
// logs and emits when the key changes, and always writes "ui/theme".
void setThemeKey(const QString &key);
[[nodiscard]] QString themeKey();
// The same switch for a user's choice over full windows: key, palette, log
// line and signals at once, the bound style sheets and the appearance
// listeners in short batches over the next event-loop turns (in the order
// they would have run) while each visible window shows a still picture of its
// old look; then the new look is painted behind the picture and uncovered in
// short steps too. No turn runs long and no frame shows a half-switched
// screen. A window shown meanwhile gets its share at once. switchFinished
// follows once every picture is gone; a second call before it joins the
// same walk. The choice is written by the walk's first batch; asker (may be
// null) hears of a refusal through choiceNotStored.
void switchThemeKey(const QString &key, QObject *asker = nullptr);
// True while a spread switch still has sheets to set or windows covered.
// While the theme is "system", a change of the desktop's scheme is spread too.
[[nodiscard]] bool switchPending();

// Stores and logs at once; the palette, the icon cache and the signals follow
// through the event loop. Always writes "ui/color_scheme".
void setAccentIndex(int index);
// The same change for a user's choice: index, log line, palette, icon cache
// and signals at once, the restyling spread behind still pictures as in
// switchThemeKey (and joining its walk), a refusal told to asker the same
// way. Always writes "ui/color_scheme".
void switchAccentIndex(int index, QObject *asker = nullptr);

// Registers the widget's style-sheet builder (replacing an earlier one) and
// applies it now and on every appearance change; a text equal to the one last
// applied is not set again. Nothing for a null widget or an empty builder.
void bindStyleSheet(QWidget *widget, std::function<QString()> builder);
// Re-runs the widget's registered builder now.
void restyle(QWidget *widget);
// Calls fn on every appearanceChanged for as long as context lives.
QMetaObject::Connection onAppearanceChanged(QObject *context, std::function<void()> fn);

// Shared style sheets from the current palette.
[[nodiscard]] QString comboBoxStyleSheet();
[[nodiscard]] QString scrollBarStyleSheet();
[[nodiscard]] QString subtleScrollBarStyleSheet();
[[nodiscard]] QString solidScrollBarStyleSheet();
[[nodiscard]] QString flatButtonStyleSheet(int radius);

// "rgba(r, g, b, a)" of a colour text (its own alpha dropped), alpha with three decimals.
[[nodiscard]] QString rgba(const QString &color, double alpha);

// Counters for measuring restyles: builder runs and style sheets actually set.
struct StyleStats {
    quint64 builderRuns = 0;
    quint64 sheetsSet = 0;
};
[[nodiscard]] StyleStats styleStats();

} // namespace theme
