#include "ovui/kit/spinner.h"
#include "ovui/kit/transitionoverlay.h"
#include "ovui/kit/windowchrome.h"
#include "support/widgettestenv.h"

#include <QApplication>
#include <QTest>

#include <memory>

using ovui::TransitionOverlay;

class TestTransitionOverlay : public QObject {
    Q_OBJECT

private slots:
    void showTwiceCountsOnce();
    void fadeOutLaterOnceAndRestores();
    void showNowCancelsDelayedFade();
    void destroyedWhileShownRestoresCursor();
    void hiddenIgnoresFades();

private:
    [[nodiscard]] static int cursorDepth()
    {
        int n = 0;
        // Count by popping; pushed back in the same order.
        QList<QCursor> popped;
        while (QApplication::overrideCursor()) {
            popped.prepend(*QApplication::overrideCursor());
            QApplication::restoreOverrideCursor();
            ++n;
        }
        for (const QCursor &c : std::as_const(popped))
            QApplication::setOverrideCursor(c);
        return n;
    }

    orvanto::test::WidgetTestEnv m_env;
};

void TestTransitionOverlay::showTwiceCountsOnce()
{
    QWidget window;
    window.show();
    auto *overlay = new TransitionOverlay("Switching", &window);
    overlay->setGeometry(window.rect());
    overlay->showNow();
    overlay->showNow();
    QCOMPARE(platform::overlayCount(&window), 1);
    QCOMPARE(cursorDepth(), 1);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QVERIFY(overlay->spinner()->isRunning());
    QCOMPARE(overlay->opacity(), 1.0);
    overlay->fadeOut();
    QTRY_VERIFY(overlay->isHidden());
    QCOMPARE(platform::overlayCount(&window), 0);
    QCOMPARE(cursorDepth(), 0);
}

void TestTransitionOverlay::fadeOutLaterOnceAndRestores()
{
    QWidget window;
    window.show();
    auto *overlay = new TransitionOverlay({}, &window);
    overlay->showNow();
    overlay->fadeOutLater();
    overlay->fadeOutLater();
    overlay->fadeOutLater();
    QVERIFY(overlay->isFadeOutPending());
    QVERIFY(overlay->isVisible());
    QTRY_VERIFY(overlay->isHidden());
    QCOMPARE(platform::overlayCount(&window), 0);
    QCOMPARE(cursorDepth(), 0);
}

void TestTransitionOverlay::showNowCancelsDelayedFade()
{
    QWidget window;
    window.show();
    auto *overlay = new TransitionOverlay({}, &window);
    overlay->showNow();
    overlay->fadeOutLater();
    overlay->showNow(); // the page needs longer after all
    QVERIFY(!overlay->isFadeOutPending()); // the delayed fade's timer is stopped too
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->opacity(), 1.0);
    overlay->fadeOut();
    QTRY_VERIFY(overlay->isHidden());
    QCOMPARE(cursorDepth(), 0);
}

void TestTransitionOverlay::destroyedWhileShownRestoresCursor()
{
    auto window = std::make_unique<QWidget>();
    window->show();
    auto *overlay = new TransitionOverlay({}, window.get());
    overlay->showNow();
    QCOMPARE(cursorDepth(), 1);
    delete overlay;
    QCOMPARE(cursorDepth(), 0);
}

void TestTransitionOverlay::hiddenIgnoresFades()
{
    QWidget window;
    window.show();
    TransitionOverlay overlay({}, &window);
    overlay.fadeOut();
    overlay.fadeOutLater();
    QVERIFY(!overlay.isFadeOutPending());
    QCOMPARE(platform::overlayCount(&window), 0);
}

QTEST_MAIN(TestTransitionOverlay)
#include "tst_transitionoverlay.moc"
