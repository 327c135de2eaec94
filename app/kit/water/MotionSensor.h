#pragma once
// The motion-sensor reader: the water in the sidebar tilts with the computer. While it runs it
// keeps one connection to the privileged helper open, over which it asks the helper to switch
// the sensor's reporting on (and off when it stops), and it reads the input reports of the
// sensor's devices (vendor usage page 0xFF00, usage 3), handing each one's acceleration to
// `onSample`. The owner sets `running` before `enableSensor()` and `start()`; `stop()` acts only
// while running. A failed helper call and a helper without a sensor each write one log line.
// GUI thread only.
#include "app/kit/water/HelperSensorLink.h"
#include "app/kit/water/MotionInput.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumora::app {

using MotionSample = std::array<double, 3>;

// x, y and z of a report: signed 32-bit little-endian numbers with 16 fraction bits at bytes 6,
// 10 and 14. None for a report shorter than 18 bytes.
std::optional<MotionSample> readMotionReport(std::span<const std::uint8_t> report);

class MotionSensor : public QObject {
    Q_OBJECT

  public:
    static constexpr std::uint32_t usagePage = 0xFF00;
    static constexpr std::uint32_t usage = 3;
    static constexpr std::size_t reportSize = 64;

    using Log = std::function<void(const std::string&)>;
    // `log` defaults to the application's warning log.
    MotionSensor(SensorSwitchConnector connect, std::unique_ptr<MotionInput> input, Log log = {},
                 QObject* parent = nullptr);
    ~MotionSensor() override;

    std::function<void(const MotionSample&)> onSample;

    bool running() const { return running_; }
    void setRunning(bool running) { running_ = running; }

    void enableSensor();
    void disableSensor();
    void start();
    void stop();

    bool connected() const { return connection_ != nullptr; }
    bool devicesOpen() const { return devicesOpen_; }
    std::size_t bufferCount() const { return buffers_.size(); }

  private:
    SensorSwitchConnection& connection();
    void request(bool enabled);
    void releaseDevices();
    void report(std::span<const std::uint8_t> bytes);

    SensorSwitchConnector connect_;
    std::unique_ptr<MotionInput> input_;
    Log log_;
    std::unique_ptr<SensorSwitchConnection> connection_;
    std::uint64_t connectionNumber_ = 0;
    bool devicesOpen_ = false;
    std::vector<std::unique_ptr<std::array<std::uint8_t, reportSize>>> buffers_;
    bool running_ = false;
};

}  // namespace lumora::app
