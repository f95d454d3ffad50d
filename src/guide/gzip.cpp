/*
 * Inflates zlib or gzip data through a fixed 64 KiB buffer and hands each filled part to the sink,
 * so its own memory does not grow with the output. The constructor prepares the zlib stream, feed
 * runs it over input that may be cut anywhere, and finish tells whether the end of the first
 * member was reached. The error text doubles as the failed state: once it is set, feed and finish
 * return false.
 */
#include "guide/gzip.h"

#include <algorithm>

#include <zlib.h>

namespace guide {

namespace {

constexpr int kWindowBitsAuto = 15 + 32; // zlib or gzip header, recognised by zlib
constexpr uInt kChunk = 65536;

QString limitText(qint64 limit)
{
    return QStringLiteral("Decompressed guide exceeds %1 bytes.").arg(limit);
}

} // namespace

struct GzipInflater::Impl {
    z_stream stream{};
    bool initialised = false;
    QByteArray chunk = QByteArray(qsizetype(kChunk), Qt::Uninitialized);

    ~Impl()
    {
        // inflateEnd may only follow a successful inflateInit2, hence the flag.
        if (initialised)
            inflateEnd(&stream);
    }
};

GzipInflater::GzipInflater(Sink sink, qint64 maxOutput)
    : d(std::make_unique<Impl>()),
      m_sink(std::move(sink)),
      m_limit(maxOutput)
{
    if (inflateInit2(&d->stream, kWindowBitsAuto) != Z_OK)
        m_error = QStringLiteral("zlib init failed.");
    else
        d->initialised = true;
}

GzipInflater::~GzipInflater() = default;

bool GzipInflater::feed(const char *data, qsizetype size)
{
    if (failed())
        return false;
    if (m_ended || size <= 0)
        return true;
    z_stream &s = d->stream;
    // zlib counts in uInt; feed very large inputs in slices.
    while (size > 0 && !m_ended) {
        // At most 1 GiB, which fits uInt: 2.5 GiB goes in as 1, 1 and 0.5 GiB.
        const uInt slice = uInt(std::min<qsizetype>(size, qsizetype(1) << 30));
        s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        s.avail_in = slice;
        for (;;) {
            s.next_out = reinterpret_cast<Bytef *>(d->chunk.data());
            s.avail_out = kChunk;
            const uInt inBefore = s.avail_in;
            const int rc = inflate(&s, Z_NO_FLUSH);
            // Z_BUF_ERROR with no input left only means that no progress was possible, as when the
            // round before filled the buffer exactly and nothing was pending. The next feed
            // carries on from there.
            if (rc != Z_OK && rc != Z_STREAM_END && !(rc == Z_BUF_ERROR && s.avail_in == 0)) {
                m_error = QStringLiteral("Gzip decompression failed: %1")
                              .arg(s.msg ? QString::fromUtf8(s.msg) : QStringLiteral("unknown zlib error"));
                return false;
            }
            const qsizetype produced = qsizetype(kChunk - s.avail_out);
            if (produced > 0) {
                // Checked before the sink is called, so the sink gets no byte past the limit: with
                // 100 allowed and 90 delivered, a piece of 20 is refused whole.
                if (m_produced + produced > m_limit) {
                    m_error = limitText(m_limit);
                    m_overLimit = true;
                    return false;
                }
                m_produced += produced;
                m_sink(d->chunk.constData(), produced);
            }
            if (rc == Z_STREAM_END) {
                m_ended = true;
                break;
            }
            if (s.avail_out != 0 && s.avail_in == 0)
                break; // everything given was used and nothing more is pending
            if (produced == 0 && s.avail_in == inBefore)
                break;
        }
        const qsizetype consumed = qsizetype(slice - s.avail_in);
        data += consumed;
        size -= consumed;
        if (consumed == 0 && !m_ended)
            break;
    }
    return true;
}

bool GzipInflater::finish()
{
    if (failed())
        return false;
    if (!m_ended) {
        m_error = QStringLiteral("Gzip stream truncated.");
        return false;
    }
    return true;
}

bool inflateGzip(const QByteArray &input, QByteArray &output, QString &error, qint64 maxOutput)
{
    output.clear();
    error.clear();
    if (input.isEmpty()) {
        error = QStringLiteral("Empty gzip body.");
        return false;
    }
    GzipInflater inflater([&output](const char *data, qsizetype size) { output.append(data, size); },
                          maxOutput);
    if (inflater.feed(input) && inflater.finish())
        return true;
    error = inflater.error();
    output.clear();
    return false;
}

} // namespace guide
