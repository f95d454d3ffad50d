/*
 * Runs a dbus-daemon as a child process on a configuration written to a temporary directory, and
 * learns the bus address from the first line it prints. start() has to succeed before
 * makeSessionBus(), which hands that address on through the environment.
 */
#include "support/privatebus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace orvanto::test {

PrivateSessionBus::~PrivateSessionBus()
{
    // Runs before the members are destroyed, so the daemon has ended when m_dir removes its
    // directory.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

bool PrivateSessionBus::start(QString *whyNot)
{
    const auto fail = [whyNot](const QString &reason) {
        if (whyNot)
            *whyNot = reason;
        return false;
    };
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return fail(QStringLiteral("dbus-daemon is not installed"));
    QFile conf(m_dir.filePath(QStringLiteral("session.conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write the bus configuration"));
    conf.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                              "<allow own=\"*\"/></policy></busconfig>\n")
                   .arg(m_dir.path())
                   .toUtf8());
    // Closing flushes the buffered text, so the daemon finds the whole configuration.
    conf.close();
    // Without forking, the daemon stays the direct child that state() and kill() act on; the
    // address goes to standard output, where QProcess reads it.
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + conf.fileName(), QStringLiteral("--nofork"),
                            QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted())
        return fail(QStringLiteral("dbus-daemon does not start here"));
    // Generous: under a full parallel run the daemon may start slowly.
    const QDeadlineTimer deadline(30000);
    // Waits for a full line, so half an address is never taken. The 100 ms slices let an early
    // exit or the deadline end the loop.
    while (!m_daemon.canReadLine() && m_daemon.state() != QProcess::NotRunning && !deadline.hasExpired())
        m_daemon.waitForReadyRead(100);
    if (!m_daemon.canReadLine())
        return fail(QStringLiteral("dbus-daemon gave no address: %1")
                        .arg(QString::fromLocal8Bit(m_daemon.readAllStandardError())));
    m_address = m_daemon.readLine().trimmed();
    return !m_address.isEmpty() || fail(QStringLiteral("dbus-daemon gave an empty address"));
}

void PrivateSessionBus::makeSessionBus() const { qputenv("DBUS_SESSION_BUS_ADDRESS", m_address); }

} // namespace orvanto::test
