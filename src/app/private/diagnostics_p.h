#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

namespace util {

// The facts of one diagnostics block; copied into the pool job and back.
struct Info {
    QString appVersion;
    QString os;
    QString arch;
    QString cpu;
    quint64 memTotalMb = 0;
    quint64 memAvailMb = 0;
    QStringList gpus;
    QString firewall;
    QString antivirus;
    QStringList network;
    QStringList displays;
    QString installKind; // "installed" or "portable"
    bool elevated = false;
    QString buildConfig;
};

// What the adapter lines need of a network interface.
struct AdapterFacts {
    QString name;
    bool up = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

[[nodiscard]] Info collectGuiThreadInfo();
[[nodiscard]] Info completeInfo(Info info);
[[nodiscard]] QStringList formatInfoLines(const Info &info);

[[nodiscard]] QStringList networkAdapterLines();
[[nodiscard]] QStringList networkAdapterLines(const QList<AdapterFacts> &adapters);
[[nodiscard]] QString processorName();
// The system's build text, appended to the OS name (the kernel release here);
// empty when unknown.
[[nodiscard]] QString windowsBuild();
[[nodiscard]] QStringList graphicsAdapterLines();
[[nodiscard]] QString firewallProfiles();
[[nodiscard]] QString antivirusProducts();

// "<name> <w>x<h> dpr=<ratio> hz=<rate>"; size in device-independent pixels.
[[nodiscard]] QString displayLine(const QString &name, int width, int height, qreal devicePixelRatio,
                                  qreal refreshRate);
// "installed" when appDir lies under one of the prefixes (case and separators
// ignored), else "portable".
[[nodiscard]] QString installKindFor(const QString &appDir, const QStringList &prefixes);

} // namespace util
