/*
 * Checks that iptv::makeSettingsFilePrivate leaves the settings file and its folder with no access
 * for group or others. One test starts without a file, the other with a file and folder opened up
 * on purpose. Both then read the settings back, since tightening the mode must not lose values.
 */
#include "settings/settingsfile.h"
#include "support/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// The owner's bits are left out, so a comparison with empty permissions says nothing about the
// owner's own access.
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QFileDevice::Permissions othersOf(const QString &path)
{
    return QFileInfo(path).permissions() & kOthers;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    // A new environment for each test, so the modes one test sets never reach the next.
    void init() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void cleanup() { m_env.reset(); }

    void newFileStaysPrivateAcrossWrites();
    void openFileFromEarlierReleaseIsTightened();

private:
    std::unique_ptr<orvanto::test::TestEnv> m_env;
};

void SettingsFileTest::newFileStaysPrivateAcrossWrites()
{
    const QString path = QSettings().fileName();
    // The test environment made one already; this is about a first start.
    QVERIFY(QFile::remove(path));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(iptv::makeSettingsFilePrivate());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(othersOf(path), QFileDevice::Permissions());
    QCOMPARE(othersOf(QFileInfo(path).absolutePath()), QFileDevice::Permissions());

    // QSettings rewrites the file through a new one: the mode must survive that.
    for (int i = 0; i < 2; ++i) {
        QSettings settings;
        // The value differs in each round, so the second sync also has something to write.
        settings.setValue(QStringLiteral("general/probe"), i);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QCOMPARE(QSettings().value(QStringLiteral("general/probe")).toInt(), 1);
    QCOMPARE(othersOf(path), QFileDevice::Permissions());
}

void SettingsFileTest::openFileFromEarlierReleaseIsTightened()
{
    {
        // The block ends the QSettings object, which writes its pending value, so the file exists
        // before its mode is changed.
        QSettings settings;
        settings.setValue(QStringLiteral("general/kept"), QStringLiteral("yes"));
    }
    const QString path = QSettings().fileName();
    const QString folder = QFileInfo(path).absolutePath();
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, open));
    // The owner needs the execute bit on a folder to reach the file in it.
    QVERIFY(QFile::setPermissions(folder, open | QFileDevice::ExeOwner | QFileDevice::ExeOther));

    QVERIFY(iptv::makeSettingsFilePrivate());
    QCOMPARE(othersOf(path), QFileDevice::Permissions());
    QCOMPARE(othersOf(folder), QFileDevice::Permissions());
    QCOMPARE(QSettings().value(QStringLiteral("general/kept")).toString(), QStringLiteral("yes"));
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"
