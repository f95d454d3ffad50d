/*
 * Drives the two-factor code dialog through typed keys, pastes, clicks and direct calls, then
 * checks its field, buttons, signals and log lines. Each test builds its own window, layer host
 * and dialog, so no dialog state passes from one row to the next. Nothing here answers the
 * submitted signal, so a dialog that has sent a code stays busy until the test calls setError() or
 * setBusy(false), or closes it.
 */
#include "shell/totpdialog.h"

#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using orvanto::test::LogCapture;
using orvanto::test::WidgetTestEnv;

namespace {

// Window, layer host and dialog are built in that order, and the window is shown before the dialog
// is created. The dialog can then appear as the host's top layer, which layout() and closing()
// check.
struct Shown {
    Shown()
    {
        window.resize(1000, 700);
        host = new ovui::LayerHost(&window);
        window.show();
        dialog = new ovui::TotpDialog(&window);
        dialog->show();
    }
    // Deletes the dialog while the window and host still exist, since members are destroyed only
    // after this body. If the dialog has already gone, the QPointer is null and the delete does
    // nothing.
    ~Shown() { delete dialog; }
    [[nodiscard]] QLineEdit *edit() const { return dialog->codeField()->lineEdit(); }

    QWidget window;
    ovui::LayerHost *host = nullptr;
    QPointer<ovui::TotpDialog> dialog;
};

// Translates a single string in a single context. The null string returned for the rest tells Qt
// that there is no translation here, so it falls back to the source text.
class VerifyingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "ovui::TotpDialog") == 0 && QString::fromUtf8(source) == QStringLiteral("Verifying…"))
            return QStringLiteral("Prüfe…");
        return {};
    }
    // No translation file is loaded, so the base class would report an empty translator, and
    // installTranslator() would then return false without sending a LanguageChange event.
    [[nodiscard]] bool isEmpty() const override { return false; }
};

} // namespace

class TestTotpDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layout();
    void inputRules_data();
    void inputRules();
    void submitRules_data();
    void submitRules();
    void oneReturnSendsOnce();
    void errorAndBusyStates();
    void closing_data();
    void closing();
    void languageWhileVerifying();

private:
    WidgetTestEnv m_env;
};

void TestTotpDialog::initTestCase()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestTotpDialog::layout()
{
    Shown s;
    QCOMPARE(s.dialog->objectName(), QStringLiteral("TotpDialog"));
    QCOMPARE(s.host->topLayer(), s.dialog.data());
    QVERIFY(s.dialog->width() >= 480 && s.dialog->width() <= 560);
    QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Two-Factor Authentication"));
    QCOMPARE(s.dialog->header()->title(), QStringLiteral("Two-factor authentication"));
    QCOMPARE(s.dialog->header()->iconPath(), QStringLiteral(":/icons/shield-check.svg"));
    QVERIFY(s.dialog->header()->closeButton()->isVisible());
    QCOMPARE(s.dialog->codeField()->labelWidget()->text(), QStringLiteral("6-digit code"));
    QCOMPARE(s.edit()->placeholderText(), QStringLiteral("123456"));
    QCOMPARE(s.dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(s.dialog->verifyButton()->text(), QStringLiteral("Verify"));
    QVERIFY(s.dialog->verifyButton()->isDefault());
    // Asks the window for its focus widget instead of the application, so the check holds even if
    // the window system has not activated the window.
    QCOMPARE(s.window.focusWidget(), s.edit());
    QVERIFY(s.dialog->findChild<QWidget *>("TotpDialogFooter"));
    QCOMPARE(s.dialog->findChild<QWidget *>("TotpDialogFooter")->height(), 56);
}

void TestTotpDialog::inputRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted"); // then pasted at the end
    QTest::addColumn<QString>("field");
    QTest::newRow("digits") << "123" << "" << "123";
    QTest::newRow("a letter is refused") << "12a3" << "" << "123";
    QTest::newRow("space is refused") << "12 3" << "" << "123";
    QTest::newRow("never more than six") << "12345678" << "" << "123456";
    // A paste is refused as a whole, unlike typing, where just the bad key is lost: "12" plus
    // "34x5" stays "12", while typing "12a3" gives "123".
    QTest::newRow("paste with a letter changes nothing") << "12" << "34x5" << "12";
    QTest::newRow("paste of digits") << "12" << "3456" << "123456";
    QTest::newRow("paste past six is cut") << "" << "1234567" << "123456";
    // These are decimal digits in Unicode too, so a check that accepts any Unicode digit would let
    // them through; the field takes ASCII digits only.
    QTest::newRow("other digits are refused") << "" << "١٢٣" << "";
}

void TestTotpDialog::inputRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    Shown s;
    // Typing leaves the cursor at the end, so the paste below appends: "12" and then "3456" gives
    // "123456".
    QTest::keyClicks(s.edit(), typed);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        s.edit()->paste();
    }
    QCOMPARE(s.edit()->text(), field);
}

void TestTotpDialog::submitRules_data()
{
    QTest::addColumn<QString>("text"); // set directly, past the validator
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QString>("sent"); // empty: nothing, with the field error
    // Five digits can stand in the field as unfinished input, so the length has to be checked
    // again on submission.
    QTest::newRow("five digits by Verify") << "12345" << false << "";
    QTest::newRow("empty by Return") << "" << true << "";
    QTest::newRow("six digits by Return") << "123456" << true << "123456";
    QTest::newRow("six digits by Verify") << "654321" << false << "654321";
}

void TestTotpDialog::submitRules()
{
    QFETCH(QString, text);
    QFETCH(bool, byReturn);
    QFETCH(QString, sent);
    Shown s;
    LogCapture log;
    QSignalSpy submitted(s.dialog.data(), &ovui::TotpDialog::submitted);
    // QLineEdit does not run the validator on setText(), so what is tested from here on is the
    // dialog's own check at submission.
    s.edit()->setText(text);
    if (byReturn)
        QTest::keyClick(s.edit(), Qt::Key_Return);
    else
        s.dialog->verifyButton()->click();
    // A refused code must leave no trace of a submission: no signal, no busy state and no log
    // line, just the message at the field.
    if (sent.isEmpty()) {
        QCOMPARE(submitted.size(), 0);
        QVERIFY(s.dialog->codeField()->hasError());
        QCOMPARE(s.dialog->codeField()->messageLabel()->text(), QStringLiteral("Enter the 6-digit code."));
        QVERIFY(!s.dialog->isBusy());
        QVERIFY(!log.has("auth", "totp submitted"));
        return;
    }
    QCOMPARE(submitted.size(), 1);
    QCOMPARE(submitted.at(0).at(0).toString(), sent);
    // Sending locks the field and both buttons, so the code cannot be edited or sent again while
    // the answer is pending.
    QVERIFY(s.dialog->isBusy());
    QVERIFY(!s.edit()->isEnabled());
    QVERIFY(!s.dialog->verifyButton()->isEnabled());
    QVERIFY(!s.dialog->cancelButton()->isEnabled());
    QCOMPARE(s.dialog->verifyButton()->text(), QStringLiteral("Verifying…"));
    QVERIFY(!s.dialog->codeField()->hasError());
    QVERIFY(log.has("auth", "totp submitted"));
}

void TestTotpDialog::oneReturnSendsOnce()
{
    Shown s;
    QSignalSpy submitted(s.dialog.data(), &ovui::TotpDialog::submitted);
    s.edit()->setText("123456");
    // The field's Return and the layer's Enter handling both see the key.
    QTest::keyClick(s.edit(), Qt::Key_Return);
    // The first Return has already sent the code and disabled the field, so this one goes to the
    // dialog itself. The count must still be one.
    QTest::keyClick(s.dialog, Qt::Key_Return);
    QCOMPARE(submitted.size(), 1);
}

void TestTotpDialog::errorAndBusyStates()
{
    Shown s;
    s.edit()->setText("111111");
    s.dialog->submit();
    QVERIFY(s.dialog->isBusy());
    // setError() also ends the busy state, with no setBusy(false) from the caller, and it keeps
    // the rejected code in the field.
    s.dialog->setError(QStringLiteral("That two-factor code isn't right."));
    QVERIFY(!s.dialog->isBusy());
    QVERIFY(s.edit()->isEnabled());
    QVERIFY(s.dialog->verifyButton()->isEnabled());
    QCOMPARE(s.dialog->verifyButton()->text(), QStringLiteral("Verify"));
    QCOMPARE(s.edit()->text(), QStringLiteral("111111"));
    QCOMPARE(s.dialog->codeField()->messageLabel()->text(), QStringLiteral("That two-factor code isn't right."));
    // The card grows for the error line instead of drawing it over the field.
    QCoreApplication::processEvents();
    const QLabel *message = s.dialog->codeField()->messageLabel();
    QVERIFY(message->isVisible());
    // Both positions are mapped into the dialog's coordinates to be comparable. The message's top
    // must not lie above the field's bottom edge: for a field at y 100 with height 40, the message
    // has to start at 140 or lower.
    QVERIFY(message->mapTo(s.dialog.data(), QPoint(0, 0)).y() >= s.edit()->mapTo(s.dialog.data(), QPoint(0, s.edit()->height())).y());
    QVERIFY(s.dialog->height() >= s.dialog->sizeHint().height());
    // The next code goes straight over the wrong one.
    QCOMPARE(s.window.focusWidget(), s.edit());
    // This works only if the old code is selected when the focus returns. Otherwise the field
    // would already hold its six digits and "111111" would remain.
    QTest::keyClicks(s.window.focusWidget(), QStringLiteral("22"));
    QCOMPARE(s.edit()->text(), QStringLiteral("22"));
    // The error stays until the user edits the code.
    QVERIFY(!s.dialog->codeField()->hasError());

    s.dialog->setBusy(true);
    QCOMPARE(s.dialog->verifyButton()->text(), QStringLiteral("Verifying…"));
    s.dialog->setBusy(false);
    QCOMPARE(s.dialog->verifyButton()->text(), QStringLiteral("Verify"));
    QVERIFY(s.dialog->cancelButton()->isEnabled());
}

void TestTotpDialog::closing_data()
{
    QTest::addColumn<QString>("how");
    // Only the two buttons write the log line. Escape closes the dialog without it, so the Escape
    // rows expect false.
    QTest::addColumn<bool>("logged"); // "totp cancelled"
    QTest::newRow("cancel button") << "cancel" << true;
    QTest::newRow("header close") << "header" << true;
    QTest::newRow("escape") << "escape" << false;
    // The Cancel button is disabled while a code is being verified, but Escape must still close
    // the dialog.
    QTest::newRow("escape while verifying") << "escape-busy" << false;
    QTest::newRow("click outside stays") << "outside" << false;
}

void TestTotpDialog::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, logged);
    Shown s;
    LogCapture log;
    QSignalSpy rejected(s.dialog.data(), &ovui::LayerWidget::rejected);
    if (how == "cancel") {
        s.dialog->cancelButton()->click();
    } else if (how == "header") {
        s.dialog->header()->closeButton()->click();
    } else if (how.startsWith("escape")) {
        if (how == "escape-busy") {
            s.edit()->setText("123456");
            s.dialog->submit();
        }
        QTest::keyClick(s.dialog, Qt::Key_Escape);
    } else {
        QTest::mouseClick(s.host, Qt::LeftButton, {}, QPoint(5, 5));
        // Delivers anything the click may have queued, so that a delayed close would show up in
        // the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(rejected.size(), 0);
        QCOMPARE(s.host->topLayer(), s.dialog.data());
        return;
    }
    // Waits for the signal, as the close need not finish within the click or key press. The dialog
    // object is still needed afterwards for its result.
    QTRY_COMPARE(rejected.size(), 1);
    QCOMPARE(s.dialog->result(), 0);
    QVERIFY(!s.host->topLayer());
    QCOMPARE(log.has("auth", "totp cancelled"), logged);
}

void TestTotpDialog::languageWhileVerifying()
{
    Shown s;
    s.edit()->setText("123456");
    s.dialog->submit();
    // Installed only after the submission, so the button already shows the busy text in the source
    // language and has to be translated again in place. Should a comparison fail, the translator's
    // destructor uninstalls it before the dialog goes.
    VerifyingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The notifier is signalled by hand because the test swaps the translator directly. The dialog
    // must pick the text for its current state, not fall back to "Verify".
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(s.dialog->verifyButton()->text(), QStringLiteral("Prüfe…"));
    QVERIFY(s.dialog->isBusy());
    QCoreApplication::removeTranslator(&translator);
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(s.dialog->verifyButton()->text(), QStringLiteral("Verifying…"));
}

QTEST_MAIN(TestTotpDialog)
#include "tst_totpdialog.moc"
