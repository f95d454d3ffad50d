#pragma once

#include "player/overlays/overlaycard.h"

#include <QStringList>

class QVBoxLayout;
class QPushButton;

namespace player {

// Lists the cast devices found on the network and the one cast to; a press
// on a row asks the player to cast there or to stop casting.
class CastOverlay : public OverlayCard {
    Q_OBJECT
public:
    explicit CastOverlay(QWidget *parent = nullptr);

    void setDevices(const QStringList &deviceNames);
    void setConnectedDevice(const QString &deviceName);
    void open();
    void fitToArea(const QSize &available);
    [[nodiscard]] QStringList devices() const { return m_devices; }
    [[nodiscard]] QString connectedDevice() const { return m_connected; }
    [[nodiscard]] QList<QPushButton *> deviceRows() const;

signals:
    void deviceSelected(QString name);
    void disconnectRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();

    QStringList m_devices;
    QString m_connected;
    QVBoxLayout *m_rows = nullptr;
};

} // namespace player
