#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QPointF>

namespace ovui::detail {

// The standard ease of sliding indicators: fast start, long soft landing
// (the curve through (0.4, 0) and (0.2, 1)).
inline QEasingCurve standardEase()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

[[nodiscard]] inline bool isRunning(const QAbstractAnimation *animation)
{
    return animation && animation->state() == QAbstractAnimation::Running;
}

} // namespace ovui::detail
