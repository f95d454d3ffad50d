/*
 * Drives the key/value editor through its public rows, the way a user would: the add button
 * appends a row, typing edits it, the remove button drops it, and pairs() reads the result back.
 * Two views of the same state are compared throughout. rows() lists what is on screen, blank keys
 * included, while pairs() gives the trimmed pairs that have a key. The remaining tests cover the
 * row and length limits, the footer and relabelling on a language change.
 */
#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/keyvalueeditor.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using ovui::KeyValueEditor;
using Pairs = QList<KeyValueEditor::Pair>;

namespace {

// Answers every text of the editor with a marked copy, as a catalogue would.
class MarkingTranslator : public QTranslator {
public:
    // A null string tells Qt that this translator has no answer, so texts of other contexts keep
    // their normal lookup.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "ovui::KeyValueEditor")
            return {};
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
    // A QTranslator without a loaded catalogue reports itself empty, and installTranslator() then
    // sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestKeyValueEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rowLimit();
    void setPairsDropsBeyondTheMaximum();
    void pairsTrimAndSkipBlankKeys_data();
    void pairsTrimAndSkipBlankKeys();
    void changedOnlyFromTheUser();
    void removeButtonRemovesItsRow();
    void lengthLimits();
    void footerWidget();
    void languageSwitchRelabels();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestKeyValueEditor::initTestCase()
{
    m_env.resetSettings();
    // Written after the reset and before theme::initialize(), so the theme is set up with this key
    // already in the settings.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestKeyValueEditor::rowLimit()
{
    KeyValueEditor editor(20);
    editor.show();
    ovui::Button *add = editor.addButton();
    QCOMPARE(add->text(), QStringLiteral("Add parameter"));
    QCOMPARE(add->variant(), ovui::Button::Outlined);
    QCOMPARE(add->buttonSize(), ovui::Button::Small);
    QCOMPARE(add->focusPolicy(), Qt::NoFocus);
    QVERIFY(!add->icon().isNull());
    // The button must still be enabled before the 20th click and turn disabled only after it.
    for (int i = 0; i < 20; ++i) {
        QVERIFY(add->isEnabled());
        add->click();
    }
    QCOMPARE(editor.rows().size(), 20);
    QVERIFY(!add->isEnabled());
    add->click(); // disabled: nothing
    QCOMPARE(editor.rows().size(), 20);

    // Fetched before the click, because afterwards index 5 belongs to the next row. The container
    // is hidden at once but still alive, and the QPointer turns null when the deferred deletion
    // has run.
    QPointer<QWidget> removed = editor.rows().at(5).container;
    editor.rows().at(5).remove->click();
    QCOMPARE(editor.rows().size(), 19);
    QVERIFY(add->isEnabled());
    QVERIFY(removed->isHidden());
    QTRY_VERIFY(!removed); // deleted on a later turn of the event loop
}

void TestKeyValueEditor::setPairsDropsBeyondTheMaximum()
{
    KeyValueEditor editor(20);
    Pairs many;
    for (int i = 0; i < 25; ++i)
        many.append({QStringLiteral("k%1").arg(i), QStringLiteral("v%1").arg(i)});
    editor.setPairs(many);
    QCOMPARE(editor.rows().size(), 20);
    // The first 20 pairs survive, k0 to k19; k20 to k24 are dropped without an error.
    QCOMPARE(editor.pairs(), many.mid(0, 20));
    QVERIFY(!editor.addButton()->isEnabled());
    // A second call replaces the rows instead of appending to them, and falling below the maximum
    // enables the add button again.
    editor.setPairs({{"a", "1"}});
    QCOMPARE(editor.pairs(), (Pairs{{"a", "1"}}));
    QVERIFY(editor.addButton()->isEnabled());
    editor.setPairs({});
    QVERIFY(editor.rows().isEmpty());
}

void TestKeyValueEditor::pairsTrimAndSkipBlankKeys_data()
{
    QTest::addColumn<Pairs>("in");
    QTest::addColumn<Pairs>("out");
    QTest::newRow("trimmed") << Pairs{{"  user-agent ", "  VLC/3  "}} << Pairs{{"user-agent", "VLC/3"}};
    QTest::newRow("spaces-only key left out") << Pairs{{"   ", "x"}, {"b", "2"}} << Pairs{{"b", "2"}};
    QTest::newRow("empty key left out") << Pairs{{"", "x"}} << Pairs{};
    QTest::newRow("empty value kept") << Pairs{{"k", ""}} << Pairs{{"k", ""}};
    QTest::newRow("order and duplicates kept") << Pairs{{"b", "1"}, {"a", "2"}, {"b", "3"}}
                                               << Pairs{{"b", "1"}, {"a", "2"}, {"b", "3"}};
}

void TestKeyValueEditor::pairsTrimAndSkipBlankKeys()
{
    QFETCH(Pairs, in);
    QFETCH(Pairs, out);
    KeyValueEditor editor(20);
    editor.setPairs(in);
    // Blank keys are filtered when pairs() reads the rows, not when setPairs() creates them. For
    // the spaces-only case that means two rows but one pair.
    QCOMPARE(editor.rows().size(), in.size()); // blank rows stay visible
    QCOMPARE(editor.pairs(), out);
}

void TestKeyValueEditor::changedOnlyFromTheUser()
{
    KeyValueEditor editor(5);
    editor.show();
    QSignalSpy spy(&editor, &KeyValueEditor::changed);
    editor.setPairs({{"a", "1"}, {"b", "2"}});
    // Setting a field's text from code must stay as silent as setPairs().
    editor.rows().at(0).key->setText("programmatic");
    QCOMPARE(spy.count(), 0);

    editor.addButton()->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(editor.rows().size(), 3);
    // Row 2 is the blank one just added. Each typed character counts, so the spy goes from 1 to 3.
    QTest::keyClicks(editor.rows().at(2).key->lineEdit(), "ab");
    QCOMPARE(spy.count(), 3); // one per edit
    QTest::keyClick(editor.rows().at(1).value->lineEdit(), Qt::Key_X);
    QCOMPARE(spy.count(), 4);
    // Removed last, so that the indices used above still fit. What is left is row 1 with "2" + "x"
    // as its value and the new row with key "ab" and an empty value.
    editor.rows().at(0).remove->click();
    QCOMPARE(spy.count(), 5);
    QCOMPARE(editor.pairs(), (Pairs{{"b", "2x"}, {"ab", ""}}));
}

void TestKeyValueEditor::removeButtonRemovesItsRow()
{
    KeyValueEditor editor(5);
    editor.setPairs({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // A copy of the row's pointers; they are read before the click on remove, which disposes of
    // the row's widgets.
    const KeyValueEditor::Row middle = editor.rows().at(1);
    QCOMPARE(middle.remove->svgPath(), QStringLiteral(":/icons/trash-2.svg"));
    QCOMPARE(middle.remove->svgIconSize(), 16);
    QCOMPARE(middle.remove->size(), QSize(36, 36));
    QCOMPARE(middle.remove->focusPolicy(), Qt::NoFocus);
    QCOMPARE(middle.remove->toolTip(), QStringLiteral("Remove parameter"));
    QCOMPARE(middle.key->lineEdit()->placeholderText(), QStringLiteral("key"));
    QCOMPARE(middle.value->lineEdit()->placeholderText(), QStringLiteral("value"));
    // The editor is never shown here, so isVisible() would be false for every child; isHidden()
    // tells whether the label itself was hidden.
    QVERIFY(middle.key->labelWidget()->isHidden());
    middle.remove->click();
    QCOMPARE(editor.pairs(), (Pairs{{"a", "1"}, {"c", "3"}}));
}

void TestKeyValueEditor::lengthLimits()
{
    KeyValueEditor editor(2);
    editor.show();
    editor.addButton()->click();
    const KeyValueEditor::Row row = editor.rows().at(0);
    // Ten characters more than the limit are typed into each field, and the surplus is dropped:
    // 130 gives 120 and 310 gives 300.
    QTest::keyClicks(row.key->lineEdit(), QString(130, QLatin1Char('k')));
    QTest::keyClicks(row.value->lineEdit(), QString(310, QLatin1Char('v')));
    QCOMPARE(row.key->text().size(), 120);
    QCOMPARE(row.value->text().size(), 300);
}

void TestKeyValueEditor::footerWidget()
{
    KeyValueEditor editor(3);
    // A null widget is ignored and must not disturb the real one added next.
    editor.addFooterWidget(nullptr);
    auto *extra = new QLabel("Reset");
    editor.addFooterWidget(extra);
    // Adding the widget moves it under the add button's parent, so the editor's widget tree owns
    // it and the test does not delete it.
    QCOMPARE(extra->parentWidget(), editor.addButton()->parentWidget());
    editor.resize(600, 200);
    editor.show();
    QVERIFY(extra->geometry().right() > 500); // after the stretch: right-aligned
    QVERIFY(editor.addButton()->x() < 10);
}

void TestKeyValueEditor::languageSwitchRelabels()
{
    KeyValueEditor editor(3);
    editor.setPairs({{"a", "1"}, {"b", "2"}});
    MarkingTranslator tr;
    QCoreApplication::installTranslator(&tr);
    // Emitted by hand once the translator is installed, so that the texts looked up again in
    // response are the marked ones. Rows that already exist must change too, not just new ones.
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(editor.addButton()->text(), QStringLiteral("<Add parameter>"));
    for (const KeyValueEditor::Row &row : editor.rows()) {
        QCOMPARE(row.key->lineEdit()->placeholderText(), QStringLiteral("<key>"));
        QCOMPARE(row.value->lineEdit()->placeholderText(), QStringLiteral("<value>"));
        QCOMPARE(row.remove->toolTip(), QStringLiteral("<Remove parameter>"));
    }
    // The translator is a local, so it is taken out before it goes away, and the second signal
    // proves that the source texts come back.
    QCoreApplication::removeTranslator(&tr);
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(editor.addButton()->text(), QStringLiteral("Add parameter"));
}

QTEST_MAIN(TestKeyValueEditor)
#include "tst_keyvalueeditor.moc"
