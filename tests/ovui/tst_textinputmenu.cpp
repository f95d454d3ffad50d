/*
 * Checks the context menu for text inputs and the application's filter that opens it. The row
 * tests build a TextInputMenu directly on an input and look at its rows, while the routing tests
 * send a context menu event and listen to the filter's menuOpened signal. initTestCase() installs
 * the filter before any test runs, because the routing tests reach it through textMenuFilter().
 * The last tests cover repeated installs and inputs whose context menu policy had been switched
 * off.
 */
#include "ovui/kit/private/textmenufilter.h"
#include "ovui/kit/textinputmenu.h"
#include "support/testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

class TestTextInputMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rowStates_data();
    void rowStates();
    void deleteRemovesSelectionAndCloses();
    void otherTargetGivesEmptyMenu();
    void contextMenuRouting_data();
    void contextMenuRouting();
    void installTwiceDeliversOnce();
    void policyRestored();

private:
    orvanto::test::TestEnv m_env;
};

namespace {

// The labels double as the keys for row(). enabledRows() walks this list, so its result keeps this
// order and the expected lists must be written in the same one.
const QStringList kRows = {"Undo", "Cut", "Copy", "Paste", "Delete", "Select all"};

QStringList enabledRows(const ovui::TextInputMenu &menu)
{
    QStringList out;
    for (const QString &r : kRows) {
        // A row that does not exist counts as not enabled, which is why rowStates() checks
        // separately that every row is there.
        if (menu.row(r) && menu.row(r)->isEnabled())
            out << r;
    }
    return out;
}

void sendContextMenu(QWidget *w)
{
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    // Delivered at once and through the application's event filters, so callers can read their spy
    // as soon as this returns.
    QApplication::sendEvent(w, &ev);
}

} // namespace

void TestTextInputMenu::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so the pointer type has to be known to the
    // meta-type system before a test can read the menu back.
    qRegisterMetaType<ovui::TextInputMenu *>();
    ovui::installTextContextMenus();
    // A failure here stops the run before the routing tests connect to a null filter.
    QVERIFY(ovui::textMenuFilter());
}

// Each row describes the state of an input and the clipboard, then lists every menu row that must
// be enabled; those not listed must be disabled.
void TestTextInputMenu::rowStates_data()
{
    QTest::addColumn<QString>("kind");      // "line", "password", "text", "plain"
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("select");       // select all of the text first
    QTest::addColumn<bool>("typed");        // text typed by the user, so undo is possible
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("read-only line edit with selection")
        << "line" << "hello" << true << true << false << "x" << QStringList{"Copy", "Select all"};
    QTest::newRow("empty line edit, clipboard text")
        << "line" << "" << false << false << false << "x" << QStringList{"Paste"};
    QTest::newRow("empty line edit, empty clipboard")
        << "line" << "" << false << false << false << "" << QStringList{};
    QTest::newRow("typed and selected line edit")
        << "line" << "abc" << false << true << true << "x" << kRows;
    // Cut and Copy would put the password on the clipboard. Delete only removes it and so stays
    // enabled.
    QTest::newRow("typed and selected password field: no Cut or Copy")
        << "password" << "abc" << false << true << true << "x"
        << QStringList{"Undo", "Paste", "Delete", "Select all"};
    QTest::newRow("read-only text edit, selection")
        << "text" << "abc" << true << true << false << "x" << QStringList{"Copy", "Select all"};
    // The text is set by code, which leaves no undo history, so Undo stays off although the field
    // is not empty.
    QTest::newRow("plain text edit, text without selection")
        << "plain" << "abc" << false << false << false << "" << QStringList{"Select all"};
    QTest::newRow("typed plain text edit with selection")
        << "plain" << "abc" << false << true << true << "x" << kRows;
}

void TestTextInputMenu::rowStates()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, readOnly);
    QFETCH(bool, select);
    QFETCH(bool, typed);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, expected);

    // Set before the menu is built, since nothing refreshes the menu between its creation and the
    // comparison.
    QGuiApplication::clipboard()->setText(clipboard);
    // Declared before the menu and so destroyed after it, which keeps the menu's target alive for
    // as long as the menu.
    std::unique_ptr<QWidget> input;
    if (kind == "line" || kind == "password") {
        auto *e = new QLineEdit;
        input.reset(e);
        if (kind == "password")
            e->setEchoMode(QLineEdit::Password);
        // Key clicks leave an undo step, whereas setText() clears the history. This is what makes
        // the typed rows expect Undo and the others not.
        if (typed)
            QTest::keyClicks(e, text);
        else
            e->setText(text);
        // Comes after the text, because a read-only field would refuse the key clicks.
        e->setReadOnly(readOnly);
        if (select)
            e->selectAll();
    } else {
        QWidget *w = kind == "text" ? static_cast<QWidget *>(new QTextEdit) : new QPlainTextEdit;
        input.reset(w);
        if (auto *e = qobject_cast<QTextEdit *>(w)) {
            e->setAcceptRichText(false);
            // Same order as for the line edit: fill, then make read-only, then select.
            typed ? QTest::keyClicks(e, text) : e->setPlainText(text);
            e->setReadOnly(readOnly);
            if (select)
                e->selectAll();
        } else if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
            typed ? QTest::keyClicks(e, text) : e->setPlainText(text);
            e->setReadOnly(readOnly);
            if (select)
                e->selectAll();
        }
    }
    ovui::TextInputMenu menu(input.get());
    for (const QString &r : kRows)
        QVERIFY2(menu.row(r), qPrintable(r));
    QCOMPARE(enabledRows(menu), expected);
}

void TestTextInputMenu::deleteRemovesSelectionAndCloses()
{
    QPlainTextEdit edit;
    edit.setPlainText("keep gone");
    QTextCursor c = edit.textCursor();
    // Selects positions 4 to 9, which is the space and "gone", so deleting leaves "keep" with no
    // trailing space.
    c.setPosition(4);
    c.setPosition(9, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);

    // Created on the heap because WA_DeleteOnClose makes the menu delete itself.
    auto *menu = new ovui::TextInputMenu(&edit, &edit);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    QPointer<ovui::TextInputMenu> guard(menu);
    menu->row("Delete")->click();
    QCOMPARE(edit.toPlainText(), QStringLiteral("keep"));
    // Deletion on close is deferred to the event loop, so the pointer is polled, while the text
    // above has changed as soon as click() returns.
    QTRY_VERIFY(!guard);
}

void TestTextInputMenu::otherTargetGivesEmptyMenu()
{
    QLabel label("x");
    ovui::TextInputMenu menu(&label);
    // For a widget that is not a text input the menu can still be constructed, but it gets no
    // rows.
    QVERIFY(menu.findChildren<ovui::MenuItemButton *>().isEmpty());
}

void TestTextInputMenu::contextMenuRouting_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("opens");
    QTest::newRow("line edit") << "line" << true;
    QTest::newRow("text edit viewport") << "viewport" << true;
    QTest::newRow("label") << "label" << false;
}

void TestTextInputMenu::contextMenuRouting()
{
    QFETCH(QString, where);
    QFETCH(bool, opens);
    QWidget host;
    auto *line = new QLineEdit(&host);
    auto *text = new QTextEdit(&host);
    auto *label = new QLabel("x", &host);
    host.show();
    QWidget *target = where == "line" ? static_cast<QWidget *>(line) : where == "viewport" ? text->viewport() : label;
    // The event for a text edit goes to its viewport, yet the menu must belong to the edit itself,
    // so receiver and expected parent are kept apart. The label row opens nothing and does not use
    // this value.
    QWidget *input = where == "line" ? static_cast<QWidget *>(line) : text;

    QSignalSpy opened(ovui::textMenuFilter(), &ovui::TextMenuFilter::menuOpened);
    sendContextMenu(target);
    QCOMPARE(opened.size(), opens ? 1 : 0);
    if (opens) {
        auto *menu = opened.first().first().value<ovui::TextInputMenu *>();
        QCOMPARE(menu->parentWidget(), input);
        QVERIFY(menu->isVisible());
        menu->close();
    }
}

void TestTextInputMenu::installTwiceDeliversOnce()
{
    // With the call in initTestCase() this makes at least three installs, and one event must still
    // open a single menu.
    ovui::installTextContextMenus();
    ovui::installTextContextMenus();
    QLineEdit edit;
    edit.show();
    QSignalSpy opened(ovui::textMenuFilter(), &ovui::TextMenuFilter::menuOpened);
    sendContextMenu(&edit);
    QCOMPARE(opened.size(), 1);
    opened.first().first().value<ovui::TextInputMenu *>()->close();
}

void TestTextInputMenu::policyRestored()
{
    // One that existed before the install, and one created after it.
    QLineEdit before;
    before.setContextMenuPolicy(Qt::NoContextMenu);
    // The filter is already installed by now, so a repeated call must still go through the
    // existing widgets and restore their policy.
    ovui::installTextContextMenus();
    QCOMPARE(before.contextMenuPolicy(), Qt::DefaultContextMenu);

    QWidget host;
    auto *after = new QPlainTextEdit(&host);
    // Set after creation but before the first show, so the policy has to be restored when the
    // widget is polished.
    after->setContextMenuPolicy(Qt::NoContextMenu);
    host.show(); // polishes its children
    QCOMPARE(after->contextMenuPolicy(), Qt::DefaultContextMenu);
}

QTEST_MAIN(TestTextInputMenu)
#include "tst_textinputmenu.moc"
