#include "ovui/kit/combowheelguard.h"
#include "support/widgettestenv.h"

#include <QComboBox>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using ovui::ComboWheel;

// A wheel turned by the window system over a real scroll area: only a
// spontaneous event travels on to the parents, so the guard's effect on the
// page can only be seen this way (run under Xvfb, turned with xdotool).
class TestComboWheelScroll : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unfocusedComboScrollsThePage();
    void focusedComboTakesTheWheel();
    void swallowModeMovesNothing();

private:
    struct Page;
    void turnWheelDownOver(QWidget *widget);

    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<Page> m_page;
};

namespace {

// The settings pages' filter, with the mode under test and a count of the
// wheel events it saw.
class GuardFilter : public QObject {
public:
    ComboWheel mode = ComboWheel::ScrollPage;
    int wheels = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            ++wheels;
        if (ovui::guardComboWheel(watched, event, mode))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

struct TestComboWheelScroll::Page {
    QScrollArea area;
    QComboBox *combo = nullptr;
    QComboBox *other = nullptr;
    GuardFilter filter;

    Page()
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->addSpacing(100);
        combo = new QComboBox(content);
        combo->setFocusPolicy(Qt::StrongFocus);
        for (int i = 0; i < 10; ++i)
            combo->addItem(QStringLiteral("choice %1").arg(i));
        combo->setCurrentIndex(4);
        combo->installEventFilter(&filter);
        layout->addWidget(combo);
        other = new QComboBox(content);
        other->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(other);
        layout->addSpacing(3000);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(400, 300);
        area.move(100, 100);
    }
};

void TestComboWheelScroll::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform (Xvfb)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
}

void TestComboWheelScroll::init()
{
    m_page = std::make_unique<Page>();
    m_page->area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_page->area));
    m_page->area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_page->area));
    m_page->other->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(m_page->other->hasFocus());
}

void TestComboWheelScroll::cleanup() { m_page.reset(); }

void TestComboWheelScroll::turnWheelDownOver(QWidget *widget)
{
    // No --sync: it waits for a motion that never comes when the pointer is
    // already there; the server applies the move before the click anyway.
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    const int before = m_page->filter.wheels;
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("mousemove"), QString::number(at.x()),
                                QString::number(at.y()), QStringLiteral("click"), QStringLiteral("5")}),
             0);
    // The whole dispatch, parents included, is done before the loop turns again.
    QTRY_VERIFY(m_page->filter.wheels > before);
    QCoreApplication::processEvents();
}

void TestComboWheelScroll::unfocusedComboScrollsThePage()
{
    QScrollBar *bar = m_page->area.verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    turnWheelDownOver(m_page->combo);
    QCOMPARE(m_page->combo->currentIndex(), 4);
    QVERIFY(bar->value() > 0);
}

void TestComboWheelScroll::focusedComboTakesTheWheel()
{
    m_page->combo->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(m_page->combo->hasFocus());
    turnWheelDownOver(m_page->combo);
    QCOMPARE(m_page->combo->currentIndex(), 5);
    QCOMPARE(m_page->area.verticalScrollBar()->value(), 0);
}

void TestComboWheelScroll::swallowModeMovesNothing()
{
    m_page->filter.mode = ComboWheel::Swallow;
    turnWheelDownOver(m_page->combo);
    QCOMPARE(m_page->combo->currentIndex(), 4);
    QCOMPARE(m_page->area.verticalScrollBar()->value(), 0);
}

QTEST_MAIN(TestComboWheelScroll)
#include "tst_combowheelscroll.moc"
