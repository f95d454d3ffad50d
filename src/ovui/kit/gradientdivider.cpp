#include "ovui/kit/gradientdivider.h"

#include "theme/theme.h"

#include <QLinearGradient>
#include <QPainter>

namespace ovui {

namespace {

QColor clear(QColor c)
{
    c.setAlpha(0);
    return c;
}

} // namespace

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
    const QColor c = theme::borderColor();
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, clear(c));
    g.setColorAt(0.15, c);
    g.setColorAt(0.85, c);
    g.setColorAt(1, clear(c));
    p.fillRect(rect(), g);
}

VerticalGradientDivider::VerticalGradientDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    theme::onAppearanceChanged(this, [this] { update(); });
}

QSize VerticalGradientDivider::sizeHint() const { return {1, 320}; }

void VerticalGradientDivider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = theme::borderColor();
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, clear(c));
    g.setColorAt(0.5, c);
    g.setColorAt(1, clear(c));
    p.fillRect(rect(), g);
}

} // namespace ovui
