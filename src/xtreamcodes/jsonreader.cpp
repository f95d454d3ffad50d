/*
 * Turns loosely typed JSON into Qt values, tolerating the odd shapes that panels send. A body
 * enters through decodeJsonBody, documentObject or valueToObjectList shapes the result, and the
 * field functions look up a key and pass its value to the matching value function. Problems go
 * through addWarning, which appends to the ParseContext in lenient mode and throws ParseError in
 * strict mode, so code after a warning runs in lenient mode alone. Null and missing values are
 * mostly treated alike and silently. JsonPath records the position as a chain of pointers to
 * parents and becomes text when a warning or log line needs it.
 */
#include "xtreamcodes/jsonreader.h"

#include "logger/logger.h"
#include "xtreamcodes/private/convert.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

using namespace Qt::StringLiterals;

namespace xtreamcodes {

namespace detail {

// Returns a reference into a static table, so raising the same warning many times shares one
// string.
const QString &message(Msg which)
{
    // Indexed directly by Msg, so the order here must match the enumerators; a new text goes in at
    // the same position in both.
    static const QString kMessages[] = {
        u"Expected object field is missing."_s,
        u"Could not parse value as bool."_s,
        u"Could not parse value as UTC DateTime."_s,
        u"Epoch value was not finite."_s,
        u"Could not parse value as double."_s,
        u"Could not parse value as int."_s,
        u"Value had decimal component and was truncated to int."_s,
        u"String number had decimal component and was truncated."_s,
        u"Expected an object/map value."_s,
        u"Expected a list value."_s,
        u"Object values were normalized into a list of objects."_s,
        u"Single object was normalized into a one-item list."_s,
        u"Could not parse value as string."_s,
        u"JSON body held invalid UTF-8."_s,
        u"List was normalized into a map keyed by position."_s,
        u"List of episodes was grouped into a map by season."_s,
    };
    return kMessages[which];
}

std::optional<QDateTime> epochFromInteger(qint64 n)
{
    // Tells seconds from milliseconds by size. 1700000000 is below the limit and is read as
    // seconds, 1700000000000 is above it and is read as milliseconds; both give 2023-11-14
    // 22:13:20 UTC. As seconds the limit lies beyond the year 5000, as milliseconds in 1973, so
    // present-day dates fall clearly on one side.
    constexpr qint64 kMillisFrom = 100000000000LL; // 10^11
    const bool millis = n >= kMillisFrom || n <= -kMillisFrom;
    const qint64 ms = millis ? n : n * 1000; // |n| < 10^11 here, so no overflow
    QDateTime dt = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    if (!dt.isValid())
        return std::nullopt;
    return dt;
}

namespace {

// Checks just that the slice is a number. Whether it is a possible month or hour is left to the
// QDate and QTime checks of the caller.
bool readFixedInt(QStringView text, qsizetype from, qsizetype len, int &out)
{
    bool ok = false;
    out = text.mid(from, len).toInt(&ok, 10);
    return ok;
}

// Gives scalars a common text form so that aliases of different JSON types can be compared. The
// shortest float format writes 5.0 as "5", which then matches the string "5".
QString variantText(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return v.toBool() ? u"true"_s : u"false"_s;
    default:
        // Null, undefined, arrays and objects have no text form here and give an empty string.
        return QString();
    }
}

} // namespace

// Tries the two fixed layouts by position first and falls back to Qt's ISO parser for the rest.
// The result is in UTC; text that fits no form gives nullopt without a warning, which is left to
// the caller.
std::optional<QDateTime> parseDateTimeText(QStringView t)
{
    const qsizetype n = t.size();
    // The length test comes first, so the indexing that follows stays in range. An impossible date
    // such as "2024-02-30" drops through to the ISO attempt and fails there too.
    if (n == 10 && t[4] == u'-' && t[7] == u'-') {
        int y = 0, m = 0, d = 0;
        if (readFixedInt(t, 0, 4, y) && readFixedInt(t, 5, 2, m) && readFixedInt(t, 8, 2, d)) {
            const QDate date(y, m, d);
            if (date.isValid())
                return QDateTime(date, QTime(0, 0), Qt::UTC);
        }
    }
    // Accepts a space, "T" or "-" between date and time, so "2024-01-05-13:45:00" is read like
    // "2024-01-05 13:45:00".
    if (n == 19 && t[4] == u'-' && t[7] == u'-'
        && (t[10] == u' ' || t[10] == u'T' || t[10] == u'-') && t[13] == u':' && t[16] == u':') {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        if (readFixedInt(t, 0, 4, y) && readFixedInt(t, 5, 2, mo) && readFixedInt(t, 8, 2, d)
            && readFixedInt(t, 11, 2, h) && readFixedInt(t, 14, 2, mi)
            && readFixedInt(t, 17, 2, s)) {
            const QDate date(y, mo, d);
            if (date.isValid()) {
                QTime time(h, mi, s);
                if (!time.isValid())
                    time = QTime(0, 0); // panels send 24:00:00 and worse; keep the day
                return QDateTime(date, time, Qt::UTC);
            }
        }
    }
    QString iso = t.toString();
    const qsizetype space = iso.indexOf(u' ');
    // Qt's ISO format wants a "T" between date and time. Just the first space is replaced, and not
    // one at the very start.
    if (space > 0)
        iso[space] = u'T';
    const qsizetype len = iso.size();
    // Looks for a zone at the end: Z, an offset like +02:00 or one like +0200. The length tests
    // keep the indexing in range for short texts.
    const bool hasZone = iso.endsWith(u'Z') || iso.endsWith(u'z')
        || (len >= 6 && (iso[len - 6] == u'+' || iso[len - 6] == u'-') && iso[len - 3] == u':')
        || (len >= 5 && (iso[len - 5] == u'+' || iso[len - 5] == u'-'));
    // Without a zone Qt would read the text as local time, and the result would depend on the
    // machine. With one the offset is honoured: 10:00+02:00 ends up as 08:00 UTC.
    if (!hasZone)
        iso += u'Z';
    QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(iso, Qt::ISODate);
    if (dt.isValid())
        return dt.toUTC();
    return std::nullopt;
}

// Optional "-" then exactly 10 or 13 digits.
bool isEpochText(QStringView t)
{
    const qsizetype start = (!t.isEmpty() && t[0] == u'-') ? 1 : 0;
    const qsizetype digits = t.size() - start;
    // These lengths agree with epochFromInteger: ten digits stay below 10^11 and count as seconds,
    // while thirteen digits without a leading zero are at least 10^12 and count as milliseconds.
    if (digits != 10 && digits != 13)
        return false;
    for (qsizetype i = start; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    }
    return true;
}

// Decides whether two spellings of a field carry the same value, so that a harmless difference in
// type raises no conflict. Numbers are compared by value, other mixes by text: 5 agrees with "5"
// and true with "true", but 5 and "5.0" differ.
bool aliasValuesAgree(const QJsonValue &a, const QJsonValue &b)
{
    if (a == b)
        return true;
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble();
    return variantText(a) == variantText(b);
}

// In strict mode this throws, so the value already chosen is not used; in lenient mode the caller
// carries on with it.
void raiseAliasConflict(ParseContext &ctx, const JsonPath &path, const QVariant &value,
                        QLatin1StringView chosenKey)
{
    addWarning(ctx, warningcode::kAliasConflict, path, value,
               u"Conflicting alias values detected. \"%1\" was chosen."_s.arg(QString(chosenKey)));
}

} // namespace detail

using namespace detail;

namespace {

void warnJson(ParseContext &ctx, QLatin1StringView code, const JsonPath &path, const QJsonValue &v,
              Msg m)
{
    addWarning(ctx, code, path, v.toVariant(), message(m));
}

// QJsonObject::value gives Undefined for a missing key, so this test makes a missing field and an
// explicit null equal.
bool isAbsent(const QJsonValue &v)
{
    return v.isNull() || v.isUndefined();
}

bool isIndexKey(const QString &key)
{
    // Eighteen nines are still far below the largest 64-bit value, so the toULongLong calls in the
    // sort below cannot overflow.
    constexpr qsizetype kMaxDigits = 18; // fits a qulonglong
    if (key.isEmpty() || key.size() > kMaxDigits)
        return false;
    for (const QChar c : key) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QStringList memberKeysInOrder(const QJsonObject &o)
{
    // QJsonObject keeps its members sorted by key as text ("10" before "2");
    // a list a panel sent as an object keyed "0", "1" ... means number order.
    QStringList keys = o.keys();
    // Numeric order applies when all keys are digits; a single other key leaves the whole list in
    // text order. "0", "1", "10", "2" becomes "0", "1", "2", "10". An empty list passes the test,
    // and sorting it changes nothing.
    if (std::all_of(keys.cbegin(), keys.cend(), isIndexKey)) {
        // Stable, so keys of equal value such as "01" and "1" keep their text order and the result
        // is repeatable.
        std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
            return a.toULongLong() < b.toULongLong();
        });
    }
    return keys;
}

// The base class is initialised before the member, so the message is copied out before the warning
// is moved from. The exception text is UTF-8.
ParseError::ParseError(ParseWarning warning)
    : std::runtime_error(warning.message.toStdString()), m_warning(std::move(warning))
{
}

ParseError::~ParseError() = default;

// The pointer belongs to the exception and is valid as long as it lives.
const char *ParseError::what() const noexcept
{
    return std::runtime_error::what();
}

JsonPath::JsonPath(const QString &text) : m_root(text) {}

JsonPath::JsonPath(const char *text) : m_root(QString::fromUtf8(text)) {}

// Writes this one segment so that it ends just before `end` and returns where it starts, which is
// the end for the parent's segment. It checks no bounds: the room must have been counted by
// textSize. Under root "body", index 3 and key "name" come out as "body[3].name", written from the
// right.
char16_t *JsonPath::writeBefore(char16_t *end) const
{
    auto widen = [&end](QLatin1StringView text) {
        // The cast to uchar stops sign extension: byte 0xE9 must become U+00E9, not U+FFE9.
        for (qsizetype i = text.size(); i > 0; --i)
            *--end = char16_t(uchar(text[i - 1].toLatin1()));
    };
    auto copy = [&end](QStringView text) {
        end -= text.size();
        std::copy(text.begin(), text.end(), reinterpret_cast<QChar *>(end));
    };
    switch (m_kind) {
    case Kind::Root:
        copy(m_root);
        break;
    case Kind::Latin1Key:
        widen(m_latin1);
        *--end = u'.';
        break;
    case Kind::Utf16Key:
        copy(m_utf16);
        *--end = u'.';
        break;
    case Kind::Index: {
        *--end = u']';
        // Subtracting in unsigned arithmetic yields the magnitude even for the lowest value, whose
        // plain negation would overflow.
        qulonglong n = m_index < 0 ? 0 - qulonglong(m_index) : qulonglong(m_index);
        // The test comes last so that index 0 still writes one digit.
        do {
            *--end = char16_t(u'0' + n % 10);
            n /= 10;
        } while (n != 0);
        if (m_index < 0)
            *--end = u'-';
        *--end = u'[';
        break;
    }
    }
    return end;
}

// Counts the characters that writeBefore produces along the whole chain. The two must change
// together: a count too small makes toString write in front of its buffer, one too large leaves
// unset characters at the beginning.
qsizetype JsonPath::textSize() const
{
    qsizetype size = m_parent ? m_parent->textSize() : 0;
    switch (m_kind) {
    case Kind::Root:
        return size + m_root.size();
    case Kind::Latin1Key:
        return size + 1 + m_latin1.size();
    case Kind::Utf16Key:
        return size + 1 + m_utf16.size();
    case Kind::Index:
        break;
    }
    // Counts the brackets and a minus sign; the loop adds the digits after the first, and the
    // return adds the first. For -12 that is 3 + 1 + 1 = 5, the length of "[-12]".
    size += m_index < 0 ? 3 : 2;
    for (qulonglong n = m_index < 0 ? 0 - qulonglong(m_index) : qulonglong(m_index); n >= 10; n /= 10)
        ++size;
    return size + 1;
}

QString JsonPath::toString() const
{
    // Sized first and written from the leaf back to the root: one allocation
    // per warning, which a list with a bad field in every item raises often.
    QString out(textSize(), Qt::Uninitialized);
    char16_t *end = reinterpret_cast<char16_t *>(out.data()) + out.size();
    // Follows raw parent pointers, so the ancestors of a path must still be alive here. A warning
    // stores the finished text and does not depend on them.
    for (const JsonPath *p = this; p; p = p->m_parent)
        end = p->writeBefore(end);
    return out;
}

namespace {

// Shared texts for the known codes, so a warning on every item costs no
// allocation for its code.
QString codeText(QLatin1StringView code)
{
    struct Known {
        QLatin1StringView code;
        QString text;
    };
    // Built on first use. C++ makes this initialisation thread-safe and the list is constant
    // afterwards, which matters because decoders may run on several threads.
    static const QList<Known> kCodes = [] {
        QList<Known> codes;
        for (QLatin1StringView c :
             {warningcode::kInvalidJson, warningcode::kMissingObjectField,
              warningcode::kAliasConflict, warningcode::kInvalidBool,
              warningcode::kInvalidDateTime, warningcode::kInvalidDouble, warningcode::kInvalidInt,
              warningcode::kIntTruncated, warningcode::kInvalidMap, warningcode::kInvalidList,
              warningcode::kMapValuesListNormalized, warningcode::kSingleObjectListNormalized,
              warningcode::kInvalidString, warningcode::kListMapNormalized})
            codes.append(Known{c, QString(c)});
        return codes;
    }();
    // Compared as bytes: the codes are Latin-1 both sides.
    for (const Known &known : kCodes) {
        if (known.code.size() == code.size()
            && std::memcmp(known.code.data(), code.data(), size_t(code.size())) == 0)
            return known.text;
    }
    // A code missing from the list still works; it just costs an allocation for each warning.
    return QString(code);
}

} // namespace

// The one place where the modes part. Callers need no check for strict mode, but must have a
// fallback ready for when this returns.
void addWarning(ParseContext &ctx, QLatin1StringView code, const JsonPath &path,
                const QVariant &value, const QString &message)
{
    ParseWarning w{codeText(code), path.toString(), value, message};
    if (ctx.strict())
        throw ParseError(std::move(w));
    ctx.warnings.append(std::move(w));
}

// Together with indexPath, the plain string form of the notation JsonPath writes: "a.b" for a key
// and "a[3]" for a position.
QString childPath(const QString &parent, const QString &key)
{
    return parent + u'.' + key;
}

QString indexPath(const QString &parent, qsizetype index)
{
    return parent + u'[' + QString::number(index) + u']';
}

// Returns the top-level object or array, or Undefined once a failure has been reported. In lenient
// mode a body with bad UTF-8 gets a second attempt, and the warning about it stays even when that
// attempt succeeds.
QJsonValue decodeJsonBody(const QByteArray &body, ParseContext &ctx, const JsonPath &path)
{
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::IllegalUTF8String) {
        // Said in both modes: strict mode stops here, as its first warning must
        // be lenient mode's first. The value is the byte offset, not the body.
        addWarning(ctx, warningcode::kInvalidJson, path, qint64(error.offset), message(kMsgInvalidUtf8));
        // One badly encoded name must not cost the whole catalogue: read the
        // body again with the bad bytes replaced by U+FFFD.
        QJsonParseError retryError;
        QJsonDocument repaired =
            QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8(), &retryError);
        // The first error is replaced just on success. If the repaired text does not parse either,
        // `error` still holds the encoding failure, so the branch below adds a second warning and
        // gives up.
        if (retryError.error == QJsonParseError::NoError) {
            qCWarning(logger::lcPlaylists()).noquote()
                << u"json decode replaced invalid utf-8 path=\"%1\""_s.arg(path.toString());
            doc = std::move(repaired);
            error = retryError;
        }
    }
    if (error.error != QJsonParseError::NoError) {
        const QString description = error.errorString();
        if (logger::lcPlaylists().isWarningEnabled()) {
            qCWarning(logger::lcPlaylists()).noquote()
                << u"json decode failed path=\"%1\" error=\"%2\""_s.arg(path.toString(),
                                                                      description);
        }
        addWarning(ctx, warningcode::kInvalidJson, path, QString::fromUtf8(body),
                   u"Failed to decode JSON body: "_s + description);
        return QJsonValue(QJsonValue::Undefined);
    }
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QJsonValue::Undefined);
}

// Undefined from a failed decode becomes an empty object without a further warning, as
// decodeJsonBody has already reported it. An array at the top does raise one.
QJsonObject documentObject(const QJsonValue &value, ParseContext &ctx, const JsonPath &path)
{
    return valueToObject(value, ctx, path).value_or(QJsonObject());
}

// Unlike the field functions below, this warns when the key is missing or null. The empty object
// it falls back to lets a lenient caller go on reading and find its fields absent.
QJsonObject requireObjectField(const QJsonObject &object, QLatin1StringView key,
                               ParseContext &ctx, const JsonPath &parent)
{
    const JsonPath path = parent.child(key);
    const QJsonValue v = object.value(key);
    if (isAbsent(v)) {
        addWarning(ctx, warningcode::kMissingObjectField, path, QVariant(),
                   message(kMsgMissingField));
        return QJsonObject();
    }
    return valueToObject(v, ctx, path).value_or(QJsonObject());
}

// Wraps the value in a JsonRef and leaves the rules to the shared converter, as the other scalar
// and list wrappers do.
std::optional<bool> valueToBool(const QJsonValue &v, ParseContext &ctx, const JsonPath &path)
{
    return toBool(JsonRef(v), ctx, path);
}

std::optional<QDateTime> epochToDateTime(double number, ParseContext &ctx, const JsonPath &path)
{
    // Must come before the range test: NaN compares false with both limits and would slip through
    // to the integer cast.
    if (!std::isfinite(number)) {
        addWarning(ctx, warningcode::kInvalidDateTime, path, number, message(kMsgEpochNotFinite));
        return std::nullopt;
    }
    // Drops the fraction towards zero, so 1700000000.9 counts as 1700000000. The warnings below
    // still carry the number as it was received.
    const double t = std::trunc(number);
    // Beyond the 64-bit range the truncation itself would be undefined.
    if (t < -9.2e18 || t > 9.2e18) {
        addWarning(ctx, warningcode::kInvalidDateTime, path, number, message(kMsgDateTime));
        return std::nullopt;
    }
    if (auto dt = epochFromInteger(qint64(t)))
        return dt;
    addWarning(ctx, warningcode::kInvalidDateTime, path, number, message(kMsgDateTime));
    return std::nullopt;
}

std::optional<QDateTime> valueToDateTime(const QJsonValue &v, ParseContext &ctx,
                                         const JsonPath &path)
{
    return toDateTime(JsonRef(v), ctx, path);
}

std::optional<double> valueToDouble(const QJsonValue &v, ParseContext &ctx, const JsonPath &path)
{
    return toDouble(JsonRef(v), ctx, path);
}

std::optional<int> valueToInt(const QJsonValue &v, ParseContext &ctx, const JsonPath &path)
{
    return toInt(JsonRef(v), ctx, path);
}

std::optional<QList<int>> valueToIntList(const QJsonValue &v, ParseContext &ctx,
                                         const JsonPath &path)
{
    return toIntList(JsonRef(v), ctx, path);
}

// Nullopt stands for both an absent value and one of the wrong type; the warning alone tells them
// apart.
std::optional<QJsonObject> valueToObject(const QJsonValue &v, ParseContext &ctx,
                                         const JsonPath &path)
{
    if (isAbsent(v))
        return std::nullopt;
    if (v.isObject())
        return v.toObject();
    warnJson(ctx, warningcode::kInvalidMap, path, v, kMsgMap);
    return std::nullopt;
}

// Accepts an array, an object whose members are the items, or one bare item. Absent input gives an
// empty list silently, and a scalar gives an empty list with a warning.
QList<QJsonObject> valueToObjectList(const QJsonValue &v, ParseContext &ctx,
                                     const JsonPath &path)
{
    QList<QJsonObject> out;
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return out;
    case QJsonValue::Array: {
        const QJsonArray array = v.toArray();
        out.reserve(array.size());
        // Bad entries are skipped, not replaced, while the warning keeps the position in the JSON.
        // [{..}, null, 7, {..}] gives two objects and one warning, at index 2.
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonValue e = array.at(i);
            if (e.isObject())
                out.append(e.toObject());
            else if (!isAbsent(e))
                warnJson(ctx, warningcode::kInvalidMap, path.index(i), e, kMsgMap);
        }
        return out;
    }
    case QJsonValue::Object: {
        const QJsonObject o = v.toObject();
        // {"0": {..}, "1": {..}} is taken as a map of items, while {"id": 5, "name": "x"} is one
        // item because its members are not all objects. An empty object counts as one item as
        // well.
        bool allObjects = !o.isEmpty();
        for (auto it = o.constBegin(); allObjects && it != o.constEnd(); ++it)
            allObjects = it.value().isObject();
        if (allObjects) {
            warnJson(ctx, warningcode::kMapValuesListNormalized, path, v, kMsgMapValues);
            out.reserve(o.size());
            // Iterating the object directly would put item "10" before item "2".
            for (const QString &key : memberKeysInOrder(o))
                out.append(o.value(key).toObject());
        } else {
            warnJson(ctx, warningcode::kSingleObjectListNormalized, path, v, kMsgSingleObject);
            out.append(o);
        }
        return out;
    }
    default:
        warnJson(ctx, warningcode::kInvalidList, path, v, kMsgList);
        return out;
    }
}

std::optional<QString> valueToString(const QJsonValue &v, ParseContext &ctx, const JsonPath &path)
{
    return toString(JsonRef(v), ctx, path);
}

std::optional<QStringList> valueToStringList(const QJsonValue &v, ParseContext &ctx,
                                             const JsonPath &path)
{
    return toStringList(JsonRef(v), ctx, path);
}

// A missing key yields Undefined, which goes through the same conversion as a present value. The
// child path is a temporary that lives until the call returns, long enough for a warning to be
// written from it.
std::optional<bool> fieldBool(const QJsonObject &o, QLatin1StringView key, ParseContext &ctx,
                              const JsonPath &parent)
{
    return valueToBool(o.value(key), ctx, parent.child(key));
}

std::optional<QDateTime> fieldDateTime(const QJsonObject &o, QLatin1StringView key,
                                       ParseContext &ctx, const JsonPath &parent)
{
    return valueToDateTime(o.value(key), ctx, parent.child(key));
}

std::optional<double> fieldDouble(const QJsonObject &o, QLatin1StringView key, ParseContext &ctx,
                                  const JsonPath &parent)
{
    return valueToDouble(o.value(key), ctx, parent.child(key));
}

std::optional<int> fieldInt(const QJsonObject &o, QLatin1StringView key, ParseContext &ctx,
                            const JsonPath &parent)
{
    return valueToInt(o.value(key), ctx, parent.child(key));
}

std::optional<QList<int>> fieldIntList(const QJsonObject &o, QLatin1StringView key,
                                       ParseContext &ctx, const JsonPath &parent)
{
    return valueToIntList(o.value(key), ctx, parent.child(key));
}

std::optional<QString> fieldString(const QJsonObject &o, QLatin1StringView key, ParseContext &ctx,
                                   const JsonPath &parent)
{
    return valueToString(o.value(key), ctx, parent.child(key));
}

std::optional<QStringList> fieldStringList(const QJsonObject &o, QLatin1StringView key,
                                           ParseContext &ctx, const JsonPath &parent)
{
    return valueToStringList(o.value(key), ctx, parent.child(key));
}

// Reads a field that is known under several names, taking the keys to try from the caller. The
// choice is made by the JsonObjectRef version in detail.
QJsonValue chooseAlias(const QJsonObject &o, const QList<QLatin1StringView> &keys,
                       ParseContext &ctx, const JsonPath &parent)
{
    QJsonValue chosen = detail::chooseAlias(JsonObjectRef(o), keys, ctx, parent).toJson();
    // Undefined is turned into Null, so a caller tests for a single kind of nothing.
    return chosen.isUndefined() ? QJsonValue(QJsonValue::Null) : chosen;
}

const QList<QLatin1StringView> &releaseDateAliases()
{
    // JSON keys are case-sensitive, so each spelling needs its own entry. The list is built once
    // and returned by reference, as it may be asked for with every record.
    static const QList<QLatin1StringView> kKeys{"release_date"_L1, "releaseDate"_L1,
                                                "releasedate"_L1};
    return kKeys;
}

} // namespace xtreamcodes
