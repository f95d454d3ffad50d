#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The running executable's full path as the system reports it, without Qt's
// application object; empty when unknown or longer than 4095 bytes.
[[nodiscard]] QString executablePathFromSystem();
// The executable path with native separators (the application's when it exists).
[[nodiscard]] QString currentExecutablePath();

// True when the process runs with administrator rights (effective user root).
[[nodiscard]] bool isProcessElevated();

struct MemoryStatus {
    quint64 totalBytes = 0;
    quint64 availableBytes = 0;
};

// Processor model name, trimmed; empty when unknown.
[[nodiscard]] QString processorName();
[[nodiscard]] QString processorNameFromCpuinfo(const QByteArray &cpuinfo);

[[nodiscard]] std::optional<MemoryStatus> memoryStatus();
[[nodiscard]] std::optional<MemoryStatus> memoryStatusFromMeminfo(const QByteArray &meminfo);

// Kernel release (the system's build text); empty when unknown.
[[nodiscard]] QString osBuild();

// One "<description> vram=<MiB>MB" line per hardware graphics adapter.
[[nodiscard]] QStringList graphicsAdapterLines();
// Same, from a DRM class folder (normally /sys/class/drm) and a PCI name
// database (normally /usr/share/misc/pci.ids, may be missing).
[[nodiscard]] QStringList graphicsAdapterLinesFrom(const QString &drmClassDir, const QString &pciIdsPath);

// Firewall state as "name=on|off" pairs, or "unknown" when it cannot be read.
[[nodiscard]] QString firewallProfiles();
// Registered antivirus products joined by ", "; empty when none is known.
[[nodiscard]] QString antivirusProducts();

// Folders under which a copy of the program counts as installed.
[[nodiscard]] QStringList installPrefixes();

} // namespace platform
