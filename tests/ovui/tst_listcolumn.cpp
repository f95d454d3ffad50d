// The list screens' column kit: header placement, the clear action, the
// empty-state block, dividers and re-tinting on theme changes.
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/listcolumn.h"
#include "ovui/kit/text.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace lc = ovui::list_column;

// Tests the column functions of lc, which work on a Column struct of plain pointers. Every test
// gets a new window from init(), and the columns built in it belong to that window.
class TestListColumn : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builtHiddenWithItsParts();
    void headerPlacement_data();
    void headerPlacement();
    void emptyHandlerLeavesClearHidden();
    void clearKeepsTheEmptyBlock();
    void syncDividers_data();
    void syncDividers();
    void iconsFollowTheTheme();
    void nullColumnIsTolerated();

private:
    orvanto::test::WidgetTestEnv m_env;
    // Declared after m_env, so even a window that is still there is destroyed before the
    // environment.
    std::unique_ptr<QWidget> m_window;
};

namespace {

// Converted to an image because QPixmap has no comparison of its own, whereas QImage compares the
// pixels.
QImage pixmapOf(const QLabel *label) { return label->pixmap().toImage(); }

} // namespace

void TestListColumn::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 600);
    new QVBoxLayout(m_window.get());
}

void TestListColumn::cleanup()
{
    // The window goes first, so no column is left to follow the switch back to light. That switch
    // matters after iconsFollowTheTheme(), which ends in dark.
    m_window.reset();
    theme::setThemeKey("light");
}

void TestListColumn::builtHiddenWithItsParts()
{
    // The parent window is not shown in this test, so the checks use isHidden(): it tells which
    // parts were hidden on purpose.
    lc::Column c = lc::build(m_window.get(), "LIVE", ":/icons/tv.svg", "3 items", false);
    QVERIFY(c.root && c.title && c.hint && c.scroll && c.list && c.headerSpacer && c.clearButton && c.actionButton);
    QVERIFY(c.root->isHidden());
    QCOMPARE(c.root->width(), 300);
    QCOMPARE(c.title->text(), QStringLiteral("LIVE"));
    QCOMPARE(c.hint->text(), QStringLiteral("3 items"));
    QCOMPARE(c.clearButton->toolTip(), QStringLiteral("Clear all"));
    QCOMPARE(c.clearButton->svgPath(), QStringLiteral(":/icons/trash-2.svg"));
    QVERIFY(c.clearButton->isHidden() && c.actionButton->isHidden() && c.headerSpacer->isHidden());
    // The empty-state parts stay null until the first setEmptyState() creates them.
    QVERIFY(!c.emptyState && !c.emptyIcon && !c.emptyText);
    // Only the trailing stretch, which callers insert before.
    QCOMPARE(c.list->count(), 1);
    // A stretch is a spacer item and has no widget, which is how it can be told from a real entry.
    QVERIFY(!c.list->itemAt(0)->widget());
    QCOMPARE(c.scroll->styleSheet(), lc::scrollAreaStyleSheet());
    QCOMPARE(c.scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestListColumn::headerPlacement_data()
{
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("withClear");
    QTest::addColumn<bool>("inMiddle");
    QTest::newRow("left") << false << false << false;
    QTest::newRow("left with clear") << false << true << false;
    QTest::newRow("centred") << true << false << true;
    // The clear button alone would push the title off the middle; the header spacer, shown
    // together with it, makes up for that.
    QTest::newRow("centred with clear stays centred") << true << true << true;
}

void TestListColumn::headerPlacement()
{
    QFETCH(bool, centred);
    QFETCH(bool, withClear);
    QFETCH(bool, inMiddle);
    lc::Column c = lc::build(m_window.get(), "MOVIES", ":/icons/film.svg", {}, centred);
    m_window->layout()->addWidget(c.root);
    if (withClear)
        lc::setClearAction(c, [] {});
    c.root->show();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(c.clearButton->isVisible(), withClear);
    QCOMPARE(c.headerSpacer->isVisible(), withClear);
    auto *icon = c.root->findChild<QLabel *>("ListColumnIcon");
    QVERIFY(icon);
    // The middle of icon and title against the middle of the header.
    const QWidget *header = c.title->parentWidget();
    const int left = icon->geometry().left();
    // The label may be laid out wider than its text, so the right end comes from the size hint and
    // not from the label's width.
    const int right = c.title->geometry().left() + c.title->sizeHint().width();
    // The distance between the two middles. Up to 3 px is accepted as centred, which leaves room
    // for integer halves and spacing.
    const int offCentre = std::abs((left + right) / 2 - header->width() / 2);
    if (inMiddle)
        QVERIFY2(offCentre <= 3, qPrintable(QString::number(offCentre)));
    else
        QVERIFY(left < 40);
}

void TestListColumn::emptyHandlerLeavesClearHidden()
{
    lc::Column c = lc::build(m_window.get(), "T", ":/icons/tv.svg", {}, true);
    // An empty handler must not be connected at all, since the click below would then call it.
    lc::setClearAction(c, {});
    QVERIFY(c.clearButton->isHidden() && c.headerSpacer->isHidden());
    c.clearButton->click(); // nothing is wired to it
    int calls = 0;
    // A real handler works after the empty one, and a single call shows that it was connected
    // once. click() needs the button enabled, not visible.
    lc::setClearAction(c, [&calls] { ++calls; });
    c.clearButton->click();
    QCOMPARE(calls, 1);
}

void TestListColumn::clearKeepsTheEmptyBlock()
{
    lc::Column c = lc::build(m_window.get(), "T", ":/icons/tv.svg", {}, true);
    // Showing the block does not create it, so the pointer is still null afterwards.
    lc::setEmptyStateVisible(c, true); // before the first setEmptyState: nothing
    QVERIFY(!c.emptyState);
    for (int i = 0; i < 3; ++i)
        c.list->insertWidget(c.list->count() - 1, new QLabel(QString::number(i)));
    lc::setEmptyState(c, ":/icons/history.svg", "Nothing here yet");
    QWidget *block = c.emptyState;
    QVERIFY(block);
    QCOMPARE(c.list->itemAt(0)->widget(), block);
    // The block at index 0, the three labels and the trailing stretch. Labels inserted before
    // count() - 1 stay ahead of the stretch.
    QCOMPARE(c.list->count(), 5);
    // Index 1 is the first label, because the block has taken index 0.
    QPointer<QWidget> item = c.list->itemAt(1)->widget();
    lc::clear(c);
    QVERIFY(!item); // deleted at once
    // The block and the stretch survive clear(), so callers can go on inserting before the last
    // item.
    QCOMPARE(c.list->count(), 2);
    QCOMPARE(c.list->itemAt(0)->widget(), block);
    QVERIFY(!c.list->itemAt(1)->widget());
    lc::setEmptyStateVisible(c, false);
    // Called while the block is hidden: new icon and text must not bring it back on screen.
    lc::setEmptyState(c, ":/icons/search-x.svg", "No matches");
    QCOMPARE(c.emptyState, block); // the same block, updated in place
    QCOMPARE(c.list->itemAt(0)->widget(), block);
    QCOMPARE(c.emptyText->text(), QStringLiteral("No matches"));
    QCOMPARE(c.emptyIcon->property("iconAlias").toString(), QStringLiteral(":/icons/search-x.svg"));
    QVERIFY(block->isHidden()); // keeps its visibility
}

void TestListColumn::syncDividers_data()
{
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<bool>("dividerA");
    QTest::addColumn<bool>("dividerB");
    QTest::newRow("first only") << QList<bool>{true, false, false} << false << false;
    // The first divider needs the first column and either of the others; the second needs both the
    // second and the third. So this gap is closed by one divider, not two.
    QTest::newRow("first and third") << QList<bool>{true, false, true} << true << false;
    QTest::newRow("first and second") << QList<bool>{true, true, false} << true << false;
    QTest::newRow("second and third") << QList<bool>{false, true, true} << false << true;
    QTest::newRow("all three") << QList<bool>{true, true, true} << true << true;
}

void TestListColumn::syncDividers()
{
    QFETCH(QList<bool>, shown);
    QFETCH(bool, dividerA);
    QFETCH(bool, dividerB);
    lc::Column cols[3];
    for (int i = 0; i < 3; ++i) {
        cols[i] = lc::build(m_window.get(), "T", ":/icons/tv.svg", {}, true);
        cols[i].root->setVisible(shown.at(i));
    }
    // Created before the window is shown, so both dividers come up visible with it and a false
    // expectation proves that syncDividers() hid them.
    auto *a = new QWidget(m_window.get());
    auto *b = new QWidget(m_window.get());
    m_window->show();
    // Called after show(), because isVisible() is false for every child of a window that is not on
    // screen.
    lc::syncDividers(a, b, cols[0], cols[1], cols[2]);
    QCOMPARE(a->isVisible(), dividerA);
    QCOMPARE(b->isVisible(), dividerB);
    lc::syncDividers(nullptr, nullptr, cols[0], cols[1], cols[2]); // skipped
}

void TestListColumn::iconsFollowTheTheme()
{
    lc::Column c = lc::build(m_window.get(), "T", ":/icons/tv.svg", {}, true);
    lc::setEmptyState(c, ":/icons/history.svg", "Nothing here yet");
    auto *headerIcon = c.root->findChild<QLabel *>("ListColumnIcon");
    const QImage header = pixmapOf(headerIcon);
    const QImage empty = pixmapOf(c.emptyIcon);
    QVERIFY(!header.isNull() && !empty.isNull());
    const QString sheet = c.scroll->styleSheet();
    theme::setThemeKey("dark");
    // Retried, so the new pixmap may also arrive on a later turn of the event loop.
    QTRY_VERIFY(pixmapOf(headerIcon) != header);
    QTRY_VERIFY(pixmapOf(c.emptyIcon) != empty);
    // Compared with a freshly made sheet for the current theme, and then with the old one to show
    // that it really changed.
    QCOMPARE(c.scroll->styleSheet(), lc::scrollAreaStyleSheet());
    QVERIFY(c.scroll->styleSheet() != sheet);
}

void TestListColumn::nullColumnIsTolerated()
{
    // All pointers are null here. Each call has to return without following one, so reaching the
    // last line is the main result.
    lc::Column c;
    lc::setClearAction(c, [] {});
    lc::setEmptyState(c, ":/icons/tv.svg", "x");
    lc::setEmptyStateVisible(c, true);
    lc::clear(c);
    lc::syncDividers(nullptr, nullptr, c, c, c);
    QVERIFY(!c.emptyState);
}

QTEST_MAIN(TestListColumn)
#include "tst_listcolumn.moc"
