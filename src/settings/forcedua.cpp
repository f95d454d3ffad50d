/*
 * Keeps four user-agent overrides, one settings key per part, and reads them back by part name. A
 * part is stored as trimmed, non-empty text or has no key at all, so value() returns an empty
 * string for one that was cleared.
 */
#include "settings/forcedua.h"

#include "logger/logger.h"
#include "settings/keys/forced_ua.h"
#include "settings/private/settingskeeper.h"

#include <QSettings>

namespace iptv::forced_ua {

namespace {
namespace keys = ::settings::forced_ua;
}

QString key(const QString &part)
{
    return QLatin1String(keys::kGroup) + QLatin1Char('/') + part;
}

// Returns a fragment for the log, not the stored text: part x with " Foo/1 " stores Foo/1 and
// returns x="Foo/1".
QString storePart(QSettings &settings, const QString &part, const QString &value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) {
        // Blank input removes the key, so clearing a field drops an earlier override.
        settings.remove(key(part));
        return part + QStringLiteral("=<none>");
    }
    settings.setValue(key(part), trimmed);
    return QStringLiteral("%1=\"%2\"").arg(part, trimmed);
}

void store(const ForcedUserAgents &agents)
{
    QSettings s;
    detail::keepParsed(s);
    const QString api = storePart(s, QLatin1String(keys::kApi), agents.api);
    const QString epg = storePart(s, QLatin1String(keys::kEpg), agents.epg);
    const QString images = storePart(s, QLatin1String(keys::kImages), agents.images);
    const QString player = storePart(s, QLatin1String(keys::kPlayer), agents.player);
    // Only the log line depends on verbosity; the four settings are already updated above.
    if (logger::isVerbose()) {
        qCDebug(logger::lcVerbose()).noquote()
            << QStringLiteral("forced user-agents stored %1 %2 %3 %4").arg(api, epg, images, player);
    }
}

QString value(const QString &part)
{
    if (part.isEmpty())
        return {};
    const QSettings s;
    detail::keepParsed(s);
    return s.value(key(part)).toString();
}

} // namespace iptv::forced_ua
