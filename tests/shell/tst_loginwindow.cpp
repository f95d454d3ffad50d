// The sign-in page against the local account service: input checks, the
// two-factor exchange, failure titles, browser sign-in through a recorded
// browser, the site links, and how it follows theme and language.
#include "account/accountfixture.h"
#include "signinharness.h"

#include "i18n/i18n.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "product/product.h"
#include "settings/keys/oauth.h"
#include "shell/splitlayout.h"
#include "support/browserrecorder.h"
#include "support/layerresponder.h"
#include "support/localgoogleoauth.h"
#include "support/logcapture.h"
#include "support/testbrowser.h"
#include "support/widgettestenv.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QAction>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>

using orvanto::test::AccountSeed;
using orvanto::test::BasicAccountFixture;
using orvanto::test::BrowserRecorder;
using orvanto::test::HttpFault;
using orvanto::test::LayerResponder;
using orvanto::test::LocalAccountService;
using orvanto::test::LocalGoogleOAuth;
using orvanto::test::LogCapture;
using orvanto::test::SignInHarness;
using orvanto::test::TestBrowser;
using orvanto::test::WidgetTestEnv;

namespace {

const QString kPassword = QStringLiteral("secret-pass");
// The account that password sign-ins without a code use. Google and Apple sign-ins also end in
// this one, through m_plainUser.
const QString kPlain = QStringLiteral("ada@example.com");
const QString kTwoFactor = QStringLiteral("grace@example.com");
const QString kCode = QStringLiteral("135790");
const QString kIdToken = QStringLiteral("google-id-token-shell");

QJsonObject bodyOf(const orvanto::test::HttpRequest &r) { return QJsonDocument::fromJson(r.body).object(); }

// Builds the error that tests emit through ApiClient::loginFailed without any network. fromBackend
// follows from the kind, so a faked error cannot claim an origin that contradicts it.
ApiClient::Error makeError(int kind, const QString &code, const QString &message = {})
{
    ApiClient::Error e;
    e.kind = kind;
    e.fromBackend = kind == ApiClient::BackendError;
    e.code = code;
    e.message = message;
    return e;
}

// Translates a few of the page's texts, to see them follow a language change.
class MarkTranslator : public QTranslator {
public:
    // Puts a matching text in brackets, so "Sign in" becomes "[Sign in]". The context must match
    // as well, which leaves equal texts in other classes alone. The null string returned otherwise
    // tells Qt that there is no translation here, and the source text is used.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if ((qstrcmp(context, "LoginWindow") == 0 || qstrcmp(context, "ovui::TotpDialog") == 0)
            && (text == QStringLiteral("Sign in") || text == QStringLiteral("Signing in…")
                || text == QStringLiteral("Verifying…") || text == QStringLiteral("Email address")))
            return QStringLiteral("[") + text + QStringLiteral("]");
        return {};
    }
    // A QTranslator with no catalogue loaded reports itself as empty, and Qt then sends no
    // LanguageChange event when it is installed.
    [[nodiscard]] bool isEmpty() const override { return false; }
};

} // namespace

// The account service, the local Google server and their users are set up once and shared. init()
// brings the shared state back to a known start before each function and each data row, and each
// test builds its own SignInHarness with a fresh page, window and API client. Failures are
// produced in two ways: through a fault set on the service, which exercises the whole request
// path, or by emitting the client's signals directly, which checks only how the page reacts.
class TestLoginWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void credentialChecks_data();
    void credentialChecks();
    void passwordSignIn();
    void busyRefusesSecondAttempt();
    void twoFactorWrongThenRightCode();
    void twoFactorNetworkFailureClosesDialog();
    void twoFactorRepeatedRequestReusesDialog();
    void twoFactorClosedWhileVerifying_data();
    void twoFactorClosedWhileVerifying();
    void serviceTextStaysPlain();
    void failureTitles_data();
    void failureTitles();
    void browserCancel_data();
    void browserCancel();
    void browserCompletion_data();
    void browserCompletion();
    void browserFlowFailure_data();
    void browserFlowFailure();
    void googleOfferedOnlyWithClientId_data();
    void googleOfferedOnlyWithClientId();
    void siteLinks_data();
    void siteLinks();
    void passwordVisibility();
    void menuButtonAsksForSidebar();
    void followsTheme();
    void followsLanguage();
    void screenshots();

private:
    // Waits until the service has answered n sign-in requests in total.
    bool waitForLogins(int n) { return m_fx.service.server().waitForRequests(n, 10000); }
    // Counts what the server recorded since init() cleared its list, so the number belongs to the
    // running test or data row alone.
    [[nodiscard]] int loginRequests()
    {
        return int(m_fx.service.server().requestsTo(QStringLiteral("/v1/auth/login")).size());
    }
    // Signs in as the two-factor user until the code dialog is open.
    ovui::TotpDialog *openCodeDialog(SignInHarness &h);

    BasicAccountFixture<WidgetTestEnv> m_fx;
    LocalGoogleOAuth m_google;
    // Id that addUser() returned for kPlain. It is valid once initTestCase() has run, and init()
    // passes it to the Apple start settings for each test.
    int m_plainUser = 0;
};

void TestLoginWindow::initTestCase()
{
    // A skip here skips every test function, so the rest of the class can rely on a running
    // service.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    QVERIFY(m_google.start());
    m_plainUser = m_fx.service.addUser(AccountSeed{kPlain, kPassword, {}, "Ada", "Lovelace", {}});
    // This is the only account added with a code, so a password sign-in to it leads to the code
    // dialog.
    m_fx.service.addUser(AccountSeed{kTwoFactor, kPassword, kCode, "Grace", "Hopper", {}});
    m_fx.service.addUser(AccountSeed{"lin@example.com", kPassword, {}, "Lin", "Wu", {}, false});
    // Ties the Google token to the plain user. The local Google server hands out the same token,
    // so a finished Google sign-in ends in that account.
    m_fx.service.addGoogleIdToken(kIdToken, m_plainUser);
}

// Runs before every test function and every data row. It undoes what single tests change: the
// fault, the Apple start settings, the client id in QSettings and the theme.
void TestLoginWindow::init()
{
    m_fx.reset();
    m_google.configureClientSettings();
    m_google.setIdToken(kIdToken);
    m_fx.service.setFault(HttpFault::None);
    m_fx.service.setAppleStart(LocalAccountService::AppleStart{m_plainUser, {}, true, {}});
    // Emptied so that request counts start at zero for each row.
    m_fx.service.server().clearRequests();
    theme::setThemeKey(QStringLiteral("light"));
}

void TestLoginWindow::cleanup()
{
    // Qt Test calls this after a failed test too, so a stalled or closing service does not outlast
    // the test that asked for it.
    m_fx.service.setFault(HttpFault::None);
}

void TestLoginWindow::credentialChecks_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("emailError");
    QTest::addColumn<QString>("passwordError");
    QTest::addColumn<QString>("sentEmail"); // empty: nothing is sent

    const QString pw = QStringLiteral("not-the-password"); // rows that reach the service are refused
    QTest::newRow("both empty") << "" << "" << "Email is required." << "Password is required." << "";
    // The address is trimmed before it is checked, so spaces alone count as missing and not as
    // malformed.
    QTest::newRow("only spaces as address") << "   " << pw << "Email is required." << "" << "";
    QTest::newRow("no dot after the at") << "ada@example" << pw << "A valid email is required." << "" << "";
    QTest::newRow("space before the at") << "ada @example.com" << pw << "A valid email is required." << "" << "";
    QTest::newRow("two ats") << "a@b@c.d" << pw << "A valid email is required." << "" << "";
    QTest::newRow("nothing after the dot") << "ada@example." << pw << "A valid email is required." << "" << "";
    // One character below the minimum of six. The six spaces in the last row are exactly at it.
    QTest::newRow("five characters") << kPlain << "12345" << "" << "Password must be at least 6 characters." << "";
    QTest::newRow("both wrong at once") << "ada" << "123" << "A valid email is required."
                                        << "Password must be at least 6 characters." << "";
    // The request carries the trimmed address, while the field keeps the spaces, as the last check
    // of credentialChecks() shows.
    QTest::newRow("spaces around the address") << "  ada@example.com  " << pw << "" << "" << kPlain;
    QTest::newRow("shortest address") << "a@b.c" << pw << "" << "" << "a@b.c";
    // Passwords are not trimmed: six spaces pass the length check and are sent as they are.
    QTest::newRow("six spaces as password") << kPlain << "      " << "" << "" << kPlain;
}

void TestLoginWindow::credentialChecks()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, emailError);
    QFETCH(QString, passwordError);
    QFETCH(QString, sentEmail);

    SignInHarness h;
    LogCapture log;
    QSignalSpy failed(&h.api, &ApiClient::loginFailed);
    // Has to be in place before the sign-in. It closes the message that a refused sign-in brings
    // up and keeps its title and text for seen().
    LayerResponder answer(&h.window, LayerResponder::closeWith(1));
    h.signIn(email, password);
    // An empty expected text means that the field must show no error. Both fields are checked in
    // every row, because one attempt can mark both of them.
    QCOMPARE(h.email()->hasError(), !emailError.isEmpty());
    if (!emailError.isEmpty())
        QCOMPARE(h.email()->messageLabel()->text(), emailError);
    QCOMPARE(h.password()->hasError(), !passwordError.isEmpty());
    if (!passwordError.isEmpty())
        QCOMPARE(h.password()->messageLabel()->text(), passwordError);

    // Local checks finish within signIn(), so there is nothing to wait for. The log must name the
    // bad field and must not mention an attempt, which shows that the page stopped before it used
    // the client.
    if (sentEmail.isEmpty()) {
        QVERIFY(!h.page->isBusy());
        QVERIFY(log.has("auth", QStringLiteral("client validation failed emailBad=%1 pwdBad=%2")
                                    .arg(emailError.isEmpty() ? "false" : "true", passwordError.isEmpty() ? "false" : "true")));
        QVERIFY(!log.has("auth", "sign in attempt"));
        QVERIFY(!log.has("auth", "sign in started"));
        return;
    }
    QVERIFY(log.has("auth", "sign in attempt method=password"));
    QVERIFY(h.page->isBusy());
    // The service refuses them (wrong password or unknown address): one message.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
    // The loginFailed signal and the closing of the message are separate events, so each gets its
    // own wait.
    QTRY_VERIFY(answer.answered());
    QCOMPARE(answer.seen().title, QStringLiteral("Sign in failed"));
    QCOMPARE(answer.seen().text, QStringLiteral("Invalid email or password."));
    const auto sent = m_fx.service.server().requestsTo(QStringLiteral("/v1/auth/login"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(bodyOf(sent.first()).value("email").toString(), sentEmail);
    QCOMPARE(bodyOf(sent.first()).value("password").toString(), password);
    // A first attempt carries no code. The service has to ask for one before the page sends it.
    QVERIFY(!bodyOf(sent.first()).contains("totp_code"));
    QVERIFY(!h.page->isBusy());
    QCOMPARE(h.email()->text(), email); // the fields keep their text
}

void TestLoginWindow::passwordSignIn()
{
    SignInHarness h;
    QSignalSpy signedIn(h.page, &LoginWindow::signedIn);
    h.signIn(kPlain, kPassword);
    // Nothing waits between signIn() and these checks, so they catch the page before the service's
    // answer is handled.
    QCOMPARE(h.submit()->text(), QStringLiteral("Signing in…"));
    QVERIFY(h.submit()->isLoading());
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 10000);
    QCOMPARE(signedIn.at(0).at(0).value<ApiClient::UserFull>().email, kPlain);
    // The client must hold the token by the time the page reports the sign-in, since whoever
    // handles signedIn may use the API at once.
    QVERIFY(h.api.hasAccessToken());
    QVERIFY(!h.page->isBusy());
    QCOMPARE(h.submit()->text(), QStringLiteral("Sign in"));
    QVERIFY(h.submit()->isEnabled());
    QCOMPARE(h.email()->text(), kPlain);
    // Gone once signed in: the next person at this page must not find it.
    QCOMPARE(h.password()->text(), QString());
    QVERIFY(!h.topLayer());
}

void TestLoginWindow::busyRefusesSecondAttempt()
{
    SignInHarness h;
    BrowserRecorder browser;
    LogCapture log;
    // A stalled service never answers, which keeps the page busy for the whole test.
    m_fx.service.setFault(HttpFault::Stall);
    h.signIn(kPlain, kPassword);
    // The first request must be recorded before the count further down, or a second one could be
    // mistaken for it.
    QVERIFY(waitForLogins(1));
    QVERIFY(h.page->isBusy());
    for (const char *name : {"GoogleSignInButton", "AppleSignInButton", "ForgotPasswordLink", "SignUpLink"})
        QVERIFY2(!h.child(name)->isEnabled(), name);
    QVERIFY(!h.email()->lineEdit()->isEnabled());
    // Controls that do not start or alter a sign-in stay usable during the wait.
    QVERIFY(h.child("HomepageLink")->isEnabled());
    QVERIFY(h.child("ThemeToggleButton")->isEnabled());
    QVERIFY(h.child("LoginMenuButton")->isEnabled());
    // Return in the password field, the button and the provider buttons: nothing more is sent.
    emit h.password()->lineEdit()->returnPressed();
    h.submit()->click();
    h.child("GoogleSignInButton")->click();
    // The log and the server are both asked: the log would show an attempt that was started but
    // not sent, the server one that was sent without a log line.
    QCOMPARE(log.messages("auth").filter("sign in started").size(), 1);
    QCOMPARE(loginRequests(), 1);
    QVERIFY(browser.urls().isEmpty());
    // The click on the Google button must not change the provider of the running attempt, because
    // failure titles depend on it.
    QCOMPARE(h.page->oauthProvider(), int(LoginWindow::Password));
}

// Returns null if the service does not ask for a code within ten seconds, so callers check the
// result first. The page owns the dialog and may delete it at any time after it closes, which is
// why callers keep it in a QPointer.
ovui::TotpDialog *TestLoginWindow::openCodeDialog(SignInHarness &h)
{
    // The spy is created before the sign-in, so the request for a code cannot slip past it.
    QSignalSpy required(&h.api, &ApiClient::totpRequired);
    h.signIn(kTwoFactor, kPassword);
    if (!required.wait(10000))
        return nullptr;
    return h.page->totpDialog();
}

void TestLoginWindow::twoFactorWrongThenRightCode()
{
    SignInHarness h;
    LogCapture log;
    QSignalSpy signedIn(h.page, &LoginWindow::signedIn);
    QSignalSpy failed(&h.api, &ApiClient::loginFailed);
    QPointer<ovui::TotpDialog> dialog = openCodeDialog(h);
    QVERIFY(dialog);
    QVERIFY(log.has("auth", "totp required"));
    QCOMPARE(h.topLayer(), dialog.data());
    QVERIFY(!h.page->isBusy()); // the page is idle while the code is asked
    QVERIFY(dialog->codeField()->lineEdit()->hasFocus());

    // Typed key by key and sent with Return, the way a user would do it. The second attempt below
    // uses the button instead.
    QTest::keyClicks(dialog->codeField()->lineEdit(), QStringLiteral("111111"));
    QTest::keyClick(dialog->codeField()->lineEdit(), Qt::Key_Return);
    QVERIFY(dialog->isBusy());
    QCOMPARE(dialog->verifyButton()->text(), QStringLiteral("Verifying…"));
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
    // A wrong code is the one failure that the dialog handles itself: it stays open, leaves the
    // busy state and shows the error at its field, with the typed code still there to correct.
    QCOMPARE(failed.at(0).at(0).value<ApiClient::Error>().code, QStringLiteral("totp_invalid"));
    QVERIFY(dialog);
    QCOMPARE(h.topLayer(), dialog.data()); // no message over it
    QVERIFY(!dialog->isBusy());
    QCOMPARE(dialog->verifyButton()->text(), QStringLiteral("Verify"));
    QVERIFY(dialog->codeField()->lineEdit()->isEnabled());
    QCOMPARE(dialog->codeField()->text(), QStringLiteral("111111"));
    QVERIFY(dialog->codeField()->hasError());
    QCOMPARE(dialog->codeField()->messageLabel()->text(), QStringLiteral("That two-factor code isn't right."));

    // setText() replaces the wrong code. Typing here would add to the digits already in the field.
    dialog->codeField()->setText(kCode);
    dialog->verifyButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 10000);
    QCOMPARE(signedIn.at(0).at(0).value<ApiClient::UserFull>().email, kTwoFactor);
    const auto sent = m_fx.service.server().requestsTo(QStringLiteral("/v1/auth/login"));
    // The three requests are the password alone, the wrong code and the right code.
    QCOMPARE(sent.size(), 3);
    QCOMPARE(bodyOf(sent.last()).value("totp_code").toString(), kCode);
    // Each attempt with a code repeats the password, so the page has to hold on to it while the
    // dialog is open.
    QCOMPARE(bodyOf(sent.last()).value("password").toString(), kPassword);
    QVERIFY(!h.page->totpDialog());
    QVERIFY(!h.topLayer());
    QTRY_VERIFY(!dialog); // released by the page, once
}

void TestLoginWindow::twoFactorNetworkFailureClosesDialog()
{
    SignInHarness h;
    QPointer<ovui::TotpDialog> dialog = openCodeDialog(h);
    QVERIFY(dialog);
    // Set only once the dialog is open, because the first request has to reach the service for a
    // code to be asked at all.
    m_fx.service.setFault(HttpFault::CloseBeforeStatus);
    // The name picks the message dialog, since the open code dialog is a layer on the same window.
    LayerResponder answer(&h.window, LayerResponder::closeWith(1), QStringLiteral("MessageDialog"));
    dialog->codeField()->setText(kCode);
    dialog->submit();
    QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 10000);
    QCOMPARE(answer.seen().title, QStringLiteral("Connection problem"));
    QCOMPARE(answer.seen().text, QStringLiteral("Couldn't reach the server. Check your connection and try again."));
    // Unlike a wrong code, a lost connection closes the code dialog, and the user starts again
    // from the page.
    QVERIFY(!h.page->totpDialog());
    QTRY_VERIFY(!dialog);
    QVERIFY(!h.page->isBusy());
}

void TestLoginWindow::twoFactorRepeatedRequestReusesDialog()
{
    SignInHarness h;
    QPointer<ovui::TotpDialog> dialog = openCodeDialog(h);
    QVERIFY(dialog);
    dialog->codeField()->setText(kCode);
    // Keeps the code request unanswered, so that only the signal emitted below can end the busy
    // state.
    m_fx.service.setFault(HttpFault::Stall);
    dialog->submit();
    QVERIFY(dialog->isBusy());
    emit h.api.totpRequired(); // the service asks once more
    QCOMPARE(h.page->totpDialog(), dialog.data());
    // A second dialog would show up here as a second layer. The open one returns to idle instead
    // and can take another code.
    QCOMPARE(h.host->layers().size(), 1);
    QVERIFY(!dialog->isBusy());
    QCOMPARE(dialog->verifyButton()->text(), QStringLiteral("Verify"));
}

void TestLoginWindow::twoFactorClosedWhileVerifying_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("networkFault");
    QTest::addColumn<bool>("signsIn");
    QTest::addColumn<QString>("messageTitle"); // empty: nothing shown

    // Closing the dialog does not call back the request already sent. If the code was right, the
    // sign-in still completes.
    QTest::newRow("right code still signs in") << kCode << false << true << "";
    // The message for a wrong code belongs in the dialog. With the dialog gone there is no place
    // for it, so nothing is shown.
    QTest::newRow("wrong code shows nothing") << "222222" << false << false << "";
    // The code is right, but the connection breaks, and the user needs to know that the sign-in
    // did not happen.
    QTest::newRow("other failure is shown") << kCode << true << false << "Connection problem";
}

void TestLoginWindow::twoFactorClosedWhileVerifying()
{
    QFETCH(QString, code);
    QFETCH(bool, networkFault);
    QFETCH(bool, signsIn);
    QFETCH(QString, messageTitle);

    SignInHarness h;
    QSignalSpy signedIn(h.page, &LoginWindow::signedIn);
    QSignalSpy answered(&h.api, &ApiClient::loginFailed);
    QSignalSpy succeeded(&h.api, &ApiClient::loginSucceeded);
    QPointer<ovui::TotpDialog> dialog = openCodeDialog(h);
    QVERIFY(dialog);
    if (networkFault)
        m_fx.service.setFault(HttpFault::CloseBeforeStatus);
    dialog->codeField()->setText(code);
    dialog->submit();
    QTest::keyClick(dialog, Qt::Key_Escape); // closes while verifying
    QVERIFY(!h.page->totpDialog());
    QTRY_VERIFY(!dialog);

    // Created after the code dialog is gone, so whatever it answers must be a message that
    // appeared later.
    LayerResponder answer(&h.window, LayerResponder::closeWith(1));
    // Exactly one of the two signals ends the attempt, and which one depends on the row, so the
    // sizes are added. Both spies also cover the first request, so a total of one shows that being
    // asked for a code counts as neither success nor failure.
    QTRY_COMPARE_WITH_TIMEOUT(answered.size() + succeeded.size(), 1, 10000);
    QCOMPARE(signedIn.size(), signsIn ? 1 : 0);
    QCOMPARE(answer.answered(), !messageTitle.isEmpty());
    if (!messageTitle.isEmpty())
        QCOMPARE(answer.seen().title, messageTitle);
}

void TestLoginWindow::serviceTextStaysPlain()
{
    // What the service sends is shown as written, never as markup.
    const QString markup = QStringLiteral("<b>Nope</b> <a href=\"https://evil.example\">fix it</a>");
    SignInHarness h;
    QPointer<ovui::TotpDialog> dialog = openCodeDialog(h);
    QVERIFY(dialog);
    emit h.api.loginFailed(makeError(ApiClient::BackendError, "totp_invalid", markup));
    QCOMPARE(dialog->codeField()->messageLabel()->text(), markup);
    // A QLabel guesses the format by default and would render these tags, so the label has to be
    // set to plain text explicitly.
    QCOMPARE(dialog->codeField()->messageLabel()->textFormat(), Qt::PlainText);

    LayerResponder answer(&h.window, LayerResponder::closeWith(1));
    // Any code other than a wrong two-factor code goes to a message dialog, even while the code
    // dialog is open. That is a second path for service text and needs its own check.
    emit h.api.loginFailed(makeError(ApiClient::BackendError, "invalid_credentials", markup));
    QVERIFY(answer.answered());
    QCOMPARE(answer.seen().text, markup);
}

void TestLoginWindow::failureTitles_data()
{
    QTest::addColumn<int>("provider"); // the attempt running when the failure arrives
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const int pw = LoginWindow::Password, google = LoginWindow::Google, apple = LoginWindow::Apple;
    const int backend = ApiClient::BackendError;
    QTest::newRow("unreachable") << pw << int(ApiClient::Unreachable) << "" << "" << "Connection problem"
                                 << "Couldn't reach the server. Check your connection and try again.";
    // The kind is looked at before the code: an unreachable server gives the connection title even
    // though "oauth_failed" alone would blame Apple.
    QTest::newRow("unreachable wins over a code") << apple << int(ApiClient::Unreachable) << "oauth_failed" << ""
                                                  << "Connection problem"
                                                  << "Couldn't reach the server. Check your connection and try again.";
    QTest::newRow("server error") << pw << int(ApiClient::ServerError) << "" << "" << "Server problem"
                                  << "The server ran into a problem. Please try again in a moment.";
    QTest::newRow("not verified") << pw << backend << "email_not_verified" << "" << "Email not verified"
                                  << "Please verify your email address before signing in.";
    // The title names the provider of the running attempt. The error brings no message, so the
    // general text is used.
    QTest::newRow("apple refused token") << apple << backend << "oauth_invalid_token" << "" << "Apple sign in failed"
                                         << "Something went wrong. Please try again.";
    QTest::newRow("google refused token") << google << backend << "oauth_invalid_token" << ""
                                          << "Google sign in failed" << "Something went wrong. Please try again.";
    // Same title as a refused token, but here the error has a message of its own, and that
    // replaces the general text.
    QTest::newRow("apple flow failed") << apple << backend << "oauth_failed" << "Sign in timed out. Please try again."
                                       << "Apple sign in failed" << "Sign in timed out. Please try again.";
    // A provider code that arrives during a password attempt still needs a provider in its title,
    // and Google is the fallback.
    QTest::newRow("no provider counts as google") << pw << backend << "oauth_email_missing" << ""
                                                  << "Google sign in failed" << "Something went wrong. Please try again.";
    QTest::newRow("maintenance") << pw << int(ApiClient::Maintenance) << "" << "" << "Sign in failed"
                                 << "The service is briefly down for maintenance. Please try again shortly.";
    // In capitals the code is not recognised, so the title falls back to the general one although
    // an Apple attempt is running.
    QTest::newRow("codes are case-sensitive") << apple << backend << "OAUTH_FAILED" << "" << "Sign in failed"
                                              << "Something went wrong. Please try again.";
    QTest::newRow("service message") << pw << backend << "invalid_credentials" << "Wrong password, twice."
                                     << "Sign in failed" << "Wrong password, twice.";
}

void TestLoginWindow::failureTitles()
{
    QFETCH(int, provider);
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, text);

    SignInHarness h;
    BrowserRecorder browser;
    LogCapture log;
    // The click starts a real attempt, so the page remembers its provider. The error is then
    // emitted by hand, which allows any mix of provider, kind and code.
    if (provider == LoginWindow::Google)
        h.child("GoogleSignInButton")->click();
    else if (provider == LoginWindow::Apple)
        h.child("AppleSignInButton")->click();
    QCOMPARE(h.page->oauthProvider(), provider);

    LayerResponder answer(&h.window, LayerResponder::closeWith(1));
    emit h.api.loginFailed(makeError(kind, code, message));
    // No wait is needed: the page shows its message while the signal is being delivered.
    QVERIFY(answer.answered());
    QCOMPARE(answer.seen().title, title);
    QCOMPARE(answer.seen().text, text);
    QCOMPARE(answer.seen().kind, int(ovui::MessageDialog::Error));
    QVERIFY(!h.page->isBusy());
    QCOMPARE(h.page->oauthProvider(), int(LoginWindow::Password));
    // Indexed by the numeric value of ApiClient's error kind, so the order here must match that
    // enum. A kind inserted in the middle would shift the names after it.
    const QStringList kinds{"unreachable", "server_error", "backend_error", "maintenance"};
    QVERIFY(log.warned("auth", QStringLiteral("sign in failed kind=%1 code=%2").arg(kinds.at(kind), code)));
    if (provider != LoginWindow::Password)
        QVERIFY(!h.child<QWidget>("BrowserSignInStatus")->isVisible());
}

void TestLoginWindow::browserCancel_data()
{
    QTest::addColumn<int>("provider");
    QTest::addColumn<QString>("opened"); // the path of the first address the browser gets
    // Qt Test calls data functions after initTestCase(), so the local Google server is already
    // running and has an address.
    QTest::newRow("google") << int(LoginWindow::Google) << QUrl(m_google.authUrl()).path();
    QTest::newRow("apple") << int(LoginWindow::Apple) << "/v1/auth/oauth/apple/start";
}

void TestLoginWindow::browserCancel()
{
    QFETCH(int, provider);
    QFETCH(QString, opened);
    SignInHarness h;
    // Takes the addresses the page would open in a browser and keeps them in urls(), so no real
    // browser starts.
    BrowserRecorder browser;
    QSignalSpy failed(&h.api, &ApiClient::loginFailed);
    h.child(provider == LoginWindow::Apple ? "AppleSignInButton" : "GoogleSignInButton")->click();
    QCOMPARE(browser.urls().size(), 1);
    QCOMPARE(browser.last().path(), opened);
    QVERIFY(h.page->isBusy());
    QVERIFY(h.page->isAwaitingBrowser());
    QCOMPARE(h.child<QLabel>("BrowserSignInStatus")->text(), QStringLiteral("Finish signing in in your browser."));
    QVERIFY(h.child("BrowserSignInCancel")->isVisible());
    QVERIFY(h.child<ovui::Spinner>("BrowserSignInSpinner")->isRunning());
    // During a browser sign-in the submit button is only disabled. Progress is shown by the
    // separate status line and its spinner, not on the button.
    QCOMPARE(h.submit()->text(), QStringLiteral("Sign in"));
    QVERIFY(!h.submit()->isEnabled());
    QVERIFY(!h.submit()->isLoading());

    h.child("BrowserSignInCancel")->click();
    QTRY_VERIFY(!h.page->isBusy());
    QVERIFY(!h.child("BrowserSignInCancel")->isVisible());
    QVERIFY(!h.child<QWidget>("BrowserSignInSpinner")->isVisible());
    QVERIFY(h.submit()->isEnabled());
    QVERIFY(!h.topLayer()); // no message
    // Cancelling is the user's own choice, so the client must not report it as a failure.
    // Otherwise the page would put up an error message.
    QCOMPARE(failed.size(), 0);
}

void TestLoginWindow::browserCompletion_data()
{
    QTest::addColumn<int>("provider");
    QTest::newRow("google") << int(LoginWindow::Google);
    QTest::newRow("apple") << int(LoginWindow::Apple);
}

void TestLoginWindow::browserCompletion()
{
    QFETCH(int, provider);
    SignInHarness h;
    BrowserRecorder browser;
    QSignalSpy signedIn(h.page, &LoginWindow::signedIn);
    // What the page shows between the browser's return and the service's answer.
    QString statusBetween;
    // Starts as true so that the check fails if the lambda never runs. The empty status text above
    // works the same way.
    bool cancelBetween = true;
    const auto between = [&] {
        statusBetween = h.child<QLabel>("BrowserSignInStatus")->text();
        cancelBetween = h.child("BrowserSignInCancel")->isVisible();
    };
    // Qt runs slots in the order of their connection, so this has to come after the harness has
    // built the page. Otherwise the lambda would read the texts before the page has changed them.
    connect(&h.api, &ApiClient::googleSignInBrowserCompleted, this, between);
    connect(&h.api, &ApiClient::appleSignInBrowserCompleted, this, between);

    h.child(provider == LoginWindow::Apple ? "AppleSignInButton" : "GoogleSignInButton")->click();
    // Takes the return address out of the URL the page opened. Visiting it plays the part of the
    // browser coming back after the user has agreed.
    const QUrl back = TestBrowser::redirectOf(browser.last());
    QVERIFY2(back.host() == QLatin1String("127.0.0.1"), qPrintable(back.toString()));
    QCOMPARE(TestBrowser::visit(back).status(), 200);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 10000);
    QCOMPARE(statusBetween, QStringLiteral("Signing in…"));
    QVERIFY(!cancelBetween);
    // Both providers lead to the plain user, through the token registered in initTestCase() and
    // the Apple start settings from init().
    QCOMPARE(signedIn.at(0).at(0).value<ApiClient::UserFull>().email, kPlain);
    QVERIFY(!h.page->isBusy());
    QCOMPARE(h.page->oauthProvider(), int(LoginWindow::Password));
    QVERIFY(!h.child<QWidget>("BrowserSignInStatus")->isVisible());
}

void TestLoginWindow::browserFlowFailure_data()
{
    QTest::addColumn<int>("provider");
    QTest::addColumn<QString>("title");
    QTest::newRow("google browser will not open") << int(LoginWindow::Google) << "Google sign in failed";
    QTest::newRow("apple callback of another flow") << int(LoginWindow::Apple) << "Apple sign in failed";
}

void TestLoginWindow::browserFlowFailure()
{
    QFETCH(int, provider);
    QFETCH(QString, title);
    SignInHarness h;
    // False makes the recorder refuse to open the address, which is the whole failure in the
    // Google row. The Apple row needs a browser that opens.
    BrowserRecorder browser(provider != LoginWindow::Google);
    // The callback will carry a state that does not belong to this flow, and the client has to
    // reject it. Only the Apple row gets that far, and init() restores the setting before the next
    // row.
    m_fx.service.setAppleStart(LocalAccountService::AppleStart{m_plainUser, {}, true, QStringLiteral("forged-state")});
    QSignalSpy failed(&h.api, &ApiClient::loginFailed);
    LayerResponder answer(&h.window, LayerResponder::closeWith(1));
    h.child(provider == LoginWindow::Apple ? "AppleSignInButton" : "GoogleSignInButton")->click();
    // The Google attempt has already failed at opening the browser, so it has no redirect to
    // visit.
    if (provider == LoginWindow::Apple)
        (void)TestBrowser::visit(TestBrowser::redirectOf(browser.last()));
    QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 10000);
    // One broken flow must give one failure, or the user would have to close two messages.
    QCOMPARE(failed.size(), 1);
    const ApiClient::Error err = failed.at(0).at(0).value<ApiClient::Error>();
    QCOMPARE(err.code, QStringLiteral("oauth_failed"));
    QCOMPARE(answer.seen().title, title);
    QCOMPARE(answer.seen().text, err.message); // the flow's own words
    QVERIFY(!err.message.isEmpty());
    QVERIFY(!h.page->isBusy());
}

void TestLoginWindow::googleOfferedOnlyWithClientId_data()
{
    QTest::addColumn<QVariant>("clientId"); // invalid: the setting is absent
    QTest::addColumn<bool>("offered");
    QTest::newRow("client id set") << QVariant(QStringLiteral("123-abc.apps.example")) << true;
    // An empty setting is not the same as an absent one: it hides the button, whereas an absent
    // one falls back to the id built into the program.
    QTest::newRow("empty id") << QVariant(QString()) << false;
    QTest::newRow("blank id") << QVariant(QStringLiteral("  ")) << false;
    // The expected value is worked out from the build's own id, so the row holds for builds with
    // and without one.
    QTest::newRow("absent: the build's id")
        << QVariant() << !QString::fromUtf8(product::kGoogleClientId).trimmed().isEmpty();
}

void TestLoginWindow::googleOfferedOnlyWithClientId()
{
    QFETCH(QVariant, clientId);
    QFETCH(bool, offered);
    // Written before the harness exists, so the page finds the value when it is built.
    const QString key = QLatin1String(settings::oauth::kGoogleClientId);
    if (clientId.isValid())
        QSettings().setValue(key, clientId);
    else
        QSettings().remove(key);
    SignInHarness h;
    // isVisibleTo() asks whether the button would show together with the page, so the result does
    // not depend on the window being on screen.
    QCOMPARE(h.child("GoogleSignInButton")->isVisibleTo(h.page), offered);
    // Apple's sign-in is the service's own and stays either way.
    QVERIFY(h.child("AppleSignInButton")->isVisibleTo(h.page));
}

void TestLoginWindow::siteLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("opens");
    // The empty path leaves the site address as it is. The other rows append their path to it.
    QTest::newRow("homepage") << "HomepageLink" << "" << true;
    QTest::newRow("sign up") << "SignUpLink" << "/auth/sign-up" << true;
    QTest::newRow("forgot password") << "ForgotPasswordLink" << "/auth/forgot-password" << true;
    QTest::newRow("browser refuses") << "SignUpLink" << "/auth/sign-up" << false;
}

void TestLoginWindow::siteLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, path);
    QFETCH(bool, opens);
    SignInHarness h;
    BrowserRecorder browser(opens);
    LogCapture log;
    h.child(qPrintable(link))->click();
    const QUrl expected(QLatin1String(product::kWebsiteUrl) + path);
    QCOMPARE(expected.scheme(), QStringLiteral("https"));
    QCOMPARE(browser.urls(), QList<QUrl>{expected});
    // The warning must appear exactly when the browser refuses. A successful opening has to leave
    // the log without it.
    QCOMPARE(log.warned("auth", "failed to open external link url=" + expected.toString()), !opens);
    QVERIFY(!h.topLayer()); // the user sees nothing either way
}

void TestLoginWindow::passwordVisibility()
{
    SignInHarness h;
    auto *action = h.page->findChild<QAction *>("PasswordVisibilityAction");
    QVERIFY(action);
    QCOMPARE(action->toolTip(), QStringLiteral("Show / hide password"));
    const QColor muted = theme::parseColor(theme::palette().textMuted);
    // Compares the button's icon pixel by pixel with a freshly tinted drawing of the expected
    // file. Both images are converted to one format first, because QImage treats images of
    // different formats as unequal.
    const auto iconIs = [&](const char *path) {
        return action->icon().pixmap(18, 18).toImage().convertToFormat(QImage::Format_ARGB32)
               == gfx::tintedSvgPixmap(QLatin1String(path), muted, QSize(18, 18)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    QCOMPARE(h.password()->lineEdit()->echoMode(), QLineEdit::Password);
    QVERIFY(iconIs(":/icons/eye.svg"));
    // The same action switches both ways, so it is triggered twice, and echo mode and icon must
    // change together each time.
    action->trigger();
    QVERIFY(h.page->isPasswordVisible());
    QCOMPARE(h.password()->lineEdit()->echoMode(), QLineEdit::Normal);
    QVERIFY(iconIs(":/icons/eye-off.svg"));
    action->trigger();
    QCOMPARE(h.password()->lineEdit()->echoMode(), QLineEdit::Password);
    QVERIFY(iconIs(":/icons/eye.svg"));
}

void TestLoginWindow::menuButtonAsksForSidebar()
{
    SignInHarness h;
    QSignalSpy menu(h.page, &LoginWindow::menuRequested);
    auto *button = h.child("LoginMenuButton");
    QCOMPARE(button->toolTip(), QStringLiteral("Menu"));
    QCOMPARE(button->pos(), QPoint(18, 18)); // the hero panel's corner
    button->click();
    QCOMPARE(menu.size(), 1);
}

void TestLoginWindow::followsTheme()
{
    SignInHarness h;
    auto *apple = h.child("AppleSignInButton");
    auto *google = h.child("GoogleSignInButton");
    auto *logo = h.child<QLabel>("LoginLogo");
    // Kept from the light theme, which init() has set, to compare with the logo after the switch.
    const QImage lightLogo = logo->pixmap().toImage();
    // Both provider marks are drawn in the primary text colour of the theme.
    const auto marksTintedWith = [&](const QString &colour) {
        const auto same = [&](QPushButton *b, const char *icon) {
            return b->icon().pixmap(18, 18).toImage().convertToFormat(QImage::Format_ARGB32)
                   == gfx::tintedSvgPixmap(QLatin1String(icon), theme::parseColor(colour), QSize(18, 18))
                          .toImage()
                          .convertToFormat(QImage::Format_ARGB32);
        };
        return same(apple, ":/icons/brand-apple.svg") && same(google, ":/icons/brand-google.svg");
    };
    QVERIFY(marksTintedWith(theme::palette().textPrimary));
    theme::setThemeKey(QStringLiteral("dark"));
    // The palette is read again after the switch, so this asks for the dark theme's colour. The
    // marks may be redrawn a little later, hence the wait.
    QTRY_VERIFY(marksTintedWith(theme::palette().textPrimary));
    QVERIFY(logo->pixmap().toImage() != lightLogo);
    auto *split = h.page->findChild<ovui::SplitLayout *>();
    QVERIFY(split->heroPanel()->styleSheet().contains(theme::palette().backgroundAlt));
    QVERIFY(split->formPanel()->styleSheet().contains(theme::palette().surfaceRaised));
    // The headline carries its colour inside its text and not in a style sheet, so the text itself
    // has to be rebuilt when the theme changes.
    QVERIFY(split->headlineLabel()->text().contains(theme::palette().textPrimary));
}

void TestLoginWindow::followsLanguage()
{
    SignInHarness h;
    // Holds the page in its busy state, so that the text to be translated is "Signing in…" and not
    // the idle one.
    m_fx.service.setFault(HttpFault::Stall);
    h.signIn(kPlain, kPassword);
    QCOMPARE(h.submit()->text(), QStringLiteral("Signing in…"));
    MarkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The page is told through the notifier, so the signal is emitted by hand once the translator
    // is installed.
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(h.submit()->text(), QStringLiteral("[Signing in…]")); // the busy text follows
    QCOMPARE(h.email()->labelWidget()->text(), QStringLiteral("[Email address]"));
    // The translator is a local object and has to be out of the application before the function
    // ends. The second signal shows that the page also finds its way back to the source text.
    QCoreApplication::removeTranslator(&translator);
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(h.email()->labelWidget()->text(), QStringLiteral("Email address"));
}

void TestLoginWindow::screenshots()
{
    // Layouts settle on the event loop: grab what a person would see.
    const auto snap = [this](QWidget *w, const QString &name) {
        QCoreApplication::processEvents();
        // Returns the result instead of checking it here, because a QVERIFY inside a lambda would
        // leave only the lambda and the test would go on.
        return !m_fx.env.saveScreenshot(w, name).isEmpty();
    };
    for (const QString &themeKey : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::setThemeKey(themeKey);
        for (int width : {1200, 1920}) {
            // Each width has its own height: 1200 by 760 and 1920 by 1080.
            SignInHarness h(QSize(width, width == 1200 ? 760 : 1080));
            QVERIFY(snap(&h.window, QStringLiteral("signin-%1-%2").arg(themeKey).arg(width)));
        }
        {
            SignInHarness h;
            // With no answer coming, the page cannot leave the busy state before the picture is
            // taken.
            m_fx.service.setFault(HttpFault::Stall);
            h.signIn(kPlain, kPassword);
            QVERIFY(snap(&h.window, "signin-" + themeKey + "-busy-email"));
        }
        // The code dialog below needs a service that answers, so the stall must end first.
        m_fx.service.setFault(HttpFault::None);
        {
            SignInHarness h;
            BrowserRecorder browser;
            h.child("GoogleSignInButton")->click();
            QVERIFY(snap(&h.window, "signin-" + themeKey + "-busy-browser"));
            // Emitted by hand to reach the moment after the browser returns, which would otherwise
            // pass too quickly to capture.
            emit h.api.googleSignInBrowserCompleted();
            QVERIFY(snap(&h.window, "signin-" + themeKey + "-busy-finishing"));
        }
        {
            SignInHarness h;
            QPointer<ovui::TotpDialog> dialog = openCodeDialog(h);
            QVERIFY(dialog);
            QVERIFY(snap(&h.window, "totp-" + themeKey + "-idle"));
            dialog->codeField()->setText(QStringLiteral("111111"));
            dialog->submit();
            QVERIFY(snap(&h.window, "totp-" + themeKey + "-verifying"));
            // Only the service's refusal of the wrong code ends the busy state, so after this wait
            // the dialog shows its error.
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isBusy(), 10000);
            QVERIFY(snap(&h.window, "totp-" + themeKey + "-error"));
        }
    }
}

QTEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
