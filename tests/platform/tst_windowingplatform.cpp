/*
 * Checks when applyDefaultWindowingPlatform() picks a value for QT_QPA_PLATFORM. Each row puts
 * three environment variables in place, calls the function, reads the outcome and restores the old
 * environment before it compares. Only with both a Wayland and an X display present and the
 * variable unset is xcb expected; in the other rows the variable must stay as it was.
 */
#include "platform/identity.h"

#include <QTest>

// The platform choice runs before the application object, so this test has none.
class TestWindowingPlatform : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TestWindowingPlatform::choice_data()
{
    QTest::addColumn<QByteArray>("platform"); // "-" unset
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("expected"); // "-" still unset
    QTest::newRow("X server beside Wayland") << QByteArray("-") << QByteArray("wayland-0") << QByteArray(":0")
                                              << QByteArray("xcb");
    QTest::newRow("set platform stays") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
                                        << QByteArray("wayland");
    // Set to nothing is not the same as unset: the function must not fill it in with xcb.
    QTest::newRow("set but empty stays") << QByteArray("") << QByteArray("wayland-0") << QByteArray(":0")
                                         << QByteArray("");
    QTest::newRow("Wayland alone") << QByteArray("-") << QByteArray("wayland-0") << QByteArray("-")
                                   << QByteArray("-");
    QTest::newRow("X alone") << QByteArray("-") << QByteArray("-") << QByteArray(":0") << QByteArray("-");
}

void TestWindowingPlatform::choice()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, expected);
    const auto put = [](const char *name, const QByteArray &value) {
        if (value == "-")
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    const QByteArray oldPlatform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray oldWayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    // qgetenv() gives an empty array for unset and for empty variables alike, so these flags are
    // needed to restore the right state.
    const bool hadPlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool hadWayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    put("QT_QPA_PLATFORM", platform);
    put("WAYLAND_DISPLAY", wayland);
    put("DISPLAY", display);

    platform::applyDefaultWindowingPlatform();
    const bool isSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray now = qgetenv("QT_QPA_PLATFORM");

    // Restored before the comparisons, since a failing check returns at once and would leave the
    // changed variables to the rows after it.
    put("QT_QPA_PLATFORM", hadPlatform ? oldPlatform : QByteArray("-"));
    put("WAYLAND_DISPLAY", hadWayland ? oldWayland : QByteArray("-"));
    put("DISPLAY", hadDisplay ? oldDisplay : QByteArray("-"));
    if (expected == "-")
        QVERIFY2(!isSet, now.constData());
    else
        QCOMPARE(now, expected);
}

QTEST_APPLESS_MAIN(TestWindowingPlatform)
#include "tst_windowingplatform.moc"
