#pragma once

#include <QWidget>

namespace ovui {

// A movie or series detail page; a stand-in until it is built. It keeps the
// call the main window makes when the page's player comes back from full screen.
class DetailPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Fits the player host to the page again.
    void fitInlinePlayer();
};

} // namespace ovui
