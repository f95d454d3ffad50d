/*
 * Serves TXT lookups as JSON over HTTP or TLS through an HttpTestServer. start() brings that
 * server up and routes GET /resolve to handle(), which answers from the name and texts set last,
 * or from a fixed response while one is set. A mutex guards these settings between the setters and
 * the handler.
 */
#include "support/dohtestserver.h"

#include "support/testca.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QUrlQuery>

namespace orvanto::test {

DohTestServer::DohTestServer() = default;
DohTestServer::~DohTestServer() = default;

bool DohTestServer::start(bool tls)
{
    if (tls) {
        if (!startWithSharedCa(m_server, &m_error))
            return false;
    } else if (!m_server.start()) {
        m_error = m_server.errorString();
        return false;
    }
    // The handler keeps a pointer to this object, which is neither copyable nor assignable.
    m_server.addRoute("GET", QStringLiteral("/resolve"), [this](const HttpRequest &r) { return handle(r); });
    return true;
}

QUrl DohTestServer::requestUrl(const QString &name) const
{
    QUrl url = m_server.localhostUrl(QStringLiteral("/resolve"));
    url.setQuery(QStringLiteral("name=%1&type=TXT").arg(name));
    return url;
}

void DohTestServer::setTexts(const QString &name, const QList<QByteArray> &texts)
{
    QMutexLocker lock(&m_mutex);
    m_name = name;
    m_texts = texts;
}

void DohTestServer::setResponse(const std::optional<HttpResponse> &response)
{
    QMutexLocker lock(&m_mutex);
    m_override = response;
}

HttpResponse DohTestServer::handle(const HttpRequest &request) const
{
    QMutexLocker lock(&m_mutex);
    // Checked before the name, so the fixed response also goes to requests for unknown names.
    if (m_override)
        return *m_override;
    const QString name = request.queryValue(QStringLiteral("name"));
    QJsonObject doc{{QStringLiteral("Status"), 0}};
    if (name.compare(m_name, Qt::CaseInsensitive) != 0) {
        // 3 is the DNS code for a name that does not exist.
        doc.insert(QStringLiteral("Status"), 3);
    } else {
        QJsonArray answers;
        for (const QByteArray &text : m_texts) {
            QByteArray quoted = text;
            // The text a"b is sent as "a\"b" with its outer quotes; the JSON writer then adds its
            // own escaping on top.
            quoted.replace("\"", "\\\"");
            answers.append(QJsonObject{{QStringLiteral("name"), name + QLatin1Char('.')},
                                       {QStringLiteral("type"), 16},
                                       {QStringLiteral("TTL"), 60},
                                       {QStringLiteral("data"), QString::fromUtf8('"' + quoted + '"')}});
        }
        doc.insert(QStringLiteral("Answer"), answers);
    }
    return HttpResponse::json(QJsonDocument(doc).toJson(QJsonDocument::Compact));
}

} // namespace orvanto::test
