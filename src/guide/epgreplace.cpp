// Replacing the stored guide with a downloaded document, and the on-air
// window the manager answers from.
#include "guide/epgworker.h"

#include "guide/private/parsepipeline.h"
#include "guide/xmltv.h"
#include "logger/logger.h"
#include "storage/playlistdb.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QIODevice>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

#include <sqlite3.h>

namespace guide {

namespace {

constexpr int kProgressEvery = 5000;
// Rows per INSERT: the statement's fixed cost is paid once for all of them.
// 5000 is a multiple, so progress lands on its exact row counts.
constexpr int kBatchRows = 50;
// Page cache of the worker's connection while it rewrites the guide; the
// store's default (2 MB) makes the index rebuild spill and re-read.
constexpr int kReplaceCacheKiB = 64 * 1024;

const char kInsertHead[] = "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description)";
const char kInsertValues[] = "VALUES (?, ?, ?, ?, ?)";

QString sqlError(const QSqlError &error)
{
    return error.text().trimmed();
}

struct IndexDef {
    QString name;
    QString sql;
};

// The guide table's own indexes, as the store made them. They are dropped
// for the rewrite and made again from the same texts before the commit:
// building an index once from sorted keys costs a fraction of keeping it up
// to date row by row. Only plain CREATE INDEX texts are taken.
bool guideIndexes(QSqlDatabase &db, QList<IndexDef> *out)
{
    static const QRegularExpression kCreate(
        QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s"), QRegularExpression::CaseInsensitiveOption);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                   "AND tbl_name = 'epg_programmes' AND sql IS NOT NULL ORDER BY name")))
        return false;
    while (query.next()) {
        IndexDef def{query.value(0).toString(), query.value(1).toString()};
        if (kCreate.match(def.sql).hasMatch() && !def.sql.contains(QLatin1Char(';')))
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
        m_text.resize(std::size_t(rows) * 3);
        return db && sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr) == SQLITE_OK;
    }

    // Binds as the reads expect: no stop, an empty title and no description are NULL.
    bool insert(const storage::EpgProgrammeRow *rows)
    {
        for (int i = 0; i < m_rows; ++i) {
            const storage::EpgProgrammeRow &row = rows[i];
            const int base = i * 5 + 1;
            QByteArray *text = &m_text[std::size_t(i) * 3];
            text[0] = row.channelId.toUtf8();
            bindText(base, text[0]);
            sqlite3_bind_int64(m_stmt, base + 1, row.startUtc);
            if (row.stopUtc)
                sqlite3_bind_int64(m_stmt, base + 2, *row.stopUtc);
            else
                sqlite3_bind_null(m_stmt, base + 2);
            if (row.title.isEmpty()) {
                sqlite3_bind_null(m_stmt, base + 3);
            } else {
                text[1] = row.title.toUtf8();
                bindText(base + 3, text[1]);
            }
            if (row.description) {
                text[2] = row.description->toUtf8();
                bindText(base + 4, text[2]);
            } else {
                sqlite3_bind_null(m_stmt, base + 4);
            }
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
    // The bytes stay in m_text until the next call, so SQLite need not copy them.
    void bindText(int index, const QByteArray &bytes)
    {
        sqlite3_bind_text(m_stmt, index, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    int m_rows = 0;
    std::vector<QByteArray> m_text;
};

// A larger page cache for the rewrite, back to the default afterwards.
struct CacheScope {
    QSqlDatabase db;
    bool raised = false;

    void raise()
    {
        QSqlQuery pragma(db);
        raised = pragma.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kReplaceCacheKiB));
    }
    ~CacheScope()
    {
        if (!raised)
            return;
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA cache_size = -2000"));
    }
};

} // namespace

// What one replacement has done so far; the transaction is opened lazily,
// when the first programme is read or the document ended without one.
struct EpgWorker::Replace {
    QSqlDatabase db;
    bool open = false;
    QList<IndexDef> indexes;
    InsertStatement batch;
    InsertStatement single;
    std::vector<storage::EpgProgrammeRow> pending;
    int inserted = 0;
    int lastReport = 0;
    int total = 0;
    QString failure; // set when a statement failed: rolled back and reported
};

bool EpgWorker::finalizeReplaceTransaction(QIODevice &document, const QByteArray &digestHex,
                                           const QString &sourceSignature, qint64 receivedSize)
{
    const qint64 documentSize = document.size();
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("parsing xmltv body sizeKB=%1").arg(documentSize / 1024);
    QElapsedTimer timer;
    timer.start();

    Replace r;
    r.db = database();
    CacheScope cache{r.db};
    r.pending.reserve(4096);

    const auto rollback = [&r] {
        if (r.open)
            r.db.rollback();
        r.open = false;
    };
    // Logs, rolls back and keeps the text the failure is reported with.
    const auto statementFailed = [&](const QString &logLine, const QString &failureText) {
        qCCritical(logger::lcEpg()).noquote() << logLine;
        rollback();
        r.failure = failureText;
    };

    // Opens the transaction, clears the old guide and prepares the inserts.
    const auto begin = [&]() -> bool {
        qCDebug(logger::lcEpg()).noquote() << "opening transaction to write new guide";
        cache.raise();
        if (!r.db.transaction()) {
            qCCritical(logger::lcEpg()).noquote()
                << QStringLiteral("transaction begin failed error=\"%1\"").arg(sqlError(r.db.lastError()));
            r.failure = QStringLiteral("Database transaction failed to start.");
            return false;
        }
        r.open = true;
        if (!guideIndexes(r.db, &r.indexes)) {
            const QString text = sqlError(r.db.lastError());
            statementFailed(QStringLiteral("index list failed error=\"%1\"").arg(text), text);
            return false;
        }
        for (const IndexDef &index : std::as_const(r.indexes)) {
            QSqlQuery drop(r.db);
            if (!drop.exec(QStringLiteral("DROP INDEX %1").arg(quotedName(index.name)))) {
                const QString text = sqlError(drop.lastError());
                statementFailed(QStringLiteral("index drop failed name=%1 error=\"%2\"").arg(index.name, text), text);
                return false;
            }
        }
        qCDebug(logger::lcEpg()).noquote() << "clearing previous programmes";
        QSqlQuery clear(r.db);
        if (!clear.exec(QStringLiteral("DELETE FROM epg_programmes"))) {
            const QString text = sqlError(clear.lastError());
            statementFailed(QStringLiteral("clear failed error=\"%1\"").arg(text), text);
            return false;
        }
        sqlite3 *handle = sqliteHandle(r.db);
        if (!r.batch.prepare(handle, kBatchRows) || !r.single.prepare(handle, 1)) {
            const QString text = r.batch.error();
            statementFailed(QStringLiteral("insert prepare failed error=\"%1\"").arg(text), text);
            return false;
        }
        return true;
    };

    // Writes the rows read so far; on the last call the remainder too.
    const auto flush = [&](bool last) -> bool {
        std::size_t at = 0;
        const auto reportProgress = [&] {
            if (r.inserted - r.lastReport >= kProgressEvery) {
                r.lastReport = r.inserted;
                emit saveProgress(r.inserted, std::max(r.total, r.inserted));
            }
        };
        while (r.pending.size() - at >= std::size_t(kBatchRows) || (last && at < r.pending.size())) {
            if (isCancelled()) {
                qCInfo(logger::lcEpg()).noquote()
                    << QStringLiteral("cancel requested during insert done=%1 total=%2 rolling back")
                           .arg(r.inserted)
                           .arg(std::max(r.total, r.inserted + int(r.pending.size() - at)));
                return false;
            }
            const bool full = r.pending.size() - at >= std::size_t(kBatchRows);
            InsertStatement &statement = full ? r.batch : r.single;
            const int rows = full ? kBatchRows : 1;
            if (!statement.insert(&r.pending[at])) {
                const QString text = statement.error();
                statementFailed(QStringLiteral("insert failed row=%1 error=\"%2\"").arg(r.inserted).arg(text), text);
                return false;
            }
            at += std::size_t(rows);
            r.inserted += rows;
            reportProgress();
        }
        r.pending.erase(r.pending.begin(), r.pending.begin() + qsizetype(at));
        return true;
    };

    const auto cancelledAfterRead = [&](const char *logLine) {
        qCInfo(logger::lcEpg()).noquote() << logLine;
        rollback();
        writeMeta(QStringLiteral("epg_status"), QStringLiteral("none"));
        emit canceled();
        return false;
    };
    const auto failWith = [&](const QString &text) {
        markFailed(text);
        emit failed(text);
        return false;
    };
    r.total = m_replaceEstimate;
    // Reading runs on a thread of its own; this thread stores what it reads.
    detail::ParsePipeline pipeline(document, [this] { return isCancelled(); });
    detail::ParsePipeline::Rows batch;
    bool insertCancelled = false;
    while (pipeline.next(batch)) {
        if (r.pending.empty())
            r.pending = std::move(batch);
        else
            r.pending.insert(r.pending.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
        batch = {};
        if (!r.open) {
            if (!begin()) {
                pipeline.stop();
                return failWith(r.failure);
            }
            emit saveProgress(0, std::max(r.total, int(r.pending.size())));
        }
        if (!flush(false)) {
            pipeline.stop();
            if (!r.failure.isEmpty())
                return failWith(r.failure);
            insertCancelled = true;
            break;
        }
    }
    pipeline.stop();
    if (insertCancelled) {
        rollback();
        writeMeta(QStringLiteral("epg_status"), QStringLiteral("none"));
        emit canceled();
        return false;
    }
    const XmltvReader::State state = pipeline.state();
    const XmltvReader &reader = pipeline.reader();
    if (state == XmltvReader::State::Cancelled)
        return cancelledAfterRead(r.open ? "cancel requested during insert, rolling back"
                                         : "cancel requested right after parsing, rolling back");

    const int read = reader.accepted();
    qCInfo(logger::lcEpg()).noquote()
        << QStringLiteral("parsed programmes=%1 elapsed=%2 ms").arg(read).arg(timer.elapsed());
    if (read == 0 && documentSize > 0)
        qCWarning(logger::lcEpg()).noquote() << QStringLiteral("parsed 0 programmes size=%1").arg(documentSize);
    if (reader.timezoneLessCount())
        qCInfo(logger::lcEpg()).noquote()
            << QStringLiteral("programmes without a time zone read as UTC count=%1").arg(reader.timezoneLessCount());
    if (reader.unparseableCount())
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("skipped programmes with unparseable timestamps count=%1").arg(reader.unparseableCount());
    if (reader.missingChannelCount())
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("skipped programmes missing channel id count=%1").arg(reader.missingChannelCount());
    const bool tooLong = state == XmltvReader::State::TokenTooLong;
    const QString parseError = state == XmltvReader::State::Failed || tooLong ? reader.errorString() : QString();
    if (!parseError.isEmpty()) {
        const QString line = QStringLiteral("xmltv parse error programmes=%1 error=\"%2\"").arg(read).arg(parseError);
        if (read > 0 && !tooLong) {
            qCWarning(logger::lcEpg()).noquote() << line;
        } else {
            // Nothing usable came out of this body (an error page, a body cut
            // before its first programme), or it was refused as hostile: keep
            // the stored guide.
            qCCritical(logger::lcEpg()).noquote() << line;
            rollback();
            return failWith(tr("The program guide could not be read: %1").arg(parseError));
        }
    }

    if (isCancelled())
        return cancelledAfterRead(r.open ? "cancel requested just before commit, rolling back"
                                         : "cancel requested right after parsing, rolling back");
    if (!r.open && !begin())
        return failWith(r.failure);
    if (!flush(true)) {
        if (!r.failure.isEmpty())
            return failWith(r.failure);
        return cancelledAfterRead("cancel requested just before commit, rolling back");
    }
    if (r.inserted > 0)
        emit saveProgress(r.inserted, r.inserted);

    if (!r.indexes.isEmpty()) {
        QElapsedTimer indexTimer;
        indexTimer.start();
        for (const IndexDef &index : std::as_const(r.indexes)) {
            // Each build takes seconds on a large guide; a shutdown waits for it.
            if (isCancelled())
                return cancelledAfterRead("cancel requested just before commit, rolling back");
            QSqlQuery create(r.db);
            if (!create.exec(index.sql)) {
                const QString text = sqlError(create.lastError());
                statementFailed(QStringLiteral("index rebuild failed name=%1 error=\"%2\"").arg(index.name, text), text);
                return failWith(text);
            }
        }
        qCDebug(logger::lcEpg()).noquote() << QStringLiteral("guide indexes rebuilt count=%1 elapsed=%2 ms")
                                                  .arg(r.indexes.size())
                                                  .arg(indexTimer.elapsed());
    }
    if (isCancelled())
        return cancelledAfterRead("cancel requested just before commit, rolling back");

    const bool metaOk = writeMeta(QStringLiteral("epg_content_hash"), QString::fromLatin1(digestHex))
                     && writeMeta(QStringLiteral("epg_content_length"), QString::number(receivedSize))
                     && writeMeta(QStringLiteral("epg_last_updated_at"),
                                  QString::number(QDateTime::currentSecsSinceEpoch()))
                     && writeMeta(QStringLiteral("epg_source_signature"), sourceSignature)
                     && writeMeta(QStringLiteral("epg_status"), QStringLiteral("complete"))
                     && writeMeta(QStringLiteral("epg_last_error"), QString());
    if (!metaOk) {
        rollback();
        return failWith(QStringLiteral("Meta write failed."));
    }
    qCDebug(logger::lcEpg()).noquote() << "committing transaction";
    if (!r.db.commit()) {
        const QString text = sqlError(r.db.lastError());
        qCCritical(logger::lcEpg()).noquote() << QStringLiteral("commit failed error=\"%1\"").arg(text);
        rollback();
        return failWith(text);
    }
    r.open = false;
    qCInfo(logger::lcEpg()).noquote() << QStringLiteral("program guide saved programmes=%1").arg(r.inserted);
    refreshOnAir(QDateTime::currentSecsSinceEpoch());
    return true;
}

void EpgWorker::refreshOnAir(qlonglong nowUtc)
{
    if (!ensureOpen())
        return;
    emit onAirWindowReady(readOnAirWindow(nowUtc));
}

OnAirWindow EpgWorker::readOnAirWindow(qint64 nowUtc)
{
    OnAirWindow window;
    window.fromUtc = nowUtc;
    window.toUtc = nowUtc + kOnAirWindowSecs;
    // Every programme overlapping the window. A programme with a stop can only
    // overlap if it started within the longest stored duration before the
    // window; the bound is taken in the same statement, from the same guide.
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
        "WHERE start_utc >= ? - COALESCE(MAX(0, (SELECT MAX(stop_utc - start_utc) FROM epg_programmes)), 0) "
        "AND start_utc < ? AND stop_utc > ? "
        "UNION ALL "
        "SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
        "WHERE stop_utc IS NULL AND start_utc < ? "
        "ORDER BY 1, 2"));
    query.addBindValue(window.fromUtc);
    query.addBindValue(window.toUtc);
    query.addBindValue(window.fromUtc);
    query.addBindValue(window.toUtc);
    if (!query.exec()) {
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("on-air window read failed error=\"%1\"").arg(sqlError(query.lastError()));
        window.toUtc = window.fromUtc; // covers nothing: the store answers
        return window;
    }
    while (query.next())
        window.rows.append(storage::readProgramme(query));
    return window;
}

} // namespace guide
