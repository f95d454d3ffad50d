/*
 * Drives modal message dialogs from inside their own event loop and checks what they show and what
 * they return. A test first queues a callback with whenShown, then makes the blocking static call;
 * the callback runs while that call waits, records the dialog's state in locals of the test and
 * closes the dialog. The comparisons after the call then look at both the return value and the
 * recorded state. QTest runs init and cleanup around every test function and every data row, so
 * each one gets a fresh window and layer host. Two tests, and the end of a third, build a dialog
 * directly and read its widgets without opening it.
 */
#include "ovui/kit/layer.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/textfield.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using ovui::MessageDialog;

class TestMessageDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ask_data();
    void ask();
    void showErrorHasOneDefaultOk();
    void showWarningTitleAndIcon();
    void getText_data();
    void getText();
    void textIsPlainUnlessAskedForRichText();
    void buttonsOutOfRangeLeaveNoButtons();
    void hostDestroyedDuringAsk();

private:
    // Runs fn on the dialog once it is the top layer.
    void whenShown(std::function<void(MessageDialog *)> fn);

    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, so it dangles once m_window is reset, until the next init.
    ovui::LayerHost *m_host = nullptr;
};

void TestMessageDialog::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 700);
    m_host = new ovui::LayerHost(m_window.get());
    m_window->show();
    // QApplication::focusWidget() reports only a widget in the active window, and getText relies
    // on it to check the initial focus.
    QApplication::setActiveWindow(m_window.get());
}

void TestMessageDialog::cleanup() { m_window.reset(); }

void TestMessageDialog::whenShown(std::function<void(MessageDialog *)> fn)
{
    // Must be queued before the blocking call: the zero timer fires only when an event loop runs,
    // here the one the dialog waits in. The lambda holds its own copy of fn because whenShown has
    // returned by then. Locals that fn captures by reference are still alive, since the test
    // function is blocked in the dialog call. fn has to close the dialog, or that call does not
    // return.
    QTimer::singleShot(0, this, [this, fn] {
        auto *d = qobject_cast<MessageDialog *>(m_host->topLayer());
        QVERIFY(d);
        fn(d);
    });
}

namespace {

QStringList buttonTexts(MessageDialog *d)
{
    QStringList out;
    for (QPushButton *b : d->footerButtons())
        out << b->text();
    return out;
}

} // namespace

void TestMessageDialog::ask_data()
{
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("result");
    // The expected texts are in footer order, with the rejecting button first and the accepting
    // one last. A custom caption replaces just its own button: "Quit" gives Cancel, Quit.
    QTest::newRow("defaults, Enter") << "" << "" << "enter" << QStringList{"Cancel", "Confirm"} << true;
    QTest::newRow("own confirm, clicked") << "Quit" << "" << "confirm" << QStringList{"Cancel", "Quit"} << true;
    QTest::newRow("own cancel, clicked") << "" << "Keep" << "cancel" << QStringList{"Keep", "Confirm"} << false;
    QTest::newRow("Esc") << "" << "" << "esc" << QStringList{"Cancel", "Confirm"} << false;
    QTest::newRow("scrim click") << "" << "" << "scrim" << QStringList{"Cancel", "Confirm"} << false;
}

void TestMessageDialog::ask()
{
    QFETCH(QString, confirm);
    QFETCH(QString, cancel);
    QFETCH(QString, action);
    QFETCH(QStringList, texts);
    QFETCH(bool, result);
    QStringList seen;
    QString title;
    whenShown([&](MessageDialog *d) {
        seen = buttonTexts(d);
        title = d->titleLabel()->text();
        // The accepting button is the default one, which is why Return in the "enter" row yields
        // true.
        QCOMPARE(d->defaultButton(), d->footerButtons().last());
        // The last branch is the scrim case: the click goes to the host itself, at a corner point
        // outside the dialog, and must count as a cancel.
        if (action == "enter")
            QTest::keyClick(d, Qt::Key_Return);
        else if (action == "confirm")
            d->footerButtons().last()->click();
        else if (action == "cancel")
            d->footerButtons().first()->click();
        else if (action == "esc")
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(m_host, Qt::LeftButton, {}, QPoint(3, 3));
    });
    QCOMPARE(MessageDialog::ask(m_window.get(), QString(), "Leave now?", MessageDialog::Warning, confirm, cancel),
             result);
    QCOMPARE(seen, texts);
    QCOMPARE(title, QStringLiteral("Warning")); // empty title: the kind's own
    // The dialog must have left the layer stack by the time ask returns.
    QVERIFY(m_host->layers().isEmpty());
}

void TestMessageDialog::showErrorHasOneDefaultOk()
{
    QStringList seen;
    bool wasDefault = false;
    whenShown([&](MessageDialog *d) {
        seen = buttonTexts(d);
        // value(0) gives a null pointer for an empty list, so a missing button makes this false
        // instead of crashing.
        wasDefault = d->footerButtons().value(0) && d->footerButtons().value(0)->isDefault();
        QTest::keyClick(d, Qt::Key_Enter);
    });
    MessageDialog::showError(m_window.get(), "Load failed", "The server did not answer.");
    QCOMPARE(seen, QStringList{"OK"});
    QVERIFY(wasDefault);
    QVERIFY(m_host->layers().isEmpty());
}

void TestMessageDialog::showWarningTitleAndIcon()
{
    QString title;
    QColor badge;
    whenShown([&](MessageDialog *d) {
        title = d->titleLabel()->text();
        // Rendering the badge tests the colour really painted. The pixel lies near the left edge,
        // where the background fill is expected rather than the icon.
        const QImage img = d->iconBadge()->grab().toImage();
        badge = img.pixelColor(3, 20);
        d->reject();
    });
    MessageDialog::showWarning(m_window.get(), "Disk almost full", "Recordings may stop.");
    QCOMPARE(title, QStringLiteral("Disk almost full"));
    QCOMPARE(badge.rgb(), theme::parseColor(theme::palette().warningSoft).rgb());

    // Set after construction: the same icon badge.
    MessageDialog later(m_window.get());
    later.setKind(MessageDialog::Warning);
    // This dialog is never opened, so the style sheet is checked instead of pixels.
    QCOMPARE(later.iconBadge()->styleSheet().contains(theme::palette().warningSoft), true);
}

void TestMessageDialog::getText_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QVariant>("expected"); // invalid: no value
    QTest::newRow("Return accepts") << 0 << false << "Kitchen" << "return" << QVariant("Kitchen");
    // A valid QVariant holding an empty string means accepted with no text, which differs from the
    // invalid QVariant of the Esc row, where the dialog was cancelled.
    QTest::newRow("accepted empty") << 0 << false << "" << "confirm" << QVariant(QString(""));
    // Keystrokes past the fourth are dropped by the line edit, so "abcdefgh" comes back as "abcd".
    QTest::newRow("limit applies") << 4 << false << "abcdefgh" << "confirm" << QVariant("abcd");
    QTest::newRow("Esc gives nothing") << 0 << true << "secret" << "esc" << QVariant();
}

void TestMessageDialog::getText()
{
    QFETCH(int, maxLength);
    QFETCH(bool, password);
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(QVariant, expected);
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    int limit = 0;
    bool focused = false;
    whenShown([&](MessageDialog *d) {
        auto *field = d->findChild<ovui::TextField *>("MessageDialogField");
        QVERIFY(field);
        QLineEdit *edit = field->lineEdit();
        echo = edit->echoMode();
        limit = edit->maxLength();
        focused = QApplication::focusWidget() == edit;
        // Removes the initial "start"; otherwise the "accepted empty" row would return that text.
        edit->clear();
        QTest::keyClicks(edit, typed);
        if (finish == "return")
            QTest::keyClick(edit, Qt::Key_Return);
        else if (finish == "confirm")
            d->defaultButton()->click();
        else
            QTest::keyClick(edit, Qt::Key_Escape);
    });
    MessageDialog::TextInputOptions options;
    options.initialText = "start";
    options.maxLength = maxLength;
    options.password = password;
    const std::optional<QString> value =
        MessageDialog::getText(m_window.get(), "Rename", "A new name", MessageDialog::Information, options);
    QVERIFY(focused);
    QCOMPARE(echo, password ? QLineEdit::Password : QLineEdit::Normal);
    // 32767 is QLineEdit's own default, so a maxLength of 0 means no extra limit.
    QCOMPARE(limit, maxLength > 0 ? maxLength : 32767);
    QCOMPARE(value.has_value(), expected.isValid());
    // An empty optional must not be dereferenced; the Esc row ends with the check above.
    if (value)
        QCOMPARE(*value, expected.toString());
}

void TestMessageDialog::textIsPlainUnlessAskedForRichText()
{
    MessageDialog d(m_window.get());
    d.setText("<b>Channel</b>\nline two");
    QCOMPARE(d.messageLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(d.messageLabel()->text(), QStringLiteral("<b>Channel</b>\nline two"));
    // Escaping turns the inner tags into &lt;i&gt;, so only the outer bold is markup.
    d.setRichText(QStringLiteral("<b>%1</b>").arg(QStringLiteral("<i>x</i>").toHtmlEscaped()));
    QCOMPARE(d.messageLabel()->textFormat(), Qt::RichText);
}

void TestMessageDialog::buttonsOutOfRangeLeaveNoButtons()
{
    MessageDialog d(m_window.get());
    // The buttons a rebuild replaces leave the screen at once, not at the deferred delete.
    QPushButton *old = d.defaultButton();
    // No event loop runs between this call and the check, so old still points to a live button
    // whose deletion is pending.
    d.setButtons(MessageDialog::YesNo);
    QVERIFY(old->isHidden());
    d.setButtons(MessageDialog::Buttons(5));
    QVERIFY(d.footerButtons().isEmpty());
    QVERIFY(!d.defaultButton());
}

void TestMessageDialog::hostDestroyedDuringAsk()
{
    // Fires inside ask's event loop and deletes the window, and the host with it, while ask is
    // still on the stack. ask has to notice this and return false without using the destroyed
    // dialog.
    QTimer::singleShot(0, this, [this] { m_window.reset(); });
    QCOMPARE(MessageDialog::ask(m_window.get(), "Quit?", "Really?"), false);
    // Proves the timer did run, so the false above came from the destruction. The reset in cleanup
    // then has nothing to delete.
    QVERIFY(!m_window);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
