/*
 * Compares versions number by number, so "4.10.0" is newer than "4.9.2", which a text comparison
 * would get wrong.
 */
#include "shell/versioncompare.h"

#include <QStringList>

namespace shell {

namespace {

int component(const QStringList &parts, int index)
{
    // Past the end value() gives an empty string, which fails to convert and counts as 0.
    bool ok = false;
    const int value = parts.value(index).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

bool isNewerVersion(const QString &latest, const QString &current)
{
    const QStringList a = latest.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList b = current.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int i = 0; i < 3; ++i) {
        const int x = component(a, i);
        const int y = component(b, i);
        if (x != y)
            return x > y;
    }
    return false;
}

} // namespace shell
