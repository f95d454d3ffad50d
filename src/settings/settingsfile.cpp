/*
 * Restricts the QSettings file to its owner in steps, first the folder, then creating a missing
 * file, then the file's mode; a failed step skips the rest and is logged.
 */
#include "settings/settingsfile.h"

#include "logger/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace iptv {

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

bool makeSettingsFilePrivate()
{
    const QString path = QSettings().fileName();
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    // A folder needs the execute bit to be entered, hence 0600 plus owner execute.
    bool ok = QDir().mkpath(folder) && QFile::setPermissions(folder, kOwnerFile | QFileDevice::ExeOwner);
    if (ok && !QFileInfo::exists(path)) {
        QFile file(path);
        // NewOnly fails if the file has appeared since the check, and exists() then accepts it.
        ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile) || QFileInfo::exists(path);
    }
    ok = ok && QFile::setPermissions(path, kOwnerFile);
    if (!ok)
        qCWarning(logger::lcSystem()).noquote()
            << QStringLiteral("settings file permissions not restricted path=\"%1\"").arg(path);
    return ok;
}

} // namespace iptv
