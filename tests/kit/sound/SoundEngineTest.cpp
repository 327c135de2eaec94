// The engine around the synthesiser: the on/off setting, starting the output on the first play
// and again after a failed start, the sample rate it takes from the device, and rendering
// through the output's callback.
#include "kit/sound/FakeAudioOutput.h"

#include "app/kit/sound/AudioSinkOutput.h"
#include "app/kit/sound/SoundEngine.h"
#include "app/kit/sound/SoundPlayer.h"
#include "support/WindowSettling.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

namespace lumora::app {
namespace {

using testing::engineOn;
using testing::FakeDevice;

TEST(SoundEngine, SwitchedOffItNeitherStartsNorQueues) {
    // The fake output keeps a reference to this device, so the device is declared before the
    // engine and outlives it. The other tests on a fake device keep the same order.
    FakeDevice device;
    auto engine = engineOn(device);
    engine->enabled().store(false);
    engine->play(SoundCue::success);
    EXPECT_EQ(device.starts, 0);
    EXPECT_TRUE(engine->snapshot().voices.empty());
    engine->enabled().store(true);
    engine->play(SoundCue::success);
    // success queues eight voices, so a count of 8 also shows that the play made while switched
    // off was not held back; with it there would be 16.
    EXPECT_EQ(engine->snapshot().voices.size(), 8u);
}

TEST(SoundEngine, FirstPlayStartsTheOutputOnce) {
    FakeDevice device;
    auto engine = engineOn(device);
    EXPECT_EQ(device.starts, 0);  // created stopped
    engine->play(SoundCue::checkOn);
    engine->play(SoundCue::checkOff);
    // The second play finds the output already running and does not ask it to start again.
    EXPECT_EQ(device.starts, 1);
    const synth::State state = engine->snapshot();
    ASSERT_EQ(state.voices.size(), 2u);
    // At 48 kHz the lead of 240 frames is 5 ms, and the length of 2880 frames is 0.06 s.
    EXPECT_EQ(state.voices[0].startFrame, 240);
    EXPECT_EQ(state.voices[0].frames, 2880);
    EXPECT_DOUBLE_EQ(state.voices[0].volume, 0.096);
}

// A play that finds the output stopped asks it to start, whatever came of earlier requests, and
// its voices stay queued even if the start fails.
TEST(SoundEngine, AFailedStartKeepsTheVoicesAndIsTriedAgain) {
    FakeDevice device;
    device.startWorks = false;
    auto engine = engineOn(device);
    engine->play(SoundCue::notice);
    engine->play(SoundCue::failure);
    EXPECT_EQ(device.starts, 2);
    EXPECT_EQ(engine->snapshot().voices.size(), 2u);
    device.startWorks = true;
    engine->play(SoundCue::tap);
    engine->play(SoundCue::tap);
    // The third play starts the output successfully; the fourth sees it running, so the count
    // stays at 3 instead of reaching 4.
    EXPECT_EQ(device.starts, 3);
}

TEST(SoundEngine, VoicesAreScheduledFromTheRenderedFrame) {
    FakeDevice device;
    auto engine = engineOn(device);
    engine->play(SoundCue::checkOn);
    device.pull(1000);
    EXPECT_EQ(engine->snapshot().frame, 1000);
    engine->play(SoundCue::checkOn);
    // The first voice lasts until frame 240 + 2880 = 3120 and is still listed, so the new one is
    // at the back. It starts at the 1000 frames already rendered plus the lead of 240.
    EXPECT_EQ(engine->snapshot().voices.back().startFrame, 1240);
    // This brings the frame to 11000, past the later voice's end at 1240 + 2880 = 4120, so both
    // voices are dropped.
    device.pull(10000);
    EXPECT_TRUE(engine->snapshot().voices.empty());
}

TEST(SoundEngine, TakesTheDeviceRateOrFallsBackTo48k) {
    struct Row {
        double deviceRate;
        double used;
        std::int64_t checkOnFrames;
    };
    // A voice's length follows the rate in use: 0.06 s is 2646 frames at 44100 and 2880 at 48000.
    // Zero and negative rates both select the fallback.
    for (const Row& row : {Row{44100, 44100, 2646}, Row{0, 48000, 2880}, Row{-1, 48000, 2880}}) {
        FakeDevice device;
        device.sampleRate = row.deviceRate;
        auto engine = engineOn(device);
        EXPECT_EQ(engine->sampleRate(), row.used);
        engine->play(SoundCue::checkOn);
        EXPECT_EQ(engine->snapshot().voices.front().frames, row.checkOnFrames);
    }
}

TEST(SoundPlayer, SettingAndCuesReachTheEngine) {
    FakeDevice device;
    SoundPlayer player(engineOn(device));
    QSignalSpy changes(&player, &SoundPlayer::enabledChanged);
    EXPECT_TRUE(player.enabled());
    player.setEnabled(true);
    // Setting the value it already has emits no signal; the later change to false emits one.
    EXPECT_EQ(changes.count(), 0);
    player.setEnabled(false);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(player.engine().enabled().load());
    player.play(SoundPlayer::Failure);
    EXPECT_TRUE(player.engine().snapshot().voices.empty());
    player.setEnabled(true);
    player.play(SoundPlayer::Failure);
    player.play(static_cast<SoundPlayer::Cue>(12));  // not a cue
    // Exactly one voice remains: the Failure played while off was dropped, and the out-of-range
    // cue added nothing.
    ASSERT_EQ(player.engine().snapshot().voices.size(), 1u);
    EXPECT_EQ(player.engine().snapshot().voices[0].frequency, 392);
}

TEST(AudioSinkOutput, FramesCarryTheMasterGainOnEveryChannel) {
    const std::vector<float> mono{0.5f, -1.0f, 2.0f};
    QAudioFormat stereoFloat;
    stereoFloat.setSampleRate(48000);
    stereoFloat.setChannelCount(2);
    stereoFloat.setSampleFormat(QAudioFormat::Float);
    std::vector<float> floats(6);
    writeFrames(mono, stereoFloat, reinterpret_cast<char*>(floats.data()));
    // The gain is 0.8 and a mono sample is repeated for both channels, so 3 samples fill 6 floats.
    // Float output is not clipped: 2.0 becomes 1.6.
    EXPECT_EQ(floats, (std::vector<float>{0.4f, 0.4f, -0.8f, -0.8f, 1.6f, 1.6f}));

    QAudioFormat monoShort = stereoFloat;
    monoShort.setChannelCount(1);
    monoShort.setSampleFormat(QAudioFormat::Int16);
    std::vector<qint16> shorts(3);
    writeFrames(mono, monoShort, reinterpret_cast<char*>(shorts.data()));
    // Samples are scaled by 32767 and cut toward zero: 0.5 × 0.8 × 32767 = 13106.8 gives 13106,
    // and −26213.6 gives −26213.
    EXPECT_EQ(shorts, (std::vector<qint16>{13106, -26213, 32767}));  // beyond full scale: clipped
}

TEST(AudioSinkOutput, WithoutADeviceItStaysSilent) {
    AudioSinkOutput output;
    if (output.hasDevice()) GTEST_SKIP() << "this machine has an audio output";
    EXPECT_LE(output.sampleRate(), 0);
    output.setRender([](std::span<float* const>, std::size_t) {});
    output.start();
    EXPECT_FALSE(output.isRunning());
    SoundEngine engine(std::make_unique<AudioSinkOutput>());
    EXPECT_EQ(engine.sampleRate(), 48000);
    engine.play(SoundCue::click);
    // click still queues its two voices although the output could not start.
    EXPECT_EQ(engine.snapshot().voices.size(), 2u);
}

TEST(AudioSinkOutput, WithADeviceItRendersOnItsOwnThread) {
    auto output = std::make_unique<AudioSinkOutput>();
    if (!output->hasDevice()) GTEST_SKIP() << "this machine has no audio output";
    // The engine takes ownership of the output here, so hasDevice() has to be asked before the
    // move.
    SoundEngine engine(std::move(output));
    EXPECT_GT(engine.sampleRate(), 0);
    engine.play(SoundCue::checkOn);
    // The device pulls buffers on the output's thread until the voice has played out.
    EXPECT_TRUE(testing::waitUntil([&] { return engine.snapshot().voices.empty(); }));
    EXPECT_GT(engine.snapshot().frame, 3120);
}

}  // namespace
}  // namespace lumora::app
