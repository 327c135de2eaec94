// The sample of test mode gives every junk category something to find.
#include <set>

#include "WindowFixture.h"
#include "engine/junk/JunkScanEngine.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using namespace lumora::kit;

TEST_F(WindowFixture, TheSampleHasFindingsInEveryJunkCategory) {
    start();
    std::optional<ScanEnvironment> environment;
    app->model()->scanEnvironment([&](ScanEnvironment env) { environment = std::move(env); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return environment.has_value(); }, 20'000));
    JunkScanEngine::Sources sources;
    sources.mountedImages = [](std::stop_token) { return std::unordered_set<std::string>{}; };
    JunkScanEngine engine(JunkScanEngine::defaultScanners(sources));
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
