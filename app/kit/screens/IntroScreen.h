#pragma once
// The intro screen's decisions: its feature rows (each with an identity of its own) come in one
// after another 0.08 s apart from 0.12 s on, the section's optional view at 0.24 s and the start
// button at 0.3 s whatever the number of features; the start button acts only while the section
// allows a start. The art beside the text floats between rest and 9 points up, 3 s each way,
// while animations run.
//
// The column fits its area (`intro::fit`): it stands in the middle, never nearer the top than the
// top margin. Where everything does not fit, the features give way first, then the section's view
// takes what is left down to its least height (it scrolls the rest). The art takes the width the
// column and the section's view leave, up to its own size, and is left out where too little is
// left for it.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUuid>

namespace lumora::app {

namespace intro {
double featureDelay(int index);
inline constexpr double extraDelay = 0.24;
inline constexpr double buttonDelay = 0.3;
bool startsOnPress(bool canStart);

// The room of the intro's area and its parts' natural heights, in points.
struct Space {
    double width = 0;       // the area
    double height = 0;      // the area, above its bottom margin
    double head = 0;        // the title and the explanation, with the gap between them
    double features = 0;    // the features with the gap above them; 0 without any
    double extra = 0;       // the section's view at its natural height; 0 without one
    double extraLeast = 0;  // the least height it can take
    double extraWidth = 0;  // its width
    double foot = 0;        // the start button with the gap above it
};
}  // namespace intro

// Where the intro's parts stand (intro::fit).
class IntroFit {
    Q_GADGET
    QML_VALUE_TYPE(introFit)
    Q_PROPERTY(bool features MEMBER features)
    Q_PROPERTY(double extraHeight MEMBER extraHeight)
    Q_PROPERTY(double top MEMBER top)
    Q_PROPERTY(double artLeft MEMBER artLeft)
    Q_PROPERTY(double artSize MEMBER artSize)

  public:
    bool features = true;    // the features are shown
    double extraHeight = 0;  // the height the section's view is given
    double top = 0;          // the column's top in the area
    double artLeft = 0;      // the left edge of the art's room
    double artSize = 0;      // the art's size; 0: left out
    bool operator==(const IntroFit&) const = default;
};

namespace intro {
IntroFit fit(const Space& space);
}  // namespace intro

namespace idleFloat {
double offset(bool raised);  // 0 at rest, −9 raised
inline constexpr int phaseMs = 3000;
}  // namespace idleFloat

// One row of the feature list.
class IntroFeature {
    Q_GADGET
    QML_VALUE_TYPE(introFeature)
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)

  public:
    QUuid id;
    QString symbol;
    QString title;
    QString text;

    // A feature with a fresh identity.
    static IntroFeature make(const QString& symbol, const QString& title, const QString& text);
    bool operator==(const IntroFeature&) const = default;
};

class IntroStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double extraDelay READ extraDelay CONSTANT)
    Q_PROPERTY(double buttonDelay READ buttonDelay CONSTANT)
    Q_PROPERTY(int floatPhaseMs READ floatPhaseMs CONSTANT)
    Q_PROPERTY(double floatRaised READ floatRaised CONSTANT)

  public:
    using QObject::QObject;
    static double extraDelay() { return intro::extraDelay; }
    static double buttonDelay() { return intro::buttonDelay; }
    static int floatPhaseMs() { return idleFloat::phaseMs; }
    static double floatRaised() { return idleFloat::offset(true); }
    Q_INVOKABLE static double featureDelay(int index) { return intro::featureDelay(index); }
    Q_INVOKABLE static bool startsOnPress(bool canStart) { return intro::startsOnPress(canStart); }
    Q_INVOKABLE static lumora::app::IntroFeature feature(const QString& symbol,
                                                         const QString& title, const QString& text);
    // intro::fit, for the screen's measured parts.
    Q_INVOKABLE static lumora::app::IntroFit fit(double width, double height, double head,
                                                 double features, double extra, double extraLeast,
                                                 double extraWidth, double foot);
};

}  // namespace lumora::app
