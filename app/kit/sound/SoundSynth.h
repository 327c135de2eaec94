#pragma once
// The synthesiser behind every interface sound, in plain C++ (no Qt). A cue becomes one to eight
// voices: a sine, triangle or band-passed noise tone with an exponential pitch glide (complete
// after 80 % of the voice), a 15 ms linear attack and a decay to −80 dB over its length. Voices
// are scheduled against a running frame counter and mixed, unclipped, into mono buffers.
//
// The voice list is bounded: voices leave it only as buffers are rendered, so without a running
// output (no device) it would otherwise grow with every cue; past the bound the oldest go first.
#include "app/kit/sound/SoundCue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace lumora::app::synth {

enum class Wave { sine, triangle, noise };

// One voice of a cue's recipe. `level` is before the engine's factor of 6.
struct VoiceRecipe {
    Wave wave;
    double frequency;     // start pitch, Hz
    double frequencyEnd;  // end pitch of the glide, Hz
    double delay;         // seconds after the call
    double length;        // seconds
    double level;
    bool operator==(const VoiceRecipe&) const = default;
};

struct Voice {
    Wave wave;
    double frequency;
    double frequencyEnd;
    std::int64_t startFrame;
    std::int64_t frames;
    double volume;
    double phase = 0;  // cycles, in [0, 1)
    double low = 0;    // the noise filter's two state variables
    double band = 0;
};

inline constexpr std::uint32_t initialSeed = 2654435769u;
inline constexpr std::size_t maxVoices = 64;
inline constexpr double fallbackSampleRate = 48000;
inline constexpr double volumeFactor = 6;
// The output's only master gain, applied after the voices are mixed (no limiter, no clipping).
inline constexpr float masterGain = 0.8f;

struct State {
    std::vector<Voice> voices;  // in the order scheduled
    std::int64_t frame = 0;     // first frame of the next buffer
    std::uint32_t seed = initialSeed;
};

// Draws a pitch uniformly from the closed interval [lo, hi].
using PitchDraw = std::function<double(double lo, double hi)>;
PitchDraw systemPitchDraw();

// The cue's voices in the order they are scheduled; random pitches are drawn anew each call.
std::vector<VoiceRecipe> recipe(SoundCue cue, const PitchDraw& draw);

// Appends the voice: it starts (delay + 5 ms) after the state's current frame.
void schedule(State& state, const VoiceRecipe& voice, double sampleRate);

// Renders `frames` frames into buffers[0] (overwriting it) and copies them into every further
// buffer; with no first buffer nothing is rendered and the frame counter stays.
void render(State& state, std::span<float* const> buffers, std::size_t frames, double sampleRate);

// The cue rendered alone from a fresh state until its last voice has ended.
std::vector<float> renderCue(SoundCue cue, double sampleRate, const PitchDraw& draw);

}  // namespace lumora::app::synth
