#pragma once

#include "storage/records.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlDatabase;
struct sqlite3;

namespace storage {

// The guide worker's own connection to a playlist file and every statement
// it runs there: the guide bookkeeping in `meta`, clearing and replacing
// `epg_programmes`, and the programmes around a moment. One thread only (the
// worker's); the connection never leaves it. Log lines go to the "epg"
// category with the worker's phrases.
//
// Bookkeeping keys: epg_status ("none", "in_progress", "complete",
// "failed"), epg_content_hash, epg_content_length, epg_last_updated_at (UTC
// seconds), epg_last_error, epg_source_signature.
// One programme of a replacement with its texts already in UTF-8, as the
// reading thread encodes them; the bytes belong to the caller.
struct EncodedProgramme {
    QByteArrayView channelId;
    qint64 startUtc = 0;
    std::optional<qint64> stopUtc;
    QByteArrayView title; // empty: stored as NULL
    std::optional<QByteArrayView> description;
};

class GuideWriter {
public:
    // Rows per INSERT of a replacement: the statement's fixed cost is paid
    // once for all of them.
    static constexpr int kBatchRows = 50;

    // The bookkeeping keys in `meta`; stored in files: never rename.
    struct Keys {
        static constexpr QLatin1StringView status{"epg_status"};
        static constexpr QLatin1StringView hash{"epg_content_hash"};
        static constexpr QLatin1StringView length{"epg_content_length"};
        static constexpr QLatin1StringView updated{"epg_last_updated_at"};
        static constexpr QLatin1StringView error{"epg_last_error"};
        static constexpr QLatin1StringView signature{"epg_source_signature"};
    };

    GuideWriter();
    ~GuideWriter();
    GuideWriter(const GuideWriter &) = delete;
    GuideWriter &operator=(const GuideWriter &) = delete;

    // Opens (or keeps) the connection to path, named after owner's address;
    // false when the path is empty or the file cannot be opened.
    bool ensureOpen(const QString &path, const void *owner);
    // Checkpoints, optimises and closes; nothing when no connection is set.
    void close();
    [[nodiscard]] bool hasConnection() const { return !m_connectionName.isEmpty(); }
    // Copies the write-ahead log into the file without waiting on readers
    // or writers. A replacement's commit leaves that to here, so a whole
    // guide is announced stored before it is copied; until then no other
    // connection's commit copies it either (see holdLog).
    void checkpoint();

    // Empty for a missing key or a failed read (logged).
    [[nodiscard]] QString readMeta(const QString &key);
    bool writeMeta(const QString &key, const QString &value);
    // Programmes stored now; -1 on a failed read (logged).
    [[nodiscard]] int programmeCount();
    // Status "complete", then the time of the last update (UTC seconds).
    bool markComplete(qint64 nowSecs);
    // Status "failed", then the last error; false without a connection.
    bool markFailed(const QString &text);

    // The log phrases of a clear, naming the caller's step.
    struct ClearLogs {
        const char *begin;
        const char *clear;
        const char *commit;
    };
    // Deletes every programme and empties the bookkeeping (status "none") in
    // one transaction; stores newSignature when given. False when nothing
    // was changed.
    bool clearGuide(const ClearLogs &logs, const QString *newSignature);

    // Every programme overlapping [fromUtc, toUtc) or starting inside it, by
    // channel then start, and per channel the first programme starting at or
    // after toUtc. False on a failed read (logged), the lists then empty.
    bool readWindow(qint64 fromUtc, qint64 toUtc, QList<EpgProgrammeRow> *rows, QList<EpgProgrammeRow> *following);

    // One replacement of the whole guide inside one transaction. The guide's
    // indexes that inserts would keep at a high cost are dropped at begin and
    // built again by rebuildIndexes, the others follow the inserts; readers
    // on other connections see the old guide until commit. Destroying an
    // uncommitted replacement rolls it back.
    class Replacement {
    public:
        explicit Replacement(GuideWriter &writer);
        ~Replacement();
        Replacement(const Replacement &) = delete;
        Replacement &operator=(const Replacement &) = delete;

        // Opens the transaction, drops those indexes, deletes the old
        // programmes and prepares the inserts. On false failure() says why.
        bool begin();
        [[nodiscard]] bool isOpen() const { return m_open; }
        // Writes kBatchRows rows when that many are given, else one; answers
        // how many were written, 0 on a failure (rolled back, logged).
        int insert(const EncodedProgramme *rows, std::size_t available);
        [[nodiscard]] int inserted() const { return m_inserted; }
        // Builds the dropped indexes again; cancelled is asked before each.
        enum class Outcome { Done, Cancelled, Failed };
        Outcome rebuildIndexes(const std::function<bool()> &cancelled);
        bool commit();
        void rollback();
        // The driver's text of the statement that failed, or the fixed text
        // of a transaction that did not start.
        [[nodiscard]] const QString &failure() const { return m_failure; }

    private:
        struct Statements;
        void failed(const QString &logLine, const QString &text);

        GuideWriter &m_writer;
        std::unique_ptr<Statements> m_statements;
        bool m_open = false;
        unsigned m_settingsRaised = 0; // bit i: kReplaceSettings[i] is in force
        int m_inserted = 0;
        QString m_failure;
    };

private:
    [[nodiscard]] QSqlDatabase database() const;
    // A read transaction on a connection of its own, begun before a
    // replacement writes: while it is open no checkpoint can copy the
    // replacement's pages into the file, so a small commit on another
    // connection (the GUI's, whose automatic checkpoint would otherwise take
    // the whole guide) stays small. Let go before this writer checkpoints.
    void holdLog();
    void releaseLog();

    QString m_path;
    QString m_connectionName;
    sqlite3 *m_logHold = nullptr;
};

} // namespace storage
