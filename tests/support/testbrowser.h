#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

namespace orvanto::test {

// Plays the system browser of a browser sign-in: follows the first redirect
// of a page by hand (the way to the loopback callback is http, which the
// network layer would refuse from https) and speaks raw HTTP to the callback
// listener. Every wait spins the event loop, so a listener on the test's own
// thread keeps serving.
class TestBrowser {
public:
    struct Answer {
        bool connected = false;
        bool answeredEarly = false; // the server answered before the last piece
        QByteArray bytes;           // everything received until the server closed
        [[nodiscard]] int status() const;
        [[nodiscard]] QByteArray body() const;
        [[nodiscard]] QByteArray header(const QByteArray &name) const;
    };

    // The Location of a GET of address (the test CA trusted); empty when none came.
    [[nodiscard]] static QUrl redirectOf(const QUrl &address);
    // Writes the pieces to 127.0.0.1:port on one connection, pausing between
    // them long enough for the server to read each one alone.
    // waitMs: how long to wait for the server to answer and close after the last piece.
    [[nodiscard]] static Answer sendRaw(quint16 port, const QList<QByteArray> &pieces, int waitMs = 5000);
    // A browser's GET of a loopback address.
    [[nodiscard]] static Answer visit(const QUrl &address);
    [[nodiscard]] static QByteArray getLine(const QUrl &address);
};

} // namespace orvanto::test
