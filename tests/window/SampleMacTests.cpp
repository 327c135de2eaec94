// The sample of test mode gives every junk category something to find.
#include <set>

#include "WindowFixture.h"
#include "engine/junk/AfterRemovalScanner.h"
#include "engine/junk/AppCachesScanner.h"
#include "engine/junk/BrokenLoginItemsScanner.h"
#include "engine/junk/InstallersScanner.h"
#include "engine/junk/JunkScanEngine.h"
#include "engine/junk/LeftoversScanner.h"
#include "engine/junk/LibraryCategoryScanners.h"
#include "engine/junk/UserCachesScanner.h"
#include "engine/junk/XcodeJunkScanner.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using namespace lumora::kit;

TEST_F(WindowFixture, TheSampleHasFindingsInEveryJunkCategory) {
    start();
    std::optional<ScanEnvironment> environment;
    app->model()->scanEnvironment([&](ScanEnvironment env) { environment = std::move(env); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return environment.has_value(); }, 20'000));
    JunkScanEngine engine(
        {std::make_shared<UserCachesScanner>(), std::make_shared<AppCachesScanner>(),
         std::make_shared<InstallersScanner>(
             [](std::stop_token) { return std::unordered_set<std::string>{}; }),
         std::make_shared<XcodeJunkScanner>(), std::make_shared<UserLogsScanner>(),
         std::make_shared<LeftoversScanner>(), std::make_shared<AfterRemovalScanner>(),
         std::make_shared<SystemLogsScanner>(), std::make_shared<SystemCachesScanner>(),
         std::make_shared<BrokenLoginItemsScanner>()});
    std::vector<JunkCategory> found = engine.scan(*environment, [](const auto&) {});
    std::set<std::string_view> categories;
    for (const JunkCategory& category : found) {
        categories.insert(rawValue(category.id));
        for (const JunkEntry& entry : category.entries) EXPECT_GT(entry.size, 0);
    }
    for (JunkCategoryID id : allJunkCategoryIDs)
        EXPECT_TRUE(categories.count(rawValue(id))) << rawValue(id) << " found nothing";
}

}  // namespace
