/*
 * Spawns a detached second copy of the running executable, or hands the job to a replacement
 * handler when one is set, and reports success and the process id to the caller.
 */
#include "app/restart.h"

#include "logger/logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace app {

namespace {

RestartHandler &currentHandler()
{
    static RestartHandler handler;
    return handler;
}

} // namespace

void setRestartHandler(RestartHandler handler)
{
    currentHandler() = std::move(handler);
}

bool restartApplication(qint64 *pid)
{
    // A handler yields only a bool, so the id is zeroed beforehand and stays 0 even when the
    // handler reports success.
    if (const RestartHandler handler = currentHandler()) {
        if (pid)
            *pid = 0;
        return handler();
    }
    const QString program = QCoreApplication::applicationFilePath();
    const QString folder = QFileInfo(program).absolutePath();
    qint64 spawned = 0;
    const bool ok = !program.isEmpty()
                    && QProcess::startDetached(program, {QStringLiteral("--restart")}, folder, &spawned);
    if (ok) {
        qCInfo(logger::lcSystem()).noquote()
            << QStringLiteral("restart spawned pid=%1 program=\"%2\"").arg(QString::number(spawned), program);
    } else {
        qCCritical(logger::lcSystem()).noquote()
            << QStringLiteral("startDetached failed program=\"%1\"").arg(program);
    }
    // A failed spawn writes 0 here instead of leaving the caller's variable as it was.
    if (pid)
        *pid = ok ? spawned : 0;
    return ok;
}

} // namespace app
