#include "net/identity.h"

#include "product/product.h"

#include <QGuiApplication>
#include <QScreen>

namespace net {

QString appVersion()
{
    return QLatin1String(product::kVersion);
}

QString platformName()
{
    // The service offers installers by platform; this build must never be
    // offered another platform's.
    return QStringLiteral("linux");
}

QString deviceType()
{
    return QStringLiteral("desktop");
}

QString screenResolution()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QStringLiteral("0x0");
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QStringLiteral("0x0");
    const QRect g = screen->geometry();
    return QStringLiteral("%1x%2").arg(g.width()).arg(g.height());
}

} // namespace net
