#include "player/overlays/playernoticeoverlay.h"

#include "ovui/kit/iconbutton.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

PlayerNoticeOverlay::PlayerNoticeOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerNoticeOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 14, 16);
    column->setSpacing(6);
    auto *header = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setWordWrap(true);
    m_title->setFont(typography::font(14, 1, 0));
    m_title->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(m_title, 1);
    header->addWidget(makeCloseButton(26), 0, Qt::AlignTop);
    column->addLayout(header);
    m_body = new QLabel(this);
    m_body->setWordWrap(true);
    m_body->setFont(typography::font(12, 0, 0));
    m_body->setStyleSheet(overlaySecondaryLabelStyle());
    column->addWidget(m_body);
    setFixedWidth(320);
    hide();
}

QString PlayerNoticeOverlay::title() const
{
    return m_title->text();
}

QString PlayerNoticeOverlay::body() const
{
    return m_body->text();
}

void PlayerNoticeOverlay::showNotice(const QString &iconPath, const QString &title, const QString &body,
                                     const QColor &accent)
{
    m_iconPath = iconPath;
    m_accent = accent;
    m_title->setText(title);
    m_body->setText(body);
    m_body->setVisible(!body.isEmpty());
    adjustSize();
    show();
    raise();
}

void PlayerNoticeOverlay::clearNotice()
{
    hide();
    m_title->clear();
    m_body->clear();
}

void PlayerNoticeOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(std::clamp(available.width() - 32, 160, scaled(320)));
    adjustSize();
}

void PlayerNoticeOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
