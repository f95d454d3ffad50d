/*
 * Makes or tightens owner-only files and folders with POSIX calls, using lstat before chmod so
 * that a symlink is refused.
 */
#include "platform/privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

bool makePrivateFolder(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // mkpath would make it with the umask's mode first.
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // The mask keeps the group and other bits: 0755 gives 055 and is tightened, 0700 gives 0 and
    // stays.
    return (st.st_mode & 077) == 0 || ::chmod(native.constData(), 0700) == 0;
}

bool makePrivateFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode))
        return false;
    // The mask can only remove bits: 0644 becomes 0600, 0444 becomes 0400.
    return (st.st_mode & 077) == 0 || ::chmod(native.constData(), st.st_mode & 0600) == 0;
}

} // namespace platform
