// The update dialog on the program's real main window, against the local
// account service and the local HTTPS file server: a verified installer
// started and the window closing behind it (while the dialog's exec still
// runs), an optional update postponed, and a forced one that only lets the
// user install or quit, with a failed download retried.
#include "account/updatedownloader.h"
#include "ovui/dialogs/updatedialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "support/appwindowfixture.h"
#include "support/installerscript.h"
#include "support/layerresponder.h"
#include "support/localupdateserver.h"
#include "support/logcapture.h"
#include "support/quitrecorder.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace orvanto::test;
using ovui::UpdateDialog;

namespace {

// versionDocument() takes the announced size and digest from these bytes, so a download passes the
// integrity check only if the server delivers exactly this content.
const QByteArray kInstaller = installerScript(6000);
// Chosen to expose any detour through a shell, which would split "two words" into two arguments
// and replace $(id) with a command's output. The installer must receive three arguments,
// unchanged.
const QStringList kArgs{QStringLiteral("--unattended"), QStringLiteral("two words"), QStringLiteral("$(id)")};

// Counts the close requests a window receives.
class CloseCounter : public QObject {
public:
    explicit CloseCounter(QWidget *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    // Counts the request before the window handles it, so a close that the window refuses is
    // counted as well. Returning false passes the event on, and the window still closes as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return false;
    }
};

} // namespace

class TestUpdateWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installerClosesTheMainWindow();
    void optionalUpdatePostponed();
    void forcedUpdateOnlyInstalls();

private:
    [[nodiscard]] QJsonObject versionDocument(bool force) const;
    [[nodiscard]] QString shotName(const QString &step) const { return m_prefix + step; }

    AppWindowFixture m_fx;
    LocalUpdateServer m_files;
    QString m_prefix;
};

void TestUpdateWindow::initTestCase()
{
    // A skip in initTestCase() skips all the tests of this class, so none of them runs without a
    // working fixture.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    QVERIFY2(m_files.start(), qPrintable(m_files.errorString()));
    m_prefix = QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("update-xvfb-")
                                                                        : QStringLiteral("update-window-");
}

void TestUpdateWindow::init()
{
    m_fx.reset();
    // The file server is shared by the tests, and forcedUpdateOnlyInstalls() swaps the served
    // bytes, so the good installer is put back before each test.
    m_files.setInstaller(kInstaller);
}

void TestUpdateWindow::cleanup()
{
    m_fx.close();
    // The property belongs to the application object and would outlive the test that started an
    // installer. Setting an invalid QVariant removes it.
    qApp->setProperty("orvanto/updating", QVariant());
}

QJsonObject TestUpdateWindow::versionDocument(bool force) const
{
    QJsonObject doc = LocalAccountService::versionDocument(QStringLiteral("4.4.0"), force);
    doc.insert("url", m_files.url(QStringLiteral("drip"), QStringLiteral("orvanto-4.4.0.run")));
    // Size and digest describe kInstaller even while the server hands out other bytes; the forced
    // test builds its failing download on that.
    doc.insert("size_bytes", kInstaller.size());
    doc.insert("sha256", sha256Hex(kInstaller));
    doc.insert("install_args", QJsonArray::fromStringList(kArgs));
    doc.insert("released_at", "2026-12-01T12:00:00Z");
    doc.insert("notes", "# Orvanto 4.4\n\nA faster guide and a calmer player.\n\n## Fixes\n\n"
                        "- Catch-up on panels without archive days.\n- Subtitles keep their style.\n");
    return doc;
}

void TestUpdateWindow::installerClosesTheMainWindow()
{
    m_fx.storeSignIn();
    AppWindow *window = m_fx.open();
    QTRY_COMPARE_WITH_TIMEOUT(m_fx.currentPage(), m_fx.page("DashboardPage"), 10000);
    // The dashboard asks before quitting; an update must not.
    QSettings().setValue("general/confirm_before_quit", true);
    LogCapture log;
    QuitRecorder quit;
    CloseCounter closes(window);

    // The update goes through the same JSON parsing and validity check as a server answer, but the
    // dialog is then opened directly, without the version check at startup.
    ApiClient::AppUpdate update = ApiClient::appUpdateFromJson(versionDocument(false));
    QVERIFY(ApiClient::isValidAppUpdate(update));
    const QPointer<UpdateDialog> dialog = new UpdateDialog(update, window);
    // Copied out of the downloader while the dialog exists, because the dialog is gone by the time
    // exec() has returned and the file is checked again.
    QString installer;
    // Queued before exec() and run inside its event loop. A failed check in here returns from the
    // lambda only, so the guard is what lets exec() end.
    QTimer::singleShot(0, this, [&] {
        // Whatever fails below, the window goes and the dialog's exec ends.
        const auto end = qScopeGuard([&] { m_fx.close(); });
        QCOMPARE(m_fx.topLayer(), dialog.data());
        dialog->updateButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(quit.count(), 1, 15000);
        installer = dialog->downloader()->targetPath();
        QVERIFY(log.has("update", "installer running quitting app"));
        QVERIFY(qApp->property("orvanto/updating").toBool());
        // Exactly one close request, so the window accepted the first one although
        // confirm_before_quit is on.
        QCOMPARE(closes.count, 1);
        QVERIFY(!window->isVisible());
        QVERIFY(!window->isHiddenToTray());
        QCOMPARE(m_fx.topLayer(), dialog.data()); // no quit question came up
        QVERIFY(QSettings().contains("window/maximized"));
        // Polled because the installer is a process of its own and may record its arguments a
        // little after the application has asked to quit.
        QTRY_COMPARE(installerArguments(installer), kArgs);
        // The main window is destroyed while the dialog's exec still runs.
    });
    QCOMPARE(dialog->exec(), 0);
    // Both pointers must have cleared themselves: the dialog was created as the window's child and
    // does not outlive it.
    QVERIFY(!dialog);
    QVERIFY(!m_fx.window());
    QCOMPARE(installerArguments(installer), kArgs);
    // Has to come before the removal: QDir takes an empty path as the current directory, which
    // would then be deleted with its contents.
    QVERIFY(!installer.isEmpty());
    QDir(QFileInfo(installer).path()).removeRecursively();
}

void TestUpdateWindow::optionalUpdatePostponed()
{
    // Announced before the window opens, so that the version check at startup already finds the
    // update.
    m_fx.account.service.setAppVersion(versionDocument(false));
    m_fx.storeSignIn();
    LogCapture log;
    m_fx.open(QSize(1280, 800), false);
    // Set up before the window is shown, so the dialog cannot come up with nobody to answer it.
    LayerResponder responder(
        m_fx.window(),
        [&](ovui::LayerWidget *layer) {
            auto *dialog = qobject_cast<UpdateDialog *>(layer);
            // Closes the layer even when a check below returns early; otherwise the dialog would
            // stay open and the wait for an empty layer host would fail.
            const auto end = qScopeGuard([layer] { layer->done(0); });
            QVERIFY(dialog);
            QCOMPARE(dialog->header()->title(), QStringLiteral("Update Available"));
            QVERIFY(!m_fx.screenshot(shotName("optional-notes")).isEmpty());
            dialog->laterButton()->click();
        },
        QStringLiteral("UpdateDialog"));
    m_fx.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fx.window()));
    QTRY_VERIFY_WITH_TIMEOUT(responder.answered(), 15000);
    QTRY_VERIFY(!m_fx.topLayer());
    QVERIFY(log.has("update", "postponed by user"));
    // Postponing must not start a download behind the closed dialog, and the user ends up on the
    // dashboard as after a normal start.
    QVERIFY(!log.has("update", "download accepted"));
    QCOMPARE(m_fx.currentPage(), m_fx.page("DashboardPage"));
    QVERIFY(m_fx.window()->isVisible());
    QVERIFY(!m_fx.screenshot(shotName("optional-postponed")).isEmpty());
}

void TestUpdateWindow::forcedUpdateOnlyInstalls()
{
    m_fx.account.service.setAppVersion(versionDocument(true));
    m_fx.storeSignIn();
    // Other bytes of the same size at first: the digest fails, the retry works.
    QByteArray other = kInstaller;
    // Writing to the copy detaches it, so kInstaller keeps its bytes. With the length unchanged, a
    // size comparison cannot catch the difference and only the digest can.
    other[60] = 'X';
    m_files.setInstaller(other);
    LogCapture log;
    QuitRecorder quit;
    QString installer;
    m_fx.open(QSize(1280, 800), false);
    LayerResponder responder(
        m_fx.window(),
        [&](ovui::LayerWidget *layer) {
            auto *dialog = qobject_cast<UpdateDialog *>(layer);
            // The real quit would end this loop with the application.
            const auto end = qScopeGuard([layer = QPointer<ovui::LayerWidget>(layer)] {
                if (layer)
                    layer->done(0);
            });
            QVERIFY(dialog);
            QCOMPARE(m_fx.currentPage(), m_fx.page("UpdateGatePage"));
            QCOMPARE(dialog->header()->title(), QStringLiteral("Update Required"));
            QVERIFY(!m_fx.screenshot(shotName("forced-notes")).isEmpty());
            // No way round it: no Later, no close, and Esc anywhere does nothing.
            QVERIFY(!dialog->laterButton()->isVisibleTo(dialog));
            QVERIFY(!dialog->header()->closeButton()->isVisibleTo(dialog));
            QTest::keyClick(dialog, Qt::Key_Escape);
            // The second Escape goes to the layer host, to cover the key arriving outside the
            // dialog. Posted events are then delivered, so a queued close would be noticed.
            QTest::keyClick(m_fx.layerHost(), Qt::Key_Escape);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(m_fx.topLayer(), layer);

            dialog->updateButton()->click();
            QTRY_COMPARE_WITH_TIMEOUT(dialog->stage(), UpdateDialog::Failed, 15000);
            QCOMPARE(dialog->errorDetail()->text(), QStringLiteral("The downloaded file failed its integrity check."));
            QVERIFY(!dialog->header()->closeButton()->isVisibleTo(dialog));
            QVERIFY(!m_fx.screenshot(shotName("forced-failed")).isEmpty());

            // The right bytes have to be in place before the click, since the retry requests the
            // file again.
            m_files.setInstaller(kInstaller);
            dialog->retryButton()->click();
            QCOMPARE(dialog->stage(), UpdateDialog::Downloading);
            // A fast download can be over before the bar is looked at, so a recorded quit counts
            // as progress too.
            QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBar()->value() > 0 || quit.count() > 0, 15000);
            QVERIFY(!m_fx.screenshot(shotName("forced-progress")).isEmpty());
            QTRY_COMPARE_WITH_TIMEOUT(quit.count(), 1, 15000);
            installer = dialog->downloader()->targetPath();
            QVERIFY(!m_fx.window()->isVisible());
        },
        QStringLiteral("UpdateDialog"));
    m_fx.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fx.window()));
    QTRY_VERIFY_WITH_TIMEOUT(responder.answered(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx.topLayer(), 30000);
    QVERIFY(log.has("update", "version check force gating all activity"));
    // One capture spans both attempts: this warning comes from the first download, and the
    // installer line below from the retry.
    QVERIFY(log.warned("update", "install failed message=The downloaded file failed its integrity check."));
    QVERIFY(log.has("update", "installer running quitting app"));
    QCOMPARE(installerArguments(installer), kArgs);
    QDir(QFileInfo(installer).path()).removeRecursively();
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
