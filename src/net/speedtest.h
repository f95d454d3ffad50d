#pragma once

#include <QElapsedTimer>
#include <QIODevice>
#include <QList>
#include <QMetaType>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

class QNetworkReply;
class QTimer;
class QUrl;

namespace net {

// Sample standard deviation (divisor n-1); 0 with fewer than two values.
[[nodiscard]] double sampleStdDev(const QList<double> &values);

// A sequential, read-only source of a fixed number of zero bytes: the upload
// body, produced as the connection takes it, never held in memory.
class ZeroDevice : public QIODevice {
    Q_OBJECT
public:
    ZeroDevice(qint64 size, QObject *parent = nullptr);

    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    qint64 m_remaining;
};

// Measures the connection to the speed-test server ("net/speedtest_url"):
// latency from twelve GET "/ping" (the first one a warm-up), then ten seconds
// of GET "/down" and ten seconds of POST "/up". GUI thread only.
class SpeedTest : public QObject {
    Q_OBJECT
public:
    enum Phase { Idle = 0, Ping = 1, Download = 2, Upload = 3, Finished = 4 };
    Q_ENUM(Phase)

    struct Result {
        double pingMs = 0;
        double jitterMs = 0; // sample standard deviation of the ping samples
        double downloadMbps = 0;
        double uploadMbps = 0;
        double downloadMinMbps = 0;    // lowest per-second reading
        double downloadStdDevMbps = 0; // of the per-second readings
    };

    // The clock of a test; tests shorten it. A transfer phase's first tick
    // interval is shown but not measured.
    struct Timing {
        int tickMs = 1000;
        int phaseMs = 10000;
        int pingGapMs = 120;
    };

    static constexpr int kPingRequests = 12;
    static constexpr qint64 kUploadBytes = 8'000'000'000;

    explicit SpeedTest(QObject *parent = nullptr);
    ~SpeedTest() override;

    // From Idle or Finished: a fresh test. Otherwise nothing.
    void start();
    // Stops a running test silently; nothing when Idle or Finished.
    void cancel();

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] Result result() const { return m_result; }
    void setTiming(const Timing &timing);
    // The server's base address: the setting, or the build's default.
    [[nodiscard]] static QString serverBase();

signals:
    void phaseChanged(net::SpeedTest::Phase phase);
    void phaseCompleted(net::SpeedTest::Phase phase, net::SpeedTest::Result result);
    void reading(double value);
    void progress(double fraction);
    void finished(net::SpeedTest::Result result);
    void failed(QString reason);

private:
    [[nodiscard]] QNetworkRequest makeRequest(const QString &path) const;
    void sendPing();
    void onPingFinished();
    void finishPing();
    void startTransfer(Phase phase);
    void onTransferData(qint64 movedTotal, bool absolute);
    void onTick();
    void onTransferFinished();
    void releaseReply();
    void fail(const QString &reason);

    Phase m_phase = Idle;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_tick = nullptr;
    QList<double> m_pingSamples;
    int m_pingCount = 0;
    QElapsedTimer m_pingClock;
    QElapsedTimer m_transferClock;
    ZeroDevice *m_upload = nullptr;
    qint64 m_moved = 0;
    qint64 m_lastTickBytes = 0;
    qint64 m_lastTickMs = 0;
    qint64 m_windowBytes = 0;
    qint64 m_windowStart = -1;
    qint64 m_windowEnd = 0;
    QList<double> m_readings;
    Result m_result;
    bool m_stopping = false;
    QString m_base;
    Timing m_timing;
    quint64 m_generation = 0; // a ping gap timer of a cancelled test sends nothing
};

} // namespace net

Q_DECLARE_METATYPE(net::SpeedTest::Result)
