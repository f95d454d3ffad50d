#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace orvanto::test {

// A dbus-daemon of its own for one test, with a session-bus policy that lets
// anyone own any name. Stopped on destruction.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // Starts the daemon; on failure false with the reason (the caller skips).
    bool start(QString *whyNot);
    // Points this process's session bus at it: call before the session bus is first used.
    void makeSessionBus() const;
    [[nodiscard]] QByteArray address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QByteArray m_address;
};

} // namespace orvanto::test
