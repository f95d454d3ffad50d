#pragma once

#include "ovui/kit/text.h"
#include "theme/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

// Small pieces the gallery pages are built from.
namespace gallery {

// A plain widget filled with one palette role, following the theme.
inline QWidget *styled(QWidget *parent, const QString &name, QString theme::Palette::*role, int radius = 0)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(w, [name, role, radius] {
        const QString corner = radius > 0 ? QStringLiteral(" border-radius: %1px;").arg(radius) : QString();
        return QStringLiteral("#%1 { background: %2;%3 }").arg(name, theme::palette().*role, corner);
    });
    return w;
}

inline ovui::Text *heading(const QString &title, QWidget *parent)
{
    return new ovui::Text(title.toUpper(), ovui::Text::Overline, ovui::Text::Muted, parent);
}

// A grabbed shot shown as it is.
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
