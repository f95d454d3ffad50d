#include "ovui/kit/stablestackedwidget.h"

namespace ovui {

StableStackedWidget::StableStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

// Both hints start invalid, so an empty stack reports -1 x -1 like a plain
// widget without a layout.
QSize StableStackedWidget::sizeHint() const
{
    QSize size;
    for (int i = 0; i < count(); ++i) {
        if (const QWidget *page = widget(i))
            size = size.expandedTo(page->sizeHint());
    }
    return size;
}

QSize StableStackedWidget::minimumSizeHint() const
{
    QSize size;
    for (int i = 0; i < count(); ++i) {
        if (const QWidget *page = widget(i))
            size = size.expandedTo(page->minimumSizeHint());
    }
    return size;
}

} // namespace ovui
