/*
 * Checks how regular files are opened and read: openRegularFile throws a system error with a code
 * and the path, while readRegularFile answers with the contents or an empty optional. The tests
 * build real names in a temporary tree, and the one that could block runs in a child process.
 */
#include "platform/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <system_error>

#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace lumora::platform {
namespace {

using testing::expectChildAnswer;
using testing::runInChild;

// What openRegularFile throws for `path`, or "opened".
std::string openFailure(const std::string& path, std::error_code& code) {
    try {
        openRegularFile(path);
    } catch (const std::system_error& error) {
        // Written only when the open fails; after a successful open the caller's code keeps its
        // old value.
        code = error.code();
        return error.what();
    }
    return "opened";
}

// A pipe, a device, a folder or a missing name is refused at once, with an error naming it; a
// pipe nobody writes to would otherwise hold the open for ever.
TEST(RegularFile, AnythingButARegularFileIsRefusedAtOnce) {
    testing::TempTree tree;
    std::string pipe = tree.path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    struct Case {
        std::string path;
        std::error_code code;
        std::string text;
    };
    const Case cases[] = {
        {pipe, notRegularFile(), pipe + ": not a regular file"},
        {"/dev/null", notRegularFile(), "/dev/null: not a regular file"},
        {tree.root(), std::make_error_code(std::errc::is_a_directory),
         tree.root() + ": Is a directory"},
        {tree.path("missing"), std::make_error_code(std::errc::no_such_file_or_directory),
         tree.path("missing") + ": No such file or directory"},
    };
    // The child keeps a blocking open of the pipe from stalling the test program itself. Its
    // answer is empty when every row matches, otherwise a line about the first row that does not.
    expectChildAnswer(runInChild(
        [&]() -> std::string {
            for (const Case& c : cases) {
                std::error_code code;
                std::string text = openFailure(c.path, code);
                if (text != c.text || code != c.code) return c.path + " gave " + text;
                if (readRegularFile(c.path)) return c.path + " was read";
            }
            return "";
        },
        10));
}

TEST(RegularFile, ReadsWholeFilesBelowTheLimit) {
    testing::TempTree tree;
    std::string file = tree.fileOfSize("f", 100);
    EXPECT_EQ(readRegularFile(file), std::string(100, 'x'));
    EXPECT_EQ(readRegularFile(file, {.sizeLimit = 101}), std::string(100, 'x'));
    // The limit is exclusive: 100 bytes pass under 101 and are refused at 100, with no shortened
    // result.
    EXPECT_EQ(readRegularFile(file, {.sizeLimit = 100}), std::nullopt);
    EXPECT_TRUE(openRegularFile(file).valid());

    std::string link = tree.link("link", file);
    EXPECT_EQ(readRegularFile(link), std::string(100, 'x'));
    // The link is followed by default; noFollow refuses it even though its target is a regular
    // file.
    EXPECT_EQ(readRegularFile(link, {.noFollow = true, .sizeLimit = {}}), std::nullopt);
    std::error_code code;
    EXPECT_EQ(openFailure(link, code), "opened");
}

}  // namespace
}  // namespace lumora::platform
