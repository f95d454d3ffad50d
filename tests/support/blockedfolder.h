#pragma once

// A plain file put where a folder should be, so nothing can be made in it
// (root ignores folder modes, a file in the way stops everyone). The folder
// and what it held are gone while blocked; an empty folder comes back after.

#include <QDir>
#include <QFile>
#include <QString>

namespace orvanto::test {

class BlockedFolder {
public:
    explicit BlockedFolder(const QString &path)
        : m_path(path)
    {
        QDir(path).removeRecursively();
        QFile file(path);
        m_blocked = file.open(QIODevice::WriteOnly);
    }
    ~BlockedFolder()
    {
        QFile::remove(m_path);
        QDir().mkpath(m_path);
    }
    BlockedFolder(const BlockedFolder &) = delete;
    BlockedFolder &operator=(const BlockedFolder &) = delete;

    [[nodiscard]] bool isBlocked() const { return m_blocked; }

private:
    QString m_path;
    bool m_blocked = false;
};

} // namespace orvanto::test
