/*
 * Runs version strings through shell::isNewerVersion against the program's own version and
 * compares the verdicts with a table; a string that cannot be read as a version must count as not
 * newer.
 */
#include "product/product.h"
#include "shell/versioncompare.h"

#include <QTest>

class TestVersionCompare : public QObject {
    Q_OBJECT

private slots:
    void againstThisVersion_data();
    void againstThisVersion();
};

void TestVersionCompare::againstThisVersion_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("newer");
    QTest::newRow("the same") << "4.3.0" << false;
    QTest::newRow("two components, third counts as 0") << "4.3" << false;
    QTest::newRow("a fourth component is ignored") << "4.3.0.9" << false;
    QTest::newRow("older patch of an older minor") << "4.2.9" << false;
    QTest::newRow("older major") << "3.99.99" << false;
    QTest::newRow("patch") << "4.3.1" << true;
    QTest::newRow("minor compared as a number, not as text") << "4.10.0" << true;
    QTest::newRow("major with a suffix on the last part") << "5.0.0-beta" << true;
    // The part "1-rc1" is no number and counts as 0, so this compares as 4.3.0; "5.0.0-beta" has
    // already won by its major.
    QTest::newRow("suffix makes its component 0") << "4.3.1-rc1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not a version") << "latest" << false;
    QTest::newRow("empty parts count as 0") << "4..1" << false;
}

void TestVersionCompare::againstThisVersion()
{
    QFETCH(QString, latest);
    QFETCH(bool, newer);
    // The rows are written around 4.3.0, so a version bump fails here first and they have to move
    // with it.
    QCOMPARE(QLatin1String(product::kVersion), QLatin1String("4.3.0"));
    QCOMPARE(shell::isNewerVersion(latest, QLatin1String(product::kVersion)), newer);
}

QTEST_APPLESS_MAIN(TestVersionCompare)
#include "tst_versioncompare.moc"
