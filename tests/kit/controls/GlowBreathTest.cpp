// The primary button's glow eases in and out between its two looks every 1.6 s while animations
// run, eases to a new look from wherever it is when the button is disabled or animations stop,
// says only changes a user can see, and stands still while its button is hidden.
#include "app/kit/controls/GlowBreath.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace lumora::app {
namespace {

constexpr double frame = 1.0 / 30;
// One step of the shown opacity, and of the scale of a glow 200 points wide at one pixel a point.
constexpr double opacityStep = 1.0 / 64;
constexpr double scaleStep = 2.0 / 200;

struct Breath {
    double now = 100;
    GlowBreath glow{[this] { return now; }, nullptr};

    // Made as QML makes it: its properties first, then the breath begins.
    explicit Breath(bool live = true) {
        glow.classBegin();
        glow.setWidth(200);
        glow.setRatio(1);
        glow.setAnimationsLive(live);
        glow.componentComplete();
    }
    // Ticks frame by frame until `seconds` have passed.
    void runFor(double seconds) {
        const double end = now + seconds;
        while (now + frame <= end + 1e-9) {
            now += frame;
            glow.tick();
        }
        now = end;
        glow.tick();
    }
};

TEST(GlowBreath, BreathesBetweenItsLooksEasedInAndOut) {
    Breath b;
    struct Row {
        double at, opacity, scale;
    };
    // From the dim look to the bright one and back; half way in time is half way in look, and
    // a tenth of the way in time barely moves it (eased, not linear).
    const Row rows[] = {{0, 0.28, 0.94},    {0.8, 0.415, 0.99}, {1.6, 0.55, 1.04},
                        {2.4, 0.415, 0.99}, {3.2, 0.28, 0.94},  {3.36, 0.28, 0.94},
                        {4.0, 0.415, 0.99}};
    double at = 0;
    for (const Row& row : rows) {
        b.runFor(row.at - at);
        at = row.at;
        EXPECT_NEAR(b.glow.opacity(), row.opacity, opacityStep) << row.at << " s";
        EXPECT_NEAR(b.glow.scale(), row.scale, scaleStep) << row.at << " s";
    }
}

TEST(GlowBreath, SaysOnlyChangesThatShow) {
    Breath b;
    QSignalSpy changes(&b.glow, &GlowBreath::shownChanged);
    double opacity = b.glow.opacity(), scale = b.glow.scale();
    int seen = 0;
    QObject::connect(&b.glow, &GlowBreath::shownChanged, [&] {
        EXPECT_TRUE(b.glow.opacity() != opacity || b.glow.scale() != scale);
        opacity = b.glow.opacity();
        scale = b.glow.scale();
        ++seen;
    });
    b.runFor(1.6);
    // 48 frames; the opacity takes 17 steps and the scale 10 on the way.
    EXPECT_GT(seen, 10);
    EXPECT_LE(seen, 27);
    EXPECT_EQ(changes.count(), seen);
}

TEST(GlowBreath, ADisabledButtonsGlowFadesOutAndStoppedAnimationsLeaveTheStillLook) {
    Breath b;
    b.runFor(0.8);
    b.glow.setEnabled(false);
    b.runFor(0.8);
    EXPECT_GT(b.glow.opacity(), 0);  // still easing out
    b.runFor(0.8);
    EXPECT_EQ(b.glow.opacity(), 0);
    EXPECT_TRUE(b.glow.ticking());  // the scale goes on breathing

    b.glow.setEnabled(true);
    b.glow.setAnimationsLive(false);
    b.runFor(1.6);
    EXPECT_NEAR(b.glow.opacity(), 0.4, opacityStep / 2);
    EXPECT_NEAR(b.glow.scale(), 1.0, scaleStep / 2);
    EXPECT_FALSE(b.glow.ticking());
}

TEST(GlowBreath, StandsStillWhileHiddenAndGoesOnInStepWithItsBreath) {
    Breath b;
    b.runFor(1.6);  // bright, on the way back
    b.glow.setRunning(false);
    EXPECT_FALSE(b.glow.ticking());
    // At 10 s five more turns have passed: the last, at 9.6 s, heads bright from the dim look it
    // stood at, and the breath keeps its beat (bright at 11.2 s, half way back at 12 s).
    b.now += 10 - 1.6;
    b.glow.setRunning(true);
    EXPECT_TRUE(b.glow.ticking());
    EXPECT_NEAR(b.glow.opacity(), 0.28 + 0.27 * 0.1, 2 * opacityStep);
    b.runFor(1.2);
    EXPECT_NEAR(b.glow.opacity(), 0.55, opacityStep);
    b.runFor(0.8);
    EXPECT_NEAR(b.glow.opacity(), 0.415, opacityStep);

    // Hidden over an odd number of turns it comes back mid-breath too: at 4.9 s it left the
    // bright look at 4.8 s and is half way down at 5.6 s.
    Breath odd;
    odd.runFor(1.6);
    odd.glow.setRunning(false);
    odd.now += 4.9 - 1.6;
    odd.glow.setRunning(true);
    EXPECT_NEAR(odd.glow.opacity(), 0.55, 2 * opacityStep);
    odd.runFor(0.7);
    EXPECT_NEAR(odd.glow.opacity(), 0.415, opacityStep);
}

}  // namespace
}  // namespace lumora::app
