#pragma once

#include "guide/xmltv.h"
#include "storage/guidewriter.h"

#include <QByteArray>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace guide::detail {

// Reads an XMLTV document on a thread of its own while the document is still
// being written (the download's spool), so reading overlaps the download and
// storing begins as soon as the download is known to be new. The programmes
// read go to a row file beside the document with their texts already in
// UTF-8, and the storing side takes them from there in blocks. Only a block
// of each is ever held in memory, whatever the document's size.
class ParsePipeline {
public:
    // Rows as written to the row file, back to back; see decode().
    struct Block {
        QByteArray bytes;
        int rows = 0;
    };

    // Reads the document at documentPath; the row file is made from
    // rowsTemplate (a QTemporaryFile template). failed() tells whether
    // either could not be opened; the reading then never starts.
    ParsePipeline(const QString &documentPath, const QString &rowsTemplate, std::function<bool()> isCancelled);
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
    [[nodiscard]] const XmltvReader &reader() const { return m_reader; }

    // The row at *at in bytes, its views into bytes; *at moves past it.
    // False when bytes end inside a row.
    static bool decode(const QByteArray &bytes, qsizetype *at, storage::EncodedProgramme *row);

private:
    struct Written {
        qint64 offset;
        qint64 size;
        int rows;
    };

    void run();
    [[nodiscard]] bool stopRequested();
    // Waits until the document holds more than `from` bytes or has ended;
    // the readable size, or -1 on a stop.
    qint64 waitForDocument(qint64 from);
    void encode(const storage::EpgProgrammeRow &row);
    bool writeRows();

    std::function<bool()> m_isCancelled;
    QFile m_document;           // the reading thread's own handle
    QTemporaryFile m_rowsOut;   // written by the reading thread
    QFile m_rowsIn;             // read by the storing side
    QByteArray m_out;           // rows not yet written, reading thread only
    // Stateless: each text is encoded on its own, as QString::toUtf8 does.
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    int m_outRows = 0;
    qint64 m_rowsWritten = 0;
    XmltvReader m_reader;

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
