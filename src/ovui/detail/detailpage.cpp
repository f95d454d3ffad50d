#include "ovui/detail/detailpage.h"

#include <QLayout>

namespace ovui {

void DetailPage::fitInlinePlayer()
{
    if (layout())
        layout()->activate();
}

} // namespace ovui
