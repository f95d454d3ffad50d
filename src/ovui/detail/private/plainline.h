#pragma once

#include "ovui/kit/text.h"

#include <QTextDocument>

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

// A tool tip of a panel text. Tool tips render anything that looks like markup
// as rich text; such a text is escaped so it shows as typed.
inline QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace ovui::detail
