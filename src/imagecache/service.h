#pragma once

#include <QObject>
#include <QString>

namespace imagecache {

// The process-wide image cache; GUI thread only.
class Service : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static Service *instance();

    // Images fetched from now on use this playlist's request settings.
    void setPlaylistKey(const QString &key);
    [[nodiscard]] QString playlistKey() const { return m_playlistKey; }

private:
    Service() = default;

    QString m_playlistKey;
};

} // namespace imagecache
