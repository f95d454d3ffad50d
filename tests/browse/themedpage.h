#pragma once

#include "theme/palette.h"
#include "theme/theme.h"

#include <QPalette>
#include <QWidget>

namespace orvanto::test {

// The page behind a translucent pane in screenshots: filled with the current
// palette's background.
inline void makeThemedPage(QWidget &page, const QSize &size)
{
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, theme::parseColor(theme::palette().background));
    page.setPalette(palette);
    page.resize(size);
}

} // namespace orvanto::test
