#pragma once

// Points the application's settings at a file nothing can write: its folder
// would sit under a plain file (root ignores folder modes, a file in the way
// stops everyone), so QSettings ends every write with an access error, as on
// a full disk. The earlier location comes back after; what it held is kept.

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace orvanto::test {

class UnwritableSettings {
public:
    // restorePath: the folder setPath() named before (TestEnv: root() + "/config").
    explicit UnwritableSettings(const QString &restorePath)
        : m_restorePath(restorePath)
    {
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        m_blocked = m_dir.isValid() && blocker.open(QIODevice::WriteOnly);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker.fileName() + QStringLiteral("/config"));
    }
    ~UnwritableSettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_restorePath); }
    UnwritableSettings(const UnwritableSettings &) = delete;
    UnwritableSettings &operator=(const UnwritableSettings &) = delete;

    [[nodiscard]] bool isBlocked() const { return m_blocked; }

private:
    QTemporaryDir m_dir;
    QString m_restorePath;
    bool m_blocked = false;
};

} // namespace orvanto::test
