// The motion-sensor reader's line to the privileged helper, over the helper's transport: each
// switch request is one call (at most `callTimeout` seconds) made off the GUI thread, its answer
// delivered on the GUI thread. A call that gets no answer ends the connection, as a connection
// that went away does.
//
// A machine has the accelerometer it had when the helper last looked: once the helper has
// answered that there is none, no further request of this run is sent (nor answered), so the
// reader's "no accelerometer" line is written once, not at every activation.
#pragma once

#include <memory>

#include "app/kit/water/HelperSensorLink.h"
#include "app/kit/water/MotionSensor.h"
#include "app/shell/helper/HelperCaller.h"

namespace lumora::app {

class AppModel;
class Dispatcher;

inline constexpr double motionSwitchTimeout = 10;

// Connections over `caller`; the connections of one connector share what the helper answered.
SensorSwitchConnector helperSensorConnector(HelperCaller caller, Dispatcher& dispatcher);

// The sidebar's reader: the application's helper and the machine's motion devices (none here).
std::unique_ptr<MotionSensor> helperMotionSensor(AppModel& app);

}  // namespace lumora::app
