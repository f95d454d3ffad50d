// The rating dialog and its stars against the local account service.
#include "account/accountfixture.h"

#include "ovui/dialogs/reviewdialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "settings/keys/review.h"
#include "support/layerresponder.h"
#include "support/widgettestenv.h"

#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using orvanto::test::AccountSeed;
using orvanto::test::AccountServiceMode;
using orvanto::test::BasicAccountFixture;
using orvanto::test::HttpFault;
using orvanto::test::LayerResponder;
using orvanto::test::WidgetTestEnv;

namespace {

// Reads through a fresh QSettings object on each call, so a check made after a submit sees the
// value held at that moment. A missing key counts as not submitted.
bool submittedSetting()
{
    return QSettings().value(QLatin1String(settings::review::kSubmitted), false).toBool();
}

// Takes the expected text from ApiClient::Error itself, so the failure rows in submit_data()
// follow the client's wording instead of holding a copy of it.
QString userMessage(int kind)
{
    ApiClient::Error e;
    e.kind = kind;
    return e.userMessage();
}

} // namespace

// Every test gets a new window, API client and session from init(), while the account service and
// its user last for the whole run. The tests open their dialog through present(), and cleanup()
// tears it down before the objects it was given. Click positions in the tests follow from the 38
// px star cells that starUnderPointer_data() pins down.
class TestReviewDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void starUnderPointer_data();
    void starUnderPointer();
    void hoverClickAndCaption();
    void commentCut();
    void submit_data();
    void submit();
    void submittingLocksTheForm();

private:
    ovui::ReviewDialog *present();

    BasicAccountFixture<WidgetTestEnv> m_fx;
    int m_user = 0;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ApiClient> m_api;
    // Turns null if the dialog is destroyed elsewhere, and the delete in cleanup() then does
    // nothing.
    QPointer<ovui::ReviewDialog> m_dialog;
};

void TestReviewDialog::initTestCase()
{
    // A skip in initTestCase() skips all tests of the class, so a machine that can't run the
    // service reports why instead of failing.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    m_user = m_fx.service.addUser(AccountSeed{"ada@example.org", "pw", {}, "Ada", {}, {}});
}

void TestReviewDialog::init()
{
    m_fx.reset();
    // The service outlives each test, and submit() and submittingLocksTheForm() leave a mode or
    // fault set on it, so both are put back before the session is opened.
    m_fx.service.setMode(AccountServiceMode::Serving);
    m_fx.service.setFault(HttpFault::None);
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 640);
    // No pointer is kept here: present() finds the host again through the window.
    new ovui::LayerHost(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_api = std::make_unique<ApiClient>();
    m_api->setAccessToken(m_fx.service.openSession(m_user));
}

void TestReviewDialog::cleanup()
{
    // The dialog was built with raw pointers to the client and the window, so it has to go before
    // both.
    delete m_dialog;
    m_api.reset();
    m_window.reset();
}

ovui::ReviewDialog *TestReviewDialog::present()
{
    m_dialog = new ovui::ReviewDialog(m_api.get(), m_window.get());
    ovui::LayerHost::forWindow(m_window.get())->present(m_dialog);
    return m_dialog;
}

void TestReviewDialog::starUnderPointer_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("star");
    // Cells are 38 px wide and start at 0, 38, 76, 114 and 152; positions outside the row clamp to
    // star 1 or 5.
    QTest::newRow("left of the row") << -20.0 << 1;
    QTest::newRow("first star") << 0.0 << 1;
    QTest::newRow("gap after the first") << 33.0 << 1;
    QTest::newRow("last pixel of the first cell") << 37.0 << 1;
    // The position is rounded before it is divided into cells: 37.5 becomes 38 and lands on star
    // 2, while 37.0 stays on star 1.
    QTest::newRow("rounds into the second") << 37.5 << 2;
    QTest::newRow("second") << 38.0 << 2;
    QTest::newRow("end of the third cell") << 113.0 << 3;
    QTest::newRow("fourth") << 114.0 << 4;
    QTest::newRow("end of the fourth cell") << 151.0 << 4;
    QTest::newRow("fifth") << 152.0 << 5;
    QTest::newRow("right of the row") << 500.0 << 5;
    // Converting 1e12 straight to int is undefined in C++, so this row and the next only hold if
    // the value is limited while it is still a double.
    QTest::newRow("far beyond int") << 1e12 << 5;
    QTest::newRow("far below int") << -1e12 << 1;
}

void TestReviewDialog::starUnderPointer()
{
    QFETCH(double, x);
    QTEST(ovui::StarRatingWidget::starAt(x), "star");
}

void TestReviewDialog::hoverClickAndCaption()
{
    ovui::ReviewDialog *d = present();
    ovui::StarRatingWidget *stars = d->stars();
    // Five 38 px cells make 190, less the 8 px gap that the last star doesn't need: 182.
    QCOMPARE(stars->sizeHint(), QSize(182, 30));
    QCOMPARE(d->ratingCaption()->text(), QStringLiteral("Your rating"));
    QVERIFY(!d->submitButton()->isEnabled());
    m_fx.env.saveScreenshot(m_window.get(), "review-stars-0");
    QSignalSpy changed(stars, &ovui::StarRatingWidget::ratingChanged);

    // 90 / 38 is 2.4, which is the third star. Hovering previews it without touching the rating,
    // and the leave event below drops the preview.
    QTest::mouseMove(stars, QPoint(90, 15));
    QTRY_COMPARE(stars->hoverValue(), 3);
    QCOMPARE(stars->rating(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(stars, &leave);
    QCOMPARE(stars->hoverValue(), 0);

    QTest::mouseClick(stars, Qt::RightButton, {}, QPoint(130, 15));
    QCOMPARE(stars->rating(), 0);
    QCOMPARE(changed.size(), 0);

    // 130 / 38 is 3.4, so this is star 4. It also enables the submit button, which stays off while
    // the rating is 0.
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(130, 15));
    QCOMPARE(stars->rating(), 4);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 4);
    QCOMPARE(d->ratingCaption()->text(), QStringLiteral("Your rating (4/5)"));
    QVERIFY(d->submitButton()->isEnabled());
    QCoreApplication::sendEvent(stars, &leave);
    m_fx.env.saveScreenshot(m_window.get(), "review-stars-4");

    // The current star again: nothing changes, the rating cannot be cleared.
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(120, 15));
    QCOMPARE(stars->rating(), 4);
    QCOMPARE(changed.size(), 1);
    // The gap right of the first star belongs to it.
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(34, 15));
    QCOMPARE(stars->rating(), 1);
    QCOMPARE(d->ratingCaption()->text(), QStringLiteral("Your rating (1/5)"));
}

void TestReviewDialog::commentCut()
{
    ovui::ReviewDialog *d = present();
    QPlainTextEdit *edit = d->commentEdit();
    QSignalSpy changes(edit, &QPlainTextEdit::textChanged);
    // 500 characters over the limit: the text is cut to 1000, the cursor ends up behind the last
    // kept character, and listeners see one change, not a second one for the cut.
    edit->insertPlainText(QString(1500, QLatin1Char('c')));
    QCOMPARE(edit->toPlainText().size(), 1000);
    QCOMPARE(edit->textCursor().position(), 1000);
    QCOMPARE(changes.size(), 1);
}

void TestReviewDialog::submit_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("sentComment");
    QTest::addColumn<QString>("errorText");

    // White space is trimmed at both ends of the sent comment. An empty errorText marks a row that
    // is expected to succeed.
    QTest::newRow("accepted") << int(AccountServiceMode::Serving) << false << "  Lovely guide.\n" << "Lovely guide."
                              << QString();
    QTest::newRow("spaces only sent empty") << int(AccountServiceMode::Serving) << false << "    " << "" << QString();
    QTest::newRow("server error") << int(AccountServiceMode::ServerError) << false << "Fine" << QString()
                                  << userMessage(ApiClient::ServerError);
    // The service stays in Serving mode here; the connection is closed before a status line
    // arrives, and the client reports that as Unreachable.
    QTest::newRow("unreachable") << int(AccountServiceMode::Serving) << true << "Fine" << QString()
                                 << userMessage(ApiClient::Unreachable);
}

void TestReviewDialog::submit()
{
    QFETCH(int, mode);
    QFETCH(bool, stopped);
    QFETCH(QString, comment);
    QFETCH(QString, sentComment);
    QFETCH(QString, errorText);
    m_fx.service.setMode(AccountServiceMode(mode));
    if (stopped)
        m_fx.service.setFault(HttpFault::CloseBeforeStatus);
    // Reviews are checked against this count, so the test doesn't depend on what the service
    // already holds.
    const qsizetype before = m_fx.service.reviews().size();
    QVERIFY(!submittedSetting());

    ovui::ReviewDialog *d = present();
    QTest::mouseClick(d->stars(), Qt::LeftButton, {}, QPoint(160, 15));
    d->commentEdit()->setPlainText(comment);
    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    // Must be in place before the click, so that it can answer the error message with 0 when one
    // opens.
    LayerResponder error(m_window.get(), LayerResponder::closeWith(0), QStringLiteral("MessageDialog"));
    d->submitButton()->click();
    // Checked without running the event loop: the submitting state has to begin inside the click
    // itself.
    QVERIFY(d->isSubmitting());

    if (errorText.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        QCOMPARE(m_fx.service.reviews().size(), before + 1);
        const QJsonObject body = m_fx.service.reviews().constLast();
        QCOMPARE(body.value("rating").toInt(), 5);
        // toString() gives an empty string for a missing key too, so the comparison below couldn't
        // tell a blank comment from one left out.
        QVERIFY(body.contains("comment"));
        QCOMPARE(body.value("comment").toString(), sentComment);
        QVERIFY(submittedSetting());
        const auto toasts = m_window->findChildren<ovui::Toast *>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->text(), QStringLiteral("Thanks for your feedback."));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(error.answered(), 15000);
    QCOMPARE(error.seen().title, QStringLiteral("Couldn't send feedback"));
    QCOMPARE(error.seen().text, errorText);
    // The message may be answered before the form is unlocked, hence the wait.
    QTRY_VERIFY(!d->isSubmitting());
    // After a failure the dialog stays open with the rating and the untrimmed comment, ready for
    // another try.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(m_fx.service.reviews().size(), before);
    QVERIFY(!submittedSetting());
    QCOMPARE(d->stars()->rating(), 5);
    QCOMPARE(d->commentEdit()->toPlainText(), comment);
    QVERIFY(d->submitButton()->isEnabled());
    QCOMPARE(d->submitButton()->text(), QStringLiteral("Submit"));
}

void TestReviewDialog::submittingLocksTheForm()
{
    // A stalled request gets no answer, which holds the dialog in its submitting state for the
    // checks below.
    m_fx.service.setFault(HttpFault::Stall);
    ovui::ReviewDialog *d = present();
    QTest::mouseClick(d->stars(), Qt::LeftButton, {}, QPoint(50, 15));
    d->submitButton()->click();
    QVERIFY(d->isSubmitting());
    QCOMPARE(d->submitButton()->text(), QStringLiteral("Submitting…"));
    QVERIFY(!d->submitButton()->isEnabled());
    QVERIFY(!d->notNowButton()->isEnabled());
    QVERIFY(d->commentEdit()->isReadOnly());
    // The stars ignore the mouse while the review is on its way.
    QTest::mouseClick(d->stars(), Qt::LeftButton, {}, QPoint(160, 15));
    // Still the 2 from the click at 50; the click at 160 would have made it 5.
    QCOMPARE(d->stars()->rating(), 2);
    QSignalSpy finished(d, &ovui::LayerWidget::finished);
    // Escape still works during a submit: it closes the dialog with result 0, ends the submitting
    // state and leaves the review unmarked as submitted.
    QTest::keyClick(d, Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!d->isSubmitting());
    QVERIFY(!submittedSetting());
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestReviewDialog)
#include "tst_reviewdialog.moc"
