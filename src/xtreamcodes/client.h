#pragma once

#include "xtreamcodes/apiresult.h"
#include "xtreamcodes/records.h"

#include <QFuture>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDateTime;

namespace xtreamcodes {

// What the creator of a panel client fills in; read once at construction.
struct ClientConfig {
    QString baseUrl;     // "scheme://host" of the playlist address
    QString port;        // decimal, empty when the address has none
    QString username;
    QString password;
    QString playlistKey; // the playlist's public identifier: per-playlist user agent and time-out
    int parseMode = 0;   // a ParseMode number: 0 lenient, 1 strict
    int asyncDecode = 1; // a DecodeMode number: 0 client's thread, 1 by body size, 2 always the pool
    int asyncDecodeMinBytes = 131072;   // by body size: bodies this large decode on the pool
    int asyncDecodeAltMinBytes = 98304; // carried along; no request reads it
    QString apiPath = QStringLiteral("player_api.php");
    QString xmltvPath = QStringLiteral("xmltv.php");
    QString getPath = QStringLiteral("get.php");
    QMap<QString, QString> extraQuery;
};

// Client of one account on an Xtream Codes panel. Every request returns its
// future at once and is completed on the client's thread: with the result
// (then the request's Ready signal follows), with a RequestError (then
// requestFailed follows), or cancelled without any signal when the client is
// destroyed first. Call it from the thread it lives on.
class Client : public QObject {
    Q_OBJECT
public:
    explicit Client(const ClientConfig &config, QObject *parent = nullptr);
    ~Client() override;
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    // Listeners of the Ready signals may drop the returned futures.
    // The account's user and server sections (no action).
    QFuture<ApiResult<GeneralInformation>> serverInformation();
    QFuture<ApiResult<QList<Category>>> liveStreamCategories();
    // Without a category (or one without an id) every item of the kind.
    QFuture<ApiResult<QList<LiveStreamItem>>>
    liveStreamItems(const std::optional<Category> &category = std::nullopt);
    QFuture<ApiResult<QList<Category>>> vodCategories();
    QFuture<ApiResult<QList<VodItem>>>
    vodItems(const std::optional<Category> &category = std::nullopt);
    // Throws RequestError at once when the item has no streamId.
    QFuture<ApiResult<VodInfo>> vodInfo(const VodItem &item);
    QFuture<ApiResult<QList<Category>>> seriesCategories();
    QFuture<ApiResult<QList<SeriesItem>>>
    seriesItems(const std::optional<Category> &category = std::nullopt);
    // Throws RequestError at once when the item has no seriesId.
    QFuture<ApiResult<SeriesInfo>> seriesInfo(const SeriesItem &item);

    // Catch-up address; nothing is sent. Throws RequestError when the client's
    // credentials cannot be placed in the address.
    [[nodiscard]] QString timeshiftUrl(int streamId, const QDateTime &start,
                                       qint64 durationMinutes, const QString &extension,
                                       qint64 offsetSeconds) const;

    // Called on the client's thread with the bytes of the answer being
    // received so far, as they arrive (a slow answer that keeps coming is
    // alive). Not a signal: each request still ends in exactly one.
    void setBodyProgressHandler(std::function<void(qint64 received, bool complete)> handler);

signals:
    void serverInformationReady(const xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> &result);
    void liveStreamCategoriesReady(const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &result);
    void vodCategoriesReady(const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &result);
    void seriesCategoriesReady(const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &result);
    void liveStreamItemsReady(const xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>> &result);
    void vodItemsReady(const xtreamcodes::ApiResult<QList<xtreamcodes::VodItem>> &result);
    void vodInfoReady(const xtreamcodes::ApiResult<xtreamcodes::VodInfo> &result);
    void seriesItemsReady(const xtreamcodes::ApiResult<QList<xtreamcodes::SeriesItem>> &result);
    void seriesInfoReady(const xtreamcodes::ApiResult<xtreamcodes::SeriesInfo> &result);
    // endpoint: the request's name ("vodItems"); errorMessage: the text of
    // the RequestError in its future, free of credentials.
    void requestFailed(const QString &endpoint, const QString &errorMessage);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace xtreamcodes
