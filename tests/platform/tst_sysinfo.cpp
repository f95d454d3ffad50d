/*
 * Feeds fixed text and a made-up device tree to the platform's system information readers and
 * compares what they return. The processor and memory tests are driven by data rows that hold file
 * contents in the form of /proc/cpuinfo and /proc/meminfo, so they do not depend on the machine.
 * The graphics test first builds its folders and links with makeCard() and then passes their paths
 * in. Only the executable path test asks the running system itself.
 */
#include "platform/sysinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestSysInfo : public QObject {
    Q_OBJECT

private slots:
    void processorName_data();
    void processorName();
    void memory_data();
    void memory();
    void graphicsAdapters();
    void executablePath();
};

void TestSysInfo::processorName_data()
{
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<QString>("name");

    // The first "model name" wins and its surrounding blanks are trimmed; the second processor's
    // "other" must not show.
    QTest::newRow("x86") << QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t:   Intel(R) Core(TM) "
                                       "i7-8650U CPU @ 1.90GHz  \nflags\t\t: fpu\n\nprocessor\t: 1\nmodel name\t: other\n")
                         << QStringLiteral("Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz");
    QTest::newRow("arm board") << QByteArray("processor\t: 0\nBogoMIPS\t: 108.00\nCPU part\t: 0xd08\n\nHardware\t: BCM2835\n")
                               << QStringLiteral("BCM2835");
    QTest::newRow("empty model falls to next key")
        << QByteArray("model name\t:\nProcessor\t: ARMv7 Processor rev 4 (v7l)\n")
        << QStringLiteral("ARMv7 Processor rev 4 (v7l)");
    QTest::newRow("nothing") << QByteArray() << QString();
}

void TestSysInfo::processorName()
{
    QFETCH(QByteArray, cpuinfo);
    QFETCH(QString, name);
    QCOMPARE(platform::processorNameFromCpuinfo(cpuinfo), name);
}

void TestSysInfo::memory_data()
{
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint64>("totalMb");
    QTest::addColumn<quint64>("availMb");

    // Amounts are whole MiB rounded down: 16303428 / 1024 = 15921.3 gives 15921, and 8151714 /
    // 1024 = 7960.7 gives 7960.
    QTest::newRow("current kernel") << QByteArray("MemTotal:       16303428 kB\nMemFree:         1000000 kB\n"
                                                  "MemAvailable:    8151714 kB\n")
                                    << true << quint64(15921) << quint64(7960);
    QTest::newRow("old kernel without MemAvailable")
        << QByteArray("MemTotal:  2097152 kB\nMemFree:  1048576 kB\n") << true << quint64(2048) << quint64(1024);
    QTest::newRow("no total") << QByteArray("MemFree:  1048576 kB\n") << false << quint64(0) << quint64(0);
    QTest::newRow("garbage") << QByteArray("MemTotal: lots\n") << false << quint64(0) << quint64(0);
}

void TestSysInfo::memory()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(bool, valid);
    QFETCH(quint64, totalMb);
    QFETCH(quint64, availMb);
    const std::optional<platform::MemoryStatus> status = platform::memoryStatusFromMeminfo(meminfo);
    QCOMPARE(status.has_value(), valid);
    if (status) {
        QCOMPARE(status->totalBytes >> 20, totalMb);
        QCOMPARE(status->availableBytes >> 20, availMb);
    }
}

namespace {

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed QVERIFY marks the test as failed but returns from this helper alone; the calling
    // test runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A card folder as the kernel lays it out: device/{vendor,device,driver ->}.
void makeCard(const QString &root, const QString &card, const QByteArray &vendor, const QByteArray &device,
              const QString &driver, const QByteArray &vram = {})
{
    // The attribute files sit in a separate devices folder and are reached through the card's
    // "device" link under drm and, from there, the "driver" link. The reader therefore has to
    // follow links, and the driver's name is that of the folder its link leads to.
    const QString dev = root + QStringLiteral("/devices/") + card;
    writeFile(dev + QStringLiteral("/vendor"), vendor + '\n');
    writeFile(dev + QStringLiteral("/device"), device + '\n');
    if (!vram.isEmpty())
        writeFile(dev + QStringLiteral("/mem_info_vram_total"), vram + '\n');
    QDir().mkpath(root + QStringLiteral("/drivers/") + driver);
    QFile::link(root + QStringLiteral("/drivers/") + driver, dev + QStringLiteral("/driver"));
    QDir().mkpath(root + QStringLiteral("/drm/") + card);
    QFile::link(dev, root + QStringLiteral("/drm/") + card + QStringLiteral("/device"));
}

} // namespace

void TestSysInfo::graphicsAdapters()
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    makeCard(root, QStringLiteral("card0"), "0x10de", "0x1c82", QStringLiteral("nvidia"));
    // Ids of zero name no PCI device, so this card has no line in the expected list.
    makeCard(root, QStringLiteral("card1"), "0x0000", "0x0000", QStringLiteral("simpledrm"));
    // Created out of numeric order and expected last: cards sort by number, while text order would
    // put card10 before card2.
    makeCard(root, QStringLiteral("card10"), "0x1002", "0x73bf", QStringLiteral("amdgpu"), "17163091968");
    makeCard(root, QStringLiteral("card2"), "0x8086", "0x9999", QStringLiteral("i915"));
    makeCard(root, QStringLiteral("card3"), "0x1af4", "0x1050", QStringLiteral("virtio-pci"), "1048576");
    // A connector and a render node share the folder with the cards and must not be listed.
    QDir().mkpath(root + QStringLiteral("/drm/card0-HDMI-A-1"));
    QDir().mkpath(root + QStringLiteral("/drm/renderD128"));
    // Vendors start at the margin, devices after one tab, subsystems after two. A loose match
    // would pick up 1c81 or the subsystem line.
    writeFile(root + QStringLiteral("/pci.ids"),
              "# comment\n"
              "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
              "\t73bf  Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]\n"
              "\t\t1002 0e3a  subsystem line\n"
              "10de  NVIDIA Corporation\n"
              "\t1c81  GP107 [GeForce GTX 1050]\n"
              "\t1c82  GP107 [GeForce GTX 1050 Ti]\n"
              "8086  Intel Corporation\n"
              "1af4  Odd %2 Vendor\n");

    // Where the vendor is known but the device is not, the vendor name is followed by both ids.
    // Memory is in MiB, 17163091968 / 1048576 = 16368, and 0 where the card has no vram file.
    const QStringList expected{
        QStringLiteral("NVIDIA Corporation GP107 [GeForce GTX 1050 Ti] (nvidia) vram=0MB"),
        QStringLiteral("Intel Corporation 8086:9999 (i915) vram=0MB"), // device unknown to the database
        QStringLiteral("Odd %2 Vendor 1af4:1050 (virtio-pci) vram=1MB"), // a place marker in a name stays text
        QStringLiteral("Advanced Micro Devices, Inc. [AMD/ATI] Navi 21 [Radeon RX 6800/6800 XT / 6900 XT] (amdgpu) "
                       "vram=16368MB"),
    };
    QCOMPARE(platform::graphicsAdapterLinesFrom(root + QStringLiteral("/drm"), root + QStringLiteral("/pci.ids")),
             expected);

    // Without the name database the ids stand in.
    QCOMPARE(platform::graphicsAdapterLinesFrom(root + QStringLiteral("/drm"), root + QStringLiteral("/none")).first(),
             QStringLiteral("10de:1c82 (nvidia) vram=0MB"));
    // No DRM at all (a container): no lines.
    QVERIFY(platform::graphicsAdapterLinesFrom(root + QStringLiteral("/absent"), QString()).isEmpty());
}

void TestSysInfo::executablePath()
{
    const QString path = platform::executablePathFromSystem();
    QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

// applicationFilePath() needs an application object; this macro makes a QCoreApplication, which
// needs no display.
QTEST_GUILESS_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
