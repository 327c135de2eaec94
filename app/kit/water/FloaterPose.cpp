/*
 * Copies one floater's offset, tilt and flip out of a WaterState for binding. A changed input or a
 * signal from the water ends in refresh, which signals only what differs, so a floater at rest
 * triggers no bindings. Without water the pose is level at zero.
 */
#include "app/kit/water/FloaterPose.h"

#include <numbers>

namespace lumora::app {

FloaterPose::FloaterPose(QObject* parent) : QObject(parent) {}

void FloaterPose::setWater(WaterState* water) {
    if (water == water_) return;
    // Otherwise the old water would keep triggering refresh.
    if (water_) disconnect(water_, nullptr, this, nullptr);
    water_ = water;
    if (water_) {
        connect(water_, &WaterState::stepped, this, &FloaterPose::refresh);
        connect(water_, &WaterState::flippedChanged, this, &FloaterPose::refresh);
    }
    emit waterChanged();
    refresh();
}

void FloaterPose::setFloaterId(const QString& id) {
    if (id == id_) return;
    id_ = id;
    emit floaterIdChanged();
    refresh();
}

void FloaterPose::setReduceMotion(bool on) {
    if (on == reduceMotion_) return;
    reduceMotion_ = on;
    emit reduceMotionChanged();
    refresh();
}

void FloaterPose::refresh() {
    // Pose and turn freeze at their last values; switching reduce motion off catches up at once.
    if (reduceMotion_) return;
    const QSizeF offset = water_ ? water_->offset(id_) : QSizeF(0, 0);
    const qreal tilt = water_ ? water_->angle(id_) * 180 / std::numbers::pi : 0;
    if (offset != offset_ || tilt != tilt_) {
        offset_ = offset;
        tilt_ = tilt;
        emit poseChanged();
    }
    const qreal turn = water_ && water_->isFlipped(id_) ? 180 : 0;
    if (turn != flipTurn_) {
        flipTurn_ = turn;
        emit flipTurnChanged();
    }
}

}  // namespace lumora::app
