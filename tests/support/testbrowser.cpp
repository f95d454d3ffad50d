/*
 * Stands in for a browser by speaking HTTP to a local server and handing back the raw reply. A
 * request line built from the address goes out over a plain socket, whole or in pieces, and what
 * comes back until the peer closes or time runs out lands in an Answer, whose accessors parse it
 * on demand. Only the redirect lookup uses Qt's network classes, with TLS settings from the shared
 * test CA.
 */
#include "support/testbrowser.h"

#include "support/testca.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace orvanto::test {

namespace {

constexpr int kWaitMs = 5000;
// Long enough for a loopback peer to read one piece before the next is sent.
constexpr int kPieceGapMs = 150;

} // namespace

int TestBrowser::Answer::status() const
{
    // "HTTP/1.1 302 Found" splits into three parts and the second gives 302; with nothing received
    // there is one part, so the result is 0.
    const QList<QByteArray> first = bytes.left(bytes.indexOf("\r\n")).split(' ');
    return first.size() >= 2 ? first.at(1).toInt() : 0;
}

QByteArray TestBrowser::Answer::body() const
{
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : bytes.mid(end + 4);
}

QByteArray TestBrowser::Answer::header(const QByteArray &name) const
{
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    // Splitting at the newline leaves a carriage return, which trimmed() drops. Only the first
    // colon separates, so a value such as a URL keeps its own colons, and the first matching line
    // wins.
    for (const QByteArray &line : bytes.left(end).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QUrl TestBrowser::redirectOf(const QUrl &address)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setSslConfiguration(TestCa::shared()->clientConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    QSignalSpy done(reply, &QNetworkReply::finished);
    // Waiting for a signal that has already come would use up the whole time-out. After a time-out
    // the header is unset, so the result is an empty URL.
    if (!reply->isFinished())
        done.wait(kWaitMs);
    const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
    delete reply;
    return location;
}

TestBrowser::Answer TestBrowser::sendRaw(quint16 port, const QList<QByteArray> &pieces, int waitMs)
{
    Answer answer;
    QTcpSocket socket;
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    QSignalSpy arrived(&socket, &QTcpSocket::readyRead);
    socket.connectToHost(QHostAddress::LocalHost, port);
    {
        // Connected, or refused: whichever comes first.
        QEventLoop loop;
        QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
        QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
        // A socket that has already connected or failed sends no further signal, and the loop
        // would then run until the timer ends it.
        if (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState)
            loop.exec();
    }
    if (socket.state() != QAbstractSocket::ConnectedState)
        return answer;
    answer.connected = true;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        socket.write(pieces.at(i));
        socket.flush();
        if (i + 1 < pieces.size()) {
            // Returns as soon as data arrives, else after the gap: three pieces with no early
            // answer take about 300 ms. The remaining pieces are sent even after an early answer.
            arrived.wait(kPieceGapMs);
            if (!arrived.isEmpty() || !closed.isEmpty())
                answer.answeredEarly = true;
        }
    }
    // If the peer has already closed, a second disconnected signal would never come and the wait
    // would last all of waitMs. Data received before the close can still be read.
    if (socket.state() == QAbstractSocket::ConnectedState && closed.isEmpty())
        closed.wait(waitMs);
    answer.bytes = socket.readAll();
    return answer;
}

QByteArray TestBrowser::getLine(const QUrl &address)
{
    return "GET " + address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n";
}

TestBrowser::Answer TestBrowser::visit(const QUrl &address)
{
    return sendRaw(quint16(address.port()),
                   {getLine(address) + "Host: " + address.authority().toUtf8() + "\r\nAccept: text/html\r\n\r\n"});
}

} // namespace orvanto::test
