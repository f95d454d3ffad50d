#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>

#include <initializer_list>

namespace ovui::detail {

// A line that fades out towards both ends: transparent at 0 and 1, the full
// colour at each of the given stops between.
inline QLinearGradient fadingGradient(const QPointF &from, const QPointF &to, const QColor &colour,
                                      std::initializer_list<qreal> fullStops)
{
    QColor clear = colour;
    clear.setAlpha(0);
    QLinearGradient g(from, to);
    g.setColorAt(0, clear);
    for (qreal stop : fullStops)
        g.setColorAt(stop, colour);
    g.setColorAt(1, clear);
    return g;
}

} // namespace ovui::detail
