// Removal requests are cut so that the largest answer the helper can give fits in one frame.
#include <gtest/gtest.h>

#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/RemovalBatch.h"
#include "platform/Text.h"

namespace {

using namespace lumora::helper_protocol;

// The helper's answer with every path failed under the longest text it may send.
std::size_t worstAnswer(const std::vector<std::string>& paths) {
    RemovalFailures failures;
    for (const auto& p : paths)
        failures[p] = std::string(RemovalBatch::maximumFailureTextSize, '\\');
    std::optional<std::string> json = encodeReply({~0ull, failures});
    return json ? json->size() : ~std::size_t{0};
}

TEST(RemovalBatchTest, RunsKeepTheOrderAndTheirLargestAnswersFit) {
    struct Case {
        const char* name;
        std::vector<std::string> paths;
        std::size_t runs;
    };
    std::vector<std::string> many, escaped, mixed;
    for (int i = 0; i < 5000; ++i) many.push_back("/Library/Caches/item-" + std::to_string(i));
    for (int i = 0; i < 400; ++i)
        escaped.push_back("/Library/Caches/" + std::to_string(i) + std::string(500, '\x01'));
    mixed = {"/a", std::string(HelperFrame::maximumSize, 'x'), "/b"};
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"a few", {"/a", "/b"}, 1},
        {"many short paths", many, 3},
        {"paths that escape to six times their size", escaped, 2},
        {"a path too long for any frame stands alone", mixed, 3},
    };
    for (const Case& c : cases) {
        auto runs = RemovalBatch::split(c.paths);
        EXPECT_EQ(runs.size(), c.runs) << c.name;
        std::vector<std::string> joined;
        for (const auto& run : runs) {
            joined.insert(joined.end(), run.paths.begin(), run.paths.end());
            EXPECT_TRUE(run.listed.empty()) << c.name;
            bool fits = RemovalBatch::largestMessage(run) <= HelperFrame::maximumSize;
            if (run.paths.size() > 1 || fits) {
                EXPECT_TRUE(fits) << c.name;
                EXPECT_LE(worstAnswer(run.paths), RemovalBatch::largestMessage(run)) << c.name;
            }
        }
        EXPECT_EQ(joined, c.paths) << c.name;
    }
}

// What was listed at each path goes in the same run as its path, and counts in the run's size:
// every request sent fits in a frame, identities of the largest values and all.
TEST(RemovalBatchTest, RunsCarryWhatWasListedAtTheirPaths) {
    lumora::platform::ItemIdentity largest;
    largest.device = ~dev_t{0};
    largest.inode = ~ino_t{0};
    largest.kind = lumora::platform::ItemIdentity::Kind::folder;
    largest.size = INT64_MAX;
    std::vector<std::string> paths;
    ListedItems listed;
    for (int i = 0; i < 5000; ++i) {
        paths.push_back("/Library/Caches/item-" + std::to_string(i));
        listed.push_back(i % 2 ? largest : lumora::platform::ItemIdentity{});
    }
    std::vector<RemovalBatch::Run> runs = RemovalBatch::split(paths, listed);
    ASSERT_EQ(runs.size(), 3u);
    std::vector<std::string> joinedPaths;
    ListedItems joinedListed;
    for (const RemovalBatch::Run& run : runs) {
        ASSERT_EQ(run.listed.size(), run.paths.size());
        joinedPaths.insert(joinedPaths.end(), run.paths.begin(), run.paths.end());
        joinedListed.insert(joinedListed.end(), run.listed.begin(), run.listed.end());
        HelperRequest request;
        request.id = ~0ull;
        request.op = HelperOperation::removeChosenItems;
        request.paths = run.paths;
        request.listed = run.listed;
        std::optional<std::string> json = encodeRequest(request);
        ASSERT_TRUE(json);
        EXPECT_LE(json->size(), RemovalBatch::largestMessage(run));
        EXPECT_LE(worstAnswer(run.paths), RemovalBatch::largestMessage(run));
        EXPECT_LE(RemovalBatch::largestMessage(run), HelperFrame::maximumSize);
        EXPECT_TRUE(RemovalBatch::answerFits(request));
    }
    EXPECT_EQ(joinedPaths, paths);
    EXPECT_EQ(joinedListed, listed);
}

TEST(RemovalBatchTest, OnlyARemovalWhoseAnswerMightNotFitIsRefused) {
    HelperRequest request;
    request.op = HelperOperation::removeItems;
    request.paths = std::vector<std::string>(3000, "/Library/Caches/" + std::string(100, 'x'));
    request.listed = ListedItems(3000, lumora::platform::ItemIdentity{});
    ASSERT_TRUE(encodeRequest(request));
    EXPECT_LE(encodeRequest(request)->size(), HelperFrame::maximumSize);  // the request fits
    EXPECT_FALSE(RemovalBatch::answerFits(request));                      // its answer might not
    request.paths.resize(1000);
    request.listed.resize(1000);
    EXPECT_TRUE(RemovalBatch::answerFits(request));
    request.op = HelperOperation::version;
    request.paths.clear();
    EXPECT_TRUE(RemovalBatch::answerFits(request));
}

TEST(RemovalBatchTest, FailureTextsAreShortenedAtACharacterWithoutControlCharacters) {
    EXPECT_EQ(RemovalBatch::shortened("remove x: Permission denied"),
              "remove x: Permission denied");
    EXPECT_EQ(RemovalBatch::shortened("line\nbreak\ttab"), "line break tab");
    std::string cyrillic;
    for (int i = 0; i < 200; ++i) cyrillic += "ж";  // two bytes each
    std::string cut = RemovalBatch::shortened("x" + cyrillic);
    EXPECT_EQ(cut.size(), 255u);  // the character across the limit goes whole
    EXPECT_EQ(cut, "x" + cyrillic.substr(0, 254));
}

// A text too long for its frame because of the item's name keeps what failed and why: the name
// is cut (at a character, marked), wherever the text names it.
TEST(RemovalBatchTest, ALongNameIsCutAndTheReasonKept) {
    const std::string reason = " (its folder in the Trash was removed): Device or resource busy";
    const std::string latin(250, 'n');
    std::string cyrillic;
    for (int i = 0; i < 120; ++i) cyrillic += "ж";  // two bytes each
    struct Case {
        const char* what;
        std::string name;
        std::string text;
        std::string begin, end;  // what must stay at its beginning and end
    } cases[] = {
        {"a long name", latin, "move " + latin + reason, "move nnnnnnnn", reason},
        {"a long name of two-byte characters", cyrillic, "move " + cyrillic + reason, "move жжжж",
         reason},
        {"a name given twice", latin, "no Trash for " + latin + " (move " + latin + "): Busy",
         "no Trash for nnnnnnnn", "): Busy"},
        {"a name with a line break", latin + "\nx", "move " + latin + " x" + reason,
         "move nnnnnnnn", reason},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string cut = RemovalBatch::shortened(c.text, c.name);
        EXPECT_LE(cut.size(), RemovalBatch::maximumFailureTextSize);
        EXPECT_GT(cut.size(), RemovalBatch::maximumFailureTextSize - 8) << "cut more than needed";
        EXPECT_TRUE(cut.ends_with(c.end)) << cut;
        EXPECT_TRUE(cut.starts_with(c.begin)) << cut;
        EXPECT_NE(cut.find("\u2026"), std::string::npos) << cut;
        EXPECT_EQ(lumora::platform::text::lossyUTF8(cut), cut) << "not well-formed UTF-8";
    }
    // A text that names no item, or names one too short to be what makes it long, is cut at
    // its end as before.
    const std::string path = "/" + std::string(300, 'p');
    EXPECT_EQ(RemovalBatch::shortened("open " + path, "x"), ("open " + path).substr(0, 256));
    EXPECT_EQ(RemovalBatch::shortened("open " + path, ""), ("open " + path).substr(0, 256));
}

}  // namespace
