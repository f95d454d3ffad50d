#include "platform/localsocket.h"

#include <QDir>
#include <QFile>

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

QString privateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);

    // No usable runtime folder: one of our own under the temp folder. If someone else
    // made it first, or opened it up, it is not used.
    const QString fallback =
        QDir::tempPath() + QStringLiteral("/orvanto-%1").arg(static_cast<qulonglong>(::geteuid()));
    const QByteArray native = QFile::encodeName(fallback);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(native) ? fallback : QString();
}

} // namespace

QString localSocketAddress(const QString &logicalName)
{
    if (logicalName.isEmpty() || logicalName.contains(QLatin1Char('/')))
        return {};
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + logicalName;
}

} // namespace platform
