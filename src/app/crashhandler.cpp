#include "app/crashhandler.h"

#include "logger/logger.h"
#include "platform/crash.h"
#include "platform/privatefiles.h"
#include "product/product.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

QString g_cachedDirectory; // written once by installCrashHandler, before any other thread exists

void writeStderr(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stderr);
    std::fflush(stderr);
}

void logReport(const QString &tag, const QString &path, bool ok)
{
    qCCritical(logger::lcSystem()).noquote()
        << QStringLiteral("crash reason=\"%1\" ok=\"%2\" dump=\"%3\"")
               .arg(tag, ok ? QStringLiteral("yes") : QStringLiteral("no"), path);
}

// Writer thread: the standard-error line is already out; this adds the log line.
void onReportWritten(const char *tag, const char *path, bool ok)
{
    if (!path || !path[0]) {
        qCCritical(logger::lcSystem()).noquote()
            << QStringLiteral("minidump path unavailable tag=\"%1\"").arg(QString::fromUtf8(tag));
        return;
    }
    logReport(QString::fromUtf8(tag), QString::fromLocal8Bit(path), ok);
}

bool resolveFolder(char *buffer, std::size_t size)
{
    const QByteArray dir = QFile::encodeName(crashDirectory());
    if (dir.isEmpty() || std::size_t(dir.size()) >= size)
        return false;
    std::memcpy(buffer, dir.constData(), size_t(dir.size()) + 1);
    return true;
}

} // namespace

QString crashDirectory()
{
    // Built from the product's names, not the application's: the handler is
    // installed before they are set, and the generic data folder (shared with
    // every other program) must never receive reports or have its mode changed.
    // Without a data folder there is no safe place: no reports then.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    const QString dir = QDir(base).filePath(QStringLiteral("%1/%2/crashes")
                                                .arg(QLatin1String(product::kOrganization),
                                                     QLatin1String(product::kName)));
    // Reports hold memory and addresses: for the user's eyes only. Only this
    // last folder is ours to tighten; the ones above are made as usual.
    platform::makePrivateFolder(dir);
    return dir;
}

QString crashDumpPath(const QString &tag)
{
    const QString dir = g_cachedDirectory.isEmpty() ? crashDirectory() : g_cachedDirectory;
    if (dir.isEmpty())
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    return QDir(dir).filePath(QStringLiteral("crash-%1-%2.dmp").arg(stamp, tag));
}

void reportCrash(const QString &tag, const QString &path, bool ok)
{
    writeStderr(QStringLiteral("[CRASH] %1 \u00b7 ok=%2 \u00b7 dump=%3\n")
                    .arg(tag, ok ? QStringLiteral("yes") : QStringLiteral("no"), path));
    logReport(tag, path, ok);
}

bool writeCrashDump(const QString &tag, const void *exceptionInfo)
{
    return platform::requestCrashReport(tag.toUtf8().constData(), exceptionInfo);
}

void installCrashHandler()
{
    static std::atomic<bool> installed{false};
    if (installed.exchange(true))
        return;
    g_cachedDirectory = crashDirectory();
    const QByteArray folder = QFile::encodeName(g_cachedDirectory);

    platform::CrashSetup setup;
    setup.folder = folder.constData();
    setup.onReport = onReportWritten;
    setup.resolveFolder = resolveFolder;
    if (!platform::installCrashHandling(setup)) {
        qCWarning(logger::lcSystem()).noquote()
            << QStringLiteral("crash dumper thread start failed dumps disabled dir=\"%1\"").arg(g_cachedDirectory);
    }
    writeStderr(QStringLiteral("[CRASH] handler installed (dumper thread armed) \u00b7 dumps -> %1\n")
                    .arg(g_cachedDirectory));
    qCInfo(logger::lcSystem()).noquote() << QStringLiteral("crash handler installed dumps=\"%1\"").arg(g_cachedDirectory);
}

} // namespace app
