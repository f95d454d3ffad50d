#include "ovui/kit/stablestackedwidget.h"

namespace ovui {

StableStackedWidget::StableStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

QSize StableStackedWidget::sizeHint() const
{
    QSize size(0, 0);
    for (int i = 0; i < count(); ++i)
        size = size.expandedTo(widget(i)->sizeHint());
    return size;
}

QSize StableStackedWidget::minimumSizeHint() const
{
    QSize size(0, 0);
    for (int i = 0; i < count(); ++i)
        size = size.expandedTo(widget(i)->minimumSizeHint());
    return size;
}

} // namespace ovui
