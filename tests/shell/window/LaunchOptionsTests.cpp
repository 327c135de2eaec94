// The command line: test mode and the first-frame picture exist only in a development build.
#include <gtest/gtest.h>

#include "app/shell/window/LaunchOptions.h"
#include "shell/ShellBuildSettings.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using lumora::testing::TempTree;

// Feeds a table of argument lists to parseLaunchArguments and compares the sandbox, the
// first-frame path and the error text with each row. The folders are real ones in a TempTree
// because the answer depends on what exists there: sample holds both home and root, while half
// lacks root and so turns a well-formed argument into an error.
TEST(LaunchOptions, TheSandboxAndTheFirstFrameOnlyInADevelopmentBuild) {
    TempTree tree;
    tree.folder("sample/home");
    tree.folder("sample/root");
    tree.folder("half/home");
    std::string sample = tree.path("sample");
    struct Case {
        std::vector<std::string> arguments;
        bool sandbox;
        std::optional<std::string> firstFrame, error;
    };
    const std::vector<Case> cases = {
        {{}, false, std::nullopt, std::nullopt},
        {{"--sandbox", sample}, true, std::nullopt, std::nullopt},
        {{"--sandbox", sample, "--first-frame", "/tmp/f.png"}, true, "/tmp/f.png", std::nullopt},
        {{"--sandbox"}, false, std::nullopt, "--sandbox needs a folder"},
        {{"--first-frame"}, false, std::nullopt, "--first-frame needs a file"},
        {{"--sandbox", tree.path("half")},
         false,
         std::nullopt,
         "--sandbox " + tree.path("half") + ": the folders home and root must exist in it"},
    };
    for (const Case& c : cases) {
        LaunchOptions options = parseLaunchArguments(c.arguments);
        // Each row is still parsed here, so even a lone --sandbox, an error in a development
        // build, has to come back with no error at all.
        if constexpr (!BuildSettings::development) {
            // The shipped configuration knows neither argument.
            EXPECT_FALSE(options.sandbox);
            EXPECT_FALSE(options.firstFrame);
            EXPECT_FALSE(options.error);
            continue;
        }
        // Whether a sandbox exists is compared before its paths are read, so a rejected row never
        // dereferences an empty optional.
        EXPECT_EQ(options.sandbox.has_value(), c.sandbox);
        if (options.sandbox) {
            EXPECT_EQ(options.sandbox->home, sample + "/home");
            EXPECT_EQ(options.sandbox->root, sample + "/root");
        }
        EXPECT_EQ(options.firstFrame, c.firstFrame);
        EXPECT_EQ(options.error, c.error);
    }
}

}  // namespace
