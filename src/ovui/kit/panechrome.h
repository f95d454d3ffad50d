#pragma once

#include <QListWidget>

// Pieces shared by the content panes' chrome.
namespace ovui::pane_chrome {

// A list whose owner keeps a right viewport margin as a gutter for the
// scroll bar; no behaviour of its own.
class GutterListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit GutterListWidget(QWidget *parent = nullptr);

    using QListWidget::setViewportMargins;
    using QListWidget::viewportMargins;
};

} // namespace ovui::pane_chrome
