/*
 * Checks the numbers that folderLook and appsLook give for an art time, without painting anything.
 * Most times are quarters of a period, where a sine is 0 or at a peak, so one sample pins both the
 * amplitude and the period. Comparisons allow 1e-9 where the sine may leave a rounding error.
 */
#include "app/kit/art/AppsArt.h"
#include "app/kit/art/FolderArt.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

TEST(FolderArt, TheGlassRestsAtRestAndTracesAFigureOfEightWhenBusy) {
    for (double t : {0.0, 0.55, 3.3, 10.0}) {
        const FolderLook resting = folderLook(false, t);
        EXPECT_EQ(resting.glassShift, QPointF(0, 0)) << t;
        EXPECT_EQ(resting.glassTilt, 0) << t;
    }
    const FolderLook quarter = folderLook(true, 0.55);  // θ = π/2
    EXPECT_NEAR(quarter.glassShift.x(), 11, 1e-9);
    EXPECT_NEAR(quarter.glassShift.y(), 0, 1e-9);
    EXPECT_NEAR(quarter.glassTilt, 6, 1e-9);
    const FolderLook half = folderLook(true, 1.1);
    EXPECT_NEAR(half.glassShift.x(), 0, 1e-9);
    EXPECT_NEAR(half.glassShift.y(), 0, 1e-9);
    EXPECT_NEAR(half.glassTilt, 0, 1e-9);
    // The vertical shift runs at twice the angle: sin 2θ peaks here, yet is zero at θ = π/2 above.
    const FolderLook eighth = folderLook(true, 0.275);  // θ = π/4: the loop's lower lobe
    EXPECT_NEAR(eighth.glassShift.y(), 6, 1e-9);
}

TEST(FolderArt, TheFrontSheetBobsAtItsVariantsPeriod) {
    EXPECT_EQ(folderLook(false, 0).sheetDrop, 0);
    EXPECT_NEAR(folderLook(false, 10).sheetDrop, 0, 1e-9);  // the still picture
    // 1.25 s is a quarter of the resting period of 5 s, so 10 s ends two whole turns.
    EXPECT_NEAR(folderLook(false, 1.25).sheetDrop, 5, 1e-9);
    EXPECT_NEAR(folderLook(true, 0.4).sheetDrop, 5, 1e-9);
    EXPECT_NEAR(folderLook(true, 1.2).sheetDrop, -5, 1e-9);
}

TEST(AppsArt, DashesMarchOnlyWhenBusy) {
    for (double t : {0.0, 0.25, 7.0}) EXPECT_EQ(appsLook(false, t).dashPhase, 0) << t;
    EXPECT_DOUBLE_EQ(appsLook(true, 0.25).dashPhase, 6);  // half a 12-unit dash period
    // The phase grows by 24 units a second and is not wrapped at 12.
    EXPECT_DOUBLE_EQ(appsLook(true, 2).dashPhase, 48);
}

TEST(AppsArt, TheFloatingTileAndItsShadowMoveTogether) {
    const AppsLook low = appsLook(false, 0.9);  // a quarter of 3.6 s
    EXPECT_NEAR(low.tileDrop, 5, 1e-9);
    EXPECT_NEAR(2 * low.shadowHalfWidth, 50, 1e-9);
    const AppsLook high = appsLook(true, 0.9);  // three quarters of 1.2 s
    EXPECT_NEAR(high.tileDrop, -5, 1e-9);
    // The shadow's half width goes from 25 under the lowest tile to 35 under the highest.
    EXPECT_NEAR(high.shadowHalfWidth, 35, 1e-9);
    // 10 s is no whole number of 3.6 s periods, so the tile is off its middle here.
    EXPECT_NEAR(appsLook(false, 10).tileDrop, 5 * std::sin(2 * std::numbers::pi * 10 / 3.6), 1e-9);
}

}  // namespace
}  // namespace lumora::app::art
