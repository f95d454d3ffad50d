#pragma once

#include "player/overlays/overlaycard.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace ovui {
class Spinner;
}

namespace player {

// The "Cast to TV" card: the renderers discovery found, the one cast to
// marked. It only reports picks; the player casts, and tells the card which
// device it then casts to.
class CastOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit CastOverlay(QWidget *parent = nullptr);
    ~CastOverlay() override;

    void setDevices(const QStringList &deviceNames);
    void setConnectedDevice(const QString &deviceName); // empty: playing locally
    void open();
    void fitToArea(const QSize &available);

    [[nodiscard]] QStringList devices() const { return m_devices; }
    [[nodiscard]] QString connectedDevice() const { return m_connectedName; }
    // The device rows in list order (each a QPushButton with the properties
    // "deviceName" and "connected").
    [[nodiscard]] QList<QPushButton *> deviceRows() const;

signals:
    void deviceSelected(const QString &name); // a row other than the connected one
    void disconnectRequested();               // the connected device's row

protected:
    void paintEvent(QPaintEvent *event) override;
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;

private:
    void retranslate();
    void rebuildRows();
    void onSearchTimeout();
    void onRowClicked(const QString &name, bool connected);
    QWidget *makeDeviceRow(const QString &name, bool connected);

    QStringList m_devices;
    QString m_connectedName;
    bool m_longSearch = false;
    QLabel *m_title = nullptr;
    ovui::IconButton *m_closeButton = nullptr;
    ovui::Spinner *m_spinner = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    QLabel *m_hint = nullptr;
    QTimer *m_searchTimer = nullptr;
};

} // namespace player
