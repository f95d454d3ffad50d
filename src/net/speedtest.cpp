/*
 * Runs ping, download and upload one after the other, with at most one request open at a time in
 * m_reply. The handler of a finished request starts the next step, while a repeating tick turns
 * the byte counter into readings and aborts a transfer when its time is up. m_stopping tells that
 * abort from a real network error, and m_generation disarms ping timers left over from an ended
 * test. Success ends in Finished; cancel and failure go back to Idle.
 */
#include "net/speedtest.h"

#include "logger/logger.h"
#include "net/httpclient.h"
#include "product/product.h"
#include "settings/keys/net.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace net {

namespace {

double mean(const QList<double> &values)
{
    if (values.isEmpty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

// For 10, 20 and 30 the mean is 20, the squares add up to 200, and the root of 200 / 2 gives 10.
double sampleStdDev(const QList<double> &values)
{
    if (values.size() < 2)
        return 0;
    const double m = mean(values);
    double sum = 0;
    for (const double v : values)
        sum += (v - m) * (v - m);
    return std::sqrt(sum / double(values.size() - 1));
}

ZeroDevice::ZeroDevice(qint64 size, QObject *parent) : QIODevice(parent), m_remaining(size) {}

qint64 ZeroDevice::bytesAvailable() const
{
    // Bytes that QIODevice has read ahead into its own buffer are already off m_remaining, so both
    // parts are needed.
    return m_remaining + QIODevice::bytesAvailable();
}

// With 10 bytes left and 16 asked for, this returns 10, and the next call returns -1 for the end
// of the data.
qint64 ZeroDevice::readData(char *data, qint64 maxSize)
{
    if (m_remaining < 1)
        return -1;
    const qint64 n = std::min(maxSize, m_remaining);
    std::memset(data, 0, size_t(n));
    m_remaining -= n;
    return n;
}

qint64 ZeroDevice::writeData(const char *, qint64)
{
    return -1;
}

SpeedTest::SpeedTest(QObject *parent) : QObject(parent), m_tick(new QTimer(this))
{
    m_tick->setInterval(m_timing.tickMs);
    connect(m_tick, &QTimer::timeout, this, &SpeedTest::onTick);
}

SpeedTest::~SpeedTest()
{
    // The reply belongs to the thread's manager, not to this object, so it would go on
    // transferring if it weren't aborted here.
    releaseReply();
}

void SpeedTest::setTiming(const Timing &timing)
{
    m_timing = timing;
    m_tick->setInterval(timing.tickMs);
}

QString SpeedTest::serverBase()
{
    const QString stored = QSettings().value(QLatin1String(settings::net::kSpeedTestUrl)).toString();
    return stored.isEmpty() ? QStringLiteral("https://speedtest.") + QLatin1String(product::kDomain) : stored;
}

QNetworkRequest SpeedTest::makeRequest(const QString &path) const
{
    QNetworkRequest request = HttpClient::prepare(QUrl(m_base + path), HttpClient::appConfig());
    // An answer from a cache would measure the cache instead of the connection.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Cache-Control", "no-store");
    return request;
}

void SpeedTest::start()
{
    if (m_phase != Idle && m_phase != Finished)
        return;
    qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("speed test starting");
    ++m_generation;
    m_base = serverBase();
    // The request paths begin with a slash, so trailing ones go. The base is read once per test,
    // so a changed setting can't split a test between two servers.
    while (m_base.endsWith(QLatin1Char('/')))
        m_base.chop(1);
    m_stopping = false;
    m_result = Result();
    m_phase = Ping;
    emit phaseChanged(Ping);
    m_pingSamples.clear();
    m_pingCount = 0;
    sendPing();
}

void SpeedTest::sendPing()
{
    if (m_phase != Ping)
        return;
    // The count includes the warm-up, so twelve requests give at most eleven samples.
    if (m_pingCount >= kPingRequests) {
        finishPing();
        return;
    }
    m_reply = HttpClient::instance()->manager()->get(makeRequest(QStringLiteral("/ping")));
    m_pingClock.start();
    connect(m_reply, &QNetworkReply::finished, this, &SpeedTest::onPingFinished);
}

void SpeedTest::onPingFinished()
{
    if (m_stopping || !m_reply)
        return;
    // Read before anything else, so that logging and clean-up don't add to the sample.
    const qint64 elapsedNs = m_pingClock.nsecsElapsed();
    const bool failedRequest = m_reply->error() != QNetworkReply::NoError;
    // Copied now because releaseReply() clears m_reply.
    const QString errorText = logger::redactText(m_reply->errorString());
    if (failedRequest && m_pingCount > 0)
        qCDebug(logger::lcNetwork()).noquote()
            << QStringLiteral("ping sample failed index=%1 error=\"%2\"").arg(QString::number(m_pingCount), errorText);
    releaseReply();
    // Only a failed first request ends the test; a later failure costs just its own sample.
    if (failedRequest && m_pingCount == 0 && m_pingSamples.isEmpty()) {
        fail(tr("Couldn't reach the speed test server."));
        return;
    }
    // The first request is a warm-up (connection and TLS set-up); a failed
    // one measured the failure, not the latency, so neither is a sample.
    if (m_pingCount > 0 && !failedRequest) {
        // Nanoseconds to milliseconds: 23,500,000 becomes 23.5. The signal below carries the mean
        // so far, not this single sample.
        m_pingSamples.append(double(elapsedNs) / 1'000'000.0);
        emit reading(mean(m_pingSamples));
    }
    ++m_pingCount;
    emit progress(double(m_pingCount) / kPingRequests);
    // If a test is cancelled and restarted within the gap, the phase is Ping again and sendPing()
    // would accept the old timer, giving two chains of pings. The generation tells them apart.
    const quint64 generation = m_generation;
    QTimer::singleShot(m_timing.pingGapMs, this, [this, generation] {
        if (generation == m_generation)
            sendPing();
    });
}

void SpeedTest::finishPing()
{
    m_result.pingMs = mean(m_pingSamples);
    m_result.jitterMs = sampleStdDev(m_pingSamples);
    qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("ping complete ping=%1ms jitter=%2ms")
                                                 .arg(oneDecimal(m_result.pingMs), oneDecimal(m_result.jitterMs));
    emit phaseCompleted(Ping, m_result);
    startTransfer(Download);
}

void SpeedTest::startTransfer(Phase phase)
{
    m_phase = phase;
    emit phaseChanged(phase);
    m_readings.clear();
    m_moved = 0;
    m_lastTickBytes = 0;
    m_lastTickMs = 0;
    m_windowBytes = 0;
    // -1 means no reading has been counted yet; onTransferFinished() checks for it before using
    // the window.
    m_windowStart = -1;
    m_windowEnd = 0;
    // The first data starts this clock and the tick, so connection set-up isn't measured. If no
    // data comes, no tick runs, and the request's own end or its transfer time-out closes the
    // phase.
    m_transferClock.invalidate();
    m_stopping = false;

    QNetworkAccessManager *manager = HttpClient::instance()->manager();
    if (phase == Download) {
        m_reply = manager->get(makeRequest(QStringLiteral("/down")));
        connect(m_reply, &QNetworkReply::readyRead, this, [this] {
            // The body is counted and thrown away, so a long download doesn't pile up in memory.
            if (m_reply)
                onTransferData(m_reply->skip(m_reply->bytesAvailable()), false);
        });
    } else {
        // Large enough for the clock to end the phase: 8,000,000,000 bytes in ten seconds would
        // take 6,400 Mbps.
        m_upload = new ZeroDevice(kUploadBytes, this);
        m_upload->open(QIODevice::ReadOnly);
        QNetworkRequest request = makeRequest(QStringLiteral("/up"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        // Without a declared length and this attribute the network layer
        // reads a sequential body whole into memory before sending it.
        request.setHeader(QNetworkRequest::ContentLengthHeader, kUploadBytes);
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        m_reply = manager->post(request, m_upload);
        connect(m_reply, &QNetworkReply::uploadProgress, this,
                [this](qint64 sent, qint64) { onTransferData(sent, true); });
    }
    connect(m_reply, &QNetworkReply::finished, this, &SpeedTest::onTransferFinished);
}

void SpeedTest::onTransferData(qint64 moved, bool absolute)
{
    // Upload progress reports a running total, download reads report increments. skip() returns -1
    // on error, which must not lower the count.
    m_moved = absolute ? moved : m_moved + std::max<qint64>(0, moved);
    if (!m_transferClock.isValid()) {
        m_transferClock.start();
        m_tick->start();
    }
}

void SpeedTest::onTick()
{
    if (!m_transferClock.isValid())
        return;
    const qint64 t = m_transferClock.elapsed();
    // No time passed would mean a division by zero.
    if (t > m_lastTickMs) {
        const qint64 bytes = m_moved - m_lastTickBytes;
        // 12,500,000 bytes in 1000 ms are 100,000,000 bits in one second, so 100 Mbps.
        const double value = double(bytes) * 8.0 / (double(t - m_lastTickMs) / 1000.0) / 1'000'000.0;
        emit reading(value);
        if (t > m_timing.tickMs) {
            m_readings.append(value);
            m_windowBytes += bytes;
            // The window opens at the previous tick, where this reading's bytes began. With ticks
            // at 1000, 2000 and 3000 ms, the last two count and the window runs from 1000 to 3000.
            if (m_windowStart < 0)
                m_windowStart = m_lastTickMs;
            m_windowEnd = t;
        }
    }
    m_lastTickBytes = m_moved;
    m_lastTickMs = t;
    emit progress(std::min(1.0, double(t) / m_timing.phaseMs));
    if (t >= m_timing.phaseMs && m_reply) {
        // Set before abort(), which can emit finished before it returns; onTransferFinished()
        // would otherwise take the cancellation for an error.
        m_stopping = true;
        m_reply->abort();
    }
}

void SpeedTest::onTransferFinished()
{
    if (!m_reply)
        return;
    m_tick->stop();
    const QNetworkReply::NetworkError error = m_reply->error();
    const bool errored = error != QNetworkReply::NoError && !(m_stopping && error == QNetworkReply::OperationCanceledError);
    if (errored)
        qCDebug(logger::lcNetwork()).noquote()
            << QStringLiteral("transfer error tolerated phase=%1 error=\"%2\"")
                   .arg(m_phase == Upload ? QStringLiteral("upload") : QStringLiteral("download"), logger::redactText(m_reply->errorString()));
    releaseReply();
    m_stopping = false;
    // An error after at least one reading still gives a result from what was measured.
    if (m_readings.isEmpty() && errored) {
        fail(tr("The speed test connection dropped."));
        return;
    }
    // Total bytes over total time weighs uneven ticks by their length. One second at 100 Mbps and
    // two at 40 give 60, where the mean of the readings would say 70.
    const qint64 span = m_windowEnd - m_windowStart;
    const double speed = (m_windowStart >= 0 && span > 0)
                             ? double(m_windowBytes) * 8.0 / (double(span) / 1000.0) / 1'000'000.0
                             : mean(m_readings);
    if (m_phase == Upload) {
        m_result.uploadMbps = speed;
        qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("upload complete upload=%1Mbps").arg(oneDecimal(speed));
        // Set before the signals, so a slot on finished() can call start() at once.
        m_phase = Finished;
        emit phaseChanged(Finished);
        emit finished(m_result);
        return;
    }
    m_result.downloadMbps = speed;
    // An empty list has no minimum to dereference.
    m_result.downloadMinMbps = m_readings.isEmpty() ? 0 : *std::min_element(m_readings.begin(), m_readings.end());
    m_result.downloadStdDevMbps = sampleStdDev(m_readings);
    qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("download complete download=%1Mbps min=%2Mbps")
                                                 .arg(oneDecimal(speed), oneDecimal(m_result.downloadMinMbps));
    emit phaseCompleted(Download, m_result);
    startTransfer(Upload);
}

// m_reply is cleared and the connections cut before abort(), so its finished signal can't re-enter
// the handlers. Deletion is deferred because this also runs inside the reply's own signals. The
// upload body goes after the abort, as the request reads from it.
void SpeedTest::releaseReply()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_upload) {
        m_upload->deleteLater();
        m_upload = nullptr;
    }
}

// Emits no signal, so the caller has to update its own display. Values measured so far stay in
// result().
void SpeedTest::cancel()
{
    if (m_phase != Ping && m_phase != Download && m_phase != Upload)
        return;
    qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("speed test cancelled");
    ++m_generation;
    m_stopping = true;
    m_tick->stop();
    releaseReply();
    m_phase = Idle;
}

void SpeedTest::fail(const QString &reason)
{
    qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("speed test failed reason=\"%1\"").arg(reason);
    ++m_generation;
    m_tick->stop();
    releaseReply();
    // Already Idle when failed() is emitted, so a slot may start a new test. No phaseChanged
    // accompanies it.
    m_phase = Idle;
    emit failed(reason);
}

} // namespace net
