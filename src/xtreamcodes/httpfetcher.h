#pragma once

#include "xtreamcodes/apiresult.h"

#include <QFuture>
#include <QObject>
#include <QString>

class QUrl;

namespace xtreamcodes {

// Sends one GET of the api kind per call through the calling thread's HTTP
// client. Lives on, and must be called from, its owner's thread; replies
// still in flight are aborted when it is destroyed and their futures end
// cancelled.
class HttpFetcher : public QObject {
    Q_OBJECT
public:
    explicit HttpFetcher(const QString &playlistKey, QObject *parent = nullptr);

    // Only status 200 succeeds; any other status, a network error or a body
    // past the panel reply cap (the api config's maxBodyBytes, aborted as it
    // arrives) completes the future with a RequestError whose text carries no
    // credentials.
    [[nodiscard]] QFuture<RawResponse> fetch(const QUrl &url);

    [[nodiscard]] QString playlistKey() const { return m_playlistKey; }

signals:
    // Bytes of a body received so far, as they arrive; a slow answer that
    // keeps coming is alive. `complete` marks the whole body in, just before
    // the answer is handed on to be decoded.
    void bodyProgress(qint64 received, bool complete);

private:
    QString m_playlistKey;
};

} // namespace xtreamcodes
