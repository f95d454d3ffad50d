#include "guide/private/parsepipeline.h"

#include <QIODevice>

namespace guide::detail {

namespace {
constexpr qint64 kReadChunk = 256 * 1024;
constexpr std::size_t kBatchRows = 5000;
constexpr std::size_t kMaxWaiting = 4;
} // namespace

ParsePipeline::ParsePipeline(QIODevice &document, std::function<bool()> isCancelled)
    : m_document(document),
      m_isCancelled(std::move(isCancelled)),
      m_reader([this](storage::EpgProgrammeRow &&row) { m_batch.push_back(std::move(row)); },
               [this] {
                   {
                       std::lock_guard lock(m_mutex);
                       if (m_stop)
                           return true;
                   }
                   return m_isCancelled && m_isCancelled();
               })
{
    m_batch.reserve(kBatchRows + 2048);
    m_thread = std::thread([this] { run(); });
}

ParsePipeline::~ParsePipeline()
{
    stop();
}

void ParsePipeline::run()
{
    XmltvReader::State state = XmltvReader::State::NeedData;
    while (state == XmltvReader::State::NeedData) {
        const QByteArray chunk = m_document.read(kReadChunk);
        state = chunk.isEmpty() ? m_reader.finish() : m_reader.feed(chunk);
        if (m_batch.size() < kBatchRows && state == XmltvReader::State::NeedData)
            continue;
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stop || m_ready.size() < kMaxWaiting; });
        if (m_stop)
            break;
        if (!m_batch.empty()) {
            m_ready.push_back(std::move(m_batch));
            m_batch = Rows();
            m_batch.reserve(kBatchRows + 2048);
        }
        m_changed.notify_all();
    }
    std::lock_guard lock(m_mutex);
    m_state = state;
    m_done = true;
    m_changed.notify_all();
}

bool ParsePipeline::next(Rows &out)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_done || !m_ready.empty(); });
    if (m_ready.empty())
        return false;
    out = std::move(m_ready.front());
    m_ready.pop_front();
    m_changed.notify_all();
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

} // namespace guide::detail
