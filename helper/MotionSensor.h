// The motion sensor's reporting, switched on while at least one connection wants it.
//
// One count for the whole process, under one lock that also covers every write to the sensor,
// so the last write always matches the final count. The sensor is written on every change of
// a connection's wish: "on" while the count (before clamping at 0) is at least 1, "off" when
// the last user leaves. `switchOff` (the helper's exit) writes "off" whatever the count.
#pragma once

#include <mutex>

namespace lumora::helper {

// The sensor's driver. Linux has no such driver: `NoMotionSensor` answers false.
class SensorSwitch {
  public:
    virtual ~SensorSwitch() = default;
    // Writes the reporting state, the power state and the report interval ("on": 1, 1, 10000;
    // "off": 0, 0, 0) to every accelerometer that dispatches reports; true when one took them.
    virtual bool setSensorReporting(bool on) = 0;
};

class NoMotionSensor : public SensorSwitch {
  public:
    bool setSensorReporting(bool) override { return false; }
};

class MotionSensor {
  public:
    explicit MotionSensor(SensorSwitch& sensor) : sensor_(sensor) {}

    // A connection starts (true) or stops (false) wanting the sensor; the sensor's answer.
    bool change(bool wanted);
    void switchOff();
    int users() const;

  private:
    mutable std::mutex lock_;
    int users_ = 0;
    SensorSwitch& sensor_;
};

}  // namespace lumora::helper
