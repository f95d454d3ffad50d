#include "support/testenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QStyle>
#include <QTest>

class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void init();
    void storedKey_data();
    void storedKey();
    void styleAndPalette();

private:
    orvanto::test::TestEnv m_env;
};

void TestTheme::init() { m_env.resetSettings(); }

void TestTheme::storedKey_data()
{
    QTest::addColumn<QVariant>("theme");
    QTest::addColumn<QVariant>("oldMode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << "system";
    QTest::newRow("old light mode") << QVariant() << QVariant(0) << "light";
    QTest::newRow("old dark mode") << QVariant() << QVariant(1) << "dark";
    QTest::newRow("old system mode") << QVariant() << QVariant(2) << "system";
    QTest::newRow("old odd mode") << QVariant() << QVariant(7) << "system";
    QTest::newRow("key wins over old mode") << QVariant("dark") << QVariant(0) << "dark";
    QTest::newRow("unknown key") << QVariant("purple") << QVariant() << "system";
    QTest::newRow("key is case-sensitive") << QVariant("Dark") << QVariant() << "system";
}

void TestTheme::storedKey()
{
    QFETCH(QVariant, theme);
    QFETCH(QVariant, oldMode);
    QFETCH(QString, expected);
    {
        QSettings s;
        if (theme.isValid())
            s.setValue("ui/theme", theme);
        if (oldMode.isValid())
            s.setValue("ui/theme_mode", oldMode);
    }
    theme::initialize();
    QCOMPARE(theme::themeKey(), expected);
    if (!theme.isValid()) // the old mode is carried over once
        QCOMPARE(QSettings().value("ui/theme").toString(), expected);
}

void TestTheme::styleAndPalette()
{
    QSettings().setValue("ui/theme", "dark");
    theme::initialize();
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QPalette dark = QApplication::palette();
    QVERIFY(dark.color(QPalette::Window).lightness() < 128);
    QVERIFY(dark.color(QPalette::WindowText).lightness() > 128);

    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    const QPalette light = QApplication::palette();
    QVERIFY(light.color(QPalette::Window).lightness() > 128);
    // The accent stays the highlight whatever the mode.
    QCOMPARE(light.color(QPalette::Highlight), dark.color(QPalette::Highlight));
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
