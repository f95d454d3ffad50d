/*
 * Checks media probing, frame grabbing, position spreading and log forwarding, mostly against
 * clips that a local HTTP server hands out. initTestCase makes the clips and starts the one server
 * that the probe and grab tests share; Qt Test runs it before the data functions, so these may
 * already build addresses with url(). The tests call the media functions directly on their own
 * thread and compare the returned structs with the known contents of the clips. The log test works
 * through global state instead: it swaps the Qt message handler for one that fills a list, and
 * puts the old one back before comparing.
 */
#include "clips.h"
#include "media/ffmpeg.h"
#include "media/private/ffmpegcommon.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTcpServer>
#include <QTest>

extern "C" {
#include <libavutil/log.h>
}

using namespace orvanto::test;

namespace {

// Guards g_log, because Qt calls a message handler on whichever thread logs.
QMutex g_logMutex;
QList<QPair<QtMsgType, QString>> g_log;

// Installed as the Qt message handler, it stores type and text instead of printing them, so what
// is logged meanwhile does not appear in the test's output.
void captureLog(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&g_logMutex);
    g_log.append({type, message});
}

// An address nothing listens on: a port that was free a moment ago.
QString refusedAddress()
{
    QTcpServer probe;
    (void)probe.listen(QHostAddress::LocalHost);
    // listen() without a port lets the system choose one. The number has to be read before
    // close(), after which serverPort() gives 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(port);
}

} // namespace

class TestFfmpeg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void probeReadsContainerAndStreams_data();
    void probeReadsContainerAndStreams();
    void probeGivesUpAtItsDeadline();
    void grabSeeksInTimeOrderAndKeepsCallerOrder();
    void grabScalesToTheWidthLimit_data();
    void grabScalesToTheWidthLimit();
    void grabFailsEveryEntryAlike_data();
    void grabFailsEveryEntryAlike();
    void positionsFallInTheirOwnSlices_data();
    void positionsFallInTheirOwnSlices();
    void logBridgeFiltersAndRedacts();

private:
    [[nodiscard]] QString url(const QString &path) const { return m_server.url(path).toString(); }

    HttpTestServer m_server;
};

void TestFfmpeg::initTestCase()
{
    // Made up front, so that a failed ffmpeg run stops the whole class here under the clip's name
    // instead of surfacing later as a puzzling open error.
    for (const char *name : {"ramp.mp4", "audio.m4a", "hd.mp4", "thin.mkv", "prog.ts"})
        QVERIFY2(!clipPath(name).isEmpty(), name);
    // FFmpeg blocks the test's thread, so the server needs its own.
    QVERIFY(m_server.start(HttpTestServer::ThreadMode::OwnThread));
    serveClips(m_server);
    // For the deadline test, which needs an open that hangs until the probe itself gives up.
    m_server.addRoute("GET", "/stall", HttpResponse::faulty(HttpFault::Stall));
}

void TestFfmpeg::probeReadsContainerAndStreams_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("container");
    QTest::addColumn<qint64>("durationMs"); // -1: not told; else within 100 ms
    QTest::addColumn<QString>("video");     // codec, width x height
    QTest::addColumn<QString>("audio");     // codec, channels, rate
    QTest::addColumn<QList<int>>("streams"); // video, audio, subtitle

    QTest::newRow("mp4 with sound") << "/ramp.mp4" << "QuickTime / MOV" << qint64(6000)
                                    << "h264 160x90 yuv420p 25.000" << "aac 1 44100" << QList<int>{1, 1, 0};
    // An empty video text stands for no picture: hasVideo must be false and the codec name empty.
    QTest::newRow("sound only") << "/audio.m4a" << "QuickTime / MOV" << qint64(2000) << "" << "aac 1 44100"
                                << QList<int>{0, 1, 0};
    // The file is 3 s long, but it arrives chunked and without a size, so no duration can be told
    // and -1 is expected.
    QTest::newRow("live transport stream") << "/live/prog.ts" << "MPEG-TS (MPEG-2 Transport Stream)" << qint64(-1)
                                           << "h264 160x90 yuv420p 25.000" << "mp2 1 44100" << QList<int>{1, 1, 0};
}

void TestFfmpeg::probeReadsContainerAndStreams()
{
    QFETCH(QString, path);
    QFETCH(QString, container);
    QFETCH(qint64, durationMs);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(QList<int>, streams);

    const media::ProbeResult r = media::probe(url(path));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.error, QString());
    QCOMPARE(r.container, container);
    // Unknown must be exactly -1. A known length may be off by 100 ms either way, so 5900 to 6100
    // passes for the 6 s clip.
    if (durationMs < 0)
        QCOMPARE(r.durationMs, qint64(-1));
    else
        QVERIFY2(qAbs(r.durationMs - durationMs) <= 100, qPrintable(QString::number(r.durationMs)));
    QCOMPARE(r.hasVideo, !video.isEmpty());
    // With a picture all five values are joined into one text, the rate with three decimals (25
    // becomes 25.000). Without one only the codec name is compared, which then has to be empty.
    const QString gotVideo = r.hasVideo ? QStringLiteral("%1 %2x%3 %4 %5")
                                              .arg(r.videoCodec)
                                              .arg(r.width)
                                              .arg(r.height)
                                              .arg(r.pixelFormat)
                                              .arg(r.fps, 0, 'f', 3)
                                        : r.videoCodec;
    QCOMPARE(gotVideo, video);
    QCOMPARE(r.hasAudio, !audio.isEmpty());
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(r.audioCodec).arg(r.channels).arg(r.sampleRate), audio);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE((QList<int>{r.videoStreams, r.audioStreams, r.subtitleStreams}), streams);
}

void TestFfmpeg::probeGivesUpAtItsDeadline()
{
    QElapsedTimer timer;
    timer.start();
    const media::ProbeResult r = media::probeWithDeadline(url("/stall"), 400);
    const qint64 elapsed = timer.elapsed();
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    // The lower bound shows that the probe waited out its 400 ms and did not fail at once for some
    // other reason. The upper one is wide enough for a loaded machine.
    QVERIFY2(elapsed >= 400 && elapsed < 10000, qPrintable(QString::number(elapsed)));
}

void TestFfmpeg::grabSeeksInTimeOrderAndKeepsCallerOrder()
{
    // The clip's brightness is 40 x seconds and it has a key frame every second,
    // so each picture tells which key frame it was decoded from.
    const QList<qint64> positions{5000, 1000, 3500, 0};
    // The positions are in neither rising nor falling order, so a result left sorted by time would
    // fail: entry 0 has to be the picture at 5 s. A width limit of 0 keeps the clip's own size.
    const QList<media::FrameGrab> grabs = media::grabFrames(url("/ramp.mp4"), positions, 0);
    QCOMPARE(grabs.size(), 4);
    // 3500 ms yields the key frame at 3 s, 3 x 40 = 120. The picture at exactly 3.5 s would be
    // 140, which is 20 off and outside the tolerance of 15 below.
    const QList<double> expectedRed{200, 40, 120, 0};
    for (int i = 0; i < grabs.size(); ++i) {
        QVERIFY2(grabs[i].ok, qPrintable(grabs[i].error));
        QCOMPARE(grabs[i].error, QString());
        QCOMPARE(grabs[i].image.format(), QImage::Format_RGBA8888);
        QCOMPARE(grabs[i].image.size(), QSize(160, 90));
        const double red = meanRed(grabs[i].image);
        QVERIFY2(qAbs(red - expectedRed[i]) < 15, qPrintable(QStringLiteral("entry %1 red %2").arg(i).arg(red)));
    }
    // Without positions the result is empty, even for an address that cannot be opened.
    QVERIFY(media::grabFrames(refusedAddress(), {}, 0).isEmpty());
}

void TestFfmpeg::grabScalesToTheWidthLimit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QSize>("expected");
    // The height follows the width: 1080 x 640 / 1920 = 360.
    QTest::newRow("1080p to 640") << "/hd.mp4" << 640 << QSize(640, 360);
    QTest::newRow("no limit") << "/hd.mp4" << 0 << QSize(1920, 1080);
    // The limit only shrinks; a picture narrower than it keeps its size.
    QTest::newRow("limit above the width") << "/hd.mp4" << 4000 << QSize(1920, 1080);
    QTest::newRow("limit equal to the width") << "/ramp.mp4" << 160 << QSize(160, 90);
    // 1 x 8 / 64 is 0.125, which would leave a height of 0, so the height has to be held at 1.
    QTest::newRow("one pixel high stays one high") << "/thin.mkv" << 8 << QSize(8, 1);
}

void TestFfmpeg::grabScalesToTheWidthLimit()
{
    QFETCH(QString, path);
    QFETCH(int, maxWidth);
    QFETCH(QSize, expected);
    const QList<media::FrameGrab> grabs = media::grabFrames(url(path), {0}, maxWidth);
    QCOMPARE(grabs.size(), 1);
    QVERIFY2(grabs[0].ok, qPrintable(grabs[0].error));
    QCOMPARE(grabs[0].image.size(), expected);
}

void TestFfmpeg::grabFailsEveryEntryAlike_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("error"); // empty: FFmpeg's own text, the same for all
    // The one row whose address opens: the probe succeeds and just the grab fails, so the text is
    // the media code's own.
    QTest::newRow("sound only") << url("/audio.m4a") << "no video stream";
    QTest::newRow("nothing listening") << refusedAddress() << "";
    QTest::newRow("missing") << url("/nothing.mp4") << "";
    // Outside input must not reach local files, even one that exists.
    QTest::newRow("file address") << "file://" + clipPath("ramp.mp4") << "";
    // FFmpeg's concat protocol joins the files named between the bars, which is a second way to a
    // local path besides file.
    QTest::newRow("concat address") << "concat:" + clipPath("ramp.mp4") + "|" + clipPath("hd.mp4") << "";
}

void TestFfmpeg::grabFailsEveryEntryAlike()
{
    QFETCH(QString, address);
    QFETCH(QString, error);
    // A single failure still has to give one entry for each position, so that a caller can match
    // the results with its own list.
    const QList<media::FrameGrab> grabs = media::grabFrames(address, {0, 700, 300}, 0);
    QCOMPARE(grabs.size(), 3);
    const QString first = grabs[0].error;
    QVERIFY(!first.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(first, error);
    for (const media::FrameGrab &grab : grabs) {
        QVERIFY(!grab.ok);
        QVERIFY(grab.image.isNull());
        QCOMPARE(grab.error, first);
    }
    const media::ProbeResult probed = media::probe(address);
    // The expected text doubles as the mark for an address that opens: a sound file probes well
    // although it has no picture to grab.
    QCOMPARE(probed.ok, error == QLatin1String("no video stream"));
}

void TestFfmpeg::positionsFallInTheirOwnSlices_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("span");
    QTest::newRow("ten seconds in four") << qint64(10000) << 4 << qint64(10000);
    // Slices are narrower than 1 ms here. The starts i x 3 / 5 come out as 0, 0, 1, 1, 2, and a
    // bound of 1 leaves each position just that one value.
    QTest::newRow("shorter than the count: exact") << qint64(3) << 5 << qint64(3);
    QTest::newRow("no duration: ten minutes") << qint64(-1) << 3 << qint64(600000);
    QTest::newRow("no positions") << qint64(10000) << 0 << qint64(10000);
    // A negative count gives an empty list, as 0 does; the inner loop of the test is then skipped,
    // and with it the division by count.
    QTest::newRow("negative count") << qint64(10000) << -2 << qint64(10000);
}

void TestFfmpeg::positionsFallInTheirOwnSlices()
{
    QFETCH(qint64, duration);
    QFETCH(int, count);
    QFETCH(qint64, span);
    // Only a range is laid down for each position, and a single call could fall into it by luck,
    // hence the repeated rounds.
    for (int round = 0; round < 50; ++round) {
        const QList<qint64> positions = media::spreadPositions(duration, count);
        QCOMPARE(positions.size(), qMax(count, 0));
        for (int i = 0; i < positions.size(); ++i) {
            // Slice i begins at i x span / count in whole milliseconds. For 10000 in four, i = 2
            // gives 5000, and the position must lie below 5000 + 2500.
            const qint64 start = i * span / count;
            const qint64 bound = qMax<qint64>(1, span / count);
            QVERIFY(positions[i] >= start && positions[i] < start + bound);
        }
    }
}

void TestFfmpeg::logBridgeFiltersAndRedacts()
{
    // Has to come before the av_log calls, which reach the Qt handler only with the forwarding in
    // place.
    media::initFfmpeg();
    {
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    const QtMessageHandler previous = qInstallMessageHandler(&captureLog);
    av_log(nullptr, AV_LOG_ERROR, "Opening 'http://panel.example/live/alice/s3cret/7.ts' failed\n");
    av_log(nullptr, AV_LOG_WARNING, "keepalive for https://cdn.example/seg.ts?token=abc123&x=1 failed\n");
    av_log(nullptr, AV_LOG_INFO, "below the level\n");
    av_log(nullptr, AV_LOG_WARNING, "   \n");
    // Put back before the checks, because a failing QCOMPARE returns at once and would leave
    // captureLog installed for whatever runs next.
    qInstallMessageHandler(previous);

    QMutexLocker lock(&g_logMutex);
    // Two of the four lines arrive: the info line is below the level and the blank one has no
    // text. Errors and warnings both come as Qt warnings, without the closing line break.
    QCOMPARE(g_log.size(), 2);
    QCOMPARE(g_log[0].first, QtWarningMsg);
    // The two path parts that hold the login are masked, while host and file name stay readable.
    // In the query only the token's value goes and x=1 is kept.
    QCOMPARE(g_log[0].second, QStringLiteral("ffmpeg Opening 'http://panel.example/live/***/***/7.ts' failed"));
    QCOMPARE(g_log[1].second, QStringLiteral("ffmpeg keepalive for https://cdn.example/seg.ts?token=***&x=1 failed"));
}

QTEST_GUILESS_MAIN(TestFfmpeg)
#include "tst_ffmpeg.moc"
