#pragma once
// The one sound engine of the application. `play` turns a cue into its voices and queues them for
// the output's render thread; it only takes the engine's two locks, so it returns at once from
// any thread. While switched off it neither starts the output nor queues anything. The output is
// started by the first play while on and runs until the engine ends; a failed start is retried by
// every later play, and the queued voices sound once it runs. Plain C++ (no Qt).
#include "app/kit/sound/AudioOutput.h"
#include "app/kit/sound/SoundSynth.h"
#include "engine/core/Locked.h"

#include <memory>

namespace lumora::app {

class SoundEngine {
  public:
    explicit SoundEngine(std::unique_ptr<AudioOutput> output,
                         synth::PitchDraw draw = synth::systemPitchDraw());
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    void play(SoundCue cue);

    // The application's sound setting; true at creation.
    engine::Locked<bool>& enabled() { return enabled_; }
    double sampleRate() const { return sampleRate_; }

    // A copy of the voice state, for tests and the gallery.
    synth::State snapshot() const { return shared_.load(); }

  private:
    mutable engine::Locked<synth::State> shared_;
    double sampleRate_;
    engine::Locked<bool> enabled_{true};
    synth::PitchDraw draw_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace lumora::app
