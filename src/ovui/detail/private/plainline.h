#pragma once

#include "ovui/kit/plaintooltip.h"
#include "ovui/kit/text.h"

namespace ovui::detail {

// A one-line label for panel texts: plain text (a title of "<b>" stays as
// typed), no wrapping, and a width its owner sets by eliding.
inline Text *plainLine(Text::Role role, Text::Tone tone, QWidget *parent)
{
    auto *label = new Text(QString(), role, tone, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

using ovui::plainToolTip;

} // namespace ovui::detail
