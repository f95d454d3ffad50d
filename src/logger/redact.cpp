#include "logger/logger.h"

#include "settings/keys/net.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QUrl>

namespace logger {

namespace {

const QString kStars = QStringLiteral("***");

QString decodedLower(QStringView encoded)
{
    return QUrl::fromPercentEncoding(encoded.toUtf8()).toLower();
}

bool isSecretKeyText(const QString &lowerKey)
{
    static const char *const kExact[] = {"username", "user",   "password",      "pass",
                                         "pwd",      "auth",   "authorization", "apikey",
                                         "api_key",  "token",  "access_token",  "id_token",
                                         "secret",   "signature"};
    for (const char *k : kExact) {
        if (lowerKey == QLatin1String(k))
            return true;
    }
    return lowerKey.contains(QLatin1String("token")) || lowerKey.contains(QLatin1String("secret"))
        || lowerKey.contains(QLatin1String("password"));
}

// Masks the value of every secret "key=value" item of an encoded text. An item
// begins at the start (when atStart) or after one of starts; its value ends at
// one of ends. With bareKeys a secret key without "=" gets "=mask" as well.
bool maskItems(QString &text, QStringView starts, QStringView ends, bool atStart, bool bareKeys,
               const QString &mask)
{
    bool changed = false;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    bool itemStart = atStart;
    while (i < text.size()) {
        if (!itemStart) {
            const QChar c = text.at(i);
            out += c;
            ++i;
            itemStart = starts.contains(c);
            continue;
        }
        itemStart = false;
        qsizetype k = i;
        while (k < text.size() && text.at(k) != u'=' && !ends.contains(text.at(k))
               && !starts.contains(text.at(k)))
            ++k;
        const QStringView key = QStringView(text).mid(i, k - i);
        const bool secret = !key.isEmpty() && isSecretKeyText(decodedLower(key));
        if (k < text.size() && text.at(k) == u'=') {
            qsizetype v = k + 1;
            while (v < text.size() && !ends.contains(text.at(v)))
                ++v;
            out += key;
            out += u'=';
            if (secret) {
                const QStringView value = QStringView(text).mid(k + 1, v - k - 1);
                changed = changed || value != mask;
                out += mask;
            } else {
                out += QStringView(text).mid(k + 1, v - k - 1);
            }
            i = v;
        } else {
            out += key;
            if (secret && bareKeys) {
                out += u'=';
                out += mask;
                changed = true;
            }
            i = k;
        }
    }
    if (changed)
        text = out;
    return changed;
}

bool maskUserInfo(QUrl &url, const QString &mask)
{
    bool changed = false;
    if (!url.userName().isEmpty()) {
        url.setUserName(mask);
        changed = true;
    }
    if (!url.password().isEmpty()) {
        url.setPassword(mask);
        changed = true;
    }
    return changed;
}

bool isPlainNumberFile(const QString &segment)
{
    static const QRegularExpression kId(QStringLiteral("^[0-9]+(\\.[A-Za-z0-9]+)?$"));
    return kId.match(segment).hasMatch();
}

// Panel stream addresses carry the account in the path:
// /live/U/P/1.ts (and movie, series, timeshift, hls), /hlsr/<token>/U/P/..., the
// short live form /U/P/1, and any segment equal to a credential of the query.
bool maskPath(QString &path, const QStringList &credentials, const QString &mask)
{
    QStringList segments = path.split(u'/');
    QStringList plain;
    plain.reserve(segments.size());
    for (const QString &s : segments)
        plain.append(QUrl::fromPercentEncoding(s.section(u';', 0, 0).toUtf8()));

    bool changed = false;
    const auto hide = [&](qsizetype i) {
        if (i < segments.size() && !segments.at(i).isEmpty() && segments.at(i) != mask) {
            // Matrix parameters after ";" are masked item by item below.
            const qsizetype semi = segments.at(i).indexOf(u';');
            segments[i] = semi < 0 ? mask : mask + segments.at(i).mid(semi);
            changed = true;
        }
    };

    bool formFound = false;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString form = plain.at(i).toLower();
        if (form == u"hlsr" && i + 1 < segments.size()) {
            for (qsizetype j = i + 1; j <= i + 3; ++j)
                hide(j);
            i += 3;
            formFound = true;
        } else if ((form == u"live" || form == u"movie" || form == u"series" || form == u"timeshift"
                    || form == u"hls")
                   && i + 2 < segments.size()) {
            hide(i + 1);
            hide(i + 2);
            i += 2;
            formFound = true;
        }
    }

    // segments[0] is the empty text before the leading slash.
    if (!formFound && segments.size() == 4 && segments.at(0).isEmpty() && !plain.at(1).isEmpty()
        && !plain.at(2).isEmpty() && isPlainNumberFile(plain.at(3))) {
        hide(1);
        hide(2);
    }

    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (!plain.at(i).isEmpty() && credentials.contains(plain.at(i)))
            hide(i);
    }

    if (changed)
        path = segments.join(u'/');
    return maskItems(path, u";&/", u";&/", false, false, mask) || changed;
}

QStringList queryCredentials(const QString &encodedQuery)
{
    QStringList values;
    for (const QString &item : encodedQuery.split(u'&')) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = decodedLower(QStringView(item).left(eq));
        if (key == u"username" || key == u"password" || key == u"user" || key == u"pass") {
            const QString value = QUrl::fromPercentEncoding(item.mid(eq + 1).toUtf8());
            if (!value.isEmpty())
                values.append(value);
        }
    }
    return values;
}

// Masks a copy of a parsed address; false when nothing needed hiding.
bool maskUrl(QUrl &url, const QString &mask)
{
    bool changed = maskUserInfo(url, mask);

    QString query = url.query(QUrl::FullyEncoded);
    QString path = url.path(QUrl::FullyEncoded);
    if (maskPath(path, queryCredentials(query), mask)) {
        url.setPath(path, QUrl::TolerantMode);
        changed = true;
    }
    if (url.hasQuery() && maskItems(query, u"&;", u"&;", true, true, mask)) {
        url.setQuery(query, QUrl::TolerantMode);
        changed = true;
    }
    if (url.hasFragment()) {
        QString fragment = url.fragment(QUrl::FullyEncoded);
        if (maskItems(fragment, u"&;?/", u"&;?/", true, false, mask)) {
            url.setFragment(fragment, QUrl::TolerantMode);
            changed = true;
        }
    }
    return changed;
}

// "panel.example:8080/get.php?..." or "jo:pw@host/x" typed without "http://":
// QUrl reads the host as a scheme or a path, so it is read again with one.
bool looksSchemeless(const QString &text)
{
    if (text.contains(QLatin1String("://")) || text.startsWith(u'/'))
        return false;
    static const QRegularExpression kAuthority(QStringLiteral(
        "^(?:[^@/?#\\s]*@)?(?:\\[[0-9A-Fa-f:.]+\\]|[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*)(?::[0-9]{1,5})?(?=[/?#;]|$)"));
    const QRegularExpressionMatch m = kAuthority.match(text);
    if (!m.hasMatch())
        return false;
    const QString authority = m.captured(0);
    static const QStringList kSchemes{QStringLiteral("mailto:"), QStringLiteral("data:"),
                                      QStringLiteral("urn:"),    QStringLiteral("about:"),
                                      QStringLiteral("file:"),   QStringLiteral("magnet:")};
    for (const QString &s : kSchemes) {
        if (text.startsWith(s, Qt::CaseInsensitive))
            return false;
    }
    const QString host = authority.section(u'@', -1).section(u':', 0, 0);
    return authority.contains(u'@') || authority.contains(u':') || host.contains(u'.')
        || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

// Masked text of one address; null when nothing needed hiding.
QString maskAddressText(const QString &text, const QString &mask, QUrl::FormattingOptions format)
{
    const bool schemeless = looksSchemeless(text);
    QUrl url(schemeless ? QStringLiteral("http://") + text : text, QUrl::TolerantMode);
    if (!url.isValid())
        return mask; // cannot be read, so nothing of it can be shown safely
    if (!maskUrl(url, mask))
        return QString();
    // Without a scheme "***:***@" would read as a scheme; one mask reads as a path.
    if (schemeless && !url.userInfo().isEmpty())
        url.setUserInfo(mask);
    QString out = url.toString(format);
    if (schemeless)
        out.remove(0, 7);
    return out;
}

// Closing punctuation of a sentence is not part of the address before it.
qsizetype trimmedAddressLength(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0) {
        const QChar c = text.at(n - 1);
        if (QStringView(u".,:;!?'").contains(c)) {
            --n;
            continue;
        }
        const QChar open = c == u')' ? u'(' : c == u']' ? u'[' : c == u'}' ? u'{' : QChar();
        if (!open.isNull() && text.left(n).count(open) < text.left(n).count(c)) {
            --n;
            continue;
        }
        break;
    }
    return n;
}

// "Bearer <token>" anywhere, and the credentials of an "Authorization:"
// header line of another scheme ("Basic <base64>"); the scheme word is kept.
QString maskAuthorization(const QString &text, const QString &mask)
{
    struct Rule {
        QLatin1String hint; // cheap test first: most texts hold neither word
        QRegularExpression pattern;
    };
    static const Rule kRules[] = {
        {QLatin1String("bearer"), QRegularExpression(QStringLiteral("\\bbearer\\s+([A-Za-z0-9._~+/-]+=*)"),
                                                     QRegularExpression::CaseInsensitiveOption)},
        {QLatin1String("authorization"),
         QRegularExpression(
             QStringLiteral("\\bauthorization\\s*:\\s*(?!bearer\\s)(?:[A-Za-z]+\\s+(?=[^\\s\"',;]))?([^\\s\"',;]+)"),
             QRegularExpression::CaseInsensitiveOption)},
    };
    QString out = text;
    for (const Rule &rule : kRules) {
        if (!out.contains(rule.hint, Qt::CaseInsensitive))
            continue;
        QString masked;
        qsizetype last = 0;
        auto it = rule.pattern.globalMatch(out);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            masked += QStringView(out).mid(last, m.capturedStart(1) - last);
            masked += mask;
            last = m.capturedEnd(1);
        }
        if (last > 0) {
            masked += QStringView(out).mid(last);
            out = masked;
        }
    }
    return out;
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

bool isSecretQueryKey(const QString &key)
{
    return isSecretKeyText(decodedLower(key));
}

QUrl redactedUrl(const QUrl &url)
{
    const QString text = url.toString();
    if (looksSchemeless(text)) {
        const QString masked = maskAddressText(text, kStars, QUrl::PrettyDecoded);
        return masked.isNull() ? url : QUrl(masked, QUrl::TolerantMode);
    }
    QUrl copy = url;
    return maskUrl(copy, kStars) ? copy : url;
}

QString redactUrl(const QUrl &url)
{
    const QString text = url.toString();
    if (looksSchemeless(text)) {
        const QString masked = maskAddressText(text, kStars, QUrl::PrettyDecoded);
        return masked.isNull() ? text : masked;
    }
    QUrl copy = url;
    return maskUrl(copy, kStars) ? copy.toString() : text;
}

QString redactTextWithMask(const QString &original, const QString &mask)
{
    // An address with a scheme, or a host with a dot (or localhost, an IPv6
    // literal, a user info) followed by a port, path, query or fragment.
    static const QRegularExpression kAddress(QStringLiteral(
        "[A-Za-z][A-Za-z0-9+.-]*://[^\\s\"'<>`]+"
        "|(?<![\\w.%+@-])(?:[^\\s\"'<>`/@?#=,]+@)?"
        "(?:\\[[0-9A-Fa-f:.]+\\]|localhost|(?:[A-Za-z0-9-]+\\.)+[A-Za-z0-9-]+)"
        "(?::[0-9]{1,5})?[/?#;][^\\s\"'<>`]*"));
    // Outside any address: "?pass=x", "&token=y" items of an address fragment.
    static const QRegularExpression kLooseItem(
        QStringLiteral("([?&;])([^\\s\"'<>`=&;?#]+)=([^\\s\"'<>`&;#]*)"));

    const auto maskLoose = [&mask](QStringView part) {
        QString out;
        qsizetype last = 0;
        auto it = kLooseItem.globalMatch(part);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (!isSecretQueryKey(m.captured(2)))
                continue;
            out += part.mid(last, m.capturedStart(3) - last);
            out += mask;
            last = m.capturedEnd(3);
        }
        out += part.mid(last);
        return out;
    };

    QString out;
    qsizetype last = 0;
    // Header credentials first: a token with a dot and a slash would
    // otherwise read as an address with nothing to hide.
    const QString text = maskAuthorization(original, mask);
    auto it = kAddress.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype start = m.capturedStart();
        const qsizetype length = trimmedAddressLength(m.capturedView());
        if (length == 0)
            continue;
        out += maskLoose(QStringView(text).mid(last, start - last));
        const QString address = text.mid(start, length);
        const QString masked = maskAddressText(address, mask, QUrl::PrettyDecoded | QUrl::EncodeSpaces);
        out += masked.isNull() ? address : masked;
        last = start + length;
    }
    out += maskLoose(QStringView(text).mid(last));
    return out;
}

QString redactText(const QString &text)
{
    return redactTextWithMask(text, kStars);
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
