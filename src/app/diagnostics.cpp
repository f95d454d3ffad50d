/*
 * Collects facts about the program and the machine and writes them to the log as short lines.
 * logSystemInfo() drives it: the screen and application facts are gathered on the calling thread,
 * completeInfo() adds the rest on a pool thread, and formatInfoLines() turns the result into text
 * once that is done. An Info is handed from step to step by value, so the threads share no state.
 * The remaining functions supply single values, several of them straight from the platform layer.
 */
#include "app/diagnostics.h"

#include "app/private/diagnostics_p.h"
#include "logger/logger.h"
#include "platform/sysinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QSysInfo>
#include <QtConcurrent/QtConcurrentRun>


namespace util {

namespace {

// Brings paths to one form for comparison only: "C:\Program Files\" becomes "c:/program files".
// Case is ignored on every system.
QString comparable(const QString &path)
{
    // Either separator: ProgramFiles carries backslashes even where "/" is native.
    QString p = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).toLower();
    // The size check keeps a lone "/" from shrinking to an empty text.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

} // namespace

QString displayLine(const QString &name, int width, int height, qreal devicePixelRatio, qreal refreshRate)
{
    // One arg() call: a name holding "%2" must not take the later values.
    return QStringLiteral("%1 %2x%3 dpr=%4 hz=%5")
        .arg(name.isEmpty() ? QStringLiteral("display") : name, QString::number(width), QString::number(height),
             QString::number(devicePixelRatio, 'g', 3), QString::number(qRound64(refreshRate)));
}

// The first prefix that holds appDir decides; with no match, or an empty list, the answer is
// "portable".
QString installKindFor(const QString &appDir, const QStringList &prefixes)
{
    const QString dir = comparable(appDir);
    for (const QString &prefix : prefixes) {
        const QString p = comparable(prefix);
        // An empty prefix would become "/" in the test below and match every absolute Unix path.
        if (p.isEmpty())
            continue;
        // At a folder boundary: "/opt/app" is under "/opt", "/optimus" is not.
        if (dir == p || dir.startsWith(p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/')))
            return QStringLiteral("installed");
    }
    return QStringLiteral("portable");
}

// Has to run on the GUI thread because it reads the screens. Fills only part of Info;
// completeInfo() does the rest.
Info collectGuiThreadInfo()
{
    Info info;
    info.appVersion = QCoreApplication::applicationVersion();
    info.os = QSysInfo::prettyProductName();
    info.arch = QSysInfo::currentCpuArchitecture();
    // A program without a GUI application object has no screens to ask for, so displays is left
    // alone.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (const QScreen *screen : screens) {
            const QRect g = screen->geometry();
            info.displays << displayLine(screen->name(), g.width(), g.height(), screen->devicePixelRatio(),
                                         screen->refreshRate());
        }
    }
    info.installKind = installKindFor(QCoreApplication::applicationDirPath(), platform::installPrefixes());
    info.buildConfig = QStringLiteral("release");
    return info;
}

// Works on plain facts, without asking the system, so it can be called with made-up adapters.
// Adapters that are down, loopback or without an IPv4 address get no line; several addresses of
// one adapter share a line, separated by commas.
QStringList networkAdapterLines(const QList<AdapterFacts> &adapters)
{
    QStringList lines;
    for (const AdapterFacts &a : adapters) {
        if (!a.up || a.loopback)
            continue;
        QStringList ips;
        for (const QHostAddress &address : a.addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                ips << address.toString();
        }
        if (!ips.isEmpty())
            lines << QStringLiteral("%1 ip=%2").arg(a.name, ips.join(QLatin1Char(',')));
    }
    return lines;
}

// Copies every interface unfiltered; the choice of which to show is made in the overload above.
QStringList networkAdapterLines()
{
    QList<AdapterFacts> adapters;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        AdapterFacts a;
        a.name = iface.humanReadableName();
        a.up = iface.flags().testFlag(QNetworkInterface::IsUp);
        a.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &e : entries)
            a.addresses << e.ip();
        adapters << a;
    }
    return networkAdapterLines(adapters);
}

QString processorName()
{
    return platform::processorName();
}

// Returns whatever the platform layer reports as the build. When that is empty, completeInfo()
// leaves the system name as it is.
QString windowsBuild()
{
    return platform::osBuild();
}

QStringList graphicsAdapterLines()
{
    return platform::graphicsAdapterLines();
}

QString firewallProfiles()
{
    return platform::firewallProfiles();
}

QString antivirusProducts()
{
    return platform::antivirusProducts();
}

bool isProcessElevated()
{
    return platform::isProcessElevated();
}

// Runs on a pool thread, so it must not touch screens or other GUI objects. It works on its own
// copy and returns it.
Info completeInfo(Info info)
{
    info.network = networkAdapterLines();
    info.cpu = processorName();
    // Without a reading, both memory fields keep the values they came with.
    if (const std::optional<platform::MemoryStatus> mem = platform::memoryStatus()) {
        // Shifting by 20 divides by 1048576 and rounds down: 17179869184 bytes become 16384 MB.
        info.memTotalMb = mem->totalBytes >> 20;
        info.memAvailMb = mem->availableBytes >> 20;
    }
    const QString build = windowsBuild();
    if (!build.isEmpty())
        info.os = QStringLiteral("%1 build=%2").arg(info.os, build);
    info.elevated = isProcessElevated();
    info.gpus = graphicsAdapterLines();
    info.firewall = firewallProfiles();
    info.antivirus = antivirusProducts();
    return info;
}

// The order of the lines is fixed. An unknown processor, memory size or firewall is left out,
// while a missing graphics adapter or antivirus still gets a line, "gpu=unknown" or
// "antivirus=none".
QStringList formatInfoLines(const Info &info)
{
    QStringList lines;
    lines << QStringLiteral("app version=%1 config=%2").arg(info.appVersion, info.buildConfig);
    lines << QStringLiteral("os=%1 arch=%2").arg(info.os, info.arch);
    if (!info.cpu.isEmpty())
        lines << QStringLiteral("cpu=%1").arg(info.cpu);
    // A total of 0 stands for "not known" here.
    if (info.memTotalMb != 0)
        lines << QStringLiteral("memory total=%1MB available=%2MB")
                     .arg(QString::number(info.memTotalMb), QString::number(info.memAvailMb));
    if (info.gpus.isEmpty())
        lines << QStringLiteral("gpu=unknown");
    for (const QString &gpu : info.gpus)
        lines << QStringLiteral("gpu=%1").arg(gpu);
    if (!info.firewall.isEmpty())
        lines << QStringLiteral("firewall %1").arg(info.firewall);
    lines << QStringLiteral("antivirus=%1").arg(info.antivirus.isEmpty() ? QStringLiteral("none") : info.antivirus);
    for (const QString &n : info.network)
        lines << QStringLiteral("network %1").arg(n);
    for (const QString &d : info.displays)
        lines << QStringLiteral("display %1").arg(d);
    lines << QStringLiteral("run mode=%1 elevated=%2")
                 .arg(info.installKind, info.elevated ? QStringLiteral("true") : QStringLiteral("false"));
    return lines;
}

// Returns before anything is logged; the lines appear later, once the pool thread is done and the
// event loop delivers the result. Call it on the GUI thread, as collectGuiThreadInfo() requires.
void logSystemInfo(QObject *owner)
{
    const Info gui = collectGuiThreadInfo();
    // The parent bounds the watcher's life: if the owner is destroyed first, the watcher goes with
    // it and nothing is logged.
    auto *watcher = new QFutureWatcher<Info>(owner ? owner : QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<Info>::finished, watcher, [watcher] {
        const QStringList lines = formatInfoLines(watcher->result());
        for (const QString &line : lines)
            qCInfo(logger::lcSystem()).noquote() << line;
        // The watcher serves one run and is still emitting its signal here, hence the deferred
        // deletion.
        watcher->deleteLater();
    });
    // Set only after the connection is made, so that a quickly finished run cannot have its signal
    // missed.
    watcher->setFuture(QtConcurrent::run(completeInfo, gui));
}

} // namespace util
