#include "ovui/browse/livepane.h"

#include <QLayout>

namespace ovui {

void LivePane::refitInlinePlayer()
{
    if (layout())
        layout()->activate();
}

} // namespace ovui
