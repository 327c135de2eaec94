#include "engine/core/DiskSize.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/walk/DiskMeasurement.h"

namespace kit = lumora::kit;

namespace {

TEST(DiskSize, TheCompleteFlagTakesPartInEqualityAndHashing) {
    kit::DiskSize read{4096, true}, partly{4096, false};
    EXPECT_NE(read, partly);
    EXPECT_EQ(read, (kit::DiskSize{4096, true}));
    std::unordered_set<kit::DiskSize> set{read, partly, kit::DiskSize{4096, true}};
    EXPECT_EQ(set.size(), 2u);

    kit::DiskMeasurement leaf{"/a", read, {}};
    EXPECT_TRUE(leaf.folders.empty());
}

}  // namespace
