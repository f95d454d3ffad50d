/*
 * Converts kind texts to enum values and back, maps content kinds to category types, and turns
 * plain sort numbers into sort codes. Both kind enums index one text table by their number, so its
 * order must follow theirs.
 */
#include "storage/records.h"

#include <iterator>

namespace storage {

namespace {
// MediaKind's order; the first three are ContentKind's.
constexpr QLatin1StringView kKindTexts[] = {QLatin1StringView("live"), QLatin1StringView("movie"),
                                            QLatin1StringView("series"), QLatin1StringView(),
                                            QLatin1StringView("episode")};
constexpr int kContentKinds = 3;
} // namespace

std::optional<ContentKind> contentKindFrom(const QString &text)
{
    for (int i = 0; i < kContentKinds; ++i) {
        if (text == kKindTexts[i])
            return static_cast<ContentKind>(i);
    }
    return std::nullopt;
}

std::optional<MediaKind> mediaKindFrom(const QString &text)
{
    // Timeshift's slot in the table is empty, so without this test an empty text would match index
    // 3 and come back as Timeshift.
    if (text.isEmpty())
        return std::nullopt;
    for (int i = 0; i < int(std::size(kKindTexts)); ++i) {
        if (text == kKindTexts[i])
            return static_cast<MediaKind>(i);
    }
    return std::nullopt;
}

QLatin1StringView mediaKindText(MediaKind kind)
{
    return kKindTexts[static_cast<int>(kind)];
}

QLatin1StringView contentKindText(ContentKind kind)
{
    return kKindTexts[static_cast<int>(kind)];
}

SortCode sortCodeFrom(int code)
{
    // NameZa must stay the highest code: 6 gives NameZa, while 7 and -1 give Own.
    return code >= 0 && code <= static_cast<int>(SortCode::NameZa) ? static_cast<SortCode>(code) : SortCode::Own;
}

// Categories name the movie kind "vod".
constexpr QLatin1StringView kMovieCategoryType("vod");

QString categoryTypeFor(const QString &type)
{
    if (type == contentKindText(ContentKind::Movie))
        return kMovieCategoryType;
    return type;
}

QString categoryTypeSql(const QString &column)
{
    // For the column c.type this yields (CASE c.type WHEN 'movie' THEN 'vod' ELSE c.type END).
    return QStringLiteral("(CASE %1 WHEN '%2' THEN '%3' ELSE %1 END)")
        .arg(column, contentKindText(ContentKind::Movie), kMovieCategoryType);
}

} // namespace storage
