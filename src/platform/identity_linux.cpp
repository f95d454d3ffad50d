#include "platform/identity.h"

#include <QGuiApplication>

namespace platform {

void applyDefaultWindowingPlatform()
{
    // Wayland ignores the positions a client asks for, and the main window and
    // the player windows place themselves; an X server beside Wayland (XWayland)
    // honours them. A chosen platform always wins; the freetype engine is
    // already the default.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void setApplicationIdentity(const QString &identity)
{
    // Desktop environments match windows to "<name>.desktop"; the file name is lower case
    // with dashes by convention.
    QString name = identity.toLower();
    name.replace(QLatin1Char('.'), QLatin1Char('-'));
    QGuiApplication::setDesktopFileName(name);
}

QString applicationStyleName() { return QStringLiteral("Fusion"); }

} // namespace platform
