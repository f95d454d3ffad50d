/*
 * Builds libVLC options from a stored channel row and lays them over the options of its playlist.
 * Both steps work on ":name=value" strings, and the merge compares names only. The result lists
 * the playlist's remaining options first and the entry's own after them.
 */
#include "app/streamoptions.h"

#include "storage/records.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Stored header key (the reader drops an "http-" prefix) to libVLC option.
struct SafeOption {
    const char *storedKey;
    const char *option;
};

constexpr SafeOption kSafe[] = {
    {"network-caching", "network-caching"}, {"live-caching", "live-caching"},
    {"reconnect", "http-reconnect"},        {"continuous", "http-continuous"},
    {"adaptive-logic", "adaptive-logic"},   {"adaptive-maxwidth", "adaptive-maxwidth"},
    {"adaptive-maxheight", "adaptive-maxheight"},
};

// One option per string; a line break would not start another option in
// libVLC, but it has no place in a header value either.
bool clean(const QString &value)
{
    return !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')) && !value.contains(QChar(0));
}

// The name of a ":name=value" option.
QString optionName(const QString &option)
{
    // For ":network-caching=1000" the sign is at 16, so 15 characters after the colon are taken.
    // Without a sign the length is -1, which takes the rest.
    const qsizetype equals = option.indexOf(QLatin1Char('='));
    return option.mid(1, equals < 0 ? -1 : equals - 1);
}

} // namespace

QStringList m3uEntryMediaOptions(const storage::M3uChannelRow &row)
{
    QStringList out;
    if (!row.httpUserAgent.isEmpty() && clean(row.httpUserAgent))
        out << u":http-user-agent="_s + row.httpUserAgent;
    if (!row.httpReferrer.isEmpty() && clean(row.httpReferrer))
        out << u":http-referrer="_s + row.httpReferrer;
    // Text that is not a JSON object gives an empty object, and the loop below then adds nothing.
    const QJsonObject headers = QJsonDocument::fromJson(row.httpHeadersJson.toUtf8()).object();
    // Walking the table instead of the headers keeps unknown keys out and fixes the order of the
    // options.
    for (const SafeOption &safe : kSafe) {
        const QJsonValue value = headers.value(QLatin1String(safe.storedKey));
        // A JSON number is skipped; only strings pass. Both placeholders are filled by one arg()
        // call, so a "%1" inside the value stays as it is.
        if (value.isString() && clean(value.toString()))
            out << u":%1=%2"_s.arg(QLatin1String(safe.option), value.toString());
    }
    return out;
}

QStringList withEntryMediaOptions(const QStringList &playlistOptions, const QStringList &entryOptions,
                                  bool agentForced)
{
    const QString agent = QStringLiteral("http-user-agent");
    QStringList own;
    QSet<QString> names;
    for (const QString &option : entryOptions) {
        const QString name = optionName(option);
        // The skipped agent is not added to names either, otherwise the playlist's agent would be
        // dropped below.
        if (agentForced && name == agent)
            continue;
        own << option;
        names.insert(name);
    }
    QStringList out;
    for (const QString &option : playlistOptions)
        if (!names.contains(optionName(option)))
            out << option;
    return out + own;
}

} // namespace app
