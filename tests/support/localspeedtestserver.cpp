/*
 * Runs an HTTP server in its own thread and gives it a tiny ping answer and a download far too
 * large to finish.
 */
#include "support/localspeedtestserver.h"

namespace orvanto::test {

bool LocalSpeedTestServer::start()
{
    if (!m_server.start(HttpTestServer::ThreadMode::OwnThread))
        return false;
    // A failed start returns before this limit and the routes are set.
    m_server.setBodyStoreLimit(0);
    m_server.addRoute("GET", QStringLiteral("/ping"), HttpResponse::ok("pong"));
    // 200 GB: longer than any test lets it run.
    m_server.addRoute("GET", QStringLiteral("/down"), HttpResponse::generated(200'000'000'000));
    return true;
}

QString LocalSpeedTestServer::baseUrl() const
{
    return m_server.url(QStringLiteral("/")).toString(QUrl::StripTrailingSlash);
}

} // namespace orvanto::test
