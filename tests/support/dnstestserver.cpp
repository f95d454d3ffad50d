/*
 * Answers DNS queries for one configured name from a UDP socket bound to port 53 on a loopback
 * address. start() binds the socket, onReadyRead() drains arriving datagrams, answer() parses a
 * query and builds the reply bytes, and a timer sends them after the set delay. The setters and
 * queries() share the name, records, mode, delay and query log with the answering code under one
 * mutex. The bound socket and its address lie outside that mutex.
 */
#include "support/dnstestserver.h"

#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

namespace orvanto::test {

namespace {

constexpr quint16 kDnsPort = 53;
constexpr int kAddressAttempts = 40;
constexpr int kUdpLimit = 512;
constexpr quint16 kTypeTxt = 16;
constexpr quint16 kClassIn = 1;
constexpr quint16 kRcodeNameError = 3;
constexpr quint16 kRcodeServerFailure = 2;

// Appends in network byte order, high byte first: 0xc00c becomes the bytes c0 0c.
void put16(QByteArray &out, quint16 v)
{
    out += char(v >> 8);
    out += char(v & 0xff);
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v >> 16));
    put16(out, quint16(v & 0xffff));
}

// The caller must make sure that at + 1 is inside the array. The quint8 casts stop bytes from 0x80
// up from being sign-extended where char is signed.
quint16 get16(const QByteArray &in, int at)
{
    return quint16((quint8(in.at(at)) << 8) | quint8(in.at(at + 1)));
}

} // namespace

DnsTestServer::DnsTestServer(QObject *parent)
    : QObject(parent)
{
}

DnsTestServer::~DnsTestServer()
{
    stop();
}

bool DnsTestServer::start()
{
    stop();
    auto *socket = new QUdpSocket(this);
    // Both random parts run from 1 to 254, since bounded() excludes its upper end; 7 and 9 give
    // 127.53.7.9. When an address is taken, the next round tries another.
    for (int i = 0; i < kAddressAttempts; ++i) {
        const quint32 host = (127u << 24) | (53u << 16) | (QRandomGenerator::global()->bounded(1u, 255u) << 8)
                             | QRandomGenerator::global()->bounded(1u, 255u);
        const QHostAddress candidate(host);
        if (socket->bind(candidate, kDnsPort)) {
            m_socket = socket;
            m_address = candidate;
            connect(m_socket, &QUdpSocket::readyRead, this, &DnsTestServer::onReadyRead);
            return true;
        }
        m_error = QStringLiteral("cannot bind UDP port 53 on loopback (%1); the DNS stand-in needs root")
                      .arg(socket->errorString());
        // Missing permission for port 53 applies to the other addresses too, so more attempts
        // would be pointless.
        if (socket->error() == QAbstractSocket::SocketAccessError)
            break;
    }
    delete socket;
    return false;
}

// Replies still waiting on a timer hold a guarded pointer to this socket, so they are dropped once
// it is deleted.
void DnsTestServer::stop()
{
    delete m_socket;
    m_socket = nullptr;
}

void DnsTestServer::setRecords(const QString &name, const QList<QList<QByteArray>> &records)
{
    QMutexLocker lock(&m_mutex);
    m_name = name;
    m_records = records;
}

void DnsTestServer::setText(const QString &name, const QByteArray &text)
{
    QList<QByteArray> parts;
    // A 600-byte text becomes pieces of 255, 255 and 90 bytes, because a character-string stores
    // its length in one byte.
    for (qsizetype at = 0; at < text.size(); at += 255)
        parts.append(text.mid(at, 255));
    setRecords(name, {parts});
}

void DnsTestServer::setMode(Mode mode)
{
    QMutexLocker lock(&m_mutex);
    m_mode = mode;
}

void DnsTestServer::setDelayMs(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_delayMs = ms;
}

QStringList DnsTestServer::queries() const
{
    QMutexLocker lock(&m_mutex);
    return m_queries;
}

void DnsTestServer::onReadyRead()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        QString name;
        const QByteArray reply = answer(datagram.data(), &name);
        int delay = 0;
        {
            // Taken after answer() has returned, because answer() locks the same non-recursive
            // mutex. The name is logged even in Silent mode; a malformed query logs an empty one.
            QMutexLocker lock(&m_mutex);
            m_queries.append(name);
            delay = m_delayMs;
        }
        if (reply.isEmpty())
            continue;
        const QHostAddress peer = datagram.senderAddress();
        const quint16 port = quint16(datagram.senderPort());
        QPointer<QUdpSocket> socket = m_socket;
        // The wait runs in the event loop, so further queries are read meanwhile, and with a delay
        // set replies go out later than their log entries.
        QTimer::singleShot(delay, this, [socket, reply, peer, port] {
            if (socket)
                socket->writeDatagram(reply, peer, port);
        });
    }
}

QByteArray DnsTestServer::answer(const QByteArray &query, QString *name) const
{
    if (query.size() < 12)
        return {};
    // The question: labels up to the root, then type and class.
    int at = 12;
    QStringList labels;
    while (at < query.size()) {
        const int len = quint8(query.at(at));
        // A length above 63 is not a plain label, and the loop stops there. The check below then
        // rejects the query, because the byte at this position is not the zero that ends a name.
        if (len == 0 || len > 63 || at + 1 + len > query.size())
            break;
        labels.append(QString::fromLatin1(query.mid(at + 1, len)));
        at += 1 + len;
    }
    // Five bytes must remain: the zero root label, two of type and two of class. For the name a.b
    // the labels fill bytes 12 to 15, so at is 16 and the question ends before byte 21.
    if (at + 5 > query.size() || query.at(at) != 0)
        return {};
    const int questionEnd = at + 5;
    const quint16 qtype = get16(query, at + 1);
    *name = labels.join(QLatin1Char('.'));

    QMutexLocker lock(&m_mutex);
    if (m_mode == Mode::Silent)
        return {};
    quint16 rcode = 0;
    QList<QList<QByteArray>> records;
    // A matching name asked for another type than TXT keeps rcode 0 and an empty record list,
    // which means the name exists without such data.
    if (m_mode == Mode::ServerFailure)
        rcode = kRcodeServerFailure;
    else if (m_mode == Mode::NameError || name->compare(m_name, Qt::CaseInsensitive) != 0)
        rcode = kRcodeNameError;
    else if (qtype == kTypeTxt)
        records = m_records;
    lock.unlock();

    const quint16 rd = get16(query, 2) & 0x0100;
    // Echoes the query's ID, which the resolver uses to match the reply, and its question. The
    // counts are one question, the given answers and two zeros, so extra records in the query are
    // not copied back.
    const auto header = [&](quint16 flags, quint16 answers) {
        QByteArray h = query.left(2);
        put16(h, flags);
        put16(h, 1);
        put16(h, answers);
        put16(h, 0);
        put16(h, 0);
        return h + query.mid(12, questionEnd - 12);
    };
    QByteArray body;
    for (const QList<QByteArray> &record : records) {
        QByteArray rdata;
        for (const QByteArray &part : record) {
            // The length byte must agree with the bytes that follow, so both are capped at 255.
            rdata += char(qMin<qsizetype>(part.size(), 255));
            rdata += part.left(255);
        }
        // The two top bits mark a compression pointer; the rest is offset 12, right after the
        // header.
        put16(body, 0xc00c); // the name of the question
        put16(body, kTypeTxt);
        put16(body, kClassIn);
        put32(body, 60);
        put16(body, quint16(rdata.size()));
        body += rdata;
    }
    // With recursion desired and a name error this gives 0x8183.
    const quint16 flags = 0x8000 | rd | 0x0080 | rcode; // response, recursion available
    QByteArray out = header(flags, quint16(records.size())) + body;
    // The records are dropped whole and the answer count is zero, so the resolver sees the
    // truncation flag instead of a cut record.
    if (out.size() > kUdpLimit)
        out = header(flags | 0x0200, 0); // truncated
    return out;
}

} // namespace orvanto::test
