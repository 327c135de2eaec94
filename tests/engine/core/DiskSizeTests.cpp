/*
 * Checks that equal byte counts with different complete flags stay distinct values, also as keys
 * of a hash set.
 */
#include "engine/core/DiskSize.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/walk/DiskMeasurement.h"

namespace engine = lumora::engine;

namespace {

TEST(DiskSize, TheCompleteFlagTakesPartInEqualityAndHashing) {
    engine::DiskSize read{4096, true}, partly{4096, false};
    EXPECT_NE(read, partly);
    EXPECT_EQ(read, (engine::DiskSize{4096, true}));
    // The third element equals the first, so two remain.
    std::unordered_set<engine::DiskSize> set{read, partly, engine::DiskSize{4096, true}};
    EXPECT_EQ(set.size(), 2u);

    engine::DiskMeasurement leaf{"/a", read, {}};
    EXPECT_TRUE(leaf.folders.empty());
}

}  // namespace
