#pragma once

#include "ovui/kit/toast.h"

#include <QStringList>
#include <QWidget>

namespace orvanto::test {

// The texts of the toasts shown over a widget, in creation order.
inline QStringList toastTexts(const QWidget *host)
{
    QStringList out;
    for (const ovui::Toast *t : host->findChildren<ovui::Toast *>())
        out << t->text();
    return out;
}

} // namespace orvanto::test
