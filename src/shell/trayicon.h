#pragma once

#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

class QIcon;
class QMenu;

namespace shell {

// The main window's notification-area icon, behind a narrow interface so
// tests run on a fake. The system form wraps QSystemTrayIcon. GUI thread.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setIcon(const QIcon &icon) = 0;
    virtual void setToolTip(const QString &text) = 0;
    virtual void setContextMenu(QMenu *menu) = 0; // not owned
    virtual void show() = 0;
    [[nodiscard]] virtual bool isVisible() const = 0;
    // A balloon without icon.
    virtual void showMessage(const QString &title, const QString &text, int msecs) = 0;

signals:
    void activated(QSystemTrayIcon::ActivationReason reason);
};

// Where tray icons come from: the desktop's notification area unless a test
// installs its own.
class TrayBackend {
public:
    virtual ~TrayBackend() = default;
    [[nodiscard]] virtual bool isAvailable() const = 0;
    [[nodiscard]] virtual TrayIcon *create(QObject *parent) = 0;
};

// Null restores the system's backend.
void setTrayBackend(std::unique_ptr<TrayBackend> backend);
[[nodiscard]] TrayBackend &trayBackend();

} // namespace shell
