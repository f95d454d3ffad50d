/*
 * Gathers facts about the machine and the running process from /proc, /sys, /etc, the environment
 * and Qt. The parsers for processor, memory and graphics take raw bytes or paths, and thin
 * wrappers feed them the live system's files, so they can also run on sample data. Nothing is kept
 * between calls. A file that cannot be opened reads as empty bytes, which the parsers turn into an
 * empty, nullopt or fallback answer.
 */
#include "platform/sysinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>

#include <algorithm>
#include <climits>
#include <unistd.h>

namespace platform {

namespace {

// Reads at most limit bytes, 1 MiB by default, and silently drops the rest. An empty result can
// mean an empty file or one that would not open.
QByteArray readSmallFile(const QString &path, qint64 limit = 1 << 20)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(limit);
}

QString readTrimmed(const QString &path)
{
    return QString::fromUtf8(readSmallFile(path, 4096)).trimmed();
}

// "0x10de" -> "10de"
QString hexId(const QString &text)
{
    QString id = text.trimmed().toLower();
    if (id.startsWith(QLatin1String("0x")))
        id = id.mid(2);
    return id;
}

// Vendor and device names from the PCI database, looked up only for the ids we need.
QString pciName(const QString &pciIdsPath, const QString &vendor, const QString &device)
{
    QFile f(pciIdsPath);
    if (vendor.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString vendorName;
    bool inVendor = false;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Indentation gives the level in this database: no tab for a vendor, one tab for a device,
        // two tabs for a subsystem of that device.
        if (line.at(0) != '\t') {
            if (inVendor)
                break; // past our vendor's block
            // The id fills the first four characters and the name follows; vendor is already lower
            // case from hexId, so the line's id is lowered to match.
            if (line.size() > 6 && QString::fromLatin1(line.left(4)).toLower() == vendor) {
                inVendor = true;
                vendorName = QString::fromUtf8(line.mid(4)).trimmed();
            }
            continue;
        }
        // The second-character test skips subsystem lines, whose ids could otherwise be taken for
        // devices. In a line of tab, "1c82" and a name, mid(1, 4) is the id and mid(5) the name.
        if (inVendor && line.size() > 6 && line.at(1) != '\t'
            && QString::fromLatin1(line.mid(1, 4)).toLower() == device) {
            return vendorName + QLatin1Char(' ') + QString::fromUtf8(line.mid(5)).trimmed();
        }
    }
    // A device newer than the database: the vendor's name with the ids.
    return vendorName.isEmpty() ? QString() : QStringLiteral("%1 %2:%3").arg(vendorName, vendor, device);
}

} // namespace

QString executablePathFromSystem()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink adds no terminator, so n is the only length. A result of 4096 fills the buffer and
    // may be cut short, so it is refused; 4095 is the longest accepted.
    if (n <= 0 || n > 4095)
        return {};
    return QString::fromLocal8Bit(buffer, int(n));
}

QString currentExecutablePath()
{
    // applicationFilePath needs the application object, so before that exists the path comes from
    // /proc.
    if (QCoreApplication::instance()) {
        const QString path = QCoreApplication::applicationFilePath();
        if (!path.isEmpty())
            return QDir::toNativeSeparators(path);
    }
    return executablePathFromSystem();
}

bool isProcessElevated()
{
    return ::geteuid() == 0;
}

QString processorNameFromCpuinfo(const QByteArray &cpuinfo)
{
    // x86 names the model; ARM boards name the SoC or the CPU instead.
    static const char *const keys[] = {"model name", "Hardware", "Processor", "cpu model", "cpu"};
    const QList<QByteArray> lines = cpuinfo.split('\n');
    // Keys form the outer loop, so their order outranks the order of lines: a "model name" near
    // the end still beats a "Hardware" at the top.
    for (const char *key : keys) {
        for (const QByteArray &line : lines) {
            // Splits at the first colon, so a value may contain more of them; lines with no colon
            // or nothing before it are skipped.
            const int colon = line.indexOf(':');
            if (colon <= 0 || line.left(colon).trimmed() != key)
                continue;
            const QString value = QString::fromUtf8(line.mid(colon + 1)).trimmed();
            if (!value.isEmpty())
                return value;
        }
    }
    return {};
}

QString processorName()
{
    return processorNameFromCpuinfo(readSmallFile(QStringLiteral("/proc/cpuinfo")));
}

// Values are converted from kB to bytes, so "MemTotal: 16384 kB" becomes 16384 * 1024 = 16777216.
// Lines that do not parse as a number are ignored, and only a missing or zero total makes the
// whole result nullopt.
std::optional<MemoryStatus> memoryStatusFromMeminfo(const QByteArray &meminfo)
{
    std::optional<quint64> total;
    std::optional<quint64> available;
    std::optional<quint64> freeKb;
    for (const QByteArray &line : meminfo.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        QByteArray value = line.mid(colon + 1).trimmed();
        if (value.endsWith("kB"))
            value.chop(2);
        bool ok = false;
        const quint64 kb = value.trimmed().toULongLong(&ok);
        if (!ok)
            continue;
        if (key == "MemTotal")
            total = kb * 1024;
        else if (key == "MemAvailable")
            available = kb * 1024;
        else if (key == "MemFree")
            freeKb = kb * 1024;
    }
    if (!total || *total == 0)
        return std::nullopt;
    MemoryStatus status;
    status.totalBytes = *total;
    // Kernels before 3.14 have no MemAvailable; free memory is the nearest reading.
    status.availableBytes = available ? *available : freeKb.value_or(0);
    return status;
}

std::optional<MemoryStatus> memoryStatus()
{
    return memoryStatusFromMeminfo(readSmallFile(QStringLiteral("/proc/meminfo")));
}

QString osBuild()
{
    return QSysInfo::kernelVersion();
}

QStringList graphicsAdapterLinesFrom(const QString &drmClassDir, const QString &pciIdsPath)
{
    QStringList lines;
    QDir drm(drmClassDir);
    // cardN only: connectors (card0-HDMI-A-1) and render nodes share the device.
    QStringList cards = drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [](const QString &c) { return c.contains(QLatin1Char('-')); }),
                cards.end());
    // Compares the number after "card", because as text card10 would sort before card2.
    std::sort(cards.begin(), cards.end(), [](const QString &a, const QString &b) {
        return a.mid(4).toInt() < b.mid(4).toInt();
    });
    for (const QString &card : cards) {
        const QString device = drm.filePath(card) + QStringLiteral("/device");
        // The driver entry is a symlink whose last path part is the driver's name. Without one the
        // name is empty, and the adapter is still listed, just without the suffix.
        const QString driver = QFileInfo(device + QStringLiteral("/driver")).symLinkTarget().section(QLatin1Char('/'), -1);
        // Firmware framebuffers and virtual KMS are the software adapters of this system.
        if (driver == QLatin1String("simpledrm") || driver == QLatin1String("vkms")
            || driver == QLatin1String("simple-framebuffer") || driver == QLatin1String("efifb"))
            continue;
        const QString vendor = hexId(readTrimmed(device + QStringLiteral("/vendor")));
        const QString product = hexId(readTrimmed(device + QStringLiteral("/device")));
        // A device with no readable vendor id cannot be described, so it gets no line.
        if (vendor.isEmpty())
            continue;
        QString description = pciName(pciIdsPath, vendor, product);
        if (description.isEmpty())
            description = QStringLiteral("%1:%2").arg(vendor, product);
        if (!driver.isEmpty())
            description += QStringLiteral(" (%1)").arg(driver);
        // A missing or non-numeric file converts to 0, so the line then says vram=0MB. Shifting by
        // 20 turns bytes into MiB: 8589934592 gives 8192.
        const quint64 vram = readTrimmed(device + QStringLiteral("/mem_info_vram_total")).toULongLong();
        lines << QStringLiteral("%1 vram=%2MB").arg(description, QString::number(vram >> 20));
    }
    return lines;
}

QStringList graphicsAdapterLines()
{
    return graphicsAdapterLinesFrom(QStringLiteral("/sys/class/drm"), QStringLiteral("/usr/share/misc/pci.ids"));
}

QString firewallProfiles()
{
    // The only firewall whose state an unprivileged process can read.
    const QByteArray conf = readSmallFile(QStringLiteral("/etc/ufw/ufw.conf"), 65536);
    // The first ENABLED= line decides, and a value other than yes, bare or in double quotes and in
    // either case, counts as off. An unreadable file has no such line and gives "unknown".
    for (const QByteArray &line : conf.split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith("ENABLED=")) {
            const QByteArray v = t.mid(8).trimmed().toLower();
            return QStringLiteral("ufw=%1").arg(v == "yes" || v == "\"yes\"" ? QStringLiteral("on") : QStringLiteral("off"));
        }
    }
    return QStringLiteral("unknown");
}

QString antivirusProducts()
{
    return {};
}

QStringList installPrefixes()
{
    QStringList prefixes{QStringLiteral("/usr"), QStringLiteral("/opt"), QStringLiteral("/snap")};
    // When this variable is set, its folder goes ahead of the fixed ones.
    const QString programFiles = qEnvironmentVariable("ProgramFiles");
    if (!programFiles.isEmpty())
        prefixes.prepend(programFiles);
    return prefixes;
}

} // namespace platform
