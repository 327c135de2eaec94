/*
 * Plays cues by scheduling their voices into a state that the output's render callback reads under
 * the same lock.
 */
#include "app/kit/sound/SoundEngine.h"

namespace lumora::app {

// The rate is read from `output` before the move, which relies on sampleRate_ being declared ahead
// of output_.
SoundEngine::SoundEngine(std::unique_ptr<AudioOutput> output, synth::PitchDraw draw)
    : sampleRate_(output->sampleRate() > 0 ? output->sampleRate() : synth::fallbackSampleRate),
      draw_(std::move(draw)),
      output_(std::move(output)) {
    output_->setRender([this](std::span<float* const> buffers, std::size_t frames) {
        shared_.withLock(
            [&](synth::State& state) { synth::render(state, buffers, frames, sampleRate_); });
    });
}

void SoundEngine::play(SoundCue cue) {
    if (!enabled_.load()) return;
    if (!output_->isRunning()) output_->start();
    for (const synth::VoiceRecipe& voice : synth::recipe(cue, draw_)) {
        shared_.withLock([&](synth::State& state) { synth::schedule(state, voice, sampleRate_); });
    }
}

}  // namespace lumora::app
