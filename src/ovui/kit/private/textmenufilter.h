#pragma once

#include <QObject>

namespace ovui {

class TextInputMenu;

// Application-wide event filter that opens TextInputMenu for text inputs.
// One per process, owned by the application object.
class TextMenuFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void menuOpened(ovui::TextInputMenu *menu);
};

// The installed filter, or null before the first installTextContextMenus().
[[nodiscard]] TextMenuFilter *textMenuFilter();

} // namespace ovui
