#include "guide/private/parsepipeline.h"

#include "logger/logger.h"

#include <cstring>

namespace guide::detail {

namespace {

constexpr qint64 kReadChunk = 256 * 1024;
// Rows are written in blocks of about this size.
constexpr qsizetype kBlockBytes = 1024 * 1024;

enum RowFlag : quint8 {
    HasStop = 1,
    HasDescription = 2,
};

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
    out.resize(textAt + encoder.requiredSpace(text.size()));
    char *begin = out.data() + textAt;
    const quint32 size = quint32(encoder.appendToBuffer(begin, text) - begin);
    std::memcpy(out.data() + lengthAt, &size, sizeof size);
    out.resize(textAt + qsizetype(size));
}

template <typename T>
bool take(const QByteArray &bytes, qsizetype *at, T *value)
{
    if (bytes.size() - *at < qsizetype(sizeof(T)))
        return false;
    std::memcpy(value, bytes.constData() + *at, sizeof(T));
    *at += qsizetype(sizeof(T));
    return true;
}

bool takeText(const QByteArray &bytes, qsizetype *at, QByteArrayView *text)
{
    quint32 size = 0;
    if (!take(bytes, at, &size) || bytes.size() - *at < qsizetype(size))
        return false;
    *text = QByteArrayView(bytes.constData() + *at, qsizetype(size));
    *at += qsizetype(size);
    return true;
}

} // namespace

ParsePipeline::ParsePipeline(const QString &documentPath, const QString &rowsTemplate,
                             std::function<bool()> isCancelled)
    : m_isCancelled(std::move(isCancelled)),
      m_document(documentPath),
      m_rowsOut(rowsTemplate),
      m_reader([this](storage::EpgProgrammeRow &&row) { encode(row); },
               [this] { return stopRequested() || (m_isCancelled && m_isCancelled()); })
{
    // Unbuffered: a buffered read could take bytes past the size the writer
    // has vouched for.
    if (!m_document.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !m_rowsOut.open()) {
        m_failed = true;
        m_done = true;
        return;
    }
    m_rowsIn.setFileName(m_rowsOut.fileName());
    if (!m_rowsIn.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_failed = true;
        m_done = true;
        return;
    }
    m_out.reserve(kBlockBytes + kReadChunk);
    m_thread = std::thread([this] { run(); });
}

ParsePipeline::~ParsePipeline()
{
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

qint64 ParsePipeline::waitForDocument(qint64 from)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stop || m_documentEnded || m_documentSize > from; });
    return m_stop ? -1 : m_documentSize;
}

void ParsePipeline::encode(const storage::EpgProgrammeRow &row)
{
    putText(m_out, row.channelId, m_encoder);
    put(m_out, qint64(row.startUtc));
    put(m_out, quint8((row.stopUtc ? HasStop : 0) | (row.description ? HasDescription : 0)));
    if (row.stopUtc)
        put(m_out, qint64(*row.stopUtc));
    putText(m_out, row.title, m_encoder);
    if (row.description)
        putText(m_out, *row.description, m_encoder);
    ++m_outRows;
}

bool ParsePipeline::writeRows()
{
    if (m_out.isEmpty())
        return true;
    if (m_rowsOut.write(m_out) != m_out.size() || !m_rowsOut.flush())
        return false;
    std::lock_guard lock(m_mutex);
    m_ready.push_back({m_rowsWritten, m_out.size(), m_outRows});
    m_rowsWritten += m_out.size();
    m_out.clear();
    m_outRows = 0;
    m_changed.notify_all();
    return true;
}

void ParsePipeline::run()
{
    XmltvReader::State state = XmltvReader::State::NeedData;
    bool ok = true;
    qint64 position = 0;
    QByteArray chunk;
    while (state == XmltvReader::State::NeedData) {
        const qint64 available = waitForDocument(position);
        if (available < 0)
            break;
        if (available <= position) {
            state = m_reader.finish(); // the document ended here
        } else {
            chunk.resize(std::min(kReadChunk, available - position));
            qsizetype got = 0;
            while (got < chunk.size()) {
                const qint64 n = m_document.read(chunk.data() + got, chunk.size() - got);
                if (n <= 0)
                    break;
                got += qsizetype(n);
            }
            if (got != chunk.size()) {
                ok = false;
                break;
            }
            position += got;
            state = m_reader.feed(chunk);
        }
        if (m_out.size() >= kBlockBytes && !writeRows()) {
            ok = false;
            break;
        }
    }
    if (ok && !writeRows())
        ok = false;
    qCDebug(logger::lcEpg()).noquote()
        << QStringLiteral("guide document read to rows programmes=%1").arg(m_reader.accepted());
    std::lock_guard lock(m_mutex);
    m_state = state;
    m_failed = m_failed || !ok;
    m_done = true;
    m_changed.notify_all();
}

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

void ParsePipeline::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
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
