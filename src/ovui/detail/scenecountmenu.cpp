/*
 * Offers a short list of scene counts in a popup above the widget that opened it. popup() creates
 * the menu on the anchor's window, sizes it, asks placement() for its corner and shows it. A click
 * closes the menu first and hands the count to the callback on a later turn of the event loop, so
 * the callback runs outside the click's own handling.
 */
#include "ovui/detail/scenecountmenu.h"

#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ovui {

SceneCountMenu::SceneCountMenu(QWidget *parent, Choice onChosen)
    : PopupMenuBase(QStringLiteral("SceneCountMenu"), 200, parent)
{
    auto *title = new QLabel(tr("Scene preview"), this);
    title->setObjectName(QStringLiteral("SceneCountMenuTitle"));
    title->setFont(typography::semibold13());
    theme::bindStyleSheet(title, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; padding: 4px 8px; }")
            .arg(theme::palette().textPrimary);
    });
    menuLayout()->addWidget(title);
    for (int count : counts()) {
        MenuItemButton *item = addItem(QStringLiteral(":/icons/image.svg"), tr("%1 scene(s)", nullptr, count).arg(count));
        item->setProperty("sceneCount", count);
        // Each entry carries its own copy of the callback, since the choice runs after the menu
        // has closed.
        connect(item, &QPushButton::clicked, this, [this, count, onChosen] {
            close();
            // Not tied to the menu: it is deleted as it closes.
            QTimer::singleShot(0, [onChosen, count] {
                if (onChosen)
                    onChosen(count);
            });
        });
    }
}

QPoint SceneCountMenu::placement(const QRect &anchorGlobal, const QSize &menu, const std::optional<QRect> &available)
{
    int x = anchorGlobal.center().x() - menu.width() / 2;
    int y = anchorGlobal.top() - menu.height() - 4;
    if (available) {
        // The left edge is applied last, so a menu wider than the area starts at its left and runs
        // over on the right. With an area from 0 to 1919 and a 200 px menu, x ends at 1719 at
        // most.
        x = std::max(available->left(), std::min(x, available->right() - menu.width()));
        y = std::max(y, available->top());
    }
    return {x, y};
}

SceneCountMenu *SceneCountMenu::popup(QWidget *anchor, Choice onChosen)
{
    if (!anchor)
        return nullptr;
    auto *menu = new SceneCountMenu(anchor->window(), std::move(onChosen));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The size has to be settled before placement(), which centres and lifts the menu by it.
    menu->adjustSize();
    const QRect anchorGlobal(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    std::optional<QRect> available;
    QScreen *screen = anchor->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(anchorGlobal.center());
    if (screen)
        available = screen->availableGeometry();
    menu->move(placement(anchorGlobal, menu->size(), available));
    menu->show();
    menu->raise();
    return menu;
}

} // namespace ovui
