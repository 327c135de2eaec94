#pragma once
// The intro screen's decisions: its feature rows (each with an identity of its own) come in one
// after another 0.08 s apart from 0.12 s on, the section's optional view at 0.24 s and the start
// button at 0.3 s whatever the number of features; the start button acts only while the section
// allows a start. The art beside the text floats between rest and 9 points up, 3 s each way,
// while animations run.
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
};

}  // namespace lumora::app
