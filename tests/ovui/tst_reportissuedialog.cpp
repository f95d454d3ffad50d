// The issue report form against the local account service.
#include "account/accountfixture.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/dialogs/reportissuedialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toast.h"
#include "player/engines/videoframe.h"
#include "player/engines/vlcvideowidget.h"
#include "settings/keys/app.h"
#include "support/layerresponder.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

using orvanto::test::AccountSeed;
using orvanto::test::AccountServiceMode;
using orvanto::test::BasicAccountFixture;
using orvanto::test::LayerResponder;
using orvanto::test::WidgetTestEnv;

namespace {

// Subject and message are above their minimums of 10 and 30 characters, so Send is enabled once
// both are filled in.
const QString kSubject = QStringLiteral("Guide stays empty");
const QString kMessage = QStringLiteral("The programme guide shows nothing after a reload of the playlist.");

// The fixed time lets whole log lines be compared as text; 89 milliseconds must print as .089. The
// default level 1 prints as INFO.
logger::Entry entry(const QString &message, int level = 1)
{
    return logger::Entry{QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)), level, QStringLiteral("ui"), message};
}

// Also false when the window has no layer host.
bool isHostVisible(QWidget *window)
{
    ovui::LayerHost *host = ovui::LayerHost::forWindow(window);
    return host && host->isVisible();
}

} // namespace

// Drives the report dialog through its accessors and compares what reaches the test's account
// service. The service and its user last for the whole class, while the window, the API client and
// the dialog are made anew for each test. Because the service outlives a test, its reports pile up
// and its faults must be reset.
class TestReportIssueDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void counters_data();
    void counters();
    void messageCut_data();
    void messageCut();
    void subjectRefusesPastLimit();
    void send_data();
    void send();
    void sendingLocksTheForm();
    void screenshotWithVideo();
    void previewClosesOnScrim();
    void warningLinksTheSupportAddress();
    void darkTheme();
    void logLines();
    void logHidesCredentials();
    void logCut_data();
    void logCut();

private:
    ovui::ReportIssueDialog *present();

    BasicAccountFixture<WidgetTestEnv> m_fx;
    // The user added once in initTestCase(); init() opens a new session for it before each test.
    int m_user = 0;
    std::unique_ptr<QWidget> m_window;
    // The dialog gets a bare pointer to this client, so the client has to outlive it.
    std::unique_ptr<ApiClient> m_api;
    // Turns null by itself if the dialog is deleted elsewhere, for instance together with its
    // window.
    QPointer<ovui::ReportIssueDialog> m_dialog;
};

void TestReportIssueDialog::initTestCase()
{
    // A skip in initTestCase() skips the test functions too, so a machine that can't run the
    // service reports no failures.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    m_user = m_fx.service.addUser(AccountSeed{"ada@example.org", "pw", {}, "Ada", {}, {}});
    logger::init();
}

void TestReportIssueDialog::cleanupTestCase()
{
    logger::shutdown();
}

void TestReportIssueDialog::init()
{
    m_fx.reset();
    // Tests may leave the service in an error mode or stalled, as sendingLocksTheForm() does, so
    // it is set back to normal here and not at the end of a test.
    m_fx.service.setMode(AccountServiceMode::Serving);
    m_fx.service.setFault(orvanto::test::HttpFault::None);
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 760);
    // Owned by the window and found again through LayerHost::forWindow(), which is why no pointer
    // is kept.
    new ovui::LayerHost(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_api = std::make_unique<ApiClient>();
    m_api->setAccessToken(m_fx.service.openSession(m_user));
}

void TestReportIssueDialog::cleanup()
{
    // The order matters: the dialog uses the client and goes first, the window goes last. Deleting
    // is harmless if the pointer is already null.
    delete m_dialog;
    m_api.reset();
    m_window.reset();
}

// Builds the dialog on the current window and client and puts it on the window's layer host. The
// pointer returned is the one cleanup() deletes, so callers must not delete it.
ovui::ReportIssueDialog *TestReportIssueDialog::present()
{
    m_dialog = new ovui::ReportIssueDialog(m_api.get(), m_window.get());
    ovui::LayerHost::forWindow(m_window.get())->present(m_dialog);
    return m_dialog;
}

void TestReportIssueDialog::counters_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("subjectCounter");
    QTest::addColumn<QString>("messageCounter");
    QTest::addColumn<bool>("sendEnabled");

    // The rows separate two counts: minimums are judged without the spaces around the text, while
    // the counter shows the full length, spaces included.
    const QString message30 = QString(30, QLatin1Char('m'));
    QTest::newRow("empty") << QString() << QString() << "Minimum 10 characters" << "Minimum 30 characters" << false;
    QTest::newRow("nine visible in spaces") << "   abcdefghi   " << message30 << "Minimum 10 characters" << "30 / 2000"
                                            << false;
    // 2 + 10 + 3 = 15 characters are counted, and the 10 inside satisfy the minimum.
    QTest::newRow("ten visible and five spaces counted") << "  abcdefghij   " << message30 << "15 / 150"
                                                         << "30 / 2000" << true;
    QTest::newRow("message of spaces") << "abcdefghij" << QString(30, QLatin1Char(' ')) << "10 / 150"
                                       << "Minimum 30 characters" << false;
    // 29 letters and two spaces are 31 characters, yet only 29 count towards the minimum of 30.
    QTest::newRow("message one short") << "abcdefghij" << QString(29, QLatin1Char('m')) + "  " << "10 / 150"
                                       << "Minimum 30 characters" << false;
}

void TestReportIssueDialog::counters()
{
    QFETCH(QString, subject);
    QFETCH(QString, message);
    ovui::ReportIssueDialog *d = present();
    d->subjectField()->lineEdit()->setText(subject);
    d->messageEdit()->setPlainText(message);
    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(d->subjectCounter()->text(), "subjectCounter");
    QTEST(d->messageCounter()->text(), "messageCounter");
    QTEST(d->sendButton()->isEnabled(), "sendEnabled");
}

void TestReportIssueDialog::messageCut_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("caret");
    // Pasted at the caret: the caret ends past the limit and stops at it.
    QTest::newRow("pasted") << true << 2000;
    // Set as a whole: the caret stays at the start.
    QTest::newRow("replaced") << false << 0;
}

void TestReportIssueDialog::messageCut()
{
    QFETCH(bool, typed);
    ovui::ReportIssueDialog *d = present();
    QPlainTextEdit *edit = d->messageEdit();
    QSignalSpy changes(edit, &QPlainTextEdit::textChanged);
    // 2500 characters against a limit of 2000. The b's sit at the very end, so a cut that kept the
    // tail instead of the start would show them.
    const QString text = QString(2400, QLatin1Char('a')) + QString(100, QLatin1Char('b'));
    if (typed)
        edit->insertPlainText(text);
    else
        edit->setPlainText(text);
    QCOMPARE(edit->toPlainText(), QString(2000, QLatin1Char('a')));
    QTEST(edit->textCursor().position(), "caret");
    QCOMPARE(d->messageCounter()->text(), QStringLiteral("2000 / 2000"));
    QCOMPARE(changes.size(), 1); // the cut itself is silent
}

void TestReportIssueDialog::subjectRefusesPastLimit()
{
    ovui::ReportIssueDialog *d = present();
    QLineEdit *line = d->subjectField()->lineEdit();
    line->setFocus();
    // The keys arrive one by one, so the last ten are refused as they are typed; nothing is cut
    // afterwards.
    QTest::keyClicks(line, QString(160, QLatin1Char('s')));
    QCOMPARE(line->text().size(), 150);
    QCOMPARE(d->subjectCounter()->text(), QStringLiteral("150 / 150"));
}

void TestReportIssueDialog::send_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("errorText");

    QTest::newRow("sent") << int(AccountServiceMode::Serving) << false << true << QString();
    // The expected text is taken from the client's own userMessage() by a lambda called on the
    // spot, so the row follows the wording and language of that function.
    QTest::newRow("server error") << int(AccountServiceMode::ServerError) << false << false
                                  << [] {
                                         ApiClient::Error e;
                                         e.kind = ApiClient::ServerError;
                                         return e.userMessage();
                                     }();
    QTest::newRow("maintenance") << int(AccountServiceMode::Maintenance) << false << false << [] {
        ApiClient::Error e;
        e.kind = ApiClient::Maintenance;
        return e.userMessage();
    }();
    // The service stays in its serving mode here; the connection is closed before a status line,
    // which the client must report as unreachable and not as a server error.
    QTest::newRow("unreachable") << int(AccountServiceMode::Serving) << true << false << [] {
        ApiClient::Error e;
        e.kind = ApiClient::Unreachable;
        return e.userMessage();
    }();
}

// An accepted row ends at its return. A failing row goes on: it answers the error message, checks
// that the form kept its content, heals the service and sends again from the same dialog.
void TestReportIssueDialog::send()
{
    QFETCH(int, mode);
    QFETCH(bool, stopped);
    QFETCH(bool, accepted);
    QFETCH(QString, errorText);
    m_fx.service.setMode(AccountServiceMode(mode));
    if (stopped)
        m_fx.service.setFault(orvanto::test::HttpFault::CloseBeforeStatus);
    // Earlier tests may have left reports in the service, so growth is measured and not the total.
    const qsizetype before = m_fx.service.reports().size();

    ovui::ReportIssueDialog *d = present();
    // The spaces in front of the subject and the line feed after the message must be gone from the
    // request but stay in the fields.
    d->subjectField()->lineEdit()->setText(QStringLiteral("  ") + kSubject);
    d->messageEdit()->setPlainText(kMessage + QStringLiteral("\n"));
    qCInfo(logger::lcUi()).noquote() << "report test marker";
    // The marker has to be in the log before Send is clicked, as the request body is searched for
    // it later.
    QTRY_VERIFY(logger::entries().constLast().message == QStringLiteral("report test marker"));
    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    // Set up before the click so that it is ready when the error message opens; an accepted row
    // leaves it unused.
    LayerResponder error(m_window.get(), LayerResponder::closeWith(0), QStringLiteral("MessageDialog"));
    QVERIFY(d->sendButton()->isEnabled());
    d->sendButton()->click();
    // The state changes within the click, before any reply can be handled.
    QVERIFY(d->isSending());

    if (accepted) {
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        // The dialog finishes with 1 after a sent report and with 0 when it is closed by Esc.
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        QCOMPARE(m_fx.service.reports().size(), before + 1);
        const QJsonObject body = m_fx.service.reports().constLast();
        QCOMPARE(body.value("subject").toString(), kSubject);
        QCOMPARE(body.value("message").toString(), kMessage);
        // No screenshot was attached: neither it nor its format is sent.
        QVERIFY(!body.contains("screenshot"));
        QVERIFY(!body.contains("screenshot_format"));
        QVERIFY(body.value("log").toString().contains("[INFO] ui: report test marker\n"));
        // The toast is looked up under the window, because it has to be seen after the dialog has
        // finished.
        const auto toasts = m_window->findChildren<ovui::Toast *>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->text(), QStringLiteral("Thanks. Your report has been sent."));
        QCOMPARE(toasts.first()->kind(), ovui::Toast::Success);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(error.answered(), 15000);
    QCOMPARE(error.seen().title, QStringLiteral("Could not send report"));
    QCOMPARE(error.seen().text, errorText);
    // Waited for, since the form may be unlocked only after the message has been answered.
    QTRY_VERIFY(!d->isSending());
    QCOMPARE(finished.size(), 0);
    QCOMPARE(m_fx.service.reports().size(), before);
    // Everything typed is still there and can be sent again.
    QCOMPARE(d->subjectField()->text(), QStringLiteral("  ") + kSubject);
    // Trimming touches what is sent, not what was typed, so spaces and line feed are still here.
    QCOMPARE(d->messageEdit()->toPlainText(), kMessage + QStringLiteral("\n"));
    QVERIFY(d->sendButton()->isEnabled());
    QCOMPARE(d->sendButton()->text(), QStringLiteral("Send"));
    // Same dialog, same text: a failed attempt must leave nothing behind that blocks the next one.
    m_fx.service.setMode(AccountServiceMode::Serving);
    m_fx.service.setFault(orvanto::test::HttpFault::None);
    d->sendButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(m_fx.service.reports().size(), before + 1);
}

void TestReportIssueDialog::sendingLocksTheForm()
{
    // The request is left hanging, so the locked form can be inspected without racing a reply.
    m_fx.service.setFault(orvanto::test::HttpFault::Stall);
    ovui::ReportIssueDialog *d = present();
    d->subjectField()->lineEdit()->setText(kSubject);
    d->messageEdit()->setPlainText(kMessage);
    m_fx.env.saveScreenshot(m_window.get(), "report-ready");
    d->sendButton()->click();
    QVERIFY(d->isSending());
    QCOMPARE(d->sendButton()->text(), QStringLiteral("Sending…"));
    QVERIFY(!d->sendButton()->isEnabled());
    QVERIFY(!d->cancelButton()->isEnabled());
    QVERIFY(!d->attachButton()->isEnabled());
    // The message is made read-only while the subject is disabled, so the two need different
    // checks.
    QVERIFY(d->messageEdit()->isReadOnly());
    QVERIFY(!d->subjectField()->lineEdit()->isEnabled());
    m_fx.env.saveScreenshot(m_window.get(), "report-sending");
    // A language switch meanwhile keeps the sending text.
    i18n::setLanguage(QStringLiteral("de"));
    // Going to German and back rebuilds the texts twice; a button reset to its idle text would
    // read "Send" here.
    i18n::setLanguage(QStringLiteral("en-US"));
    QCOMPARE(d->sendButton()->text(), QStringLiteral("Sending…"));
    // A second click while sending sends nothing more.
    d->sendButton()->click();
    // Esc still closes it; the form is unlocked on the way out.
    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    QTest::keyClick(d, Qt::Key_Escape);
    // No waiting: Esc closes the dialog within the key press, although the request is still open.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!d->isSending());
    QCOMPARE(d->sendButton()->text(), QStringLiteral("Send"));
}

void TestReportIssueDialog::screenshotWithVideo()
{
    // A video widget on the CPU path showing one solid colour.
    player::VlcVideoWidget::setOpenGLDisabledForTests(true);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(40, 40, 40, 40);
    auto *video = new player::VlcVideoWidget(m_window.get());
    layout->addWidget(video);
    video->show();
    // The margins of 40 leave 920 by 680 pixels. Giving the picture this same aspect makes it fill
    // the widget, so no bars can fall under the pixels read later.
    video->setSourceAspect(float(m_window->width() - 80) / float(m_window->height() - 80));
    const player::Nv12Layout nv12 = player::nv12Layout(64, 48);
    std::vector<uint8_t> frame(size_t(nv12.totalSize()));
    // The frame holds one brightness value for each pixel, followed by U and V bytes in turn. Y 81
    // with U 90 and V 240 gives a strong red, which the check on the rendered picture confirms.
    std::fill(frame.begin(), frame.begin() + nv12.ySize(), uint8_t(81));
    for (qsizetype i = nv12.ySize(); i + 1 < nv12.totalSize(); i += 2) {
        frame[size_t(i)] = 90;
        frame[size_t(i + 1)] = 240;
    }
    video->frameStore()->deliverForTest(frame.data(), 64, 48);
    for (int i = 0; i < 30; ++i)
        (void)video->renderedPicture();
    const QImage picture = video->renderedPicture();
    // Later colours are compared with this rendered pixel and not with a computed red, so the
    // exact colour conversion doesn't matter.
    const QColor want = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    QVERIFY2(want.red() > 150 && want.blue() < 120, qPrintable(want.name()));

    ovui::ReportIssueDialog *d = present();
    d->subjectField()->lineEdit()->setText(kSubject);
    d->messageEdit()->setPlainText(kMessage);
    QVERIFY(d->screenshot().isNull());
    QVERIFY(d->attachButton()->isVisible());
    QVERIFY(!d->thumbnailButton()->isVisible());
    m_fx.env.saveScreenshot(m_window.get(), "report-empty-screenshot");
    d->attachButton()->click();
    // The grab is finished when the click returns, so nothing has to be waited for.
    QVERIFY(!d->screenshot().isNull());
    QVERIFY(isHostVisible(m_window.get())); // shown again after the grab
    QVERIFY(!d->attachButton()->isVisible());
    QVERIFY(d->thumbnailButton()->isVisible());
    QVERIFY(d->removeScreenshotButton()->isVisible());
    QVERIFY(!d->thumbnailButton()->icon().isNull());
    m_fx.env.saveScreenshot(m_window.get(), "report-thumbnail");
    // The grab shows the window without the form or its scrim: the video's
    // colour right where the form sits.
    const QImage shot = d->screenshot().toImage();
    // The middle is taken from the image and not from the window, whose size differs from it on a
    // scaled display.
    const QPoint middle(shot.width() / 2, shot.height() / 2);
    const QColor inShot = shot.pixelColor(middle);
    QVERIFY2(std::abs(inShot.red() - want.red()) <= 4 && std::abs(inShot.blue() - want.blue()) <= 4,
             qPrintable(inShot.name() + " vs " + want.name()));

    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    d->sendButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
    const QJsonObject body = m_fx.service.reports().constLast();
    QCOMPARE(body.value("screenshot_format").toString(), QStringLiteral("jpeg"));
    QImage jpeg;
    // The picture travels as base64 text inside the JSON body.
    QVERIFY(jpeg.loadFromData(QByteArray::fromBase64(body.value("screenshot").toString().toLatin1()), "JPEG"));
    // A shot of this size is sent at full size, so the same middle point can be used in both
    // images.
    QCOMPARE(jpeg.size(), shot.size());
    // The tolerance grows from 4 to 12 because JPEG loses some colour.
    const QColor inJpeg = jpeg.pixelColor(middle);
    QVERIFY2(std::abs(inJpeg.red() - want.red()) <= 12 && std::abs(inJpeg.green() - want.green()) <= 12
                 && std::abs(inJpeg.blue() - want.blue()) <= 12,
             qPrintable(inJpeg.name() + " vs " + want.name()));
    // The switch is static and would stay on for the tests that follow.
    player::VlcVideoWidget::setOpenGLDisabledForTests(false);
}

void TestReportIssueDialog::previewClosesOnScrim()
{
    ovui::ReportIssueDialog *d = present();
    d->attachButton()->click();
    QVERIFY(!d->screenshot().isNull());
    ovui::LayerHost *host = ovui::LayerHost::forWindow(m_window.get());
    bool previewShown = false;
    QString previewName;
    // The callback runs while the preview is the layer on show, and closing it is the callback's
    // job. A QVERIFY inside leaves the lambda, not the test.
    LayerResponder preview(m_window.get(), [&](ovui::LayerWidget *layer) {
        previewShown = true;
        previewName = layer->objectName();
        QVERIFY(!d->isVisible()); // the form waits under the preview
        m_fx.env.saveScreenshot(m_window.get(), "report-preview");
        // A press on the scrim beside the preview closes it.
        QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(4, 4));
    }, QStringLiteral("ScreenshotPreview"));
    d->thumbnailButton()->click();
    // Checked straight after the click, so the preview must have been shown and answered before
    // click() returned.
    QVERIFY(previewShown);
    QCOMPARE(previewName, QStringLiteral("ScreenshotPreview"));
    QCOMPARE(host->topLayer(), d);
    QTRY_VERIFY(d->isVisible());
    // A press on the scrim beside the report does nothing.
    QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(4, 4));
    // Gives a close that was merely queued the time to happen before the top layer is checked
    // again.
    QCoreApplication::processEvents();
    QCOMPARE(host->topLayer(), d);

    // Removing the shot brings back the first state of the row: the attach button alone.
    d->removeScreenshotButton()->click();
    QVERIFY(d->screenshot().isNull());
    QVERIFY(d->attachButton()->isVisible());
    QVERIFY(!d->thumbnailButton()->isVisible());
    QVERIFY(!d->removeScreenshotButton()->isVisible());
}

void TestReportIssueDialog::darkTheme()
{
    theme::setThemeKey(QStringLiteral("dark"));
    ovui::ReportIssueDialog *d = present();
    d->subjectField()->lineEdit()->setText(kSubject);
    d->messageEdit()->setPlainText(kMessage);
    m_fx.env.saveScreenshot(m_window.get(), "report-dark");
    // The link takes the warning colour of the palette now shown.
    const QString colour = theme::parseColor(theme::palette().warningText).name(QColor::HexRgb);
    QVERIFY(d->warningLabel()->text().contains("color:" + colour));
    theme::setThemeKey(QStringLiteral("light"));
    QVERIFY(!d->warningLabel()->text().contains("color:" + colour));
}

void TestReportIssueDialog::warningLinksTheSupportAddress()
{
    // The stored address carries a tag on purpose: it must appear escaped inside the link and
    // nowhere as a tag.
    QSettings().setValue(QLatin1String(settings::app::kSupportEmail), QStringLiteral("help<b>@example.org"));
    ovui::ReportIssueDialog *d = present();
    const QString html = d->warningLabel()->text();
    QVERIFY2(html.contains(QStringLiteral("href=\"mailto:help&lt;b&gt;@example.org\"")), qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
    QVERIFY(html.contains(QStringLiteral("not to your playlist provider")));
    // With the key gone, supportAddress() falls back to its built-in value.
    QSettings().remove(QLatin1String(settings::app::kSupportEmail));
    QCOMPARE(ovui::ReportIssueDialog::supportAddress(), QStringLiteral("support@dunmere.app"));
}

void TestReportIssueDialog::logLines()
{
    // Levels 0 to 4 have names of their own; 9 stands for an unknown level, which is printed as
    // INFO.
    const QString text = ovui::reportLogText({entry("a", 0), entry("b", 1), entry("c", 2), entry("d", 3),
                                              entry("e", 4), entry("f", 9)});
    QCOMPARE(text, QStringLiteral("2026-03-04 05:06:07.089 [DEBUG] ui: a\n"
                                  "2026-03-04 05:06:07.089 [INFO] ui: b\n"
                                  "2026-03-04 05:06:07.089 [WARN] ui: c\n"
                                  "2026-03-04 05:06:07.089 [ERROR] ui: d\n"
                                  "2026-03-04 05:06:07.089 [VERB] ui: e\n"
                                  "2026-03-04 05:06:07.089 [INFO] ui: f\n"));
    // No entries give an empty text, without a truncation marker.
    QCOMPARE(ovui::reportLogText(QList<logger::Entry>{}), QString());
}

void TestReportIssueDialog::logHidesCredentials()
{
    // The two addresses carry the login in different places, the first as path segments and the
    // second as query values, and both forms must be hidden.
    qCInfo(logger::lcPlayer()).noquote() << "opening http://panel.example:8080/live/zuser42/zpass42/1.ts";
    qCInfo(logger::lcNetwork()).noquote()
        << "GET http://panel.example:8080/get.php?username=zuser43&password=zpass43&type=m3u";
    // Waits for the second message; the first was logged before it.
    QTRY_VERIFY(!logger::entries().isEmpty()
                && logger::entries().constLast().message.contains(QStringLiteral("get.php")));
    // Without an argument the function takes the logger's own entries instead of a list.
    const QString text = ovui::reportLogText();
    // The rest of the address has to survive. If whole lines were dropped, the missing credentials
    // below would prove nothing.
    QVERIFY(text.contains(QStringLiteral("/live/")));
    QVERIFY(text.contains(QStringLiteral("get.php")));
    for (const char *secret : {"zuser42", "zpass42", "zuser43", "zpass43"})
        QVERIFY2(!text.contains(QLatin1String(secret)), secret);
}

void TestReportIssueDialog::logCut_data()
{
    QTest::addColumn<QList<logger::Entry>>("entries");
    QTest::addColumn<bool>("wholeLine");

    // 4,000 lines of about 1 kB: the tail starts at a line.
    QList<logger::Entry> lines;
    // A line is 35 bytes of prefix, 1000 letters and a line feed, 1036 in all. 4000 of them make
    // 4,144,000 bytes, above the limit of 3,145,728. The letter changes from line to line, so a
    // tail put together wrongly would not match.
    for (int i = 0; i < 4000; ++i)
        lines.append(entry(QString(1000, QLatin1Char('a' + i % 26))));
    QTest::newRow("lines") << lines << true;
    // Two-, three- and four-byte characters: the cut counts bytes, not characters.
    QList<logger::Entry> mixed;
    // The group is 2 + 3 + 4 + 1 = 10 bytes but five QChars, so a line is again 1036 bytes and
    // only 536 QChars. The whole log stays at 2,144,000 QChars, and a limit counted in those would
    // not cut it at all.
    for (int i = 0; i < 4000; ++i)
        mixed.append(entry(QString::fromUtf8("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80x").repeated(100)));
    QTest::newRow("mixed scripts") << mixed << true;
    // One line of four-byte characters past the cut: no line feed to start at.
    QTest::newRow("one long line") << QList<logger::Entry>{entry(QString(1'100'001, QChar(0x20AC)) +
                                                                 QString::fromUtf8("\xF0\x9F\x98\x80").repeated(10))}
                                   << false;
}

void TestReportIssueDialog::logCut()
{
    QFETCH(QList<logger::Entry>, entries);
    QFETCH(bool, wholeLine);
    // Lines of about 1 kB are far below the limit when formatted one at a time, so for the rows
    // with many lines this builds the uncut log to compare with.
    const QString full = ovui::reportLogText(entries.mid(0, 0)) + [&] {
        QString all;
        for (const logger::Entry &e : entries)
            all += ovui::reportLogText({e});
        return all;
    }();
    const QString text = ovui::reportLogText(entries);
    const QString marker = QStringLiteral("[log truncated to last 3 MB]\n");
    QVERIFY(text.startsWith(marker));
    // The limit applies to the log itself, so the marker is taken off before measuring.
    const QString rest = text.mid(marker.size());
    const QByteArray restUtf8 = rest.toUtf8();
    QVERIFY(restUtf8.size() <= 3 * 1024 * 1024);
    // Moving the cut to the next line start drops less than one line of 1036 bytes, so the tail
    // can't be shorter than this by much.
    QVERIFY(restUtf8.size() > 3 * 1024 * 1024 - 1100);
    // A cut inside a character would show up as a replacement mark. In the long line the last
    // 3,145,728 of 3,300,079 bytes would begin two bytes into a three-byte character.
    QVERIFY(!rest.contains(QChar::ReplacementCharacter));
    QVERIFY(full.endsWith(rest));
    if (wholeLine) {
        QVERIFY(rest.startsWith(QStringLiteral("2026-03-04 05:06:07.089 [INFO] ui: ")));
        // The character just before the tail in the full log must be a line feed, which proves
        // that the first line kept is whole.
        QVERIFY(full.at(full.size() - rest.size() - 1) == QLatin1Char('\n'));
    }
}

QTEST_MAIN(TestReportIssueDialog)
#include "tst_reportissuedialog.moc"
