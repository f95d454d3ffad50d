#include "ovui/kit/alerticon.h"

#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPointer>

namespace ovui {

namespace {

const char kHookedProperty[] = "ovui_alertIconHooked";

void paintAlertIcon(QLabel *label)
{
    label->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/triangle-alert.svg"),
                                          theme::parseColor(theme::palette().warningText), QSize(14, 14)));
}

} // namespace

void applyAlertIcon(QLabel *label)
{
    if (!label)
        return;
    paintAlertIcon(label);
    // One hook per label however often it is applied; the label is the
    // connection's context, so the hook ends with it.
    if (label->property(kHookedProperty).toBool())
        return;
    label->setProperty(kHookedProperty, true);
    theme::onAppearanceChanged(label, [label] { paintAlertIcon(label); });
}

} // namespace ovui
