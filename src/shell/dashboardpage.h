#pragma once

#include "account/apiclient.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/records.h"

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVariantAnimation;
class DashboardLogoCover;

namespace ovui {
class AttentionBeacon;
class Button;
class EmptyState;
class GuidanceArrow;
class IconButton;
class PlaylistCarousel;
class Spinner;
class Text;
} // namespace ovui

// The signed-in home page: the account's playlists as a row of cards, with
// start-up logo, loading, list, empty and error views. It fetches nothing by
// itself: it answers every list ApiClient delivers, keeps the offline copy of
// the last one, and opens a playlist only after its password gate and, for a
// panel playlist while online, the provider's account check. GUI thread only.
class DashboardPage : public QWidget {
    Q_OBJECT
public:
    DashboardPage(ApiClient *api, QWidget *parent = nullptr);
    ~DashboardPage() override;

    void showStartupLogo();
    void fadeOutStartupLogo();
    void showUnreachableError();
    void showMaintenanceError();
    // (id, name) of each listed playlist, in order.
    [[nodiscard]] QList<QPair<int, QString>> playlistEntries() const;
    // Forgets the signed-out account's playlists and their cards.
    void clearPlaylists();
    // The card-click flow for that id.
    void openPlaylist(int playlistId);

    // Asks for the lock password of a protected playlist until it is right or
    // the user cancels; true at once for an unprotected one. action: the
    // translated verb of the prompt ("open", "edit", "delete").
    [[nodiscard]] static bool passwordGate(QWidget *parent, const ApiClient::Playlist &playlist,
                                           const QString &action);
    // The provider's refusal as the user sees it: title and text.
    [[nodiscard]] static QPair<QString, QString> openRefusalTexts(const xtreamcodes::GeneralInformation &answer);
    static void showOpenRefusal(QWidget *parent, const ApiClient::Playlist &playlist,
                                const xtreamcodes::GeneralInformation &answer);
    // The account check's client settings for a playlist address.
    [[nodiscard]] static xtreamcodes::ClientConfig providerCheckConfig(const ApiClient::Playlist &playlist);

    [[nodiscard]] const QList<ApiClient::Playlist> &playlists() const { return m_playlists; }
    [[nodiscard]] ovui::PlaylistCarousel *carousel() const { return m_carousel; }
    [[nodiscard]] QWidget *loadingView() const { return m_loadingView; }
    [[nodiscard]] QWidget *emptyView() const { return m_emptyView; }
    [[nodiscard]] QWidget *errorView() const { return m_errorView; }
    [[nodiscard]] QWidget *listView() const { return m_listView; }
    [[nodiscard]] QWidget *logoCover() const;
    [[nodiscard]] QPushButton *addButton() const { return m_addButton; }
    [[nodiscard]] ovui::Button *retryButton() const { return m_retryButton; }
    [[nodiscard]] ovui::Button *offlineButton() const { return m_offlineButton; }
    [[nodiscard]] ovui::Text *errorTitle() const { return m_errorTitle; }
    [[nodiscard]] ovui::Text *errorText() const { return m_errorText; }
    [[nodiscard]] ovui::Text *subtitle() const { return m_subtitle; }
    [[nodiscard]] ovui::Text *countLabel() const { return m_countLabel; }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] ovui::IconButton *listRefreshButton() const { return m_listRefreshButton; }
    [[nodiscard]] ovui::IconButton *emptyRefreshButton() const { return m_emptyRefreshButton; }
    [[nodiscard]] ovui::AttentionBeacon *beacon() const { return m_beacon; }
    [[nodiscard]] ovui::GuidanceArrow *arrow() const { return m_arrow; }
    [[nodiscard]] double fabAngle() const { return m_fabAngle; }
    // A provider check (or its password prompt) is under way.
    [[nodiscard]] bool isOpening() const { return m_opening; }

signals:
    void loadingStarted();
    void startupLogoFadedOut();
    void logoutRequested();
    void playlistOpened(ApiClient::Playlist playlist, bool apiSupport, xtreamcodes::GeneralInformation session);
    void reloadCacheRequested(int playlistId, QString publicId);
    void deleteCacheRequested(int playlistId, QString publicId);
    void deleteSettingsRequested(int playlistId, QString publicId);
    void playlistCacheOrphaned(QString publicId);
    void playlistListEmptyDetected();
    void firstPlaylistsShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onPlaylistsListed(QList<ApiClient::Playlist> playlists);
    void onPlaylistsFailed(ApiClient::Error err);
    void onAddPlaylist();
    void onEditRequested(int playlistId);
    void onDeleteRequested(int playlistId);
    void onCardClicked(int playlistId);
    void onPlaylistCreated(ApiClient::Playlist playlist);
    void onPlaylistUpdated(ApiClient::Playlist playlist);
    void onPlaylistDeleted(int playlistId);
    void onPlaylistDeleteFailed(int playlistId, ApiClient::Error err);

private:
    void buildViews();
    void prewarmCards();
    [[nodiscard]] ovui::IconButton *createRefreshButton(QWidget *parent, int size);
    void retranslate();
    void updateTitle();
    void updateCountLabel(int count);

    // View switching.
    void hideStartupLogo();
    void showLoadingState();
    void showEmptyState();
    void showErrorState(const QString &title, const QString &message, bool retry);
    void showLoadedList();
    void layoutFab();
    void placeLogoCover();
    void animateFabRotation(double target);
    void updateFabIcon();

    // Listing, retry and offline mode.
    void resolveApiSupport();
    void retryLoad();
    void continueOffline();
    void refreshPlaylists();
    void applyOfflineState();
    void retranslateErrorTexts();
    void setRefreshSpinning(bool on);
    void showUnreachableTexts();

    // Opening.
    // session: the generation the click began in.
    void validateAndOpenApiPlaylist(const ApiClient::Playlist &playlist, quint64 session);
    void evaluateAnswer(const ApiClient::Playlist &playlist, const xtreamcodes::GeneralInformation &answer);
    // Why the account check got no usable answer. httpStatus: the reply's
    // status when the server answered with an error, 0 when nothing came,
    // -1 when an answer came that is not a panel's (an HTML page).
    void showNoAnswer(const ApiClient::Playlist &playlist, const QString &detail, int httpStatus);
    // The account's session ended: the check in flight is cancelled and the
    // page may open a playlist again.
    void onSessionEnded();
    void setCardBusy(int playlistId, bool on);

    ApiClient *m_api = nullptr;
    QWidget *m_content = nullptr;
    DashboardLogoCover *m_logoCover = nullptr;
    QPushButton *m_addButton = nullptr;
    QPixmap m_plusPixmap;
    double m_fabAngle = 0;
    QVariantAnimation *m_fabAnimation = nullptr;
    bool m_addDialogOpen = false;
    ovui::AttentionBeacon *m_beacon = nullptr;
    ovui::GuidanceArrow *m_arrow = nullptr;
    ovui::Text *m_loadingLabel = nullptr;
    ovui::Text *m_subtitle = nullptr;
    ovui::Spinner *m_spinner = nullptr;
    ovui::Button *m_retryButton = nullptr;
    ovui::Button *m_offlineButton = nullptr;
    QWidget *m_loadingView = nullptr;
    QWidget *m_emptyView = nullptr;
    QWidget *m_errorView = nullptr;
    QWidget *m_listView = nullptr;
    ovui::EmptyState *m_emptyState = nullptr;
    QLabel *m_errorIcon = nullptr;
    ovui::Text *m_errorTitle = nullptr;
    ovui::Text *m_errorText = nullptr;
    QLabel *m_titleLabel = nullptr;
    ovui::Text *m_countLabel = nullptr;
    ovui::IconButton *m_listRefreshButton = nullptr;
    ovui::IconButton *m_emptyRefreshButton = nullptr;
    ovui::PlaylistCarousel *m_carousel = nullptr;
    QList<ApiClient::Playlist> m_playlists;
    QList<ApiClient::Playlist> m_shownPlaylists;
    bool m_listPending = false;
    bool m_scrollToNewest = false;
    bool m_firstListShown = false;
    int m_errorKind = ApiClient::BackendError;
    QString m_errorMessage;
    bool m_retryVisible = false;
    int m_retrySameServer = 0; // 1: "Try again" repeats on this server; 0: failover first
    // One provider check at a time: a second card click or the chrome bar's
    // switcher must not open a second playlist meanwhile.
    bool m_opening = false;
    QPointer<xtreamcodes::Client> m_check; // the provider check in flight
};
