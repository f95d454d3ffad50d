#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>

namespace ovui::detail {

// Smooth drawing for one paint; the painter's previous hints come back after.
class SmoothHints {
public:
    explicit SmoothHints(QPainter &p)
        : m_p(p)
        , m_saved(p.renderHints())
    {
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    }
    ~SmoothHints() { m_p.setRenderHints(m_saved, true); }
    SmoothHints(const SmoothHints &) = delete;
    SmoothHints &operator=(const SmoothHints &) = delete;

private:
    QPainter &m_p;
    QPainter::RenderHints m_saved;
};

// The pixmap centred in an area of that size, turned by degrees about its centre.
inline void drawRotatedPixmap(QPainter &p, const QSize &area, const QPixmap &pixmap, double degrees)
{
    SmoothHints hints(p);
    p.save();
    p.translate(area.width() / 2.0, area.height() / 2.0);
    p.rotate(degrees);
    const QSizeF logical = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    p.drawPixmap(QPointF(-logical.width() / 2.0, -logical.height() / 2.0), pixmap);
    p.restore();
}

} // namespace ovui::detail
