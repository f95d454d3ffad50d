#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace guide::detail {

// Where a document may be cut into pieces that separate readers read as the
// one reader would: each piece is read behind the document's own prolog and
// root start tag (the same encoding, DTD and namespaces in scope), and every
// piece but the last is closed with the root's end tag. A piece read that way
// without an error was read exactly as the whole document reads it there.

struct DocumentHead {
    enum class Verdict {
        NeedMore, // the root's start tag is not in the bytes yet
        Split,    // prefixBytes and closeTag are set
        Whole,    // read the document in one piece
    };
    Verdict verdict = Verdict::NeedMore;
    qsizetype prefixBytes = 0; // the prolog and the root's start tag
    QByteArray closeTag;       // "</" + the root's name as written + ">"
};

// The first bytes of a document; ended when no more will come.
[[nodiscard]] DocumentHead readDocumentHead(QByteArrayView head, bool ended);

// Just past the first "</programme>" (blanks allowed before the ">") that
// ends at or after from, or -1. Bytes only: meant for encodings that keep
// ASCII as it is.
[[nodiscard]] qsizetype nextProgrammeEnd(QByteArrayView bytes, qsizetype from);

// Whether the XMLTV reader reads these first bytes as UTF-8 with expat itself
// (no byte-order mark but UTF-8's, no other encoding declared).
[[nodiscard]] bool readsAsPlainUtf8(QByteArrayView head);

} // namespace guide::detail
