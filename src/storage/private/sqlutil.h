#pragma once

#include "logger/logger.h"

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

// The warning of a failed read or write: "<operation> failed error=...".
inline void warn(const QString &operation, const QSqlQuery &query)
{
    qCWarning(logger::lcDatabase()).noquote()
        << QStringLiteral("%1 failed error=\"%2\"").arg(operation, errorText(query));
}

inline void warn(const char *operation, const QSqlQuery &query)
{
    warn(QString::fromLatin1(operation), query);
}

// Content kinds known to the catalogue tables; only these may shape a statement.
inline bool isContentType(const QString &type)
{
    return type == QLatin1String("live") || type == QLatin1String("movie")
        || type == QLatin1String("series");
}

// LIKE needle with the backslash as escape character, so that the user's
// percent signs, underscores and backslashes match only themselves.
inline QString escapeLike(QString needle)
{
    needle.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    needle.replace(QLatin1Char('%'), QLatin1String("\\%"));
    needle.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return needle;
}

// Row texts go into NOT NULL columns as an empty text, never as NULL.
inline QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

inline qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace storage::detail
