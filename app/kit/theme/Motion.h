#pragma once
// How rows and screens move: the hover and selection highlight of a row, the appear animation
// (rows within 0.45 s of their list's last change stagger on the theme spring with their delays;
// later ones, e.g. scrolled into view, fade in quickly), and the blur-lift end states.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>

namespace lumora::app::motion {

// White fill opacity behind a row: selection wins over hover.
double rowHighlight(bool selected, bool hovering);  // 0.075 / 0.04 / 0

struct Appear {
    enum class Kind { easeOut, spring };
    Kind kind;
    double delay;     // seconds before it starts
    double duration;  // seconds (for the spring: its settling time)
    bool operator==(const Appear&) const = default;
};
inline constexpr double staggerWindow = 0.45;
// `sinceEpoch`: seconds since the enclosing list last changed, none outside a list.
Appear appearAnimation(std::optional<double> sinceEpoch, double delay, bool reduceMotion);
// Where a row starts before it appears: `offset` points down, none with reduce motion.
double appearStartOffset(double offset, bool reduceMotion);

struct BlurLift {
    double opacity;
    double offset;  // points down
    double blur;    // radius in points
    bool operator==(const BlurLift&) const = default;
};
BlurLift blurLift(bool active);

}  // namespace lumora::app::motion

namespace lumora::app {

class MotionStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int rowHoverMs READ rowHoverMs CONSTANT)

  public:
    using QObject::QObject;
    static int rowHoverMs() { return 180; }
    Q_INVOKABLE static double rowHighlight(bool selected, bool hovering);
    Q_INVOKABLE static double blurLiftOpacity(bool active);
    Q_INVOKABLE static double blurLiftOffset(bool active);
    Q_INVOKABLE static double blurLiftBlur(bool active);
};

}  // namespace lumora::app
