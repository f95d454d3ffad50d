#include "ovui/browse/epgguidedrawer.h"

namespace ovui {

EpgGuideDrawer::EpgGuideDrawer(QWidget *parent)
    : SlideOverDrawer(parent)
{
    setObjectName(QStringLiteral("EpgGuideDrawer"));
}

} // namespace ovui
