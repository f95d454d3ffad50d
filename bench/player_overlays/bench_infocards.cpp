// The stream information card's once-a-second statistics, and the per-playlist
// video settings store in a settings file holding 500 playlists.
#include "player/overlays/streaminfooverlay.h"
#include "settings/videosettingsgroup.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QSettings>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

player::StatsSnapshot snapshot(int second)
{
    player::StatsSnapshot s;
    s.valid = true;
    s.inputBitrate = 0.6f + float(second % 7) * 0.01f; // "4.8 Mbps" .. "5.3 Mbps": same width
    s.demuxBitrate = 0.55f;
    s.readBytes = 600LL * 1048576 + qint64(second) * 620000;
    s.displayedPictures = 50000 + second * 25;
    s.decodedVideo = 50000 + second * 25;
    s.decodedAudio = 80000 + second * 47;
    s.lostPictures = 3;
    s.bufferingPercent = 100;
    return s;
}

struct VisibleCard {
    QWidget player;
    player::StreamInfoOverlay *card;
    VisibleCard()
        : card(new player::StreamInfoOverlay(&player))
    {
        player.resize(1280, 720);
        card->setSource(0, QStringLiteral("News HD"), QStringLiteral("http://panel.example/live/u/p/1.ts"));
        player::TrackInfo v;
        v.type = 1;
        v.width = 1920;
        v.height = 1080;
        v.frameRateNum = 25;
        v.frameRateDen = 1;
        v.codec = QStringLiteral("H264 - MPEG-4 AVC (part 10) (avc1)");
        card->setTrackDetails({v});
        card->setStats(snapshot(0));
        card->fitToArea(player.size());
        player.show();
        card->open();
        QApplication::processEvents();
    }
};

// One statistics update as the player makes it, with the event loop turn that
// lays out and paints what changed.
void BM_StreamInfoSetStats(benchmark::State &state)
{
    VisibleCard rig;
    int second = 0;
    for (auto _ : state) {
        rig.card->setStats(snapshot(++second));
        rig.card->setBufferPercent(100);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StreamInfoSetStats)->Unit(benchmark::kMicrosecond);

// For comparison: the same card laid out whole once per update.
void BM_StreamInfoWholeRelayout(benchmark::State &state)
{
    VisibleCard rig;
    int second = 0;
    for (auto _ : state) {
        rig.card->setStats(snapshot(++second));
        rig.card->layout()->invalidate();
        rig.card->layout()->activate();
        rig.card->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StreamInfoWholeRelayout)->Unit(benchmark::kMicrosecond);

constexpr int kGroups = 500;

player::VideoSettings record(int i)
{
    player::VideoSettings v;
    v.aspect = QStringLiteral("16:9");
    v.crop = i % 2 ? QStringLiteral("fill") : QString();
    v.adjustOn = true;
    v.adjust = {{1, 1.1}, {2, 0.9 + i % 10 * 0.01}, {4, 1.3}, {5, 1.0}};
    v.deinterlace = QStringLiteral("yadif");
    v.deinterlaceState = 1;
    v.eqEnabled = true;
    v.eqPreset = -1;
    v.eqPreamp = 2.5f;
    for (int b = 0; b < 10; ++b)
        v.eqBands.append(float(b) - 4.5f);
    return v;
}

QString id(int i)
{
    return QStringLiteral("playlist-%1").arg(i, 4, 10, QLatin1Char('0'));
}

void fillGroups()
{
    // The store's file is a temporary one, never the user's.
    static const auto env = std::make_unique<orvanto::test::TestEnv>();
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    for (int i = 0; i < kGroups; ++i)
        player::saveVideoSettings(id(i), record(i));
}

void BM_VideoSettingsSave(benchmark::State &state)
{
    fillGroups();
    int i = 0;
    for (auto _ : state) {
        player::saveVideoSettings(id(i % kGroups), record(i + 1));
        ++i;
    }
}
BENCHMARK(BM_VideoSettingsSave)->Unit(benchmark::kMillisecond);

void BM_VideoSettingsLoad(benchmark::State &state)
{
    fillGroups();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(player::loadVideoSettings(id(i++ % kGroups)));
}
BENCHMARK(BM_VideoSettingsLoad)->Unit(benchmark::kMicrosecond);

// A load after the file changed on disk (another instance saved): the whole
// file is parsed again.
void BM_VideoSettingsLoadAfterChange(benchmark::State &state)
{
    fillGroups();
    const QString path = QSettings().fileName();
    QFile file(path);
    QDateTime stamp = QFileInfo(path).lastModified();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stamp = stamp.addSecs(2);
        if (file.open(QIODevice::ReadWrite)) {
            file.setFileTime(stamp, QFileDevice::FileModificationTime);
            file.close();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(player::loadVideoSettings(id(i++ % kGroups)));
    }
}
BENCHMARK(BM_VideoSettingsLoadAfterChange)->Unit(benchmark::kMicrosecond);

} // namespace
namespace {
// The floor: one changed value and a flush of the same file.
void BM_SettingsFlushFloor(benchmark::State &state)
{
    fillGroups();
    int i = 0;
    for (auto _ : state) {
        QSettings s;
        s.setValue(QStringLiteral("bench/touch"), ++i);
        s.sync();
    }
    state.counters["fileKiB"] = double(QFileInfo(QSettings().fileName()).size()) / 1024.0;
}
BENCHMARK(BM_SettingsFlushFloor)->Unit(benchmark::kMillisecond);
} // namespace
