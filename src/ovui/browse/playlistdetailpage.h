#pragma once

#include "account/apiclient.h"
#include "xtreamcodes/records.h"

#include <QPointer>
#include <QWidget>

namespace player {
class Player;
}

namespace ovui {

class Text;

// The page of an open playlist; a stand-in for now that shows the playlist's
// name and a way back to the list. It keeps the calls and signals the main
// window uses.
class PlaylistDetailPage : public QWidget {
    Q_OBJECT
public:
    PlaylistDetailPage(ApiClient *api, QWidget *parent = nullptr);

    // The three steps of the start-up pre-warm.
    void ensureBrowser();
    void prewarmDetailOverlay();
    void prewarmPlayers();
    void prepareBrowser();
    // Closes the open playlist; safe with none open.
    void reset();
    // Resets the page when that playlist is the open one.
    void releaseCacheBindings(const QString &publicId);
    void setOverlayArea(QWidget *area);
    void setPrevalidatedInfo(const xtreamcodes::GeneralInformation &info);
    void startLoad(const ApiClient::Playlist &playlist, bool apiSupport);

    [[nodiscard]] ApiClient::Playlist playlist() const { return m_playlist; }
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] ApiClient *api() const { return m_api; }

signals:
    void backToListRequested();
    void allTabsBrowsed();
    void loadSettled();
    void syncStarted();
    void silentSyncActiveChanged(bool active);
    void logoutRequested();
    void inlineFullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void pipDismissRequested(player::Player *player);
    void pipDismissExceptRequested(player::Player *keep);

private:
    ApiClient *m_api = nullptr; // not owned
    ApiClient::Playlist m_playlist;
    xtreamcodes::GeneralInformation m_prevalidated;
    QPointer<QWidget> m_overlayArea;
    bool m_loaded = false;
    Text *m_title = nullptr;
};

} // namespace ovui
