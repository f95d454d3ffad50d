#include "ovui/detail/detailpage.h"

#include "ovui/kit/iconbutton.h"
#include "player/player.h"

#include <QLayout>
#include <QStackedWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

// COMPACT MODE PLACEHOLDER: the pill (compact header), its dragging and the
// minimise button's animations are built by the series work in this file.
// Until then the page only switches what it shows.
namespace ovui {

void DetailPage::buildCompactHeader(QLayout *pageLayout)
{
    m_compactHeader = new QWidget(this);
    m_compactHeader->setObjectName(u"DetailCompactHeader"_s);
    m_compactHeader->setFixedHeight(64);
    m_compactHeader->hide();
    pageLayout->addWidget(m_compactHeader);
}

void DetailPage::setMinimized(bool on)
{
    if (on == m_minimized)
        return;
    m_minimized = on;
    if (m_player)
        m_player->setEndedOverlaySuppressed(on);
    applyPageStyle();
    m_topBar->setVisible(!on);
    m_stack->setVisible(!on);
    m_compactHeader->setVisible(on);
    layout()->setContentsMargins(on ? QMargins() : QMargins(16, 12, 16, 16));
    if (!on)
        fitInlinePlayer();
}

void DetailPage::updateCompactIndicator() {}

void DetailPage::updateCompactProgress() {}

void DetailPage::updateCompactPoster() {}

void DetailPage::showMinimizeButton()
{
    m_minimizeHolder->setFixedHeight(36);
    m_minimizeHolder->show();
    m_minimizeButton->move(0, 0);
    m_minimizeButton->show();
}

void DetailPage::hideMinimizeButton()
{
    m_minimizeButtonShown = false;
    m_minimizeHolder->hide();
    m_minimizeHolder->setFixedHeight(0);
}

bool DetailPage::compactHeaderEvent(QEvent *event)
{
    Q_UNUSED(event);
    return false;
}

} // namespace ovui
