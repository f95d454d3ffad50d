#pragma once

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace storage::detail {

// The driver's error text of a failed query or connection, for log lines.
inline QString errorText(const QSqlError &error)
{
    return error.text().trimmed();
}

inline QString errorText(const QSqlQuery &query)
{
    return errorText(query.lastError());
}

// Content kinds known to the catalogue tables; only these may shape a statement.
inline bool isContentType(const QString &type)
{
    return type == QLatin1String("live") || type == QLatin1String("movie")
        || type == QLatin1String("series");
}

inline qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace storage::detail
