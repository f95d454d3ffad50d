#pragma once

// Reading one body with either guide reader, and what the two must agree on.
// Shared by the reader comparison test and the fuzzer.

#include "guide/xmltv.h"

#include <QList>
#include <QString>

namespace orvanto::test {

struct XmltvOutcome {
    QList<storage::EpgProgrammeRow> rows;
    guide::XmltvReader::State state = guide::XmltvReader::State::NeedData;
    int timezoneLess = 0;
    int unparseable = 0;
    int missingChannel = 0;
    QString error;
};

// Feeds the body in pieces of the given size (the whole at once when 0),
// then finishes, as the guide worker does.
template <typename Reader>
XmltvOutcome readXmltv(const QByteArray &body, qsizetype piece)
{
    XmltvOutcome out;
    Reader reader([&out](storage::EpgProgrammeRow &&row) { out.rows.append(std::move(row)); });
    auto state = guide::XmltvReader::State::NeedData;
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(body.size(), 1);
    for (qsizetype at = 0; at < body.size() && state == guide::XmltvReader::State::NeedData; at += step)
        state = reader.feed(body.mid(at, step));
    if (state == guide::XmltvReader::State::NeedData)
        state = reader.finish();
    out.state = state;
    out.timezoneLess = reader.timezoneLessCount();
    out.unparseable = reader.unparseableCount();
    out.missingChannel = reader.missingChannelCount();
    out.error = reader.errorString();
    return out;
}

inline bool sameProgramme(const storage::EpgProgrammeRow &a, const storage::EpgProgrammeRow &b)
{
    return a.channelId == b.channelId && a.startUtc == b.startUtc && a.stopUtc == b.stopUtc && a.title == b.title
           && a.description == b.description;
}

// Empty when the new reading agrees with the old one, else what differs
// first. `whole` is the old reader on the whole body, `old` the old reader on
// the same pieces as `actual`. The new reader must end as the old one did on
// the whole body (the old one, fed in pieces, could stop at the end of the
// root element before seeing what followed). Where that reading ended
// cleanly, the new one takes the same programmes with the same counts; at an
// error the two may stop a little apart, so their programmes agree as far as
// both go. Where the old reader ended cleanly in pieces too, the programmes
// are the same as well.
//
// With `stricter` set, a document the old reader read to its end may be
// refused by the new one (expat keeps to the XML names and characters Qt is
// lax about); the programmes it took before refusing must still be the old
// ones, and *stricter tells whether that happened.
inline QString xmltvDifference(const XmltvOutcome &whole, const XmltvOutcome &old, const XmltvOutcome &actual,
                               bool *stricter = nullptr)
{
    using State = guide::XmltvReader::State;
    const bool refusedMore = whole.state == State::Ended && actual.state == State::Failed;
    if (stricter)
        *stricter = refusedMore;
    if (whole.state != actual.state && !(refusedMore && stricter))
        return QStringLiteral("state %1 against %2 (%3 / %4)")
            .arg(int(whole.state))
            .arg(int(actual.state))
            .arg(whole.error, actual.error);
    for (const XmltvOutcome *reference : {&whole, &old}) {
        const qsizetype common = std::min(reference->rows.size(), actual.rows.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (!sameProgramme(reference->rows.at(i), actual.rows.at(i)))
                return QStringLiteral("programme %1 differs").arg(i);
        }
        if (reference->state != State::Ended || actual.state != State::Ended)
            continue;
        if (reference->rows.size() != actual.rows.size())
            return QStringLiteral("%1 programmes against %2").arg(reference->rows.size()).arg(actual.rows.size());
        if (reference->timezoneLess != actual.timezoneLess || reference->unparseable != actual.unparseable
            || reference->missingChannel != actual.missingChannel)
            return QStringLiteral("counts %1/%2/%3 against %4/%5/%6")
                .arg(reference->timezoneLess)
                .arg(reference->unparseable)
                .arg(reference->missingChannel)
                .arg(actual.timezoneLess)
                .arg(actual.unparseable)
                .arg(actual.missingChannel);
    }
    return {};
}

// Both readers on one body, whole and in the given pieces.
template <typename Reference>
QString xmltvDifference(const QByteArray &body, qsizetype piece, bool *stricter = nullptr,
                        QString *newError = nullptr)
{
    const XmltvOutcome whole = readXmltv<Reference>(body, 0);
    const XmltvOutcome old = readXmltv<Reference>(body, piece);
    const XmltvOutcome actual = readXmltv<guide::XmltvReader>(body, piece);
    if (newError)
        *newError = actual.error;
    return xmltvDifference(whole, old, actual, stricter);
}

} // namespace orvanto::test
