#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>

namespace media {

// Still pictures spread over a movie: one at a random moment of each of count
// equal slices of the running time, delivered as each is decoded. Lives on a
// thread of its own like StreamInfoWorker; cancel may come from any thread.
class SceneSheetWorker : public QObject {
    Q_OBJECT
public:
    // count below 1 reads as 1; width 0 or less keeps each frame's own width.
    SceneSheetWorker(const QString &url, int count, int width, QObject *parent = nullptr);
    SceneSheetWorker(const SceneSheetWorker &) = delete;
    SceneSheetWorker &operator=(const SceneSheetWorker &) = delete;

    // Blocking input gives up at once and no further picture is started.
    void cancel();

public slots:
    // Always ends with exactly one finished; started only once the decoder opened.
    void run();

signals:
    // durationMs 0 when the container does not tell (live).
    void started(int count, qlonglong durationMs);
    // index: the slice the picture was planned in; positionMs: the decoded frame's own time.
    void frameReady(int index, qlonglong positionMs, QImage image);
    void frameFailed(int index, qlonglong positionMs);
    void finished(int okCount, int total);

private:
    const QString m_url;
    const int m_count;
    const int m_width;
    std::atomic<int> m_cancelled{0}; // set once, never reset; read by FFmpeg's interrupt callback
};

} // namespace media
