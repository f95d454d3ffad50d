#pragma once

#include <QObject>
#include <QString>

#include <atomic>

namespace media {

// Turns what FFmpeg reports about an address into a plain-text report. Lives
// on a thread of its own: the owner moves it there and calls run through the
// thread's start; cancel may come from any thread, also before run.
class StreamInfoWorker : public QObject {
    Q_OBJECT
public:
    explicit StreamInfoWorker(const QString &url, QObject *parent = nullptr);
    StreamInfoWorker(const StreamInfoWorker &) = delete;
    StreamInfoWorker &operator=(const StreamInfoWorker &) = delete;

    // Makes blocking input give up at once; run then ends without a report.
    void cancel();

public slots:
    // Emits ready exactly once: the report and true, or an empty text and false.
    void run();

signals:
    void ready(QString report, bool ok);

private:
    const QString m_url;
    std::atomic<int> m_cancelled{0}; // set once, never reset; read by FFmpeg's interrupt callback
};

} // namespace media
