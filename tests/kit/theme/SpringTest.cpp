/*
 * Checks the theme's springs both as numbers and as the easing curves made from them. Each table
 * row ties a spring to its curve function and to the overshoot its damping implies, so the
 * calculated overshoot and the sampled peak are held to the same figure. Further tests cover the
 * order of the springs by bounce, the sharing of curve objects, and the plain ease curves.
 */
#include "app/kit/theme/Spring.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

struct SpringRow {
    const char* name;
    Spring spring;
    const QEasingCurve& (*curve)();
    // For themeBounce, ζ = 0.6 gives √(1−0.36) = 0.8 and exp(−0.6π/0.8) ≈ 0.0948, so the curve
    // peaks at about 1.0948.
    double overshoot;  // exp(−ζπ/√(1−ζ²))
};

const SpringRow springs[] = {
    {"themeSpring", themeSpring, themeSpringCurve, 0.01110},
    {"themeBounce", themeBounce, themeBounceCurve, 0.09479},
    {"themeSettle", themeSettle, themeSettleCurve, 0.00153},
};

TEST(Spring, ResponsesAndDampingAreTheTheme) {
    EXPECT_DOUBLE_EQ(themeSpring.response, 0.45);
    EXPECT_DOUBLE_EQ(themeSpring.dampingFraction, 0.82);
    EXPECT_DOUBLE_EQ(themeBounce.response, 0.35);
    EXPECT_DOUBLE_EQ(themeBounce.dampingFraction, 0.6);
    EXPECT_DOUBLE_EQ(themeSettle.response, 0.55);
    EXPECT_DOUBLE_EQ(themeSettle.dampingFraction, 0.9);
}

TEST(Spring, CurvesStartAtZeroEndAtOneAndOvershootAsTheirDampingGives) {
    for (const SpringRow& row : springs) {
        SCOPED_TRACE(row.name);
        const QEasingCurve& curve = row.curve();
        EXPECT_EQ(curve.valueForProgress(0), 0);
        EXPECT_EQ(curve.valueForProgress(1), 1);
        EXPECT_NEAR(row.spring.overshoot(), row.overshoot, 1e-4);
        double peak = 0;
        // The peak is searched on a grid of 10001 points and can fall between two of them, hence
        // the wider tolerance in the next check.
        for (int i = 0; i <= 10000; ++i) peak = std::max(peak, curve.valueForProgress(i / 1e4));
        EXPECT_NEAR(peak - 1, row.overshoot, 2e-4);
        // Settled: within 0.1 % for the last part of the run, so the snap to 1 is invisible.
        EXPECT_NEAR(curve.valueForProgress(0.999), 1, 1e-3);
        EXPECT_GT(durationMs(row.spring), 0);
    }
}

TEST(Spring, BounceOvershootsMostSettleLeast) {
    EXPECT_GT(themeBounce.overshoot(), themeSpring.overshoot());
    EXPECT_GT(themeSpring.overshoot(), themeSettle.overshoot());
    EXPECT_LT(themeSettle.overshoot(), 0.002);  // hardly overshooting
}

TEST(Spring, CurvesAreMadeOnceAndShared) {
    // Compares addresses, not values: the functions return references, and repeated calls must
    // give the same object.
    EXPECT_EQ(&themeSpringCurve(), &themeSpringCurve());
    EXPECT_EQ(&themeBounceCurve(), &themeBounceCurve());
}

}  // namespace
}  // namespace lumora::app

#include "app/kit/theme/Timing.h"

namespace lumora::app {
namespace {

TEST(TimingCurves, EaseInOutIsSymmetricEaseOutStartsFast) {
    EXPECT_EQ(easeInOutCurve().valueForProgress(0), 0);
    EXPECT_EQ(easeInOutCurve().valueForProgress(1), 1);
    EXPECT_NEAR(easeInOutCurve().valueForProgress(0.5), 0.5, 1e-6);
    // Symmetry about the midpoint means the values at t and 1 − t add up to 1.
    EXPECT_NEAR(easeInOutCurve().valueForProgress(0.25) + easeInOutCurve().valueForProgress(0.75),
                1, 1e-6);
    // A linear curve would give 0.25 here, so 0.35 requires a clearly fast start.
    EXPECT_GT(easeOutCurve().valueForProgress(0.25), 0.35);
    EXPECT_EQ(easeOutCurve().valueForProgress(1), 1);
}

}  // namespace
}  // namespace lumora::app
