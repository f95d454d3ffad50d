/*
 * Finds an installed libVLC by probing a fixed list of library folders, and names the library
 * files and audio argument that go with it. The plugin folder is derived from the folder where the
 * library was found, so both come from the same installation.
 */
#include "platform/vlcpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {

QStringList libraryDirs()
{
    return {QStringLiteral("/usr/lib/x86_64-linux-gnu"), QStringLiteral("/usr/lib/aarch64-linux-gnu"),
            QStringLiteral("/usr/lib64"), QStringLiteral("/usr/lib"), QStringLiteral("/usr/local/lib")};
}

} // namespace

QString systemVlcDir()
{
    // The first match wins, so the list's order decides between several installations.
    for (const QString &dir : libraryDirs()) {
        if (QFileInfo::exists(dir + QStringLiteral("/libvlc.so.5")))
            return dir;
    }
    return {};
}

QString systemVlcPluginsDir()
{
    const QString dir = systemVlcDir();
    if (dir.isEmpty())
        return {};
    // A library in /usr/lib64 gives /usr/lib64/vlc/plugins; other folders are not tried if that
    // one is missing.
    const QString plugins = dir + QStringLiteral("/vlc/plugins");
    return QFileInfo(plugins).isDir() ? plugins : QString();
}

} // namespace platform

namespace platform {

QString vlcCoreLibraryName()
{
    return QStringLiteral("libvlccore.so.9");
}

QString vlcLibraryName()
{
    return QStringLiteral("libvlc.so.5");
}

QString vlc4CoreLibraryName()
{
    return QStringLiteral("libvlccore.so");
}

QString vlc4LibraryName()
{
    return QStringLiteral("libvlc.so");
}

} // namespace platform

namespace platform {

QString tileAudioOutputArgument(const QString &pluginsDir)
{
    if (QFileInfo::exists(pluginsDir + QStringLiteral("/audio_output/libpulse_plugin.so")))
        return QStringLiteral("--aout=pulse");
    return {};
}

} // namespace platform
