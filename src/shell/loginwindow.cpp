/*
 * Builds the sign-in page and carries a sign-in attempt from click to answer. onSubmit and
 * startBrowserSignIn mark the page busy and call ApiClient; success, failure, cancellation or a
 * demand for a code comes back as a signal, and its handler first puts the page back to idle.
 * m_busy, m_oauthProvider and m_awaitingBrowser hold the attempt, and refreshBusyState turns them
 * into what is shown. The e-mail and password stay in their fields between the first request and
 * the one that adds the code. Widgets are created without texts or tinted icons, which retranslate
 * and renderIcons fill in at the end of construction and again on a language or appearance change.
 */
#include "shell/loginwindow.h"

#include "account/browseropener.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "product/product.h"
#include "shell/splitlayout.h"
#include "shell/totpdialog.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

constexpr int kLogoHeight = 44;
const QSize kTrailingIconSize(18, 18);

const QString kEyeIcon = QStringLiteral(":/icons/eye.svg");
const QString kEyeOffIcon = QStringLiteral(":/icons/eye-off.svg");
const QString kGoogleIcon = QStringLiteral(":/icons/brand-google.svg");
const QString kAppleIcon = QStringLiteral(":/icons/brand-apple.svg");

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// The log's names of ApiClient::ErrorKind; other values log empty.
QString kindLogName(int kind)
{
    switch (kind) {
    case ApiClient::Unreachable:
        return QStringLiteral("unreachable");
    case ApiClient::ServerError:
        return QStringLiteral("server_error");
    case ApiClient::BackendError:
        return QStringLiteral("backend_error");
    case ApiClient::Maintenance:
        return QStringLiteral("maintenance");
    default:
        return {};
    }
}

// Codes for which onLoginFailed names the provider in the title instead of using the general "Sign
// in failed".
bool isBrowserFlowCode(const QString &code)
{
    return code == QLatin1String("oauth_failed") || code == QLatin1String("oauth_invalid_token")
           || code == QLatin1String("oauth_email_missing");
}

// The row has no parent yet: the caller must pass it to addLayout, which takes ownership of it and
// gives its widgets their place.
QHBoxLayout *plainRow(int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

// The order matters: buildFormColumn creates the widgets that the connections, renderLogo,
// renderIcons and retranslate then use without a null check.
LoginWindow::LoginWindow(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("LoginWindow"));
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_split = new ovui::SplitLayout(this);
    root->addWidget(m_split);

    m_split->setHeadline(tr("Your playlists,"), tr("anywhere."), QString());
    // Features are added without text and addressed by position later: retranslate fills 0, 1 and
    // 2 in this order, so a feature added or moved here needs the same change there.
    m_split->addFeature(QStringLiteral(":/icons/cloud-upload.svg"), QString(), QString());
    m_split->addFeature(QStringLiteral(":/icons/shield-check.svg"), QString(), QString());
    m_split->addFeature(QStringLiteral(":/icons/zap.svg"), QString(), QString());

    m_menuButton = new ovui::IconButton(this);
    m_menuButton->setObjectName(QStringLiteral("LoginMenuButton"));
    m_menuButton->setButtonSize(32);
    m_menuButton->setVariant(ovui::IconButton::Ghost);
    m_menuButton->setSvgIcon(QStringLiteral(":/icons/menu.svg"), 18);
    m_split->setHeroCornerWidget(m_menuButton);

    m_themeButton = new ovui::ThemeToggleButton(this, 36, 22);
    m_split->setFormCornerWidget(m_themeButton);

    // Has to come before the connections below, which dereference the form's buttons, fields and
    // links.
    m_split->setForm(buildFormColumn());

    connect(m_submitButton, &QPushButton::clicked, this, &LoginWindow::onSubmit);
    // Return in either field does the same as the button, and onSubmit checks both fields
    // whichever one it came from.
    connect(m_emailField->lineEdit(), &QLineEdit::returnPressed, this, &LoginWindow::onSubmit);
    connect(m_passwordField->lineEdit(), &QLineEdit::returnPressed, this, &LoginWindow::onSubmit);
    connect(m_googleButton, &QPushButton::clicked, this, [this] { startBrowserSignIn(Google); });
    connect(m_appleButton, &QPushButton::clicked, this, [this] { startBrowserSignIn(Apple); });
    connect(m_cancelLink, &QPushButton::clicked, this, &LoginWindow::cancelBrowserSignIn);
    connect(m_passwordToggle, &QAction::triggered, this, &LoginWindow::togglePasswordVisibility);
    connect(m_signUpLink, &QPushButton::clicked, this, [this] { openSitePage(QStringLiteral("/auth/sign-up")); });
    connect(m_forgotLink, &QPushButton::clicked, this,
            [this] { openSitePage(QStringLiteral("/auth/forgot-password")); });
    connect(m_homeLink, &QPushButton::clicked, this, [this] { openSitePage(QString()); });
    connect(m_menuButton, &QPushButton::clicked, this, &LoginWindow::menuRequested);
    if (m_api) {
        connect(m_api, &ApiClient::loginSucceeded, this, &LoginWindow::onLoginSucceeded);
        connect(m_api, &ApiClient::loginFailed, this, &LoginWindow::onLoginFailed);
        connect(m_api, &ApiClient::totpRequired, this, &LoginWindow::onTotpRequired);
        // Google and Apple share the cancelled and completed handlers. Neither handler needs to
        // ask which provider answered, because m_oauthProvider has held it since the attempt
        // began.
        connect(m_api, &ApiClient::googleSignInCancelled, this, &LoginWindow::onBrowserSignInCancelled);
        connect(m_api, &ApiClient::appleSignInCancelled, this, &LoginWindow::onBrowserSignInCancelled);
        connect(m_api, &ApiClient::googleSignInBrowserCompleted, this, &LoginWindow::onBrowserSignInCompleted);
        connect(m_api, &ApiClient::appleSignInBrowserCompleted, this, &LoginWindow::onBrowserSignInCompleted);
    }

    renderLogo();
    renderIcons();
    // The logo is chosen by theme and the icons are pixmaps with the colour drawn in, so neither
    // follows a new appearance until it is rendered again.
    theme::onAppearanceChanged(this, [this] {
        renderLogo();
        renderIcons();
    });
    // Gives the widgets their first texts and, through refreshBusyState at its end, puts the
    // submit button and the status row in their idle look.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

LoginWindow::~LoginWindow()
{
    // An open code dialog sits on the window's layer host, not under the page.
    if (m_totpDialog)
        m_totpDialog->deleteLater();
}

// Lays the form out from top to bottom and returns it for the split layout. Labels, links and
// buttons get empty strings here; a new text belongs in retranslate, or it would stay in the
// language the page was built in.
QWidget *LoginWindow::buildFormColumn()
{
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("LoginForm"));
    auto *col = new QVBoxLayout(form);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    m_logo = new QLabel(form);
    m_logo->setObjectName(QStringLiteral("LoginLogo"));
    col->addWidget(m_logo);
    col->addSpacing(16);

    m_title = new ovui::Text(QString(), ovui::Text::TitleLarge, form);
    col->addWidget(m_title);
    col->addSpacing(8);

    auto *signUp = plainRow(4);
    m_signUpPrompt = new ovui::Text(QString(), ovui::Text::Body, ovui::Text::Muted, form);
    m_signUpLink = new ovui::Link(QString(), ovui::Link::Regular, form);
    m_signUpLink->setObjectName(QStringLiteral("SignUpLink"));
    signUp->addWidget(m_signUpPrompt);
    signUp->addWidget(m_signUpLink);
    signUp->addStretch();
    col->addLayout(signUp);
    col->addSpacing(16);

    m_googleButton = new ovui::OAuthButton(QString(), kGoogleIcon, form);
    m_googleButton->setObjectName(QStringLiteral("GoogleSignInButton"));
    col->addWidget(m_googleButton);
    col->addSpacing(8);
    // A build without a Google client id would send the browser to Google's
    // error page and wait for a callback that never comes.
    m_googleButton->setVisible(ApiClient::googleSignInConfigured());
    m_appleButton = new ovui::OAuthButton(QString(), kAppleIcon, form);
    m_appleButton->setObjectName(QStringLiteral("AppleSignInButton"));
    col->addWidget(m_appleButton);
    col->addSpacing(8);

    // This row reports a browser sign-in. Its three widgets start hidden, and from then on
    // refreshBusyState alone shows and hides them.
    auto *status = plainRow(8);
    m_browserSpinner = new ovui::Spinner(form, 22);
    m_browserSpinner->setObjectName(QStringLiteral("BrowserSignInSpinner"));
    m_browserSpinner->setLineWidth(2.2);
    m_browserStatus = new ovui::Text(QString(), ovui::Text::Caption, ovui::Text::Muted, form);
    m_browserStatus->setObjectName(QStringLiteral("BrowserSignInStatus"));
    m_cancelLink = new ovui::Link(QString(), ovui::Link::Regular, form);
    m_cancelLink->setObjectName(QStringLiteral("BrowserSignInCancel"));
    // The casts give the braced list one element type; three different pointer types would not
    // deduce to an initializer_list.
    for (QWidget *w : {static_cast<QWidget *>(m_browserSpinner), static_cast<QWidget *>(m_browserStatus),
                       static_cast<QWidget *>(m_cancelLink)})
        w->hide();
    status->addWidget(m_browserSpinner);
    // The stretch lets the status text take the free width, which pushes the Cancel link to the
    // right edge.
    status->addWidget(m_browserStatus, 1);
    status->addWidget(m_cancelLink);
    col->addLayout(status);
    col->addSpacing(16);

    auto *divider = plainRow(12);
    m_dividerText = new ovui::Text(QString(), ovui::Text::Caption, ovui::Text::Muted, form);
    divider->addWidget(new ovui::Divider(form), 1);
    divider->addWidget(m_dividerText);
    divider->addWidget(new ovui::Divider(form), 1);
    col->addLayout(divider);
    col->addSpacing(16);

    m_emailField = new ovui::TextField(QString(), form);
    m_emailField->setObjectName(QStringLiteral("EmailField"));
    col->addWidget(m_emailField);
    col->addSpacing(16);

    m_passwordField = new ovui::TextField(QString(), form);
    m_passwordField->setObjectName(QStringLiteral("PasswordField"));
    m_passwordField->setEchoMode(QLineEdit::Password);
    // Added with an empty icon, because renderIcons picks the eye and its colour once the whole
    // form exists.
    m_passwordToggle = m_passwordField->addTrailingAction(QIcon());
    m_passwordToggle->setObjectName(QStringLiteral("PasswordVisibilityAction"));
    col->addWidget(m_passwordField);
    col->addSpacing(12);

    auto *forgot = plainRow(0);
    m_forgotLink = new ovui::Link(QString(), ovui::Link::Regular, form);
    m_forgotLink->setObjectName(QStringLiteral("ForgotPasswordLink"));
    forgot->addWidget(m_forgotLink);
    forgot->addStretch();
    col->addLayout(forgot);
    col->addSpacing(12);

    m_submitButton = new ovui::Button(QString(), ovui::Button::Solid, ovui::Button::Medium, form);
    m_submitButton->setObjectName(QStringLiteral("SignInButton"));
    m_submitButton->setDefault(true);
    col->addWidget(m_submitButton);
    col->addSpacing(16);

    auto *home = plainRow(0);
    m_homeLink = new ovui::Link(QString(), ovui::Link::Regular, form);
    m_homeLink->setObjectName(QStringLiteral("HomepageLink"));
    home->addStretch();
    home->addWidget(m_homeLink);
    home->addStretch();
    col->addLayout(home);
    return form;
}

// Sets the page's texts again in the current language. It may run in the middle of an attempt, so
// it must not change the attempt's state.
void LoginWindow::retranslate()
{
    m_menuButton->setToolTip(tr("Menu"));
    m_split->setHeadline(tr("Your playlists,"), tr("anywhere."),
                         tr("Cloud-stored M3U playlists you can reach from any of your devices. No exports, no "
                            "re-pasting links."));
    m_split->setFeatureText(0, tr("One cloud, every device"), tr("Save once, sign in anywhere. No re-pasting, no setup."));
    m_split->setFeatureText(1, tr("Built-in security"), tr("Two-factor auth, OAuth, and active device control."));
    m_split->setFeatureText(2, tr("Fast, clean, private"), tr("No ads, no tracking. Just your playlists."));
    m_title->setText(tr("Sign in"));
    m_signUpPrompt->setText(tr("Don't have an account?"));
    m_signUpLink->setText(tr("Sign up"));
    m_googleButton->setText(tr("Sign in with Google"));
    m_appleButton->setText(tr("Sign in with Apple"));
    m_cancelLink->setText(tr("Cancel"));
    m_dividerText->setText(tr("or continue with email"));
    m_emailField->setLabel(tr("Email address"));
    m_emailField->setPlaceholderText(tr("you@example.com"));
    m_passwordField->setLabel(tr("Password"));
    m_passwordField->setPlaceholderText(tr("Your password"));
    m_passwordToggle->setToolTip(tr("Show / hide password"));
    m_forgotLink->setText(tr("Forgot password?"));
    m_homeLink->setText(tr("Go to homepage"));
    // The submit button's text and the browser status depend on the attempt, so they are set there
    // and not in the list above. Without this call a language change while busy would leave them
    // in the old language.
    refreshBusyState();
}

void LoginWindow::renderLogo()
{
    m_logo->setPixmap(gfx::svgPixmapForHeight(theme::logoPath(), kLogoHeight));
}

// Draws the tinted icons again from the current palette and from m_passwordVisible, which is why
// togglePasswordVisibility calls it as well.
void LoginWindow::renderIcons()
{
    const theme::Palette &p = theme::palette();
    // Both marks are drawn in one colour, so both follow light and dark themes.
    const QColor mark = theme::parseColor(p.textPrimary);
    m_googleButton->setIcon(QIcon(gfx::tintedSvgPixmap(kGoogleIcon, mark, kTrailingIconSize)));
    m_appleButton->setIcon(QIcon(gfx::tintedSvgPixmap(kAppleIcon, mark, kTrailingIconSize)));
    // The icon shows what a click will do: the crossed eye while the password is readable, the
    // open eye while it is hidden.
    m_passwordToggle->setIcon(QIcon(gfx::tintedSvgPixmap(m_passwordVisible ? kEyeOffIcon : kEyeIcon,
                                                         theme::parseColor(p.textMuted), kTrailingIconSize)));
    m_browserSpinner->setColor(theme::parseColor(theme::accent().base));
}

// Locks or frees the inputs for the length of a request. The homepage link and the menu button are
// left usable, and the submit button is handled by refreshBusyState because its look depends on
// the kind of sign-in.
void LoginWindow::setBusy(bool on)
{
    m_busy = on;
    m_emailField->setDisabled(on);
    m_passwordField->setDisabled(on);
    m_googleButton->setEnabled(!on);
    m_appleButton->setEnabled(!on);
    m_forgotLink->setEnabled(!on);
    m_signUpLink->setEnabled(!on);
    refreshBusyState();
}

// Derives the submit button and the status row from the three state members and changes none of
// them, so it can be called at any time. Not busy: "Sign in", enabled. Busy with Password:
// "Signing in…" with the button loading. Busy with Google and m_awaitingBrowser set: the button is
// disabled and the row shows the browser hint with Cancel. The same with m_awaitingBrowser
// cleared: the row shows "Signing in…" without Cancel.
void LoginWindow::refreshBusyState()
{
    const bool browser = m_busy && m_oauthProvider != Password;
    if (!m_busy || !browser) {
        m_submitButton->setText(m_busy ? tr("Signing in…") : tr("Sign in"));
        m_submitButton->setLoading(m_busy);
        // Undoes the setEnabled(false) of a browser sign-in. During an e-mail sign-in the enabled
        // flag is left to setLoading.
        if (!m_busy)
            m_submitButton->setEnabled(true);
        m_browserStatus->hide();
        m_cancelLink->hide();
        m_browserSpinner->stop();
        m_browserSpinner->hide();
        return;
    }
    m_submitButton->setText(tr("Sign in"));
    m_submitButton->setLoading(false);
    // Disabled but not loading: in a browser sign-in the progress is shown by the spinner in the
    // status row.
    m_submitButton->setEnabled(false);
    m_browserStatus->setText(m_awaitingBrowser ? tr("Finish signing in in your browser.") : tr("Signing in…"));
    m_browserStatus->show();
    // Cancel is offered only while the browser is awaited, the same condition that
    // cancelBrowserSignIn checks.
    m_cancelLink->setVisible(m_awaitingBrowser);
    m_browserSpinner->show();
    m_browserSpinner->start();
}

// The one place that ends an attempt and clears m_busy. It also sets the provider back to
// Password, so a caller that still needs the provider must read it first, and the next onSubmit
// starts with the e-mail look.
void LoginWindow::returnToIdle()
{
    m_oauthProvider = Password;
    m_awaitingBrowser = false;
    refreshBusyState();
    setBusy(false);
}

// Checks both fields before anything is sent and reports both problems at once, so an empty form
// shows two messages. The request goes out only when neither field is bad.
void LoginWindow::onSubmit()
{
    if (m_busy)
        return;
    // Clears the messages of the previous try, so a field that has been corrected does not keep
    // its old error.
    m_emailField->setError(QString());
    m_passwordField->setError(QString());
    // The e-mail is trimmed because pasted addresses often carry blanks. The password is taken as
    // typed, since a blank may be part of it.
    const QString email = m_emailField->text().trimmed();
    const QString password = m_passwordField->text();

    static const QRegularExpression kEmailPattern(QStringLiteral("^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"));
    bool emailBad = true;
    if (email.isEmpty())
        m_emailField->setError(tr("Email is required."));
    else if (!kEmailPattern.match(email).hasMatch())
        m_emailField->setError(tr("A valid email is required."));
    else
        emailBad = false;

    bool passwordBad = true;
    // An empty password gets its own message, so the length check sees 1 character or more:
    // "12345" is refused and "123456" passes.
    if (password.isEmpty())
        m_passwordField->setError(tr("Password is required."));
    else if (password.size() < 6)
        m_passwordField->setError(tr("Password must be at least 6 characters."));
    else
        passwordBad = false;

    // The log gets just the two flags, never the address or the password.
    if (emailBad || passwordBad) {
        qCDebug(logger::lcAuth()).noquote()
            << QStringLiteral("client validation failed emailBad=%1 pwdBad=%2").arg(boolText(emailBad), boolText(passwordBad));
        return;
    }
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("sign in attempt method=password");
    // m_oauthProvider is Password here, because returnToIdle resets it whenever it clears m_busy.
    // That makes refreshBusyState choose the e-mail look.
    setBusy(true);
    // The empty last argument is the place of the one-time code. If the account needs one, the
    // answer is totpRequired and submitTotpCode repeats the call with the code.
    m_api->login(email, password, QString());
}

// The account needs a one-time code. The page goes back to idle with both fields still filled,
// since submitTotpCode reads them again for the second request.
void LoginWindow::onTotpRequired()
{
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("totp required");
    returnToIdle();
    // An open dialog means the service asked again: it is reused and made ready for input, so
    // there is never a second dialog or a second set of connections.
    if (m_totpDialog) {
        m_totpDialog->setBusy(false);
    } else {
        m_totpDialog = new ovui::TotpDialog(this);
        connect(m_totpDialog, &ovui::TotpDialog::submitted, this, &LoginWindow::submitTotpCode);
        connect(m_totpDialog, &ovui::LayerWidget::rejected, this, &LoginWindow::onTotpDialogRejected);
    }
    m_totpDialog->show();
}

// m_busy stays false during this request. The answer arrives at the same handlers as the first
// one, and they tell the cases apart by whether m_totpDialog is set.
void LoginWindow::submitTotpCode(const QString &code)
{
    // The whole sign-in again, with the code; the dialog shows its own busy state.
    m_api->login(m_emailField->text().trimmed(), m_passwordField->text(), code);
}

// Runs when the dialog is dismissed, and also from inside done(0) in onLoginFailed. The dialog is
// then still emitting its signal, so it is deleted later and not at once. Clearing the pointer
// tells onLoginFailed that a late "totp_invalid" no longer concerns anyone.
void LoginWindow::onTotpDialogRejected()
{
    if (m_totpDialog) {
        m_totpDialog->deleteLater();
        m_totpDialog = nullptr;
    }
}

void LoginWindow::onLoginSucceeded(ApiClient::UserFull user)
{
    returnToIdle();
    if (m_totpDialog) {
        // The member is cleared before done(1), so a handler that runs inside that call finds no
        // dialog to close or delete a second time.
        ovui::TotpDialog *dialog = m_totpDialog;
        m_totpDialog = nullptr;
        dialog->done(1);
        dialog->deleteLater();
    }
    emit signedIn(user);
    // Kept until now for a repeated two-factor request; the field must not hold
    // it for whoever meets this page after a sign-out.
    m_passwordField->setText(QString());
}

// Sorts a failure into one of three outcomes: a wrong code is shown in the open dialog, a wrong
// code after the dialog was dismissed is dropped, and anything else closes the dialog and opens a
// message.
void LoginWindow::onLoginFailed(ApiClient::Error err)
{
    qCWarning(logger::lcAuth()).noquote()
        << QStringLiteral("sign in failed kind=%1 code=%2").arg(kindLogName(err.kind), err.code);
    // Must be read before returnToIdle, which sets the member to Password. Read afterwards, an
    // Apple failure (2) would have become 0 and fail the test against Apple, so its title would
    // name Google.
    const int provider = m_oauthProvider;
    returnToIdle();

    if (err.code == QLatin1String("totp_invalid")) {
        if (m_totpDialog)
            m_totpDialog->setError(err.userMessage());
        // Without the dialog the user cancelled the code entry: nothing to say.
        return;
    }
    if (m_totpDialog) {
        // Its rejected handler forgets it and schedules its deletion.
        m_totpDialog->done(0);
        // Normally the handler has already cleared the pointer during done(0). This covers a close
        // that did not lead to the rejected signal.
        if (m_totpDialog) {
            m_totpDialog->deleteLater();
            m_totpDialog = nullptr;
        }
    }

    QString title;
    // The kind is tested before the code, so an unreachable service reads as a connection problem
    // whatever code comes with it.
    if (err.kind == ApiClient::Unreachable)
        title = tr("Connection problem");
    else if (err.kind == ApiClient::ServerError)
        title = tr("Server problem");
    else if (err.code == QLatin1String("email_not_verified"))
        title = tr("Email not verified");
    else if (isBrowserFlowCode(err.code))
        title = provider == Apple ? tr("Apple sign in failed") : tr("Google sign in failed");
    else
        title = tr("Sign in failed");
    // The service's message is shown as plain text.
    ovui::MessageDialog::showError(this, title, err.userMessage());
}

// Starts a Google or Apple sign-in in the browser. A second click while an attempt runs does
// nothing.
void LoginWindow::startBrowserSignIn(int provider)
{
    if (m_busy)
        return;
    // The state is set before the request goes out. If the answer came during the call and the
    // state were set after it, the page would stay busy with nothing left to end it.
    m_oauthProvider = provider;
    m_awaitingBrowser = true;
    refreshBusyState();
    setBusy(true);
    if (provider == Apple)
        m_api->startAppleSignIn();
    else
        m_api->startGoogleSignIn();
}

// Only asks ApiClient to stop; the page stays busy until the cancelled signal reaches
// onBrowserSignInCancelled. Once the browser part is over the request is ignored.
void LoginWindow::cancelBrowserSignIn()
{
    if (!m_awaitingBrowser)
        return;
    if (m_oauthProvider == Apple)
        m_api->cancelAppleSignIn();
    else
        m_api->cancelGoogleSignIn();
}

void LoginWindow::onBrowserSignInCancelled()
{
    returnToIdle();
}

// The browser has done its part but nobody is signed in yet. The page stays busy with its provider
// kept, the status changes to "Signing in…" and Cancel goes away; onLoginSucceeded or
// onLoginFailed ends the attempt.
void LoginWindow::onBrowserSignInCompleted()
{
    qCDebug(logger::lcAuth()).noquote() << QStringLiteral("oauth browser completed");
    m_awaitingBrowser = false;
    refreshBusyState();
}

// The path is appended as it is, so it has to bring its own leading slash; an empty path gives the
// site's root.
QUrl LoginWindow::websiteUrl(const QString &path)
{
    return QUrl(QLatin1String(product::kWebsiteUrl) + path);
}

void LoginWindow::openSitePage(const QString &path)
{
    const QUrl url = websiteUrl(path);
    // A browser that does not open is only logged, with the address passed through redactUrl
    // first.
    if (!account::openInBrowser(url))
        qCWarning(logger::lcAuth()).noquote()
            << QStringLiteral("failed to open external link url=%1").arg(logger::redactUrl(url));
}

void LoginWindow::togglePasswordVisibility()
{
    m_passwordVisible = !m_passwordVisible;
    // The echo mode and the icon both follow m_passwordVisible and have to change together, hence
    // the renderIcons call right after.
    m_passwordField->setEchoMode(m_passwordVisible ? QLineEdit::Normal : QLineEdit::Password);
    renderIcons();
}

void LoginWindow::resetFields()
{
    returnToIdle();
    for (ovui::TextField *field : {m_emailField, m_passwordField}) {
        field->setText(QString());
        field->setError(QString());
    }
    // Goes through the toggle instead of setting the flag, so that the echo mode and the eye icon
    // change with it.
    if (m_passwordVisible)
        togglePasswordVisibility();
}
