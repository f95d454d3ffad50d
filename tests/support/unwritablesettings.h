#pragma once

// Points the application's settings at a file nothing can write: its folder
// would sit under a plain file (root ignores folder modes, a file in the way
// stops everyone), so QSettings ends every write with an access error, as on
// a full disk. The earlier location comes back after; what it held is kept.
//
// FromStored starts from a copy of what the settings file held, in a folder
// whose path is so long that the lock file QSettings takes before each write
// cannot be named (the file itself can): the stored values read back as
// stored while every change to them is refused, for root as for anyone.

#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace orvanto::test {

class UnwritableSettings {
public:
    enum Start { Empty, FromStored };

    // restorePath: the folder setPath() named before (TestEnv: root() + "/config").
    explicit UnwritableSettings(const QString &restorePath, Start start = Empty)
        : m_restorePath(restorePath)
    {
        if (start == FromStored) {
            const QString folder = keepWhatIsStored();
            m_blocked = !folder.isEmpty();
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
            return;
        }
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        m_blocked = m_dir.isValid() && blocker.open(QIODevice::WriteOnly);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker.fileName() + QStringLiteral("/config"));
    }
    ~UnwritableSettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_restorePath); }
    UnwritableSettings(const UnwritableSettings &) = delete;
    UnwritableSettings &operator=(const UnwritableSettings &) = delete;

    [[nodiscard]] bool isBlocked() const { return m_blocked; }

    // The same path takes writes again, as when a full disk is freed (the
    // empty form only): whether it could be made so.
    [[nodiscard]] bool release()
    {
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        return QFileInfo(blocker).isFile() && QFile::remove(blocker)
            && QDir().mkpath(blocker + QStringLiteral("/config"));
    }

private:
    // The settings folder holding a copy of the current file, its file's path
    // a few bytes short of the system's limit; empty when it cannot be made.
    QString keepWhatIsStored()
    {
        constexpr qsizetype kPathMax = 4096; // with the final zero
        constexpr qsizetype kFileLength = kPathMax - 3; // "<file>.lock" is past the limit
        const QString stored = QSettings().fileName();
        if (!m_dir.isValid() || !QFile::exists(stored) || !stored.startsWith(m_restorePath + QLatin1Char('/')))
            return {};
        const QString tail = stored.mid(m_restorePath.size()); // "/<organisation>/<application>.ini"
        QString folder = m_dir.path();
        for (qsizetype left = kFileLength - tail.size() - folder.size(); left > 1;) {
            const qsizetype part = std::min<qsizetype>(left - 1, 200);
            folder += QLatin1Char('/') + QString(part, QLatin1Char('k'));
            left -= part + 1;
        }
        const QString file = folder + tail;
        if (file.toUtf8().size() != kFileLength || !QDir().mkpath(QFileInfo(file).path())
            || !QFile::copy(stored, file))
            return {};
        return folder;
    }

    QTemporaryDir m_dir;
    QString m_restorePath;
    bool m_blocked = false;
};

} // namespace orvanto::test
