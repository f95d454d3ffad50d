/*
 * Derives the folder purely as text from one environment variable, without checking that it exists
 * on disk.
 */
#include "platform/legacypaths.h"

#include <QDir>

namespace platform {

QString legacyAccountFolder()
{
    const QString appData = qEnvironmentVariable("APPDATA");
    if (appData.isEmpty())
        return {};
    return QDir::cleanPath(QDir::fromNativeSeparators(appData) + QStringLiteral("/Fernhollow/Accounts"));
}

} // namespace platform
