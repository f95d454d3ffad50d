#pragma once

#include "shell/trayicon.h"

#include <QMenu>
#include <QPointer>
#include <QStringList>

namespace orvanto::test {

// A notification area that records what the window asks of it; install it
// before the window is made, and it is there (or absent) for that window.
class FakeTrayIcon : public shell::TrayIcon {
public:
    using shell::TrayIcon::TrayIcon;

    void setIcon(const QIcon &icon) override { iconSet = !icon.isNull(); }
    void setToolTip(const QString &text) override { toolTip = text; }
    void setContextMenu(QMenu *m) override { menu = m; }
    void show() override { visible = true; }
    bool isVisible() const override { return visible; }
    void showMessage(const QString &title, const QString &text, int msecs) override
    {
        messages << QStringLiteral("%1|%2|%3").arg(title, text).arg(msecs);
    }
    void activate(QSystemTrayIcon::ActivationReason reason) { emit activated(reason); }

    bool iconSet = false;
    bool visible = false;
    QString toolTip;
    QPointer<QMenu> menu;
    QStringList messages; // "title|text|msecs"
};

class FakeTrayBackend : public shell::TrayBackend {
public:
    explicit FakeTrayBackend(bool available)
        : m_available(available)
    {
    }
    bool isAvailable() const override { return m_available; }
    shell::TrayIcon *create(QObject *parent) override
    {
        auto *icon = new FakeTrayIcon(parent);
        last = icon;
        return icon;
    }

    QPointer<FakeTrayIcon> last;

private:
    bool m_available;
};

// Installs a fake for the scope, the system's back again after it.
class FakeTrayScope {
public:
    explicit FakeTrayScope(bool available)
    {
        auto backend = std::make_unique<FakeTrayBackend>(available);
        m_backend = backend.get();
        shell::setTrayBackend(std::move(backend));
    }
    ~FakeTrayScope() { shell::setTrayBackend(nullptr); }
    FakeTrayScope(const FakeTrayScope &) = delete;
    FakeTrayScope &operator=(const FakeTrayScope &) = delete;

    [[nodiscard]] FakeTrayIcon *icon() const { return m_backend->last; }

private:
    FakeTrayBackend *m_backend = nullptr;
};

} // namespace orvanto::test
