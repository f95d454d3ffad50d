#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace account::detail {

// An error code as log lines show it: "-" when the service sent none.
inline QString codeOrDash(const QString &code)
{
    return code.isEmpty() ? QStringLiteral("-") : code;
}

// The "data" object of a success reply; empty when the body is no JSON object or lacks it.
inline QJsonObject dataOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toObject();
}

} // namespace account::detail
