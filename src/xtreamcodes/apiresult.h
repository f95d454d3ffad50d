#pragma once

#include "xtreamcodes/parsewarning.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

namespace xtreamcodes {

// One successful HTTP exchange as the fetcher delivers it.
struct RawResponse {
    QByteArray body;
    qint64 size = 0;                 // bytes of body
    QUrl url;                        // the requested address, not the one reached after redirects
    int httpStatus = 0;              // always 200 for a delivered response
    QHash<QString, QString> headers; // names as the server sent them; a repeated name keeps the last value
    qint64 elapsedMs = 0;            // from issuing the request to the end of the reply
};

// What a panel request delivers through its future and its Ready signal.
template <typename T>
struct ApiResult {
    T value{};
    QList<ParseWarning> warnings; // lenient findings in the order raised; empty in strict mode
    QUrl url;                     // the requested address, credentials included: never log it unredacted
    int httpStatus = 0;
    QHash<QString, QString> headers;
    qint64 elapsedMs = 0; // the HTTP exchange only, not the decoding
};

} // namespace xtreamcodes
