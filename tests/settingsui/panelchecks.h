#pragma once

#include "ovui/kit/button.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/accountform.h"

#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

// What the settings panel tests read off a card and how they act as a user.
namespace panelchecks {

inline bool pending(const ovui::account::CardFooter &footer)
{
    return footer.saveButton->isEnabled() && !footer.pendingRow->isHidden();
}

inline bool clean(const ovui::account::CardFooter &footer)
{
    return !footer.saveButton->isEnabled() && footer.pendingRow->isHidden();
}

// The user picks a segment: the control sets it and reports it.
inline void choose(ovui::SegmentedControl *control, const QString &value)
{
    control->setCurrentValue(value);
    emit control->valueChanged(value);
}

// The user flips a switch: a click, which animates and signals.
inline void flip(ovui::ToggleSwitch *toggle)
{
    QTest::mouseClick(toggle, Qt::LeftButton, Qt::NoModifier, toggle->rect().center());
}

// Before a screenshot: every switch at rest and the layouts done.
inline bool settle(QWidget *root)
{
    const auto moving = [root] {
        for (const ovui::ToggleSwitch *t : root->findChildren<ovui::ToggleSwitch *>())
            if (t->isAnimating())
                return true;
        return false;
    };
    const bool still = QTest::qWaitFor([&] { return !moving(); }, 5000);
    QCoreApplication::processEvents();
    return still;
}

// Makes the widget afresh in the light and the dark theme, shows it at rest
// and saves "<name>-light" and "<name>-dark"; the light theme is set again after.
template <typename Make>
bool screenshotBothThemes(const orvanto::test::WidgetTestEnv &env, const QString &name, Make make)
{
    bool ok = true;
    for (const char *look : {"light", "dark"}) {
        theme::setThemeKey(QLatin1String(look));
        QCoreApplication::processEvents();
        std::unique_ptr<QWidget> widget = make();
        widget->show();
        ok = settle(widget.get()) && ok;
        ok = !env.saveScreenshot(widget.get(), name + QLatin1Char('-') + QLatin1String(look)).isEmpty() && ok;
    }
    theme::setThemeKey(QStringLiteral("light"));
    return ok;
}

} // namespace panelchecks
