#pragma once

// Lenient reading of loosely typed panel JSON: converters that yield a value
// or absence and record every doubtful value as a warning with its path.

#include "xtreamcodes/parsewarning.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace xtreamcodes {

// A place in the document, built on the stack as the reader descends and
// turned into text only when a warning needs it. A child refers to its
// parent, so children are made from named (lvalue) paths only.
class JsonPath {
public:
    JsonPath(const QString &text); // implicit, so a root text such as "$" can be passed
    JsonPath(const char *text);

    // Inline: every field read makes one.
    [[nodiscard]] JsonPath child(QLatin1StringView key) const &
    {
        JsonPath p(this, Kind::Latin1Key);
        p.m_latin1 = key;
        return p;
    }
    [[nodiscard]] JsonPath child(QStringView key) const &
    {
        JsonPath p(this, Kind::Utf16Key);
        p.m_utf16 = key;
        return p;
    }
    [[nodiscard]] JsonPath index(qsizetype i) const &
    {
        JsonPath p(this, Kind::Index);
        p.m_index = i;
        return p;
    }
    JsonPath child(QLatin1StringView) const && = delete;
    JsonPath child(QStringView) const && = delete;
    JsonPath index(qsizetype) const && = delete;

    [[nodiscard]] QString toString() const;

private:
    enum class Kind : quint8 { Root, Latin1Key, Utf16Key, Index };
    JsonPath(const JsonPath *parent, Kind kind) : m_parent(parent), m_kind(kind) {}
    // Writes this step's text just before end; returns where it starts.
    char16_t *writeBefore(char16_t *end) const;
    [[nodiscard]] qsizetype textSize() const;

    const JsonPath *m_parent = nullptr;
    Kind m_kind = Kind::Root;
    QString m_root;
    QLatin1StringView m_latin1;
    QStringView m_utf16;
    qsizetype m_index = 0;
};

// Raises a warning: throws ParseError in strict mode, else appends it.
void addWarning(ParseContext &ctx, QLatin1StringView code, const JsonPath &path,
                const QVariant &value, const QString &message);

[[nodiscard]] QString childPath(const QString &parent, const QString &key);
[[nodiscard]] QString indexPath(const QString &parent, qsizetype index);

// The document's object or array; undefined after invalid_json or for a scalar.
[[nodiscard]] QJsonValue decodeJsonBody(const QByteArray &body, ParseContext &ctx,
                                        const JsonPath &path);
[[nodiscard]] QJsonObject documentObject(const QJsonValue &value, ParseContext &ctx,
                                         const JsonPath &path);
[[nodiscard]] QJsonObject requireObjectField(const QJsonObject &object, QLatin1StringView key,
                                             ParseContext &ctx, const JsonPath &parent);

[[nodiscard]] std::optional<bool> valueToBool(const QJsonValue &v, ParseContext &ctx,
                                              const JsonPath &path);
[[nodiscard]] std::optional<QDateTime> valueToDateTime(const QJsonValue &v, ParseContext &ctx,
                                                       const JsonPath &path);
[[nodiscard]] std::optional<double> valueToDouble(const QJsonValue &v, ParseContext &ctx,
                                                  const JsonPath &path);
[[nodiscard]] std::optional<int> valueToInt(const QJsonValue &v, ParseContext &ctx,
                                            const JsonPath &path);
[[nodiscard]] std::optional<QList<int>> valueToIntList(const QJsonValue &v, ParseContext &ctx,
                                                       const JsonPath &path);
[[nodiscard]] std::optional<QJsonObject> valueToObject(const QJsonValue &v, ParseContext &ctx,
                                                       const JsonPath &path);
// The object's member keys in order: by number when every key is a whole
// number ("0", "1" ... "10"), else as text.
[[nodiscard]] QStringList memberKeysInOrder(const QJsonObject &o);
[[nodiscard]] QList<QJsonObject> valueToObjectList(const QJsonValue &v, ParseContext &ctx,
                                                   const JsonPath &path);
[[nodiscard]] std::optional<QString> valueToString(const QJsonValue &v, ParseContext &ctx,
                                                   const JsonPath &path);
[[nodiscard]] std::optional<QStringList> valueToStringList(const QJsonValue &v,
                                                           ParseContext &ctx,
                                                           const JsonPath &path);

// Epoch seconds, or milliseconds from a magnitude of 10^11 on.
[[nodiscard]] std::optional<QDateTime> epochToDateTime(double number, ParseContext &ctx,
                                                       const JsonPath &path);

[[nodiscard]] std::optional<bool> fieldBool(const QJsonObject &o, QLatin1StringView key,
                                            ParseContext &ctx, const JsonPath &parent);
[[nodiscard]] std::optional<QDateTime> fieldDateTime(const QJsonObject &o, QLatin1StringView key,
                                                     ParseContext &ctx, const JsonPath &parent);
[[nodiscard]] std::optional<double> fieldDouble(const QJsonObject &o, QLatin1StringView key,
                                                ParseContext &ctx, const JsonPath &parent);
[[nodiscard]] std::optional<int> fieldInt(const QJsonObject &o, QLatin1StringView key,
                                          ParseContext &ctx, const JsonPath &parent);
[[nodiscard]] std::optional<QList<int>> fieldIntList(const QJsonObject &o, QLatin1StringView key,
                                                     ParseContext &ctx, const JsonPath &parent);
[[nodiscard]] std::optional<QString> fieldString(const QJsonObject &o, QLatin1StringView key,
                                                 ParseContext &ctx, const JsonPath &parent);
[[nodiscard]] std::optional<QStringList> fieldStringList(const QJsonObject &o,
                                                         QLatin1StringView key,
                                                         ParseContext &ctx,
                                                         const JsonPath &parent);

// The value of the first key present and not null (null when none); every
// other present key whose value disagrees raises alias_conflict at its path.
[[nodiscard]] QJsonValue chooseAlias(const QJsonObject &o, const QList<QLatin1StringView> &keys,
                                     ParseContext &ctx, const JsonPath &parent);
[[nodiscard]] const QList<QLatin1StringView> &releaseDateAliases();

} // namespace xtreamcodes
