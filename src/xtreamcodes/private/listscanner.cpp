#include "xtreamcodes/private/listscanner.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cfloat>
#include <charconv>
#include <cstring>

namespace xtreamcodes::detail {

namespace {

constexpr int kMaxNesting = 200;

bool isWs(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

quint64 signature(QByteArrayView key)
{
    if (key.isEmpty())
        return 1;
    const auto h = size_t(key.size()) * 7 + uchar(key.front()) + uchar(key.back()) * 3;
    return quint64(1) << (h & 63);
}

const ScannedValue &undefinedValue()
{
    static const ScannedValue kUndefined;
    return kUndefined;
}

} // namespace

QJsonValue::Type ScannedValue::type() const
{
    switch (kind) {
    case Kind::Undefined:
        return QJsonValue::Undefined;
    case Kind::Null:
        return QJsonValue::Null;
    case Kind::Bool:
        return QJsonValue::Bool;
    case Kind::Integer:
    case Kind::Double:
        return QJsonValue::Double;
    case Kind::String:
        return QJsonValue::String;
    case Kind::Array:
        return QJsonValue::Array;
    case Kind::Json:
        return json.type();
    }
    return QJsonValue::Undefined;
}

double ScannedValue::toDouble() const
{
    switch (kind) {
    case Kind::Integer:
        return double(integer);
    case Kind::Double:
        return number;
    case Kind::Json:
        return json.toDouble();
    default:
        return 0;
    }
}

bool ScannedValue::toBool() const
{
    if (kind == Kind::Json)
        return json.toBool();
    return kind == Kind::Bool && boolean;
}

QString ScannedValue::toString() const
{
    if (kind == Kind::Json)
        return json.toString();
    return kind == Kind::String ? text : QString();
}

QVariant ScannedValue::toVariant() const
{
    switch (kind) {
    case Kind::Undefined:
        return QVariant();
    case Kind::Null:
        return QJsonValue(QJsonValue::Null).toVariant();
    case Kind::Bool:
        return QVariant(boolean);
    case Kind::Integer:
        return QVariant(qlonglong(integer));
    case Kind::Double:
        return QVariant(number);
    case Kind::String:
        return QVariant(text);
    case Kind::Array: {
        QVariantList list;
        list.reserve(qsizetype(elements.size()));
        for (const ScannedValue &e : elements)
            list.append(e.toVariant());
        return list;
    }
    case Kind::Json:
        return json.toVariant();
    }
    return QVariant();
}

QJsonValue ScannedValue::toJson() const
{
    switch (kind) {
    case Kind::Undefined:
        return QJsonValue(QJsonValue::Undefined);
    case Kind::Null:
        return QJsonValue(QJsonValue::Null);
    case Kind::Bool:
        return QJsonValue(boolean);
    case Kind::Integer:
        return QJsonValue(integer);
    case Kind::Double:
        return QJsonValue(number);
    case Kind::String:
        return QJsonValue(text);
    case Kind::Array: {
        QJsonArray array;
        for (const ScannedValue &e : elements)
            array.append(e.toJson());
        return array;
    }
    case Kind::Json:
        return json;
    }
    return QJsonValue();
}

void ScannedValue::reset()
{
    kind = Kind::Undefined;
    if (!text.isNull())
        text = QString();
    elements.clear();
    if (!json.isUndefined())
        json = QJsonValue(QJsonValue::Undefined);
}

const ScannedValue &ScannedObject::value(QLatin1StringView key) const
{
    // Panels write the keys in about the order they are read, so the search
    // starts after the last hit.
    const size_t n = used;
    for (size_t step = 0; step < n; ++step) {
        size_t i = hint + step;
        if (i >= n)
            i -= n;
        const QByteArrayView k = members[i].key;
        if (k.size() == key.size() && std::memcmp(k.data(), key.data(), size_t(k.size())) == 0) {
            hint = i + 1 < n ? i + 1 : 0;
            return members[i].value;
        }
    }
    return undefinedValue();
}

bool ListScanner::begin(QByteArrayView body)
{
    // The JSON reader refuses invalid UTF-8 (and lenient reading repairs it);
    // leave every such body to it.
    if (!body.isValidUtf8())
        return false;
    if (!skipWs() || *m_p != '[')
        return false;
    ++m_p;
    return true;
}

bool ListScanner::skipWs()
{
    while (m_p < m_end && isWs(*m_p))
        ++m_p;
    return m_p < m_end;
}

// Forced inline: it runs after every member of every item.
Q_ALWAYS_INLINE ListScanner::After ListScanner::afterElement(char close)
{
    if (!skipWs())
        return After::Bad;
    if (*m_p == ',') {
        ++m_p;
        return After::Comma;
    }
    if (*m_p == close) {
        ++m_p;
        return After::Closed;
    }
    return After::Bad;
}

bool ListScanner::readKey(QByteArrayView &out)
{
    // At '"'. Keys with escapes are left to the JSON reader.
    const char *start = ++m_p;
    while (m_p < m_end) {
        const char c = *m_p;
        if (c == '"') {
            out = QByteArrayView(start, m_p - start);
            ++m_p;
            return true;
        }
        if (c == '\\' || uchar(c) < 0x20)
            return false;
        ++m_p;
    }
    return false;
}

bool ListScanner::readString(QString &out)
{
    const char *start = ++m_p;
    while (m_p < m_end) {
        const char c = *m_p;
        if (c == '"') {
            out = QString::fromUtf8(start, m_p - start);
            ++m_p;
            return true;
        }
        if (c == '\\')
            break;
        if (uchar(c) < 0x20)
            return false;
        ++m_p;
    }
    if (m_p >= m_end)
        return false;
    m_scratch.clear();
    m_scratch.append(start, m_p - start);
    while (m_p < m_end) {
        const char c = *m_p;
        if (c == '"') {
            // fromUtf8 drops a leading U+FEFF that the JSON reader keeps; leave such texts to it.
            if (m_scratch.startsWith("\xEF\xBB\xBF"))
                return false;
            out = QString::fromUtf8(m_scratch);
            ++m_p;
            return true;
        }
        if (uchar(c) < 0x20)
            return false;
        if (c != '\\') {
            m_scratch += c;
            ++m_p;
            continue;
        }
        if (m_end - m_p < 2)
            return false;
        const char e = m_p[1];
        m_p += 2;
        switch (e) {
        case '"': m_scratch += '"'; break;
        case '\\': m_scratch += '\\'; break;
        case '/': m_scratch += '/'; break;
        case 'b': m_scratch += '\b'; break;
        case 'f': m_scratch += '\f'; break;
        case 'n': m_scratch += '\n'; break;
        case 'r': m_scratch += '\r'; break;
        case 't': m_scratch += '\t'; break;
        case 'u': {
            if (m_end - m_p < 4)
                return false;
            char32_t cp = 0;
            for (int i = 0; i < 4; ++i) {
                const int h = hexValue(m_p[i]);
                if (h < 0)
                    return false;
                cp = cp * 16 + char32_t(h);
            }
            m_p += 4;
            if (cp >= 0xD800 && cp <= 0xDFFF)
                return false; // surrogates: left to the JSON reader
            appendUtf8(m_scratch, cp);
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

bool ListScanner::readNumber(ScannedValue &v)
{
    // Strict JSON grammar only; the JSON reader accepts a few more forms
    // ("1.", ".5"), which are left to it.
    const char *start = m_p;
    const char *p = m_p;
    const bool negative = p < m_end && *p == '-';
    if (negative)
        ++p;
    if (p >= m_end)
        return false;
    if (*p == '0') {
        ++p;
    } else if (*p >= '1' && *p <= '9') {
        while (p < m_end && *p >= '0' && *p <= '9')
            ++p;
    } else {
        return false;
    }
    bool integral = true;
    bool nonZeroDigit = false;
    for (const char *q = start; q < p; ++q)
        nonZeroDigit = nonZeroDigit || (*q >= '1' && *q <= '9');
    if (p < m_end && *p == '.') {
        integral = false;
        ++p;
        const char *digits = p;
        while (p < m_end && *p >= '0' && *p <= '9') {
            nonZeroDigit = nonZeroDigit || *p != '0';
            ++p;
        }
        if (p == digits)
            return false;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        integral = false;
        ++p;
        if (p < m_end && (*p == '+' || *p == '-'))
            ++p;
        const char *digits = p;
        while (p < m_end && *p >= '0' && *p <= '9')
            ++p;
        if (p == digits)
            return false;
    }
    m_p = p;
    if (integral) {
        qint64 n = 0;
        const auto r = std::from_chars(start, p, n);
        if (r.ec == std::errc() && r.ptr == p) {
            v.kind = ScannedValue::Kind::Integer;
            v.integer = n;
            return true;
        }
    }
    double d = 0;
    const auto r = std::from_chars(start, p, d);
    if (r.ec != std::errc() || r.ptr != p || !std::isfinite(d))
        return false;
    if (d == 0 ? (nonZeroDigit || negative) : std::fabs(d) < DBL_MIN)
        return false; // underflow and negative zero: left to the JSON reader
    // The JSON reader keeps whole numbers of the 64-bit range as integers.
    if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
        v.kind = ScannedValue::Kind::Integer;
        v.integer = qint64(d);
    } else {
        v.kind = ScannedValue::Kind::Double;
        v.number = d;
    }
    return true;
}

bool ListScanner::readLiteral(ScannedValue &v)
{
    auto match = [this](const char *word, qsizetype len) {
        if (m_end - m_p < len || std::memcmp(m_p, word, size_t(len)) != 0)
            return false;
        m_p += len;
        return true;
    };
    if (match("true", 4)) {
        v.kind = ScannedValue::Kind::Bool;
        v.boolean = true;
        return true;
    }
    if (match("false", 5)) {
        v.kind = ScannedValue::Kind::Bool;
        v.boolean = false;
        return true;
    }
    if (match("null", 4)) {
        v.kind = ScannedValue::Kind::Null;
        return true;
    }
    return false;
}

bool ListScanner::readNested(ScannedValue &v)
{
    // Objects and nested arrays are rare inside list items: find the value's
    // end and let the JSON reader read just that part.
    const char *start = m_p;
    int depth = 0;
    bool inString = false;
    for (; m_p < m_end; ++m_p) {
        const char c = *m_p;
        if (inString) {
            if (c == '\\') {
                if (m_end - m_p < 2)
                    return false;
                ++m_p;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting)
                return false;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                ++m_p;
                break;
            }
        }
    }
    if (depth != 0)
        return false;
    QByteArray wrapped;
    wrapped.reserve(m_p - start + 2);
    wrapped += '[';
    wrapped.append(start, m_p - start);
    wrapped += ']';
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return false;
    v.kind = ScannedValue::Kind::Json;
    v.json = doc.array().at(0);
    return true;
}

bool ListScanner::readValue(ScannedValue &v, bool allowScalarArray)
{
    if (!skipWs())
        return false;
    const char c = *m_p;
    if (c == '"') {
        v.kind = ScannedValue::Kind::String;
        return readString(v.text);
    }
    if (c == '-' || (c >= '0' && c <= '9'))
        return readNumber(v);
    if (c == '{')
        return readNested(v);
    if (c == '[') {
        if (!allowScalarArray)
            return readNested(v);
        const char *start = m_p;
        ++m_p;
        v.kind = ScannedValue::Kind::Array;
        if (!skipWs())
            return false;
        if (*m_p == ']') {
            ++m_p;
            return true;
        }
        for (;;) {
            if (!skipWs())
                return false;
            if (*m_p == '[' || *m_p == '{') {
                m_p = start;
                v.elements.clear();
                return readNested(v);
            }
            v.elements.emplace_back();
            if (!readValue(v.elements.back(), false))
                return false;
            const After after = afterElement(']');
            if (after != After::Comma)
                return after == After::Closed;
        }
    }
    return readLiteral(v);
}

bool ListScanner::readObject(ScannedObject &obj)
{
    // At '{'.
    ++m_p;
    for (size_t i = 0; i < obj.used; ++i)
        obj.members[i].value.reset();
    obj.used = 0;
    obj.keySignatures = 0;
    obj.hint = 0;
    if (!skipWs())
        return false;
    if (*m_p == '}') {
        ++m_p;
        return true;
    }
    for (;;) {
        if (!skipWs() || *m_p != '"')
            return false;
        QByteArrayView key;
        if (!readKey(key))
            return false;
        if (!skipWs() || *m_p != ':')
            return false;
        ++m_p;

        // A repeated key keeps its last value, as in the JSON reader.
        size_t slot = obj.used;
        const quint64 sig = signature(key);
        if (obj.keySignatures & sig) {
            for (size_t i = 0; i < obj.used; ++i) {
                if (obj.members[i].key == key) {
                    slot = i;
                    obj.members[i].value.reset();
                    break;
                }
            }
        }
        if (slot == obj.used) {
            if (obj.members.size() <= slot)
                obj.members.emplace_back();
            obj.members[slot].key = key;
            ++obj.used;
            obj.keySignatures |= sig;
        }
        if (!readValue(obj.members[slot].value, true))
            return false;
        const After after = afterElement('}');
        if (after != After::Comma)
            return after == After::Closed;
    }
}

ListScanner::Next ListScanner::next(ScannedObject &obj, ScannedValue &other)
{
    if (m_first) {
        if (!skipWs())
            return Next::Decline;
        m_first = false;
        if (*m_p == ']') {
            ++m_p;
            return skipWs() ? Next::Decline : Next::End;
        }
    } else {
        const After after = afterElement(']');
        if (after == After::Closed)
            return skipWs() ? Next::Decline : Next::End; // nothing may follow
        if (after == After::Bad || !skipWs())
            return Next::Decline;
    }
    if (*m_p == '{')
        return readObject(obj) ? Next::Object : Next::Decline;
    other.reset();
    if (!readValue(other, false))
        return Next::Decline;
    return other.kind == ScannedValue::Kind::Null ? Next::Null : Next::Other;
}

} // namespace xtreamcodes::detail
