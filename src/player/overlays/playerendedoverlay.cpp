#include "player/overlays/playerendedoverlay.h"

#include "ovui/kit/iconbutton.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

PlayerEndedOverlay::PlayerEndedOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerEndedOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 14, 16);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Finished"), this);
    title->setFont(typography::font(14, 1, 0));
    title->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(title, 1);
    header->addWidget(makeCloseButton(26));
    column->addLayout(header);
    auto *line = new QLabel(tr("Watch it again from the start."), this);
    line->setStyleSheet(overlaySecondaryLabelStyle());
    column->addWidget(line);
    auto *replay = new QPushButton(tr("Replay"), this);
    replay->setObjectName(QStringLiteral("EndedReplayButton"));
    replay->setFixedHeight(32);
    replay->setStyleSheet(overlayAccentButtonStyle(8));
    connect(replay, &QPushButton::clicked, this, &PlayerEndedOverlay::replayRequested);
    column->addWidget(replay, 0, Qt::AlignRight);
    setFixedWidth(320);
    hide();
}

void PlayerEndedOverlay::dismiss()
{
    const bool wasVisible = isVisible();
    hide();
    if (wasVisible)
        emit dismissed();
}

void PlayerEndedOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(std::clamp(available.width() - 32, 200, scaled(320)));
    adjustSize();
}

void PlayerEndedOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
