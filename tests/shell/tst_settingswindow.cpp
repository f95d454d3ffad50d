// The settings dialog as the main window runs it, on the local account
// service: the appearance reset forgetting the window geometry, and the
// parental password mail sent and refused.
#include "ovui/kit/button.h"
#include "ovui/kit/toast.h"
#include "ovui/settings/settingsdialog.h"
#include "settings/parental.h"
#include "support/appwindowfixture.h"
#include "support/logcapture.h"
#include "support/toasttexts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace orvanto::test;
using ovui::SettingsDialog;

class TestSettingsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restoreDefaultsForgetsTheGeometry();
    void parentalMailSentAndRefused();

private:
    // Runs the step inside the dialog's exec, then closes it.
    void inDialog(SettingsDialog *dialog, const std::function<void()> &step);

    AppWindowFixture m_fx;
};

void TestSettingsWindow::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
}

void TestSettingsWindow::init()
{
    m_fx.reset();
}

void TestSettingsWindow::cleanup()
{
    m_fx.close();
}

// The zero timer is queued before exec starts the dialog's event loop, so the step runs inside
// that loop while the dialog is up. exec blocks until the dialog closes, which the guard does
// however the step is left.
void TestSettingsWindow::inDialog(SettingsDialog *dialog, const std::function<void()> &step)
{
    bool ran = false;
    QTimer::singleShot(0, dialog, [&] {
        const auto end = qScopeGuard([&] { dialog->reject(); });
        step();
        ran = true;
    });
    dialog->exec();
    // If the dialog closed before the timer fired, the step's checks would not have been made and
    // the test would pass on nothing.
    QVERIFY(ran);
}

void TestSettingsWindow::restoreDefaultsForgetsTheGeometry()
{
    // A size, a stored geometry and a theme that differ from the defaults, so that the reset has
    // something visible to change.
    AppWindow *window = m_fx.open(QSize(1333, 777));
    QSettings().setValue("window/geometry", window->saveGeometry());
    QSettings().setValue("window/maximized", false);
    theme::setThemeKey("dark");
    auto *dialog = new SettingsDialog(window);
    dialog->openPane(SettingsDialog::Appearance);
    inDialog(dialog, [&] {
        ovui::Button *restore = nullptr;
        // The text alone may match a button on a pane that is not open, so the visible one is
        // taken.
        for (auto *b : dialog->findChildren<ovui::Button *>())
            if (b->text() == QLatin1String("Restore defaults") && b->isVisible())
                restore = b;
        QVERIFY(restore);
        restore->click();
        QVERIFY(dialog->applyButton()->isEnabled());
        QVERIFY(QSettings().contains("window/geometry")); // nothing before Apply
        QCOMPARE(theme::themeKey(), QStringLiteral("dark"));
        dialog->applyButton()->click();
        QVERIFY(!QSettings().contains("window/geometry"));
        QVERIFY(!QSettings().contains("window/maximized"));
        QCOMPARE(theme::themeKey(), QStringLiteral("system"));
        QVERIFY(window->size() != QSize(1333, 777)); // back to the default size
    });
}

void TestSettingsWindow::parentalMailSentAndRefused()
{
    // The sign-in has to be stored before the window opens, or it would not come up on the
    // dashboard.
    m_fx.storeSignIn();
    AppWindow *window = m_fx.open();
    QTRY_COMPARE_WITH_TIMEOUT(m_fx.currentPage(), m_fx.page("DashboardPage"), 10000);
    // An unusual value that can be searched for in the mail and in the log.
    iptv::parental::setPassword("kid-proof 7");
    LogCapture log;
    auto *dialog = new SettingsDialog(window);
    dialog->openPane(SettingsDialog::Parental);
    inDialog(dialog, [&] {
        auto *send = dialog->findChild<ovui::Button *>("ParentalSendButton");
        QVERIFY(send && send->isVisible());
        send->click();
        // Checked without waiting: the notice has to be up as soon as the click returns, before
        // the service answers.
        QVERIFY(toastTexts(dialog).contains("Sending your parental password to your email..."));
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts(dialog).contains("Sent. Check your email for your parental password."),
                                 10000);
        const QList<QJsonObject> mails = m_fx.account.service.parentalMails();
        QCOMPARE(mails.size(), 1);
        // Searches the whole serialised mail, so the test does not depend on which field carries
        // the password.
        QVERIFY(QJsonDocument(mails.first()).toJson().contains("kid-proof 7"));
        QVERIFY(log.has("auth", "parental password email requested"));

        // The connection closes before a status line is sent, so the second request ends as a
        // network error and no mail is recorded.
        m_fx.account.service.setFault(HttpFault::CloseBeforeStatus);
        send->click();
        QTRY_VERIFY_WITH_TIMEOUT(log.has("auth", "parental password email failed error="), 10000);
        m_fx.account.service.setFault(HttpFault::None);
        QCOMPARE(m_fx.account.service.parentalMails().size(), 1);
        // The earlier success handler is gone: no second "Sent".
        int sent = 0;
        for (const QString &t : toastTexts(dialog))
            sent += t.startsWith(QLatin1String("Sent.")) ? 1 : 0;
        // The first notice may still be up or already gone, so 0 and 1 both pass. A count of 2
        // would mean the first request's handler ran again.
        QVERIFY(sent <= 1);
    });
    // Looks for the first part only, so a form such as kid-proof%207 would be found as well.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains("kid-proof"), qPrintable(line));
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
