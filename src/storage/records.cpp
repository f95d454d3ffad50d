#include "storage/records.h"

namespace storage {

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
