#pragma once

#include "guide/xmltv.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class QIODevice;

namespace guide::detail {

// Reads an XMLTV document on a thread of its own and hands its programmes
// over in batches, so that parsing and storing overlap. At most a few batches
// wait at a time, so memory stays bounded whatever the document's size. The
// document is not touched by anyone else until the pipeline is finished.
class ParsePipeline {
public:
    using Rows = std::vector<storage::EpgProgrammeRow>;

    ParsePipeline(QIODevice &document, std::function<bool()> isCancelled);
    ~ParsePipeline();
    ParsePipeline(const ParsePipeline &) = delete;
    ParsePipeline &operator=(const ParsePipeline &) = delete;

    // The next batch in document order; false once the reading has ended and
    // every batch was taken (then state() and the counters are final).
    bool next(Rows &out);
    // Stops the reading early and waits for the thread.
    void stop();

    [[nodiscard]] XmltvReader::State state() const { return m_state; }
    [[nodiscard]] const XmltvReader &reader() const { return m_reader; }

private:
    void run();

    QIODevice &m_document;
    std::function<bool()> m_isCancelled;
    XmltvReader m_reader;
    Rows m_batch; // filled by the reading thread only
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Rows> m_ready;
    bool m_done = false;
    bool m_stop = false;
    XmltvReader::State m_state = XmltvReader::State::NeedData;
    std::thread m_thread;
};

} // namespace guide::detail
