/*
 * Turns an interface cue into mono samples. `recipe` gives the cue's voices in seconds and hertz,
 * `schedule` pins each to absolute frames from the state's counter, and `render` mixes what falls
 * in the next buffer, moves the counter on and drops finished voices; `renderCue` runs that chain
 * alone to its end. One State carries the counter, voices and noise seed between calls, so both
 * steps need the same sample rate, and calls on one State must not overlap: nothing here locks.
 */
#include "app/kit/sound/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace lumora::app {

// Indexed unchecked by the enumerator's value, so the names must keep SoundCue's order.
std::string_view name(SoundCue cue) {
    constexpr std::array<std::string_view, 12> names{
        "checkOn",      "checkOff", "tap",     "click", "scanStarted", "bubble",
        "scanFinished", "sweep",    "success", "trash", "notice",      "failure"};
    return names[static_cast<std::size_t>(cue)];
}

}  // namespace lumora::app

namespace lumora::app::synth {
namespace {

constexpr double attackSeconds = 0.015;
constexpr double lead = 0.005;  // every voice starts at least this long after the next buffer
constexpr double glideShare = 0.8;
constexpr double decayFloor = 0.0001;

VoiceRecipe sine(double from, double to, double delay, double length, double level) {
    return {Wave::sine, from, to, delay, length, level};
}
VoiceRecipe noise(double from, double to, double delay, double length, double level) {
    return {Wave::noise, from, to, delay, length, level};
}

// Four overlapping notes begin 80 ms apart, the last ending at 0.24 + 0.9 = 1.14 s; over them
// short glides begin at 0.35, 0.44, 0.53 and 0.62 s, each from its own drawn pitch.
std::vector<VoiceRecipe> successRecipe(const PitchDraw& draw) {
    std::vector<VoiceRecipe> voices{
        sine(523.25, 523.25, 0, 0.9, 0.032),
        sine(659.25, 659.25, 0.08, 0.9, 0.032),
        sine(783.99, 783.99, 0.16, 0.9, 0.032),
        sine(1046.5, 1046.5, 0.24, 0.9, 0.032),
    };
    for (int i = 0; i < 4; ++i) {
        voices.push_back(sine(draw(700, 1200), 1600, 0.35 + 0.09 * i, 0.08, 0.01));
    }
    return voices;
}

// One sample of the band-passed noise: the shared generator steps, then the filter.
double noiseSample(State& state, Voice& voice, double pitch, double sampleRate) {
    state.seed = state.seed * 1664525u + 1013904223u;
    // The seed wraps modulo 2^32; this maps 0 to −1 and the largest seed to 1.
    const double white = 2 * (state.seed / 4294967295.0) - 1;
    // The cap holds f to at most 2·sin(π/6) = 1, which keeps the filter stable. Below, `low` moves
    // first because `band` uses its new value.
    const double cutoff = std::min(sampleRate / 6, pitch);
    const double f = 2 * std::sin(std::numbers::pi * cutoff / sampleRate);
    voice.low = voice.low + f * voice.band;
    voice.band = voice.band + f * (white - voice.low - 1.1 * voice.band);
    return voice.band;
}

void renderVoice(State& state, Voice& voice, float* out, std::size_t frames, double sampleRate) {
    Voice running = voice;  // the running values stay in locals for the buffer
    const double length = static_cast<double>(running.frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::int64_t elapsed =
            state.frame + static_cast<std::int64_t>(i) - running.startFrame;
        // A voice may begin or end inside a buffer. One of zero frames never passes this line, so
        // p never divides by zero.
        if (elapsed < 0 || elapsed >= running.frames) continue;
        const double p = static_cast<double>(elapsed) / length;
        // Equal times give equal ratios: a 400 to 1800 Hz glide is at √(400·1800) ≈ 849 Hz when p
        // = 0.4, half of glideShare. Both pitches must be above zero.
        const double pitch = running.frequency * std::pow(running.frequencyEnd / running.frequency,
                                                          std::min(p / glideShare, 1.0));
        const double attack =
            std::min(static_cast<double>(elapsed) / (attackSeconds * sampleRate), 1.0);
        const double decay = std::pow(decayFloor, p);
        double w = 0;
        switch (running.wave) {
            case Wave::sine:
                w = std::sin(2 * std::numbers::pi * running.phase);
                break;
            case Wave::triangle:
                // Phase 0 gives −1, 0.25 gives 0 and 0.5 gives 1.
                w = 1 - 4 * std::abs(running.phase - 0.5);
                break;
            case Wave::noise:
                // For noise the gliding pitch tunes the filter; the phase plays no part.
                w = noiseSample(state, running, pitch, sampleRate);
                break;
        }
        // Summed step by step, so the wave stays continuous while the pitch glides; one
        // subtraction is enough while the pitch is below the sample rate.
        running.phase += pitch / sampleRate;
        if (running.phase >= 1) running.phase -= 1;
        out[i] += static_cast<float>(running.volume * attack * decay * w);
    }
    // Without these the next buffer would restart the wave and the filter, breaking the tone at
    // the seam.
    voice.phase = running.phase;
    voice.low = running.low;
    voice.band = running.band;
}

}  // namespace

// Each thread seeds its own generator at its first draw, so draws share no state across threads.
PitchDraw systemPitchDraw() {
    return [](double lo, double hi) {
        thread_local std::mt19937_64 generator{std::random_device{}()};
        // The closed interval: the upper end itself may be drawn.
        std::uniform_real_distribution<double> uniform(lo, std::nextafter(hi, hi + 1));
        return uniform(generator);
    };
}

std::vector<VoiceRecipe> recipe(SoundCue cue, const PitchDraw& draw) {
    switch (cue) {
        case SoundCue::checkOn:
            return {sine(1480, 1480, 0, 0.06, 0.016)};
        case SoundCue::checkOff:
            return {sine(1040, 1040, 0, 0.06, 0.012)};
        case SoundCue::tap:
            return {sine(240, 170, 0, 0.05, 0.0045)};
        case SoundCue::click:
            return {sine(880, 880, 0, 0.07, 0.016), sine(1320, 1320, 0.05, 0.09, 0.014)};
        case SoundCue::scanStarted:
            return {sine(349.23, 349.23, 0, 0.12, 0.012), sine(440, 440, 0.07, 0.14, 0.011)};
        case SoundCue::bubble: {
            // Drawn in its own statement, so the start pitch always takes the first draw and the
            // end pitch the second.
            const double from = draw(520, 900);
            return {sine(from, draw(1300, 1800), 0, 0.09, 0.009)};
        }
        case SoundCue::scanFinished:
            return {sine(440, 440, 0, 0.12, 0.012), sine(392, 392, 0.08, 0.18, 0.011)};
        case SoundCue::sweep:
            return {noise(400, 1800, 0, 0.9, 0.04)};
        case SoundCue::success:
            return successRecipe(draw);
        case SoundCue::trash:
            return {noise(1800, 300, 0, 0.5, 0.05), sine(220, 140, 0.05, 0.25, 0.016)};
        case SoundCue::notice:
            return {sine(440, 440, 0, 0.18, 0.016)};
        case SoundCue::failure:
            return {sine(392, 392, 0, 0.12, 0.013)};
    }
    return {};
}

void schedule(State& state, const VoiceRecipe& voice, double sampleRate) {
    // Makes room for one: at 64 voices the oldest goes, leaving 63 before the push.
    if (state.voices.size() >= maxVoices) {
        state.voices.erase(state.voices.begin(),
                           state.voices.begin() +
                               static_cast<std::ptrdiff_t>(state.voices.size() - maxVoices + 1));
    }
    state.voices.push_back(Voice{
        .wave = voice.wave,
        .frequency = voice.frequency,
        .frequencyEnd = voice.frequencyEnd,
        .startFrame = state.frame + static_cast<std::int64_t>((voice.delay + lead) * sampleRate),
        .frames = static_cast<std::int64_t>(sampleRate * voice.length),
        .volume = voice.level * volumeFactor,
    });
}

void render(State& state, std::span<float* const> buffers, std::size_t frames, double sampleRate) {
    if (buffers.empty() || buffers.front() == nullptr) return;
    float* out = buffers.front();
    // Voices add to the buffer, so it must start silent.
    std::fill(out, out + frames, 0.0f);
    for (Voice& voice : state.voices) renderVoice(state, voice, out, frames, sampleRate);
    state.frame += static_cast<std::int64_t>(frames);
    // The counter has already moved on, so this compares with the buffer's end. A voice ending
    // exactly there stays one more buffer, adding nothing.
    std::erase_if(state.voices,
                  [&](const Voice& v) { return state.frame - v.startFrame > v.frames; });
    for (float* copy : buffers.subspan(1)) {
        if (copy) std::copy(out, out + frames, copy);
    }
}

std::vector<float> renderCue(SoundCue cue, double sampleRate, const PitchDraw& draw) {
    State state;
    for (const VoiceRecipe& voice : recipe(cue, draw)) schedule(state, voice, sampleRate);
    constexpr std::size_t chunk = 512;
    std::vector<float> samples;
    // Output comes in whole chunks: checkOn at 48 kHz ends at frame 240 + 2880 = 3120, so seven
    // chunks give 3584 samples. No voices give an empty result.
    while (!state.voices.empty()) {
        const std::size_t at = samples.size();
        samples.resize(at + chunk);
        // Taken after the resize, which may move the samples.
        float* const buffers[] = {samples.data() + at};
        render(state, buffers, chunk, sampleRate);
    }
    return samples;
}

}  // namespace lumora::app::synth
