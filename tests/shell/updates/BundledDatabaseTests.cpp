// The shipped rules database at start-up: which resource is opened, and the failure texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/updates/BundledDatabase.h"
#include "app/shell/window/MainBundle.h"
#include "engine/rules/Database.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using lumora::testing::TempTree;

// A damaged file is there but cannot be read as a database, which must be told apart from one that
// is absent.
enum class File { absent, shipped, damaged };

struct Case {
    const char* name;
    File rulesDat, databaseSqlite;
    // What is expected: rules from rules.dat, rules from database.sqlite, a file that was found
    // but would not open, or no file at all.
    enum { protectedRules, plainRules, failure, missing } outcome;
};

// The third case settles the order: a damaged rules.dat ends the search although a good
// database.sqlite lies beside it. The plain file is tried only when rules.dat is absent.
TEST(BundledDatabase, OpensRulesDatFirstAndStopsAtItsFailure) {
    const std::vector<Case> cases = {
        {"both", File::shipped, File::shipped, Case::protectedRules},
        {"only the plain database", File::absent, File::shipped, Case::plainRules},
        {"a damaged rules.dat beside a good one", File::damaged, File::shipped, Case::failure},
        {"a damaged database.sqlite alone", File::absent, File::damaged, Case::failure},
        {"neither", File::absent, File::absent, Case::missing},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so files from the case before cannot be found.
        TempTree tree;
        for (auto [name, file] :
             {std::pair{"rules.dat", c.rulesDat}, std::pair{"database.sqlite", c.databaseSqlite}}) {
            if (file == File::shipped)
                std::filesystem::copy_file(std::string(LUMORA_RESOURCES_DIR) + "/" + name,
                                           tree.path(name));
            // Opens like an SQLite header, but that header has a zero byte after the "3" where
            // this text has a space, so the content is not a valid database.
            if (file == File::damaged) tree.file(name, "SQLite format 3 but not really");
        }
        BundledDatabase outcome = loadBundledDatabase(MainBundle{"/x/lumora", tree.root(), {}, {}});
        switch (c.outcome) {
            case Case::protectedRules:
            case Case::plainRules:
                ASSERT_TRUE(outcome.database) << c.name;
                // Only a database read from the plain source keeps that source.
                EXPECT_EQ(outcome.database->source() != nullptr, c.outcome == Case::plainRules)
                    << c.name;
                EXPECT_EQ(outcome.failureReason(), "") << c.name;
                break;
            case Case::failure:
                EXPECT_FALSE(outcome.database) << c.name;
                // Guards the dereferences of the optional below.
                ASSERT_TRUE(outcome.failure) << c.name;
                EXPECT_FALSE(outcome.failure->empty()) << c.name;
                EXPECT_EQ(outcome.failureReason(), *outcome.failure);
                break;
            // An absent resource leaves both members empty, yet failureReason() still gives a
            // text; code that looks at `failure` alone would miss this case.
            case Case::missing:
                EXPECT_FALSE(outcome.database);
                EXPECT_FALSE(outcome.failure);
                EXPECT_EQ(outcome.failureReason(),
                          "rules.dat / database.sqlite is not in the app bundle");
                break;
        }
    }
}

}  // namespace
