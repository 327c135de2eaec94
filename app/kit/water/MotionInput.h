#pragma once
// The motion sensor's input reports: the devices of a HID usage page and usage, opened and read
// on the GUI thread. Linux has no such accelerometer: `NoMotionInput` opens and finds no device,
// so no report ever arrives.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace lumora::app {

class MotionInput {
  public:
    virtual ~MotionInput() = default;
    // Opens the devices present now that match; false when that is impossible.
    virtual bool open(std::uint32_t usagePage, std::uint32_t usage) = 0;
    virtual std::size_t deviceCount() const = 0;
    // Reads a device's input reports into `buffer`, calling `report` with each one's length.
    virtual void listen(std::size_t device, std::span<std::uint8_t> buffer,
                        std::function<void(std::size_t length)> report) = 0;
    // Stops every listener and closes the devices.
    virtual void close() = 0;
};

class NoMotionInput : public MotionInput {
  public:
    bool open(std::uint32_t, std::uint32_t) override { return true; }
    std::size_t deviceCount() const override { return 0; }
    void listen(std::size_t, std::span<std::uint8_t>, std::function<void(std::size_t)>) override {}
    void close() override {}
};

}  // namespace lumora::app
