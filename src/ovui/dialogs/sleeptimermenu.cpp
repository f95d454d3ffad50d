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

namespace {

constexpr int kContentWidth = 248;
constexpr int kGapAboveAnchor = 4;

} // namespace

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

void SleepTimerMenu::popupAbove(QWidget *anchor)
{
    if (!anchor)
        return;
    auto *menu = new SleepTimerMenu(anchor->window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->adjustSize();
    const QPoint topCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    int x = topCentre.x() - menu->width() / 2;
    int y = topCentre.y() - menu->height() - kGapAboveAnchor;
    if (const QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        x = std::max(std::min(x, area.right() - menu->width()), area.left());
        y = std::max(y, area.top());
    }
    menu->move(x, y);
    menu->show();
    menu->raise();
}

} // namespace ovui
