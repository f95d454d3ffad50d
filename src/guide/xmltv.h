#pragma once

#include "storage/records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

namespace guide {

// One time attribute as read: a value with Ok and NoTimeZone.
struct XmltvTime {
    enum class Status : int {
        Ok = 0,
        NoTimeZone = 1,  // date and time without a zone: read as UTC, as XMLTV defines
        Unparseable = 2, // includes a zone that is given but not understood
    };
    std::optional<qint64> utcSecs; // UTC epoch seconds
    Status status = Status::Unparseable;
};

struct XmltvParseResult {
    QList<storage::EpgProgrammeRow> programmes; // in document order
    int timezoneLessCount = 0;  // programmes kept whose start or stop had no zone
    int unparseableCount = 0;   // only programmes that name a channel
    int missingChannelCount = 0;
    QString error;              // the XML reader's text; empty when read to the end
    bool hasError = false;
};

// "yyyyMMddHHmmss" followed by one blank and a zone the date-time parser
// accepts (an offset such as +0100, "UTC", a zone name), or the fourteen
// digits alone (UTC). The common numeric forms are read directly; everything else goes through QDateTime, so both
// give the same answer (the fuzzer compares them).
[[nodiscard]] XmltvTime parseXmltvTime(QStringView text);
// The QDateTime-only reading the fast path must agree with.
[[nodiscard]] XmltvTime parseXmltvTimeReference(QStringView text);

// Reads a whole document held in memory. The predicate, when set, is asked
// every 256 reader passes; true empties the list and returns without error.
[[nodiscard]] XmltvParseResult parseXmltv(const QByteArray &body, const std::function<bool()> &isCancelled);

// The same reader fed piece by piece, so a guide of any size is read in one
// pass without holding it: feed() the bytes as they come (in the document's
// own encoding), then finish(). Each accepted programme goes to the sink in
// document order; the counters and the error are those of XmltvParseResult.
// Built on expat; encodings expat does not read itself (windows-1251,
// Shift_JIS, UTF-32, ...) are decoded as Qt decodes them.
//
// A token (comment, tag, text, ...) that is still open after more than
// kMaxTokenBytes ends the reading in TokenTooLong: no real guide comes near
// it, and a hostile one would otherwise hold the bytes without end. The
// predicate is asked at every feed() and every 256 reader passes.
class XmltvReader {
public:
    using Sink = std::function<void(storage::EpgProgrammeRow &&)>;
    enum class State { NeedData, Ended, Failed, Cancelled, TokenTooLong };
    static constexpr qint64 kMaxTokenBytes = qint64(4) << 20;

    explicit XmltvReader(Sink sink, std::function<bool()> isCancelled = {});
    ~XmltvReader();
    XmltvReader(const XmltvReader &) = delete;
    XmltvReader &operator=(const XmltvReader &) = delete;

    // Reads as far as the bytes given so far allow.
    State feed(const QByteArray &bytes);
    // No more bytes: a document not yet complete ends on the reader's error.
    State finish();
    // errorString() holds the text for Failed and TokenTooLong.
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] int accepted() const { return m_accepted; }
    [[nodiscard]] int timezoneLessCount() const { return m_timezoneLess; }
    [[nodiscard]] int unparseableCount() const { return m_unparseable; }
    [[nodiscard]] int missingChannelCount() const { return m_missingChannel; }
    [[nodiscard]] QString errorString() const { return m_error; }
    // Failed because the bytes stopped inside the document (a body cut
    // short), not on a fault in what was read.
    [[nodiscard]] bool endedEarly() const { return m_endedEarly; }
    // The longest stretch of the bytes given to expat so far without an end
    // tag, comment, instruction or CDATA bound in it: what the token bound
    // is measured against, over the whole reading rather than at a feed.
    [[nodiscard]] qint64 longestItemBytes() const;

private:
    struct Impl;
    State run(QByteArrayView bytes, bool final);
    State outOfMemory();

    std::unique_ptr<Impl> d;
    Sink m_sink;
    std::function<bool()> m_isCancelled;
    State m_state = State::NeedData;
    int m_accepted = 0;
    int m_timezoneLess = 0;
    int m_unparseable = 0;
    int m_missingChannel = 0;
    bool m_endedEarly = false;
    QString m_error;
};

} // namespace guide
