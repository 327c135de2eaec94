/*
 * Builds each Bézier curve on first use and returns that same instance afterwards.
 */
#include "app/kit/theme/Timing.h"

#include <QPointF>

namespace lumora::app {
namespace {

QEasingCurve bezier(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0); an easing spline must end at (1, 1).
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

}  // namespace

const QEasingCurve& easeInOutCurve() {
    static const QEasingCurve curve = bezier({0.42, 0}, {0.58, 1});
    return curve;
}

const QEasingCurve& easeOutCurve() {
    static const QEasingCurve curve = bezier({0, 0}, {0.58, 1});
    return curve;
}

}  // namespace lumora::app
