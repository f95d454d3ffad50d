/*
 * Reads one JSON value at a time into a bool, number, text, date-time or list, giving nullopt
 * where nothing usable is found. A converter branches on type(): null and undefined end at once
 * without a warning, while a doubtful value goes through warn() to addWarning(), which appends to
 * the shared ParseContext or throws in strict mode. List converters run the scalar ones on each
 * element with an index path. Field getters look a key up and pass its value on with a child path,
 * and chooseAlias() settles which of several keys supplies the value before it is converted.
 */
#pragma once

// The converters as templates over a value type, so the JSON-tree reading
// and the direct list scanner share one set of rules. A value type offers
// type(), toDouble(), toBool(), toString(), toVariant(), toJson(),
// elementCount() and forEachElement(f(index, element)).

#include "xtreamcodes/jsonreader.h"

#include <QJsonArray>

#include <cmath>
#include <concepts>
#include <limits>

namespace xtreamcodes::detail {

// Number means the value is set and final, NoNumber that the text can be neither a finite number
// nor blank. Unsure is no verdict: the caller must go on to the text path.
enum class PlainNumber { Unsure, Number, NoNumber };

enum Msg {
    kMsgMissingField,
    kMsgBool,
    kMsgDateTime,
    kMsgEpochNotFinite,
    kMsgDouble,
    kMsgInt,
    kMsgIntTruncatedNumber,
    kMsgIntTruncatedString,
    kMsgMap,
    kMsgList,
    kMsgMapValues,
    kMsgSingleObject,
    kMsgString,
    kMsgInvalidUtf8,
    kMsgListByPosition,
    kMsgListBySeason,
};

[[nodiscard]] const QString &message(Msg m);
// Expects text already trimmed; toDateTime() has ruled out blank and epoch texts before it calls
// this.
[[nodiscard]] std::optional<QDateTime> parseDateTimeText(QStringView trimmed);
// True does not promise that the number fits: toDateTime() still checks the conversion and the
// range.
[[nodiscard]] bool isEpochText(QStringView trimmed);
// The instant of an epoch number (seconds, or milliseconds from 10^11 on);
// nullopt when it lies beyond what a date-time holds.
[[nodiscard]] std::optional<QDateTime> epochFromInteger(qint64 n);

// Whole numbers of int range only; anything else (NaN, inf, huge) is no int.
inline std::optional<int> truncatedToInt(double d)
{
    // NaN compares false with both bounds, so the range test below would let it through to the
    // cast, which is undefined for it.
    if (!std::isfinite(d))
        return std::nullopt;
    // Truncation comes before the range test: 2147483647.9 gives 2147483647, while 2147483648.0 is
    // refused.
    const double t = std::trunc(d);
    if (t < double(std::numeric_limits<int>::min()) || t > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(t);
}

// A missing key reads as undefined, so it is treated like an explicit null.
inline bool isAbsentType(QJsonValue::Type t)
{
    return t == QJsonValue::Null || t == QJsonValue::Undefined;
}

// A value type may offer plainInteger(n, digits) (see ScannedValue): a text
// of plain digits is then read without making a QString, with the results
// the text path gives.
template <typename V>
concept HasPlainInteger = requires(const V &v, qint64 &n, int &digits) {
    { v.plainInteger(n, digits) } -> std::same_as<bool>;
};

// False means only that the caller must read the text itself; n and digits count only on true. The
// digit count leaves out a minus sign.
template <typename V>
bool plainInteger(const V &v, qint64 &n, int &digits)
{
    if constexpr (HasPlainInteger<V>)
        return v.plainInteger(n, digits);
    else
        return false;
}

// The test is for plainInteger(), yet plainNumber() is called: a value type that offers the first
// must offer both.
template <typename V>
PlainNumber plainNumber(const V &v, double &d)
{
    if constexpr (HasPlainInteger<V>)
        return v.plainNumber(d);
    else
        return PlainNumber::Unsure;
}

// The variant is made here, so values that convert cleanly do not pay for it. In strict mode this
// does not return, so a caller that warns and then returns a value does so in lenient mode only.
template <typename V>
void warn(ParseContext &ctx, QLatin1StringView code, const JsonPath &path, const V &v, Msg m)
{
    addWarning(ctx, code, path, v.toVariant(), message(m));
}

// Gives a QJsonValue the interface the converters expect. It has no plainInteger(), so its texts
// take the QString path.
class JsonRef {
public:
    explicit JsonRef(QJsonValue v) : m_v(std::move(v)) {}
    [[nodiscard]] QJsonValue::Type type() const { return m_v.type(); }
    [[nodiscard]] double toDouble() const { return m_v.toDouble(); }
    [[nodiscard]] bool toBool() const { return m_v.toBool(); }
    [[nodiscard]] QString toString() const { return m_v.toString(); }
    [[nodiscard]] QVariant toVariant() const { return m_v.toVariant(); }
    [[nodiscard]] const QJsonValue &toJson() const { return m_v; }
    [[nodiscard]] qsizetype elementCount() const { return m_v.toArray().size(); }
    template <typename F>
    void forEachElement(F &&f) const
    {
        // A value that is no array gives an empty one here, so f is then not called.
        const QJsonArray array = m_v.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            f(i, JsonRef(array.at(i)));
    }

private:
    QJsonValue m_v;
};

// Keeps a reference, so the object must outlive this wrapper.
class JsonObjectRef {
public:
    explicit JsonObjectRef(const QJsonObject &o) : m_o(o) {}
    [[nodiscard]] JsonRef value(QLatin1StringView key) const { return JsonRef(m_o.value(key)); }

private:
    const QJsonObject &m_o;
};

template <typename V>
std::optional<bool> toBool(const V &v, ParseContext &ctx, const JsonPath &path)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Exact comparison: 2 or 0.5 is reported, not rounded to a bool.
        if (d == 1.0)
            return true;
        if (d == 0.0)
            return false;
        break;
    }
    case QJsonValue::String: {
        const QString s = v.toString();
        // The view points into s, which must therefore stay a named variable for as long as t is
        // used.
        const QStringView t = QStringView(s).trimmed();
        if (t.isEmpty())
            return std::nullopt;
        if (t == u"1" || t.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (t == u"0" || t.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
        break;
    }
    default:
        break;
    }
    warn(ctx, warningcode::kInvalidBool, path, v, kMsgBool);
    return std::nullopt;
}

template <typename V>
std::optional<QDateTime> toDateTime(const V &v, ParseContext &ctx, const JsonPath &path)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Double:
        // epochToDateTime() gets the context and path itself, so its result is returned as it is
        // instead of falling to the warning below.
        return epochToDateTime(v.toDouble(), ctx, path);
    case QJsonValue::String: {
        qint64 plain = 0;
        int digits = 0;
        std::optional<QDateTime> dt;
        // "1700000000" (seconds) and "1700000000000" (milliseconds) are settled here. Other
        // lengths, such as "20240131", may be dates written without separators and go on to
        // isEpochText().
        if (plainInteger(v, plain, digits) && (digits == 10 || digits == 13)) {
            dt = epochFromInteger(plain);
            if (dt)
                return dt;
            // The text path would read the same number, so an instant out of range goes straight
            // to the warning.
            break;
        }
        const QString s = v.toString();
        const QStringView t = QStringView(s).trimmed();
        if (t.isEmpty())
            return std::nullopt;
        // An epoch text out of range falls to the one warning below.
        if (isEpochText(t)) {
            // A number beyond 64 bits leaves ok false and dt empty, which ends in the warning.
            bool ok = false;
            const qint64 n = t.toLongLong(&ok, 10);
            if (ok)
                dt = epochFromInteger(n);
        } else {
            dt = parseDateTimeText(t);
        }
        if (dt)
            return dt;
        break;
    }
    default:
        break;
    }
    warn(ctx, warningcode::kInvalidDateTime, path, v, kMsgDateTime);
    return std::nullopt;
}

template <typename V>
std::optional<double> toDouble(const V &v, ParseContext &ctx, const JsonPath &path)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Double:
        return v.toDouble();
    case QJsonValue::String: {
        double plain = 0;
        const PlainNumber kind = plainNumber(v, plain);
        if (kind == PlainNumber::Number)
            return plain;
        // This skips the blank test below, which is sound because empty texts and texts with
        // spaces come back as Unsure. "N/A" ends here without a QString being made.
        if (kind == PlainNumber::NoNumber)
            break;
        const QString s = v.toString();
        const QStringView t = QStringView(s).trimmed();
        if (t.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double d = t.toDouble(&ok); // always the C locale
        // "nan" and "inf" read as numbers but are no rating or vote.
        if (ok && std::isfinite(d))
            return d;
        break;
    }
    default:
        break;
    }
    warn(ctx, warningcode::kInvalidDouble, path, v, kMsgDouble);
    return std::nullopt;
}

// A fraction is cut with a warning and the value kept; a number outside int range gives no value.
// So 7.9 gives 7 with int_truncated, and 3000000000 gives nullopt with invalid_int.
template <typename V>
std::optional<int> toInt(const V &v, ParseContext &ctx, const JsonPath &path)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Double: {
        const double d = v.toDouble();
        const std::optional<int> n = truncatedToInt(d);
        if (!n)
            break; // out of range: no value rather than a wrapped one
        // Equal for 7.0, which passes silently; -2.5 gives -2 and a warning.
        if (double(*n) != d)
            warn(ctx, warningcode::kIntTruncated, path, v, kMsgIntTruncatedNumber);
        return n;
    }
    case QJsonValue::String: {
        qint64 plain = 0;
        int digits = 0;
        if (plainInteger(v, plain, digits)) {
            // The test must precede the cast, which would wrap: "4294967297" would become 1.
            if (plain < std::numeric_limits<int>::min() || plain > std::numeric_limits<int>::max())
                break;
            return int(plain);
        }
        // The number itself is not needed, since a fraction must still be cut and reported below;
        // only NoNumber decides anything here.
        double unused = 0;
        if (plainNumber(v, unused) == PlainNumber::NoNumber)
            break; // neither a whole number nor a finite one
        const QString s = v.toString();
        const QStringView t = QStringView(s).trimmed();
        if (t.isEmpty())
            return std::nullopt;
        bool ok = false;
        // Whole numbers are tried first. "7.5" and "1e3" fail here and are read as doubles: the
        // first gives 7 with a warning, the second 1000 without one.
        const qlonglong whole = t.toLongLong(&ok, 10);
        if (ok) {
            if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
                break;
            return int(whole);
        }
        const double d = t.toDouble(&ok);
        if (!ok)
            break;
        const std::optional<int> n = truncatedToInt(d);
        if (!n)
            break;
        if (double(*n) != d)
            warn(ctx, warningcode::kIntTruncated, path, v, kMsgIntTruncatedString);
        return n;
    }
    default:
        break;
    }
    warn(ctx, warningcode::kInvalidInt, path, v, kMsgInt);
    return std::nullopt;
}

// An empty array gives an empty list, which stays distinct from the nullopt of an absent field.
template <typename V>
std::optional<QList<int>> toIntList(const V &v, ParseContext &ctx, const JsonPath &path)
{
    const QJsonValue::Type type = v.type();
    if (isAbsentType(type))
        return std::nullopt;
    if (type == QJsonValue::Array) {
        QList<int> out;
        out.reserve(v.elementCount());
        v.forEachElement([&](qsizetype i, const auto &e) {
            // Elements without a value are dropped, so positions in the result may shift, while
            // the path keeps the source position: ["3", "x", 7] gives {3, 7} and a warning at [1].
            if (const auto n = toInt(e, ctx, path.index(i)))
                out.append(*n);
        });
        return out;
    }
    // A lone 5 or "5" becomes {5}. An object also lands here and is reported as invalid_int.
    if (const auto n = toInt(v, ctx, path))
        return QList<int>{*n};
    return std::nullopt;
}

// Text is passed on untrimmed, and an empty text counts as a value, unlike in the number and date
// converters.
template <typename V>
std::optional<QString> toString(const V &v, ParseContext &ctx, const JsonPath &path)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers print without exponent or fraction, so an id 42 becomes "42". The bound
        // keeps the cast within qint64; other numbers get 17 significant digits, so 0.1 becomes
        // "0.10000000000000001".
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    default:
        warn(ctx, warningcode::kInvalidString, path, v, kMsgString);
        return std::nullopt;
    }
}

template <typename V>
std::optional<QStringList> toStringList(const V &v, ParseContext &ctx, const JsonPath &path)
{
    const QJsonValue::Type type = v.type();
    if (isAbsentType(type))
        return std::nullopt;
    if (type == QJsonValue::Array) {
        QStringList out;
        out.reserve(v.elementCount());
        v.forEachElement([&](qsizetype i, const auto &e) {
            // Empty texts inside an array are kept, so ["", "a"] gives two entries; only a lone
            // empty text is turned into an empty list.
            if (auto s = toString(e, ctx, path.index(i)))
                out.append(std::move(*s));
        });
        return out;
    }
    // "backdrop_path": "" means no address, not one empty one.
    if (auto s = toString(v, ctx, path))
        return s->isEmpty() ? QStringList() : QStringList{std::move(*s)};
    return std::nullopt;
}

[[nodiscard]] bool aliasValuesAgree(const QJsonValue &a, const QJsonValue &b);
// The path and value are those of the key that lost; chosenKey names the one that won.
void raiseAliasConflict(ParseContext &ctx, const JsonPath &path, const QVariant &value,
                        QLatin1StringView chosenKey);

// Returns the chosen value (a null or undefined one when none is present).
template <typename Obj>
auto chooseAlias(const Obj &o, const QList<QLatin1StringView> &keys, ParseContext &ctx,
                 const JsonPath &parent) -> decltype(o.value(keys.first()))
{
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // A null does not win and does not conflict: with the first key null and the second 5, the
        // second is chosen silently.
        if (isAbsentType(o.value(keys[i]).type()))
            continue;
        if (chosen < 0) {
            chosen = i;
            continue;
        }
        // Later keys are compared with the chosen one, not with each other: values 1, 2, 2 raise
        // two conflicts.
        const auto other = o.value(keys[i]);
        if (!aliasValuesAgree(o.value(keys[chosen]).toJson(), other.toJson()))
            raiseAliasConflict(ctx, parent.child(keys[i]), other.toVariant(), keys[chosen]);
    }
    // With no key present the first key's null or undefined value is returned, which a converter
    // reads as absent. keys must therefore not be empty.
    return o.value(chosen < 0 ? keys.first() : keys[chosen]);
}

// Field getters over any object type with value(QLatin1StringView).
template <typename Obj>
auto fieldIntT(const Obj &o, QLatin1StringView key, ParseContext &ctx, const JsonPath &parent)
{
    // The child path is a temporary that points to parent; it lasts until the converter returns,
    // so a converter must not keep it.
    return toInt(o.value(key), ctx, parent.child(key));
}
template <typename Obj>
auto fieldStringT(const Obj &o, QLatin1StringView key, ParseContext &ctx, const JsonPath &parent)
{
    return toString(o.value(key), ctx, parent.child(key));
}
template <typename Obj>
auto fieldDoubleT(const Obj &o, QLatin1StringView key, ParseContext &ctx, const JsonPath &parent)
{
    return toDouble(o.value(key), ctx, parent.child(key));
}
template <typename Obj>
auto fieldDateTimeT(const Obj &o, QLatin1StringView key, ParseContext &ctx, const JsonPath &parent)
{
    return toDateTime(o.value(key), ctx, parent.child(key));
}
template <typename Obj>
auto fieldIntListT(const Obj &o, QLatin1StringView key, ParseContext &ctx, const JsonPath &parent)
{
    // The field's path becomes the parent of the element paths, so a bad second element is
    // reported at a place such as "$[3].category_ids[1]".
    return toIntList(o.value(key), ctx, parent.child(key));
}
template <typename Obj>
auto fieldStringListT(const Obj &o, QLatin1StringView key, ParseContext &ctx,
                      const JsonPath &parent)
{
    // A field holding one text instead of an array is accepted, and a warning about it carries the
    // field's own path without an index.
    return toStringList(o.value(key), ctx, parent.child(key));
}

} // namespace xtreamcodes::detail
