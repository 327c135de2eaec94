/*
 * Checks that a path is respelled component by component as the disk stores it, and that what was
 * learned is kept in the object between calls. The second test relies on reusing one object and
 * counts probe records to see which lookups reached the disk.
 */
#include "engine/core/OnDiskSpelling.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/TempTree.h"

namespace engine = lumora::engine;

namespace {

TEST(OnDiskSpelling, RespellsMissingComponentsAsTheDiskStoresThem) {
    lumora::testing::TempTree t;
    t.folder("Users/x/Library/Caches");
    t.folder("Users/x/Logs");
    // Needs a case-sensitive file system to be a second folder. "Logs" sorts before "logs", so
    // "LOGS" resolves to it.
    t.folder("Users/x/logs");
    // Asked for with a single precomposed character, the folder is still found, and the answer
    // carries the stored bytes.
    t.folder("Users/x/Cafe\xcc\x81");  // stored decomposed
    engine::OnDiskSpelling spelling;
    struct Case {
        std::string asked, answer;
    } cases[] = {
        {t.path("Users/x/library/caches"), t.path("Users/x/Library/Caches")},
        {t.path("Users/x/LIBRARY/Caches/"), t.path("Users/x/Library/Caches")},
        {t.path("Users/x/logs"), t.path("Users/x/logs")},  // exact name kept
        {t.path("Users/x/LOGS"), t.path("Users/x/Logs")},  // first in code-point order
        {t.path("Users/x/caf\xc3\xa9"), t.path("Users/x/Cafe\xcc\x81")},
        {t.path("Users/x/library/missing/Deeper"), t.path("Users/x/Library/missing/Deeper")},
        {t.path("users/nobody"), t.path("Users/nobody")},
        {"library/caches", "library/caches"},
        {"/", "/"},
    };
    // From the first component without a match, the rest stays as asked.
    for (const Case& c : cases) EXPECT_EQ(spelling.spelling(c.asked), c.answer) << c.asked;
}

TEST(OnDiskSpelling, ReadsEachAncestorFromTheDiskOnce) {
    lumora::testing::TempTree t;
    t.folder("Library/Caches/a");
    t.folder("Library/Caches/b");
    engine::OnDiskSpelling spelling;
    engine::TaskContext context{.probe = std::make_shared<engine::AccessProbe>()};
    spelling.spelling(t.path("library/caches/a"), context);
    // Taken as a baseline because the number of ancestors depends on where the temporary tree
    // lies.
    std::size_t first = context.probe->recorded().size();
    EXPECT_EQ(context.probe->recorded().back(), t.path("Library/Caches/a"));

    EXPECT_EQ(spelling.spelling(t.path("library/caches/b"), context), t.path("Library/Caches/b"));
    EXPECT_EQ(context.probe->recorded().size(), first + 1);  // only the new last component
    spelling.spelling(t.path("library/caches/a"), context);
    EXPECT_EQ(context.probe->recorded().size(), first + 1);
}

}  // namespace
