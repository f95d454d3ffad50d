#include "platform/screenshot.h"

#include <QStandardPaths>

namespace platform {

QString screenshotFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return base + QStringLiteral("/Orvanto");
}

} // namespace platform
