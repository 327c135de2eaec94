/*
 * Checks that a logged call stays on one line whatever its arguments hold, and that writing only
 * adds to the end of the log. Escaping works on one argument, the line builder joins the escaped
 * arguments with spaces and ends the line, and appending writes the finished text.
 */
#include "engine/core/CallLog.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::TempTree;

TEST(CallLog, EscapesWhatCouldBreakALine) {
    struct Case {
        // A std::string, because one argument holds a NUL byte: built from a plain literal it
        // would end at "nul".
        std::string argument;
        std::string written;
    } cases[] = {
        {"gui/501/com.example.a", "gui/501/com.example.a"},
        {"/Users/Test User/a.plist", "/Users/Test User/a.plist"},  // spaces stay
        {"a\nlaunchctl enable b", "a\\nlaunchctl enable b"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"back\\slash\\n", "back\\\\slash\\\\n"},
        {std::string("nul\0x", 5), "nul\\u0000x"},
        {"\x0B\x0C\x1B\x7F", "\\u000B\\u000C\\u001B\\u007F"},
        {"next\xC2\x85line", "next\\u0085line"},
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         "a\\u2028b\\u2029"},
        {"caf\xC3\xA9 \xF0\x9F\x9A\x80", "caf\xC3\xA9 \xF0\x9F\x9A\x80"},  // other text as it is
        {"bad\xFF\xC3", "bad\\xFF\\xC3"},
    };
    // Backslashes are doubled so that a typed backslash and n cannot be confused with an escaped
    // newline.
    for (const Case& c : cases) EXPECT_EQ(CallLog::escaped(c.argument), c.written) << c.written;
    EXPECT_EQ(CallLog::line("launchctl", {"enable", "a\nb"}), "launchctl enable a\\nb\n");
    EXPECT_EQ(CallLog::line("launchctl", {}), "launchctl\n");
}

TEST(CallLog, AppendsAndNeverReplaces) {
    TempTree tree;
    std::string log = tree.file("calls.log", "earlier\n");
    EXPECT_TRUE(CallLog::append(log, "one\n"));
    EXPECT_TRUE(CallLog::append(log, "two\n"));
    EXPECT_EQ(tree.read("calls.log"), "earlier\none\ntwo\n");

    EXPECT_TRUE(CallLog::append(tree.path("fresh.log"), "first\n"));
    EXPECT_EQ(tree.read("fresh.log"), "first\n");

    // Neither a folder in the log's place nor a missing parent folder is worked around: the append
    // reports false and creates nothing.
    tree.folder("folder.log");
    EXPECT_FALSE(CallLog::append(tree.path("folder.log"), "lost\n"));
    EXPECT_FALSE(CallLog::append(tree.path("missing/calls.log"), "lost\n"));
    EXPECT_FALSE(tree.exists("missing"));
}

}  // namespace
}  // namespace lumora::engine
