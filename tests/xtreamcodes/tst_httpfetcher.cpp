/*
 * Runs fetches against a local HTTP server on its own thread and checks that a body arrives byte
 * for byte or fails with the expected text. A data table gives the shape, size and error pattern;
 * the test body turns a row into a cap setting, a route and one request. Settings and server
 * outlive a row, so the cap is written or removed before the fetcher exists, and the route takes
 * its path from the row's tag.
 */
#include "settings/keys/net.h"
#include "support/httptestserver.h"
#include "support/testenv.h"
#include "xtreamcodes/httpfetcher.h"
#include "xtreamcodes/requesterror.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace orvanto::test;
using namespace xtreamcodes;

// Bodies of every shape a server sends, large enough to arrive over many
// reads: the fetcher hands on exactly the bytes sent, or fails with the text
// that says what happened.
class HttpFetcherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bodyShapes_data();
    void bodyShapes();

private:
    // Members are destroyed in reverse order, so the server goes down before the environment it
    // was started in.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<HttpTestServer> m_server;
};

void HttpFetcherTest::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->start(HttpTestServer::ThreadMode::OwnThread));
}

enum class Shape { Plain, Chunked, Gzip, WrongLength, PastCapDeclared, PastCapChunked };

void HttpFetcherTest::bodyShapes_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("error"); // a pattern after "Request to <address> failed"; empty: the body arrives

    // 5242880 + 17 = 5242897 bytes. The cut row expects 5243921 in its message, since the server
    // declares 1024 bytes more than it sends.
    constexpr qint64 kLarge = (qint64(5) << 20) + 17; // many reads, not a round number
    QTest::newRow("empty") << Shape::Plain << qint64(0) << QString();
    QTest::newRow("small, one read") << Shape::Plain << qint64(1000) << QString();
    QTest::newRow("large, with its length") << Shape::Plain << kLarge << QString();
    QTest::newRow("large, chunked without a length") << Shape::Chunked << kLarge << QString();
    // The size column is not used here: the test builds its own body of 3145730 bytes for gzip.
    QTest::newRow("large, gzip") << Shape::Gzip << qint64(0) << QString();
    QTest::newRow("cut: declared longer than sent")
        << Shape::WrongLength << kLarge
        << QStringLiteral(": the answer broke off after \\d+ of %1 bytes \\(.+\\)").arg(kLarge + 1024);
    QTest::newRow("declared past the cap")
        << Shape::PastCapDeclared << (qint64(2) << 20) << QStringLiteral(": the reply is larger than 1048576 bytes");
    QTest::newRow("chunked past the cap")
        << Shape::PastCapChunked << (qint64(3) << 20) << QStringLiteral(": the reply is larger than 1048576 bytes");
}

void HttpFetcherTest::bodyShapes()
{
    QFETCH(Shape, shape);
    QFETCH(qint64, size);
    QFETCH(QString, error);

    const bool pastCap = shape == Shape::PastCapDeclared || shape == Shape::PastCapChunked;
    const QString capKey = QLatin1String(settings::net::kPanelReplyMaxBytes);
    // The stored cap would carry over to later rows, so rows without one remove it. With it,
    // 1048576 bytes are allowed and the 2 and 3 MiB bodies must fail.
    if (pastCap)
        QSettings().setValue(capKey, qint64(1) << 20);
    else
        QSettings().remove(capKey);

    // A gzip body is held whole by the server.
    QByteArray expected;
    HttpResponse response;
    if (shape == Shape::Gzip) {
        expected = QByteArray("[") + QByteArray(3 << 20, 'x') + QByteArray("]");
        response = HttpResponse::json(expected).withGzip();
    } else {
        expected = HttpTestServer::patternBytes(0, size);
        response = HttpResponse::generated(size, "application/json");
    }
    if (shape == Shape::Chunked || shape == Shape::PastCapChunked)
        response.withChunked(65536);
    else if (shape == Shape::WrongLength)
        response.withFault(HttpFault::WrongLength);
    const QString path = QStringLiteral("/%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    m_server->addRoute("GET", path, response);
    const QUrl url = m_server->url(path);

    HttpFetcher fetcher(QStringLiteral("pl_fetcher"));
    QSignalSpy progress(&fetcher, &HttpFetcher::bodyProgress);
    QFuture<RawResponse> future = fetcher.fetch(url);
    // Waits with the event loop running; waitForFinished() below then returns at once and rethrows
    // a stored exception.
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 30000);
    // A future that holds an exception also counts as cancelled, so this rules out just a
    // cancelled future with a result.
    QVERIFY(!future.isCanceled() || future.resultCount() == 0);

    QString message;
    try {
        future.waitForFinished();
    } catch (const RequestError &e) {
        message = e.message();
    }
    if (!error.isEmpty()) {
        // The address is escaped because its dots are pattern signs; the error column is left as a
        // pattern for its \d+.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(QStringLiteral("Request to %1 failed").arg(url.toDisplayString())) + error));
        QVERIFY2(pattern.match(message).hasMatch(), qPrintable(message));
        // A failed fetch may have reported progress, but its last report must not claim a complete
        // body.
        if (!progress.isEmpty())
            QCOMPARE(progress.last().at(1).toBool(), false);
        return;
    }
    // Compared first, so that an unexpected failure prints its text.
    QCOMPARE(message, QString());
    QCOMPARE(future.resultCount(), 1);
    const RawResponse result = future.result();
    QCOMPARE(result.size, qint64(expected.size()));
    QVERIFY(result.body == expected); // not QCOMPARE: a mismatch of MBs would be printed
    QCOMPARE(result.httpStatus, 200);
    // Progress only grows, and the last report marks the whole body in.
    QVERIFY(!progress.isEmpty());
    qint64 previous = 0;
    for (const QList<QVariant> &report : std::as_const(progress)) {
        QVERIFY(report.at(0).toLongLong() >= previous);
        previous = report.at(0).toLongLong();
    }
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(expected.size()));
    QCOMPARE(progress.last().at(1).toBool(), true);
}

QTEST_GUILESS_MAIN(HttpFetcherTest)
#include "tst_httpfetcher.moc"
