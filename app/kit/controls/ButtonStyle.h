#pragma once
// The looks of the kit's buttons. Pressable buttons (primary and secondary capsules) sit on
// frosted glass, shrink to 96 % while pressed and brighten their fill while hovered; the primary
// one glows in the accent and lets bubbles rise while hovered. Text-like buttons dim while hovered
// and pressed; row buttons dim only while pressed. Clickable controls show the pointing hand.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace lumora::app::buttons {

// The pressable label's hover: only an enabled button counts as hovered.
bool glassHover(bool hovering, bool enabled);
double hoverFillOpacity(bool glassHover);  // 1.0 hovered, else 0.8
double pressScale(bool pressed);           // 0.96 pressed, else 1
// Bubbles are laid over a bubbly button only without reduce motion; they flow while hovered.
bool showsBubbles(bool bubbly, bool reduceMotion);
QColor primaryForeground(bool enabled);
QColor primaryFill(bool enabled, const QColor& accent);

struct Glow {
    double opacity;
    double scale;
    bool operator==(const Glow&) const = default;
};
// The primary button's glow for the breathing phase (false, true) while animations run, still
// at 0.4 otherwise; invisible on a disabled button.
Glow primaryGlow(bool phase, bool enabled, bool animationsLive);
// The glow as shown while it eases between two looks: its opacity in steps of 1/64 and its scale
// in steps that move its edges (a glow `width` points wide, at `ratio` device pixels a point) by
// whole device pixels. Through an 18-point blur either step changes a pixel by two levels at most,
// which does not show, and the window is drawn again some 20 times a second instead of 60.
Glow shownGlow(Glow glow, double width, double ratio);

double hoverLabelOpacity(bool pressed, bool hovering, bool enabled);  // 0.55 / 0.72 / 1
double rowOpacity(bool pressed);                                      // 0.85 / 1
Qt::CursorShape linkCursor(bool enabled);

}  // namespace lumora::app::buttons

namespace lumora::app {

// The same looks for QML, with the numbers the controls lay out with.
class ButtonStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int hoverMs READ hoverMs CONSTANT)
    Q_PROPERTY(int linkHoverMs READ linkHoverMs CONSTANT)
    Q_PROPERTY(int linkPressMs READ linkPressMs CONSTANT)
    Q_PROPERTY(QColor secondaryFill READ secondaryFill CONSTANT)
    Q_PROPERTY(QColor secondaryStroke READ secondaryStroke CONSTANT)
    Q_PROPERTY(double offLinkOpacity READ offLinkOpacity CONSTANT)

  public:
    using QObject::QObject;
    static int hoverMs() { return 300; }
    static int linkHoverMs() { return 150; }
    static int linkPressMs() { return 80; }
    static int glowMs() { return 1600; }
    // A link that acts on a selection and has nothing to act on dims to this; links that are
    // merely inert (the current folder of a path) keep their full look.
    static double offLinkOpacity() { return 0.4; }
    static QColor secondaryFill();
    static QColor secondaryStroke();

    Q_INVOKABLE static bool glassHover(bool hovering, bool enabled);
    Q_INVOKABLE static double hoverFillOpacity(bool glassHover);
    Q_INVOKABLE static double pressScale(bool pressed);
    Q_INVOKABLE static bool showsBubbles(bool bubbly, bool reduceMotion);
    Q_INVOKABLE static QColor primaryForeground(bool enabled);
    Q_INVOKABLE static QColor primaryFill(bool enabled, const QColor& accent);
    Q_INVOKABLE static double hoverLabelOpacity(bool pressed, bool hovering, bool enabled);
    Q_INVOKABLE static double rowOpacity(bool pressed);
    Q_INVOKABLE static int linkCursor(bool enabled);
};

}  // namespace lumora::app
