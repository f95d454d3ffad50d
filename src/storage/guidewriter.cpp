#include "storage/guidewriter.h"

#include "logger/logger.h"
#include "storage/playlistdb.h"
#include "storage/private/sqlutil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace storage {

using detail::errorText;

namespace {

// Settings of the connection while it rewrites the guide, each with what
// puts it back. SQLite sorts an index build on helper threads only when its
// temporary files are real files, not memory, and hands a helper a sorted
// run per page cache's worth of keys: a cache of 16 MB (the store's default
// is 2 MB, which makes the rebuild spill and re-read) lets the helpers share
// the sorting and keeps the runs out of the process's memory. The commit
// of a whole guide would copy the entire log into the file before the
// worker could say the guide is stored; the worker checkpoints once it has.
struct ReplaceSetting {
    const char *set;
    const char *restore;
};
constexpr ReplaceSetting kReplaceSettings[] = {
    {"PRAGMA cache_size = -16384", "PRAGMA cache_size = -2000"},
    {"PRAGMA temp_store = FILE", "PRAGMA temp_store = MEMORY"},
    {"PRAGMA threads = 4", "PRAGMA threads = 0"},
    {"PRAGMA wal_autocheckpoint = 0", "PRAGMA wal_autocheckpoint = 1000"},
};

const char kInsertHead[] = "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description)";
const char kInsertValues[] = "VALUES (?, ?, ?, ?, ?)";


struct IndexDef {
    QString name;
    QString sql;
};

// The guide table's own indexes that the rewrite drops and makes again from
// the same texts before the commit: building an index once from sorted keys
// costs a fraction of keeping it up to date row by row when rows come in no
// order of its keys, as start times and durations do in a guide that lists
// each channel's programmes together. Two kinds stay and follow the inserts,
// which run while the reading thread is still at the document (a rebuild
// waits for its end): those led by the channel, where each row lands beside
// the last, and partial ones, which take a few rows only. Only plain CREATE
// INDEX texts are dropped.
bool rebuiltGuideIndexes(QSqlDatabase &db, QList<IndexDef> *out)
{
    static const QRegularExpression kCreate(
        QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kFollowsInserts(
        QStringLiteral("\\bON\\s+\"?epg_programmes\"?\\s*\\(\\s*\"?channel_id\"?\\s*(ASC\\s*|DESC\\s*)?[,)]"
                       "|\\)\\s*WHERE\\s"),
        QRegularExpression::CaseInsensitiveOption);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                   "AND tbl_name = 'epg_programmes' AND sql IS NOT NULL ORDER BY name")))
        return false;
    while (query.next()) {
        IndexDef def{query.value(0).toString(), query.value(1).toString()};
        if (kCreate.match(def.sql).hasMatch() && !def.sql.contains(QLatin1Char(';'))
            && !kFollowsInserts.match(def.sql).hasMatch())
            out->append(def);
    }
    return true;
}

QString quotedName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The connection's own SQLite handle. Binding through QSqlQuery costs a
// QVariant and a UTF-16 conversion per value, about a third of the insert's
// time on a large guide; the statements below bind UTF-8 directly. The Qt
// driver and this library are the system's one SQLite.
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// One prepared multi-row INSERT on that handle.
class InsertStatement {
public:
    InsertStatement() = default;
    InsertStatement(const InsertStatement &) = delete;
    InsertStatement &operator=(const InsertStatement &) = delete;
    ~InsertStatement() { sqlite3_finalize(m_stmt); }

    bool prepare(sqlite3 *db, int rows)
    {
        m_db = db;
        m_rows = rows;
        QByteArray sql = QByteArray(kInsertHead) + ' ' + kInsertValues;
        for (int i = 1; i < rows; ++i)
            sql += ", (?, ?, ?, ?, ?)";
        return db && sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr) == SQLITE_OK;
    }

    // Binds as the reads expect: no stop, an empty title and no description are NULL.
    bool insert(const EncodedProgramme *rows)
    {
        for (int i = 0; i < m_rows; ++i) {
            const EncodedProgramme &row = rows[i];
            const int base = i * 5 + 1;
            bindText(base, row.channelId);
            sqlite3_bind_int64(m_stmt, base + 1, row.startUtc);
            if (row.stopUtc)
                sqlite3_bind_int64(m_stmt, base + 2, *row.stopUtc);
            else
                sqlite3_bind_null(m_stmt, base + 2);
            if (row.title.isEmpty())
                sqlite3_bind_null(m_stmt, base + 3);
            else
                bindText(base + 3, row.title);
            if (row.description)
                bindText(base + 4, *row.description);
            else
                sqlite3_bind_null(m_stmt, base + 4);
        }
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        return rc == SQLITE_DONE;
    }

    [[nodiscard]] QString error() const
    {
        return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)).trimmed() : QStringLiteral("No database handle.");
    }

private:
    // The caller's bytes outlive the step, so SQLite need not copy them. An
    // empty description is text, not NULL: a non-null pointer says so.
    void bindText(int index, QByteArrayView bytes)
    {
        sqlite3_bind_text(m_stmt, index, bytes.isNull() ? "" : bytes.data(), int(bytes.size()), SQLITE_STATIC);
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    int m_rows = 0;
};

} // namespace

GuideWriter::GuideWriter() = default;

GuideWriter::~GuideWriter()
{
    close();
}

QSqlDatabase GuideWriter::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool GuideWriter::ensureOpen(const QString &path, const void *owner)
{
    if (path.isEmpty()) {
        qCWarning(logger::lcEpg()).noquote() << "worker open skipped reason=\"path not set\"";
        return false;
    }
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, true);
        if (db.isOpen() && db.databaseName() == path)
            return true;
        close();
    }
    m_path = path;
    m_connectionName = PlaylistDb::connectionNameFor(PlaylistDb::kEpgWorkerPrefix, QFileInfo(path).fileName(), owner);
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("opening local database path=\"%1\"").arg(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(path);
    if (!db.open()) {
        qCCritical(logger::lcEpg()).noquote()
            << QStringLiteral("open failed path=\"%1\" error=\"%2\"").arg(path, errorText(db.lastError()));
        // Forgotten, so the next call opens afresh with the settings below;
        // reopened as it stands it would run without them.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
        return false;
    }
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("database open connection=\"%1\"").arg(m_connectionName);
    // Unlike the store, a failing setting is logged and the next one tried.
    QSqlQuery query(db);
    for (const QString &pragma : detail::connectionPragmas(PlaylistDb::kJournalSizeLimitBytes)) {
        if (!query.exec(pragma))
            qCWarning(logger::lcEpg()).noquote()
                << QStringLiteral("pragma failed pragma=\"%1\" error=\"%2\"").arg(pragma, errorText(query));
        query.finish();
    }
    return true;
}

void GuideWriter::holdLog()
{
    if (m_logHold || m_path.isEmpty())
        return;
    // Never written through; opened read-write only because a reader of a
    // log-mode file needs its shared memory.
    sqlite3 *db = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        if (sqlite3_exec(db, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr) == SQLITE_OK) {
            m_logHold = db;
            return;
        }
    }
    // Without the hold a replacement is stored as before; only the copy may
    // then fall to another connection.
    qCWarning(logger::lcEpg()).noquote()
        << QStringLiteral("log hold failed error=\"%1\"").arg(db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
    sqlite3_close(db);
}

void GuideWriter::releaseLog()
{
    if (!m_logHold)
        return;
    sqlite3_exec(m_logHold, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_logHold);
    m_logHold = nullptr;
}

void GuideWriter::close()
{
    releaseLog();
    if (m_connectionName.isEmpty())
        return;
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("closing database connection=\"%1\"").arg(m_connectionName);
    {
        QSqlDatabase db = database();
        if (db.isOpen()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            query.exec(QStringLiteral("PRAGMA optimize"));
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

void GuideWriter::checkpoint()
{
    releaseLog();
    QSqlDatabase db = database();
    if (!db.isOpen())
        return;
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")))
        qCWarning(logger::lcEpg()).noquote() << QStringLiteral("checkpoint failed error=\"%1\"").arg(errorText(query));
    else
        qCDebug(logger::lcEpg()).noquote() << QStringLiteral("guide checkpointed elapsed=%1 ms").arg(timer.elapsed());
}

QString GuideWriter::readMeta(const QString &key)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec()) {
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("meta read failed key=\"%1\" error=\"%2\"").arg(key, errorText(query));
        return {};
    }
    return query.next() ? query.value(0).toString() : QString();
}

bool GuideWriter::writeMeta(const QString &key, const QString &value)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral(
        "INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    query.addBindValue(key);
    query.addBindValue(detail::notNull(value));
    if (!query.exec()) {
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("meta write failed key=\"%1\" error=\"%2\"").arg(key, errorText(query));
        return false;
    }
    return true;
}

int GuideWriter::programmeCount()
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM epg_programmes")) || !query.next()) {
        qCWarning(logger::lcEpg()).noquote() << QStringLiteral("programme count failed error=\"%1\"").arg(errorText(query));
        return -1;
    }
    return query.value(0).toInt();
}

bool GuideWriter::markComplete(qint64 nowSecs)
{
    if (!writeMeta(Keys::status, QStringLiteral("complete")))
        return false;
    return writeMeta(Keys::updated, QString::number(nowSecs));
}

bool GuideWriter::markFailed(const QString &text)
{
    if (m_connectionName.isEmpty())
        return false;
    if (!writeMeta(Keys::status, QStringLiteral("failed")))
        return false;
    writeMeta(Keys::error, text);
    return true;
}

bool GuideWriter::clearGuide(const ClearLogs &logs, const QString *newSignature)
{
    const auto critical = [](const char *what, const QSqlError &error) {
        qCCritical(logger::lcEpg()).noquote()
            << QStringLiteral("%1 error=\"%2\"").arg(QLatin1String(what), errorText(error));
    };
    QSqlDatabase db = database();
    if (!db.transaction()) {
        critical(logs.begin, db.lastError());
        return false;
    }
    QSqlQuery del(db);
    if (!del.exec(QStringLiteral("DELETE FROM epg_programmes"))) {
        critical(logs.clear, del.lastError());
        db.rollback();
        return false;
    }
    writeMeta(Keys::status, QStringLiteral("none"));
    for (const QLatin1StringView key : {Keys::hash, Keys::length, Keys::updated, Keys::error})
        writeMeta(key, QString());
    if (newSignature)
        writeMeta(Keys::signature, *newSignature);
    if (!db.commit()) {
        critical(logs.commit, db.lastError());
        db.rollback();
    }
    return true;
}

bool GuideWriter::readWindow(qint64 fromUtc, qint64 toUtc, QList<EpgProgrammeRow> *rows,
                             QList<EpgProgrammeRow> *following)
{
    rows->clear();
    following->clear();
    // A programme with a stop can only overlap if it started within the
    // longest stored duration before the window; the bound is taken in the
    // same statement, from the same guide. Programmes starting inside the
    // window are taken whatever their stop, so "next" is answered as the
    // store's read answers it.
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
        "WHERE start_utc >= ? - COALESCE(MAX(0, (SELECT MAX(stop_utc - start_utc) FROM epg_programmes)), 0) "
        "AND start_utc < ? AND (stop_utc > ? OR start_utc >= ?) "
        "UNION ALL "
        "SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
        "WHERE stop_utc IS NULL AND start_utc < ? "
        "ORDER BY 1, 2"));
    for (const qint64 value : {fromUtc, toUtc, fromUtc, fromUtc, toUtc})
        query.addBindValue(value);
    const auto failed = [&](const QSqlQuery &q) {
        qCWarning(logger::lcEpg()).noquote() << QStringLiteral("on-air window read failed error=\"%1\"").arg(errorText(q));
        rows->clear();
        following->clear();
        return false;
    };
    if (!query.exec())
        return failed(query);
    while (query.next())
        rows->append(readProgramme(query));

    // Per channel the first programme from the window's end on: one seek per
    // channel through the channel index, from one channel id to the next.
    QSqlQuery after(database());
    after.setForwardOnly(true);
    after.prepare(QStringLiteral(
        "WITH RECURSIVE ids(id) AS (SELECT MIN(channel_id) FROM epg_programmes "
        "UNION ALL SELECT (SELECT MIN(channel_id) FROM epg_programmes WHERE channel_id > ids.id) FROM ids "
        "WHERE ids.id IS NOT NULL) "
        "SELECT p.channel_id, p.start_utc, p.stop_utc, p.title, p.description FROM ids "
        "JOIN epg_programmes p ON p.rowid = (SELECT q.rowid FROM epg_programmes q "
        "WHERE q.channel_id = ids.id AND q.start_utc >= ? ORDER BY q.start_utc LIMIT 1) "
        "ORDER BY 1"));
    after.addBindValue(toUtc);
    if (!after.exec())
        return failed(after);
    while (after.next())
        following->append(readProgramme(after));
    return true;
}

// ---- replacement ----------------------------------------------------------------

struct GuideWriter::Replacement::Statements {
    QSqlDatabase db;
    QList<IndexDef> indexes;
    InsertStatement batch;
    InsertStatement single;
};

GuideWriter::Replacement::Replacement(GuideWriter &writer)
    : m_writer(writer),
      m_statements(std::make_unique<Statements>())
{
    m_statements->db = writer.database();
}

GuideWriter::Replacement::~Replacement()
{
    rollback();
    QSqlQuery pragma(m_statements->db);
    for (std::size_t i = 0; i < std::size(kReplaceSettings); ++i) {
        if (m_settingsRaised & (1u << i))
            pragma.exec(QLatin1String(kReplaceSettings[i].restore));
    }
}

void GuideWriter::Replacement::rollback()
{
    if (m_open) {
        m_statements->db.rollback();
        m_writer.releaseLog(); // nothing of the replacement is left to copy
    }
    m_open = false;
}

void GuideWriter::Replacement::failed(const QString &logLine, const QString &text)
{
    qCCritical(logger::lcEpg()).noquote() << logLine;
    rollback();
    m_failure = text;
}

bool GuideWriter::Replacement::begin()
{
    QSqlDatabase &db = m_statements->db;
    qCDebug(logger::lcEpg()).noquote() << "opening transaction to write new guide";
    {
        QSqlQuery pragma(db);
        for (std::size_t i = 0; i < std::size(kReplaceSettings); ++i) {
            if (pragma.exec(QLatin1String(kReplaceSettings[i].set)))
                m_settingsRaised |= 1u << i;
        }
    }
    m_writer.holdLog();
    if (!db.transaction()) {
        m_writer.releaseLog();
        qCCritical(logger::lcEpg()).noquote()
            << QStringLiteral("transaction begin failed error=\"%1\"").arg(errorText(db.lastError()));
        m_failure = QStringLiteral("Database transaction failed to start.");
        return false;
    }
    m_open = true;
    if (!rebuiltGuideIndexes(db, &m_statements->indexes)) {
        const QString text = errorText(db.lastError());
        failed(QStringLiteral("index list failed error=\"%1\"").arg(text), text);
        return false;
    }
    for (const IndexDef &index : std::as_const(m_statements->indexes)) {
        QSqlQuery drop(db);
        if (!drop.exec(QStringLiteral("DROP INDEX %1").arg(quotedName(index.name)))) {
            const QString text = errorText(drop);
            failed(QStringLiteral("index drop failed name=%1 error=\"%2\"").arg(index.name, text), text);
            return false;
        }
    }
    qCDebug(logger::lcEpg()).noquote() << "clearing previous programmes";
    QSqlQuery clear(db);
    if (!clear.exec(QStringLiteral("DELETE FROM epg_programmes"))) {
        const QString text = errorText(clear);
        failed(QStringLiteral("clear failed error=\"%1\"").arg(text), text);
        return false;
    }
    sqlite3 *handle = sqliteHandle(db);
    if (!m_statements->batch.prepare(handle, kBatchRows) || !m_statements->single.prepare(handle, 1)) {
        const QString text = m_statements->batch.error();
        failed(QStringLiteral("insert prepare failed error=\"%1\"").arg(text), text);
        return false;
    }
    return true;
}

int GuideWriter::Replacement::insert(const EncodedProgramme *rows, std::size_t available)
{
    if (!m_open || available == 0)
        return 0;
    const bool full = available >= std::size_t(kBatchRows);
    InsertStatement &statement = full ? m_statements->batch : m_statements->single;
    if (!statement.insert(rows)) {
        const QString text = statement.error();
        failed(QStringLiteral("insert failed row=%1 error=\"%2\"").arg(m_inserted).arg(text), text);
        return 0;
    }
    const int written = full ? kBatchRows : 1;
    m_inserted += written;
    return written;
}

GuideWriter::Replacement::Outcome GuideWriter::Replacement::rebuildIndexes(const std::function<bool()> &cancelled)
{
    const QList<IndexDef> &indexes = m_statements->indexes;
    if (indexes.isEmpty())
        return Outcome::Done;
    QElapsedTimer timer;
    timer.start();
    for (const IndexDef &index : indexes) {
        // Each build takes seconds on a large guide; a shutdown waits for it.
        if (cancelled && cancelled())
            return Outcome::Cancelled;
        QSqlQuery create(m_statements->db);
        if (!create.exec(index.sql)) {
            const QString text = errorText(create);
            failed(QStringLiteral("index rebuild failed name=%1 error=\"%2\"").arg(index.name, text), text);
            return Outcome::Failed;
        }
    }
    qCDebug(logger::lcEpg()).noquote()
        << QStringLiteral("guide indexes rebuilt count=%1 elapsed=%2 ms").arg(indexes.size()).arg(timer.elapsed());
    return Outcome::Done;
}

bool GuideWriter::Replacement::commit()
{
    qCDebug(logger::lcEpg()).noquote() << "committing transaction";
    if (!m_statements->db.commit()) {
        const QString text = errorText(m_statements->db.lastError());
        qCCritical(logger::lcEpg()).noquote() << QStringLiteral("commit failed error=\"%1\"").arg(text);
        m_failure = text;
        rollback();
        return false;
    }
    m_open = false;
    return true;
}

} // namespace storage
