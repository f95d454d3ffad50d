/*
 * Creates a libVLC instance on a worker thread ahead of its use, sparing the GUI thread the
 * library load and libvlc_new. prepareVlcInstance starts the work and parks it in one shared
 * future; takePreparedVlcInstance collects it and hands it over only if the engine folder and
 * arguments still match. A null result tells the caller to make its own.
 */
#include "player/engines/private/vlcprepared.h"

#include "logger/logger.h"
#include "player/engines/private/vlcapi.h"
#include "player/engines/private/vlcshared.h"
#include "player/engines/vlcoptions.h"

#include <QFuture>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace player::detail {

namespace {

// A null instance means loading or libvlc_new failed; folder and arguments record what it was made
// for.
struct PreparedVlc {
    std::unique_ptr<VlcApi> api;
    libvlc_instance_t *instance = nullptr;
    QString engineDir;
    QStringList args;
};

// GUI thread only. An instance nobody took is left to the end of the
// process: releasing it during static destruction would race libVLC's own
// teardown.
QFuture<std::shared_ptr<PreparedVlc>> &pending()
{
    static QFuture<std::shared_ptr<PreparedVlc>> future;
    return future;
}

std::shared_ptr<PreparedVlc> createInstance(const QString &engineDir, const QStringList &args)
{
    auto prepared = std::make_shared<PreparedVlc>();
    prepared->engineDir = engineDir;
    prepared->args = args;
    auto api = std::make_unique<VlcApi>();
    // A failure here is left to the player's own start, which retries and
    // reports it as it always did.
    if (!api->load(engineDir.toStdString()))
        return prepared;
    const vlcshared::VlcArgv argv(args);
    prepared->instance = api->libvlc_new(argv.count(), argv.data());
    prepared->api = std::move(api);
    return prepared;
}

} // namespace

void setVlcPluginPath()
{
    const QByteArray dir = vlcPluginsDir().toUtf8();
    if (qgetenv("VLC_PLUGIN_PATH") != dir)
        qputenv("VLC_PLUGIN_PATH", dir);
}

void prepareVlcInstance(QObject *context, std::function<void()> ready)
{
    QFuture<std::shared_ptr<PreparedVlc>> &future = pending();
    if (!future.isValid()) {
        // Must come before the worker starts, since libvlc_new looks for plugins through this
        // variable.
        setVlcPluginPath();
        const QString engineDir = vlcEngineDir();
        const QStringList args = vlcInstanceArguments(false);
        qCDebug(logger::lcPlayer()).noquote() << "instance preparing off the GUI thread";
        // The worker gets copies, so a setting changed meanwhile shows as a mismatch on taking.
        future = QtConcurrent::run([engineDir, args] { return createInstance(engineDir, args); });
    }
    if (!ready)
        return;
    if (future.isFinished()) {
        // Says that the attempt has ended, not that it succeeded.
        ready();
        return;
    }
    future.then(context, [ready = std::move(ready)](const std::shared_ptr<PreparedVlc> &) { ready(); });
}

libvlc_instance_t *takePreparedVlcInstance(const QString &engineDir, const QStringList &args)
{
    QFuture<std::shared_ptr<PreparedVlc>> &future = pending();
    if (!future.isValid())
        return nullptr;
    // Blocks until a preparation still running is done.
    const std::shared_ptr<PreparedVlc> prepared = future.result();
    // Cleared before the checks, so no instance is given out twice and the next prepareVlcInstance
    // starts afresh.
    future = {};
    if (!prepared || !prepared->instance)
        return nullptr;
    if (prepared->engineDir == engineDir && prepared->args == args)
        return prepared->instance;
    prepared->api->libvlc_release(prepared->instance);
    return nullptr;
}

} // namespace player::detail
