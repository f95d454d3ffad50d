/*
 * Tests the HTTP server that other network tests run against: routing, the request journal,
 * deliberate faults, connection handling and TLS. Each test starts a server of its own, so journal
 * and connection counters begin at zero, registers routes and then talks to it through a
 * QNetworkAccessManager. Raw sockets take over where the manager would hide what happens on the
 * connection. finish() turns a reply into an Outcome, and the tests compare that with the server's
 * own record of the request.
 */
#include "support/httptestserver.h"
#include "support/testca.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

using orvanto::test::HttpFault;
using orvanto::test::HttpMatch;
using orvanto::test::HttpRequest;
using orvanto::test::HttpResponse;
using orvanto::test::HttpTestServer;

// Lets a complete response be a column of the table in faults_data() and be fetched again in
// faults().
Q_DECLARE_METATYPE(orvanto::test::HttpResponse)

namespace {

// Copies of what the reply held, so they stay valid after the reply is deleted. A status of 0
// means that no status line arrived.
struct Outcome {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;
};

// Waits for the reply to finish and takes what a caller would see.
Outcome finish(QNetworkReply *reply, int timeoutMs = 10000)
{
    Outcome o;
    // finished() is emitted once; a reply that is already done would otherwise run into the time
    // limit.
    if (!reply->isFinished()) {
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!done.wait(timeoutMs)) {
            reply->abort();
            // abort() leaves OperationCanceledError in the reply, the same code that an expired
            // transfer time-out gives. Recording TimeoutError here keeps the helper's own limit
            // apart from the case stallUntilClosed() expects.
            o.error = QNetworkReply::TimeoutError;
        }
    }
    if (o.error == QNetworkReply::NoError)
        o.error = reply->error();
    o.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply may be closed, and then body stays empty. For a reply that was read during
    // the transfer this returns just the rest.
    if (reply->isOpen())
        o.body = reply->readAll();
    o.headers = reply->rawHeaderPairs();
    // Deletion waits for the event loop, so the values are taken before this point and the caller
    // must not use the reply afterwards.
    reply->deleteLater();
    return o;
}

} // namespace

class TestHttpTestServer : public QObject {
    Q_OBJECT

private slots:
    void routesAndJournal();
    void routeMatching_data();
    void routeMatching();
    void handlerSeesRequest();
    void largeUpload();
    void chunkedRequestBody();
    void faults_data();
    void faults();
    void stallUntilClosed();
    void dripKeepsTransferAlive();
    void headAnswersHeadersOnly();
    void keepAliveReusesConnection();
    void largeGeneratedBody();
    void ownThreadServesWhileTestBlocks();
    void tlsWithTestCa_data();
    void tlsWithTestCa();
};

// Sends one request with a route and one without. Both must appear in the journal, so an
// unexpected request of the code under test can be found there even though it got a 404.
void TestHttpTestServer::routesAndJournal()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("GET", "/player_api.php", HttpResponse::json(R"({"ok":true})"));

    QNetworkAccessManager nam;
    // The query has to be split before it is decoded: p%26q becomes the value p&q, while decoding
    // first would cut it into two items. The bare x must count as present with an empty value.
    QNetworkRequest req(server.url("/player_api.php?username=a%20b&password=p%26q&action=get_live_streams&x"));
    req.setRawHeader("X-Custom", "one");
    const Outcome o = finish(nam.get(req));
    QCOMPARE(o.error, QNetworkReply::NoError);
    QCOMPARE(o.status, 200);
    QCOMPARE(o.body, QByteArray(R"({"ok":true})"));

    const Outcome missing = finish(nam.get(QNetworkRequest(server.url("/nothing"))));
    QCOMPARE(missing.status, 404);
    QCOMPARE(missing.error, QNetworkReply::ContentNotFoundError);

    QCOMPARE(server.requestCount(), 2);
    const HttpRequest r = server.requests().first();
    QCOMPARE(r.method, QByteArray("GET"));
    QCOMPARE(r.path, QStringLiteral("/player_api.php"));
    QCOMPARE(r.rawQuery, QByteArray("username=a%20b&password=p%26q&action=get_live_streams&x"));
    const QList<QPair<QString, QString>> items = {
        {"username", "a b"}, {"password", "p&q"}, {"action", "get_live_streams"}, {"x", ""}};
    QCOMPARE(r.queryItems, items);
    QCOMPARE(r.queryValue("password"), QStringLiteral("p&q"));
    QVERIFY(r.hasQueryItem("x"));
    // Header names are looked up without regard to case, here and with HOST below.
    QCOMPARE(r.header("x-custom"), QByteArray("one"));
    QCOMPARE(r.header("HOST"), QByteArray("127.0.0.1:") + QByteArray::number(server.port()));
    QVERIFY(!r.hasHeader("X-Absent"));
    QVERIFY(r.receivedAt.isValid());
    QCOMPARE(server.requestsTo("/nothing").size(), 1);

    server.clearRequests();
    QCOMPARE(server.requestCount(), 0);
}

void TestHttpTestServer::routeMatching_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");

    // Routes: GET exact "/a" 201, any method prefix "/img/" 202, regex
    // "/v1/playlists/\d+" 203 for DELETE, later GET exact "/a" override 204.
    QTest::newRow("exact, latest wins") << QByteArray("GET") << "/a" << 204;
    QTest::newRow("exact is not prefix") << QByteArray("GET") << "/ab" << 404;
    QTest::newRow("prefix any method") << QByteArray("POST") << "/img/x/y.png" << 202;
    QTest::newRow("regex whole path") << QByteArray("DELETE") << "/v1/playlists/42" << 203;
    // The pattern fits the beginning of this path, but it must cover the path to its end, so the
    // extra /x gives 404.
    QTest::newRow("regex anchored") << QByteArray("DELETE") << "/v1/playlists/42/x" << 404;
    QTest::newRow("regex wrong method") << QByteArray("GET") << "/v1/playlists/42" << 404;
    QTest::newRow("decoded path") << QByteArray("GET") << "/img/a%20b" << 202;
}

// Registers the complete set of routes for each row, so a row also shows that none of the other
// routes takes its request.
void TestHttpTestServer::routeMatching()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(int, status);

    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("GET", "/a", HttpResponse::withStatus(201));
    server.addRoute("*", "/img/", HttpResponse::withStatus(202), HttpMatch::Prefix);
    server.addRoute("DELETE", R"(/v1/playlists/\d+)", HttpResponse::withStatus(203), HttpMatch::Regex);
    // This route has the same method and path as the ones before and after it. Removal must go by
    // the returned number: dropping by path would also take the 204 route away and fail the first
    // row.
    const int removed = server.addRoute("GET", "/a", HttpResponse::withStatus(299));
    server.addRoute("GET", "/a", HttpResponse::withStatus(204));
    server.removeRoute(removed);

    QNetworkAccessManager nam;
    // The verb comes from the table, so GET, POST and DELETE rows share this one call.
    const Outcome o = finish(nam.sendCustomRequest(QNetworkRequest(server.url(path)), method));
    QCOMPARE(o.status, status);
}

// A route can be a function that builds its answer from the request. The echoed text shows that
// method, header and body were complete when the handler was called.
void TestHttpTestServer::handlerSeesRequest()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("POST", "/echo", [](const HttpRequest &r) {
        return HttpResponse::ok(r.method + ' ' + r.header("Content-Type") + ' ' + r.body)
            .withHeader("X-Backend", "test");
    });
    QNetworkAccessManager nam;
    QNetworkRequest req(server.url("/echo"));
    req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const Outcome o = finish(nam.post(req, QByteArray(R"({"a":1})")));
    QCOMPARE(o.body, QByteArray(R"(POST application/json {"a":1})"));
    QVERIFY(o.headers.contains({"X-Backend", "test"}));
    QCOMPARE(server.lastRequest().body, QByteArray(R"({"a":1})"));
}

// Sends 24 MiB, 25165824 bytes, which arrives in many reads and must be put together without loss.
// The handler reports the size it saw, and the journal is compared byte for byte.
void TestHttpTestServer::largeUpload()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("POST", "/up", [](const HttpRequest &r) { return HttpResponse::ok(QByteArray::number(r.body.size())); });
    // The first argument is an offset into the pattern, as in largeGeneratedBody(), so this
    // payload starts at byte 7.
    const QByteArray payload = HttpTestServer::patternBytes(7, 24 * 1024 * 1024);
    QNetworkAccessManager nam;
    QNetworkRequest req(server.url("/up"));
    req.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    // Allows a minute instead of the usual 10 seconds because of the size of the upload.
    const Outcome o = finish(nam.post(req, payload), 60000);
    QCOMPARE(o.error, QNetworkReply::NoError);
    QCOMPARE(o.body, QByteArray::number(payload.size()));
    QVERIFY(server.lastRequest().body == payload);
}

void TestHttpTestServer::chunkedRequestBody()
{
    // Sent in awkward pieces, with a chunk extension, a trailer and a second
    // request pipelined behind it on the same connection.
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("*", "/", [](const HttpRequest &r) { return HttpResponse::ok("<" + r.body + ">"); },
                    HttpMatch::Prefix);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    // The cuts fall where a parser can lose its place: inside the blank line after the headers,
    // inside the 5 byte chunk (hel, lo) and before the blank line that ends the trailer. The
    // chunks of 5 and 6 bytes make hello world.
    const QList<QByteArray> pieces = {"POST /c HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r",
                                      "\n5;ext=1\r\nhel", "lo\r\n6\r\n world\r\n0\r\nX-Trailer: 1\r\n",
                                      "\r\nGET /second HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"};
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        QVERIFY(socket.waitForBytesWritten(5000));
        // Runs the event loop once between the pieces, so that they can arrive as separate reads
        // instead of one block.
        QTest::qWait(0);
    }
    QByteArray answer;
    // The macro evaluates the expression again on each try, and each try appends what has arrived
    // since. The second request has no body, so its answer ends in <>.
    QTRY_VERIFY_WITH_TIMEOUT((answer += socket.readAll()).endsWith("<>"), 5000);
    // The second status line must follow the first body directly; a byte in between would mean
    // that the trailer or the chunk end was misread.
    QVERIFY2(answer.contains("\r\n\r\n<hello world>HTTP/1.1 200 OK"), answer.constData());
    QCOMPARE(server.requestCount(), 2);
    QCOMPARE(server.requests().at(0).body, QByteArray("hello world"));
    QCOMPARE(server.requests().at(1).path, QStringLiteral("/second"));
}

// In rows that expect an error, a filled body column is what must have arrived before the failure,
// and an empty one means the body is not checked.
void TestHttpTestServer::faults_data()
{
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    QTest::addColumn<QByteArray>("body");

    // 5000 bytes. That is no multiple of 333, as 15 * 333 is 4995, so the body in the chunked row
    // does not end on a full piece.
    const QByteArray text = QByteArray("0123456789").repeated(500);
    QTest::newRow("close before status")
        << HttpResponse::faulty(HttpFault::CloseBeforeStatus) << QNetworkReply::RemoteHostClosedError << QByteArray();
    QTest::newRow("close after headers")
        << HttpResponse::faulty(HttpFault::CloseAfterHeaders, text) << QNetworkReply::RemoteHostClosedError
        << QByteArray();
    // The client gets the complete text and still reports an error, because the connection closes
    // before the announced length is reached.
    QTest::newRow("wrong length")
        << HttpResponse::faulty(HttpFault::WrongLength, text) << QNetworkReply::RemoteHostClosedError << text;
    QTest::newRow("chunked") << HttpResponse::ok(text).withChunked(333) << QNetworkReply::NoError << text;
    // The manager unpacks gzip by itself, so the expected body is the plain text.
    QTest::newRow("gzip") << HttpResponse::ok(text).withGzip() << QNetworkReply::NoError << text;
    QTest::newRow("gzip chunked") << HttpResponse::ok(text).withGzip().withChunked(7) << QNetworkReply::NoError
                                  << text;
    QTest::newRow("drip") << HttpResponse::ok("slowly").withDrip(2, 5) << QNetworkReply::NoError
                          << QByteArray("slowly");
    // The address has no host, so the client has to resolve it against the address of the request.
    // The manager follows the redirect, and the body comes from /target.
    QTest::newRow("redirect 301, relative") << HttpResponse::redirect(301, QUrl("/target")) << QNetworkReply::NoError
                                            << QByteArray("landed");
    QTest::newRow("redirect 307 chunked") << HttpResponse::redirect(307, QUrl("/target")).withChunked(2)
                                          << QNetworkReply::NoError << QByteArray("landed");
    QTest::newRow("delay") << HttpResponse::ok("late").withDelay(50) << QNetworkReply::NoError
                           << QByteArray("late");
}

// Serves the response of the row under /f and compares what the client makes of it. /target exists
// in all rows but is used by the redirect rows alone.
void TestHttpTestServer::faults()
{
    QFETCH(HttpResponse, response);
    QFETCH(QNetworkReply::NetworkError, error);
    QFETCH(QByteArray, body);

    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("GET", "/f", response);
    server.addRoute("GET", "/target", HttpResponse::ok("landed"));
    QNetworkAccessManager nam;
    const Outcome o = finish(nam.get(QNetworkRequest(server.url("/f"))));
    QCOMPARE(o.error, error);
    if (error == QNetworkReply::NoError)
        QCOMPARE(o.body, body);
    else if (!body.isEmpty())
        QCOMPARE(o.body.left(body.size()), body);
    // The manager decodes an answer by itself only if it asked for gzip itself. This confirms that
    // it did, so the plain text compared above really went through its decoder.
    if (response.gzip)
        QVERIFY(server.lastRequest().header("Accept-Encoding").contains("gzip"));
}

// A stalled request ends in two ways: the client gives up, or the server closes its connections.
// Both are tested on the same route.
void TestHttpTestServer::stallUntilClosed()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("GET", "/stall", HttpResponse::faulty(HttpFault::Stall));
    QNetworkAccessManager nam;
    QNetworkRequest req(server.url("/stall"));
    req.setTransferTimeout(200);
    const Outcome timedOut = finish(nam.get(req));
    QCOMPARE(timedOut.error, QNetworkReply::OperationCanceledError);


    // A raw client: the manager would quietly retry a GET whose connection closed.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /stall HTTP/1.1\r\nHost: x\r\n\r\n");
    // The journal still holds the request that timed out, so the raw one is the second.
    QVERIFY(server.waitForRequests(2));
    // Created before the connections are closed, so the signal cannot be emitted before the spy
    // listens.
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    server.closeAllConnections();
    QVERIFY(closed.wait(5000));
    // Nothing at all was sent, not even a status line.
    QCOMPARE(socket.readAll(), QByteArray());
    QTRY_COMPARE(server.openConnectionCount(), 0);
}

void TestHttpTestServer::dripKeepsTransferAlive()
{
    // Each step comes well inside the time-out, the whole transfer does not.
    HttpTestServer server;
    QVERIFY(server.start());
    // 40 bytes in steps of 4 make 10 steps, 60 ms apart, about 600 ms in all. The time-out of 400
    // ms restarts with each step, so the transfer completes; a limit on the total time would cut
    // it off.
    server.addRoute("GET", "/drip", HttpResponse::ok(QByteArray(40, 'd')).withDrip(4, 60));
    QNetworkAccessManager nam;
    QNetworkRequest req(server.url("/drip"));
    req.setTransferTimeout(400);
    const Outcome o = finish(nam.get(req));
    QCOMPARE(o.error, QNetworkReply::NoError);
    QCOMPARE(o.body, QByteArray(40, 'd'));
}

// The route is registered for GET and must answer HEAD as well: the same Content-Length of 1000,
// but no body. A body sent anyway would be taken for the start of the next answer on that
// connection.
void TestHttpTestServer::headAnswersHeadersOnly()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("GET", "/guide.xml", HttpResponse::ok(QByteArray(1000, 'x')).withHeader("Last-Modified", "x"));
    QNetworkAccessManager nam;
    const Outcome head = finish(nam.head(QNetworkRequest(server.url("/guide.xml"))));
    QCOMPARE(head.status, 200);
    QVERIFY(head.body.isEmpty());
    QVERIFY(head.headers.contains({"Content-Length", "1000"}));
    // The connection is still in step: the next answer is not polluted.
    const Outcome get = finish(nam.get(QNetworkRequest(server.url("/guide.xml"))));
    QCOMPARE(get.body, QByteArray(1000, 'x'));
    QCOMPARE(server.requests().at(0).method, QByteArray("HEAD"));
}

// Three requests share one connection, a fourth closes it, and a fifth needs a new one. The
// requests run one after another, because the manager opens further connections for parallel ones.
void TestHttpTestServer::keepAliveReusesConnection()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("GET", "/k", HttpResponse::ok("k"));
    server.addRoute("GET", "/c", HttpResponse::ok("c").withClose());
    QNetworkAccessManager nam;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(finish(nam.get(QNetworkRequest(server.url("/k")))).body, QByteArray("k"));
    QCOMPARE(server.acceptedConnectionCount(), 1);

    QCOMPARE(finish(nam.get(QNetworkRequest(server.url("/c")))).body, QByteArray("c"));
    // Waits until the server has dropped the connection, so that the last request cannot be sent
    // on one that is just closing.
    QTRY_COMPARE(server.openConnectionCount(), 0);
    QCOMPARE(finish(nam.get(QNetworkRequest(server.url("/k")))).body, QByteArray("k"));
    QCOMPARE(server.acceptedConnectionCount(), 2);
    const auto reqs = server.requests();
    QCOMPARE(reqs.at(0).connectionId, reqs.at(2).connectionId);
    // Journal entries 0 to 2 are the /k requests, 3 is /c, and 4 is the /k request after the
    // close.
    QVERIFY(reqs.at(4).connectionId != reqs.at(0).connectionId);
}

// Receives 32 MiB made by the server and checks them piece by piece, so the test does not need to
// hold the complete body.
void TestHttpTestServer::largeGeneratedBody()
{
    constexpr qint64 size = 32 * 1024 * 1024;
    HttpTestServer server;
    QVERIFY(server.start());
    server.addRoute("GET", "/big", HttpResponse::generated(size));
    QNetworkAccessManager nam;
    QNetworkReply *reply = nam.get(QNetworkRequest(server.url("/big")));
    qint64 received = 0;
    bool intact = true;
    // Read as it arrives, as a downloader would; the loop stays live meanwhile.
    connect(reply, &QIODevice::readyRead, this, [&] {
        const QByteArray piece = reply->readAll();
        // Pieces can have any size, so the expected bytes are generated from the current offset.
        // Therefore received must be raised after the comparison, not before.
        intact = intact && piece == HttpTestServer::patternBytes(received, piece.size());
        received += piece.size();
    });
    const Outcome o = finish(reply, 60000);
    QCOMPARE(o.error, QNetworkReply::NoError);
    // The lambda has taken what it read on readyRead(); finish() returns what was left at the end.
    // Together they must give the full size.
    QCOMPARE(received + o.body.size(), size);
    QVERIFY(intact);
}

void TestHttpTestServer::ownThreadServesWhileTestBlocks()
{
    HttpTestServer server;
    QVERIFY(server.start(HttpTestServer::ThreadMode::OwnThread));
    server.addRoute("GET", "/t", HttpResponse::ok("threaded"));
    QSignalSpy received(&server, &HttpTestServer::requestReceived);

    // A blocking client on the test thread: only a server on its own thread can answer.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /t HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    // Ends when waitForReadyRead() returns false. The request asks for Connection: close, so that
    // happens as soon as the server closes, not after the 5 second limit.
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.constData());
    QVERIFY(answer.endsWith("\r\n\r\nthreaded"));
    QVERIFY(answer.contains("Connection: close"));
    // Polled, because the signal comes from the server's thread and may be delivered after the
    // answer has been read.
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), 0);
}

void TestHttpTestServer::tlsWithTestCa_data()
{
    QTest::addColumn<HttpTestServer::ThreadMode>("mode");
    QTest::newRow("test thread") << HttpTestServer::ThreadMode::CurrentThread;
    QTest::newRow("own thread") << HttpTestServer::ThreadMode::OwnThread;
}

// Checks that the certificate is refused by default, accepted with the CA set on one request, and
// accepted with the CA installed for the process.
void TestHttpTestServer::tlsWithTestCa()
{
    QFETCH(HttpTestServer::ThreadMode, mode);
    orvanto::test::TestCa *ca = orvanto::test::TestCa::shared();
    if (!ca->isValid())
        QSKIP(qPrintable(ca->errorString()));

    HttpTestServer server;
    // Set before start(), so that connections are encrypted from the first one and url() returns
    // https addresses.
    server.setTlsConfiguration(ca->serverConfiguration());
    QVERIFY(server.start(mode));
    server.addRoute("GET", "/s", HttpResponse::ok("secure"));
    QCOMPARE(server.url("/s").scheme(), QStringLiteral("https"));

    // Without the CA the certificate is refused: verification is really on.
    QNetworkAccessManager untrusting;
    QCOMPARE(finish(untrusting.get(QNetworkRequest(server.url("/s")))).error,
             QNetworkReply::SslHandshakeFailedError);

    // A separate manager, so nothing is carried over from the failed handshake. The CA is set on
    // the request alone and the process defaults stay as they are.
    QNetworkAccessManager nam;
    QNetworkRequest trusted(server.url("/s"));
    trusted.setSslConfiguration(ca->clientConfiguration());
    const Outcome o = finish(nam.get(trusted));
    QCOMPARE(o.error, QNetworkReply::NoError);
    QCOMPARE(o.body, QByteArray("secure"));
    QVERIFY(server.lastRequest().tls);

    ca->installAsDefault();
    QNetworkAccessManager fresh;
    // This request has no TLS settings of its own and takes the installed defaults. It uses
    // localhost where the others use url(), so the certificate has to be valid for that name too.
    QCOMPARE(finish(fresh.get(QNetworkRequest(server.localhostUrl("/s")))).body, QByteArray("secure"));
    // The second row needs this: with the CA still installed, its first request would succeed
    // instead of failing the handshake.
    ca->restoreDefaultConfiguration();
}

QTEST_GUILESS_MAIN(TestHttpTestServer)
#include "tst_httptestserver.moc"
