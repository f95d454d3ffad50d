/*
 * Runs prepared statements through SQLite's C interface on the handle borrowed from an open Qt
 * connection. A writer binds values and calls exec() once per row, while a reader calls next()
 * until it answers false and takes the columns in between. Both paths end in a reset, so one
 * prepared statement serves many runs. Failures are worded like the Qt driver's and also feed the
 * thread's full-disk flag.
 */
#include "storage/private/rawstatement.h"

#include "storage/private/sqlutil.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace storage::detail {

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    // The driver returns its handle as an untyped variant, so the type name is checked before the
    // cast below reads a pointer out of it.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

namespace {

QString sqliteMessage(sqlite3 *db)
{
    return db ? QString(reinterpret_cast<const QChar *>(sqlite3_errmsg16(db))) : QString();
}

// QSqlError::text() of the driver: the database's text, then Qt's.
QString qtWording(const QString &databaseText, const char *driverText)
{
    const QString driver = QCoreApplication::translate("QSQLiteResult", driverText);
    return (databaseText.isEmpty() ? driver : databaseText + QLatin1Char(' ') + driver).trimmed();
}

// A NULL argument folds to NULL. The result is handed over as SQLITE_TRANSIENT because the folded
// string dies on return, so SQLite must take its own copy.
void caseFold(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = static_cast<const QChar *>(sqlite3_value_text16(argv[0]));
    const int bytes = sqlite3_value_bytes16(argv[0]);
    const QString folded = QString(text, bytes / int(sizeof(QChar))).toCaseFolded();
    sqlite3_result_text16(context, folded.utf16(), int(folded.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

} // namespace

bool inTransaction(const QSqlDatabase &db)
{
    sqlite3 *handle = handleOf(db);
    // Autocommit is off exactly while a transaction is open; without a handle the answer is false.
    return handle && sqlite3_get_autocommit(handle) == 0;
}

bool registerCaseFold(const QSqlDatabase &db)
{
    sqlite3 *handle = handleOf(db);
    // SQLite accepts a function in an index expression only when it is marked deterministic.
    return handle
        && sqlite3_create_function_v2(handle, "ov_casefold", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                      caseFold, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

RawStatement::RawStatement(const QSqlDatabase &db, const QString &sql)
    : m_db(handleOf(db))
{
    if (!m_db) {
        m_error = qtWording(QString(), "No query");
        return;
    }
    const void *tail = nullptr;
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_stmt, &tail) != SQLITE_OK) {
        m_error = qtWording(sqliteMessage(m_db), "Unable to execute statement");
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

RawStatement::~RawStatement()
{
    sqlite3_finalize(m_stmt);
}

void RawStatement::bindNull(int pos)
{
    // SQLite numbers parameters from 1, so position 0 here is its parameter 1.
    sqlite3_bind_null(m_stmt, pos + 1);
}

void RawStatement::bind(int pos, int value)
{
    sqlite3_bind_int(m_stmt, pos + 1, value);
}

void RawStatement::bind(int pos, qint64 value)
{
    sqlite3_bind_int64(m_stmt, pos + 1, value);
}

void RawStatement::bind(int pos, double value)
{
    sqlite3_bind_double(m_stmt, pos + 1, value);
}

void RawStatement::bind(int pos, const QString &value)
{
    // Null and empty differ: QString() stores NULL, "" stores a text of length zero. SQLITE_STATIC
    // makes SQLite keep the caller's pointer instead of copying.
    if (value.isNull())
        sqlite3_bind_null(m_stmt, pos + 1);
    else
        sqlite3_bind_text16(m_stmt, pos + 1, value.utf16(), int(value.size() * sizeof(QChar)), SQLITE_STATIC);
}

void RawStatement::bind(int pos, const std::optional<int> &value)
{
    value ? bind(pos, *value) : bindNull(pos);
}

void RawStatement::bind(int pos, const std::optional<qint64> &value)
{
    value ? bind(pos, *value) : bindNull(pos);
}

void RawStatement::bind(int pos, const std::optional<double> &value)
{
    value ? bind(pos, *value) : bindNull(pos);
}

void RawStatement::bind(int pos, const std::optional<QString> &value)
{
    value ? bind(pos, *value) : bindNull(pos);
}

bool RawStatement::exec()
{
    if (!m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    // reset() repeats the step's error code; the message is read first.
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok)
        noteFailure(rc);
    sqlite3_reset(m_stmt);
    // A reset alone keeps the bindings. Clearing them drops pointers to the caller's texts, and a
    // position left unbound next time is NULL rather than the previous row's value.
    sqlite3_clear_bindings(m_stmt);
    return ok;
}

void RawStatement::noteFailure(int rc)
{
    m_error = qtWording(sqliteMessage(m_db), "Unable to fetch row");
    // The low byte is the primary code, so extended forms match too. The flag is set here because
    // this path does not go through errorText().
    if ((rc & 0xff) == SQLITE_FULL)
        diskFullSeen() = true;
}

bool RawStatement::next()
{
    if (!m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    m_failed = rc != SQLITE_DONE;
    if (m_failed)
        noteFailure(rc);
    // Unlike exec(), the bindings stay, so another run reads with the same values.
    sqlite3_reset(m_stmt);
    return false;
}

int RawStatement::columnType(int col) const
{
    return sqlite3_column_type(m_stmt, col);
}

qint64 RawStatement::columnInt64(int col) const
{
    return sqlite3_column_int64(m_stmt, col);
}

double RawStatement::columnDouble(int col) const
{
    return sqlite3_column_double(m_stmt, col);
}

QString RawStatement::columnText(int col) const
{
    const auto *text = static_cast<const QChar *>(sqlite3_column_text16(m_stmt, col));
    // The length is asked for after the text, since fetching the text may convert it: three UTF-16
    // units give 6 bytes, hence 3 characters.
    const int bytes = sqlite3_column_bytes16(m_stmt, col);
    return text ? QString(text, bytes / int(sizeof(QChar))) : QString();
}

QByteArrayView RawStatement::columnUtf8(int col) const
{
    // Reading the same column through columnText() may convert the value and invalidate this view.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
    const int bytes = sqlite3_column_bytes(m_stmt, col);
    return text ? QByteArrayView(text, bytes) : QByteArrayView();
}

int RawStatement::changes() const
{
    // SQLite keeps this count per connection, so read it before another statement changes rows
    // there.
    return m_db ? sqlite3_changes(m_db) : 0;
}

} // namespace storage::detail
