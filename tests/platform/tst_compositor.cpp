#include "platform/compositor.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

class TestCompositor : public QObject {
    Q_OBJECT

private slots:
    void runsPendingWorkFirst();
};

void TestCompositor::runsPendingWorkFirst()
{
    // A window asked to show and a queued step: both are done on return, so
    // what follows sees them on screen.
    QWidget window;
    window.resize(200, 120);
    window.show();
    bool ran = false;
    QTimer::singleShot(0, &window, [&] { ran = true; });
    platform::waitForCompositor();
    QVERIFY(ran);
    QVERIFY(window.isVisible());
    QVERIFY(window.testAttribute(Qt::WA_Mapped) || window.windowHandle()->isExposed());
}

QTEST_MAIN(TestCompositor)
#include "tst_compositor.moc"
