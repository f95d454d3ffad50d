#include "platform/compositor.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace platform {

void waitForCompositor()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::sync();
}

} // namespace platform
