/*
 * Paints two hairlines in the theme's border colour, building the gradient from the current size
 * in each paint so that it follows resizing.
 */
#include "ovui/kit/gradientdivider.h"

#include "ovui/kit/private/fade.h"
#include "theme/theme.h"

#include <QPainter>

namespace ovui {

GradientDivider::GradientDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void GradientDivider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The two positions are fractions of the width: at 400 px they lie at 60 and 340.
    p.fillRect(rect(), detail::fadingGradient(QPointF(0, 0), QPointF(width(), 0), theme::borderColor(), {0.15, 0.85}));
}

VerticalGradientDivider::VerticalGradientDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(1);
    // Fixed in both directions, so a layout gives it the hinted height instead of stretching it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    theme::onAppearanceChanged(this, [this] { update(); });
}

QSize VerticalGradientDivider::sizeHint() const { return {1, 320}; }

void VerticalGradientDivider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A single position halfway: at 320 px it lies at 160.
    p.fillRect(rect(), detail::fadingGradient(QPointF(0, 0), QPointF(0, height()), theme::borderColor(), {0.5}));
}

} // namespace ovui
