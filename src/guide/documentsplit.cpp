/*
 * Finds the places where an XML guide can be cut into pieces. readDocumentHead() lets expat read
 * up to the root's start tag and returns the length of that prefix with the matching closing tag,
 * or the verdict that the document must be read whole. While it cannot decide yet, it returns the
 * untouched result, and a longer head is needed. nextProgrammeEnd() then finds cut points by plain
 * byte search.
 */
#include "guide/private/documentsplit.h"

#include <cstring>

#include <expat.h>

namespace guide::detail {

namespace {

// A prolog longer than this is read in one piece.
constexpr qsizetype kMaxPrefixBytes = 64 * 1024;

// Collects what expat reports up to the root's start tag; rootAt and rootEnd are byte offsets into
// the head.
struct HeadProbe {
    XML_Parser parser = nullptr;
    bool internalSubset = false;
    bool rootSeen = false;
    bool rootIsProgramme = false;
    qsizetype rootAt = 0;
    qsizetype rootEnd = 0;

    static void XMLCALL onDoctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int internal)
    {
        static_cast<HeadProbe *>(data)->internalSubset = internal != 0;
    }

    static void XMLCALL onStart(void *data, const XML_Char *name, const XML_Char **)
    {
        auto *p = static_cast<HeadProbe *>(data);
        p->rootSeen = true;
        // The namespace parser joins URI and local name with this separator, so only the part
        // after it is compared.
        const char *local = std::strrchr(name, '\x01');
        p->rootIsProgramme = std::strcmp(local ? local + 1 : name, "programme") == 0;
        p->rootAt = qsizetype(XML_GetCurrentByteIndex(p->parser));
        p->rootEnd = p->rootAt + XML_GetCurrentByteCount(p->parser);
        XML_StopParser(p->parser, XML_FALSE);
    }
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

DocumentHead readDocumentHead(QByteArrayView head, bool ended)
{
    DocumentHead result;
    const auto whole = [&result] {
        result.verdict = DocumentHead::Verdict::Whole;
        return result;
    };
    if (head.size() < 2)
        return ended ? whole() : result;
    if (!readsAsPlainUtf8(head.first(std::min(head.size(), qsizetype(1024)))))
        return head.size() >= 1024 || ended || head.contains('\0') ? whole() : result;

    HeadProbe probe;
    probe.parser = XML_ParserCreateNS(nullptr, '\x01');
    if (!probe.parser)
        return whole();
    XML_SetUserData(probe.parser, &probe);
    XML_SetStartDoctypeDeclHandler(probe.parser, &HeadProbe::onDoctype);
    XML_SetStartElementHandler(probe.parser, &HeadProbe::onStart);
    const QByteArrayView bytes = head.first(std::min(head.size(), kMaxPrefixBytes));
    const XML_Status status = XML_Parse(probe.parser, bytes.data(), int(bytes.size()), XML_FALSE);
    XML_ParserFree(probe.parser);
    // Stopping the parser in onStart makes XML_Parse report an error, so rootSeen is tested before
    // the status.
    if (!probe.rootSeen) {
        const bool more = status == XML_STATUS_OK && !ended && head.size() < kMaxPrefixBytes;
        return more ? result : whole();
    }
    // Entities declared in the document, a root that is itself a programme
    // or one closed at once: nothing to gain, and no piece to read alone.
    if (probe.internalSubset || probe.rootIsProgramme || probe.rootEnd < 2 || head[probe.rootEnd - 2] == '/')
        return whole();
    // Take <tv lang="en"> at offset 40: rootEnd is 54, nameEnd stops at 43, and the closing tag
    // becomes </tv>. A namespace prefix is part of the copied name, as the closing tag must repeat
    // it.
    qsizetype nameEnd = probe.rootAt + 1;
    while (nameEnd < probe.rootEnd && !isBlank(head[nameEnd]) && head[nameEnd] != '>' && head[nameEnd] != '/')
        ++nameEnd;
    if (head[probe.rootAt] != '<' || nameEnd == probe.rootAt + 1)
        return whole();
    result.verdict = DocumentHead::Verdict::Split;
    result.prefixBytes = probe.rootEnd;
    result.closeTag = "</" + head.sliced(probe.rootAt + 1, nameEnd - probe.rootAt - 1).toByteArray() + '>';
    return result;
}

qsizetype nextProgrammeEnd(QByteArrayView bytes, qsizetype from)
{
    static constexpr QByteArrayView kTag("</programme");
    // Steps back 12 bytes, the length of "</programme>", so a tag that began before from and ends
    // at or after it is still found.
    qsizetype at = std::max<qsizetype>(0, from - kTag.size() - 1);
    for (;;) {
        at = bytes.indexOf(kTag, at);
        if (at < 0)
            return -1;
        qsizetype i = at + kTag.size();
        while (i < bytes.size() && isBlank(bytes[i]))
            ++i;
        // "</programmes>" fails here because of its extra letter, as does a tag cut off by the end
        // of the bytes.
        if (i < bytes.size() && bytes[i] == '>' && i + 1 >= from)
            return i + 1;
        at += kTag.size();
    }
}

} // namespace guide::detail
