#include "xtreamcodes/private/listscanner.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <simdjson.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace xtreamcodes::detail {

namespace {

namespace od = simdjson::ondemand;

// Well below the JSON reader's own limit, so a body it would refuse for its
// depth is never read here.
constexpr size_t kMaxDepth = 200;
// Texts up to this many bytes are shared with the same text of the item before.
constexpr size_t kShortText = 32;

QString fromUtf8(std::string_view text, bool ascii)
{
    // ASCII is its own Latin-1, which widens without decoding.
    if (ascii)
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

quint64 signature(QByteArrayView key)
{
    if (key.isEmpty())
        return 1;
    const auto h = size_t(key.size()) * 7 + uchar(key.front()) + uchar(key.back()) * 3;
    return quint64(1) << (h & 63);
}

// Eight bytes at a time, no call: whether the bytes hold a backslash, and
// in ascii whether they are all ASCII.
bool hasBackslash(const char *p, size_t n, bool &ascii)
{
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kHigh = 0x8080808080808080ULL;
    constexpr quint64 kBackslashes = kOnes * uchar('\\');
    quint64 high = 0;
    for (; n >= 8; p += 8, n -= 8) {
        quint64 x;
        std::memcpy(&x, p, 8);
        high |= x;
        x ^= kBackslashes;
        if ((x - kOnes) & ~x & kHigh)
            return true;
    }
    for (; n > 0; ++p, --n) {
        if (*p == '\\')
            return true;
        high |= uchar(*p);
    }
    ascii = (high & kHigh) == 0;
    return false;
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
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
    if (kind != Kind::String)
        return QString();
    // Names, addresses and descriptions rarely repeat: made afresh, without
    // the comparison and the extra reference the shared one costs.
    if (text.size() > kShortText)
        return fromUtf8(text, ascii);
    if (!m_hasLast || m_lastText.size() != text.size()
        || std::memcmp(m_lastText.data(), text.data(), text.size()) != 0) {
        m_lastString = fromUtf8(text, ascii);
        m_lastText = text;
        m_hasLast = true;
    }
    return m_lastString;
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
        return QVariant(toString()); // the same text item after item shares one string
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
        return QJsonValue(fromUtf8(text, ascii));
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

bool ScannedValue::plainInteger(qint64 &n, int &digits) const
{
    if (kind != Kind::String || text.empty())
        return false;
    const bool negative = text.front() == '-';
    const size_t count = text.size() - (negative ? 1 : 0);
    if (count == 0 || count > 18)
        return false;
    qint64 value = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    n = negative ? -value : value;
    digits = int(count);
    return true;
}

PlainNumber ScannedValue::plainNumber(double &d) const
{
    if (kind != Kind::String || text.empty() || text.size() > 32)
        return PlainNumber::Unsure;
    bool digit = false;
    bool plain = true; // -?[0-9]+(\.[0-9]+)?
    int dots = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (uchar(c) <= 0x20 || uchar(c) >= 0x7F) {
            return PlainNumber::Unsure; // spaces and non-ASCII: the text path trims and reads them
        } else if (c == '.' && i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9' && i + 1 < text.size()) {
            ++dots;
        } else if (!(c == '-' && i == 0)) {
            plain = false;
        }
    }
    if (!digit)
        return PlainNumber::NoNumber;
    if (!plain || dots > 1 || text.back() == '.')
        return PlainNumber::Unsure;
    const size_t first = text.front() == '-' ? 1 : 0;
    if (text.size() > first + 1 && text[first] == '0' && text[first + 1] != '.')
        return PlainNumber::Unsure; // leading zeros: the text path decides
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return PlainNumber::Unsure;
    return PlainNumber::Number;
}

const ScannedValue &ScannedObject::search(QLatin1StringView key, size_t lookup) const
{
    size_t i = 0;
    while (i < used && !sameKey(members[i].key, key))
        ++i;
    if (lookup >= found.size())
        found.resize(lookup + 1, 0);
    found[lookup] = i;
    return i < used ? members[i].value : undefinedValue();
}

namespace {

// The list is read a window at a time: whole items of about this many bytes,
// copied with brackets around them. The reader's own buffers (its index of
// the document and its texts) grow with what it reads at once; a window
// keeps them at a few megabytes whatever the size of the list.
constexpr qsizetype kWindowBytes = 4 * 1024 * 1024;

// Where the top-level element starting at from ends: the ',' or ']' after it
// at depth 0, outside texts; -1 when the body ends first. Malformed bodies
// give a window the reader refuses, never a wrong split of a sound one.
qsizetype elementEnd(QByteArrayView body, qsizetype from)
{
    const char *const data = body.data();
    const qsizetype size = body.size();
    int depth = 0;
    for (qsizetype i = from; i < size; ++i) {
        const char c = data[i];
        if (c == '"') {
            // A quote closes the text unless an odd run of backslashes precedes it.
            for (;;) {
                const void *quote = std::memchr(data + i + 1, '"', size_t(size - i - 1));
                if (!quote)
                    return -1;
                i = static_cast<const char *>(quote) - data;
                qsizetype slashes = 0;
                while (data[i - 1 - slashes] == '\\')
                    ++slashes;
                if (slashes % 2 == 0)
                    break;
            }
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return c == ']' ? i : -1;
            --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

void ScannedValue::forgetText()
{
    m_hasLast = false;
    m_lastText = {};
    for (ScannedValue &e : elements)
        e.forgetText();
}

void ScannedObject::forgetTexts()
{
    for (Member &m : members) {
        m.key = {};
        m.value.forgetText();
    }
}

struct ListScanner::State {
    enum class Window { Loaded, Finished, Bad };

    od::parser parser;
    size_t capacity = 0;
    std::unique_ptr<char[]> buffer; // the window: '[' items ']' and the reader's padding
    od::document doc;
    od::array_iterator it;
    od::array_iterator end;
    QByteArrayView body;
    qsizetype pos = 0;    // where the next window's first item begins
    bool closed = false;  // the list's ']' has been read
    bool first = true;

    Window loadWindow();

    bool readKey(od::field &field, QByteArrayView &out) const;
    bool readNumber(od::value &value, ScannedValue &v);
    bool readValue(od::value &value, ScannedValue &v, bool allowScalarArray);
    bool readNested(od::value &value, od::json_type type, ScannedValue &v);
    bool readObject(od::value &value, ScannedObject &obj);
};

ListScanner::ListScanner() = default;
ListScanner::~ListScanner() = default;

bool ListScanner::begin(QByteArrayView body)
{
    // The JSON reader skips a leading byte-order mark; leave such bodies to it.
    if (body.startsWith("\xEF\xBB\xBF"))
        return false;
    m_state = std::make_unique<State>();
    State &s = *m_state;
    qsizetype i = 0;
    while (i < body.size() && isJsonSpace(body[i]))
        ++i;
    if (i == body.size() || body[i] != '[')
        return false;
    s.body = body;
    s.pos = i + 1;
    return s.loadWindow() == State::Window::Loaded;
}

ListScanner::State::Window ListScanner::State::loadWindow()
{
    if (closed)
        return Window::Finished;
    const qsizetype start = pos;
    qsizetype stop = start;
    for (;;) {
        stop = elementEnd(body, stop);
        if (stop < 0)
            return Window::Bad;
        if (body[stop] == ']') {
            closed = true;
            break;
        }
        if (stop - start >= kWindowBytes)
            break;
        ++stop;
    }
    pos = stop + 1;
    const QByteArrayView items = body.sliced(start, stop - start);
    if (!first && std::all_of(items.begin(), items.end(), isJsonSpace))
        return Window::Bad; // "[1,]" split after its comma must not read as two sound lists
    first = false;
    if (closed) {
        // Nothing may follow the list.
        for (qsizetype i = pos; i < body.size(); ++i) {
            if (!isJsonSpace(body[i]))
                return Window::Bad;
        }
    }
    const size_t length = size_t(items.size()) + 2;
    if (length > capacity) {
        // Grown only: an item past the window's size gets a window of its own.
        capacity = std::max(length, size_t(kWindowBytes) * 2);
        buffer.reset(new char[capacity + simdjson::SIMDJSON_PADDING]);
        if (parser.allocate(capacity, kMaxDepth) != simdjson::SUCCESS)
            return Window::Bad;
    }
    buffer[0] = '[';
    std::memcpy(buffer.get() + 1, items.data(), size_t(items.size()));
    buffer[length - 1] = ']';
    std::memset(buffer.get() + length, 0, simdjson::SIMDJSON_PADDING);
    const simdjson::padded_string_view view(buffer.get(), length, length + simdjson::SIMDJSON_PADDING);
    if (parser.iterate(view).get(doc) != simdjson::SUCCESS)
        return Window::Bad;
    od::array array;
    if (doc.get_array().get(array) != simdjson::SUCCESS)
        return Window::Bad;
    if (array.begin().get(it) != simdjson::SUCCESS || array.end().get(end) != simdjson::SUCCESS)
        return Window::Bad;
    return Window::Loaded;
}

bool ListScanner::State::readKey(od::field &field, QByteArrayView &out) const
{
    // The key ends at the last quote before the colon that precedes the
    // value, so it is found without reading the key itself. Keys with escapes
    // are left to the JSON reader; control characters the reader has refused.
    const char *start = field.key().raw();
    const char *p = field.value().raw_json_token().data();
    while (p > start && isJsonSpace(p[-1]))
        --p;
    if (p <= start || p[-1] != ':')
        return false;
    --p;
    while (p > start && isJsonSpace(p[-1]))
        --p;
    if (p <= start || p[-1] != '"')
        return false;
    --p;
    bool ascii = false;
    if (hasBackslash(start, size_t(p - start), ascii))
        return false;
    out = QByteArrayView(start, p - start);
    return true;
}

bool ListScanner::State::readNumber(od::value &value, ScannedValue &v)
{
    const std::string_view raw = value.raw_json_token();
    od::number n;
    if (value.get_number().get(n) != simdjson::SUCCESS)
        return false; // beyond 64 bits, or a form the JSON reader reads its own way
    if (n.get_number_type() == od::number_type::signed_integer) {
        v.kind = ScannedValue::Kind::Integer;
        v.integer = n.get_int64();
        return true;
    }
    const double d = n.as_double();
    if (!std::isfinite(d))
        return false;
    if (d == 0) {
        // Underflow and negative zero: left to the JSON reader.
        for (const char c : raw) {
            if (c == '-' || (c >= '1' && c <= '9'))
                return false;
            if (c == 'e' || c == 'E')
                break;
        }
    } else if (std::fabs(d) < DBL_MIN) {
        return false;
    }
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

bool ListScanner::State::readNested(od::value &value, od::json_type type, ScannedValue &v)
{
    // Objects and nested arrays are rare inside list items: the JSON reader
    // reads just that part.
    std::string_view raw;
    if (type == od::json_type::object) {
        od::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS || object.raw_json().get(raw) != simdjson::SUCCESS)
            return false;
    } else {
        od::array array;
        if (value.get_array().get(array) != simdjson::SUCCESS || array.raw_json().get(raw) != simdjson::SUCCESS)
            return false;
    }
    QByteArray wrapped;
    wrapped.reserve(qsizetype(raw.size()) + 2);
    wrapped += '[';
    wrapped.append(raw.data(), qsizetype(raw.size()));
    wrapped += ']';
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return false;
    v.kind = ScannedValue::Kind::Json;
    v.json = doc.array().at(0);
    return true;
}

bool ListScanner::State::readValue(od::value &value, ScannedValue &v, bool allowScalarArray)
{
    od::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS)
        return false;
    switch (type) {
    case od::json_type::string: {
        // Most texts have no escape: they are read in place. The reader has
        // checked the body's UTF-8 and refused control characters already;
        // the token runs from the opening quote to the next token.
        const std::string_view token = value.raw_json_token();
        size_t close = token.size();
        while (close > 1 && token[close - 1] != '"')
            --close;
        std::string_view text;
        bool ascii = false;
        if (close >= 2 && !hasBackslash(token.data() + 1, close - 2, ascii)) {
            text = token.substr(1, close - 2); // left unread: the reader skips it
        } else if (value.get_string().get(text) != simdjson::SUCCESS) {
            return false;
        }
        // fromUtf8 drops a leading U+FEFF that the JSON reader keeps when it
        // came as an escape; leave such texts to it.
        if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0)
            return false;
        v.kind = ScannedValue::Kind::String;
        v.text = text;
        v.ascii = ascii;
        return true;
    }
    case od::json_type::number:
        return readNumber(value, v);
    case od::json_type::boolean: {
        bool b = false;
        if (value.get_bool().get(b) != simdjson::SUCCESS)
            return false;
        v.kind = ScannedValue::Kind::Bool;
        v.boolean = b;
        return true;
    }
    case od::json_type::null: {
        // type() looks at the first letter only.
        bool null = false;
        if (value.is_null().get(null) != simdjson::SUCCESS || !null)
            return false;
        v.kind = ScannedValue::Kind::Null;
        return true;
    }
    case od::json_type::object:
        return readNested(value, type, v);
    case od::json_type::array: {
        if (!allowScalarArray)
            return readNested(value, type, v);
        // A list of scalars ("category_ids": [3, 7]) is read in place; one
        // holding lists or objects, which panels do not send, is declined
        // (the reader cannot go back to hand it over whole).
        od::array array;
        if (value.get_array().get(array) != simdjson::SUCCESS)
            return false;
        v.kind = ScannedValue::Kind::Array;
        for (auto &&element : array) {
            od::value e;
            od::json_type elementType;
            if (std::move(element).get(e) != simdjson::SUCCESS || e.type().get(elementType) != simdjson::SUCCESS
                || elementType == od::json_type::array || elementType == od::json_type::object)
                return false;
            v.elements.emplace_back();
            if (!readValue(e, v.elements.back(), false))
                return false;
        }
        return true;
    }
    }
    return false;
}

bool ListScanner::State::readObject(od::value &value, ScannedObject &obj)
{
    for (size_t i = 0; i < obj.used; ++i)
        obj.members[i].value.reset();
    obj.used = 0;
    obj.keySignatures = 0;
    obj.lookups = 0;
    od::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS)
        return false;
    for (auto &&member : object) {
        od::field field;
        if (std::move(member).get(field) != simdjson::SUCCESS)
            return false;
        QByteArrayView key;
        if (!readKey(field, key))
            return false;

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
        if (!readValue(field.value(), obj.members[slot].value, true))
            return false;
    }
    return true;
}

ListScanner::Next ListScanner::next(ScannedObject &obj, ScannedValue &other)
{
    State &s = *m_state;
    while (s.it == s.end) {
        // Nothing may follow the window's list.
        if (s.doc.current_location().error() != simdjson::OUT_OF_BOUNDS)
            return Next::Decline;
        const State::Window window = s.loadWindow();
        if (window == State::Window::Finished)
            return Next::End;
        if (window == State::Window::Bad)
            return Next::Decline;
        // Their texts pointed into the window before.
        obj.forgetTexts();
        other.forgetText();
    }
    od::value value;
    if ((*s.it).get(value) != simdjson::SUCCESS)
        return Next::Decline;
    od::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS)
        return Next::Decline;
    Next next = Next::Decline;
    if (type == od::json_type::object) {
        next = s.readObject(value, obj) ? Next::Object : Next::Decline;
    } else {
        other.reset();
        if (s.readValue(value, other, false))
            next = other.kind == ScannedValue::Kind::Null ? Next::Null : Next::Other;
    }
    if (next != Next::Decline)
        ++s.it;
    return next;
}

} // namespace xtreamcodes::detail
