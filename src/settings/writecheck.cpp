#include "settings/writecheck.h"

#include "logger/logger.h"

#include <QSettings>

namespace iptv {

bool settingsWritten(QSettings &s, const char *what)
{
    s.sync();
    const QSettings::Status status = s.status();
    if (status == QSettings::NoError)
        return true;
    qCWarning(logger::lcSystem()).noquote()
        << QStringLiteral("settings not saved what=%1 status=%2 file=\"%3\"")
               .arg(QLatin1StringView(what),
                    status == QSettings::AccessError ? QStringLiteral("access") : QStringLiteral("format"),
                    s.fileName());
    return false;
}

} // namespace iptv
