#pragma once
// An audio output for tests: it reports the rate it is given, counts start requests, starts or
// fails as told, and hands its render callback to the test to pull buffers with.
#include "app/kit/sound/AudioOutput.h"
#include "app/kit/sound/SoundEngine.h"

#include <memory>
#include <vector>

namespace lumora::app::testing {

struct FakeDevice {
    double sampleRate = 48000;
    bool startWorks = true;
    bool running = false;
    int starts = 0;
    AudioOutput::Render render;

    void pull(std::size_t frames) {
        std::vector<float> buffer(frames);
        float* const buffers[] = {buffer.data()};
        render(buffers, frames);
    }
};

class FakeAudioOutput final : public AudioOutput {
  public:
    explicit FakeAudioOutput(FakeDevice& device) : device_(device) {}
    double sampleRate() const override { return device_.sampleRate; }
    void setRender(Render render) override { device_.render = std::move(render); }
    bool isRunning() const override { return device_.running; }
    void start() override {
        ++device_.starts;
        device_.running = device_.startWorks;
    }

  private:
    FakeDevice& device_;
};

// An engine on the fake device whose random pitches are the lowest allowed.
inline std::unique_ptr<SoundEngine> engineOn(FakeDevice& device) {
    return std::make_unique<SoundEngine>(std::make_unique<FakeAudioOutput>(device),
                                         [](double lo, double) { return lo; });
}

}  // namespace lumora::app::testing
