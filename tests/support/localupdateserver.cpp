/*
 * Serves one installer held in memory over TLS and picks an intact, broken or missing download by
 * the first path segment. Both servers pass their requests to answer(), which reads the installer
 * and the plain server's port at that moment. start() has to succeed before url() or a redirect
 * can carry a usable port.
 */
#include "support/localupdateserver.h"

#include "support/testca.h"

#include <QCryptographicHash>

namespace orvanto::test {

bool LocalUpdateServer::start()
{
    if (!startWithSharedCa(m_tls, &m_error))
        return false;
    if (!m_plain.start()) {
        m_error = m_plain.errorString();
        return false;
    }
    const auto handler = [this](const HttpRequest &r) { return answer(r); };
    m_tls.addRoute("GET", QStringLiteral("/"), handler, HttpMatch::Prefix);
    m_plain.addRoute("GET", QStringLiteral("/files/"), handler, HttpMatch::Prefix);
    return true;
}

void LocalUpdateServer::setInstaller(const QByteArray &bytes)
{
    m_installer = bytes;
}

QString LocalUpdateServer::sha256() const
{
    return QString::fromLatin1(QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256).toHex());
}

QString LocalUpdateServer::url(const QString &route, const QString &name) const
{
    // The second arg() fills both texts in one pass, so a percent sign in route is not read as a
    // place marker.
    return QStringLiteral("https://localhost:%1/%2/%3").arg(m_tls.port()).arg(route, name);
}

HttpResponse LocalUpdateServer::answer(const HttpRequest &request) const
{
    const QString route = request.path.section(QLatin1Char('/'), 1, 1);
    // The search starts past the leading slash: "/to-http/a%20b" gives "a%20b", which
    // fromEncoded() below takes as already encoded.
    const QByteArray rawName = request.target.mid(request.target.indexOf('/', 1) + 1);
    if (route == QLatin1String("files"))
        return HttpResponse::ok(m_installer, "application/octet-stream");
    if (route == QLatin1String("stall"))
        return HttpResponse::faulty(HttpFault::Stall);
    if (route == QLatin1String("drip"))
        return HttpResponse::ok(m_installer, "application/octet-stream").withDrip(256, 20);
    if (route == QLatin1String("tampered")) {
        QByteArray other = m_installer;
        // Flips the lowest bit of the middle byte: in the default 4096 bytes, index 2048 turns
        // from 'i' into 'h'. An empty installer has no byte to change.
        if (!other.isEmpty())
            other[other.size() / 2] = char(other.at(other.size() / 2) ^ 0x01);
        return HttpResponse::ok(other, "application/octet-stream");
    }
    // The declared and sent sizes differ only for an installer above 100 bytes, as left(100)
    // returns a shorter one whole.
    if (route == QLatin1String("short"))
        return HttpResponse::faulty(HttpFault::WrongLength, m_installer.left(100))
            .withHeader("Content-Length", QByteArray::number(m_installer.size()));
    if (route == QLatin1String("oversized"))
        return HttpResponse::generated(qint64(1) << 20);
    if (route == QLatin1String("to-http"))
        return HttpResponse::redirect(302, QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(m_plain.port())
                                                             + "/files/" + rawName));
    return HttpResponse::withStatus(404, "not found");
}

} // namespace orvanto::test
