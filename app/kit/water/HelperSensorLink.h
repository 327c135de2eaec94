#pragma once
// The motion-sensor reader's line to the privileged helper: one connection, kept open while the
// sensor runs, over which the helper is asked to switch the sensor's reporting on or off. The
// application's helper client provides it; tests give a fake. Answers and the end of a
// connection are delivered on the GUI thread, each answer once. A connection that ends by itself
// (the helper went away, a call failed) reports it through the callback it was opened with, and
// answers no further requests.
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace lumora::app {

// True when the helper found the sensor and switched it; or why the call failed.
struct SensorSwitchFailure {
    std::string description;
};
using SensorSwitchAnswer = std::variant<bool, SensorSwitchFailure>;

class SensorSwitchConnection {
  public:
    virtual ~SensorSwitchConnection() = default;
    virtual void setMotionSensor(bool enabled, std::function<void(SensorSwitchAnswer)> answer) = 0;
    // Closes the connection: the helper withdraws this connection's use of the sensor.
    virtual void invalidate() = 0;
};

// Opens a connection; `ended` runs when the connection ends by itself.
using SensorSwitchConnector =
    std::function<std::unique_ptr<SensorSwitchConnection>(std::function<void()> ended)>;

}  // namespace lumora::app
