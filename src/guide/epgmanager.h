#pragma once

#include "account/apiclient.h"

#include <QObject>
#include <QString>

namespace guide {

// Keeps one playlist's programme guide current. GUI thread only.
class EpgManager : public QObject {
    Q_OBJECT
public:
    explicit EpgManager(QObject *parent = nullptr);

    // Takes the playlist and its database path; starts nothing.
    void attach(const ApiClient::Playlist &playlist, const QString &dbPath);
    // The playlist's content is ready: start checking the guide.
    void start();
    void detach();

    [[nodiscard]] bool isAttached() const { return m_attached; }
    [[nodiscard]] bool isStarted() const { return m_started; }

signals:
    void started();
    void completed(bool contentChanged);
    void failed(const QString &errorMessage);

private:
    ApiClient::Playlist m_playlist;
    QString m_dbPath;
    bool m_attached = false;
    bool m_started = false;
};

} // namespace guide
