/*
 * Exercises layers, the dialogs shown inside a window by its LayerHost, from placement to
 * teardown. Showing a layer moves it under the host and hides the one below; closing it detaches
 * it, brings back the previous layer and its focus, and hides the host after the last one.
 * Ownership follows from that: an open layer dies with its window, while a closed one belongs to
 * the caller. The exec() tests queue their action with a zero timer first, because exec() blocks
 * until the layer is closed or destroyed.
 */
#include "ovui/kit/layer.h"
#include "ovui/kit/windowchrome.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using ovui::LayerHost;
using ovui::LayerWidget;

namespace {

// A layer of a fixed preferred size with a header to drag and two buttons.
class TestLayer : public LayerWidget {
public:
    TestLayer(QWidget *owner, QSize hint, bool outside = false)
        : LayerWidget(owner)
        , m_hint(hint)
        , m_outside(outside)
    {
        auto *v = new QVBoxLayout(this);
        header = new QWidget(this);
        header->setFixedHeight(40);
        // Presses on the header start a drag; those elsewhere on the layer do not.
        m_dragHandle = header;
        first = new QPushButton("first", this);
        last = new QPushButton("last", this);
        last->setDefault(true);
        // The default button closes with 1, the accepted code, which is how the Enter case of
        // closing() gets its result.
        connect(last, &QPushButton::clicked, this, [this] { done(1); });
        v->addWidget(header);
        v->addWidget(first);
        v->addWidget(last);
    }
    QSize sizeHint() const override { return m_hint; }
    bool closesOnOutsideClick() const override { return m_outside; }

    QWidget *header = nullptr;
    QPushButton *first = nullptr;
    QPushButton *last = nullptr;

private:
    QSize m_hint;
    bool m_outside;
};

// Nothing but a preferred size.
class SizedLayer : public LayerWidget {
public:
    // Adds no layout or children, so the placement cases are about the hint and the window size.
    SizedLayer(QWidget *owner, QSize hint)
        : LayerWidget(owner)
        , m_hint(hint)
    {
    }
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// A window with its host and a line edit that holds the focus before any layer.
struct Window {
    explicit Window(QSize size = {1280, 800})
    {
        widget = std::make_unique<QWidget>();
        widget->resize(size);
        edit = new QLineEdit(widget.get());
        host = new LayerHost(widget.get());
        widget->show();
        // Without an active window setFocus() only records the wish, and
        // QApplication::focusWidget() would not report the line edit.
        QApplication::setActiveWindow(widget.get());
        edit->setFocus();
    }
    // The line edit is a child of this widget, so the raw pointers below must not be used once it
    // is reset.
    std::unique_ptr<QWidget> widget;
    QLineEdit *edit = nullptr;
    LayerHost *host = nullptr;
};

} // namespace

class TestLayer_ : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void dragStopsAtEdgeAndSurvivesResize();
    void stackingKeepsAndRestoresFocus();
    void tabStaysInLayer();
    void closing_data();
    void closing();
    void outsideClick();
    void doneFromFinishedIsIgnored();
    void hostDestroyedDuringExec();
    void layerDestroyedWhileStacked();
    void noHost();
    void closedLayerOutlivesItsWindow();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestLayer_::placement_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QRect>("expected");
    // Half of the spare room on each side: (1280 - 700) / 2 = 290 and (800 - 500) / 2 = 150.
    QTest::newRow("centred") << QSize(1280, 800) << QSize(700, 500) << QRect(290, 150, 700, 500);
    // The width is cut to 1280 - 2 * 16 = 1248; the height fits and stays centred.
    QTest::newRow("too wide: 16 px margins") << QSize(1280, 800) << QSize(1300, 500) << QRect(16, 150, 1248, 500);
    QTest::newRow("too tall") << QSize(1280, 800) << QSize(400, 900) << QRect(440, 16, 400, 768);
    // 30 - 2 * 16 is negative, so the width stops at 0 while x keeps the margin of 16.
    QTest::newRow("tiny window") << QSize(30, 800) << QSize(200, 100) << QRect(16, 350, 0, 100);
}

void TestLayer_::placement()
{
    QFETCH(QSize, window);
    QFETCH(QSize, hint);
    QFETCH(QRect, expected);
    Window w(window);
    // Never closed, so it stays a child of the host and is deleted with the window.
    auto *layer = new SizedLayer(w.widget.get(), hint);
    layer->show();
    QCOMPARE(layer->parentWidget(), w.host);
    QCOMPARE(w.host->geometry(), w.widget->rect());
    if (expected.width() == 0)
        QCOMPARE(layer->width(), 0);
    QCOMPARE(layer->geometry(), expected);
}

void TestLayer_::dragStopsAtEdgeAndSurvivesResize()
{
    Window w;
    auto *dragged = new TestLayer(w.widget.get(), {400, 300});
    dragged->show();
    QCOMPARE(dragged->pos(), QPoint(440, 250));
    const QPoint grip = dragged->header->mapTo(dragged, QPoint(10, 10));
    QTest::mousePress(dragged, Qt::LeftButton, {}, grip);
    // Built by hand so that it carries the held left button and a global position 2000 px right
    // and 900 px up from the grip.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(2000, -900)),
                     QPointF(dragged->mapToGlobal(grip) + QPoint(2000, -900)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(dragged, &move);
    QTest::mouseRelease(dragged, Qt::LeftButton, {}, grip);
    // The drag asks for (2440, -650). It is held inside the window at x = 1280 - 400 = 880 and y =
    // 0, so a dragged layer may touch the edge and the 16 px margin does not apply.
    QCOMPARE(dragged->pos(), QPoint(880, 0));
    QVERIFY(dragged->wasMoved());

    // Pressing below the header does not drag.
    QTest::mousePress(dragged, Qt::LeftButton, {}, QPoint(20, 290));
    // The global position moves 50 px left; had the press started a drag, x would no longer be
    // 880.
    QMouseEvent still(QEvent::MouseMove, QPointF(20, 290), QPointF(dragged->mapToGlobal(QPoint(20, 290)) + QPoint(-50, 0)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dragged, &still);
    QTest::mouseRelease(dragged, Qt::LeftButton, {}, QPoint(20, 290));
    QCOMPARE(dragged->pos(), QPoint(880, 0));

    w.widget->resize(1000, 700);
    // The old x of 880 no longer fits, and 1000 - 400 = 600 is the nearest that does. Centring
    // would have given (300, 200).
    QCOMPARE(dragged->pos(), QPoint(600, 0)); // clamped, not centred
    dragged->done(0);
    auto *fresh = new TestLayer(w.widget.get(), {400, 300});
    fresh->show();
    w.widget->resize(800, 600);
    // Never dragged, so it follows the centre: (800 - 400) / 2 = 200 and (600 - 300) / 2 = 150.
    QCOMPARE(fresh->pos(), QPoint(200, 150)); // centred again
    delete fresh;
    // Closing has detached this layer from the host, so nothing else would delete it.
    delete dragged;
}

void TestLayer_::stackingKeepsAndRestoresFocus()
{
    Window w;
    QTRY_COMPARE(QApplication::focusWidget(), w.edit);
    const int overlaysBefore = platform::overlayCount(w.widget.get());
    // Declared after the window and so destroyed before it. The other way round, the host would
    // delete a layer that is still open and the unique_ptr would delete it a second time.
    auto first = std::make_unique<TestLayer>(w.widget.get(), QSize(500, 300));
    auto second = std::make_unique<TestLayer>(w.widget.get(), QSize(300, 200));
    first->show();
    QVERIFY(w.host->isVisible());
    QCOMPARE(platform::overlayCount(w.widget.get()), overlaysBefore + 1);
    first->first->setFocus();
    second->show();
    QVERIFY(first->isHidden());
    QVERIFY(second->isVisible());
    QCOMPARE(platform::overlayCount(w.widget.get()), overlaysBefore + 1); // a second layer changes nothing
    // Ordered from the bottom up; a covered layer is hidden but stays in the list.
    QCOMPARE(w.host->layers(), (QList<LayerWidget *>{first.get(), second.get()}));

    second->reject();
    QVERIFY(second->parentWidget() == nullptr);
    QVERIFY(first->isVisible());
    // The covered layer gets the focus back, not the line edit in the window behind it.
    QVERIFY(first->isAncestorOf(QApplication::focusWidget()));

    first->accept();
    QVERIFY(!w.host->isVisible());
    // Checked straight after accept(), so closing the last layer must clear the scrim at once.
    QCOMPARE(w.host->scrimOpacity(), 0.0);
    QCOMPARE(platform::overlayCount(w.widget.get()), overlaysBefore);
    QCOMPARE(QApplication::focusWidget(), w.edit);
}

void TestLayer_::tabStaysInLayer()
{
    Window w;
    auto layer = std::make_unique<TestLayer>(w.widget.get(), QSize(400, 300));
    // The default focus policy of a push button depends on the style, so it is set here to make
    // both buttons tab stops.
    layer->first->setFocusPolicy(Qt::StrongFocus);
    layer->last->setFocusPolicy(Qt::StrongFocus);
    layer->show();
    layer->last->setFocus();
    QCOMPARE(QApplication::focusWidget(), layer->last);
    // The last stop wraps round to the first instead of going on to the window's line edit.
    QTest::keyClick(layer->last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), layer->first);
    QTest::keyClick(layer->first, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), layer->last);
    QTest::keyClick(layer->last, Qt::Key_Backtab);
    QTest::keyClick(layer->first, Qt::Key_Backtab);
    QVERIFY(layer->isAncestorOf(QApplication::focusWidget()));
}

void TestLayer_::closing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("signalsSeen");
    // finished comes before accepted or rejected, and every row expects exactly one of those two.
    // Code 1 counts as accepted, 0 and 2 as rejected.
    QTest::newRow("Esc") << "esc" << 0 << QStringList{"finished 0", "rejected"};
    QTest::newRow("Enter clicks the default button") << "enter" << 1 << QStringList{"finished 1", "accepted"};
    QTest::newRow("accept") << "accept" << 1 << QStringList{"finished 1", "accepted"};
    QTest::newRow("done(2) rejects") << "done2" << 2 << QStringList{"finished 2", "rejected"};
    QTest::newRow("Esc on the host, posted") << "hostesc" << 0 << QStringList{"finished 0", "rejected"};
}

void TestLayer_::closing()
{
    QFETCH(QString, action);
    QFETCH(int, code);
    QFETCH(QStringList, signalsSeen);
    Window w;
    auto layer = std::make_unique<TestLayer>(w.widget.get(), QSize(400, 300));
    QStringList seen;
    connect(layer.get(), &LayerWidget::finished, this, [&seen](int r) { seen << QStringLiteral("finished %1").arg(r); });
    connect(layer.get(), &LayerWidget::accepted, this, [&seen] { seen << "accepted"; });
    connect(layer.get(), &LayerWidget::rejected, this, [&seen] { seen << "rejected"; });
    // Fires inside the event loop of exec(). Capturing the locals by reference works because
    // exec() returns before they go out of scope.
    QTimer::singleShot(0, layer.get(), [&] {
        // Keys go to the focused child if there is one, so Esc and Enter also have to work from
        // there.
        QWidget *target = layer->focusWidget() ? layer->focusWidget() : layer.get();
        if (action == "esc")
            QTest::keyClick(target, Qt::Key_Escape);
        else if (action == "enter")
            QTest::keyClick(target, Qt::Key_Return);
        else if (action == "accept")
            layer->accept();
        else if (action == "done2")
            layer->done(2);
        else if (action == "hostesc")
            QTest::keyClick(w.host, Qt::Key_Escape);
    });
    QCOMPARE(layer->exec(), code);
    QCOMPARE(seen, signalsSeen);
    QVERIFY(!w.host->isVisible());
}

void TestLayer_::outsideClick()
{
    Window w;
    auto closing = std::make_unique<TestLayer>(w.widget.get(), QSize(400, 300), true);
    closing->show();
    QSignalSpy finished(closing.get(), &LayerWidget::finished);
    QTest::mouseClick(closing.get(), Qt::LeftButton, {}, QPoint(100, 100)); // inside: nothing
    QTest::mouseClick(w.host, Qt::LeftButton, {}, QPoint(5, 5));
    // The close is queued, so that it does not run inside the host's own mouse handling; only the
    // event loop turn below delivers it.
    QCOMPARE(finished.count(), 0); // posted, not called
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);

    auto staying = std::make_unique<TestLayer>(w.widget.get(), QSize(400, 300), false);
    staying->show();
    QTest::mouseClick(w.host, Qt::LeftButton, {}, QPoint(5, 5));
    // Gives a queued close the chance to arrive; without this the check below would pass even if
    // one were pending.
    QCoreApplication::processEvents();
    QVERIFY(staying->isVisible());
}

void TestLayer_::doneFromFinishedIsIgnored()
{
    Window w;
    auto layer = std::make_unique<TestLayer>(w.widget.get(), QSize(400, 300));
    QSignalSpy finished(layer.get(), &LayerWidget::finished);
    // Calls done() again while the first call is still emitting. The nested call must neither
    // replace the result 1 with 5 nor emit finished a second time.
    connect(layer.get(), &LayerWidget::finished, layer.get(), [&layer] { layer->done(5); });
    QTimer::singleShot(0, layer.get(), [&layer] { layer->accept(); });
    QCOMPARE(layer->exec(), 1);
    QCOMPARE(finished.count(), 1);
}

void TestLayer_::hostDestroyedDuringExec()
{
    auto w = std::make_unique<Window>();
    // Held by a QPointer because the host owns the open layer and deletes it with the window; a
    // unique_ptr would delete it twice.
    QPointer<TestLayer> layer = new TestLayer(w->widget.get(), QSize(400, 300));
    QTimer::singleShot(0, this, [&w] { w.reset(); });
    // The layer is gone when its exec() resumes, so that function has to notice this and return 0
    // without touching a member.
    QCOMPARE(layer->exec(), 0);
    QVERIFY(layer.isNull());
}

void TestLayer_::layerDestroyedWhileStacked()
{
    Window w;
    auto below = std::make_unique<TestLayer>(w.widget.get(), QSize(400, 300));
    below->show();
    QPointer<TestLayer> top = new TestLayer(w.widget.get(), QSize(300, 200));
    QSignalSpy finished(top.data(), &LayerWidget::finished);
    // The timer's context is the test object, since the layer is deleted from inside the callback.
    QTimer::singleShot(0, this, [&top] { delete top.data(); });
    QCOMPARE(top->exec(), 0);
    // Destruction is not a close: no finished signal, but the host still drops the layer and shows
    // the one below.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(w.host->layers(), QList<LayerWidget *>{below.get()});
    QVERIFY(below->isVisible());
    below->reject();
    QVERIFY(!w.host->isVisible());
}

void TestLayer_::noHost()
{
    QWidget bare;
    bare.show();
    TestLayer layer(&bare, QSize(200, 100));
    layer.setObjectName("Orphan");
    orvanto::test::LogCapture log;
    // With no host to show it, exec() returns 0 right away instead of waiting for a close that
    // could not come.
    QCOMPARE(layer.exec(), 0);
    QVERIFY(log.warned("ui", "dialog present failed no layer host name=Orphan"));
    QVERIFY(!layer.isVisible());
}

void TestLayer_::closedLayerOutlivesItsWindow()
{
    auto w = std::make_unique<Window>();
    // A local object, so the window must not delete it. reject() detaches it from the host before
    // the window is reset.
    TestLayer layer(w->widget.get(), QSize(300, 200));
    layer.show();
    layer.reject();
    w.reset();
    orvanto::test::LogCapture log;
    QCOMPARE(layer.exec(), 0); // no host any more, and no stale one
    QVERIFY(log.warned("ui", "dialog present failed no layer host"));
}

QTEST_MAIN(TestLayer_)
#include "tst_layer.moc"
