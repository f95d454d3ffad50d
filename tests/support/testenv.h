#pragma once

#include <QString>
#include <QTemporaryDir>

namespace orvanto::test {

// Gives one test its own XDG folders, runtime folder and INI settings file,
// so nothing a test writes reaches the user's real files or another test.
// Construct it before anything reads QStandardPaths or QSettings (initTestCase
// or the test's constructor); the environment is restored on destruction.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    [[nodiscard]] QString root() const;
    [[nodiscard]] QString settingsFile() const;    // the one INI file QSettings() uses
    [[nodiscard]] QString appDataDir() const;      // QStandardPaths::AppDataLocation
    [[nodiscard]] QString runtimeDir() const;      // XDG_RUNTIME_DIR, mode 0700

    // Forgets every setting (the file is removed, in-process caches are not).
    void resetSettings();

private:
    QTemporaryDir m_dir;
    QList<QPair<QByteArray, QByteArray>> m_savedEnv;
};

} // namespace orvanto::test
