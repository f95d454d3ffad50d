#pragma once

#include "account/apiclient.h"
#include "shell/totpdialog.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QAction;

namespace ovui {
class Button;
class IconButton;
class Link;
class OAuthButton;
class SplitLayout;
class Spinner;
class Text;
class TextField;
class ThemeToggleButton;
} // namespace ovui

// The page shown while nobody is signed in: e-mail and password (with a
// one-time code when the service asks), or Google or Apple in the system
// browser. It only starts requests on the window's ApiClient and reacts to its
// signals; signedIn reports a confirmed sign-in.
//
// Attempt states, all derived from busy, oauthProvider and awaitingBrowser by
// refreshBusyState: idle, e-mail sign-in, waiting for the browser, finishing a
// browser sign-in. Every answer returns the page to idle.
class LoginWindow : public QWidget {
    Q_OBJECT
public:
    enum Provider : int { Password = 0, Google = 1, Apple = 2 };

    LoginWindow(ApiClient *api, QWidget *parent = nullptr);
    ~LoginWindow() override;

    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] int oauthProvider() const { return m_oauthProvider; }
    [[nodiscard]] bool isAwaitingBrowser() const { return m_awaitingBrowser; }
    [[nodiscard]] bool isPasswordVisible() const { return m_passwordVisible; }
    [[nodiscard]] ovui::TotpDialog *totpDialog() const { return m_totpDialog; }

    // The site pages the links open: the root, "/auth/sign-up", "/auth/forgot-password".
    [[nodiscard]] static QUrl websiteUrl(const QString &path = QString());

    void togglePasswordVisibility();
    // The page as the next person finds it after a sign-out: both fields empty
    // and without their messages, the password hidden, no attempt under way.
    void resetFields();
    void retranslate();

signals:
    void signedIn(ApiClient::UserFull user);
    void menuRequested();

private slots:
    void onSubmit();
    void onLoginSucceeded(ApiClient::UserFull user);
    void onLoginFailed(ApiClient::Error err);
    void onTotpRequired();

private:
    QWidget *buildFormColumn();
    void setBusy(bool on);
    void refreshBusyState();
    void returnToIdle();
    void submitTotpCode(const QString &code);
    void onTotpDialogRejected();
    void startBrowserSignIn(int provider);
    void cancelBrowserSignIn();
    void onBrowserSignInCancelled();
    void onBrowserSignInCompleted();
    void openSitePage(const QString &path);
    void renderLogo();
    void renderIcons();

    ApiClient *m_api = nullptr;
    bool m_busy = false;
    int m_oauthProvider = Password;
    bool m_awaitingBrowser = false;
    bool m_passwordVisible = false;
    QPointer<ovui::TotpDialog> m_totpDialog;

    ovui::SplitLayout *m_split = nullptr;
    ovui::IconButton *m_menuButton = nullptr;
    ovui::ThemeToggleButton *m_themeButton = nullptr;
    QLabel *m_logo = nullptr;
    ovui::Text *m_title = nullptr;
    ovui::Text *m_signUpPrompt = nullptr;
    ovui::Link *m_signUpLink = nullptr;
    ovui::OAuthButton *m_googleButton = nullptr;
    ovui::OAuthButton *m_appleButton = nullptr;
    ovui::Spinner *m_browserSpinner = nullptr;
    ovui::Text *m_browserStatus = nullptr;
    ovui::Link *m_cancelLink = nullptr;
    ovui::Text *m_dividerText = nullptr;
    ovui::TextField *m_emailField = nullptr;
    ovui::TextField *m_passwordField = nullptr;
    QAction *m_passwordToggle = nullptr;
    ovui::Link *m_forgotLink = nullptr;
    ovui::Button *m_submitButton = nullptr;
    ovui::Link *m_homeLink = nullptr;
};
