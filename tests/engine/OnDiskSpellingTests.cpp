/*
 * Checks that a path asked for in another case or Unicode form comes back as the disk spells it,
 * and that components already read are not read again. Both tests build real folders and compare
 * full paths; the second counts the reads recorded by an access probe.
 */
#include "engine/OnDiskSpelling.h"

#include <gtest/gtest.h>

#include <memory>

#include "TestFolder.h"

namespace kit = lumora::kit;

namespace {

TEST(OnDiskSpelling, RespellsMissingComponentsAsTheDiskStoresThem) {
    TestFolder t;
    t.folder("Users/x/Library/Caches");
    t.folder("Users/x/Logs");
    // "Logs" and "logs" can exist side by side only on a case-sensitive file system, which the two
    // cases about them need.
    t.folder("Users/x/logs");
    t.folder("Users/x/Cafe\xcc\x81");  // stored decomposed
    kit::OnDiskSpelling spelling;
    struct Case {
        std::string asked, answer;
    } cases[] = {
        {t.at("Users/x/library/caches"), t.at("Users/x/Library/Caches")},
        {t.at("Users/x/LIBRARY/Caches/"), t.at("Users/x/Library/Caches")},
        {t.at("Users/x/logs"), t.at("Users/x/logs")},  // exact name kept
        {t.at("Users/x/LOGS"), t.at("Users/x/Logs")},  // first in code-point order
        {t.at("Users/x/caf\xc3\xa9"), t.at("Users/x/Cafe\xcc\x81")},
        {t.at("Users/x/library/missing/Deeper"), t.at("Users/x/Library/missing/Deeper")},
        {t.at("users/nobody"), t.at("Users/nobody")},
        {"library/caches", "library/caches"},
        {"/", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(spelling.spelling(c.asked), c.answer) << c.asked;
}

TEST(OnDiskSpelling, ReadsEachAncestorFromTheDiskOnce) {
    TestFolder t;
    t.folder("Library/Caches/a");
    t.folder("Library/Caches/b");
    kit::OnDiskSpelling spelling;
    kit::TaskContext context{.probe = std::make_shared<kit::AccessProbe>()};
    spelling.spelling(t.at("library/caches/a"), context);
    std::size_t first = context.probe->recorded().size();
    EXPECT_EQ(context.probe->recorded().back(), t.at("Library/Caches/a"));

    EXPECT_EQ(spelling.spelling(t.at("library/caches/b"), context), t.at("Library/Caches/b"));
    EXPECT_EQ(context.probe->recorded().size(), first + 1);  // only the new last component
    // Asking for a path already answered must add no read.
    spelling.spelling(t.at("library/caches/a"), context);
    EXPECT_EQ(context.probe->recorded().size(), first + 1);
}

}  // namespace
