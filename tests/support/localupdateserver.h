#pragma once

#include "support/httptestserver.h"

#include <QByteArray>
#include <QString>

namespace orvanto::test {

// An HTTPS file server for update downloads on loopback (TLS with the shared
// TestCa, host "localhost"), with a plain-http twin for the refused redirect:
//   /files/<name>   the installer, exact size and content (Content-Length)
//   /missing/<name> 404
//   /stall/<name>   reads the request and never answers
//   /drip/<name>    the installer slowly, 256 bytes every 20 ms
//   /tampered/<name> the right size with other bytes: the digest differs
//   /short/<name>   declares the full size, sends 100 bytes and closes
//   /oversized/<name> 1 MiB of pattern bytes, far past any installer here
//   /to-http/<name> 302 to the same file on the plain-http twin
class LocalUpdateServer {
public:
    LocalUpdateServer() = default;
    LocalUpdateServer(const LocalUpdateServer &) = delete;
    LocalUpdateServer &operator=(const LocalUpdateServer &) = delete;

    [[nodiscard]] bool start();
    [[nodiscard]] QString errorString() const { return m_error; }

    void setInstaller(const QByteArray &bytes);
    [[nodiscard]] QByteArray installer() const { return m_installer; }
    [[nodiscard]] qint64 size() const { return m_installer.size(); }
    // Lower-case hexadecimal SHA-256 of the installer.
    [[nodiscard]] QString sha256() const;

    // "https://localhost:<port>/<route>/<name>"; name as written in the address.
    [[nodiscard]] QString url(const QString &route, const QString &name = QStringLiteral("OrvantoSetup.exe")) const;
    [[nodiscard]] HttpTestServer &server() { return m_tls; }
    [[nodiscard]] HttpTestServer &plainServer() { return m_plain; }

private:
    [[nodiscard]] HttpResponse answer(const HttpRequest &request) const;

    HttpTestServer m_tls;
    HttpTestServer m_plain;
    QByteArray m_installer = QByteArray(4096, 'i');
    QString m_error;
};

} // namespace orvanto::test
