#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdlib>

// Reading back what a widget painted.
namespace probe {

// The widget and its children drawn over the background (transparent by default).
inline QImage render(QWidget &w, const QColor &background = Qt::transparent)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(background);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Sum of the red, green and blue differences.
inline int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Every channel, alpha included, within the tolerance.
inline bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// Opaque pixels of the rectangle within the distance of the colour.
inline int countNear(const QImage &img, const QRect &r, const QColor &colour, int tolerance = 30)
{
    int n = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.alpha() > 240 && distance(c, colour) < tolerance;
        }
    return n;
}

} // namespace probe
