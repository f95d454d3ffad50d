#pragma once

#include <QWidget>

namespace ovui {

// The live TV pane; a stand-in until it is built. It keeps the call the main
// window makes when the inline preview player comes back from full screen.
class LivePane : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Fits the inline preview player to the pane again.
    void refitInlinePlayer();
};

} // namespace ovui
