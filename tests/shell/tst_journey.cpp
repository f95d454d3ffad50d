// A new user's way through the program, step by step, against the local
// account service with fresh settings: the main window as the program opens
// it, a screenshot after every step. Later steps (dashboard, playlists,
// playback) join here as the screens arrive.
#include "account/accountfixture.h"

#include "ovui/kit/button.h"
#include "ovui/kit/textfield.h"
#include "shell/appwindow.h"
#include "shell/loginwindow.h"
#include "shell/pagestack.h"
#include "shell/totpdialog.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::AccountSeed;
using orvanto::test::BasicAccountFixture;
using orvanto::test::LogCapture;
using orvanto::test::WidgetTestEnv;

namespace {

const QString kPlain = QStringLiteral("demo@orvanto.test");
const QString kTwoFactor = QStringLiteral("secure@orvanto.test");
const QString kPassword = QStringLiteral("orvanto-demo");
const QString kCode = QStringLiteral("246810");

} // namespace

class TestJourney : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensOnSignIn();
    void signsInWithPassword();
    void signsInWithTwoFactorCode();

private:
    void shot(const QString &step);
    [[nodiscard]] LoginWindow *page() const { return m_window->findChild<LoginWindow *>("LoginWindow"); }
    [[nodiscard]] ovui::TextField *field(const char *name) const { return page()->findChild<ovui::TextField *>(name); }
    [[nodiscard]] QPushButton *signInButton() const { return page()->findChild<QPushButton *>("SignInButton"); }
    // Types like a person: into the field, one key at a time.
    static void type(ovui::TextField *f, const QString &text)
    {
        f->lineEdit()->clear();
        QTest::keyClicks(f->lineEdit(), text);
    }

    BasicAccountFixture<WidgetTestEnv> m_fx;
    std::unique_ptr<AppWindow> m_window;
    QString m_prefix;
    int m_step = 0;
};

void TestJourney::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    m_fx.reset();
    m_fx.service.addUser(AccountSeed{kPlain, kPassword, {}, "Demo", "Viewer", {}});
    m_fx.service.addUser(AccountSeed{kTwoFactor, kPassword, kCode, "Secure", "Viewer", {}});
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    m_prefix = QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("journey-xvfb")
                                                                        : QStringLiteral("journey");
    m_window = std::make_unique<AppWindow>();
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestJourney::cleanupTestCase() { m_window.reset(); }

void TestJourney::shot(const QString &step)
{
    QCoreApplication::processEvents();
    const QString name = QStringLiteral("%1-%2-%3").arg(m_prefix).arg(++m_step, 2, 10, QLatin1Char('0')).arg(step);
    QVERIFY(!m_fx.env.saveScreenshot(m_window.get(), name).isEmpty());
}

void TestJourney::opensOnSignIn()
{
    QTRY_COMPARE(m_window->windowOpacity(), 1.0);
    QCOMPARE(m_window->findChild<PageStack *>()->currentPage(), page());
    shot("sign-in-page");
}

void TestJourney::signsInWithPassword()
{
    LogCapture log;
    QSignalSpy signedIn(page(), &LoginWindow::signedIn);
    type(field("EmailField"), kPlain);
    type(field("PasswordField"), kPassword);
    shot("plain-filled");
    QTest::keyClick(field("PasswordField")->lineEdit(), Qt::Key_Return);
    QVERIFY(page()->isBusy());
    shot("plain-signing-in");
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 10000);
    QVERIFY(log.has("auth", "signed in email=" + kPlain));
    QVERIFY(m_window->api->hasAccessToken());
    shot("plain-signed-in");
}

void TestJourney::signsInWithTwoFactorCode()
{
    LogCapture log;
    QSignalSpy signedIn(page(), &LoginWindow::signedIn);
    QSignalSpy failed(m_window->api, &ApiClient::loginFailed);
    type(field("EmailField"), kTwoFactor);
    type(field("PasswordField"), kPassword);
    signInButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(page()->totpDialog(), 10000);
    ovui::TotpDialog *dialog = page()->totpDialog();
    QCOMPARE(ovui::LayerHost::forWindow(m_window.get())->topLayer(), dialog);
    shot("code-asked");

    QTest::keyClicks(dialog->codeField()->lineEdit(), QStringLiteral("111111"));
    QTest::keyClick(dialog->codeField()->lineEdit(), Qt::Key_Return);
    QVERIFY(dialog->isBusy());
    shot("code-verifying");
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
    QCOMPARE(dialog->codeField()->messageLabel()->text(), QStringLiteral("That two-factor code isn't right."));
    shot("code-wrong");

    // Typed at once over the wrong code, where the keyboard focus is.
    QCOMPARE(m_window->focusWidget(), dialog->codeField()->lineEdit());
    QTest::keyClicks(m_window->focusWidget(), kCode);
    QCOMPARE(dialog->codeField()->text(), kCode);
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 10000);
    QVERIFY(log.has("auth", "signed in email=" + kTwoFactor));
    QVERIFY(!page()->totpDialog());
    shot("code-signed-in");
}

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
