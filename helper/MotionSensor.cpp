/*
 * Turns each change of the user count into a sensor write made before the lock is released.
 */
#include "helper/MotionSensor.h"

#include <algorithm>

namespace lumora::helper {

bool MotionSensor::change(bool wanted) {
    std::lock_guard guard(lock_);
    // A stop at count 0 gives `n` = -1, which is stored as 0 and writes "off".
    int n = wanted ? users_ + 1 : users_ - 1;
    users_ = std::max(n, 0);
    return sensor_.setSensorReporting(n >= 1);
}

void MotionSensor::switchOff() {
    std::lock_guard guard(lock_);
    sensor_.setSensorReporting(false);
}

int MotionSensor::users() const {
    std::lock_guard guard(lock_);
    return users_;
}

}  // namespace lumora::helper
