/*
 * Feeds small JSON texts to the converters, list and object readers, alias chooser and body
 * decoder, and compares both the value and the warnings they leave. A ParseContext is passed into
 * these calls and gathers warnings in order; the tables write them as "code path" joined by
 * semicolons, so a missing, extra or reordered warning fails a row. Most cases are lenient, where
 * bad input gives an absent or empty result and a warning; with parse mode 1 the first warning is
 * thrown as a ParseError instead. Test functions share no state, as each makes its own context.
 */
#include "xtreamcodes/jsonreader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace xtreamcodes;

namespace {

// A JSON value as a panel writes it; "undefined" stands for a missing key.
QJsonValue jsonValue(const QByteArray &text)
{
    // JSON has no word for a missing key, so this text is caught before parsing and yields what a
    // lookup of an absent key returns.
    if (text == "undefined")
        return QJsonValue(QJsonValue::Undefined);
    // A QJsonDocument is built around an array or object, so a bare scalar is wrapped and taken
    // out again: 12.7 is parsed as [12.7] and read at index 0.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]");
    Q_ASSERT(doc.isArray());
    return doc.array().at(0);
}

// Leaving out the time gives midnight, so utc(2025, 1, 1) is the first moment of that year in UTC.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Runs one scalar converter and returns its value (invalid QVariant: absent).
QVariant convert(const QString &kind, const QJsonValue &v, ParseContext &ctx)
{
    // The path is the same for all kinds, which is why the warnings expected in the table sit at
    // $.f or at an index below it.
    const JsonPath path(u"$.f"_s);
    if (kind == u"bool") {
        const auto r = valueToBool(v, ctx, path);
        return r ? QVariant(*r) : QVariant();
    }
    if (kind == u"int") {
        const auto r = valueToInt(v, ctx, path);
        return r ? QVariant(*r) : QVariant();
    }
    if (kind == u"double") {
        const auto r = valueToDouble(v, ctx, path);
        return r ? QVariant(*r) : QVariant();
    }
    if (kind == u"string") {
        const auto r = valueToString(v, ctx, path);
        return r ? QVariant(*r) : QVariant();
    }
    if (kind == u"datetime") {
        const auto r = valueToDateTime(v, ctx, path);
        // QDateTime equality compares moments and not time specs, so a local time for the right
        // moment would pass. Returning a text in its place makes the row fail.
        if (r && r->timeSpec() != Qt::UTC)
            return u"not UTC"_s;
        return r ? QVariant(*r) : QVariant();
    }
    if (kind == u"intlist") {
        const auto r = valueToIntList(v, ctx, path);
        // QVariant has no constructor for QList<int>, so it goes through fromValue(), as the
        // expected lists in the table do.
        return r ? QVariant::fromValue(*r) : QVariant();
    }
    if (kind == u"stringlist") {
        const auto r = valueToStringList(v, ctx, path);
        return r ? QVariant(*r) : QVariant();
    }
    // A misspelt kind in the table stops the whole run rather than passing as an absent value;
    // qFatal() does not return, so no return value is needed after it.
    qFatal("unknown converter");
}

// Keeps the order in which warnings were raised, so callers check order and number as well as
// content.
QStringList codesAndPaths(const QList<ParseWarning> &warnings)
{
    QStringList out;
    for (const ParseWarning &w : warnings)
        out << w.code + u' ' + w.path;
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first to
// fill the rows for its partner. A new table needs both names to match.
class TstJsonReader : public QObject {
    Q_OBJECT

private slots:
    void converters_data();
    void converters();
    void warningCarriesValueAndMessage();
    void objectList_data();
    void objectList();
    void requireObjectField_data();
    void requireObjectField();
    void aliasChooser_data();
    void aliasChooser();
    void paths();
    void strictModeThrowsFirstWarning();
    void bodyDecoding();
    void invalidUtf8Body();
};

// Rows are grouped by kind. A row expecting an absent value together with a warning means refused
// input; absent with no warning means the value was simply not given.
void TstJsonReader::converters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariant>("expected"); // invalid: absent
    QTest::addColumn<QString>("warnings");  // "code path;code path", empty for none

    const QVariant absent;
    const QString invalidInt = u"invalid_int $.f"_s;

    // Absence never warns.
    QTest::newRow("int null") << u"int"_s << QByteArray("null") << absent << QString();
    QTest::newRow("int missing") << u"int"_s << QByteArray("undefined") << absent << QString();
    // Text made of spaces alone counts as not given rather than as a malformed number, hence no
    // warning.
    QTest::newRow("int blank text") << u"int"_s << QByteArray("\"  \"") << absent << QString();
    QTest::newRow("datetime blank text") << u"datetime"_s << QByteArray("\"\"") << absent << QString();

    // Integers as panels send them.
    QTest::newRow("int text") << u"int"_s << QByteArray("\" 12 \"") << QVariant(12) << QString();
    QTest::newRow("int negative text") << u"int"_s << QByteArray("\"-7\"") << QVariant(-7) << QString();
    QTest::newRow("int 12.0 number") << u"int"_s << QByteArray("12.0") << QVariant(12) << QString();
    QTest::newRow("int text 12.0") << u"int"_s << QByteArray("\"12.0\"") << QVariant(12) << QString();
    // The text is read as a number and not digit by digit: 3e2 is 300, which has no fraction, so
    // nothing is reported as truncated.
    QTest::newRow("int text 3e2") << u"int"_s << QByteArray("\"3e2\"") << QVariant(300) << QString();
    QTest::newRow("int 12.7 number") << u"int"_s << QByteArray("12.7") << QVariant(12)
                                     << u"int_truncated $.f"_s;
    // Truncation goes towards zero: -12.7 becomes -12, where rounding down would give -13.
    QTest::newRow("int -12.7 number") << u"int"_s << QByteArray("-12.7") << QVariant(-12)
                                      << u"int_truncated $.f"_s;
    QTest::newRow("int text 12.7") << u"int"_s << QByteArray("\"12.7\"") << QVariant(12)
                                   << u"int_truncated $.f"_s;
    // A boolean is not taken as 0 or 1 here, although the bool converter does accept the numbers 0
    // and 1.
    QTest::newRow("int true") << u"int"_s << QByteArray("true") << absent << invalidInt;
    QTest::newRow("int abc") << u"int"_s << QByteArray("\"abc\"") << absent << invalidInt;
    QTest::newRow("int 1,2") << u"int"_s << QByteArray("\"1,2\"") << absent << invalidInt;
    QTest::newRow("int array") << u"int"_s << QByteArray("[1]") << absent << invalidInt;
    QTest::newRow("int object") << u"int"_s << QByteArray("{}") << absent << invalidInt;
    // Out of the 32-bit range: no wrapped or saturated value.
    QTest::newRow("int max") << u"int"_s << QByteArray("2147483647") << QVariant(2147483647) << QString();
    QTest::newRow("int min text") << u"int"_s << QByteArray("\"-2147483648\"")
                                  << QVariant(int(-2147483647 - 1)) << QString();
    QTest::newRow("int max+1") << u"int"_s << QByteArray("2147483648") << absent << invalidInt;
    QTest::newRow("int max+1 text") << u"int"_s << QByteArray("\"2147483648\"") << absent << invalidInt;
    QTest::newRow("int min-1 text") << u"int"_s << QByteArray("\"-2147483649\"") << absent << invalidInt;
    // Casting a double outside the int range is undefined in C++, so a value like this has to be
    // refused while it is still a double.
    QTest::newRow("int huge number") << u"int"_s << QByteArray("1e300") << absent << invalidInt;
    QTest::newRow("int huge digits") << u"int"_s << QByteArray("\"99999999999999999999999\"") << absent
                                     << invalidInt;
    QTest::newRow("int text 1e12") << u"int"_s << QByteArray("\"1e12\"") << absent << invalidInt;
    // Qt's own text to double conversion accepts nan and inf, so a successful conversion is not
    // enough to accept the text.
    QTest::newRow("int text nan") << u"int"_s << QByteArray("\"nan\"") << absent << invalidInt;
    QTest::newRow("int text inf") << u"int"_s << QByteArray("\"-inf\"") << absent << invalidInt;
    // The fraction is dropped before the range counts: 2147483647.9 becomes 2147483647, which
    // still fits, while 2147483648 above does not.
    QTest::newRow("int just below max") << u"int"_s << QByteArray("2147483647.9") << QVariant(2147483647)
                                        << u"int_truncated $.f"_s;

    // Booleans.
    QTest::newRow("bool true") << u"bool"_s << QByteArray("true") << QVariant(true) << QString();
    QTest::newRow("bool 1") << u"bool"_s << QByteArray("1") << QVariant(true) << QString();
    QTest::newRow("bool 0.0") << u"bool"_s << QByteArray("0.0") << QVariant(false) << QString();
    QTest::newRow("bool text 1") << u"bool"_s << QByteArray("\"1\"") << QVariant(true) << QString();
    // Surrounding spaces and letter case do not matter for the words true and false.
    QTest::newRow("bool text TRUE") << u"bool"_s << QByteArray("\"  TRUE \"") << QVariant(true) << QString();
    QTest::newRow("bool text false") << u"bool"_s << QByteArray("\"False\"") << QVariant(false) << QString();
    // Numbers are not judged by the C++ rule that nonzero is true: 2 is refused, and so are other
    // words such as yes.
    QTest::newRow("bool 2") << u"bool"_s << QByteArray("2") << absent << u"invalid_bool $.f"_s;
    QTest::newRow("bool yes") << u"bool"_s << QByteArray("\"yes\"") << absent << u"invalid_bool $.f"_s;
    QTest::newRow("bool object") << u"bool"_s << QByteArray("{}") << absent << u"invalid_bool $.f"_s;

    // Floating point.
    QTest::newRow("double text") << u"double"_s << QByteArray("\"7.5\"") << QVariant(7.5) << QString();
    QTest::newRow("double number") << u"double"_s << QByteArray("8") << QVariant(8.0) << QString();
    QTest::newRow("double blank") << u"double"_s << QByteArray("\"\"") << absent << QString();
    QTest::newRow("double n/a") << u"double"_s << QByteArray("\"n/a\"") << absent
                                << u"invalid_double $.f"_s;
    // The decimal sign is a point whatever the locale; a comma makes the text invalid instead of
    // cutting it to 7.
    QTest::newRow("double comma") << u"double"_s << QByteArray("\"7,5\"") << absent
                                  << u"invalid_double $.f"_s;
    QTest::newRow("double nan text") << u"double"_s << QByteArray("\"nan\"") << absent
                                     << u"invalid_double $.f"_s;
    QTest::newRow("double inf text") << u"double"_s << QByteArray("\"inf\"") << absent
                                     << u"invalid_double $.f"_s;
    QTest::newRow("double bool") << u"double"_s << QByteArray("false") << absent
                                 << u"invalid_double $.f"_s;

    // Texts.
    QTest::newRow("string kept as sent") << u"string"_s << QByteArray("\" Active \"")
                                         << QVariant(u" Active "_s) << QString();
    // Unlike int and double, where blank text means absent, an empty text is a proper value for a
    // string and must stay distinct from null.
    QTest::newRow("string empty is a value") << u"string"_s << QByteArray("\"\"") << QVariant(u""_s)
                                             << QString();
    QTest::newRow("string 123") << u"string"_s << QByteArray("123") << QVariant(u"123"_s) << QString();
    QTest::newRow("string -7") << u"string"_s << QByteArray("-7") << QVariant(u"-7"_s) << QString();
    QTest::newRow("string 7.5") << u"string"_s << QByteArray("7.5") << QVariant(u"7.5"_s) << QString();
    // 1e20 lies beyond 64-bit integers and is written in exponent form, while whole numbers such
    // as 123 come out without a decimal part.
    QTest::newRow("string 1e20") << u"string"_s << QByteArray("1e20") << QVariant(u"1e+20"_s) << QString();
    QTest::newRow("string false") << u"string"_s << QByteArray("false") << QVariant(u"false"_s) << QString();
    QTest::newRow("string object") << u"string"_s << QByteArray("{\"a\":1}") << absent
                                   << u"invalid_string $.f"_s;

    // Date-times.
    const QVariant newYear = utc(2025, 1, 1);
    // 1735689600 seconds is 2025-01-01 00:00:00 UTC. The same moment in milliseconds has 13 digits
    // instead of 10, and the four rows must all agree on it.
    QTest::newRow("dt epoch text s") << u"datetime"_s << QByteArray("\"1735689600\"") << newYear << QString();
    QTest::newRow("dt epoch number s") << u"datetime"_s << QByteArray("1735689600") << newYear << QString();
    QTest::newRow("dt epoch number ms") << u"datetime"_s << QByteArray("1735689600000") << newYear << QString();
    QTest::newRow("dt epoch text ms") << u"datetime"_s << QByteArray("\"1735689600000\"") << newYear
                                      << QString();
    // The number 0 is the epoch itself, but the text "0" further down is refused, so number and
    // text do not follow the same rule.
    QTest::newRow("dt epoch 0") << u"datetime"_s << QByteArray("0") << QVariant(utc(1970, 1, 1))
                                << QString();
    QTest::newRow("dt epoch negative text") << u"datetime"_s << QByteArray("\"-1000000000\"")
                                            << QVariant(QDateTime::fromSecsSinceEpoch(-1000000000, Qt::UTC))
                                            << QString();
    // The fraction of a second is dropped without a warning, unlike the int converter, which
    // reports int_truncated.
    QTest::newRow("dt epoch fraction") << u"datetime"_s << QByteArray("1735689600.9") << newYear
                                       << QString();
    QTest::newRow("dt text 0") << u"datetime"_s << QByteArray("\"0\"") << absent
                               << u"invalid_datetime $.f"_s;
    QTest::newRow("dt text lone minus") << u"datetime"_s << QByteArray("\"-\"") << absent
                                        << u"invalid_datetime $.f"_s;
    // Eleven digits match neither the 10 of seconds nor the 13 of milliseconds, so no unit is
    // guessed for them.
    QTest::newRow("dt 11 digits") << u"datetime"_s << QByteArray("\"17356896000\"") << absent
                                  << u"invalid_datetime $.f"_s;
    QTest::newRow("dt date") << u"datetime"_s << QByteArray("\"2024-05-06\"") << QVariant(utc(2024, 5, 6))
                             << QString();
    QTest::newRow("dt date space time") << u"datetime"_s << QByteArray("\"2024-05-06 07:08:09\"")
                                        << QVariant(utc(2024, 5, 6, 7, 8, 9)) << QString();
    // A third dash may separate date from time, so the text has to be split after the day and not
    // at a space or T alone.
    QTest::newRow("dt date dash time") << u"datetime"_s << QByteArray("\"2024-05-06-07:08:09\"")
                                       << QVariant(utc(2024, 5, 6, 7, 8, 9)) << QString();
    // The offset is applied and not just dropped: 07:08:09 at +02:00 is 05:08:09 UTC. Texts
    // without an offset are read as UTC.
    QTest::newRow("dt offset") << u"datetime"_s << QByteArray("\"2024-05-06T07:08:09+02:00\"")
                               << QVariant(utc(2024, 5, 6, 5, 8, 9)) << QString();
    QTest::newRow("dt Z with ms") << u"datetime"_s << QByteArray("\"2024-05-06T07:08:09.250Z\"")
                                  << QVariant(utc(2024, 5, 6, 7, 8, 9).addMSecs(250)) << QString();
    QTest::newRow("dt no seconds") << u"datetime"_s << QByteArray("\"2024-05-06 07:08\"")
                                   << QVariant(utc(2024, 5, 6, 7, 8)) << QString();
    // When the date is valid but the time is not, the date is kept at midnight and no warning is
    // given.
    QTest::newRow("dt hour 25") << u"datetime"_s << QByteArray("\"2024-05-06 25:00:00\"")
                                << QVariant(utc(2024, 5, 6)) << QString();
    // February 2024 has 29 days. The extra day is refused, not rolled over to 1 March.
    QTest::newRow("dt invalid date") << u"datetime"_s << QByteArray("\"2024-02-30\"") << absent
                                     << u"invalid_datetime $.f"_s;
    QTest::newRow("dt words") << u"datetime"_s << QByteArray("\"yesterday\"") << absent
                              << u"invalid_datetime $.f"_s;
    QTest::newRow("dt bool") << u"datetime"_s << QByteArray("true") << absent
                             << u"invalid_datetime $.f"_s;
    QTest::newRow("dt huge number") << u"datetime"_s << QByteArray("1e300") << absent
                                    << u"invalid_datetime $.f"_s;

    // Lists.
    QTest::newRow("intlist array") << u"intlist"_s << QByteArray("[3, \"4\", 5]")
                                   << QVariant::fromValue(QList<int>{3, 4, 5}) << QString();
    // A lone scalar is accepted as a list of one element.
    QTest::newRow("intlist single number") << u"intlist"_s << QByteArray("5")
                                           << QVariant::fromValue(QList<int>{5}) << QString();
    QTest::newRow("intlist single text") << u"intlist"_s << QByteArray("\"12\"")
                                         << QVariant::fromValue(QList<int>{12}) << QString();
    // Elements are judged one by one: the null is skipped silently, "x" is skipped with a warning
    // at its own index, and the good 5 stays.
    QTest::newRow("intlist mixed") << u"intlist"_s << QByteArray("[\"5\", \"x\", null]")
                                   << QVariant::fromValue(QList<int>{5}) << u"invalid_int $.f[1]"_s;
    QTest::newRow("intlist empty") << u"intlist"_s << QByteArray("[]")
                                   << QVariant::fromValue(QList<int>{}) << QString();
    // Text is not split at commas, so "1,2" is tried as one integer and fails; the warning then
    // sits at the field and not at an index.
    QTest::newRow("intlist 1,2") << u"intlist"_s << QByteArray("\"1,2\"") << absent << invalidInt;
    // Null gives an absent list, whereas [] above gives a present but empty one.
    QTest::newRow("intlist null") << u"intlist"_s << QByteArray("null") << absent << QString();
    // Indexes count places in the source array: the null at 1 yields no element, yet the bad value
    // is still reported at its source place, 3.
    QTest::newRow("stringlist array") << u"stringlist"_s << QByteArray("[\"a\", null, 7, [1], \"b\"]")
                                      << QVariant(QStringList{u"a"_s, u"7"_s, u"b"_s})
                                      << u"invalid_string $.f[3]"_s;
    QTest::newRow("stringlist single text") << u"stringlist"_s << QByteArray("\"a, b\"")
                                            << QVariant(QStringList{u"a, b"_s}) << QString();
    // An empty text gives an empty list and not a list holding one empty string.
    QTest::newRow("stringlist empty text") << u"stringlist"_s << QByteArray("\"\"")
                                           << QVariant(QStringList{}) << QString();
    QTest::newRow("stringlist object") << u"stringlist"_s << QByteArray("{}") << absent
                                       << u"invalid_string $.f"_s;
}

// Validity is compared before the value, so a row that should be absent fails clearly when
// something is returned. Warnings are compared in both cases, since a converted value can carry
// one too, as 12.7 does.
void TstJsonReader::converters()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, json);
    QFETCH(QVariant, expected);
    QFETCH(QString, warnings);

    ParseContext ctx;
    const QVariant actual = convert(kind, jsonValue(json), ctx);
    QCOMPARE(actual.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(actual, expected);
    QCOMPARE(codesAndPaths(ctx.warnings).join(u';'), warnings);
}

// Five problems go into one context, and their order there is what the checks below index by.
// Adding a call in between shifts these indexes.
void TstJsonReader::warningCarriesValueAndMessage()
{
    ParseContext ctx;
    const JsonPath root(u"$"_s);
    // Stands for the fourth element of a top-level array; the field name is added by the reader,
    // giving $[3].category_id.
    const JsonPath item = root.index(3);
    QVERIFY(!fieldInt(jsonValue("{\"category_id\":\"abc\"}").toObject(), "category_id"_L1, ctx, item));
    // Text 4.5 and number 4.5 both convert to 4 but get different messages, so the two calls are
    // not duplicates.
    QVERIFY(fieldInt(jsonValue("{\"n\":\"4.5\"}").toObject(), "n"_L1, ctx, item));
    QVERIFY(fieldInt(jsonValue("{\"n\":4.5}").toObject(), "n"_L1, ctx, item));
    QVERIFY(!valueToDateTime(jsonValue("\"soon\""), ctx, root));
    // JSON cannot express NaN, so this branch is reached by calling the epoch conversion directly.
    QVERIFY(!epochToDateTime(qQNaN(), ctx, root));

    QCOMPARE(ctx.warnings.size(), 5);
    // This reference points into the warning list, so nothing may be added to the context while it
    // is in use.
    const ParseWarning &first = ctx.warnings.at(0);
    QCOMPARE(first.code, u"invalid_int"_s);
    QCOMPARE(first.path, u"$[3].category_id"_s);
    QCOMPARE(first.value, QVariant(u"abc"_s));
    QCOMPARE(first.message, u"Could not parse value as int."_s);
    QCOMPARE(ctx.warnings.at(1).message, u"String number had decimal component and was truncated."_s);
    QCOMPARE(ctx.warnings.at(2).message, u"Value had decimal component and was truncated to int."_s);
    QCOMPARE(ctx.warnings.at(2).value.toDouble(), 4.5);
    QCOMPARE(ctx.warnings.at(3).message, u"Could not parse value as UTC DateTime."_s);
    QCOMPARE(ctx.warnings.at(4).code, u"invalid_datetime"_s);
    QCOMPARE(ctx.warnings.at(4).message, u"Epoch value was not finite."_s);
    // NaN is not equal to itself, so a plain comparison could not prove that the value was carried
    // along.
    QVERIFY(qIsNaN(ctx.warnings.at(4).value.toDouble()));
}

// The result is a list in each case, empty when nothing usable was sent, so the warning alone
// tells a real empty array from a wrong type.
void TstJsonReader::objectList_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("names"); // "name" of each object in order
    QTest::addColumn<QString>("warnings");

    QTest::newRow("array") << QByteArray(R"([{"name":"a"},null,{"name":"b"}])")
                           << QStringList{u"a"_s, u"b"_s} << QString();
    // Elements that are not objects are dropped with a warning each, at their own index, while a
    // null in the row above is dropped silently.
    QTest::newRow("array with a text") << QByteArray(R"([{"name":"a"},"x",7])") << QStringList{u"a"_s}
                                       << u"invalid_map $.l[1];invalid_map $.l[2]"_s;
    QTest::newRow("null") << QByteArray("null") << QStringList{} << QString();
    QTest::newRow("empty array") << QByteArray("[]") << QStringList{} << QString();
    // QJsonObject keeps keys sorted as text, which would give 0, 1, 10, 2. The expected order 0,
    // 1, 2, 10 shows that the keys are compared as numbers.
    QTest::newRow("object of objects keyed by number, in number order")
        << QByteArray(R"({"2":{"name":"two"},"10":{"name":"ten"},"1":{"name":"one"},"0":{"name":"zero"}})")
        << QStringList{u"zero"_s, u"one"_s, u"two"_s, u"ten"_s} << u"map_values_list_normalized $.l"_s;
    // One key that is no number puts the whole object back in text order, where "10" comes before
    // "2".
    QTest::newRow("object of objects with a text key, in text order")
        << QByteArray(R"({"2":{"name":"two"},"10":{"name":"ten"},"x":{"name":"x"}})")
        << QStringList{u"ten"_s, u"two"_s, u"x"_s} << u"map_values_list_normalized $.l"_s;
    QTest::newRow("negative key counts as text")
        << QByteArray(R"({"2":{"name":"two"},"-1":{"name":"minus"}})")
        << QStringList{u"minus"_s, u"two"_s} << u"map_values_list_normalized $.l"_s;
    // The values are a text and a number, not objects, so the object itself is taken as the single
    // item instead of being unpacked.
    QTest::newRow("single object") << QByteArray(R"({"name":"solo","id":3})") << QStringList{u"solo"_s}
                                   << u"single_object_list_normalized $.l"_s;
    // An empty object counts as one item without a name, hence a list with one null string and not
    // an empty list.
    QTest::newRow("empty object") << QByteArray("{}") << QStringList{QString()}
                                  << u"single_object_list_normalized $.l"_s;
    // A text that looks like JSON is not parsed a second time.
    QTest::newRow("text") << QByteArray("\"[]\"") << QStringList{} << u"invalid_list $.l"_s;
    QTest::newRow("number") << QByteArray("0") << QStringList{} << u"invalid_list $.l"_s;
}

// A missing name reads as a null string, so an object without one still takes a place in the
// compared list.
void TstJsonReader::objectList()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, names);
    QFETCH(QString, warnings);

    ParseContext ctx;
    const QList<QJsonObject> list = valueToObjectList(jsonValue(json), ctx, JsonPath(u"$.l"_s));
    QStringList actual;
    for (const QJsonObject &o : list)
        actual << o.value("name"_L1).toString();
    QCOMPARE(actual, names);
    QCOMPARE(codesAndPaths(ctx.warnings).join(u';'), warnings);
    // When an object was turned into a list, the warning keeps the source object as a map. The
    // comparison above has already shown that a first warning exists.
    if (warnings.startsWith(u"map_values") || warnings.startsWith(u"single_object"))
        QCOMPARE(ctx.warnings.first().value.typeId(), QMetaType::QVariantMap);
}

// The reader always hands back an object. A count of 0 may therefore mean a real empty object, a
// missing one or a wrong type, and the warning column separates them.
void TstJsonReader::requireObjectField_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("warnings");

    QTest::newRow("object") << QByteArray(R"({"info":{"a":1,"b":2}})") << 2 << QString();
    QTest::newRow("empty object") << QByteArray(R"({"info":{}})") << 0 << QString();
    QTest::newRow("missing") << QByteArray("{}") << 0 << u"missing_object_field $.info"_s;
    // An explicit null is reported just like a missing key, with the same code.
    QTest::newRow("null") << QByteArray(R"({"info":null})") << 0 << u"missing_object_field $.info"_s;
    // An empty array is not accepted as an empty object: it gives no members, but also an
    // invalid_map warning.
    QTest::newRow("empty array for a missing movie") << QByteArray(R"({"info":[]})") << 0
                                                     << u"invalid_map $.info"_s;
    QTest::newRow("text") << QByteArray(R"({"info":"none"})") << 0 << u"invalid_map $.info"_s;
}

void TstJsonReader::requireObjectField()
{
    QFETCH(QByteArray, json);
    QFETCH(int, members);
    QFETCH(QString, warnings);

    ParseContext ctx;
    // The test slot has the same name as the tested function and hides it inside the class, so the
    // namespace must be spelled out.
    const QJsonObject o =
        xtreamcodes::requireObjectField(jsonValue(json).toObject(), "info"_L1, ctx, JsonPath("$"));
    QCOMPARE(o.size(), members);
    QCOMPARE(codesAndPaths(ctx.warnings).join(u';'), warnings);
    if (warnings.startsWith(u"missing")) {
        // Nothing was there to quote, so the warning's value stays an invalid variant, for null as
        // well as for a missing key.
        QVERIFY(!ctx.warnings.first().value.isValid());
        QCOMPARE(ctx.warnings.first().message, u"Expected object field is missing."_s);
    }
}

// The keys are tried in the order release_date, releaseDate, releasedate. The first that is not
// null wins, and later ones are compared with it.
void TstJsonReader::aliasChooser_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("chosen"); // JSON of the chosen value
    QTest::addColumn<QString>("warnings");

    // With no key present the result is a JSON null, not undefined.
    QTest::newRow("none") << QByteArray("{}") << QByteArray("null") << QString();
    QTest::newRow("only lower case key") << QByteArray(R"({"releasedate":"2020-01-01"})")
                                         << QByteArray("\"2020-01-01\"") << QString();
    QTest::newRow("null skipped") << QByteArray(R"({"release_date":null,"releaseDate":"2020"})")
                                  << QByteArray("\"2020\"") << QString();
    QTest::newRow("equal texts") << QByteArray(R"({"release_date":"2020-01-01","releaseDate":"2020-01-01"})")
                                 << QByteArray("\"2020-01-01\"") << QString();
    // Number 2020 and text "2020" count as the same value, so no conflict is raised; the winner
    // keeps the type it was sent with.
    QTest::newRow("number and text agree") << QByteArray(R"({"release_date":2020,"releasedate":"2020"})")
                                           << QByteArray("2020") << QString();
    QTest::newRow("different dates")
        << QByteArray(R"({"release_date":"2020-01-01","releaseDate":"2021-01-01"})")
        << QByteArray("\"2020-01-01\"") << u"alias_conflict $.info.releaseDate"_s;
    // Just null is passed over. An empty text wins over a later real date, and the difference is
    // reported as a conflict.
    QTest::newRow("empty text still chosen")
        << QByteArray(R"({"release_date":"","releaseDate":"2020-01-01"})") << QByteArray("\"\"")
        << u"alias_conflict $.info.releaseDate"_s;
    // Both losers are reported, each at its own key, and both are measured against the chosen "a".
    QTest::newRow("two disagree") << QByteArray(R"({"release_date":"a","releaseDate":"b","releasedate":"c"})")
                                  << QByteArray("\"a\"")
                                  << u"alias_conflict $.info.releaseDate;alias_conflict $.info.releasedate"_s;
}

void TstJsonReader::aliasChooser()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, chosen);
    QFETCH(QString, warnings);

    ParseContext ctx;
    const JsonPath parent(u"$.info"_s);
    const QJsonValue v = chooseAlias(jsonValue(json).toObject(), releaseDateAliases(), ctx, parent);
    QCOMPARE(v, jsonValue(chosen));
    QCOMPARE(codesAndPaths(ctx.warnings).join(u';'), warnings);
    if (!ctx.warnings.isEmpty()) {
        // The message names the winning key while the path names the losing one. In the conflict
        // rows the winner is release_date, so a fixed text is enough.
        QCOMPARE(ctx.warnings.first().message,
                 u"Conflicting alias values detected. \"release_date\" was chosen."_s);
    }
}

// Checks that path strings built by the free functions and chains of JsonPath follow one notation:
// a dot before a key, brackets around an index.
void TstJsonReader::paths()
{
    QCOMPARE(childPath(u"$"_s, u"user_info"_s), u"$.user_info"_s);
    QCOMPARE(indexPath(u"$"_s, 12), u"$[12]"_s);
    QCOMPARE(childPath(indexPath(u"$"_s, 12), u"category_id"_s), u"$[12].category_id"_s);

    const JsonPath root(u"$"_s);
    const JsonPath episodes = root.child("episodes"_L1);
    // QStringView does not own its characters, so the season text is held in a named string that
    // lives until the path is written out.
    const QString season = u"2"_s;
    const JsonPath seasonPath = episodes.child(QStringView(season));
    const JsonPath first = seasonPath.index(0);
    const JsonPath info = first.child("info"_L1);
    const JsonPath video = info.child("video"_L1);
    // The key "2" appears as .2 because it was added with child(), while the position 0 added with
    // index() appears as [0].
    QCOMPARE(video.child("width"_L1).toString(), u"$.episodes.2[0].info.video.width"_s);
}

void TstJsonReader::strictModeThrowsFirstWarning()
{
    ParseContext ctx;
    ctx.options.parseMode = 1;
    const QJsonObject o = jsonValue(R"({"a":"x","b":"y"})").toObject();
    try {
        (void)fieldInt(o, "a"_L1, ctx, JsonPath("$"));
        // Reached just when nothing was thrown. QFAIL returns from the function and throws
        // nothing, so the handler below does not swallow it.
        QFAIL("strict mode must throw");
    } catch (const ParseError &e) {
        QCOMPARE(e.warning().code, u"invalid_int"_s);
        QCOMPARE(e.warning().path, u"$.a"_s);
        QCOMPARE(e.warning().value, QVariant(u"x"_s));
        QCOMPARE(QString::fromUtf8(e.what()), u"Could not parse value as int."_s);
        // Handlers that know std::runtime_error alone must see the same text. The two results are
        // char pointers, so they are compared by content.
        const std::runtime_error &base = e;
        QCOMPARE(std::strcmp(base.what(), e.what()), 0);
        // Exceptions may be copied while they travel, so a copy has to keep its warning and not
        // just the message.
        const ParseError copy = e;
        QCOMPARE(copy.warning().path, e.warning().path);
    }
    // A strict failure is thrown instead of recorded, so the list stays empty.
    QVERIFY(ctx.warnings.isEmpty());

    // Every parse mode other than 1 is lenient.
    for (const int mode : {0, 2, -1}) {
        ParseContext lenient;
        lenient.options.parseMode = mode;
        QVERIFY(!fieldInt(o, "a"_L1, lenient, JsonPath("$")));
        QCOMPARE(lenient.warnings.size(), 1);
    }
}

void TstJsonReader::bodyDecoding()
{
    {
        ParseContext ctx;
        const QByteArray html = "<html><body>502 Bad Gateway</body></html>";
        // Has to stand before the call that logs. Qt Test also fails the function if no message
        // matching the pattern arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^json decode failed path=\"\\$\" error=\".+\"$"_s));
        const QJsonValue v = decodeJsonBody(html, ctx, JsonPath("$"));
        // A failed decoding gives undefined, which keeps it apart from a body that is validly
        // null.
        QVERIFY(v.isUndefined());
        QCOMPARE(ctx.warnings.size(), 1);
        const ParseWarning &w = ctx.warnings.first();
        QCOMPARE(w.code, u"invalid_json"_s);
        QCOMPARE(w.path, u"$"_s);
        QCOMPARE(w.value, QVariant(QString::fromUtf8(html)));
        QVERIFY(w.message.startsWith(u"Failed to decode JSON body: "_s));
        // The message must go on after the fixed prefix, so the decoder's reason is really
        // included.
        QVERIFY(w.message.size() > int(qstrlen("Failed to decode JSON body: ")));
        // No second warning for the document object after a failed decoding.
        QVERIFY(documentObject(v, ctx, JsonPath("$")).isEmpty());
        QCOMPARE(ctx.warnings.size(), 1);
    }
    {
        ParseContext ctx;
        // Spaces around the document are allowed, and the top level may be an array or an object.
        QVERIFY(decodeJsonBody("  [1,2]  ", ctx, JsonPath("$")).isArray());
        QVERIFY(decodeJsonBody("{\"a\":1}", ctx, JsonPath("$")).isObject());
        QVERIFY(ctx.warnings.isEmpty());
    }
}

// The lenient half keeps both entries and replaces the bad byte; the strict half throws the same
// code, path and message instead of returning a repaired value.
void TstJsonReader::invalidUtf8Body()
{
    // A Latin-1 byte in one name, as some panels send: the rest is kept.
    const QByteArray body = "[{\"name\":\"Caf\xe9 TV\",\"stream_id\":\"1\"},{\"name\":\"News\"}]";
    {
        ParseContext ctx;
        QTest::ignoreMessage(QtWarningMsg, "json decode replaced invalid utf-8 path=\"$\"");
        const QJsonValue v = decodeJsonBody(body, ctx, JsonPath("$"));
        QVERIFY(v.isArray());
        QCOMPARE(v.toArray().size(), 2);
        // One bad byte becomes one U+FFFD, and the space and letters after it survive, although
        // 0xE9 would begin a three-byte sequence in UTF-8.
        QCOMPARE(v.toArray().at(0).toObject().value("name"_L1).toString(), u"Caf\uFFFD TV"_s);
        QCOMPARE(v.toArray().at(1).toObject().value("name"_L1).toString(), u"News"_s);
        // Said at "$", with the offset of the bad byte: the very warning strict mode stops at.
        QCOMPARE(codesAndPaths(ctx.warnings), QStringList{u"invalid_json $"_s});
        // The offset counts bytes from 0 in the body as received: the bad byte follows
        // [{"name":"Caf, which is 13 bytes long, so the value is 13.
        QCOMPARE(ctx.warnings.first().value.toLongLong(), qint64(body.indexOf('\xe9')));
        QCOMPARE(ctx.warnings.first().message, u"JSON body held invalid UTF-8."_s);
    }
    {
        ParseContext ctx;
        ctx.options.parseMode = 1;
        try {
            (void)decodeJsonBody(body, ctx, JsonPath("$"));
            QFAIL("strict mode must refuse invalid UTF-8");
        } catch (const ParseError &e) {
            QCOMPARE(e.warning().code, u"invalid_json"_s);
            QCOMPARE(e.warning().path, u"$"_s);
            QCOMPARE(e.warning().message, u"JSON body held invalid UTF-8."_s);
        }
    }
}

QTEST_GUILESS_MAIN(TstJsonReader)
#include "tst_jsonreader.moc"
