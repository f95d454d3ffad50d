#pragma once

// A prepared statement run straight on the writer connection's SQLite handle.
// The bulk rewrites execute one statement per row; Qt's SQL layer costs more
// per execution (a QVariant per value, a copy of the bound list) than SQLite
// itself. Binds as Qt's driver does: a null text binds NULL, texts go in as
// UTF-16, so what is stored is the same.

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace storage::detail {

class RawStatement {
public:
    // Prepares sql on db's connection; valid() tells whether it worked.
    RawStatement(const QSqlDatabase &db, const QString &sql);
    ~RawStatement();
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;

    [[nodiscard]] bool valid() const { return m_stmt != nullptr; }

    // Positions count from 0, as QSqlQuery::bindValue does.
    void bindNull(int pos);
    void bind(int pos, int value);
    void bind(int pos, qint64 value);
    void bind(int pos, double value);
    // The text must stay alive until exec() returns.
    void bind(int pos, const QString &value);
    void bind(int pos, QString &&value) = delete; // would be gone before exec()
    void bind(int pos, const std::optional<int> &value);
    void bind(int pos, const std::optional<qint64> &value);
    void bind(int pos, const std::optional<double> &value);
    void bind(int pos, const std::optional<QString> &value);

    // Runs the statement once and makes it ready for the next binding.
    [[nodiscard]] bool exec();
    // Rows the last exec() inserted or changed.
    [[nodiscard]] int changes() const;

    // Reading: true while the statement yields a row, whose columns (from 0)
    // are then read below. At the end, or on an error (failed() tells which),
    // the statement is reset and ready to run again.
    [[nodiscard]] bool next();
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] int columnType(int col) const; // SQLITE_INTEGER, SQLITE_NULL...
    [[nodiscard]] qint64 columnInt64(int col) const;
    [[nodiscard]] double columnDouble(int col) const;
    [[nodiscard]] QString columnText(int col) const;
    // The column's UTF-8 bytes as stored (the file's encoding is UTF-8);
    // valid until the next step.
    [[nodiscard]] QByteArrayView columnUtf8(int col) const;
    // As QSqlError::text() words a failed statement, for log lines.
    [[nodiscard]] QString errorText() const { return m_error; }

private:
    void noteFailure(int rc);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_error;
    bool m_failed = false;
};

// The SQLite handle under an open Qt connection; null when there is none.
[[nodiscard]] sqlite3 *handleOf(const QSqlDatabase &db);

// True while db's connection is inside a transaction. On some failures (a
// full disk, an I/O error) SQLite rolls the whole transaction back itself;
// every statement after that would commit on its own.
[[nodiscard]] bool inTransaction(const QSqlDatabase &db);

// Adds the SQL function ov_casefold(text) to db's connection: the text with
// every letter's case folded (SQLite's own lower() and LIKE know only ASCII).
bool registerCaseFold(const QSqlDatabase &db);

} // namespace storage::detail
