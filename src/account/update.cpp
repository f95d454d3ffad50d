// The version check.
#include "account/apiclient.h"

#include "account/private/replyparts.h"
#include "logger/logger.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// In milliseconds, handed to send() as the time limit for the version request.
constexpr int kTimeoutMs = 10000;

// Only a real JSON boolean counts: a missing key, a null, the string "true" or the number 1 all
// give the fallback.
bool boolOr(const QJsonObject &o, const char *key, bool fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : fallback;
}

// Takes a number or a decimal string, so " 1048576 " gives 1048576. A fraction, a text that does
// not parse, a value past 64 bits or another type gives 0, which isValidAppUpdate() refuses as a
// size.
qint64 int64Of(const QJsonValue &v)
{
    if (v.isDouble())
        return v.toInteger();
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

} // namespace

// Does not fail: missing or mistyped fields turn into empty texts, the fallbacks or 0, and the
// verdict is left to isValidAppUpdate().
ApiClient::AppUpdate ApiClient::appUpdateFromJson(const QJsonObject &data)
{
    const auto text = [&](const char *key) { return data.value(QLatin1String(key)).toString(); };
    AppUpdate u;
    u.platform = text("platform");
    u.enabled = boolOr(data, "enabled", true);
    u.latest = text("latest");
    u.force = boolOr(data, "force", false);
    u.url = text("url");
    u.sizeBytes = int64Of(data.value(QLatin1String("size_bytes")));
    // Lower case because kDigest below accepts only a to f.
    u.sha256 = text("sha256").trimmed().toLower();
    u.browserDownload = boolOr(data, "browser_download", false);
    // Anything but an array yields an empty one, so the loop is skipped; entries that are not
    // strings are dropped and the rest keep their order.
    for (const QJsonValue &arg : data.value(QLatin1String("install_args")).toArray())
        if (arg.isString())
            u.installArgs.append(arg.toString());
    u.releasedAt = text("released_at");
    u.notes = text("notes");
    return u;
}

bool ApiClient::isValidAppUpdate(const AppUpdate &update)
{
    // Three numeric parts are required: "1.12.0" passes, "1.12", "v1.12.0" and "1.12.0-beta" do
    // not.
    static const QRegularExpression kVersion(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$"));
    static const QRegularExpression kDigest(QStringLiteral("^[0-9a-f]{64}$"));
    if (!kVersion.match(update.latest).hasMatch() || !update.url.startsWith(QLatin1String("https://")))
        return false;
    // With browserDownload set, neither size nor digest has to be present; otherwise both must be
    // usable, since the download is checked against them.
    return update.browserDownload || (update.sizeBytes >= 1 && kDigest.match(update.sha256).hasMatch());
}

// The reply handler emits either appVersionFetched() or appVersionFailed(), one signal for each
// reply.
void ApiClient::fetchAppVersion()
{
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("update check requesting version info");
    send("GET", "app.version", QStringLiteral("/v1/app/version"), nullptr, Token::Without, kTimeoutMs,
         [this](const ReplyOutcome &outcome, const QByteArray &body) {
             if (!outcome.ok) {
                 qCDebug(logger::lcUpdate()).noquote() << QStringLiteral("update check failed (ignored) code=\"%1\"")
                                                              .arg(account::detail::codeOrDash(outcome.err.code));
                 emit appVersionFailed(outcome.err);
                 return;
             }
             const AppUpdate update = appUpdateFromJson(account::detail::dataOf(body));
             if (isValidAppUpdate(update)) {
                 qCInfo(logger::lcUpdate()).noquote()
                     << QStringLiteral("update check latest=%1 force=%2 size=%3")
                            .arg(update.latest, update.force ? QStringLiteral("true") : QStringLiteral("false"),
                                 QString::number(update.sizeBytes));
                 emit appVersionFetched(update);
                 return;
             }
             qCWarning(logger::lcUpdate()).noquote()
                 << QStringLiteral("update check payload failed validation, ignoring latest=%1 size=%2")
                        .arg(update.latest, QString::number(update.sizeBytes));
             // The request itself went through, so there is no error to pass on; one is built here
             // so that listeners hear of a bad payload through the same signal as a failed
             // request.
             Error err;
             err.kind = BackendError;
             err.fromBackend = true;
             err.code = QStringLiteral("update_payload_invalid");
             err.message = QStringLiteral("Update payload failed validation.");
             emit appVersionFailed(err);
         });
}
