#include "ovui/dialogs/sleeptimermenu.h"

#include "app/sleeptimer.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace ovui {

SleepTimerMenu::SleepTimerMenu(QWidget *parent)
    : PopupMenuBase(QStringLiteral("SleepTimerMenu"), kContentWidth, parent)
{
    auto *title = new QLabel(tr("Sleep timer"), this);
    title->setFont(typography::semibold13());
    theme::bindStyleSheet(title, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; padding: 4px 8px; }")
            .arg(theme::palette().textPrimary);
    });
    menuLayout()->addWidget(title);
    const app::SleepTimer *timer = app::SleepTimer::instance();
    if (timer->isActive()) {
        auto *status = new QLabel(tr("Stops in %1").arg(app::SleepTimer::formatRemaining(timer->remainingSeconds())),
                                  this);
        status->setObjectName(QStringLiteral("SleepTimerStatus"));
        status->setFont(typography::regular11());
        theme::bindStyleSheet(status, [] {
            return QStringLiteral("QLabel { color: %1; background: transparent; padding: 0 8px; }")
                .arg(theme::accent().base);
        });
        menuLayout()->addWidget(status);
    }
}

QPoint SleepTimerMenu::placementAbove(const QPoint &anchorTopCentre, const QSize &menuSize, const QRect &available)
{
    int x = anchorTopCentre.x() - menuSize.width() / 2;
    int y = anchorTopCentre.y() - menuSize.height() - kGapAboveAnchor;
    if (available.isValid()) {
        x = std::max(std::min(x, available.right() - menuSize.width()), available.left());
        y = std::max(y, available.top());
    }
    return {x, y};
}

SleepTimerMenu *SleepTimerMenu::popupAbove(QWidget *anchor)
{
    if (!anchor)
        return nullptr;
    auto *menu = new SleepTimerMenu(anchor->window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->adjustSize();
    const QPoint topCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    const QScreen *screen = anchor->screen();
    menu->move(placementAbove(topCentre, menu->size(), screen ? screen->availableGeometry() : QRect()));
    menu->show();
    menu->raise();
    return menu;
}

} // namespace ovui
