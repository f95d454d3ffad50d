/*
 * Blends the shadow pixmaps by opacity and widens the effect's bounds by their margin, so the part
 * outside the widget is not clipped.
 */
#include "ovui/kit/cachedshadow.h"

#include <QPainter>

namespace shadow {

CachedShadow::CachedShadow(QObject *parent)
    : QGraphicsEffect(parent)
{
}

CachedShadow::~CachedShadow() = default;

void CachedShadow::setPixmaps(const QPixmap &rest, const QPixmap &hover, int margin)
{
    m_rest = rest;
    m_hover = hover;
    m_margin = margin;
    // The bounds depend on the margin, so Qt has to ask for them again.
    updateBoundingRect();
    update();
}

void CachedShadow::setHoverProgress(qreal progress)
{
    // qFuzzyCompare is unreliable next to zero, hence the shift by one.
    if (qFuzzyCompare(1.0 + progress, 1.0 + m_progress))
        return;
    m_progress = progress;
    update();
}

QRectF CachedShadow::boundingRectFor(const QRectF &rect) const
{
    return rect.adjusted(-m_margin, -m_margin, m_margin, m_margin);
}

void CachedShadow::draw(QPainter *painter)
{
    const QPointF at(-m_margin, -m_margin);
    if (!m_rest.isNull() && m_progress < 1) {
        // At progress 0.25 the rest shadow gets opacity 0.75 and the hover shadow 0.25.
        painter->setOpacity(1 - m_progress);
        painter->drawPixmap(at, m_rest);
    }
    if (!m_hover.isNull() && m_progress > 0) {
        painter->setOpacity(m_progress);
        painter->drawPixmap(at, m_hover);
    }
    // Without the reset the widget itself would fade with the last shadow.
    painter->setOpacity(1);
    drawSource(painter);
}

} // namespace shadow
