// The synthesiser sample by sample at 48 kHz: recipes, scheduling, the voices' samples, the
// shared noise generator, removal after the last frame, and the bound on the voice list.
#include "app/kit/sound/SoundSynth.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumora::app::synth {
namespace {

// Frame counts below are at this rate: the lead of 240 frames is 5 ms and the attack of 720 frames
// is 15 ms.
constexpr double rate = 48000;

// Fixed draws make the recipes repeatable: this one takes the lower end of an interval, highest()
// the upper.
PitchDraw lowest() {
    return [](double lo, double) { return lo; };
}
PitchDraw highest() {
    return [](double, double hi) { return hi; };
}

// The frame is set before scheduling because a voice's start is counted from the state's current
// frame.
State scheduled(SoundCue cue, std::int64_t frame = 0, const PitchDraw& draw = lowest()) {
    State state;
    state.frame = frame;
    for (const VoiceRecipe& voice : recipe(cue, draw)) schedule(state, voice, rate);
    return state;
}

// Renders the next `frames` samples into one buffer and moves `state` on, so repeated calls
// continue the same sound.
std::vector<float> rendered(State& state, std::size_t frames) {
    std::vector<float> out(frames, 99.0f);  // rendering overwrites, never adds to old data
    float* const buffers[] = {out.data()};
    render(state, buffers, frames, rate);
    return out;
}

// The expected generator step, worked out apart from the synthesiser. Unsigned arithmetic wraps
// modulo 2^32, which the sequence depends on.
std::uint32_t lcg(std::uint32_t seed) {
    return seed * 1664525u + 1013904223u;
}

TEST(SoundSynth, CueVoicesStartAfterTheLeadAndLastTheirLength) {
    struct Row {
        SoundCue cue;
        std::vector<std::int64_t> starts;  // frames after the current one
        std::vector<std::int64_t> frames;
        std::vector<double> volumes;
    };
    const Row rows[] = {
        {SoundCue::checkOn, {240}, {2880}, {0.096}},
        {SoundCue::checkOff, {240}, {2880}, {0.072}},
        {SoundCue::tap, {240}, {2400}, {0.027}},
        {SoundCue::click, {240, 2640}, {3360, 4320}, {0.096, 0.084}},
        {SoundCue::scanStarted, {240, 3600}, {5760, 6720}, {0.072, 0.066}},
        {SoundCue::scanFinished, {240, 4080}, {5760, 8640}, {0.072, 0.066}},
        {SoundCue::sweep, {240}, {43200}, {0.24}},
        {SoundCue::trash, {240, 2640}, {24000, 12000}, {0.3, 0.096}},
        {SoundCue::notice, {240}, {8640}, {0.096}},
        {SoundCue::failure, {240}, {5760}, {0.078}},
        // The chirps start 0.35 + 0.09 × i s later; the second one's sum lies just under 21360.
        {SoundCue::success,
         {240, 4080, 7920, 11760, 17040, 21359, 25680, 30000},
         {43200, 43200, 43200, 43200, 3840, 3840, 3840, 3840},
         {0.192, 0.192, 0.192, 0.192, 0.06, 0.06, 0.06, 0.06}},
    };
    for (const Row& row : rows) {
        // Starting from frame 1000 instead of 0 shows that starts are relative to the current
        // frame. The second voice of click, 0.05 s later, begins at 1000 + 240 + 2400 = 3640.
        const State state = scheduled(row.cue, 1000);
        ASSERT_EQ(state.voices.size(), row.starts.size()) << name(row.cue);
        for (std::size_t i = 0; i < row.starts.size(); ++i) {
            const Voice& v = state.voices[i];
            EXPECT_EQ(v.startFrame, 1000 + row.starts[i]) << name(row.cue) << " " << i;
            EXPECT_EQ(v.frames, row.frames[i]) << name(row.cue) << " " << i;
            // A voice's volume is six times its recipe's: tap has 0.0045 in the recipe and 0.027
            // here. The product may differ in its last bits, hence the tolerant comparison.
            EXPECT_DOUBLE_EQ(v.volume, row.volumes[i]) << name(row.cue) << " " << i;
            EXPECT_EQ(v.phase, 0);
        }
    }
}

TEST(SoundSynth, PitchesAndWavesOfTheCues) {
    // The recipe fields are wave, start pitch, end pitch, delay in seconds, length in seconds and
    // volume. For tap, 0.05 s gives the 2400 frames expected in the table above.
    EXPECT_EQ(recipe(SoundCue::tap, lowest()),
              (std::vector<VoiceRecipe>{{Wave::sine, 240, 170, 0, 0.05, 0.0045}}));
    EXPECT_EQ(recipe(SoundCue::trash, lowest()),
              (std::vector<VoiceRecipe>{{Wave::noise, 1800, 300, 0, 0.5, 0.05},
                                        {Wave::sine, 220, 140, 0.05, 0.25, 0.016}}));
    EXPECT_EQ(recipe(SoundCue::sweep, lowest()).front().wave, Wave::noise);
    // Random pitches span their closed intervals, each end drawn on its own.
    EXPECT_EQ(recipe(SoundCue::bubble, lowest()).front().frequency, 520);
    EXPECT_EQ(recipe(SoundCue::bubble, lowest()).front().frequencyEnd, 1300);
    EXPECT_EQ(recipe(SoundCue::bubble, highest()).front().frequency, 900);
    EXPECT_EQ(recipe(SoundCue::bubble, highest()).front().frequencyEnd, 1800);
    const auto success = recipe(SoundCue::success, highest());
    ASSERT_EQ(success.size(), 8u);
    EXPECT_EQ(success[3].frequency, 1046.5);
    // Voices 4 to 7 are the chirps; with highest() they glide from 1200 to 1600.
    for (std::size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(success[i].frequency, 1200);
        EXPECT_EQ(success[i].frequencyEnd, 1600);
    }
    // No cue plays the triangle.
    for (SoundCue cue : allSoundCues) {
        for (const VoiceRecipe& v : recipe(cue, lowest())) EXPECT_NE(v.wave, Wave::triangle);
    }
}

TEST(SoundSynth, SystemDrawsStayInsideTheIntervals) {
    const PitchDraw draw = systemPitchDraw();
    // The draws are random, so many are checked against the interval bounds, ends included, not
    // against exact pitches.
    for (int i = 0; i < 500; ++i) {
        const VoiceRecipe bubble = recipe(SoundCue::bubble, draw).front();
        EXPECT_GE(bubble.frequency, 520);
        EXPECT_LE(bubble.frequency, 900);
        EXPECT_GE(bubble.frequencyEnd, 1300);
        EXPECT_LE(bubble.frequencyEnd, 1800);
    }
    // Each play draws anew.
    EXPECT_NE(recipe(SoundCue::bubble, draw).front().frequency,
              recipe(SoundCue::bubble, draw).front().frequency);
}

// A steady sine: sample 240 + k is volume × attack × decay × sin(2π × k × f / rate).
void expectSteadySine(SoundCue cue, double frequency, double volume, std::int64_t frames) {
    State state = scheduled(cue);
    const std::vector<float> out = rendered(state, 240 + static_cast<std::size_t>(frames));
    // The lead must be exactly silent, so it is compared without a tolerance.
    for (std::size_t i = 0; i < 240; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (std::int64_t k = 0; k < frames; k += 7) {
        // The attack rises linearly over 720 frames: at k = 360 the factor is 0.5.
        const double attack = std::min(k / 720.0, 1.0);
        // The decay is exponential and reaches 1/10000 at the voice's length; halfway through it
        // is 0.01.
        const double decay = std::pow(0.0001, static_cast<double>(k) / frames);
        const double cycles = k * frequency / rate;
        // Whole cycles are taken off so the sine gets a phase in [0, 1), as the synthesiser's
        // wrapped phase does. For 1480 Hz at k = 100, 3.083 cycles become 0.083.
        const double wave = std::sin(2 * std::numbers::pi * (cycles - std::floor(cycles)));
        // Within float rounding; the phase is accumulated, not multiplied out.
        EXPECT_NEAR(out[240 + k], volume * attack * decay * wave, 1e-8)
            << name(cue) << " sample " << k;
    }
}

TEST(SoundSynth, SteadyTonesSampleBySample) {
    expectSteadySine(SoundCue::checkOn, 1480, 0.096, 2880);
    expectSteadySine(SoundCue::failure, 392, 0.078, 5760);
    expectSteadySine(SoundCue::notice, 440, 0.096, 8640);
}

TEST(SoundSynth, GlideIsExponentialAndCompleteAfterFourFifths) {
    State state = scheduled(SoundCue::tap);
    const std::int64_t frames = 2400;
    rendered(state, 240 + frames);  // the whole voice in one buffer; it stays listed
    ASSERT_EQ(state.voices.size(), 1u);
    double phase = 0;
    for (std::int64_t k = 0; k < frames; ++k) {
        // The glide ends after 0.8 × 2400 = 1920 frames, and the pitch then holds at 170. At k =
        // 960 it is 0.5, giving 240 × √(170/240), about 202 Hz.
        const double glide = std::min(static_cast<double>(k) / frames / 0.8, 1.0);
        // The phase is summed frame by frame because the pitch changes on the way; multiplying the
        // time by one pitch would give a different phase.
        phase += 240 * std::pow(170.0 / 240, glide) / rate;
        if (phase >= 1) phase -= 1;
    }
    EXPECT_DOUBLE_EQ(state.voices[0].phase, phase);
    EXPECT_EQ(state.voices[0].frequency, 240);  // the stored pitch never changes
}

TEST(SoundSynth, BuffersOfAnySizeGiveTheSameSamples) {
    // trash mixes noise with a sine, so the filter memory, the phase and the seed all have to
    // carry over between buffers.
    State whole = scheduled(SoundCue::trash);
    State pieces = scheduled(SoundCue::trash);
    const std::vector<float> expected = rendered(whole, 30000);
    // The first three sizes end at frames 1, 101 and 340, so the first voice starts inside the
    // third buffer, at 240. The second, at 2640, starts inside the 4096-frame one.
    const std::size_t sizes[] = {1, 100, 239, 4096, 17};
    std::vector<float> joined;
    for (std::size_t i = 0; joined.size() < expected.size(); ++i) {
        const std::size_t size = std::min(sizes[i % 5], expected.size() - joined.size());
        const std::vector<float> part = rendered(pieces, size);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    EXPECT_EQ(joined, expected);
    // Equal seeds mean that the split did not change the number of noise draws.
    EXPECT_EQ(pieces.seed, whole.seed);
}

TEST(SoundSynth, NoiseIsABandPassedGenerator) {
    State state = scheduled(SoundCue::sweep);
    // The lead of 240 frames plus the voice's first two samples.
    const std::vector<float> out = rendered(state, 242);
    // Two draws so far: at the voice's first frame (attack 0, silent) and at its second.
    const std::uint32_t s1 = lcg(initialSeed), s2 = lcg(s1);
    EXPECT_EQ(state.seed, s2);
    // The filter coefficient is 2 sin(π × pitch / rate), here at the starting pitch of 400 Hz.
    const double f1 = 2 * std::sin(std::numbers::pi * 400 / rate);
    // The seed is mapped from 0 … 4294967295 to −1 … 1. Low and band both start at zero, so the
    // first band value is just the coefficient times the noise.
    const double band1 = f1 * (2 * (s1 / 4294967295.0) - 1);
    // One frame into the 43200 of the voice the pitch has already moved a little, so the second
    // sample needs its own coefficient.
    const double pitch2 = 400 * std::pow(1800.0 / 400, (1.0 / 43200) / 0.8);
    const double f2 = 2 * std::sin(std::numbers::pi * pitch2 / rate);
    const double low2 = f2 * band1;
    // The low value is updated first and the new one is used here: the band grows by the
    // coefficient times (noise − low − 1.1 × band). Swapping the two steps would give other
    // samples.
    const double band2 = band1 + f2 * ((2 * (s2 / 4294967295.0) - 1) - low2 - 1.1 * band1);
    EXPECT_EQ(out[240], 0.0f);
    // Volume × attack × decay at the voice's frame 1.
    const double gain = 0.24 * (1 / 720.0) * std::pow(0.0001, 1.0 / 43200);
    EXPECT_FLOAT_EQ(out[241], static_cast<float>(gain * band2));
    EXPECT_DOUBLE_EQ(state.voices[0].band, band2);
    EXPECT_DOUBLE_EQ(state.voices[0].low, low2);
}

TEST(SoundSynth, NoiseCutoffStopsAtASixthOfTheRate) {
    // Above rate / 6 the filter no longer follows the pitch: two noise voices gliding at
    // different pitches above 8 kHz sound the same.
    State a, b;
    // The limit is 48000 / 6 = 8000 Hz, where the coefficient 2 sin(π/6) is 1. Both pitches lie
    // above it, and both states begin with the same seed, so the outputs must match exactly.
    schedule(a, {Wave::noise, 9000, 9000, 0, 0.1, 0.05}, rate);
    schedule(b, {Wave::noise, 20000, 20000, 0, 0.1, 0.05}, rate);
    EXPECT_EQ(rendered(a, 2000), rendered(b, 2000));
}

TEST(SoundSynth, VoicesPlayingTogetherShareOneGenerator) {
    State state;
    schedule(state, {Wave::noise, 400, 1800, 0, 0.9, 0.04}, rate);
    schedule(state, {Wave::noise, 1800, 300, 0, 0.5, 0.05}, rate);
    rendered(state, 240 + 100);  // 100 audible samples of each voice
    std::uint32_t seed = initialSeed;
    // Two voices with 100 audible samples each make 200 draws from the one seed; the silent lead
    // draws nothing.
    for (int i = 0; i < 200; ++i) seed = lcg(seed);
    EXPECT_EQ(state.seed, seed);
}

TEST(SoundSynth, TriangleAndPhaseWrap) {
    State state;
    // The step of 12000 / 48000 = 0.25 is exact in binary, so the phase returns to exactly 0 every
    // fourth sample. No cue uses this wave, so the recipe is scheduled directly.
    schedule(state, {Wave::triangle, 12000, 12000, 0, 1, 1}, rate);  // a quarter cycle a sample
    const std::vector<float> out = rendered(state, 240 + 2000);
    // Phases 0, 0.25, 0.5, 0.75 give 1 − 4|phase − 0.5|: −1, 0, 1, 0.
    const double waves[] = {-1, 0, 1, 0};
    // From k = 1000 the 720-frame attack is over, leaving only the decay. 1000 is a multiple of 4,
    // so k % 4 picks the matching phase.
    for (int k = 1000; k < 1004; ++k) {
        const double decay = std::pow(0.0001, k / 48000.0);
        // The 6 is the recipe volume of 1 after scaling.
        EXPECT_FLOAT_EQ(out[240 + k], static_cast<float>(6 * decay * waves[k % 4])) << k;
    }
}

TEST(SoundSynth, AVoiceLeavesAfterTheBufferWhereItsEndIsPassed) {
    State state = scheduled(SoundCue::checkOn);  // frames 240 … 3119
    rendered(state, 3120);
    EXPECT_EQ(state.voices.size(), 1u);  // frame − start equals its length: not yet
    // One more frame makes frame − start 2881, above the length of 2880, and the voice is removed.
    rendered(state, 1);
    EXPECT_TRUE(state.voices.empty());
    EXPECT_EQ(state.frame, 3121);
}

TEST(SoundSynth, BufferListsAndMissingData) {
    State state = scheduled(SoundCue::click);
    std::vector<float> first(600), second(600, 5.0f);
    float* const both[] = {first.data(), second.data()};
    render(state, both, 600, rate);
    // Every buffer in the list gets the same signal, and the 5.0 put into the second is
    // overwritten.
    EXPECT_EQ(first, second);
    EXPECT_NE(first[400], 0.0f);

    const std::int64_t frame = state.frame;
    float* const missing[] = {nullptr, second.data()};
    render(state, missing, 600, rate);
    render(state, {}, 600, rate);
    // A null first buffer or an empty list leaves the frame where it was, so the sound does not
    // skip ahead.
    EXPECT_EQ(state.frame, frame);

    State quiet;
    EXPECT_EQ(rendered(quiet, 64), std::vector<float>(64, 0.0f));
    // Time moves on even with no voices listed, and the buffer is filled with zeros.
    EXPECT_EQ(quiet.frame, 64);
}

TEST(SoundSynth, TheVoiceListIsBoundedAndDropsTheOldest) {
    State state;
    for (int i = 0; i < 70; ++i) {
        // The pitch numbers the voices: of 100 … 169 the first six are dropped, leaving 106 … 169,
        // which is 64 voices.
        schedule(state, {Wave::sine, 100.0 + i, 100.0 + i, 0, 0.1, 0.01}, rate);
    }
    ASSERT_EQ(state.voices.size(), maxVoices);
    EXPECT_EQ(state.voices.front().frequency, 106);
    EXPECT_EQ(state.voices.back().frequency, 169);
}

TEST(SoundSynth, EveryCueRendersToItsEnd) {
    for (SoundCue cue : allSoundCues) {
        const std::vector<float> samples = renderCue(cue, rate, systemPitchDraw());
        // The samples use random pitches and this state the lowest ones, so the comparison relies
        // on a cue's starts and lengths not depending on the pitches drawn.
        State state = scheduled(cue);
        std::int64_t end = 0;
        // The latest end need not belong to the last voice: in trash the first ends at 240 + 24000
        // = 24240, the second at 2640 + 12000 = 14640.
        for (const Voice& v : state.voices) end = std::max(end, v.startFrame + v.frames);
        ASSERT_GE(static_cast<std::int64_t>(samples.size()), end) << name(cue);
        float peak = 0;
        for (float s : samples) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.001f) << name(cue);
        EXPECT_LT(peak, 1.0f) << name(cue);
        // Whatever renderCue returns beyond the last voice's end must be exact silence.
        for (std::size_t i = static_cast<std::size_t>(end); i < samples.size(); ++i) {
            ASSERT_EQ(samples[i], 0.0f) << name(cue);
        }
    }
}

}  // namespace
}  // namespace lumora::app::synth
