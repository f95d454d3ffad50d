/*
 * Passes Qt paths to the POSIX dynamic loader and looks up exports in the handles it returns.
 */
#include "platform/dynlib.h"

#include <QFile>

#include <dlfcn.h>

#include <chrono>
#include <thread>

namespace platform {

LibraryHandle loadLibrary(const QString &path, QString *error)
{
    // RTLD_NOW binds every undefined function here, so a missing one fails the load, not a later
    // call.
    void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle && error) {
        const char *text = ::dlerror();
        *error = text ? QString::fromLocal8Bit(text) : QString();
    }
    return handle;
}

void *resolveSymbol(LibraryHandle library, const char *name)
{
    if (!library || !name)
        return nullptr;
    return ::dlsym(library, name);
}

void sleepMilliseconds(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace platform
