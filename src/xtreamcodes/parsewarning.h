#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace xtreamcodes {

// Warning codes; the texts are part of the log output and of ApiResult.
namespace warningcode {
inline constexpr QLatin1StringView kInvalidJson{"invalid_json"};
inline constexpr QLatin1StringView kMissingObjectField{"missing_object_field"};
inline constexpr QLatin1StringView kAliasConflict{"alias_conflict"};
inline constexpr QLatin1StringView kInvalidBool{"invalid_bool"};
inline constexpr QLatin1StringView kInvalidDateTime{"invalid_datetime"};
inline constexpr QLatin1StringView kInvalidDouble{"invalid_double"};
inline constexpr QLatin1StringView kInvalidInt{"invalid_int"};
inline constexpr QLatin1StringView kIntTruncated{"int_truncated"};
inline constexpr QLatin1StringView kInvalidMap{"invalid_map"};
inline constexpr QLatin1StringView kInvalidList{"invalid_list"};
inline constexpr QLatin1StringView kMapValuesListNormalized{"map_values_list_normalized"};
inline constexpr QLatin1StringView kSingleObjectListNormalized{"single_object_list_normalized"};
inline constexpr QLatin1StringView kInvalidString{"invalid_string"};
inline constexpr QLatin1StringView kListMapNormalized{"list_map_normalized"};
} // namespace warningcode

// One finding of the lenient reading.
struct ParseWarning {
    QString code;    // one of warningcode
    QString path;    // "$", "$[3].category_id", "$.episodes.1[0].info"
    QVariant value;  // the offending JSON value in variant form; empty for missing fields
    QString message;
};

} // namespace xtreamcodes

// Its members move by plain memory copy, so a growing list of thousands of
// warnings reallocates in place instead of moving them one by one.
Q_DECLARE_TYPEINFO(xtreamcodes::ParseWarning, Q_RELOCATABLE_TYPE);

namespace xtreamcodes {

// The parse modes; the configuration carries the number.
enum class ParseMode : int { Lenient = 0, Strict = 1 };
// Any number but Strict's is lenient.
[[nodiscard]] constexpr ParseMode parseModeFrom(int number)
{
    return number == static_cast<int>(ParseMode::Strict) ? ParseMode::Strict : ParseMode::Lenient;
}

// Where a response is decoded; the configuration carries the number.
enum class DecodeMode : int {
    ClientThread = 0, // on the client's thread
    BySize = 1,       // on the global pool when the body is at least asyncDecodeMinBytes
    Pool = 2,         // always on the global pool
};
// Any number but those of BySize and Pool decodes on the client's thread.
[[nodiscard]] constexpr DecodeMode decodeModeFrom(int number)
{
    if (number == static_cast<int>(DecodeMode::BySize))
        return DecodeMode::BySize;
    if (number == static_cast<int>(DecodeMode::Pool))
        return DecodeMode::Pool;
    return DecodeMode::ClientThread;
}

// The four integer parse options of the client configuration. Decoding reads
// parseMode only; the others tell the request pipeline where to decode.
struct ParseOptions {
    int parseMode = static_cast<int>(ParseMode::Lenient); // a ParseMode number
    int asyncDecode = static_cast<int>(DecodeMode::BySize); // a DecodeMode number
    int asyncDecodeMinBytes = 131072;
    int asyncDecodeAltMinBytes = 98304;
};

// Thrown in strict mode at the first warning.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(ParseWarning warning);
    ParseError(const ParseError &) = default;
    ParseError &operator=(const ParseError &) = default;
    ~ParseError() override;

    [[nodiscard]] const char *what() const noexcept override; // the message, UTF-8
    [[nodiscard]] const ParseWarning &warning() const noexcept { return m_warning; }

private:
    ParseWarning m_warning;
};

// State of one document decoding; lives on the decoding thread, never shared.
struct ParseContext {
    ParseOptions options;
    QList<ParseWarning> warnings; // in the order raised

    [[nodiscard]] bool strict() const { return parseModeFrom(options.parseMode) == ParseMode::Strict; }
};

// What a document decoder returns; the pipeline moves it into its ApiResult.
template <typename T>
struct ParseResult {
    T value{};
    QList<ParseWarning> warnings;
};

} // namespace xtreamcodes
