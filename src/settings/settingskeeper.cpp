#include "settings/private/settingskeeper.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSettings>

namespace iptv::detail {

namespace {

QMutex g_mutex;
QSettings *g_keeper = nullptr; // guarded by g_mutex; owned until the application ends
bool g_routineAdded = false;

void dropKeeper()
{
    const QMutexLocker lock(&g_mutex);
    delete g_keeper;
    g_keeper = nullptr;
    g_routineAdded = false;
}

} // namespace

void keepParsed(const QSettings &current)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application there is no safe moment to release the keeper.
    if (!app)
        return;
    const QString file = current.fileName();
    const QMutexLocker lock(&g_mutex);
    if (g_keeper && g_keeper->fileName() == file && g_keeper->format() == current.format()
        && g_keeper->scope() == current.scope())
        return;
    delete g_keeper;
    g_keeper = new QSettings(current.format(), current.scope(), current.organizationName(),
                             current.applicationName());
    // Released by the application's thread when the application object goes.
    g_keeper->moveToThread(app->thread());
    if (!g_routineAdded) {
        qAddPostRoutine(dropKeeper);
        g_routineAdded = true;
    }
}

} // namespace iptv::detail
