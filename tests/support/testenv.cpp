/*
 * Redirects a test's files by pointing the environment and QSettings into a temporary folder. The
 * constructor saves the old variables, makes the folders, sets the new values, and only then fixes
 * the application's names and the settings location, since the settings path is built from them.
 * The destructor puts the variables back.
 */
#include "support/testenv.h"

#include "product/product.h"
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace orvanto::test {

namespace {
// The constructor saves just these, so a variable newly set there must be added here to be
// restored.
const char *const kVars[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "HOME"};
}

TestEnv::TestEnv()
{
    Q_ASSERT(m_dir.isValid());
    for (const char *name : kVars)
        m_savedEnv.append({name, qgetenv(name)});
    const QString base = m_dir.path();
    const QStringList subs = {"config", "data", "cache", "state", "runtime", "home"};
    for (const QString &sub : subs)
        QDir().mkpath(base + '/' + sub);
    // Qt expects the runtime folder to be accessible to its owner alone and complains about wider
    // permissions.
    QFile::setPermissions(base + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + "/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base + "/cache"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(base + "/state"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base + "/runtime"));
    qputenv("HOME", QFile::encodeName(base + "/home"));

    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QLatin1String(product::kOrganization));
    // Without a name set, Qt reports the executable's, such as "tst_…"; the product's name
    // replaces it so that paths match the application's. Other names are kept.
    if (QCoreApplication::applicationName().isEmpty()
        || QCoreApplication::applicationName().startsWith(QLatin1String("tst_")))
        QCoreApplication::setApplicationName(QLatin1String(product::kName));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // setPath() affects only QSettings objects created afterwards.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, base + "/config");
    // As the application makes it: owner-only before anything is written.
    iptv::makeSettingsFilePrivate();
}

TestEnv::~TestEnv()
{
    for (const auto &[name, value] : m_savedEnv) {
        // A null value records that the variable was not set, which differs from set but empty, so
        // it is removed again.
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

QString TestEnv::root() const { return m_dir.path(); }

QString TestEnv::settingsFile() const { return QSettings().fileName(); }

QString TestEnv::appDataDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TestEnv::runtimeDir() const { return m_dir.path() + "/runtime"; }

void TestEnv::resetSettings()
{
    {
        // The block ends this QSettings object before the file is made private again, so none of
        // its writes can follow that step.
        QSettings s;
        s.clear();
        s.sync();
    }
    iptv::makeSettingsFilePrivate();
}

} // namespace orvanto::test
