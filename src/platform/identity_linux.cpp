#include "platform/identity.h"

#include <QGuiApplication>

namespace platform {

void applyDefaultWindowingPlatform()
{
    // Qt picks xcb or wayland itself here; the freetype engine is already the default.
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
