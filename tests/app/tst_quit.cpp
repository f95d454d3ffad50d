// The application's quit hook: by default it ends the running event loop;
// a replaced handler runs instead, until the default is restored.
#include "app/quit.h"
#include "support/quitrecorder.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

class TestQuit : public QObject {
    Q_OBJECT

private slots:
    void defaultEndsTheEventLoop();
    void replacedHandlerRunsInstead();
};

void TestQuit::defaultEndsTheEventLoop()
{
    QTimer::singleShot(0, [] { app::quitApplication(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestQuit::replacedHandlerRunsInstead()
{
    bool ranAfter = false;
    int recorded = -1;
    {
        orvanto::test::QuitRecorder recorder;
        QTimer::singleShot(0, [&] {
            app::quitApplication(); // recorded only: the loop goes on
            recorded = recorder.count();
            QTimer::singleShot(0, [&] {
                ranAfter = true;
                QCoreApplication::quit();
            });
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(recorder.count(), 1);
    }
    QCOMPARE(recorded, 1);
    QVERIFY(ranAfter);
    // Restored: the default ends the loop again.
    QTimer::singleShot(0, [] { app::quitApplication(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_GUILESS_MAIN(TestQuit)
#include "tst_quit.moc"
