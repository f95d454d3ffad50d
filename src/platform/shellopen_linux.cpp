#include "platform/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool shellOpen(const QString &path, const QStringList &arguments)
{
    Q_UNUSED(arguments)
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform
