#pragma once

#include "account/apiclient.h"
#include "ovui/kit/slideoverdrawer.h"

#include <QNetworkAccessManager>
#include <QString>

class QNetworkReply;
class QPushButton;
class QVBoxLayout;

namespace ovui {

class Avatar;
class IconButton;
class Link;
class Text;

// The application's navigation menu, sliding in from the left edge over a
// scrim: the signed-in account (picture or initials, name, e-mail) or the
// product logo when signed out, the menu items, two links, "Sign out" and a
// footer with the application's name, version and a theme button. Every item
// closes the drawer first and then emits its signal; the main window acts on
// them. The account picture comes from the shared memory cache or is
// downloaded once over the sidebar's own network manager. GUI thread only.
class Sidebar : public SlideOverDrawer {
    Q_OBJECT
public:
    // The parent is the widget the drawer covers; it starts closed and hidden.
    explicit Sidebar(QWidget *parent = nullptr);
    ~Sidebar() override;

    // Signed out: the logo instead of the account; no Playlists, Speed Test,
    // Multi Screen, Rate the App or Sign out. Settings, App Logs, Report an
    // Issue and the footer always show.
    void setSignedIn(bool signedIn);
    void setPlaylistsItemVisible(bool visible);
    // Shows the account; the data stay until the next call (signing out only
    // switches the headers). Only http and https pictures are fetched.
    void setUser(const ApiClient::UserFull &user);

    [[nodiscard]] bool isSignedIn() const { return m_signedIn; }
    [[nodiscard]] int userId() const { return m_userId; }
    // The address of the picture download in flight; empty when none.
    [[nodiscard]] QString pendingAvatarUrl() const { return m_pendingAvatarUrl; }
    [[nodiscard]] Avatar *avatar() const { return m_avatar; }
    [[nodiscard]] Text *nameLabel() const { return m_nameLabel; }
    [[nodiscard]] Text *emailLabel() const { return m_emailLabel; }
    [[nodiscard]] QWidget *signedInHeader() const { return m_signedInHeader; }
    [[nodiscard]] QWidget *signedOutHeader() const { return m_signedOutHeader; }
    [[nodiscard]] QNetworkAccessManager *network() { return &m_network; }

public slots:
    void toggleSidebar();

signals:
    void playlistsTriggered();
    void multiScreenTriggered();
    void speedTestTriggered();
    void settingsTriggered();
    void appearanceTriggered();
    void logsTriggered();
    void logoutTriggered();
    void reportIssueTriggered();
    void rateAppTriggered();

private:
    void buildTopRow();
    void buildHeader();
    void buildMenu();
    void buildFooter();
    void retranslate();
    void renderLogo();
    void fetchAvatar(const QString &url);
    void onAvatarReply(QNetworkReply *reply, const QString &url);
    // Closes the drawer, then emits the signal.
    void connectItem(QPushButton *item, void (Sidebar::*signal)());

    int m_userId = 0;
    QString m_firstName;
    QString m_lastName;
    QString m_email;
    QString m_avatarUrl;
    QString m_pendingAvatarUrl;
    bool m_signedIn = true;
    QNetworkAccessManager m_network;

    IconButton *m_closeButton = nullptr;
    IconButton *m_themeButton = nullptr;
    QWidget *m_signedOutHeader = nullptr;
    QWidget *m_signedInHeader = nullptr;
    QLabel *m_logo = nullptr;
    Avatar *m_avatar = nullptr;
    Text *m_nameLabel = nullptr;
    Text *m_emailLabel = nullptr;
    QPushButton *m_playlistsItem = nullptr;
    QPushButton *m_settingsItem = nullptr;
    QPushButton *m_speedTestItem = nullptr;
    QPushButton *m_multiScreenItem = nullptr;
    QPushButton *m_logsItem = nullptr;
    QPushButton *m_signOutItem = nullptr;
    Link *m_rateLink = nullptr;
    Link *m_reportLink = nullptr;
    QWidget *m_signOutSection = nullptr;
    Text *m_versionLabel = nullptr;
    QPushButton *m_appNameButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
    QVBoxLayout *m_middleLayout = nullptr;
};

} // namespace ovui
