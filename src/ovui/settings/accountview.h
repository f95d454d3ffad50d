#pragma once

#include "xtreamcodes/records.h"

#include <QWidget>

namespace guide {
class EpgManager;
}
namespace storage {
class PlaylistDb;
}

namespace ovui {

class Text;

// The account tab of an open playlist. For now it only names the playlist;
// the per-playlist settings panels come later. isResumeEnabled is real.
class AccountView : public QWidget {
    Q_OBJECT
public:
    explicit AccountView(QWidget *parent = nullptr);

    // "watch/resume_enabled" of the playlist; true when unset or without an identifier.
    [[nodiscard]] static bool isResumeEnabled(const QString &publicId);

    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void setPlaylistContext(const QString &publicId, bool xtream, const xtreamcodes::GeneralInformation &info,
                            const QString &playlistUrl);
    void showFirstTab();

    [[nodiscard]] QString publicId() const { return m_publicId; }
    [[nodiscard]] int firstTabShown() const { return m_firstTabShown; }

signals:
    void epgConfigChanged();

private:
    Text *m_title = nullptr;
    QString m_publicId;
    int m_firstTabShown = 0;
};

} // namespace ovui
