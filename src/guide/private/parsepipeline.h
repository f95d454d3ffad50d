#pragma once

#include "guide/xmltv.h"
#include "storage/guidewriter.h"

#include <QByteArray>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace guide::detail {

// Readers beside the reading thread (under 2: the reading thread reads
// alone) and the bytes of document each piece holds at least.
struct ReadSpread {
    [[nodiscard]] static int defaultReaders();
    int readers = defaultReaders();
    qint64 pieceBytes = qint64(4) << 20;
};

// Reads an XMLTV document on a thread of its own while the document is still
// being written (the download's spool), so reading overlaps the download and
// storing begins as soon as the download is known to be new. The programmes
// read go to a row file beside the document with their texts already in
// UTF-8, and the storing side takes them from there in blocks. Only a few
// blocks of each are ever held in memory, whatever the document's size.
//
// A UTF-8 document is cut at programme ends into pieces that a few readers
// read side by side (see documentsplit.h); their rows go out in document
// order. Whenever a piece is not read cleanly (an error, a cancel aside, an
// item near the token bound, a cut inside a comment or CDATA), the document
// is read again from its start by the one reader, which hands over only the
// rows not yet handed: the rows, end, error and counters are always those
// of the one reader.
class ParsePipeline {
public:
    // Rows as written to the row file, back to back; see decode().
    struct Block {
        QByteArray bytes;
        int rows = 0;
    };

    // How the reading ended, as the one reader reports it.
    struct Outcome {
        XmltvReader::State state = XmltvReader::State::NeedData;
        int accepted = 0;
        int timezoneLess = 0;
        int unparseable = 0;
        int missingChannel = 0;
        QString error; // for Failed and TokenTooLong
        bool endedEarly = false;
    };

    // Reads the document at documentPath; the row file is made from
    // rowsTemplate (a QTemporaryFile template). failed() tells whether
    // either could not be opened; the reading then never starts.
    ParsePipeline(const QString &documentPath, const QString &rowsTemplate, std::function<bool()> isCancelled,
                  ReadSpread spread = {});
    ~ParsePipeline();
    ParsePipeline(const ParsePipeline &) = delete;
    ParsePipeline &operator=(const ParsePipeline &) = delete;

    // The writer's side: bytes [0, size) of the document are written.
    void documentGrew(qint64 size);
    // The document is complete at the size last given.
    void documentEnded();

    // The next block in document order, waiting for it; false once the
    // reading has ended and every block was taken, or when the row file
    // cannot be read back (failed()). Then state() and the counters are final.
    bool next(Block &out);
    // Stops the reading early and waits for the thread.
    void stop();

    [[nodiscard]] bool failed() const;
    [[nodiscard]] XmltvReader::State state() const;
    // Only once next() has answered false or stop() returned.
    [[nodiscard]] const Outcome &outcome() const { return m_outcome; }
    // Pieces whose rows came from the readers side by side; the rest of the
    // document, if any, was read by the one reader.
    [[nodiscard]] int piecesReadApart() const;
    // Whether the one reader read the document, or the part left of it.
    [[nodiscard]] bool readByOneReader() const;

    // The row at *at in bytes, its views into bytes; *at moves past it.
    // False when bytes end inside a row.
    static bool decode(const QByteArray &bytes, qsizetype *at, storage::EncodedProgramme *row);

private:
    struct Written {
        qint64 offset;
        qint64 size;
        int rows;
    };

    struct Piece {
        int index = 0;
        QByteArray bytes;
        bool last = false;
    };
    struct PieceRows {
        // Encoded as in the row file, in blocks of about the row file's.
        std::vector<std::pair<QByteArray, int>> blocks;
        int count = 0;
        XmltvReader::State state = XmltvReader::State::NeedData;
        bool clean = false;
        int timezoneLess = 0;
        int unparseable = 0;
        int missingChannel = 0;
    };
    enum class Apart { Read, Stopped, Unreadable, Again };

    void run();
    [[nodiscard]] bool stopRequested();
    [[nodiscard]] bool halted() const;
    // Waits until the document holds more than `from` bytes or has ended;
    // the readable size, or -1 on a stop.
    qint64 waitForDocument(qint64 from);
    // Reads bytes [*position, available) of the document, at most max, onto the end of into.
    bool readInto(QByteArray &into, qint64 *position, qint64 available, qint64 max);
    bool writeRows();
    // The one reader over the whole document; the first `skip` rows are not handed over.
    bool readWhole(int skip);
    Apart readApart();
    void pieceReader();
    PieceRows readPiece(const Piece &piece);
    void submit(Piece piece);
    // Hands over the pieces read, in order; Read once the last one was.
    std::optional<Apart> mergeReady();
    void stopReaders();

    std::function<bool()> m_isCancelled;
    QFile m_document;           // the reading thread's own handle
    QTemporaryFile m_rowsOut;   // written by the reading thread
    QFile m_rowsIn;             // read by the storing side
    QByteArray m_out;           // rows not yet written, reading thread only
    // Stateless: each text is encoded on its own, as QString::toUtf8 does.
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    int m_outRows = 0;
    qint64 m_rowsWritten = 0;
    int m_rowsHanded = 0; // rows put in m_out so far
    Outcome m_outcome;    // written by the reading thread until m_done
    ReadSpread m_spread;

    // The pieces: the document's prolog and root start tag each is read
    // behind, and the end tag that closes all but the last.
    QByteArray m_prefix;
    QByteArray m_closeTag;
    std::vector<std::thread> m_readers;
    std::condition_variable m_work;
    std::deque<Piece> m_pieces;          // waiting for a reader
    std::map<int, PieceRows> m_pieceRows; // read, not yet handed over
    int m_submitted = 0;
    int m_merged = 0;
    int m_mergedApart = 0;
    bool m_readWhole = false;
    bool m_readersStop = false;
    std::atomic_bool m_halt{false}; // m_stop or m_readersStop, read without the lock

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_documentSize = 0;
    bool m_documentEnded = false;
    std::deque<Written> m_ready;
    bool m_done = false;
    bool m_stop = false;
    bool m_failed = false;
    XmltvReader::State m_state = XmltvReader::State::NeedData;
    std::thread m_thread;
};

} // namespace guide::detail
