#include "platform/localsocket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A folder is private when it is a real folder (no symlink), ours, and closed
// to group and others.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Our own folder inside parent, made 0700 when missing; empty when it exists
// but is not private (someone else made it, opened it up, or planted a link).
QString ownFolderIn(const QString &parent)
{
    if (parent.isEmpty() || !parent.startsWith(QLatin1Char('/')))
        return {};
    const QString folder = parent + QStringLiteral("/orvanto-%1").arg(static_cast<qulonglong>(::geteuid()));
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(native) ? folder : QString();
}

// The user's own cache or data folder: ours, and nobody else may write into it
// (or rename our folder away and plant another).
bool isOwnParent(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

QString addressIn(const QString &folder, const QString &logicalName)
{
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + logicalName;
}

} // namespace

QString localSocketAddress(const QString &logicalName)
{
    if (logicalName.isEmpty() || logicalName.contains(QLatin1Char('/')))
        return {};
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isPrivateFolder(runtime))
        return addressIn(QFile::decodeName(runtime), logicalName);

    // No usable runtime folder: one of our own under the temp folder. If someone
    // else made it first, or opened it up, it is not used: then one under the
    // user's own cache or data folder, where nobody else can make it first.
    QString address = addressIn(ownFolderIn(QDir::tempPath()), logicalName);
    for (const auto location : {QStandardPaths::GenericCacheLocation, QStandardPaths::GenericDataLocation}) {
        if (!address.isEmpty())
            break;
        const QString parent = QStandardPaths::writableLocation(location);
        if (!parent.isEmpty() && (QFileInfo::exists(parent) || QDir().mkpath(parent)) && isOwnParent(parent))
            address = addressIn(ownFolderIn(parent), logicalName);
    }
    return address;
}

} // namespace platform
