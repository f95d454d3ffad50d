/*
 * Decides whether a panel's trailer text may be passed on: the one-argument overload reads the
 * host list from the settings at every call, and the other tests the text first as a video id,
 * then as an address.
 */
#include "ovui/detail/trailerfilter.h"

#include "logger/logger.h"
#include "settings/keys/trailer.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ovui::detail {

QStringList trailerHosts()
{
    const QString value =
        QSettings().value(QLatin1String(settings::trailer::kHosts), QLatin1String(settings::trailer::kHostsDefault))
            .toString();
    QStringList hosts;
    // Skipping empty parts misses entries made of blanks, hence the second test: "One, ,two" gives
    // "one" and "two".
    for (const QString &host : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString h = host.trimmed().toLower();
        if (!h.isEmpty())
            hosts << h;
    }
    return hosts;
}

QString acceptedTrailer(const QString &text, const QStringList &hosts)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    static const QRegularExpression videoId(u"^[A-Za-z0-9_-]{11}$"_s);
    if (videoId.match(trimmed).hasMatch())
        return trimmed;
    const QUrl url(trimmed, QUrl::StrictMode);
    // The whole host must equal an entry, so a subdomain needs its own.
    if (url.isValid() && url.scheme() == u"https"_s && url.userInfo().isEmpty()
        && hosts.contains(url.host().toLower()))
        return trimmed;
    qCWarning(logger::lcUi()).noquote() << u"trailer rejected url=%1"_s.arg(logger::redactUrl(url));
    return {};
}

QString acceptedTrailer(const QString &text)
{
    return acceptedTrailer(text, trailerHosts());
}

} // namespace ovui::detail
