// The update dialog on a test window with the kit's layer host: its button
// rows and Esc by stage, forced and optional; progress and the meta line;
// downloads from the local HTTPS file server that fail, are retried, are
// cancelled, or start an installer that cannot run; browser releases and the
// download page; and the release notes as outside input (links, resources,
// restyling).
#include "account/updatedownloader.h"
#include "i18n/i18n.h"
#include "ovui/dialogs/updatedialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "support/browserrecorder.h"
#include "support/installerscript.h"
#include "support/localupdateserver.h"
#include "support/logcapture.h"
#include "support/quitrecorder.h"
#include "support/testca.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>

using namespace orvanto::test;
using ovui::UpdateDialog;

namespace {

// Writes its arguments beside itself, one per line, when it runs.
const QByteArray kInstaller = installerScript(3000);
// Verifies like any download, but names an interpreter that does not exist.
const QByteArray kUnstartable = "#!/nonexistent/orvanto-shell\n" + QByteArray(2000, '#') + "\n";

const QString kNotes = QStringLiteral(
    "# What's new in 4.4\n\nA faster guide and a calmer player.\n\n"
    "## Improvements\n\n- The guide opens **twice as fast**.\n- Subtitles keep their style after a restart.\n\n"
    "### Fixes\n\n1. Catch-up on panels without archive days.\n2. A crash when a playlist was renamed.\n\n"
    "See [the full list](https://dunmere.app/changelog) or write to [support](mailto:support@dunmere.app).\n\n"
    "```\norvanto --restart\n```\n");

enum class EscTarget { Dialog, Host };

// A document resource that an image can be made from.
bool holdsImage(const QVariant &resource)
{
    if (resource.canConvert<QPixmap>() && !resource.value<QPixmap>().isNull())
        return true;
    if (resource.canConvert<QImage>() && !resource.value<QImage>().isNull())
        return true;
    const QByteArray bytes = resource.toByteArray();
    return !bytes.isEmpty() && !QImage::fromData(bytes).isNull();
}

// Same colour within a small rounding of the tint.
bool sameColour(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 24;
}

} // namespace

Q_DECLARE_METATYPE(EscTarget)

class TestUpdateDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonRowsAndEscape_data();
    void buttonRowsAndEscape();
    void waysOutEndWithZero_data();
    void waysOutEndWithZero();
    void progress_data();
    void progress();
    void metaLine_data();
    void metaLine();
    void languageSwitchReappliesTexts();

    void failuresShowTheReason_data();
    void failuresShowTheReason();
    void retryStartsFromZero();
    void cancelStalledDownload_data();
    void cancelStalledDownload();
    void installerThatCannotStart();
    void browserRelease_data();
    void browserRelease();
    void downloadPage_data();
    void downloadPage();

    void notesFollowAppearance();
    void notesLinks_data();
    void notesLinks();
    void notesLoadNoResource();
    void screenshots();

private:
    [[nodiscard]] ApiClient::AppUpdate record(bool force, const QString &route = QStringLiteral("files")) const;
    // Presents a dialog for the record on the test window, without blocking.
    UpdateDialog *open(const ApiClient::AppUpdate &update);
    // Waits for the download to end on the error page.
    bool waitForStage(UpdateDialog::Stage stage, int timeoutMs = 10000);
    [[nodiscard]] ovui::LayerHost *host() const { return ovui::LayerHost::forWindow(m_window.get()); }
    [[nodiscard]] bool isOpen() const { return host() && host()->topLayer() == m_dialog; }

    WidgetTestEnv m_env;
    LocalUpdateServer m_files;
    std::unique_ptr<QWidget> m_window;
    QPointer<UpdateDialog> m_dialog;
    QTemporaryDir m_dir;
};

void TestUpdateDialog::initTestCase()
{
    TestCa *ca = TestCa::shared();
    if (!ca->isValid())
        QSKIP(qPrintable(ca->errorString()));
    ca->installAsDefault();
    QVERIFY2(m_files.start(), qPrintable(m_files.errorString()));
    QVERIFY(m_dir.isValid());
}

void TestUpdateDialog::init()
{
    m_env.resetSettings();
    i18n::setLanguage(QStringLiteral("en-US"));
    theme::setThemeKey(QStringLiteral("light"));
    m_files.setInstaller(kInstaller);
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 720);
    new ovui::LayerHost(m_window.get());
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUpdateDialog::cleanup()
{
    delete m_dialog;
    m_window.reset();
    qApp->setProperty("orvanto/updating", QVariant());
    i18n::setLanguage(QStringLiteral("en-US"));
}

ApiClient::AppUpdate TestUpdateDialog::record(bool force, const QString &route) const
{
    ApiClient::AppUpdate u;
    u.platform = QStringLiteral("linux");
    u.latest = QStringLiteral("4.4.0");
    u.force = force;
    u.url = m_files.url(route, QStringLiteral("orvanto-4.4.0.run"));
    u.sizeBytes = kInstaller.size();
    u.sha256 = sha256Hex(kInstaller);
    u.installArgs = {QStringLiteral("--mode"), QStringLiteral("unattended"), QStringLiteral("two words")};
    u.releasedAt = QStringLiteral("2026-12-01T12:00:00Z");
    u.notes = kNotes;
    return u;
}

UpdateDialog *TestUpdateDialog::open(const ApiClient::AppUpdate &update)
{
    m_dialog = new UpdateDialog(update, m_window.get());
    m_dialog->show(); // presented on the window's host, as exec does
    return m_dialog;
}

bool TestUpdateDialog::waitForStage(UpdateDialog::Stage stage, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_dialog && m_dialog->stage() == stage; }, timeoutMs);
}

void TestUpdateDialog::buttonRowsAndEscape_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("force");
    QTest::addColumn<EscTarget>("target");
    QTest::addColumn<QString>("shown");    // the footer buttons shown: u(pdate) l(ater) c(ancel) r(etry) p(age)
    QTest::addColumn<bool>("closeShown"); // the header's close button
    QTest::addColumn<bool>("escCloses");

    struct Row {
        const char *name;
        int stage;
        bool force;
        const char *shown;
        bool closeShown;
        bool escCloses;
    };
    const Row rows[] = {
        {"idle, optional", UpdateDialog::Idle, false, "ul", true, true},
        {"idle, forced", UpdateDialog::Idle, true, "u", false, false},
        {"downloading, optional", UpdateDialog::Downloading, false, "c", false, false},
        {"downloading, forced", UpdateDialog::Downloading, true, "c", false, false},
        {"failed, optional", UpdateDialog::Failed, false, "rp", true, true},
        {"failed, forced", UpdateDialog::Failed, true, "rp", false, false},
    };
    for (const Row &r : rows) {
        QTest::addRow("%s, Esc on the dialog", r.name)
            << r.stage << r.force << EscTarget::Dialog << r.shown << r.closeShown << r.escCloses;
        QTest::addRow("%s, Esc on the host", r.name)
            << r.stage << r.force << EscTarget::Host << r.shown << r.closeShown << r.escCloses;
    }
}

void TestUpdateDialog::buttonRowsAndEscape()
{
    QFETCH(int, stage);
    QFETCH(bool, force);
    QFETCH(EscTarget, target);
    QFETCH(QString, shown);
    QFETCH(bool, closeShown);
    QFETCH(bool, escCloses);

    UpdateDialog *d = open(record(force, stage == UpdateDialog::Failed ? QStringLiteral("missing")
                                                                       : QStringLiteral("stall")));
    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    if (stage != UpdateDialog::Idle)
        d->updateButton()->click();
    if (stage == UpdateDialog::Failed)
        QVERIFY(waitForStage(UpdateDialog::Failed));
    QCOMPARE(int(d->stage()), stage);
    QCOMPARE(d->pages()->currentIndex(), stage);
    QCOMPARE(d->header()->title(), force ? QStringLiteral("Update Required") : QStringLiteral("Update Available"));

    QString visible;
    const QList<QPair<QChar, ovui::Button *>> buttons{{'u', d->updateButton()},
                                                      {'l', d->laterButton()},
                                                      {'c', d->cancelButton()},
                                                      {'r', d->retryButton()},
                                                      {'p', d->downloadPageButton()}};
    for (const auto &[letter, button] : buttons)
        if (button->isVisibleTo(d))
            visible += letter;
    QCOMPARE(visible, shown);
    QCOMPARE(d->header()->closeButton()->isVisibleTo(d), closeShown);
    for (const auto &b : buttons)
        QVERIFY(!b.second->isDefault());

    QTest::keyClick(target == EscTarget::Dialog ? static_cast<QWidget *>(d) : host(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(); // the host closes its top layer from a posted call
    QCOMPARE(finished.size(), escCloses ? 1 : 0);
    if (escCloses)
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
    else
        QVERIFY(isOpen());
}

void TestUpdateDialog::waysOutEndWithZero_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Later") << "later";
    QTest::newRow("header close on the notes") << "close";
    QTest::newRow("Cancel of the download") << "cancel";
    QTest::newRow("header close on the error page") << "close after failure";
}

void TestUpdateDialog::waysOutEndWithZero()
{
    QFETCH(QString, way);
    LogCapture log;
    UpdateDialog *d = open(record(false, way == "close after failure" ? QStringLiteral("missing")
                                                                       : QStringLiteral("stall")));
    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    if (way == "later") {
        d->laterButton()->click();
        QVERIFY(log.has("update", "postponed by user"));
    } else if (way == "close") {
        d->header()->closeButton()->click();
    } else if (way == "cancel") {
        d->updateButton()->click();
        QVERIFY(d->downloader()->isActive());
        d->cancelButton()->click();
        QVERIFY(log.has("update", "download cancelled by user"));
        QVERIFY(!d->downloader()->isActive());
    } else {
        d->updateButton()->click();
        QVERIFY(waitForStage(UpdateDialog::Failed));
        d->header()->closeButton()->click();
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!host()->topLayer());
}

void TestUpdateDialog::progress_data()
{
    QTest::addColumn<qlonglong>("received");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<double>("bar");
    QTest::addColumn<QString>("detail");

    const QString start = QStringLiteral("0 B / 3.0 KB  \u00B7  0%");
    QTest::newRow("total of 0 leaves both") << 5ll << 0ll << 0.0 << start;
    QTest::newRow("negative total leaves both") << 5ll << -1ll << 0.0 << start;
    QTest::newRow("half") << 1536ll << 3072ll << 0.5 << QStringLiteral("1.5 KB / 3.0 KB  \u00B7  50%");
    QTest::newRow("received above total") << 4096ll << 3072ll << 1.0 << QStringLiteral("4.0 KB / 3.0 KB  \u00B7  100%");
    QTest::newRow("percent truncated") << 2970ll << 3072ll << 2970.0 / 3072.0
                                       << QStringLiteral("2.9 KB / 3.0 KB  \u00B7  96%");
}

void TestUpdateDialog::progress()
{
    QFETCH(qlonglong, received);
    QFETCH(qlonglong, total);
    QFETCH(double, bar);
    QFETCH(QString, detail);
    ApiClient::AppUpdate u = record(false, QStringLiteral("stall"));
    u.sizeBytes = 3072;
    UpdateDialog *d = open(u);
    d->updateButton()->click();
    QCOMPARE(d->progressTitle()->text(), QStringLiteral("Downloading update..."));
    QCOMPARE(d->progressBar()->value(), 0.0);
    QCOMPARE(d->progressDetail()->text(), QStringLiteral("0 B / 3.0 KB  \u00B7  0%"));
    QVERIFY(!d->progressBar()->isIndeterminate());
    emit d->downloader()->progress(received, total);
    QCOMPARE(d->progressBar()->value(), bar);
    QCOMPARE(d->progressDetail()->text(), detail);
    emit d->downloader()->verifying();
    QCOMPARE(d->progressTitle()->text(), QStringLiteral("Verifying download..."));
    QCOMPARE(d->progressBar()->value(), 1.0);
}

void TestUpdateDialog::metaLine_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("released");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("meta");

    const QString dot = QStringLiteral("  \u00B7  ");
    const QString noon = QStringLiteral("2026-12-01T12:00:00Z");
    QTest::newRow("size and date") << qint64(1536) << noon << "en-US"
                                   << "Version 4.4.0" + dot + "1.5 KB" + dot + "1 December 2026";
    QTest::newRow("no size") << qint64(0) << noon << "en-US" << "Version 4.4.0" + dot + "1 December 2026";
    QTest::newRow("no date") << qint64(1536) << "" << "en-US" << "Version 4.4.0" + dot + "1.5 KB";
    QTest::newRow("unparsable date") << qint64(1536) << "next week" << "en-US" << "Version 4.4.0" + dot + "1.5 KB";
    QTest::newRow("neither") << qint64(-5) << "2026-13-45" << "en-US" << "Version 4.4.0";
    QTest::newRow("date without a time") << qint64(0) << "2026-03-05" << "en-US" << "Version 4.4.0" + dot + "5 March 2026";
    QTest::newRow("German") << qint64(3 << 20) << noon << "de-DE"
                            << "Version 4.4.0" + dot + "3.0 MB" + dot + "1. Dezember 2026";
    QTest::newRow("German, no size") << qint64(0) << "2026-03-05T12:00:00+00:00" << "de-DE"
                                     << "Version 4.4.0" + dot + QString::fromUtf8("5. M\u00E4rz 2026");
}

void TestUpdateDialog::metaLine()
{
    QFETCH(qint64, size);
    QFETCH(QString, released);
    QFETCH(QString, language);
    QFETCH(QString, meta);
    i18n::setLanguage(language);
    QCOMPARE(i18n::currentLanguage(), language);
    ApiClient::AppUpdate u = record(false);
    u.sizeBytes = size;
    u.releasedAt = released;
    UpdateDialog *d = open(u);
    QCOMPARE(d->metaLine()->text(), meta);
}

void TestUpdateDialog::languageSwitchReappliesTexts()
{
    UpdateDialog *d = open(record(true, QStringLiteral("missing")));
    d->updateButton()->click();
    QVERIFY(waitForStage(UpdateDialog::Failed));
    QVERIFY(d->metaLine()->text().endsWith(QStringLiteral("1 December 2026")));
    i18n::setLanguage(QStringLiteral("de-DE"));
    QVERIFY(d->metaLine()->text().endsWith(QStringLiteral("1. Dezember 2026")));
    // The stage's texts stay those of the stage, now in German.
    QCOMPARE(d->header()->title(), QStringLiteral("Update erforderlich"));
    QVERIFY(!d->header()->closeButton()->isVisibleTo(d));
    QVERIFY(!d->errorTitle()->text().isEmpty());
    QVERIFY(!d->retryButton()->text().isEmpty());
    QCOMPARE(d->pages()->currentIndex(), int(UpdateDialog::Failed));
}

void TestUpdateDialog::failuresShowTheReason_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("reason"); // the downloader's, as it begins
    QTest::newRow("wrong digest") << "tampered" << "The downloaded file failed its integrity check.";
    QTest::newRow("short body") << "short" << "The download failed (";
    QTest::newRow("404") << "missing" << "The download server responded with HTTP 404.";
}

void TestUpdateDialog::failuresShowTheReason()
{
    QFETCH(QString, route);
    QFETCH(QString, reason);
    LogCapture log;
    QuitRecorder quit;
    for (const bool force : {false, true}) {
        UpdateDialog *d = open(record(force, route));
        QSignalSpy failed(d->downloader(), &app::UpdateDownloader::failed);
        d->updateButton()->click();
        QVERIFY(waitForStage(UpdateDialog::Failed));
        QCOMPARE(failed.size(), 1);
        const QString given = failed.at(0).at(0).toString();
        QVERIFY2(given.startsWith(reason), qPrintable(given));
        QCOMPARE(d->errorDetail()->text(), given); // shown as the downloader wrote it
        QCOMPARE(d->errorTitle()->text(), QStringLiteral("The update could not be installed"));
        QCOMPARE(d->errorDetail()->wordWrap(), true);
        QVERIFY(log.warned("update", QStringLiteral("install failed message=") + given));
        QVERIFY(!d->errorIcon()->pixmap().isNull());
        // Nothing was started and nothing is closing.
        QVERIFY(!log.has("update", "installer launched"));
        QVERIFY(!QFile::exists(d->downloader()->targetPath() + QStringLiteral(".args")));
        QVERIFY(!qApp->property("orvanto/updating").toBool());
        QVERIFY(m_window->isVisible());
        QCOMPARE(quit.count(), 0);
        delete d;
    }
}

void TestUpdateDialog::retryStartsFromZero()
{
    LogCapture log;
    QuitRecorder quit;
    BrowserRecorder browser;
    // Other bytes under the right address: the digest fails first.
    QByteArray other = kInstaller;
    other[40] = 'X';
    m_files.setInstaller(other);
    UpdateDialog *d = open(record(false, QStringLiteral("drip")));
    d->updateButton()->click();
    QVERIFY(waitForStage(UpdateDialog::Failed));
    QCOMPARE(d->errorDetail()->text(), QStringLiteral("The downloaded file failed its integrity check."));
    QVERIFY(d->progressBar()->value() > 0.99);

    m_files.setInstaller(kInstaller);
    log.clear();
    d->retryButton()->click();
    QCOMPARE(d->stage(), UpdateDialog::Downloading);
    QCOMPARE(d->pages()->currentIndex(), int(UpdateDialog::Downloading));
    QCOMPARE(d->progressTitle()->text(), QStringLiteral("Downloading update..."));
    QCOMPARE(d->progressBar()->value(), 0.0);
    QVERIFY(d->progressDetail()->text().startsWith(QStringLiteral("0 B / ")));
    QVERIFY(log.has("update", "download accepted version=4.4.0"));
    QVERIFY(d->downloader()->isActive());

    // This time it verifies and starts, and the window closes after it.
    QTRY_COMPARE_WITH_TIMEOUT(quit.count(), 1, 15000);
    QVERIFY(log.has("update", "installer running quitting app"));
    QVERIFY(qApp->property("orvanto/updating").toBool());
    QVERIFY(!m_window->isVisible());
    const QString installer = d->downloader()->targetPath();
    QTRY_COMPARE(installerArguments(installer), d->update().installArgs);
    QCOMPARE(d->stage(), UpdateDialog::Downloading);
    QVERIFY(!d->cancelButton()->isEnabled());
    QVERIFY(browser.urls().isEmpty());
    QDir(QFileInfo(installer).path()).removeRecursively();
}

void TestUpdateDialog::cancelStalledDownload_data()
{
    QTest::addColumn<bool>("force");
    QTest::newRow("optional: the dialog ends") << false;
    QTest::newRow("forced: back to the notes") << true;
}

void TestUpdateDialog::cancelStalledDownload()
{
    QFETCH(bool, force);
    UpdateDialog *d = open(record(force, QStringLiteral("stall")));
    d->downloader()->setStallTimeoutMs(60000); // the user gives up first
    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    QSignalSpy failed(d->downloader(), &app::UpdateDownloader::failed);
    QSignalSpy downloaded(d->downloader(), &app::UpdateDownloader::finished);
    const int before = m_files.server().requestCount();
    d->updateButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_files.server().requestCount() > before, 10000);
    d->cancelButton()->click();
    QVERIFY(!d->downloader()->isActive());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(failed.size(), 0);
    QCOMPARE(downloaded.size(), 0);
    if (!force) {
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        return;
    }
    QCOMPARE(finished.size(), 0);
    QCOMPARE(d->stage(), UpdateDialog::Idle);
    QCOMPARE(d->pages()->currentIndex(), int(UpdateDialog::Idle));
    QVERIFY(d->updateButton()->isVisibleTo(d));
    QVERIFY(!d->laterButton()->isVisibleTo(d));
    QVERIFY(!d->cancelButton()->isVisibleTo(d));
    QVERIFY(!d->header()->closeButton()->isVisibleTo(d));
}

void TestUpdateDialog::installerThatCannotStart()
{
    LogCapture log;
    QuitRecorder quit;
    m_files.setInstaller(kUnstartable);
    ApiClient::AppUpdate u = record(true);
    u.sizeBytes = kUnstartable.size();
    u.sha256 = sha256Hex(kUnstartable);
    UpdateDialog *d = open(u);
    QSignalSpy downloaded(d->downloader(), &app::UpdateDownloader::finished);
    d->updateButton()->click();
    QVERIFY(waitForStage(UpdateDialog::Failed));
    QCOMPARE(downloaded.size(), 1); // verified, then refused to run
    QCOMPARE(d->errorDetail()->text(),
             QStringLiteral("The installer was downloaded but could not be started. You can download the "
                            "update manually from our website."));
    QVERIFY(log.warned("update", "install failed message=The installer was downloaded"));
    QVERIFY(!qApp->property("orvanto/updating").toBool());
    QCOMPARE(quit.count(), 0);
    QVERIFY(m_window->isVisible());
    QVERIFY(d->retryButton()->isVisibleTo(d));
    QDir(QFileInfo(d->downloader()->targetPath()).path()).removeRecursively();
}

void TestUpdateDialog::browserRelease_data()
{
    QTest::addColumn<bool>("force");
    QTest::newRow("optional closes") << false;
    QTest::newRow("forced stays") << true;
}

void TestUpdateDialog::browserRelease()
{
    QFETCH(bool, force);
    LogCapture log;
    BrowserRecorder browser;
    ApiClient::AppUpdate u = record(force);
    u.browserDownload = true;
    u.url = QStringLiteral("https://dunmere.app/releases/4.4.0");
    u.sizeBytes = 0;
    u.sha256.clear();
    UpdateDialog *d = open(u);
    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    const int requests = m_files.server().requestCount();
    d->updateButton()->click();
    QCOMPARE(browser.urls(), QList<QUrl>{QUrl(u.url)});
    QVERIFY(log.has("update", "browser download opening url version=4.4.0"));
    QVERIFY(!d->downloader()->isActive());
    QCOMPARE(m_files.server().requestCount(), requests);
    if (!force) {
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        return;
    }
    QCOMPARE(finished.size(), 0);
    QCOMPARE(d->stage(), UpdateDialog::Idle);
    QVERIFY(d->updateButton()->isVisibleTo(d));
    // Again: the browser again, still no way out.
    d->updateButton()->click();
    QCOMPARE(browser.urls().size(), 2);
    QVERIFY(isOpen());
}

void TestUpdateDialog::downloadPage_data()
{
    QTest::addColumn<QVariant>("setting"); // "net/download_page_url"; invalid: absent
    QTest::addColumn<QString>("opened");   // empty: the build's default
    QTest::newRow("absent") << QVariant() << "";
    QTest::newRow("empty") << QVariant("") << "";
    QTest::newRow("own https page") << QVariant("https://mirror.example.org/get?os=linux")
                                    << "https://mirror.example.org/get?os=linux";
    QTest::newRow("plain http refused") << QVariant("http://mirror.example.org/get") << "";
    QTest::newRow("script refused") << QVariant("javascript:alert(1)") << "";
    QTest::newRow("local file refused") << QVariant("file:///tmp/setup.run") << "";
}

void TestUpdateDialog::downloadPage()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, opened);
    if (setting.isValid())
        QSettings().setValue("net/download_page_url", setting);
    const QUrl fallback = QUrl(QStringLiteral("https://dunmere.app/download"));
    QCOMPARE(UpdateDialog::downloadPageUrl(), opened.isEmpty() ? fallback : QUrl(opened));

    LogCapture log;
    BrowserRecorder browser;
    UpdateDialog *d = open(record(false, QStringLiteral("missing")));
    d->updateButton()->click();
    QVERIFY(waitForStage(UpdateDialog::Failed));
    d->downloadPageButton()->click();
    QCOMPARE(browser.urls(), QList<QUrl>{UpdateDialog::downloadPageUrl()});
    QVERIFY(log.has("update", "opening download page"));
    QCOMPARE(d->stage(), UpdateDialog::Failed);
    QVERIFY(isOpen());
}

void TestUpdateDialog::notesFollowAppearance()
{
    UpdateDialog *d = open(record(false));
    QTextDocument *doc = d->notesView()->document();
    const double scale = d->notesView()->logicalDpiY() < 1 ? 96.0 : d->notesView()->logicalDpiY();

    const auto check = [&](const char *when) {
        const theme::Palette &p = theme::palette();
        const QString css = doc->defaultStyleSheet();
        for (const QString &colour : {p.textPrimary, p.textMuted, theme::accent().base, p.surfaceHover, p.divider})
            QVERIFY2(css.contains(colour), qPrintable(QStringLiteral("%1: %2 in %3").arg(when, colour, css)));
        QVERIFY(d->notesView()->styleSheet().contains(p.textPrimary));
        int headings = 0, blocks = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++blocks) {
            QCOMPARE(b.blockFormat().lineHeight(), 140.0);
            QCOMPARE(b.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
            const int level = b.blockFormat().headingLevel();
            if (level == 0)
                continue;
            ++headings;
            const int px = level == 1 ? 24 : level == 2 ? 20 : 18;
            QCOMPARE(b.blockFormat().topMargin(), level <= 2 ? 12.0 : 8.0);
            QCOMPARE(b.blockFormat().bottomMargin(), 4.0);
            QTextCursor c(b);
            c.movePosition(QTextCursor::NextCharacter);
            QCOMPARE(c.charFormat().fontWeight(), 600);
            QCOMPARE(c.charFormat().fontPointSize(), px * 72.0 / scale);
        }
        QCOMPARE(headings, 3);
        // The links in the accent, as the sheet asks, though Markdown does not read it.
        QTextCursor link = doc->find(QStringLiteral("the full list"));
        QVERIFY(!link.isNull());
        QVERIFY(link.charFormat().isAnchor());
        QCOMPARE(link.charFormat().foreground().color(), theme::parseColor(theme::accent().base));
        QVERIFY(blocks > 8);
    };
    check("light");
    // The error icon's cross, where its two strokes meet, in the danger colour.
    const auto iconCentre = [d] {
        const QPixmap icon = d->errorIcon()->pixmap();
        return icon.toImage().pixelColor(QPointF(QPointF(11, 11) * icon.devicePixelRatio()).toPoint());
    };
    QVERIFY(sameColour(iconCentre(), theme::parseColor(theme::palette().dangerSolid)));

    theme::setThemeKey(QStringLiteral("dark"));
    check("dark");
    QVERIFY(sameColour(iconCentre(), theme::parseColor(theme::palette().dangerSolid)));

    const QString before = doc->defaultStyleSheet();
    theme::setAccentIndex(theme::accentIndex() == 5 ? 6 : 5);
    QTRY_VERIFY(doc->defaultStyleSheet() != before);
    check("new accent");
    QCOMPARE(doc->toPlainText().count(QStringLiteral("What's new in 4.4")), 1); // laid out anew, not appended
    theme::setAccentIndex(0);
}

void TestUpdateDialog::notesLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://dunmere.app/changelog" << true;
    QTest::newRow("http") << "http://example.org/notes" << true;
    QTest::newRow("mail") << "mailto:support@dunmere.app" << true;
    QTest::newRow("local file") << "file://%1" << false;
    QTest::newRow("relative path") << "%1" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.org/setup.run" << false;
    QTest::newRow("https without host") << "https:///setup" << false;
}

void TestUpdateDialog::notesLinks()
{
    QFETCH(QString, href);
    QFETCH(bool, opens);
    // A file the notes must never bring into the view.
    const QString secret = m_dir.filePath(QStringLiteral("secret.txt"));
    {
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SECRET CONTENT");
    }
    if (href.contains(QLatin1String("%1")))
        href = href.arg(secret);
    LogCapture log;
    BrowserRecorder browser;
    ApiClient::AppUpdate u = record(false);
    u.notes = QStringLiteral("Read [the details](%1) first.").arg(href);
    UpdateDialog *d = open(u);
    QTextBrowser *view = d->notesView();

    // A click on the link, as a person makes it.
    QTextCursor cursor = view->document()->find(QStringLiteral("the details"));
    QVERIFY(!cursor.isNull());
    cursor.setPosition(cursor.selectionStart() + 3);
    const QPoint at = view->cursorRect(cursor).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(browser.urls().size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(browser.last(), QUrl(href));
    else
        QVERIFY(log.warned("update", "notes link refused"));
    // The view never follows a link itself.
    QVERIFY(view->source().isEmpty());
    QVERIFY(view->toPlainText().contains(QStringLiteral("Read the details first.")));
    QVERIFY(!view->toPlainText().contains(QStringLiteral("SECRET")));
}

void TestUpdateDialog::notesLoadNoResource()
{
    // A real image the notes name by path, and one inside HTML.
    const QString picture = m_dir.filePath(QStringLiteral("picture.png"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture));
    const QUrl url = QUrl::fromLocalFile(picture);
    const QString notes = QStringLiteral("![a picture](%1)\n\n<img src=\"%1\">\n").arg(url.toString());

    // A plain view reads it from disk: the notes above would load a local file.
    QTextBrowser plain;
    plain.setMarkdown(notes);
    QVERIFY(holdsImage(plain.document()->resource(QTextDocument::ImageResource, url)));

    ApiClient::AppUpdate u = record(false);
    u.notes = notes;
    UpdateDialog *d = open(u);
    QTextBrowser *view = d->notesView();
    d->grab(); // laid out and drawn, images asked for
    QVERIFY(!holdsImage(view->document()->resource(QTextDocument::ImageResource, url)));
    QVERIFY(view->loadResource(QTextDocument::StyleSheetResource, url).toByteArray().isEmpty());
    m_env.saveScreenshot(m_window.get(), QStringLiteral("update-dialog-notes-no-image"));
}

void TestUpdateDialog::screenshots()
{
    m_window->resize(1000, 720);
    for (const QString &palette : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::setThemeKey(palette);
        for (const bool force : {false, true}) {
            UpdateDialog *d = open(record(force, QStringLiteral("stall")));
            QVERIFY(!m_env
                         .saveScreenshot(m_window.get(), QStringLiteral("update-dialog-notes-%1-%2")
                                                             .arg(force ? "forced" : "optional", palette))
                         .isEmpty());
            if (!force) {
                d->updateButton()->click();
                emit d->downloader()->progress(qlonglong(kInstaller.size() * 2 / 5), qlonglong(kInstaller.size()));
                QVERIFY(!m_env.saveScreenshot(m_window.get(), "update-dialog-progress-" + palette).isEmpty());
                emit d->downloader()->failed(
                    QStringLiteral("The download server responded with HTTP 503 (the service is busy)."));
                QVERIFY(!m_env.saveScreenshot(m_window.get(), "update-dialog-error-" + palette).isEmpty());
            }
            delete d;
        }
    }
}

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
