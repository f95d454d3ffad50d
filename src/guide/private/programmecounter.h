#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

namespace guide::detail {

// Counts "<programme" start tags in a byte stream fed in pieces, for the
// progress total of the replacement. An estimate: tags in comments count,
// prefixed names and UTF-16 documents do not; the last report is exact.
class ProgrammeCounter {
public:
    void feed(const char *data, qsizetype size)
    {
        // A tag split between two pieces is found in the joined edge.
        if (!m_tail.isEmpty()) {
            const QByteArray edge = m_tail + QByteArray(data, std::min<qsizetype>(size, kTag.size()));
            count(QByteArrayView(edge), m_tail.size());
        }
        count(QByteArrayView(data, size), 0);
        const qsizetype keep = std::min<qsizetype>(size, kTag.size());
        m_tail = QByteArray(data + size - keep, keep);
    }

    [[nodiscard]] int count() const { return m_count; }

private:
    static constexpr QByteArrayView kTag{"<programme"};

    // Counts the tags whose following character lies at minAfter or later,
    // so a tag is counted in exactly one piece: the one holding that character.
    void count(QByteArrayView bytes, qsizetype minAfter)
    {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = bytes.indexOf(kTag, from);
            if (at < 0)
                return;
            const qsizetype after = at + kTag.size();
            if (after >= bytes.size())
                return;
            const char c = bytes.at(after);
            if (after >= minAfter && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>' || c == '/'))
                ++m_count;
            from = at + 1;
        }
    }

    QByteArray m_tail;
    int m_count = 0;
};

} // namespace guide::detail
