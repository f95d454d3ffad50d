#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace guide {

// Largest inflated output accepted by default: a guide of a few thousand
// channels is far below, a compressed bomb far above.
inline constexpr qint64 kDefaultInflateLimit = qint64(4) << 30;

// Inflates the first gzip (or zlib) member of the input; bytes after its end
// are ignored. False with the error text on a damaged, cut-off or too large
// stream ("Gzip stream truncated.", "Gzip decompression failed: ...",
// "Empty gzip body.", "Decompressed guide exceeds %1 bytes."). The output is
// cleared first and holds nothing useful on failure.
bool inflateGzip(const QByteArray &input, QByteArray &output, QString &error,
                 qint64 maxOutput = kDefaultInflateLimit);

// The same inflation fed piece by piece: each inflated piece goes to the
// sink as soon as it is made, so nothing of the whole is held.
class GzipInflater {
public:
    using Sink = std::function<void(const char *data, qsizetype size)>;

    explicit GzipInflater(Sink sink, qint64 maxOutput = kDefaultInflateLimit);
    ~GzipInflater();
    GzipInflater(const GzipInflater &) = delete;
    GzipInflater &operator=(const GzipInflater &) = delete;

    // False once the stream failed (see error()); bytes after the end of the
    // first member are accepted and ignored.
    bool feed(const char *data, qsizetype size);
    bool feed(const QByteArray &bytes) { return feed(bytes.constData(), bytes.size()); }
    // False when the stream failed or ended early ("Gzip stream truncated.").
    bool finish();

    [[nodiscard]] bool ended() const { return m_ended; }
    [[nodiscard]] bool failed() const { return !m_error.isEmpty(); }
    [[nodiscard]] QString error() const { return m_error; }
    // The stream failed because its output would pass the limit.
    [[nodiscard]] bool overLimit() const { return m_overLimit; }
    [[nodiscard]] qint64 outputSize() const { return m_produced; }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    Sink m_sink;
    qint64 m_limit;
    qint64 m_produced = 0;
    bool m_ended = false;
    bool m_overLimit = false;
    QString m_error;
};

} // namespace guide
