#include "app/kit/art/BubbleStream.h"
#include "support/WindowSettling.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTest>
#include <numbers>

namespace lumora::app {
namespace {

TEST(BubbleModel, EachPassAddsABubbleWithinTheRangesAndWaits140To240Ms) {
    BubbleModel model(7);
    for (int i = 0; i < 300; ++i) {
        const int pause = model.emitterPass(i * 0.001);  // all still alive
        EXPECT_GE(pause, 140);
        EXPECT_LE(pause, 240);
    }
    ASSERT_EQ(model.bubbles().size(), 300u);
    for (const Bubble& b : model.bubbles()) {
        EXPECT_GE(b.x, 0.12);
        EXPECT_LE(b.x, 0.88);
        EXPECT_GE(b.radius, 1.8);
        EXPECT_LE(b.radius, 3.6);
        EXPECT_GE(b.wobble, 0);
        EXPECT_LE(b.wobble, 2 * std::numbers::pi);
        EXPECT_GE(b.life, 0.9);
        EXPECT_LE(b.life, 1.4);
    }
}

TEST(BubbleModel, OnlyBubblesOlderThanTheirLifeArePruned) {
    BubbleModel model(1);
    model.emitterPass(0);
    const double life = model.bubbles().front().life;
    model.emitterPass(life);  // exactly at the end of its life: kept, but no longer drawn
    EXPECT_EQ(model.bubbles().size(), 2u);
    EXPECT_EQ(bubbleLook(model.bubbles().front(), life, 100), std::nullopt);
    model.emitterPass(life + 0.001);
    EXPECT_EQ(model.bubbles().size(), 2u);
    EXPECT_GT(model.bubbles().front().born, 0);
}

TEST(BubbleLook, RisesFromTheCanvasBottomFadingInThenOut) {
    const Bubble b{0.5, 10, 3, 0, 1};
    const auto atBirth = bubbleLook(b, 10, 200);
    ASSERT_TRUE(atBirth);
    EXPECT_DOUBLE_EQ(atBirth->cx, 100);
    EXPECT_DOUBLE_EQ(atBirth->cy, 46);
    EXPECT_DOUBLE_EQ(atBirth->r, 1.8);
    EXPECT_DOUBLE_EQ(atBirth->alpha, 0);

    const auto atHalf = bubbleLook(b, 10.5, 200);  // t = 0.5, e = 0.75
    ASSERT_TRUE(atHalf);
    EXPECT_NEAR(atHalf->cx, 100 + 3 * std::sin(2.5), 1e-9);
    EXPECT_NEAR(atHalf->cy, 46 - 46 * 0.75, 1e-9);
    EXPECT_NEAR(atHalf->r, 3 * (0.6 + 0.4 * 0.75), 1e-9);
    EXPECT_NEAR(atHalf->alpha, 0.5, 1e-9);

    const auto early = bubbleLook(b, 10.06, 200);  // half way through the 0.12 s fade-in
    ASSERT_TRUE(early);
    EXPECT_NEAR(early->alpha, 0.5 * 0.94, 1e-9);
    EXPECT_EQ(bubbleLook(b, 11, 200), std::nullopt);
}

TEST(BubbleStream, ActivatingEmitsAtOnceAndTogglingNeverRunsTwoEmitters) {
    BubbleStream stream;
    stream.setActive(true);
    EXPECT_EQ(stream.model().bubbles().size(), 1u);
    for (int i = 0; i < 20; ++i) {
        stream.setActive(false);
        EXPECT_EQ(stream.emitterCount(), 0);
        stream.setActive(true);
        EXPECT_EQ(stream.emitterCount(), 1);
    }
    stream.setActive(false);
    const std::size_t inFlight = stream.model().bubbles().size();
    QTest::qWait(300);  // no emitter: nothing is added or removed
    EXPECT_EQ(stream.model().bubbles().size(), inFlight);
    EXPECT_TRUE(stream.hasBubbles());
}

// The drawing is redrawn every frame while bubbles rise and no longer once the last has faded,
// though the expired ones stay listed until the next pass.
TEST(BubbleStream, RisesUntilTheLastBubbleHasFadedThenRests) {
    BubbleStream stream;
    EXPECT_FALSE(stream.rising());
    stream.setActive(true);
    EXPECT_TRUE(stream.rising());
    stream.setActive(false);
    EXPECT_TRUE(stream.rising());  // the bubble just born still rises
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(testing::waitUntil([&] { return !stream.rising(); }));
    EXPECT_GE(waited.elapsed(), 800);  // a bubble lives 0.9 s at least
    EXPECT_TRUE(stream.hasBubbles());
    stream.setActive(true);
    EXPECT_TRUE(stream.rising());
}

}  // namespace
}  // namespace lumora::app
