#pragma once

#include "guide/xmltv.h"

#include <functional>
#include <memory>

namespace orvanto::test {

// The guide reader as it was built on QXmlStreamReader, kept only so the
// expat reader can be compared with it (tests, fuzzing, the benchmark). Same
// interface and contract as guide::XmltvReader; its error texts are Qt's.
class ReferenceXmltvReader {
public:
    using Sink = guide::XmltvReader::Sink;
    using State = guide::XmltvReader::State;
    static constexpr qint64 kMaxTokenBytes = guide::XmltvReader::kMaxTokenBytes;

    explicit ReferenceXmltvReader(Sink sink, std::function<bool()> isCancelled = {});
    ~ReferenceXmltvReader();
    ReferenceXmltvReader(const ReferenceXmltvReader &) = delete;
    ReferenceXmltvReader &operator=(const ReferenceXmltvReader &) = delete;

    State feed(const QByteArray &bytes);
    State finish();
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] int accepted() const { return m_accepted; }
    [[nodiscard]] int timezoneLessCount() const { return m_timezoneLess; }
    [[nodiscard]] int unparseableCount() const { return m_unparseable; }
    [[nodiscard]] int missingChannelCount() const { return m_missingChannel; }
    [[nodiscard]] QString errorString() const { return m_error; }

private:
    struct Impl;
    State run();

    std::unique_ptr<Impl> d;
    Sink m_sink;
    std::function<bool()> m_isCancelled;
    State m_state = State::NeedData;
    int m_accepted = 0;
    int m_timezoneLess = 0;
    int m_unparseable = 0;
    int m_missingChannel = 0;
    QString m_error;
};

} // namespace orvanto::test
