#pragma once
// Where the sound engine's samples go: a device stream that, once started, pulls buffers from a
// render callback on a thread of its own and plays them at the mixer's master gain. Plain C++;
// the Qt Multimedia stream implements it.
#include <cstddef>
#include <functional>
#include <span>

namespace lumora::app {

class AudioOutput {
  public:
    // Fills the given non-interleaved buffers with `frames` frames each.
    using Render = std::function<void(std::span<float* const> buffers, std::size_t frames)>;

    virtual ~AudioOutput() = default;
    // Frames per second of the device; 0 or less when it reports none.
    virtual double sampleRate() const = 0;
    // Called once, before the first start.
    virtual void setRender(Render render) = 0;
    virtual bool isRunning() const = 0;
    // Asks the stream to start; it may fail silently and be asked again later.
    virtual void start() = 0;
};

}  // namespace lumora::app
