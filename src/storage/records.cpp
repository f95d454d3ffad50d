#include "storage/records.h"

namespace storage {

namespace {
constexpr QLatin1StringView kKindTexts[] = {QLatin1StringView("live"), QLatin1StringView("movie"),
                                            QLatin1StringView("series")};
} // namespace

std::optional<ContentKind> contentKindFrom(const QString &text)
{
    for (int i = 0; i < 3; ++i) {
        if (text == kKindTexts[i])
            return static_cast<ContentKind>(i);
    }
    return std::nullopt;
}

QLatin1StringView contentKindText(ContentKind kind)
{
    return kKindTexts[static_cast<int>(kind)];
}

SortCode sortCodeFrom(int code)
{
    return code >= 0 && code <= static_cast<int>(SortCode::NameZa) ? static_cast<SortCode>(code) : SortCode::Own;
}

QString categoryTypeFor(const QString &type)
{
    if (type == QLatin1String("movie"))
        return QStringLiteral("vod");
    return type;
}

QString categoryTypeSql(const QString &column)
{
    return QStringLiteral("(CASE %1").arg(column) + QStringLiteral(" WHEN '%1' THEN '%2'").arg(
               QStringLiteral("movie"), QStringLiteral("vod"))
        + QStringLiteral(" ELSE %1 END)").arg(column);
}

} // namespace storage
