/*
 * Turns an XMLTV document that may still be growing into encoded rows in a second file, which next
 * hands out block by block. The constructor starts a thread that cuts the document into pieces,
 * lets reader threads parse them in parallel and merges their rows in document order; where that
 * does not work, one reader takes the whole document. The caller must report growth through
 * documentGrew and the end through documentEnded, since the thread sleeps until told. Queues and
 * results shared between threads are guarded by m_mutex; m_changed reports progress and m_work
 * wakes the piece readers.
 */
#include "guide/private/parsepipeline.h"

#include "guide/private/documentsplit.h"
#include "logger/logger.h"

#include <algorithm>
#include <cstring>

namespace guide::detail {

namespace {

constexpr qint64 kReadChunk = 256 * 1024;
// Rows are written in blocks of about this size.
constexpr qsizetype kBlockBytes = 1024 * 1024;
// Bytes of document asked for at a time while cutting it into pieces.
constexpr qint64 kPieceRead = qint64(1) << 20;
// A piece that finds no programme end to be cut at within this many bytes
// sends the document to the one reader: memory stays bounded.
constexpr qint64 kMaxPieceBytes = qint64(64) << 20;
// A piece with an item this long is read again by the one reader, whose
// token bound depends on where its reads fall; well under the bound, and far
// over anything a real guide holds.
constexpr qint64 kMaxCleanItem = qint64(1) << 20;

enum RowFlag : quint8 {
    HasStop = 1,
    HasDescription = 2,
};

// Copies the value's bytes in the machine's own byte order and without padding; take reads them
// back the same way, so both sides must use the same type.
template <typename T>
void put(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// The text as UTF-8 behind its length, encoded straight into the block:
// no string of its own per text.
void putText(QByteArray &out, QStringView text, QStringEncoder &encoder)
{
    const qsizetype lengthAt = out.size();
    const qsizetype textAt = lengthAt + qsizetype(sizeof(quint32));
    // Grown to the encoder's upper bound first, then cut to what was written. The length is known
    // only after encoding, so it is filled in last: "né" is 2 UTF-16 units but 3 bytes, stored as
    // the number 3 and those 3 bytes.
    out.resize(textAt + encoder.requiredSpace(text.size()));
    char *begin = out.data() + textAt;
    const quint32 size = quint32(encoder.appendToBuffer(begin, text) - begin);
    std::memcpy(out.data() + lengthAt, &size, sizeof size);
    out.resize(textAt + qsizetype(size));
}

// The layout is channel id, start, flags, stop if flagged, title, description if flagged; decode
// must read in exactly this order. A row with id "a", title "News", a stop and no description
// takes 5 + 8 + 1 + 8 + 8 = 30 bytes, with flags 1.
void encodeRow(QByteArray &out, const storage::EpgProgrammeRow &row, QStringEncoder &encoder)
{
    putText(out, row.channelId, encoder);
    put(out, qint64(row.startUtc));
    put(out, quint8((row.stopUtc ? HasStop : 0) | (row.description ? HasDescription : 0)));
    if (row.stopUtc)
        put(out, qint64(*row.stopUtc));
    putText(out, row.title, encoder);
    if (row.description)
        putText(out, *row.description, encoder);
}

template <typename T>
bool take(const QByteArray &bytes, qsizetype *at, T *value)
{
    if (bytes.size() - *at < qsizetype(sizeof(T)))
        return false;
    // memcpy because values follow texts of any length and so may lie unaligned.
    std::memcpy(value, bytes.constData() + *at, sizeof(T));
    *at += qsizetype(sizeof(T));
    return true;
}

bool takeText(const QByteArray &bytes, qsizetype *at, QByteArrayView *text)
{
    quint32 size = 0;
    // The length is checked against the bytes left before a view is made, so a cut-off block gives
    // false and not a view past its end.
    if (!take(bytes, at, &size) || bytes.size() - *at < qsizetype(size))
        return false;
    *text = QByteArrayView(bytes.constData() + *at, qsizetype(size));
    *at += qsizetype(size);
    return true;
}

} // namespace

// Leaves one hardware thread for the others and caps the readers at 4: 8 threads give 4 readers, 4
// give 3. A result of 1 or 0, as when the count is unknown and reported as 0, makes run use the
// one reader.
int ReadSpread::defaultReaders()
{
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 4);
}

// isCancelled is called from the parsing thread and from the piece readers, so it must bear calls
// from several threads at once.
ParsePipeline::ParsePipeline(const QString &documentPath, const QString &rowsTemplate,
                             std::function<bool()> isCancelled, ReadSpread spread)
    : m_isCancelled(std::move(isCancelled)),
      m_document(documentPath),
      m_rowsOut(rowsTemplate),
      m_spread(spread)
{
    // Unbuffered: a buffered read could take bytes past the size the writer
    // has vouched for.
    if (!m_document.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !m_rowsOut.open()) {
        m_failed = true;
        // No thread was started, so done must be set here or next would wait forever.
        m_done = true;
        return;
    }
    // A second handle on the same file lets next seek and read while the parsing thread keeps
    // appending through the first.
    m_rowsIn.setFileName(m_rowsOut.fileName());
    if (!m_rowsIn.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_failed = true;
        m_done = true;
        return;
    }
    m_out.reserve(kBlockBytes + kReadChunk);
    // Started last, when the members run uses are set up.
    m_thread = std::thread([this] { run(); });
}

ParsePipeline::~ParsePipeline()
{
    // The thread uses this object and must be joined before the members go; destroying a joinable
    // std::thread would end the process.
    stop();
}

void ParsePipeline::documentGrew(qint64 size)
{
    std::lock_guard lock(m_mutex);
    m_documentSize = size;
    m_changed.notify_all();
}

void ParsePipeline::documentEnded()
{
    std::lock_guard lock(m_mutex);
    m_documentEnded = true;
    m_changed.notify_all();
}

bool ParsePipeline::stopRequested()
{
    std::lock_guard lock(m_mutex);
    return m_stop;
}

bool ParsePipeline::halted() const
{
    // Relaxed is enough: the flag only asks for a stop and publishes no other data.
    return m_halt.load(std::memory_order_relaxed);
}

// Sleeps until there are bytes past from, the document ended or stop was called. The result is -1
// on a stop, above from when there is more to read, and at or below from only at the end. An ended
// document with unread bytes therefore still yields them first.
qint64 ParsePipeline::waitForDocument(qint64 from)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stop || m_documentEnded || m_documentSize > from; });
    return m_stop ? -1 : m_documentSize;
}

bool ParsePipeline::readInto(QByteArray &into, qint64 *position, qint64 available, qint64 max)
{
    const qsizetype at = into.size();
    // Never past available, the size the writer has reported: at position 900 of 1000 a request
    // for 256 KiB reads 100 bytes. Fewer than that counts as a failure, as those bytes were
    // promised.
    const qsizetype size = qsizetype(std::min(max, available - *position));
    into.resize(at + size);
    qsizetype got = 0;
    while (got < size) {
        const qint64 n = m_document.read(into.data() + at + got, size - got);
        if (n <= 0)
            break;
        got += qsizetype(n);
    }
    *position += got;
    return got == size;
}

bool ParsePipeline::writeRows()
{
    if (m_out.isEmpty())
        return true;
    // Flushed before the block is queued, because next reads through another handle and would not
    // see bytes still held in this one's buffer.
    if (m_rowsOut.write(m_out) != m_out.size() || !m_rowsOut.flush())
        return false;
    std::lock_guard lock(m_mutex);
    // The offset is the sum of the blocks before it: after a first block of 1,000,000 bytes the
    // second is queued at 1,000,000.
    m_ready.push_back({m_rowsWritten, m_out.size(), m_outRows});
    m_rowsWritten += m_out.size();
    m_out.clear();
    m_outRows = 0;
    m_changed.notify_all();
    return true;
}

// Parses the document from its start and drops the first skip rows, which the merged pieces have
// already delivered. If pieces of 40 and 35 rows were merged and the third was not clean, skip is
// 75 and the first row encoded here is the 76th. Rows merged but not yet written stay in m_out,
// and the new ones follow them.
bool ParsePipeline::readWhole(int skip)
{
    XmltvReader reader(
        [this, &skip](storage::EpgProgrammeRow &&row) {
            if (skip > 0) {
                --skip; // handed over already, read apart
                return;
            }
            encodeRow(m_out, row, m_encoder);
            ++m_outRows;
            ++m_rowsHanded;
        },
        [this] { return stopRequested() || (m_isCancelled && m_isCancelled()); });
    XmltvReader::State state = XmltvReader::State::NeedData;
    // readApart may have moved the read position.
    bool ok = m_document.seek(0);
    qint64 position = 0;
    QByteArray chunk;
    while (ok && state == XmltvReader::State::NeedData) {
        const qint64 available = waitForDocument(position);
        if (available < 0)
            break;
        if (available <= position) {
            state = reader.finish(); // the document ended here
        } else {
            chunk.clear();
            if (!readInto(chunk, &position, available, kReadChunk)) {
                ok = false;
                break;
            }
            state = reader.feed(chunk);
        }
        if (m_out.size() >= kBlockBytes && !writeRows())
            ok = false;
    }
    // Replaces the counts summed from the pieces instead of adding to them, since this reader has
    // counted those rows again.
    m_outcome = {state,
                 reader.accepted(),
                 reader.timezoneLessCount(),
                 reader.unparseableCount(),
                 reader.missingChannelCount(),
                 reader.errorString(),
                 reader.endedEarly()};
    // The pieces read apart were read as this reader reads them: it cannot
    // have ended before them.
    if (skip > 0 && state != XmltvReader::State::Cancelled && state != XmltvReader::State::NeedData) {
        qCCritical(logger::lcEpg()).noquote()
            << QStringLiteral("guide read again ended before the rows already handed over missing=%1").arg(skip);
        ok = false;
    }
    return ok;
}

void ParsePipeline::run()
{
    bool ok = true;
    // One piece reader would gain nothing over the one reader, so cutting starts at two.
    const Apart apart = m_spread.readers >= 2 ? readApart() : Apart::Again;
    // Comes before the fallback, so no piece reader is running while the one reader works.
    stopReaders();
    if (apart == Apart::Unreadable)
        ok = false;
    else if (apart == Apart::Again)
        ok = readWhole(m_rowsHanded);
    if (apart == Apart::Again) {
        std::lock_guard lock(m_mutex);
        m_readWhole = true;
    }
    if (ok && !writeRows())
        ok = false;
    qCDebug(logger::lcEpg()).noquote()
        << QStringLiteral("guide document read to rows programmes=%1").arg(m_outcome.accepted);
    std::lock_guard lock(m_mutex);
    // State, failure and done change under one lock, so whoever wakes on done sees the final state
    // with it. A failure that next has recorded is kept.
    m_state = m_outcome.state;
    m_failed = m_failed || !ok;
    m_done = true;
    m_changed.notify_all();
}

// Cuts the document behind programme ends and merges the pieces as they get ready. Read means the
// outcome is complete, Again that the one reader must take over, Unreadable that reading or
// writing failed, and Stopped that stop was called.
ParsePipeline::Apart ParsePipeline::readApart()
{
    qint64 position = 0;
    QByteArray pending;
    // The prolog and the root's start tag first: they tell whether the
    // document can be cut at all.
    for (;;) {
        const qint64 available = waitForDocument(position);
        if (available < 0)
            return Apart::Stopped;
        const bool ended = available <= position;
        if (!ended && !readInto(pending, &position, available, kReadChunk))
            return Apart::Unreadable;
        const DocumentHead head = readDocumentHead(pending, ended);
        if (head.verdict == DocumentHead::Verdict::Whole)
            return Apart::Again;
        if (head.verdict == DocumentHead::Verdict::Split) {
            // Set before the piece readers start and left alone while they run, so they read the
            // prefix and the close tag without the lock.
            m_prefix = pending.first(head.prefixBytes);
            m_closeTag = head.closeTag;
            pending.remove(0, head.prefixBytes);
            break;
        }
    }
    {
        std::lock_guard lock(m_mutex);
        m_readersStop = false;
    }
    for (int i = 0; i < m_spread.readers; ++i)
        m_readers.emplace_back([this] { pieceReader(); });

    const qint64 pieceBytes = std::max<qint64>(1, m_spread.pieceBytes);
    int index = 0;
    qsizetype searchFrom = qsizetype(pieceBytes); // the bytes before were searched already
    for (;;) {
        if (const std::optional<Apart> merged = mergeReady())
            return *merged;
        // A piece has at least pieceBytes and ends at the first programme end found from there on;
        // a shorter rest waits for more of the document.
        const qsizetype cut = pending.size() >= pieceBytes ? nextProgrammeEnd(pending, searchFrom) : -1;
        if (cut > 0) {
            QByteArray rest = pending.sliced(cut);
            pending.truncate(cut);
            submit({index++, std::move(pending), false});
            pending = std::move(rest);
            searchFrom = qsizetype(pieceBytes);
            continue;
        }
        // No cut was found in what is there, so the next search starts at the new bytes. The
        // maximum keeps it from starting before pieceBytes while pending is still short.
        searchFrom = std::max(searchFrom, pending.size());
        if (pending.size() > std::max(kMaxPieceBytes, 2 * pieceBytes))
            return Apart::Again;
        const qint64 available = waitForDocument(position);
        if (available < 0)
            return Apart::Stopped;
        if (available > position) {
            // Asks for what the piece still lacks, but at least 1 MiB: with pieces of 4 MiB and 1
            // MiB pending it asks for 3 MiB.
            if (!readInto(pending, &position, available,
                          std::max<qint64>(kPieceRead, pieceBytes - qint64(pending.size()))))
                return Apart::Unreadable;
            continue;
        }
        // The document ended: what is left is the last piece, its end tag included.
        submit({index++, std::move(pending), true});
        pending.clear();
        // Nothing is left to cut; wait for each outstanding piece in turn until a merge settles
        // the outcome.
        for (;;) {
            if (const std::optional<Apart> merged = mergeReady())
                return *merged;
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stop || m_pieceRows.contains(m_merged); });
            if (m_stop)
                return Apart::Stopped;
        }
    }
}

void ParsePipeline::submit(Piece piece)
{
    // Pieces in flight (waiting, being read, or read and not handed over)
    // are bounded: the reading thread waits for the oldest.
    const int inFlight = m_spread.readers + 2;
    {
        std::lock_guard lock(m_mutex);
        m_pieces.push_back(std::move(piece));
        ++m_submitted;
        m_work.notify_one();
    }
    for (;;) {
        std::unique_lock lock(m_mutex);
        // Returns as well when the oldest piece is ready, because only the caller can merge it and
        // so make room; waiting on would block for good.
        if (m_stop || m_submitted - m_merged < inFlight || m_pieceRows.contains(m_merged))
            return;
        m_changed.wait(lock, [&] {
            return m_stop || m_submitted - m_merged < inFlight || m_pieceRows.contains(m_merged);
        });
    }
}

// Takes finished pieces strictly by index, so rows keep the document's order even if piece 3 is
// ready before piece 2. No value means that the next piece is not there yet and the caller should
// go on.
std::optional<ParsePipeline::Apart> ParsePipeline::mergeReady()
{
    for (;;) {
        PieceRows piece;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return Apart::Stopped;
            const auto it = m_pieceRows.find(m_merged);
            if (it == m_pieceRows.end())
                return std::nullopt;
            piece = std::move(it->second);
            m_pieceRows.erase(it);
            ++m_merged;
        }
        if (piece.state == XmltvReader::State::Cancelled && m_isCancelled && m_isCancelled()) {
            m_outcome.state = XmltvReader::State::Cancelled;
            return Apart::Read;
        }
        // Checked before any row of the piece is taken, so m_rowsHanded covers whole pieces only
        // and readWhole can skip exactly that many.
        if (!piece.clean)
            return Apart::Again;
        for (auto &[rows, count] : piece.blocks) {
            // The usual case moves the reader's block instead of copying it.
            if (m_out.isEmpty())
                m_out = std::move(rows);
            else
                m_out.append(rows);
            m_outRows += count;
            if (m_out.size() >= kBlockBytes && !writeRows())
                return Apart::Unreadable;
        }
        m_rowsHanded += piece.count;
        m_outcome.accepted += piece.count;
        m_outcome.timezoneLess += piece.timezoneLess;
        m_outcome.unparseable += piece.unparseable;
        m_outcome.missingChannel += piece.missingChannel;
        ++m_mergedApart;
        if (piece.state == XmltvReader::State::Ended) {
            m_outcome.state = XmltvReader::State::Ended;
            return Apart::Read;
        }
    }
}

void ParsePipeline::pieceReader()
{
    for (;;) {
        Piece piece;
        {
            std::unique_lock lock(m_mutex);
            m_work.wait(lock, [this] { return m_readersStop || !m_pieces.empty(); });
            if (m_readersStop)
                return;
            piece = std::move(m_pieces.front());
            m_pieces.pop_front();
        }
        // Parsed without the lock, so the readers really run side by side; the lock is held only
        // to take a piece and to hand in its rows.
        PieceRows rows = readPiece(piece);
        std::lock_guard lock(m_mutex);
        m_pieceRows.emplace(piece.index, std::move(rows));
        m_changed.notify_all();
    }
}

// Makes a piece a document of its own by feeding the prefix before it and, unless it is the last,
// the root's close tag after it. Encoder, reader and rows are local, so several threads can do
// this at once.
ParsePipeline::PieceRows ParsePipeline::readPiece(const Piece &piece)
{
    PieceRows out;
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    XmltvReader reader(
        [&](storage::EpgProgrammeRow &&row) {
            if (out.blocks.empty() || out.blocks.back().first.size() >= kBlockBytes)
                out.blocks.emplace_back().first.reserve(kBlockBytes + kReadChunk);
            encodeRow(out.blocks.back().first, row, encoder);
            ++out.blocks.back().second;
            ++out.count;
        },
        [this] { return halted() || (m_isCancelled && m_isCancelled()); });
    reader.feed(m_prefix);
    reader.feed(piece.bytes);
    if (!piece.last)
        reader.feed(m_closeTag);
    out.state = reader.finish();
    // Ended for every piece: the last one ends the document, the others end
    // on the root's end tag given after them.
    out.clean = out.state == XmltvReader::State::Ended && reader.longestItemBytes() <= kMaxCleanItem;
    // Ended is kept for the document's last piece, because mergeReady stops at the first piece in
    // that state.
    if (!piece.last && out.clean)
        out.state = XmltvReader::State::NeedData;
    out.timezoneLess = reader.timezoneLessCount();
    out.unparseable = reader.unparseableCount();
    out.missingChannel = reader.missingChannelCount();
    return out;
}

void ParsePipeline::stopReaders()
{
    {
        std::lock_guard lock(m_mutex);
        m_readersStop = true;
        m_halt = true;
        m_pieces.clear();
        m_work.notify_all();
    }
    // Joined without the lock, which a reader needs to hand in its rows and return.
    for (std::thread &reader : m_readers)
        reader.join();
    m_readers.clear();
    std::lock_guard lock(m_mutex);
    // Only after the join, since a reader could still add rows until then.
    m_pieceRows.clear();
    // Back to what stop has asked for; the halt above was meant for the piece readers alone.
    m_halt = m_stop;
}

bool ParsePipeline::readByOneReader() const
{
    std::lock_guard lock(m_mutex);
    return m_readWhole;
}

int ParsePipeline::piecesReadApart() const
{
    std::lock_guard lock(m_mutex);
    return m_mergedApart;
}

// Waits for a block or the end. Blocks still queued after the thread is done are handed out first,
// but a failure drops them. False means either the end or a failure, so the caller has to ask
// failed which it was.
bool ParsePipeline::next(Block &out)
{
    Written written{};
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_done || !m_ready.empty(); });
        if (m_ready.empty() || m_failed)
            return false;
        written = m_ready.front();
        m_ready.pop_front();
    }
    out.rows = written.rows;
    out.bytes.resize(qsizetype(written.size));
    if (!m_rowsIn.seek(written.offset) || m_rowsIn.read(out.bytes.data(), written.size) != written.size) {
        std::lock_guard lock(m_mutex);
        m_failed = true;
        return false;
    }
    return true;
}

// Can be called again, as by the destructor after an explicit stop, since a joined thread is no
// longer joinable. It must not run on the parsing thread, which would then wait for itself.
void ParsePipeline::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_halt = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool ParsePipeline::failed() const
{
    std::lock_guard lock(m_mutex);
    return m_failed;
}

XmltvReader::State ParsePipeline::state() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

// Reads one row at at and moves at behind it, so repeated calls walk through a block. The channel
// id and title are views into bytes, which must outlive the row. After false, at and the row may
// be partly changed and are not to be used.
bool ParsePipeline::decode(const QByteArray &bytes, qsizetype *at, storage::EncodedProgramme *row)
{
    quint8 flags = 0;
    if (!takeText(bytes, at, &row->channelId) || !take(bytes, at, &row->startUtc) || !take(bytes, at, &flags))
        return false;
    row->stopUtc.reset();
    if (flags & HasStop) {
        qint64 stop = 0;
        if (!take(bytes, at, &stop))
            return false;
        row->stopUtc = stop;
    }
    if (!takeText(bytes, at, &row->title))
        return false;
    row->description.reset();
    if (flags & HasDescription) {
        QByteArrayView description;
        if (!takeText(bytes, at, &description))
            return false;
        row->description = description;
    }
    return true;
}

} // namespace guide::detail
