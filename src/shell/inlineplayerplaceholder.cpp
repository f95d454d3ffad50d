/*
 * Sets up a plain widget whose window colour is the theme's video background, read once when the
 * widget is built.
 */
#include "shell/inlineplayerplaceholder.h"

#include "theme/palette.h"

#include <QPalette>

InlinePlayerPlaceholder::InlinePlayerPlaceholder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("InlinePlayerPlaceholder"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(theme::palette().videoBackground));
    setPalette(pal);
}
