/*
 * Turns raw input reports into acceleration samples and switches the sensor through a helper
 * connection that is opened on first use. A device's report lands in its own buffer, is decoded
 * and goes to `onSample`. Stopping sends the off request first, then closes the devices, and only
 * then ends the connection that carried the request.
 */
#include "app/kit/water/MotionSensor.h"

#include <QPointer>
#include <QtGlobal>
#include <cstring>

namespace lumora::app {

namespace {

// Reads four bytes, lowest first; the caller makes sure they exist. Bytes 00 80 FF FF give
// 0xFFFF8000, as a signed number −32768, so −0.5.
double fixedPoint(std::span<const std::uint8_t> report, std::size_t offset) {
    const std::uint32_t bits = static_cast<std::uint32_t>(report[offset]) |
                               static_cast<std::uint32_t>(report[offset + 1]) << 8 |
                               static_cast<std::uint32_t>(report[offset + 2]) << 16 |
                               static_cast<std::uint32_t>(report[offset + 3]) << 24;
    return static_cast<double>(static_cast<std::int32_t>(bits)) / 65536;
}

void warn(const std::string& line) {
    qWarning("%s", line.c_str());
}

}  // namespace

std::optional<MotionSample> readMotionReport(std::span<const std::uint8_t> report) {
    // The last number starts at byte 14 and takes four, so byte 17 must be there.
    if (report.size() < 18) return std::nullopt;
    return MotionSample{fixedPoint(report, 6), fixedPoint(report, 10), fixedPoint(report, 14)};
}

MotionSensor::MotionSensor(SensorSwitchConnector connect, std::unique_ptr<MotionInput> input,
                           Log log, QObject* parent)
    : QObject(parent),
      connect_(std::move(connect)),
      input_(std::move(input)),
      log_(log ? std::move(log) : Log(warn)) {}

MotionSensor::~MotionSensor() {
    // Ending the connection withdraws its use of the sensor in the helper.
    releaseDevices();
    if (connection_) connection_->invalidate();
}

SensorSwitchConnection& MotionSensor::connection() {
    if (!connection_) {
        // Each connection's ending carries its own number, to be compared when the queued call
        // runs.
        const std::uint64_t number = ++connectionNumber_;
        QPointer<MotionSensor> self(this);
        // Cleared later, never inside the connection's own call; and only while it is still the
        // current connection, so that a stopped one's ending cannot drop its successor.
        auto ended = [self, number] {
            QMetaObject::invokeMethod(
                self,
                [self, number] {
                    if (self && self->connectionNumber_ == number) self->connection_.reset();
                },
                Qt::QueuedConnection);
        };
        connection_ = connect_(ended);
    }
    return *connection_;
}

void MotionSensor::enableSensor() {
    request(true);
}

void MotionSensor::disableSensor() {
    request(false);
}

void MotionSensor::request(bool enabled) {
    SensorSwitchConnection& line = connection();
    // The answer holds a copy of the log, not `this`, so it does not depend on the sensor still
    // existing.
    line.setMotionSensor(enabled, [log = log_](const SensorSwitchAnswer& answer) {
        if (const auto* failure = std::get_if<SensorSwitchFailure>(&answer)) {
            log("Lumora: motion sensor helper call failed: " + failure->description);
        } else if (!std::get<bool>(answer)) {
            log("Lumora: the helper found no accelerometer");
        }
    });
}

void MotionSensor::start() {
    if (devicesOpen_) return;  // one set of listeners at a time
    if (!input_->open(usagePage, usage)) return;
    QPointer<MotionSensor> self(this);
    for (std::size_t device = 0; device < input_->deviceCount(); ++device) {
        // Allocated one by one, so that a buffer stays in place for its listener while the vector
        // grows.
        buffers_.push_back(std::make_unique<std::array<std::uint8_t, reportSize>>());
        std::uint8_t* buffer = buffers_.back()->data();
        input_->listen(device, std::span<std::uint8_t>(buffer, reportSize),
                       [self, buffer](std::size_t length) {
                           if (!self) return;
                           // Capped at the buffer's size, whatever length is reported.
                           self->report({buffer, std::min(length, reportSize)});
                       });
    }
    devicesOpen_ = true;
}

void MotionSensor::report(std::span<const std::uint8_t> bytes) {
    const auto sample = readMotionReport(bytes);
    if (sample && onSample) onSample(*sample);
}

void MotionSensor::stop() {
    if (!running_) return;
    running_ = false;
    disableSensor();
    releaseDevices();
    if (connection_) {
        connection_->invalidate();
        connection_.reset();
        // An ending still queued from the stopped connection no longer matches: stopped as 1, the
        // count goes to 2 and the next connection gets 3.
        ++connectionNumber_;
    }
}

void MotionSensor::releaseDevices() {
    if (devicesOpen_) {
        // Closed before the buffers go, since the listeners read into them.
        input_->close();
        devicesOpen_ = false;
    }
    buffers_.clear();
}

}  // namespace lumora::app
