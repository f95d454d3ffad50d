/*
 * Checks through the public calls of a PageStack that it shows one page at a time, stretched over
 * its whole area. Pages go in with addPage(), which makes the stack their parent, and
 * setCurrentPage() then swaps which one is visible and sized. The switching test also puts an
 * event filter on the parent window, to tell whether the stack asked for a new layout.
 */
#include "shell/pagestack.h"

#include <QEvent>
#include <QTest>

namespace {

// Counts the layout requests a widget sends its parent.
class GeometryWatch : public QObject {
public:
    int requests = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++requests;
        // False lets the event go on to the watched window, so counting does not change how it is
        // laid out.
        return false;
    }
};

} // namespace

class TestPageStack : public QObject {
    Q_OBJECT

private slots:
    void addingPages();
    void switchingPages_data();
    void switchingPages();
    void resizeCoversCurrentOnly();
    void sizeHints();
};

void TestPageStack::addingPages()
{
    PageStack stack;
    stack.resize(400, 300);
    stack.show();
    QCOMPARE(stack.currentPage(), nullptr);
    QCOMPARE(stack.addPage(nullptr), -1);
    QCOMPARE(stack.count(), 0);
    QCOMPARE(stack.currentIndex(), -1);

    auto *first = new QWidget;
    auto *second = new QWidget;
    QCOMPARE(stack.addPage(first), 0);
    QCOMPARE(stack.addPage(second), 1);
    QCOMPARE(first->parentWidget(), &stack);
    QCOMPARE(second->parentWidget(), &stack);
    QCOMPARE(stack.currentPage(), first);
    QVERIFY(first->isVisible());
    QVERIFY(second->isHidden());
    QCOMPARE(first->geometry(), stack.rect());
}

void TestPageStack::switchingPages_data()
{
    QTest::addColumn<int>("target"); // index of the page passed, -1 for one never added
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("asksGeometry");
    QTest::newRow("another page") << 1 << 1 << true;
    QTest::newRow("the current page") << 0 << 0 << false;
    QTest::newRow("a page never added") << -1 << 0 << false;
}

void TestPageStack::switchingPages()
{
    QFETCH(int, target);
    QFETCH(int, expected);
    QFETCH(bool, asksGeometry);
    QWidget window;
    // The stack is a child here because a widget's layout requests go to its parent; a top-level
    // stack would have no parent to watch.
    auto *stack = new PageStack(&window);
    stack->resize(400, 300);
    QWidget *pages[] = {new QWidget, new QWidget};
    stack->addPage(pages[0]);
    stack->addPage(pages[1]);
    QWidget stranger;
    window.show();
    // Adding and showing can post layout requests too. They are delivered before the filter goes
    // in, so the rows that expect none do not count them.
    QCoreApplication::processEvents();
    GeometryWatch watch;
    window.installEventFilter(&watch);

    stack->setCurrentPage(target < 0 ? &stranger : pages[target]);
    QCOMPARE(stack->currentPage(), pages[expected]);
    QVERIFY(pages[expected]->isVisible());
    QVERIFY(pages[1 - expected]->isHidden());
    QCOMPARE(pages[expected]->geometry(), stack->rect());
    // Layout requests are posted, not sent, so they reach the filter only once the queue runs.
    QCoreApplication::processEvents();
    QCOMPARE(watch.requests > 0, asksGeometry);
}

void TestPageStack::resizeCoversCurrentOnly()
{
    PageStack stack;
    auto *current = new QWidget;
    auto *hidden = new QWidget;
    stack.resize(300, 200);
    stack.addPage(current);
    stack.addPage(hidden);
    stack.show();
    const QRect before = hidden->geometry();
    stack.resize(640, 480);
    QCOMPARE(current->geometry(), QRect(0, 0, 640, 480));
    QCOMPARE(hidden->geometry(), before); // until it becomes current
    stack.setCurrentPage(hidden);
    QCOMPARE(hidden->geometry(), QRect(0, 0, 640, 480));
}

void TestPageStack::sizeHints()
{
    PageStack stack;
    QCOMPARE(stack.sizeHint(), QSize(0, 0));
    auto *page = new QWidget;
    page->setMinimumSize(900, 700);
    page->setFixedSize(900, 700);
    stack.addPage(page);
    // A plain QWidget without a layout has the invalid hint (-1, -1) whatever its fixed size, so
    // 900 by 700 does not appear here.
    QCOMPARE(stack.sizeHint(), page->sizeHint());
    QCOMPARE(stack.minimumSizeHint(), QSize(0, 0));
    QCOMPARE(stack.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(stack.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

QTEST_MAIN(TestPageStack)
#include "tst_pagestack.moc"
