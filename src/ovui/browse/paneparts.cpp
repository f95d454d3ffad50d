/*
 * Small builders for the browse panes: an icon label that repaints itself when the theme changes,
 * and layouts that centre a widget or a column with stretches.
 */
#include "ovui/browse/private/paneparts.h"

#include "theme/icons.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ovui::paneparts {

// The colour is a pointer to a palette member, so each repaint reads the palette then in force.
QLabel *tintedIconLabel(QWidget *parent, const QString &path, int box, int side, QString theme::Palette::*colour)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(box, box);
    label->setAlignment(Qt::AlignCenter);
    const auto tint = [label, path, side, colour] {
        label->setPixmap(gfx::tintedSvgPixmap(path, theme::parseColor(theme::palette().*colour), QSize(side, side)));
    };
    tint();
    theme::onAppearanceChanged(label, tint);
    return label;
}

QHBoxLayout *centredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

// Stretches of 1 and 2 set the column above the middle: of 300 spare pixels, 100 go above it and
// 200 below.
QVBoxLayout *centredColumn(QWidget *pane, int width, int maxWidth)
{
    auto *outer = new QVBoxLayout(pane);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addStretch(1);
    auto *column = new QWidget(pane);
    column->setMinimumWidth(width);
    // A maxWidth below width leaves the column fixed at width.
    column->setMaximumWidth(qMax(width, maxWidth));
    auto *col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    outer->addLayout(centredRow(column));
    outer->addStretch(2);
    return col;
}

} // namespace ovui::paneparts
