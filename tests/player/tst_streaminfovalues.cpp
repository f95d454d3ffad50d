/*
 * Pins the texts shown for a stream's technical values, where a dash usually stands for a value
 * that cannot be shown. Each table function ending in "_data" feeds the slot of the same name,
 * which runs once per row, fetches its inputs by column name and compares the result with the
 * expected text column. Small formatters are checked first, one value at a time. The last two
 * tables then check the functions that assemble such texts into whole lists, from a set of tracks
 * or a statistics snapshot, so a change to a formatter can also fail there.
 */
#include "player/overlays/streaminfovalues.h"

#include <QtTest>

#include <limits>

using namespace player;

namespace {

// Sets only the type, size and sample aspect ratio, with square pixels by default. Everything else
// keeps its TrackInfo default, so a test that needs a codec or frame rate must fill it in
// afterwards.
TrackInfo video(int w, int h, int sarNum = 1, int sarDen = 1)
{
    TrackInfo t;
    t.type = 1;
    t.width = w;
    t.height = h;
    t.sarNum = sarNum;
    t.sarDen = sarDen;
    return t;
}

} // namespace

class TestStreamInfoValues : public QObject {
    Q_OBJECT

private slots:
    void streamType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("live") << 0 << "Live";
        QTest::newRow("movie") << 1 << "Movie";
        QTest::newRow("series") << 2 << "Series";
        QTest::newRow("timeshift") << 3 << "Timeshift";
        // Types 0 to 3 have names; 4 and -1 sit just outside that range on either side and must
        // give a dash.
        QTest::newRow("none") << 4 << "-";
        QTest::newRow("negative") << -1 << "-";
    }
    void streamType()
    {
        QFETCH(int, type);
        QTEST(streamTypeText(type), "text");
    }

    void bitrate_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // The input is multiplied by 8000 to reach kbps: 0.1 gives 800 kbps and 0.6 gives 4800,
        // shown as 4.8 Mbps.
        QTest::newRow("0.1") << 0.1f << "800 kbps";
        QTest::newRow("0.124") << 0.124f << "992 kbps";
        // 0.1249 becomes 999.2 kbps, which is still below the switch to Mbps at 1000. The next row
        // is the switch itself, and 0.125 has an exact float form, so no rounding error blurs the
        // boundary.
        QTest::newRow("just below a megabit") << 0.1249f << "999 kbps";
        QTest::newRow("exactly 1 Mbps") << 0.125f << "1.0 Mbps";
        QTest::newRow("0.6") << 0.6f << "4.8 Mbps";
        QTest::newRow("zero") << 0.f << "-";
        QTest::newRow("negative") << -0.5f << "-";
        // NaN fails every ordered comparison, so a plain "value <= 0" test would let it through to
        // the formatting.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "-";
    }
    void bitrate()
    {
        QFETCH(float, value);
        QTEST(formatBitrate(value), "text");
    }

    void dataSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Half a KiB rounds up to 1, while 511 bytes fall just short of half and round down to 0
        // KiB. That is not a dash, because some data was counted.
        QTest::newRow("512 B") << qint64(512) << "1 KiB";
        QTest::newRow("511 B") << qint64(511) << "0 KiB";
        QTest::newRow("1 MiB") << qint64(1048576) << "1.0 MiB";
        // The unit follows from the byte count before rounding. This value is 1023.999 KiB, so it
        // prints as 1024 KiB and does not move on to 1.0 MiB.
        QTest::newRow("just below 1 MiB") << qint64(1048575) << "1024 KiB";
        QTest::newRow("1 GiB") << qint64(1073741824) << "1.00 GiB";
        // The cast on the first factor makes the whole sum 64-bit. Five GiB plus half a GiB would
        // overflow an int.
        QTest::newRow("beyond 32 bits") << qint64(5) * 1073741824 + 1073741824 / 2 << "5.50 GiB";
        QTest::newRow("zero") << qint64(0) << "-";
        QTest::newRow("negative") << qint64(-1) << "-";
    }
    void dataSize()
    {
        QFETCH(qint64, bytes);
        QTEST(formatDataSize(bytes), "text");
    }

    void frameRate_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addColumn<QString>("text");
        QTest::newRow("25/1") << 25 << 1 << "25 FPS";
        // Rates are rounded to two decimals, 29.970 to 29.97 and 23.976 to 23.98, and trailing
        // zeros after the point are dropped, so 12.50 reads 12.5.
        QTest::newRow("30000/1001") << 30000 << 1001 << "29.97 FPS";
        QTest::newRow("24000/1001") << 24000 << 1001 << "23.98 FPS";
        QTest::newRow("50/2") << 50 << 2 << "25 FPS";
        QTest::newRow("25/2 keeps one decimal") << 25 << 2 << "12.5 FPS";
        // Guards the zero trimming: it may only touch the decimals, or 100 would shrink to 1.
        QTest::newRow("100/1 keeps its zeros") << 100 << 1 << "100 FPS";
        QTest::newRow("0/0") << 0 << 0 << "-";
        QTest::newRow("no denominator") << 25 << 0 << "-";
        QTest::newRow("negative") << -25 << 1 << "-";
    }
    void frameRate()
    {
        QFETCH(int, num);
        QFETCH(int, den);
        QTEST(formatFrameRate(num, den), "text");
    }

    void aspectRatio_data()
    {
        QTest::addColumn<TrackInfo>("track");
        QTest::addColumn<QString>("text");
        QTest::newRow("1080p square") << video(1920, 1080) << "16:9";
        // The shape on screen is width times sarNum against height times sarDen. Here that is
        // 11520:8640, and dividing both by their common divisor 2880 leaves 4:3.
        QTest::newRow("PAL 16:15") << video(720, 576, 16, 15) << "4:3";
        QTest::newRow("anamorphic 1440") << video(1440, 1080, 4, 3) << "16:9";
        // An unset sample aspect ratio counts as 1:1. Multiplying by the zeros would leave nothing
        // to reduce.
        QTest::newRow("sar 0:0 is square") << video(1920, 1080, 0, 0) << "16:9";
        QTest::newRow("coprime") << video(1279, 719) << "1279:719";
        // The width product is 65,535,000,000, beyond 32 bits, so the multiplication has to be
        // done in a wider type.
        QTest::newRow("large values stay exact") << video(65535, 65535, 1000000, 1) << "1000000:1";
        QTest::newRow("no width") << video(0, 1080) << "-";
        QTest::newRow("no height") << video(1920, 0) << "-";
    }
    void aspectRatio()
    {
        QFETCH(TrackInfo, track);
        QTEST(formatAspectRatio(track), "text");
    }

    void channelsAndSampleRate_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("channelText");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("rateText");
        QTest::newRow("mono 48k") << 1 << "Mono" << 48000 << "48 kHz";
        QTest::newRow("stereo 44.1k") << 2 << "Stereo" << 44100 << "44.1 kHz";
        // A rate that is not a whole number of kHz keeps one decimal even if it rounds to zero:
        // 11.025 reads 11.0, while 48000 divides evenly and reads 48.
        QTest::newRow("3 ch 11.025k") << 3 << "3 ch" << 11025 << "11.0 kHz";
        QTest::newRow("5.1 none") << 6 << "5.1" << 0 << "-";
        QTest::newRow("7.1 negative rate") << 8 << "7.1" << -8000 << "-";
        QTest::newRow("zero channels, 22.05k") << 0 << "-" << 22050 << "22.1 kHz";
        // Only a count of zero gives a dash. A negative count falls through to the general "ch"
        // form, unlike a negative rate.
        QTest::newRow("negative channels") << -1 << "-1 ch" << 8000 << "8 kHz";
    }
    void channelsAndSampleRate()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        // A failed QTEST leaves the function at once, so the sample rate is only compared when the
        // channel text was right.
        QTEST(formatChannels(channels), "channelText");
        QTEST(formatSampleRate(rate), "rateText");
    }

    void bufferPercent_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("over") << 101.2f << "100%";
        QTest::newRow("negative") << -3.f << "0%";
        // 42.5 is exact in a float, so this is a true tie: it goes up to 43, not to the even 42.
        QTest::newRow("half rounds away") << 42.5f << "43%";
        QTest::newRow("99.6") << 99.6f << "100%";
        // Out-of-range and NaN input is pulled into 0 to 100 here, so this formatter gives no
        // dash.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "0%";
    }
    void bufferPercent()
    {
        QFETCH(float, percent);
        QTEST(formatBufferPercent(percent), "text");
    }

    void trackDetails_data()
    {
        QTest::addColumn<StreamTracks>("tracks");
        QTest::addColumn<QStringList>("texts");
        // One dash for each detail row. The written-out lists below have seven entries in a fixed
        // order: size, aspect ratio, frame rate, video codec, audio codec, channels, sample rate.
        // A new row means changing them as well.
        const QStringList dashes(kTrackDetailRows, "-");

        TrackInfo v = video(1920, 1080);
        v.frameRateNum = 30000;
        v.frameRateDen = 1001;
        v.codec = "H264 - MPEG-4 AVC (part 10) (h264)";
        TrackInfo a;
        a.type = 0;
        a.codec = "MPEG AAC Audio (mp4a)";
        a.channels = 2;
        a.sampleRate = 44100;
        TrackInfo second = video(640, 480);
        TrackInfo secondAudio = a;
        secondAudio.channels = 6;
        TrackInfo text;
        text.type = 2;
        text.codec = "Text subtitles";

        QTest::newRow("empty") << StreamTracks{} << dashes;
        QTest::newRow("only a subtitle") << StreamTracks{text} << dashes;
        // The subtitle comes first and must be skipped. The second video and the six-channel audio
        // come later and must not replace the values already taken from the first of their kind.
        QTest::newRow("first of each kind, any order")
            << StreamTracks{text, a, v, second, secondAudio}
            << QStringList{"1920x1080", "16:9", "29.97 FPS", "H264 - MPEG-4 AVC (part 10) (h264)",
                           "MPEG AAC Audio (mp4a)", "Stereo", "44.1 kHz"};
        QTest::newRow("audio only") << StreamTracks{a}
                                    << QStringList{"-", "-", "-", "-", "MPEG AAC Audio (mp4a)", "Stereo", "44.1 kHz"};
        TrackInfo bare;
        bare.type = 1;
        // Once a video track exists its codec is passed on as it is, so an unset one gives an
        // empty text. The dashes in the audio rows mean that there is no such track.
        QTest::newRow("video without values") << StreamTracks{bare}
                                              << QStringList{"-", "-", "-", "", "-", "-", "-"};
    }
    void trackDetails()
    {
        QFETCH(StreamTracks, tracks);
        QTEST(trackDetailTexts(tracks), "texts");
    }

    void stats_data()
    {
        QTest::addColumn<StatsSnapshot>("stats");
        QTest::addColumn<QStringList>("texts");
        // The counters all differ, so two fields swapped in the output would make the comparison
        // fail.
        StatsSnapshot s;
        s.valid = true;
        s.inputBitrate = 0.6f;
        s.demuxBitrate = 0.1f;
        s.bufferingPercent = 101.2f;
        s.lostPictures = 3;
        s.displayedPictures = 1500;
        s.lostAudioBuffers = 2;
        s.demuxCorrupted = 4;
        s.demuxDiscontinuity = 1;
        s.decodedVideo = 1503;
        s.decodedAudio = 2048;
        s.readBytes = 1048576;
        QTest::newRow("valid") << s
                               << QStringList{"4.8 Mbps", "800 kbps", "100%", "3", "1500", "2",
                                              QString::fromUtf8("4 corr \u00b7 1 disc"), "v 1503 / a 2048", "1.0 MiB"};
        // Counters print a plain 0, since nothing lost is a real result. Bitrates and read bytes
        // go through formatters that turn zero into a dash, and the negative buffer value is
        // raised to 0%.
        StatsSnapshot zero;
        zero.valid = true;
        zero.bufferingPercent = -3;
        QTest::newRow("valid, all zero")
            << zero
            << QStringList{"-", "-", "0%", "0", "0", "0", QString::fromUtf8("0 corr \u00b7 0 disc"), "v 0 / a 0", "-"};
        // The earlier row holds its own copy, so changing the flag here does not affect it. All
        // the numbers stay set, which shows that the flag alone turns every row into a dash.
        s.valid = false;
        QTest::newRow("invalid keeps nothing") << s << QStringList(kStatsRows, "-");
    }
    void stats()
    {
        QFETCH(StatsSnapshot, stats);
        QTEST(statsTexts(stats), "texts");
    }
};

QTEST_GUILESS_MAIN(TestStreamInfoValues)
#include "tst_streaminfovalues.moc"
