/*
 * Reads and writes one setting under two spellings of its group: a read tries "general/" before
 * "General/", and a write drops the second before it sets the first.
 */
#include "settings/general.h"

#include "settings/keys/general.h"

#include <QSettings>

namespace settings {

QVariant readGeneral(const QSettings &s, const char *name, const QVariant &fallback)
{
    const QString key = QLatin1String(general::kGroup) + QLatin1Char('/') + QLatin1String(name);
    const QVariant value = s.value(key);
    // Only a missing key gives an invalid QVariant, so a stored false or 0 still wins over the
    // fallback.
    if (value.isValid())
        return value;
    return s.value(QLatin1String(general::kQtGroup) + QLatin1Char('/') + QLatin1String(name), fallback);
}

void writeGeneral(QSettings &s, const char *name, const QVariant &value)
{
    s.remove(QLatin1String(general::kQtGroup) + QLatin1Char('/') + QLatin1String(name));
    s.setValue(QLatin1String(general::kGroup) + QLatin1Char('/') + QLatin1String(name), value);
}

} // namespace settings
