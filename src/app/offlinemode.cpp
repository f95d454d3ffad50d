#include "app/offlinemode.h"

#include "logger/logger.h"
#include "platform/protect.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace app {

namespace {

constexpr char kFileName[] = "offline_playlists.json";

// Fields that hold secrets in the file: stored protected.
const char *const kSecretKeys[] = {"lock_password", "url", "epg_url"};

QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// nullopt when a value could not be protected: nothing is written then.
std::optional<QJsonObject> toJson(const ApiClient::Playlist &p)
{
    QJsonObject o{
        {QStringLiteral("id"), p.id},
        {QStringLiteral("public_id"), p.publicId},
        {QStringLiteral("sort_id"), p.sortId},
        {QStringLiteral("name"), p.name},
        {QStringLiteral("notes"), p.notes},
        {QStringLiteral("api_support"), p.apiSupport},
        {QStringLiteral("epg_source"), p.epgSource},
        {QStringLiteral("stream_format"), p.streamFormat},
        {QStringLiteral("epg_refresh_hours"), p.epgRefreshHours},
        {QStringLiteral("epg_shift_hours"), p.epgShiftHours},
        {QStringLiteral("created_at"), p.createdAt},
        {QStringLiteral("updated_at"), p.updatedAt},
    };
    const QString *secrets[] = {&p.lockPassword, &p.url, &p.epgUrl};
    for (size_t i = 0; i < std::size(kSecretKeys); ++i) {
        bool ok = false;
        const QString stored = platform::protect(*secrets[i], &ok);
        if (!ok)
            return std::nullopt;
        o.insert(QLatin1String(kSecretKeys[i]), stored);
    }
    return o;
}

// nullopt when a protected value will not decrypt.
std::optional<ApiClient::Playlist> fromJson(const QJsonObject &o)
{
    ApiClient::Playlist p = ApiClient::playlistFromJson(o);
    p.epgSource = text(o, "epg_source"); // no fallback for a missing guide source here
    QString *secrets[] = {&p.lockPassword, &p.url, &p.epgUrl};
    for (QString *secret : secrets) {
        platform::StoredForm form = platform::StoredForm::Empty;
        *secret = platform::unprotect(*secret, &form);
        if (form == platform::StoredForm::Unreadable)
            return std::nullopt;
    }
    return p;
}

} // namespace

OfflineMode *OfflineMode::instance()
{
    static OfflineMode mode;
    return &mode;
}

void OfflineMode::setEnabled(bool value)
{
    if (value == m_enabled)
        return;
    m_enabled = value;
    qCInfo(logger::lcApp()).noquote() << QStringLiteral("offline mode %1").arg(value ? QStringLiteral("enabled")
                                                                                      : QStringLiteral("disabled"));
    emit changed(value);
}

QString OfflineMode::cacheFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(kFileName);
}

bool OfflineMode::hasCachedPlaylists()
{
    return QFile::exists(cacheFilePath());
}

QList<ApiClient::Playlist> OfflineMode::loadCachedPlaylists()
{
    const QString path = cacheFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("offline cache parse failed file=\"%1\" error=\"%2\"").arg(path, parseError.errorString());
        return {};
    }
    QList<ApiClient::Playlist> playlists;
    const QJsonArray list = doc.array();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (std::optional<ApiClient::Playlist> p = fromJson(list.at(i).toObject()))
            playlists.append(*p);
        else
            qCWarning(logger::lcPlaylists()).noquote()
                << QStringLiteral("offline cache entry skipped index=%1 reason=unreadable_secret").arg(i);
    }
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("loaded count=%1").arg(playlists.size());
    return playlists;
}

void OfflineMode::saveCachedPlaylists(const QList<ApiClient::Playlist> &playlists)
{
    const QString path = cacheFilePath();
    QJsonArray list;
    for (const ApiClient::Playlist &p : playlists) {
        const std::optional<QJsonObject> o = toJson(p);
        if (!o) {
            // Never in the clear: the last good copy stays.
            qCWarning(logger::lcPlaylists()).noquote()
                << QStringLiteral("cache write failed file=\"%1\" error=\"%2\"")
                       .arg(path, QStringLiteral("secrets could not be protected"));
            return;
        }
        list.append(*o);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("write open failed file=\"%1\" error=\"%2\"").arg(path, file.errorString());
        return;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = QJsonDocument(list).toJson(QJsonDocument::Compact);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("cache write failed file=\"%1\" error=\"%2\"").arg(path, file.errorString());
        return;
    }
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("saved count=%1").arg(playlists.size());
}

bool OfflineMode::clearCachedPlaylists()
{
    const QString path = cacheFilePath();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.remove()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("offline cache clear failed file=\"%1\" error=\"%2\"").arg(path, file.errorString());
        return false;
    }
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("offline cache cleared");
    return true;
}

} // namespace app
