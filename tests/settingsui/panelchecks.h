#pragma once

#include "ovui/kit/button.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/accountform.h"

#include <QCoreApplication>
#include <QTest>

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

} // namespace panelchecks
