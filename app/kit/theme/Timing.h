#pragma once
// The two timing curves besides the springs, as cubic Béziers: ease-in-out (0.42, 0, 0.58, 1)
// and ease-out (0, 0, 0.58, 1). Each is made once and shared.
#include <QEasingCurve>

namespace lumora::app {

const QEasingCurve& easeInOutCurve();
const QEasingCurve& easeOutCurve();

}  // namespace lumora::app
