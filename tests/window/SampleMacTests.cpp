// The sample of test mode gives every junk category something to find, its launch jobs read the
// same wherever it lies, and its writer takes options as options.
#include <unistd.h>

#include <filesystem>
#include <set>

#include "WindowFixture.h"
#include "engine/junk/JunkScanEngine.h"
#include "platform/ChildProcess.h"
#include "sample/SampleArguments.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using namespace lumora::engine;
using lumora::testing::parseSampleArguments;
using lumora::testing::SampleArguments;

// Runs the junk engine directly on the environment that the application's model supplies for the
// sample, so the tests below judge the scanners' findings and not what the window shows.
class SampleScan : public WindowFixture {
  protected:
    std::vector<JunkCategory> scanSample() {
        start();
        std::optional<ScanEnvironment> environment;
        app->model()->scanEnvironment([&](ScanEnvironment env) { environment = std::move(env); });
        // The environment arrives through a callback, so the test waits for it. An ASSERT cannot
        // be used in a function that returns a value: the EXPECT records the failure, and the next
        // line leaves with an empty list before the optional is dereferenced.
        EXPECT_TRUE(waitUntil([&] { return environment.has_value(); }));
        if (!environment) return {};
        JunkScanEngine::Sources sources;
        // Reports no mounted images, so this source adds nothing that depends on the machine
        // running the test.
        sources.mountedImages = [](std::stop_token) { return std::unordered_set<std::string>{}; };
        JunkScanEngine engine(JunkScanEngine::defaultScanners(sources));
        return engine.scan(*environment, [](const auto&) {});
    }
};

TEST_F(SampleScan, TheSampleHasFindingsInEveryJunkCategory) {
    // The views are read after the loop, when the scanned categories are gone, so rawValue must
    // return text whose storage outlives them.
    std::set<std::string_view> categories;
    for (const JunkCategory& category : scanSample()) {
        categories.insert(rawValue(category.id));
        for (const JunkEntry& entry : category.entries) EXPECT_GT(entry.size, 0);
    }
    for (JunkCategoryID id : allJunkCategoryIDs)
        EXPECT_TRUE(categories.count(rawValue(id))) << rawValue(id) << " found nothing";
}

// Only the jobs whose program is really missing are broken: the installed applications' jobs
// name their programs as the Mac sees them, below the sample's root.
TEST_F(SampleScan, OnlyTheJobsWithoutTheirProgramAreBroken) {
    // A set makes the comparison independent of the order of the findings. If the scan yields
    // nothing it stays empty and the comparison fails.
    std::set<std::string> broken;
    for (const JunkCategory& category : scanSample())
        if (category.id == JunkCategoryID::brokenLoginItems)
            for (const JunkEntry& entry : category.entries) broken.insert(entry.title);
    EXPECT_EQ(broken, (std::set<std::string>{"com.acme.updater", "com.spotify.webhelper"}));
}

TEST(SampleArgumentsTest, OptionsAreNeverTakenForTheFolder) {
    using Action = SampleArguments::Action;
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string folder;
    };
    // A lone "-" is a folder name, and "--" ends the options, so "-odd name" after it is a folder.
    // In the last case "--help" and "out" both follow "--", which makes two folders and thus a
    // usage error. Help wins even after a folder, while an empty name counts as an error just like
    // no arguments.
    const std::vector<Case> cases = {
        {{"out"}, Action::write, "out"},
        {{"--", "-odd name"}, Action::write, "-odd name"},
        {{"-"}, Action::write, "-"},
        {{"--help"}, Action::help, ""},
        {{"out", "-h"}, Action::help, ""},
        {{}, Action::usageError, ""},
        {{""}, Action::usageError, ""},
        {{"--folder", "out"}, Action::usageError, ""},
        {{"-x"}, Action::usageError, ""},
        {{"out", "more"}, Action::usageError, ""},
        {{"--", "--help", "out"}, Action::usageError, ""},
    };
    for (const Case& c : cases) {
        SampleArguments parsed = parseSampleArguments(c.arguments);
        std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.folder, c.folder) << shown;
        // An error text must be there exactly when the action is usageError: for "out" both sides
        // are true, for "-x" both are false.
        EXPECT_EQ(parsed.error.empty(), c.action != Action::usageError) << shown;
    }
}

// The program itself, run in an empty folder: help or a usage error writes nothing at all.
TEST(SampleProgramTest, HelpAndUsageErrorsWriteNothing) {
    namespace fs = std::filesystem;
    lumora::testing::TempTree tree;
    const fs::path before = fs::current_path();
    // The child starts in this folder, so a relative name such as "s" would be created here and
    // seen by the emptiness check.
    fs::current_path(tree.root());
    struct Case {
        std::vector<std::string> arguments;
        int status;
        bool usageOnOutput;
    };
    // Help exits with 0 and prints the usage to standard output; a usage error exits with 2 and
    // prints it to standard error.
    const std::vector<Case> cases = {
        {{"--help"}, 0, true},        {{"-h"}, 0, true},      {{}, 2, false},
        {{"--bogus", "s"}, 2, false}, {{"s", "t"}, 2, false},
    };
    for (const Case& c : cases) {
        using lumora::platform::ChildProcess;
        ChildProcess::Request request{LUMORA_SAMPLE_PROGRAM, c.arguments,
                                      ChildProcess::ErrorOutput::capture,
                                      ChildProcess::Seconds(60)};
        std::optional<ChildProcess::Result> result = ChildProcess::run(request);
        std::string shown = ::testing::PrintToString(c.arguments);
        ASSERT_TRUE(result) << shown;
        EXPECT_EQ(result->status, c.status) << shown;
        const std::string& usage = c.usageOnOutput ? result->output : result->error;
        EXPECT_NE(usage.find("usage:"), std::string::npos) << shown;
        // Checked after each run, so a failure names the arguments that left something behind.
        EXPECT_TRUE(fs::is_empty(tree.root())) << shown;
    }
    // The working directory belongs to the whole process, so tests that run later would otherwise
    // start in the temporary folder.
    fs::current_path(before);
}

}  // namespace
