#include "player/overlays/castoverlay.h"

#include "ovui/kit/iconbutton.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

CastOverlay::CastOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("CastOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Cast to TV"), this);
    title->setFont(typography::font(14, 1, 0));
    title->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(title, 1);
    header->addWidget(makeCloseButton(26));
    column->addLayout(header);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(2);
    column->addLayout(m_rows);
    setFixedWidth(320);
    rebuild();
    hide();
}

QList<QPushButton *> CastOverlay::deviceRows() const
{
    return findChildren<QPushButton *>(QStringLiteral("CastDeviceRow"));
}

void CastOverlay::setDevices(const QStringList &deviceNames)
{
    m_devices = deviceNames;
    rebuild();
}

void CastOverlay::setConnectedDevice(const QString &deviceName)
{
    if (deviceName == m_connected)
        return;
    m_connected = deviceName;
    rebuild();
}

void CastOverlay::open()
{
    rebuild();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void CastOverlay::rebuild()
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_devices.isEmpty()) {
        auto *hint = new QLabel(tr("Searching for cast devices..."), this);
        hint->setStyleSheet(overlayMutedLabelStyle());
        m_rows->addWidget(hint);
    }
    for (const QString &name : std::as_const(m_devices)) {
        const bool connected = name == m_connected;
        auto *row = new QPushButton(connected ? tr("%1 (Connected)").arg(name) : name, this);
        row->setObjectName(QStringLiteral("CastDeviceRow"));
        row->setFlat(true);
        row->setFocusPolicy(Qt::NoFocus);
        row->setStyleSheet(connected ? overlayAccentButtonStyle(8) : overlaySecondaryLabelStyle());
        connect(row, &QPushButton::clicked, this, [this, name, connected] {
            if (connected)
                emit disconnectRequested();
            else
                emit deviceSelected(name);
        });
        m_rows->addWidget(row);
    }
    adjustSize();
}

void CastOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(std::clamp(available.width() - 32, 200, scaled(320)));
    adjustSize();
}

void CastOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
