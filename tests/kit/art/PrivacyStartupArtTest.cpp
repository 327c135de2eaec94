/*
 * Checks the shield picture and the startup picture as numbers, without painting them. A test asks
 * for the look at a given time, busy or at rest, and compares positions, radii, levels and
 * opacities with expected figures; 10 s serves as the still instant. Two tests stand apart: one
 * compares the bounds of the two shield outlines, the other looks up the symbol files.
 */
#include "app/kit/art/PrivacyArt.h"
#include "app/kit/art/StartupArt.h"
#include "app/kit/theme/Symbols.h"

#include <gtest/gtest.h>

namespace lumora::app::art {
namespace {

TEST(PrivacyArt, BadgesOrbitBehindOnTheFarSideAndInFrontOnTheNear) {
    const ShieldLook still = shieldLook(false, 10);
    struct Expected {
        double x, y, r;
        bool front;
    };
    // The figures fit x = 120 + 100 cos a, y = 128 + 34 sin a and radius = 13.5 + 1.5 sin a, with
    // the badges 120° apart: a is 225° for the camera, 345° for the microphone and 105° for the
    // folder. The folder alone has a positive sine, so it alone is in front.
    const Expected expected[3] = {{49.29, 103.96, 12.44, false},   // camera
                                  {216.59, 119.20, 13.11, false},  // microphone
                                  {94.12, 160.84, 14.95, true}};   // folder
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(still.badges[i].centre.x(), expected[i].x, 0.01) << i;
        EXPECT_NEAR(still.badges[i].centre.y(), expected[i].y, 0.01) << i;
        EXPECT_NEAR(still.badges[i].radius, expected[i].r, 0.01) << i;
        EXPECT_EQ(still.badges[i].front, expected[i].front) << i;
    }
    // A sine of exactly 0 (the camera at t = 0, on the orbit's right end) counts as near.
    const ShieldLook start = shieldLook(false, 0);
    EXPECT_TRUE(start.badges[0].front);
    EXPECT_NEAR(start.badges[0].radius, 13.5, 1e-9);
    // Busy, the orbit takes 3 s: half a turn later the camera is at its left end.
    EXPECT_NEAR(shieldLook(true, 1.5).badges[0].centre.x(), 20, 1e-9);
}

TEST(PrivacyArt, TheLiquidRocksAndItsBubblesRiseAndFade) {
    const ShieldLook still = shieldLook(false, 10);
    EXPECT_NEAR(still.waveStarts[0], 24, 1e-9);
    EXPECT_NEAR(still.waveStarts[1], -12, 1e-9);
    EXPECT_NEAR(still.level, 130.97, 0.005);
    EXPECT_NEAR(still.bubbles[0].centre.x(), 94.74, 0.005);
    // 46.67 above the base at 196, seven ninths of the 60 a whole rise covers, so the bubble is
    // already faint.
    EXPECT_NEAR(still.bubbles[0].centre.y(), 149.33, 0.005);
    EXPECT_NEAR(still.bubbles[0].opacity, 0.156, 0.0005);
    // Busy: the rocking is faster and twice as deep, the bubbles rise in 1.4 s.
    EXPECT_NEAR(shieldLook(true, 0.7).bubbles[0].centre.y(), 196 - 30, 1e-9);
    EXPECT_NEAR(shieldLook(true, 0.5235987755982988).level, 134, 1e-9);  // sin(3t) = 1
}

TEST(PrivacyArt, TheInnerFaceIsTheShieldShrunkAndLowered) {
    const QRectF outer = shieldOutline().boundingRect();
    const QRectF inner = shieldInnerOutline().boundingRect();
    // Shrunk about y = 120 first, then lowered by 4: an edge at 220 lands on 120 + 84 + 4 = 208.
    // Lowered first, it would move by 3.36 and miss the tolerance.
    EXPECT_NEAR(inner.top(), 120 + (outer.top() - 120) * 0.84 + 4, 1e-6);
    EXPECT_NEAR(inner.bottom(), 120 + (outer.bottom() - 120) * 0.84 + 4, 1e-6);
    EXPECT_NEAR(inner.width(), outer.width() * 0.84, 1e-6);
    EXPECT_NEAR(inner.center().x(), 120, 1e-6);
}

TEST(StartupArt, EachSwitchTurnsOnAndOffInItsThirdOfTheCycle) {
    struct Case {
        double t, k;
    };
    // The figures fit a cycle of 4.8 s whose turns take 0.288 s and ease out as a cube: 0.144 s
    // into the on turn the level is 1 − 0.5³ = 0.875, and 0.144 s into the off turn, which starts
    // at 2.4 s, it is 0.125.
    for (const Case& c : {Case{0, 0}, Case{0.144, 0.875}, Case{0.288, 1}, Case{1.5, 1},
                          Case{2.399, 1}, Case{2.544, 0.125}, Case{2.688, 0}, Case{4.7, 0}}) {
        EXPECT_NEAR(startupLook(false, c.t).rows[0].switchLevel, c.k, 1e-9) << c.t;
    }
    EXPECT_EQ(switchLevel(0.5), 1);  // half way is still fully on: the off turn starts there
}

TEST(StartupArt, TheStillPictureAndTheBusyOne) {
    const StartupLook still = startupLook(false, 10);
    for (std::size_t i : {0u, 1u}) {
        EXPECT_NEAR(still.rows[i].knobX, 174, 1e-9) << i;
        EXPECT_NEAR(still.rows[i].trackOpacity, 0.95, 1e-9) << i;
    }
    // At 10 s a cycle of 4.8 s stands at 0.083. Rows a third apart are then at 0.083, 0.417 and
    // 0.75, so the last one is past half way and off.
    EXPECT_NEAR(still.rows[2].knobX, 156, 1e-9);
    EXPECT_NEAR(still.rows[2].trackOpacity, 0.25, 1e-9);
    EXPECT_EQ(still.rows[2].top, 172);
    // The sine of 2π · 10 / 3.6. The two lines below follow from it as 50 + 4b and 0.14 − 0.04b.
    EXPECT_NEAR(still.bob, -0.9848, 0.0001);
    EXPECT_NEAR(still.buttonCentreY, 46.06, 0.005);
    EXPECT_NEAR(still.shadowOpacity, 0.1794, 0.0001);

    const StartupLook busy = startupLook(true, 10);
    EXPECT_NEAR(busy.rows[0].switchLevel, 1, 1e-9);
    EXPECT_NEAR(busy.rows[1].switchLevel, 0, 1e-9);
    EXPECT_NEAR(busy.rows[2].switchLevel, 0, 1e-9);
    EXPECT_NEAR(busy.buttonCentreY, 53.46, 0.005);
    EXPECT_NEAR(busy.waveStarts[0], 60, 1e-9);
    EXPECT_NEAR(busy.waveStarts[1], 60, 1e-9);
}

TEST(StartupArt, TheButtonsShadowIsLighterWhenTheButtonIsLow) {
    const StartupLook low = startupLook(false, 0.9);  // b = 1
    EXPECT_NEAR(low.shadowOpacity, 0.10, 1e-9);
    EXPECT_NEAR(low.buttonCentreY, 54, 1e-9);
    const StartupLook high = startupLook(false, 2.7);  // b = −1
    EXPECT_NEAR(high.shadowOpacity, 0.18, 1e-9);
    EXPECT_NEAR(high.buttonCentreY, 46, 1e-9);
}

TEST(PrivacyArt, EverySymbolTheArtDrawsIsBundled) {
    // The names are listed by hand, so a symbol added to either picture is checked once it is
    // added here too.
    for (const char* name :
         {"camera.fill", "mic.fill", "folder.fill", "hand.raised.fill", "power"}) {
        EXPECT_FALSE(symbolFile(QString::fromLatin1(name)).isEmpty()) << name;
    }
}

}  // namespace
}  // namespace lumora::app::art
