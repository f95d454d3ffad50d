#pragma once

#include <QObject>
#include <QString>

// The account-service client. The playlist session only carries a pointer to
// it for the screens and reads the playlist record.
class ApiClient : public QObject {
    Q_OBJECT
public:
    // One playlist of the account, copied by value.
    struct Playlist {
        int id = 0;
        QString publicId; // names the playlist's database file and settings groups
        int sortId = 0;
        QString name;
        QString url; // panel address with its credentials, or an M3U address
        QString notes;
        QString lockPassword; // empty: not locked
        bool apiSupport = true;
        QString epgUrl;
        QString epgSource = QStringLiteral("internal"); // "internal" or "external"
        QString streamFormat = QStringLiteral("ts");
        int epgRefreshHours = 24;
        int epgShiftHours = 0;
        QString createdAt;
        QString updatedAt;

        bool operator==(const Playlist &) const = default;
    };

    explicit ApiClient(QObject *parent = nullptr);
};
