/*
 * Builds the path as text from Qt's standard locations, asking for the second only when the first
 * comes back empty.
 */
#include "platform/screenshot.h"

#include "product/product.h"

#include <QStandardPaths>

namespace platform {

QString screenshotFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return base + QLatin1Char('/') + QLatin1String(product::kName);
}

} // namespace platform
