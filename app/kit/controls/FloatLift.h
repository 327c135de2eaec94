#pragma once
// The lift of a floating picture (IdleFloat): from rest up to idleFloat::offset(true) and back,
// idleFloat::phaseMs each way with the ease-in-out curve, while animations run. The picture moves
// by whole device pixels only, and the lift wakes only when that whole-pixel offset changes: a
// screen whose picture floats costs no work between those steps. When animations stop it is at
// rest at once, and the next cycle starts from rest.
#include <QtQml/qqmlregistration.h>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace lumora::app {

namespace idleFloat {
// The rise in points (negative is up) `ms` into the float, which repeats every two phases.
double rise(double ms);
// The rise rounded to whole device pixels at `ratio` device pixels per point.
double pixelOffset(double rise, double ratio);
// Milliseconds from `ms` until the whole-pixel offset next changes (found to `stepMs`).
inline constexpr double stepMs = 4;
double untilNextStep(double ms, double ratio);
}  // namespace idleFloat

class FloatLift : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio NOTIFY offsetChanged)
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)

  public:
    explicit FloatLift(QObject* parent = nullptr);

    bool live() const { return live_; }
    void setLive(bool live);
    double ratio() const { return ratio_; }
    void setRatio(double ratio);
    double offset() const { return offset_; }

  signals:
    void liveChanged();
    void offsetChanged();

  private:
    void step();

    bool live_ = false;
    double ratio_ = 1;
    double offset_ = 0;
    QElapsedTimer since_;  // the start of the current float
    QTimer timer_;
};

}  // namespace lumora::app
