/*
 * Runs the stream information worker and the scene sheet worker on threads of their own and checks
 * the signals they send for clips from a local HTTP server. Host owns a worker with its thread:
 * start() leads to run(), and the destructor cancels and waits. Spies have to be attached between
 * making the Host and start(), or an early signal could be missed. Cancelling is tried before the
 * run, while the open hangs, and from inside a signal of the worker; each time the closing signal
 * still has to come.
 */
#include "clips.h"
#include "media/private/ffmpegcommon.h"
#include "media/scenesheetworker.h"
#include "media/streaminfoworker.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using namespace orvanto::test;

namespace {

// Hosts a worker the way the dialogs do: on its own thread, run on the
// thread's start; the worker is deleted once its thread has stopped.
template <typename Worker>
class Host {
public:
    // Passes its arguments on to the worker's constructor. Nothing runs before start(), which
    // leaves room to attach spies or to cancel first.
    template <typename... Args>
    explicit Host(Args &&...args)
        : m_owned(new Worker(std::forward<Args>(args)...))
        , worker(m_owned.get())
    {
        // An object can only be moved away by the thread it lives in, so this happens here, before
        // the thread starts. run() is then called on the new thread.
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &Worker::run);
    }
    // The order matters: run() keeps the thread busy, and quit() takes effect only once control is
    // back in the thread's event loop, so cancel() has to end run() first. Without wait() a
    // QThread could be destroyed while still running, which Qt treats as fatal. cancel() is called
    // directly from the test's thread, so the worker has to allow that during run().
    ~Host()
    {
        worker->cancel();
        thread.quit();
        thread.wait();
    }
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    void start() { thread.start(); }

private:
    // Declared first because worker is initialised from it and members are destroyed in reverse
    // order.
    std::unique_ptr<Worker> m_owned; // destroyed after the thread

public:
    QThread thread;
    Worker *worker;
};

// Watches the sheet worker's four signals together. Make it before Host::start(), so that started
// is not missed.
struct SheetSpies {
    explicit SheetSpies(media::SceneSheetWorker *worker)
        : started(worker, &media::SceneSheetWorker::started)
        , ready(worker, &media::SceneSheetWorker::frameReady)
        , failed(worker, &media::SceneSheetWorker::frameFailed)
        , finished(worker, &media::SceneSheetWorker::finished)
    {
    }
    QSignalSpy started;
    QSignalSpy ready;
    QSignalSpy failed;
    QSignalSpy finished;
};

} // namespace

class TestWorkers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void reportDescribesContainerAndStreams_data();
    void reportDescribesContainerAndStreams();
    void dispositionNamesFlagsInOrder_data();
    void dispositionNamesFlagsInOrder();
    void streamInfoFailsOrIsCancelled_data();
    void streamInfoFailsOrIsCancelled();

    void sceneSheetSpreadsPicturesOverTheRunningTime();
    void sceneSheetWithoutPictureOrDuration_data();
    void sceneSheetWithoutPictureOrDuration();
    void sceneSheetStopsWhenCancelled();
    void sceneSheetCancelledWhileOpening();

private:
    [[nodiscard]] QString url(const QString &path) const { return m_server.url(path).toString(); }

    HttpTestServer m_server;
};

void TestWorkers::initTestCase()
{
    for (const char *name : {"ramp.mp4", "audio.m4a", "sar.mkv", "prog.ts"})
        QVERIFY2(!clipPath(name).isEmpty(), name);
    QVERIFY(m_server.start(HttpTestServer::ThreadMode::OwnThread));
    serveClips(m_server);
    // Matched by prefix, so each test can use a path of its own below it and still get an open
    // that hangs.
    m_server.addRoute("GET", "/stall", HttpResponse::faulty(HttpFault::Stall), HttpMatch::Prefix);
}

void TestWorkers::reportDescribesContainerAndStreams_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("lines");  // each a whole line of the report (a regular expression)
    QTest::addColumn<QStringList>("absent"); // lines that must not be there

    // The password's value has to be masked in the URL line, and the absent pattern makes sure it
    // is in no other line either.
    QTest::newRow("mp4 with sound and a title")
        << "/ramp.mp4?password=hunter2"
        << QStringList{
               R"(Stream information)", R"(==================)",
               R"(URL:           http://127\.0\.0\.1:\d+/ramp\.mp4\?password=\*\*\*)",
               R"(Container:     QuickTime / MOV \(mov,mp4,m4a,3gp,3g2,mj2\))",
               R"(Duration:      00:00:06\.\d{3})", R"(Streams:       2)", R"(Format metadata:)",
               R"(  title: Ramp clip)", R"(---- Stream #0 : VIDEO  \(id 0x1\) ----)",
               R"(Codec:         h264 \[H\.264 / AVC / MPEG-4 AVC / MPEG-4 part 10\] \(profile \w+.*\))",
               R"(Resolution:    160x90)", R"(Pixel format:  yuv420p)", R"(Frame rate:    25\.000 fps)",
               R"(---- Stream #1 : AUDIO  \(id 0x2\) ----)", R"(Channels:      1 \(mono\))",
               R"(Sample rate:   44100 Hz)", R"(Sample format: fltp)", R"(Language:      eng)",
               R"(Disposition:   default)", R"(Metadata:)", R"(  language: eng)"}
        << QStringList{R"(Start time:.*)", R"(.*hunter2.*)"};
    // FFmpeg's transport stream muxer starts at about 1.4 s by default, so a start time line is
    // expected here, while the MP4 row must have none.
    QTest::newRow("live transport stream")
        << "/live/prog.ts"
        << QStringList{R"(Container:     MPEG-TS \(MPEG-2 Transport Stream\) \(mpegts\))",
                       R"(Duration:      live / unknown)", R"(Start time:    1\.4\d\d s)",
                       R"(---- Stream #0 : VIDEO  \(id 0x100\) ----)", R"(---- Stream #1 : AUDIO  \(id 0x101\) ----)",
                       R"(Codec:         mp2 \[MP2 \(MPEG audio layer 2\)\])", R"(Disposition:   none)"}
        << QStringList{R"(Format metadata:)"};
    // 720 x 64 / 45 = 1024, and 1024 to 576 is 16:9.
    QTest::newRow("anamorphic PAL")
        << "/sar.mkv"
        << QStringList{R"(Resolution:    720x576)", R"(Aspect ratio:  16:9  \(SAR 64:45\))",
                       R"(Codec:         mpeg4 \[MPEG-4 part 2\] \(profile Simple Profile\))"}
        << QStringList{R"(.*\(raw .*)"};
}

void TestWorkers::reportDescribesContainerAndStreams()
{
    QFETCH(QString, path);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);

    Host<media::StreamInfoWorker> host(url(path));
    QSignalSpy ready(host.worker, &media::StreamInfoWorker::ready);
    // Ends the thread's event loop once the report is out.
    QObject::connect(host.worker, &media::StreamInfoWorker::ready, &host.thread, &QThread::quit);
    host.start();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
    // The signal carries the report first and the success flag second.
    QVERIFY(ready.at(0).at(1).toBool());
    const QString report = ready.at(0).at(0).toString();
    QVERIFY(report.endsWith('\n'));
    const QStringList got = report.split('\n');
    for (const QString &pattern : std::as_const(lines)) {
        // Anchored, so a pattern has to match a whole line. The order of the lines in the report
        // is not checked.
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
        QVERIFY2(got.indexOf(re) >= 0, qPrintable(pattern + "\nin\n" + report));
    }
    for (const QString &pattern : std::as_const(absent)) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
        QVERIFY2(got.indexOf(re) < 0, qPrintable(pattern + "\nin\n" + report));
    }
}

void TestWorkers::dispositionNamesFlagsInOrder_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "none";
    QTest::newRow("default and forced") << (AV_DISPOSITION_FORCED | AV_DISPOSITION_DEFAULT) << "default, forced";
    // Combining flags with OR gives the same number in whichever order they are written, so the
    // order of the text is the function's own.
    QTest::newRow("all shown, in order")
        << (AV_DISPOSITION_KARAOKE | AV_DISPOSITION_LYRICS | AV_DISPOSITION_COMMENT | AV_DISPOSITION_VISUAL_IMPAIRED
            | AV_DISPOSITION_HEARING_IMPAIRED | AV_DISPOSITION_FORCED | AV_DISPOSITION_DEFAULT)
        << "default, forced, hearing impaired, visual impaired, comment, lyrics, karaoke";
    // A flag that has no name in the text must read like no flag at all, not as an empty string.
    QTest::newRow("unshown flags only") << AV_DISPOSITION_ATTACHED_PIC << "none";
}

void TestWorkers::dispositionNamesFlagsInOrder()
{
    QFETCH(int, flags);
    QFETCH(QString, text);
    QCOMPARE(media::dispositionText(flags), text);
}

void TestWorkers::streamInfoFailsOrIsCancelled_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("cancelBeforeRun");
    QTest::newRow("missing") << "/nothing.mp4" << false;
    QTest::newRow("cancelled while the open hangs") << "/stall/info" << false;
    QTest::newRow("cancelled before run") << "/stall/early" << true;
}

void TestWorkers::streamInfoFailsOrIsCancelled()
{
    QFETCH(QString, path);
    QFETCH(bool, cancelBeforeRun);
    // Drops the requests of earlier rows, so that the wait and the count of 0 below speak of this
    // row alone.
    m_server.clearRequests();
    Host<media::StreamInfoWorker> host(url(path));
    QSignalSpy ready(host.worker, &media::StreamInfoWorker::ready);
    // A cancel that comes before run() has to be remembered: run() must still send its signal, yet
    // send no request to the server.
    if (cancelBeforeRun)
        host.worker->cancel();
    host.start();
    if (path.startsWith("/stall") && !cancelBeforeRun) {
        // Once the request has reached the server the open is under way, so the cancel interrupts
        // it and does not merely come before it.
        QVERIFY(m_server.waitForRequests(1, 10000));
        QCOMPARE(ready.count(), 0);
        host.worker->cancel();
    }
    // A missing file, an interrupted open and a run that was cancelled early all end alike: one
    // ready signal with an empty report and false.
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 5000);
    QCOMPARE(ready.at(0).at(0).toString(), QString());
    QCOMPARE(ready.at(0).at(1).toBool(), false);
    if (cancelBeforeRun)
        QCOMPARE(m_server.requestCount(), 0);
}

void TestWorkers::sceneSheetSpreadsPicturesOverTheRunningTime()
{
    Host<media::SceneSheetWorker> host(url("/ramp.mp4"), 4, 80);
    SheetSpies spies(host.worker);
    QSignalSpy &started = spies.started, &ready = spies.ready, &failed = spies.failed, &finished = spies.finished;
    host.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // finished carries the number of pictures made, then the number asked for.
    QCOMPARE(finished.at(0).at(0).toInt(), 4);
    QCOMPARE(finished.at(0).at(1).toInt(), 4);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), 4);
    const qint64 duration = started.at(0).at(1).toLongLong();
    QVERIFY2(qAbs(duration - 6000) <= 100, qPrintable(QString::number(duration)));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(ready.count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(ready.at(i).at(0).toInt(), i);
        const qint64 position = ready.at(i).at(1).toLongLong();
        const QImage image = ready.at(i).at(2).value<QImage>();
        // A width limit of 80 halves the 160x90 clip.
        QCOMPARE(image.size(), QSize(80, 45));
        // A frame from the key frame at or before a point of slice i (1.5 s each).
        const qint64 sliceStart = i * duration / 4;
        QVERIFY2(position >= sliceStart - 1000 && position < sliceStart + duration / 4,
                 qPrintable(QStringLiteral("picture %1 at %2").arg(i).arg(position)));
        // The reported time is the picture's own: brightness is 40 per second.
        QVERIFY2(qAbs(meanRed(image) - position * 40.0 / 1000.0) < 15,
                 qPrintable(QStringLiteral("picture %1 at %2 red %3").arg(i).arg(position).arg(meanRed(image))));
    }
}

void TestWorkers::sceneSheetWithoutPictureOrDuration_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("startedCount");    // -1: no started
    QTest::addColumn<qlonglong>("durationMs"); // of started
    QTest::newRow("sound only") << "/audio.m4a" << 3 << -1 << 0LL;
    // A duration of -1 in this row means that it is not compared.
    QTest::newRow("count 0 reads as 1") << "/ramp.mp4" << 0 << 1 << -1LL;
    // The sheet worker gives an unknown duration as 0, where the probe gives -1.
    QTest::newRow("live: no duration") << "/live/prog.ts" << 2 << 2 << 0LL;
    QTest::newRow("missing") << "/nothing.mp4" << 2 << -1 << 0LL;
}

void TestWorkers::sceneSheetWithoutPictureOrDuration()
{
    QFETCH(QString, path);
    QFETCH(int, count);
    QFETCH(int, startedCount);
    QFETCH(qlonglong, durationMs);
    Host<media::SceneSheetWorker> host(url(path), count, 0);
    SheetSpies spies(host.worker);
    QSignalSpy &started = spies.started, &ready = spies.ready, &failed = spies.failed, &finished = spies.finished;
    host.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // The worker raises a count below 1 to 1, and finished has to give the raised number.
    const int total = qMax(count, 1);
    QCOMPARE(finished.at(0).at(1).toInt(), total);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ready.count()));
    // If nothing can be shown, finished comes alone: no started and no signal for a single
    // picture, though the total is still given.
    if (startedCount < 0) {
        QCOMPARE(started.count(), 0);
        QCOMPARE(ready.count() + failed.count(), 0);
        return;
    }
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), startedCount);
    if (durationMs >= 0)
        QCOMPARE(started.at(0).at(1).toLongLong(), durationMs);
    // Each picture ends in either frameReady or frameFailed. Which of them is left open, as a live
    // stream without ranges may not reach a position.
    QCOMPARE(ready.count() + failed.count(), total);
}

void TestWorkers::sceneSheetStopsWhenCancelled()
{
    Host<media::SceneSheetWorker> host(url("/ramp.mp4"), 6, 40);
    QSignalSpy ready(host.worker, &media::SceneSheetWorker::frameReady);
    QSignalSpy finished(host.worker, &media::SceneSheetWorker::finished);
    media::SceneSheetWorker *worker = host.worker;
    // On the worker's thread, right as the second picture is out.
    connect(worker, &media::SceneSheetWorker::frameReady, worker, [worker](int index) {
        // Indexes start at 0, so this is the second picture. The direct call happens within the
        // emit, so the cancel is set before run() can go on to the third; a queued one would wait
        // until run() had returned.
        if (index == 1)
            worker->cancel();
    }, Qt::DirectConnection);
    host.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.at(0).at(0).toInt(), 2);
    // The total stays at the 6 pictures asked for, although the run stopped after 2.
    QCOMPARE(finished.at(0).at(1).toInt(), 6);
    QCOMPARE(ready.count(), 2);
}

void TestWorkers::sceneSheetCancelledWhileOpening()
{
    Host<media::SceneSheetWorker> host(url("/stall/sheet"), 3, 0);
    QSignalSpy started(host.worker, &media::SceneSheetWorker::started);
    QSignalSpy finished(host.worker, &media::SceneSheetWorker::finished);
    m_server.clearRequests();
    host.start();
    // Without this wait the cancel could arrive before the open had begun, and the test would not
    // show that a hanging open can be interrupted.
    QVERIFY(m_server.waitForRequests(1, 10000));
    QElapsedTimer timer;
    timer.start();
    host.worker->cancel();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    // Tighter than the 5 s wait above, so that the end comes from the cancel and not from some
    // slower timeout.
    QVERIFY(timer.elapsed() < 3000);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(finished.at(0).at(1).toInt(), 3);
    // started is sent only after a successful open, which this run did not reach.
    QCOMPARE(started.count(), 0);
}

QTEST_GUILESS_MAIN(TestWorkers)
#include "tst_workers.moc"
