#pragma once

#include "ovui/kit/popupmenubase.h"

#include <QList>
#include <QRect>

#include <functional>
#include <optional>

namespace ovui {

// The small menu that asks how many scenes the scene preview shows.
class SceneCountMenu : public PopupMenuBase {
    Q_OBJECT
public:
    using Choice = std::function<void(int count)>;

    // Opens the menu centred 4 px above the anchor, kept inside the anchor's
    // screen; the choice runs after the menu closed, on the next turn of the
    // event loop. No anchor: nothing. Returns the menu (deleted on close).
    static SceneCountMenu *popup(QWidget *anchor, Choice onChosen);
    [[nodiscard]] static QList<int> counts() { return {8, 16, 24, 36}; }
    // Top-left of a menu of the size above the anchor's global rectangle,
    // kept inside the available area when one is given.
    [[nodiscard]] static QPoint placement(const QRect &anchorGlobal, const QSize &menu,
                                          const std::optional<QRect> &available);

private:
    SceneCountMenu(QWidget *parent, Choice onChosen);
};

} // namespace ovui
