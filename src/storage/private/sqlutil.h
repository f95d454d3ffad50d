#pragma once

#include "logger/logger.h"
#include "storage/records.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace storage::detail {

// Whether SQLite refused the statement for want of room (SQLITE_FULL, in
// its primary or extended form): the disk, or the file's page limit, is full.
inline bool isDiskFull(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && (code & 0xff) == 13;
}

// Set on this thread whenever a refusal for want of room is described (every
// failure is worded through errorText() before it is logged). A writer clears
// it before a task and reads it after, so the screen can name the full disk
// instead of guessing at the cause.
inline bool &diskFullSeen()
{
    thread_local bool seen = false;
    return seen;
}

// The driver's error text of a failed query or connection, for log lines.
inline QString errorText(const QSqlError &error)
{
    if (isDiskFull(error))
        diskFullSeen() = true;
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

// Prepares sql, binds values in order and runs it. A failure is logged as
// "<operation> failed error=..." and answers false; on success the caller reads the rows.
inline bool run(QSqlQuery &query, const QString &operation, const QString &sql, const QVariantList &values = {})
{
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok)
        warn(operation, query);
    return ok;
}

inline bool run(QSqlQuery &query, const char *operation, const QString &sql, const QVariantList &values = {})
{
    return run(query, QString::fromLatin1(operation), sql, values);
}

// A nullable column: no value for SQL NULL; an empty text or a 0 stays a present value.
template <typename T> std::optional<T> optionalValue(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    if (value.isNull())
        return std::nullopt;
    return value.value<T>();
}

// A favourite or history row, numbered position, from the columns type,
// xtream_id, series_id, name, icon_url, url, category name, time (epoch ms).
inline ContentRow readListedRow(const QSqlQuery &query, int position)
{
    ContentRow row;
    row.id = position;
    row.type = query.value(0).toString();
    row.xtreamId = query.value(1).toInt();
    row.seriesId = query.value(2).toInt();
    row.name = query.value(3).toString();
    row.iconUrl = query.value(4).toString();
    row.url = query.value(5).toString();
    row.categoryName = query.value(6).toString();
    row.addedAt = query.value(7).toLongLong();
    return row;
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

// What every connection to a playlist file runs first, in this order. The
// size limit keeps a write-ahead log from staying at the size of its largest
// transaction (a catalogue or guide rewrite: hundreds of MB) for the life of
// the file.
inline QStringList connectionPragmas(qint64 journalSizeLimitBytes)
{
    return {QStringLiteral("PRAGMA foreign_keys = ON"),   QStringLiteral("PRAGMA journal_mode = WAL"),
            QStringLiteral("PRAGMA busy_timeout = 5000"), QStringLiteral("PRAGMA synchronous = NORMAL"),
            QStringLiteral("PRAGMA temp_store = MEMORY"),
            QStringLiteral("PRAGMA journal_size_limit = %1").arg(journalSizeLimitBytes)};
}

} // namespace storage::detail
