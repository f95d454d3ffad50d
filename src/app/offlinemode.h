#pragma once

#include <QObject>

namespace app {

// Whether the application serves cached content only. GUI thread only.
class OfflineMode : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static OfflineMode *instance();

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool value);

signals:
    void changed(bool active);

private:
    OfflineMode() = default;

    bool m_enabled = false;
};

} // namespace app
