#include "ovui/detail/detailpage.h"

#include "player/player.h"

#include <QLayout>
#include <QTimer>

namespace ovui {

void DetailPage::stopPlayback()
{
    if (m_progressTimer)
        m_progressTimer->stop();
    if (m_player)
        m_player->resetToIdle();
}

void DetailPage::fitInlinePlayer()
{
    if (layout())
        layout()->activate();
}

} // namespace ovui
