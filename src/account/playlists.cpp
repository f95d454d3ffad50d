// The account's playlists: list, create, update, delete, and the forced user agents.
#include "account/apiclient.h"

#include "account/private/replyparts.h"
#include "logger/logger.h"
#include "settings/forcedua.h"
#include "settings/publicid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkReply>

namespace {

using account::detail::codeOrDash;
using account::detail::dataOf;

constexpr int kTimeoutMs = 10000;

// A missing key, a null and a value of another type all give an empty string, so callers can't
// tell these cases apart.
QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// Create leaves empty optional texts out; update sends them as null so the service clears them.
enum class Empties { Omit, Null };

// Builds the JSON body for both create and update. The six fields in the initialiser are sent even
// when empty or zero; the three optional texts depend on the mode. With empty notes, Omit leaves
// the "notes" key out, while Null sends "notes": null.
QJsonObject playlistBody(const QString &name, const QString &url, const QString &notes,
                         const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                         const QString &streamFormat, int epgRefreshHours, int epgShiftHours, Empties empties)
{
    QJsonObject body{
        {QStringLiteral("name"), name},
        {QStringLiteral("url"), url},
        {QStringLiteral("epg_source"), epgSource},
        {QStringLiteral("stream_format"), streamFormat},
        {QStringLiteral("epg_refresh_hours"), epgRefreshHours},
        {QStringLiteral("epg_shift_hours"), epgShiftHours},
    };
    // The table holds pointers to the parameters, which avoids copying the strings and is valid
    // because they outlive the loop.
    const std::pair<const char *, const QString *> optional[] = {
        {"notes", &notes}, {"lock_password", &lockPassword}, {"epg_url", &epgUrl}};
    for (const auto &[key, value] : optional) {
        if (!value->isEmpty())
            body.insert(QLatin1String(key), *value);
        else if (empties == Empties::Null)
            body.insert(QLatin1String(key), QJsonValue::Null);
    }
    return body;
}

} // namespace

// Each field falls back to a default instead of failing, so an empty object gives id 0, API
// support on, source "internal", format "ts", a refresh of 24 hours and a shift of 0.
ApiClient::Playlist ApiClient::playlistFromJson(const QJsonObject &o)
{
    Playlist p;
    p.id = o.value(QLatin1String("id")).toInt(0);
    p.publicId = text(o, "public_id");
    // The identifier names settings groups and database files.
    if (!iptv::acceptPublicId(p.publicId, "playlists"))
        p.publicId.clear();
    p.sortId = o.value(QLatin1String("sort_id")).toInt(0);
    p.name = text(o, "name");
    p.url = text(o, "url");
    p.notes = text(o, "notes");
    p.lockPassword = text(o, "lock_password");
    const QJsonValue api = o.value(QLatin1String("api_support"));
    // Only a real JSON boolean counts. A missing key, a null, or a number such as 0 is read as
    // true.
    p.apiSupport = api.isBool() ? api.toBool() : true;
    p.epgUrl = text(o, "epg_url");
    p.epgSource = text(o, "epg_source");
    // The fallback depends on apiSupport, so that field must be read first. With api_support false
    // and no epg_source, the result is "external".
    if (p.epgSource.isEmpty())
        p.epgSource = p.apiSupport ? QStringLiteral("internal") : QStringLiteral("external");
    const QJsonValue format = o.value(QLatin1String("stream_format"));
    // Unlike the source above, an empty string sent by the service is kept here; only a missing or
    // non-string value becomes "ts".
    p.streamFormat = format.isString() ? format.toString() : QStringLiteral("ts");
    // The 24 stands in for a missing or non-integer value; a 0 from the service stays 0.
    p.epgRefreshHours = o.value(QLatin1String("epg_refresh_hours")).toInt(24);
    p.epgShiftHours = o.value(QLatin1String("epg_shift_hours")).toInt(0);
    p.createdAt = text(o, "created_at");
    p.updatedAt = text(o, "updated_at");
    return p;
}

void ApiClient::applyForcedUserAgents(const QJsonObject &data)
{
    // Without a "settings" key the stored agents are left untouched. With the key present but no
    // forced agents in it, as in "settings": {}, four empty texts are stored and replace the
    // earlier ones.
    if (!data.contains(QLatin1String("settings")))
        return;
    const QJsonObject forced = data.value(QLatin1String("settings"))
                                   .toObject()
                                   .value(QLatin1String("forced_user_agents"))
                                   .toObject();
    iptv::forced_ua::ForcedUserAgents agents;
    agents.api = text(forced, "api");
    agents.epg = text(forced, "epg");
    agents.images = text(forced, "images");
    agents.player = text(forced, "player");
    iptv::forced_ua::store(agents);
}

// Ends in playlistsListed or playlistsFailed once the reply handler runs. A successful reply
// without a "playlists" array counts as an empty list, not as a failure.
void ApiClient::listPlaylists()
{
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("fetching playlist list");
    send("GET", "playlists.list", QStringLiteral("/v1/playlists"), nullptr, Token::With, kTimeoutMs,
         [this](const ReplyOutcome &outcome, const QByteArray &body) {
             if (!outcome.ok) {
                 checkSessionInvalidated(outcome.err);
                 qCWarning(logger::lcPlaylists()).noquote()
                     << QStringLiteral("load playlists failed code=\"%1\"").arg(codeOrDash(outcome.err.code));
                 emit playlistsFailed(outcome.err);
                 return;
             }
             const QJsonObject data = dataOf(body);
             // Stored before the signal below, so a receiver of the list already runs with the
             // agents that came in the same reply.
             applyForcedUserAgents(data);
             QList<Playlist> playlists;
             const QJsonArray list = data.value(QLatin1String("playlists")).toArray();
             playlists.reserve(list.size());
             // An entry that is no JSON object isn't skipped: it becomes a playlist made of
             // defaults, with id 0.
             for (const QJsonValue &item : list)
                 playlists.append(playlistFromJson(item.toObject()));
             emit playlistsListed(playlists);
         });
}

void ApiClient::createPlaylist(const QString &name, const QString &url, const QString &notes,
                               const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                               const QString &streamFormat, int epgRefreshHours, int epgShiftHours)
{
    // The id 0 is only a filler, since the create path carries no id.
    sendPlaylistWrite(true, 0, name,
                      playlistBody(name, url, notes, lockPassword, epgUrl, epgSource, streamFormat, epgRefreshHours,
                                   epgShiftHours, Empties::Omit));
}

void ApiClient::updatePlaylist(int id, const QString &name, const QString &url, const QString &notes,
                               const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                               const QString &streamFormat, int epgRefreshHours, int epgShiftHours)
{
    // Null rather than Omit: a text the user has emptied must reach the service as null to be
    // cleared there.
    sendPlaylistWrite(false, id, name,
                      playlistBody(name, url, notes, lockPassword, epgUrl, epgSource, streamFormat, epgRefreshHours,
                                   epgShiftHours, Empties::Null));
}

// Shared by create and update; the creating flag picks the verb, the operation name, the path, the
// log words and the pair of signals. The body belongs to the caller's expression and lives only
// until this call returns.
void ApiClient::sendPlaylistWrite(bool creating, int id, const QString &name, const QJsonObject &body)
{
    qCInfo(logger::lcPlaylists()).noquote()
        << (creating ? QStringLiteral("adding playlist name=\"%1\"") : QStringLiteral("updating playlist name=\"%1\""))
               .arg(name);
    // An update of id 7 becomes PATCH /v1/playlists/7, while a create is POST /v1/playlists.
    const QString path = creating ? QStringLiteral("/v1/playlists") : QStringLiteral("/v1/playlists/%1").arg(id);
    send(creating ? "POST" : "PATCH", creating ? "playlists.create" : "playlists.update", path, &body, Token::With,
         kTimeoutMs, [this, creating, id, name](const ReplyOutcome &outcome, const QByteArray &reply) {
             if (!outcome.ok) {
                 const Error &err = outcome.err;
                 checkSessionInvalidated(err);
                 // All values go in through one arg() call, so a playlist name containing "%3" is
                 // logged as written. That form takes texts only, hence the conversion of the
                 // status.
                 qCWarning(logger::lcPlaylists()).noquote()
                     << QStringLiteral("%1 playlist failed name=\"%2\" code=%3 kind=%4 status=%5")
                            .arg(creating ? QStringLiteral("add") : QStringLiteral("update"), name,
                                 codeOrDash(err.code), Error::kindName(err.kind), QString::number(err.httpStatus));
                 // Only the update failure carries the id, because a playlist that was never
                 // created has none.
                 if (creating)
                     emit playlistCreateFailed(err);
                 else
                     emit playlistUpdateFailed(id, err);
                 return;
             }
             const QJsonObject data = dataOf(reply);
             applyForcedUserAgents(data);
             // The signal carries the playlist as the service returned it, not the values that
             // were sent. If the reply lacks the object, the receiver gets the defaults of
             // playlistFromJson.
             const Playlist playlist = playlistFromJson(data.value(QLatin1String("playlist")).toObject());
             qCInfo(logger::lcPlaylists()).noquote()
                 << QStringLiteral("playlist %1 name=\"%2\"")
                        .arg(creating ? QStringLiteral("added") : QStringLiteral("updated"), playlist.name);
             if (creating)
                 emit playlistCreated(playlist);
             else
                 emit playlistUpdated(playlist);
         });
}

// The reply body is ignored on success, so the id is captured with the handler and handed back in
// both signals. Forced agents aren't refreshed here, unlike after a list or a write.
void ApiClient::deletePlaylist(int id)
{
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("deleting playlist id=%1").arg(id);
    send("DELETE", "playlists.delete", QStringLiteral("/v1/playlists/%1").arg(id), nullptr, Token::With, kTimeoutMs,
         [this, id](const ReplyOutcome &outcome, const QByteArray &) {
             if (!outcome.ok) {
                 const Error &err = outcome.err;
                 checkSessionInvalidated(err);
                 qCWarning(logger::lcPlaylists()).noquote()
                     << QStringLiteral("delete playlist failed id=%1 code=\"%2\" kind=%3 status=%4")
                            .arg(QString::number(id), codeOrDash(err.code), Error::kindName(err.kind),
                                 QString::number(err.httpStatus));
                 emit playlistDeleteFailed(id, err);
                 return;
             }
             qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("playlist deleted id=%1").arg(id);
             emit playlistDeleted(id);
         });
}
