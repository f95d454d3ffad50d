/*
 * Hands out tray icons through a replaceable backend. A caller takes trayBackend(), asks whether a
 * tray is available and creates its icon there; installed() holds the one backend shared by the
 * process.
 */
#include "shell/trayicon.h"

#include <QMenu>

namespace shell {

namespace {

class SystemTrayIcon : public TrayIcon {
public:
    explicit SystemTrayIcon(QObject *parent)
        : TrayIcon(parent)
        , m_icon(this)
    {
        connect(&m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    }

    void setIcon(const QIcon &icon) override { m_icon.setIcon(icon); }
    void setToolTip(const QString &text) override { m_icon.setToolTip(text); }
    void setContextMenu(QMenu *menu) override { m_icon.setContextMenu(menu); }
    void show() override { m_icon.show(); }
    bool isVisible() const override { return m_icon.isVisible(); }
    void showMessage(const QString &title, const QString &text, int msecs) override
    {
        m_icon.showMessage(title, text, QSystemTrayIcon::NoIcon, msecs);
    }

private:
    // Both a member and a QObject child of this object: it is destroyed as a member first and
    // leaves the child list, so it is not deleted twice.
    QSystemTrayIcon m_icon;
};

class SystemTrayBackend : public TrayBackend {
public:
    bool isAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    TrayIcon *create(QObject *parent) override { return new SystemTrayIcon(parent); }
};

std::unique_ptr<TrayBackend> &installed()
{
    static std::unique_ptr<TrayBackend> backend;
    return backend;
}

} // namespace

// Destroys the previous backend, so do not keep a reference from trayBackend() across this call.
void setTrayBackend(std::unique_ptr<TrayBackend> backend) { installed() = std::move(backend); }

TrayBackend &trayBackend()
{
    if (!installed())
        installed() = std::make_unique<SystemTrayBackend>();
    return *installed();
}

} // namespace shell
