// A home with several installed applications (helpers, extensions, application groups, launch
// jobs) beside the remains of removed ones: the leftover scanners must report exactly the
// remains, alone and within the whole scan. Anything more would delete an installed
// application's data.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "JunkFixture.h"
#include "engine/junk/AfterRemovalScanner.h"
#include "engine/junk/JunkScanEngine.h"
#include "engine/junk/LeftoversScanner.h"

namespace lumora::engine {
namespace {

using testing::JunkFixture;

std::set<std::string> reported(const JunkCategory& category) {
    std::set<std::string> paths;
    for (const JunkEntry& leaf : category.leaves()) paths.insert(leaf.url);
    return paths;
}

// The same path, or one inside the other.
bool overlaps(const std::string& a, const std::string& b) {
    return a == b || a.starts_with(b + "/") || b.starts_with(a + "/");
}

class InstalledApplicationsSafetyTest : public ::testing::Test {
  protected:
    JunkFixture fixture_;
    ScanEnvironment env_ = fixture_.environment();
};

TEST_F(InstalledApplicationsSafetyTest, TheInventoryHoldsTheInstalledApplications) {
    ASSERT_EQ(env_.inventory.apps().size(), 5u);
}

TEST_F(InstalledApplicationsSafetyTest, LeftoversAreExactlyTheRemovedApplicationsItems) {
    LeftoversScanner scanner(JunkCategoryID::leftovers, fixture_.signatures());
    EXPECT_EQ(reported(scanner.scan(env_, {}, {})),
              std::set<std::string>(fixture_.leftovers().begin(), fixture_.leftovers().end()));
}

TEST_F(InstalledApplicationsSafetyTest, AfterRemovalKeepsWhatInstalledApplicationsUse) {
    AfterRemovalScanner scanner(JunkCategoryID::afterRemoval, fixture_.signatures());
    EXPECT_EQ(
        reported(scanner.scan(env_, {}, {})),
        std::set<std::string>(fixture_.afterRemoval().begin(), fixture_.afterRemoval().end()));
}

TEST_F(InstalledApplicationsSafetyTest, TheWholeScanReportsNoInstalledItemAsRemains) {
    JunkScanEngine engine(JunkScanEngine::defaultScanners(fixture_.sources()));
    std::set<std::string> remains;
    for (const JunkCategory& category : engine.scan(env_, [](const auto&) {}))
        if (category.id == JunkCategoryID::leftovers || category.id == JunkCategoryID::afterRemoval)
            remains.merge(reported(category));

    for (const std::string& installed : fixture_.installedItems())
        for (const std::string& path : remains)
            EXPECT_FALSE(overlaps(installed, path))
                << fixture_.shown(path) << " removes " << fixture_.shown(installed);
    std::set<std::string> expected(fixture_.leftovers().begin(), fixture_.leftovers().end());
    expected.insert(fixture_.afterRemoval().begin(), fixture_.afterRemoval().end());
    EXPECT_EQ(remains, expected);
}

}  // namespace
}  // namespace lumora::engine
