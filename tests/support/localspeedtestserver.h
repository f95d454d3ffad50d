#pragma once

#include "support/httptestserver.h"

namespace orvanto::test {

// A speed-test server on loopback (plain http, its own thread so the client's
// event loop never serves it):
//   GET  /ping  a small answer
//   GET  /down  an endless body, generated as it is sent
//   POST /up    a sink: the body is read and counted, never kept, never answered
// Tests override a route through server() (the latest added route wins).
class LocalSpeedTestServer {
public:
    LocalSpeedTestServer() = default;
    LocalSpeedTestServer(const LocalSpeedTestServer &) = delete;
    LocalSpeedTestServer &operator=(const LocalSpeedTestServer &) = delete;

    [[nodiscard]] bool start();
    // "http://127.0.0.1:<port>", the value of the speed-test address setting.
    [[nodiscard]] QString baseUrl() const;
    // Upload bytes received so far, counted as they arrive.
    [[nodiscard]] qint64 uploadedBytes() const { return m_server.bodyBytesReceived(); }
    [[nodiscard]] HttpTestServer &server() { return m_server; }

private:
    HttpTestServer m_server;
};

} // namespace orvanto::test
