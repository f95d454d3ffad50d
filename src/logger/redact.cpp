#include "logger/logger.h"

#include "settings/keys/net.h"

#include <QSettings>
#include <QStringList>
#include <QUrl>

namespace logger {

namespace {

const QLatin1String kMask("***");

bool isSecretKey(const QString &encodedKey)
{
    static const char *const kKeys[] = {"token",  "access_token", "id_token", "api_key",
                                        "secret", "signature",    "username", "password"};
    const QString key = QUrl::fromPercentEncoding(encodedKey.toUtf8()).toLower();
    for (const char *k : kKeys) {
        if (key == QLatin1String(k))
            return true;
    }
    return false;
}

// Works on the encoded query so that untouched items keep their exact bytes.
bool maskQuery(QUrl &url)
{
    if (!url.hasQuery())
        return false;
    QStringList items = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
    bool changed = false;
    for (QString &item : items) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? item : item.left(eq);
        if (!isSecretKey(key))
            continue;
        const QString masked = key + QLatin1Char('=') + kMask;
        if (item != masked) {
            item = masked;
            changed = true;
        }
    }
    if (changed)
        url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return changed;
}

bool maskUserInfo(QUrl &url)
{
    bool changed = false;
    if (!url.userName().isEmpty()) {
        url.setUserName(kMask);
        changed = true;
    }
    if (!url.password().isEmpty()) {
        url.setPassword(kMask);
        changed = true;
    }
    return changed;
}

// Panel stream addresses carry the account in the path: /live/USER/PASS/1.ts and the like.
bool maskCredentialPath(QUrl &url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    QStringList segments = path.split(QLatin1Char('/'));
    // segments[0] is the empty text before the leading slash.
    if (segments.size() < 4 || !segments.at(0).isEmpty())
        return false;
    static const char *const kForms[] = {"live", "movie", "series", "timeshift"};
    const QString form = segments.at(1).toLower();
    bool isForm = false;
    for (const char *f : kForms)
        isForm = isForm || form == QLatin1String(f);
    if (!isForm || segments.at(2).isEmpty() || segments.at(3).isEmpty())
        return false;
    segments[2] = kMask;
    segments[3] = kMask;
    url.setPath(segments.join(QLatin1Char('/')), QUrl::StrictMode);
    return true;
}

QString serviceDomain()
{
    // Read once: the check runs for every request and the domain never changes at run time.
    static const QString domain = [] {
        QString value = QSettings()
                            .value(QLatin1String(settings::net::kServiceDomain),
                                   QLatin1String(settings::net::kServiceDomainDefault))
                            .toString()
                            .trimmed()
                            .toLower();
        while (value.startsWith(QLatin1Char('.')))
            value.remove(0, 1);
        return value;
    }();
    return domain;
}

} // namespace

QString redactUrl(const QUrl &url)
{
    QUrl copy = url;
    bool changed = maskUserInfo(copy);
    changed = maskCredentialPath(copy) || changed;
    changed = maskQuery(copy) || changed;
    return changed ? copy.toString() : url.toString();
}

bool isServiceHost(const QString &host)
{
    const QString domain = serviceDomain();
    if (domain.isEmpty())
        return false;
    const QString h = host.trimmed().toLower();
    return h == domain || h.endsWith(QLatin1Char('.') + domain);
}

} // namespace logger
