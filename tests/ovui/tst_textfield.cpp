/*
 * Checks a labelled text field: its message line, the room kept for a button inside the line edit,
 * and the switch to read-only. One label shows either the helper text or the error, and the error
 * wins while it is set. Typing clears the error, but setText() does not. The tests that look at
 * visibility or settled layout show the field first, because children of a hidden widget report
 * that they are not visible.
 */
#include "ovui/kit/button.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QTest>

using ovui::TextField;

class TestTextField : public QObject {
    Q_OBJECT

private slots:
    void messageLine_data();
    void messageLine();
    void editingClearsErrorButSetTextDoesNot();
    void trailingButtonReservesRoom();
    void readOnlyRepolishesOnce();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestTextField::messageLine_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("shown");
    // Stands for two results at once: hasError() and the message label's colour.
    QTest::addColumn<bool>("danger");
    QTest::newRow("nothing: no line") << "" << "" << false << "" << false;
    QTest::newRow("helper") << "Up to 32 letters" << "" << true << "Up to 32 letters" << false;
    QTest::newRow("error over helper") << "Up to 32 letters" << "Too long" << true << "Too long" << true;
    QTest::newRow("empty error keeps helper") << "Up to 32 letters" << "" << true << "Up to 32 letters" << false;
    QTest::newRow("error alone") << "" << "Required" << true << "Required" << true;
}

void TestTextField::messageLine()
{
    QFETCH(QString, helper);
    QFETCH(QString, error);
    QFETCH(bool, visible);
    QFETCH(QString, shown);
    QFETCH(bool, danger);
    TextField field("Name");
    field.show();
    field.setHelperText(helper);
    field.setError(error);
    QCOMPARE(field.messageLabel()->isVisible(), visible);
    QCOMPARE(field.hasError(), danger);
    if (visible)
        QCOMPARE(field.messageLabel()->text(), shown);
    const theme::Palette &p = theme::palette();
    // Checked for the hidden line as well, which must already carry the muted colour.
    QVERIFY(field.messageLabel()->styleSheet().contains(danger ? p.dangerSolid : p.textMuted));
    // A hidden line takes no height. What remains is the label, a 4 px gap and a line edit of at
    // least 36 px: a 16 px label over a 30 px edit gives 16 + 4 + 36 = 56.
    if (!visible)
        QCOMPARE(field.sizeHint().height(), field.labelWidget()->sizeHint().height() + 4 + std::max(36, field.lineEdit()->sizeHint().height()));
}

void TestTextField::editingClearsErrorButSetTextDoesNot()
{
    TextField field("Server");
    field.show();
    field.setHelperText("https address");
    field.setError("Unreachable");
    field.setText("https://example.invalid");
    QVERIFY(field.hasError());
    // Goes through the line edit's key handling and so counts as an edit by the user, unlike the
    // setText() above.
    QTest::keyClick(field.lineEdit(), Qt::Key_A);
    QVERIFY(!field.hasError());
    // The helper text returns without being set again, so the field has to keep it while an error
    // covers it.
    QCOMPARE(field.messageLabel()->text(), QStringLiteral("https address"));
    QVERIFY(field.messageLabel()->styleSheet().contains(theme::palette().textMuted));
}

void TestTextField::trailingButtonReservesRoom()
{
    TextField field("Code");
    ovui::Button *b = field.addTrailingButton("Paste");
    // As a child of the line edit the button lies over the text area, and only the right margin
    // keeps the text from running under it.
    QCOMPARE(b->parentWidget(), field.lineEdit());
    QCOMPARE(b->height(), 28);
    // The margin is the button plus 8 px, so a button 60 px wide reserves 68.
    QCOMPARE(field.lineEdit()->textMargins().right(), b->sizeHint().width() + 8);
    // A text given later (or a longer translation) widens the room with it.
    field.resize(420, field.sizeHint().height());
    field.show();
    b->setText("Generate from the server");
    // The new width may arrive through the event loop, so it is polled for before the margin is
    // compared with it.
    QTRY_VERIFY(b->width() >= b->sizeHint().width());
    QTRY_COMPARE(field.lineEdit()->textMargins().right(), b->width() + 8);
}

void TestTextField::readOnlyRepolishesOnce()
{
    TextField field("Address");
    int polishes = 0;
    struct Counter : QObject {
        // A local class cannot use the variables of the function around it, so it counts through a
        // pointer.
        int *n;
        explicit Counter(int *c) : n(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Polish)
                ++*n;
            return false;
        }
    } counter(&polishes);
    field.lineEdit()->installEventFilter(&counter);
    field.setReadOnly(true);
    // The number of polishes for the first change is left open; the test only asks that repeating
    // the same value adds none.
    const int afterFirst = polishes;
    field.setReadOnly(true);
    QCOMPARE(polishes, afterFirst);
    QVERIFY(field.lineEdit()->isReadOnly());
    // This is a plain text search, so rewording or respacing the rule in the sheet fails it even
    // if the field looks the same.
    QVERIFY(TextField::lineEditStyleSheet().contains("QLineEdit:read-only:focus { border: 1px solid"));
}

QTEST_MAIN(TestTextField)
#include "tst_textfield.moc"
