#pragma once

// Reads the big list documents ("[{...},{...}]") straight into records
// without building a JSON tree first, through simdjson's on-demand reader.
// It gives exactly what the tree reading gives or declines: anything it is
// not certain to read the same way (syntax errors, escapes in keys, lone
// surrogates, control characters, invalid UTF-8, a byte-order mark, lists
// given as objects, numbers the JSON reader rounds its own way) makes it
// decline, and the caller reads the body the usual way.

#include "xtreamcodes/parsewarning.h"
#include "xtreamcodes/private/convert.h"

#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace xtreamcodes::detail {

class ScannedValue {
public:
    enum class Kind : quint8 { Undefined, Null, Bool, Integer, Double, String, Array, Json };

    [[nodiscard]] QJsonValue::Type type() const;
    [[nodiscard]] double toDouble() const;
    [[nodiscard]] bool toBool() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] QVariant toVariant() const;
    [[nodiscard]] QJsonValue toJson() const;
    [[nodiscard]] qsizetype elementCount() const
    {
        return kind == Kind::Json ? JsonRef(json).elementCount() : qsizetype(elements.size());
    }
    template <typename F>
    void forEachElement(F &&f) const
    {
        if (kind == Kind::Json) {
            JsonRef(json).forEachElement(f);
            return;
        }
        for (size_t i = 0; i < elements.size(); ++i)
            f(qsizetype(i), elements[i]);
    }
    // True for a text that is a plain run of 1 to 18 ASCII digits after an
    // optional '-': its number and digit count, read without making a QString.
    [[nodiscard]] bool plainInteger(qint64 &n, int &digits) const;
    // For a text: Number when it is a plain decimal ("-12.5") read into d,
    // NoNumber when it holds no digit and no space (so no number at all),
    // Unsure for anything else (the text path decides).
    [[nodiscard]] PlainNumber plainNumber(double &d) const;
    // Forgets the last text made (see below) and those of the elements: the
    // reader's buffers it pointed into now hold other bytes.
    void forgetText();
    void reset()
    {
        if (kind == Kind::Json)
            json = QJsonValue(QJsonValue::Undefined);
        else if (kind == Kind::Array)
            elements.clear();
        kind = Kind::Undefined;
    }

    Kind kind = Kind::Undefined;
    bool boolean = false;
    qint64 integer = 0;
    double number = 0;
    // UTF-8 inside the reader's buffers, alive while the window of the list
    // that holds it is read; made a QString only when a field reader asks.
    std::string_view text;
    bool ascii = false; // text holds ASCII only
    std::vector<ScannedValue> elements; // an array of scalars
    QJsonValue json;                    // anything nested, read by the JSON reader

private:
    // The last text made here and its bytes: a member holds the same text in
    // item after item ("stream_type":"live"), which then shares one string.
    // Kept across reset(); forgotten when the reader moves to the next window.
    mutable QString m_lastString;
    mutable std::string_view m_lastText;
    mutable bool m_hasLast = false;
};

// One flat object of the list; keys point into the body.
class ScannedObject {
public:
    // Items of a list have their keys in the same order, and the reader asks
    // for them in its own order: the k-th lookup remembers where it found its
    // key in the item before, which is nearly always where it is now.
    [[nodiscard]] const ScannedValue &value(QLatin1StringView key) const
    {
        const size_t k = lookups++;
        if (k < found.size()) {
            const size_t i = found[k];
            if (i < used && sameKey(members[i].key, key))
                return members[i].value;
        }
        return search(key, k);
    }

    struct Member {
        QByteArrayView key;
        ScannedValue value;
    };
    // Every member's key and texts: see ScannedValue::forgetText.
    void forgetTexts();
    std::vector<Member> members;
    size_t used = 0;
    quint64 keySignatures = 0;
    mutable size_t lookups = 0;       // lookups made in this item
    mutable std::vector<size_t> found; // where each lookup found its key last

private:
    template <typename Word>
    static Word load(const char *p)
    {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    // Keys are mostly 4 to 16 bytes: two overlapping loads each side.
    static bool sameKey(QByteArrayView a, QLatin1StringView b)
    {
        const qsizetype n = a.size();
        if (n != b.size())
            return false;
        const char *p = a.data();
        const char *q = b.data();
        if (n >= 8 && n <= 16)
            return load<quint64>(p) == load<quint64>(q) && load<quint64>(p + n - 8) == load<quint64>(q + n - 8);
        if (n >= 4 && n < 8)
            return load<quint32>(p) == load<quint32>(q) && load<quint32>(p + n - 4) == load<quint32>(q + n - 4);
        return std::memcmp(p, q, size_t(n)) == 0;
    }
    [[nodiscard]] const ScannedValue &search(QLatin1StringView key, size_t lookup) const;
};

class ListScanner {
public:
    enum class Next { Object, Null, Other, End, Decline };

    ListScanner();
    ~ListScanner();
    ListScanner(const ListScanner &) = delete;
    ListScanner &operator=(const ListScanner &) = delete;

    // False when the body is not an array document this scanner reads. The
    // body must outlive the scanner. It is read in windows of whole items,
    // so the reader's memory stays a few megabytes whatever the list's size.
    [[nodiscard]] bool begin(QByteArrayView body);
    // Reads the next element: an object into obj, anything else into other.
    // Pass the same two every time: texts they hold from the window before
    // are forgotten when the next one is read.
    [[nodiscard]] Next next(ScannedObject &obj, ScannedValue &other);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Reads a list document with the item reader; false when it declined (then
// nothing was raised and the caller reads the body the usual way).
template <typename Item, typename Reader>
bool scanList(const QByteArray &body, const ParseOptions &options, Reader reader,
              ParseResult<QList<Item>> &result)
{
    ListScanner scanner;
    if (!scanner.begin(body))
        return false;
    // Lenient while reading: a syntax error found late must still win over
    // an earlier warning, as it does when the whole tree is read first. The
    // list's own findings (elements that are no objects) come before those
    // of the items, as when the list is converted before its items are read.
    ParseContext listCtx;
    ParseContext ctx;
    // The items move as plain memory when the list grows, so it is not
    // counted first (a second pass over the whole body).
    static_assert(QTypeInfo<Item>::isRelocatable);
    QList<Item> items;
    ScannedObject object;
    ScannedValue other;
    const JsonPath root(QStringLiteral("$"));
    for (qsizetype index = 0;; ++index) {
        const ListScanner::Next next = scanner.next(object, other);
        if (next == ListScanner::Next::Decline)
            return false;
        if (next == ListScanner::Next::End)
            break;
        if (next == ListScanner::Next::Object) {
            // Items are numbered among the objects alone, as in the list of
            // objects the tree reading hands to the item reader.
            const JsonPath path = root.index(items.size());
            items.append(reader(object, ctx, path));
        } else if (next == ListScanner::Next::Other) {
            const JsonPath path = root.index(index);
            addWarning(listCtx, warningcode::kInvalidMap, path, other.toVariant(),
                       message(kMsgMap));
        }
    }
    if (listCtx.warnings.isEmpty())
        listCtx.warnings = std::move(ctx.warnings); // the common case: no element moved
    else
        listCtx.warnings.append(std::move(ctx.warnings));
    if (parseModeFrom(options.parseMode) == ParseMode::Strict && !listCtx.warnings.isEmpty())
        throw ParseError(listCtx.warnings.first());
    result.value = std::move(items);
    result.warnings = std::move(listCtx.warnings);
    return true;
}

} // namespace xtreamcodes::detail
