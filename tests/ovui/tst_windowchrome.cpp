/*
 * Checks the window chrome helpers by reading what they send to a recording title bar backend.
 * init() starts each case with the light theme and an empty recorder, the helpers and theme
 * changes then add entries to m_bar->calls, and applies() picks out those that set colours. Many
 * checks compare exact call counts, so an added helper call in a case shifts the numbers after it.
 * Overlay counting, the modal warm-up and layout clearing are covered as well.
 */
#include "ovui/kit/windowchrome.h"
#include "platform/titlebar.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using platform::RecordingTitleBar;

class TestWindowChrome : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void attachedWindowsFollowThePalette();
    void playerWindowsStayDark();
    void overlayCounting_data();
    void overlayCounting();
    void nothingWithoutWidget();
    void windowOperations();
    void warmUpOnce();
    void clearLayout();

private:
    [[nodiscard]] QList<RecordingTitleBar::Call> applies() const;

    orvanto::test::WidgetTestEnv m_env;
    // Points at the recorder handed to the platform code, which holds the owning pointer. It is
    // valid only between init() and cleanup().
    RecordingTitleBar *m_bar = nullptr;
};

// Qt Test calls this before each case and before each data row, so recorded calls never carry
// over.
void TestWindowChrome::init()
{
    m_env.resetSettings();
    // Must be stored before theme::initialize(), so that the theme starts light; the first colours
    // expected below depend on it.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    auto bar = std::make_unique<RecordingTitleBar>();
    // Taken before the move, which leaves bar empty.
    m_bar = bar.get();
    platform::setTitleBarBackend(std::move(bar));
}

void TestWindowChrome::cleanup()
{
    platform::setTitleBarBackend(nullptr);
    m_bar = nullptr;
}

// Returns a copy, so a result does not grow with later calls; the cases ask again after each step.
QList<RecordingTitleBar::Call> TestWindowChrome::applies() const
{
    QList<RecordingTitleBar::Call> out;
    // as_const keeps the loop from detaching the shared Qt list.
    for (const auto &c : std::as_const(m_bar->calls))
        if (c.op == "apply")
            out.append(c);
    return out;
}

void TestWindowChrome::attachedWindowsFollowThePalette()
{
    QWidget window;
    QWidget child(&window);
    platform::attachWindowChrome(&child); // acts on the top-level window
    // internalWinId() only reports a handle that already exists. winId() would create one and make
    // the widget native, which is the very thing being checked.
    QVERIFY(window.internalWinId());
    QVERIFY(!child.internalWinId());
    // A window over it (a dialog) gets its handle without turning the
    // first window's children native.
    {
        QWidget dialog(&window, Qt::Dialog);
        platform::attachWindowChrome(&dialog);
        QVERIFY(dialog.internalWinId());
        QVERIFY(!child.internalWinId());
        QWidget later(&window);
        later.show();
        QVERIFY(!later.internalWinId());
    }
    // Drops the calls recorded while attaching, so the counts below start at zero.
    m_bar->calls.clear();
    platform::applyTitleBarColors(&window);
    QCOMPARE(applies().size(), 1);
    QCOMPARE(applies().last().window, quintptr(window.winId()));
    QCOMPARE(applies().last().look.dark, false);
    QCOMPARE(applies().last().look.caption, 0xf9f9f9u);
    QCOMPARE(applies().last().look.text, 0x212636u);
    QVERIFY(applies().last().look.defaultBorder);

    // No helper is called here: the attached window gets the new colours from the theme change
    // alone, as exactly one more apply.
    theme::setThemeKey("dark");
    QCOMPARE(applies().size(), 2);
    QCOMPARE(applies().last().look.dark, true);
    QCOMPARE(applies().last().look.caption, 0x202029u);
    QCOMPARE(applies().last().look.text, 0xDFE3E8u);

    theme::setAccentIndex(5);
    // Polled, because the accent may reach its final value only after the event loop has run. The
    // apply count is read after that, when a wrong extra call would already be recorded.
    QTRY_COMPARE(theme::accentColor(), QColor("#818CF8"));
    QCOMPARE(applies().size(), 2); // accents leave title bars alone
    // Puts the first accent back, as the theme is shared by the whole process.
    theme::setAccentIndex(0);
    QTRY_COMPARE(theme::accentColor(), QColor("#F95E3B"));
}

// init() set the light theme, yet a window with its own colour gets the dark look and light text.
void TestWindowChrome::playerWindowsStayDark()
{
    QWidget window;
    platform::setTitleBarColor(&window, QColor(0x10, 0x20, 0x30));
    QCOMPARE(applies().size(), 1);
    QCOMPARE(applies().last().look.dark, true);
    // Colours are packed as red, green, blue from the high byte down: 0x10, 0x20, 0x30 becomes
    // 0x102030.
    QCOMPARE(applies().last().look.caption, 0x102030u);
    QCOMPARE(applies().last().look.text, 0xE6E6EAu);
}

void TestWindowChrome::overlayCounting_data()
{
    QTest::addColumn<QList<bool>>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("entry");
    // The count runs 1, 2, 1, so one overlay is left and the entry stays. In the next row it runs
    // 1, 0 and the entry is dropped.
    QTest::newRow("two shown, one hidden") << QList<bool>{true, true, false} << 1 << true;
    QTest::newRow("last one hidden") << QList<bool>{true, false} << 0 << false;
    // Hiding without a shown overlay neither creates an entry nor takes the count below zero; the
    // last row checks the same after a matched pair.
    QTest::newRow("hidden without entry") << QList<bool>{false} << 0 << false;
    QTest::newRow("hidden twice") << QList<bool>{true, false, false} << 0 << false;
}

void TestWindowChrome::overlayCounting()
{
    QFETCH(QList<bool>, steps);
    QFETCH(int, count);
    QFETCH(bool, entry);
    // A new window for each row, so counting starts without an entry.
    QWidget window;
    for (bool shown : steps)
        platform::setOverlayActive(&window, shown);
    QCOMPARE(platform::overlayCount(&window), count);
    QCOMPARE(platform::hasOverlayEntry(&window), entry);
    QCOMPARE(applies().size(), steps.size()); // every call re-applies the colours
}

void TestWindowChrome::nothingWithoutWidget()
{
    platform::applyTitleBarColors(nullptr);
    platform::attachWindowChrome(nullptr);
    platform::setTitleBarColor(nullptr, Qt::red);
    platform::setCloaked(nullptr, true);
    platform::disableTransitions(nullptr);
    platform::flushRepaint(nullptr);
    platform::setTopmost(nullptr, true);
    platform::setOverlayActive(nullptr, true);
    // A default QSize is invalid (-1 by -1), which tells "no window" from a window of size zero.
    QCOMPARE(platform::clientSize(nullptr), QSize());
    QVERIFY(m_bar->calls.isEmpty());
}

void TestWindowChrome::windowOperations()
{
    QWidget window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(platform::clientSize(&window), QSize(320, 200));
    platform::setTopmost(&window, true);
    QVERIFY(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    platform::setTopmost(&window, false);
    QVERIFY(!(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    platform::setCloaked(&window, true);
    platform::disableTransitions(&window);
    platform::enableTransitions(&window);
    // Neither showing the window nor setTopmost() reaches the backend, so only the last three
    // helpers are listed, in call order. Disabling transitions records true and enabling them
    // false.
    QCOMPARE(m_bar->calls.size(), 3);
    QCOMPARE(m_bar->calls[0].op, QStringLiteral("cloak"));
    QVERIFY(m_bar->calls[0].flag);
    QVERIFY(m_bar->calls[1].flag);
    QVERIFY(!m_bar->calls[2].flag);
    // Pending non-input events run.
    bool ran = false;
    // A queued call cannot run before events are processed, so ran becomes true only if
    // flushRepaint() does that before it returns.
    QMetaObject::invokeMethod(&window, [&] { ran = true; }, Qt::QueuedConnection);
    platform::flushRepaint(&window);
    QVERIFY(ran);
}

void TestWindowChrome::warmUpOnce()
{
    QWidget window;
    window.show();
    // Also a check: the test fails if this message never comes.
    QTest::ignoreMessage(QtDebugMsg, "modal stack warmup complete");
    platform::warmUpModalStack(&window);
    QVERIFY(!applies().isEmpty()); // the dialog had the chrome attached
    // The warm-up dialog must be gone on return, not left behind as a child of the window.
    QVERIFY(!window.findChild<platform::AutoAcceptDialog *>());
    const qsizetype calls = m_bar->calls.size();
    // A second warm-up in the same process must do nothing, so the number of recorded calls stays
    // the same.
    platform::warmUpModalStack(&window);
    QCOMPARE(m_bar->calls.size(), calls);
}

void TestWindowChrome::clearLayout()
{
    QWidget host;
    auto *outer = new QVBoxLayout(&host);
    QPointer<QLabel> a = new QLabel("a");
    outer->addWidget(a);
    auto *inner = new QHBoxLayout;
    QPointer<QLabel> b = new QLabel("b");
    inner->addWidget(b);
    outer->addLayout(inner);
    // A spacer holds neither a widget nor a layout, so clearing must cope with such items too.
    outer->addSpacing(10);
    platform::clearLayout(outer);
    QCOMPARE(outer->count(), 0);
    QVERIFY(a && b); // deleted later, not at once
    // The labels go through deferred deletion, which runs while QTRY_VERIFY spins the event loop.
    QTRY_VERIFY(!a && !b);
    platform::clearLayout(nullptr);
}

QTEST_MAIN(TestWindowChrome)
#include "tst_windowchrome.moc"
