#pragma once

#include "ovui/kit/text.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

// Small pieces the gallery pages are built from.
namespace gallery {

// A widget painted in one palette role, restyled with the theme.
inline QWidget *styled(QWidget *parent, const QString &name, QString theme::Palette::*role)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(w, [name, role] {
        return QStringLiteral("#%1 { background: %2; }").arg(name, theme::palette().*role);
    });
    return w;
}

inline ovui::Text *heading(const QString &title, QWidget *parent)
{
    return new ovui::Text(title.toUpper(), ovui::Text::Overline, ovui::Text::Muted, parent);
}

// A shot of another window placed on the page.
inline QLabel *picture(const QPixmap &pm, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(pm);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

inline QHBoxLayout *row(QVBoxLayout *col, int spacing = 12)
{
    auto *h = new QHBoxLayout;
    h->setSpacing(spacing);
    col->addLayout(h);
    return h;
}

} // namespace gallery
