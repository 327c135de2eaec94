/*
 * Checks how simulators are read from JSON, first one object at a time and then from the whole
 * list a tool prints. A shell script stands in for the real tool: it saves its arguments, prints
 * prepared JSON and exits with a chosen status. That lets the tests check both the command line
 * sent and the answer to malformed output or a failing tool.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/process/Shell.h"
#include "support/TempTree.h"

using lumora::engine::Simulator;
using lumora::testing::TempTree;

namespace {

TEST(SimulatorFromJSON, NeedsThreeStrings) {
    // Extra keys such as state are ignored, and a trailing slash in dataPath is kept as given. A
    // missing key, a number, a null or a top-level array gives nullopt.
    struct Case {
        const char* json;
        std::optional<Simulator> expected;
    } cases[] = {
        {R"({"udid":"U1","name":"iPhone","dataPath":"/d/U1/data","state":"Shutdown"})",
         Simulator{"U1", "iPhone", "/d/U1/data"}},
        {R"({"udid":"U1","name":"iPhone","dataPath":"/d/U1/data/"})",
         Simulator{"U1", "iPhone", "/d/U1/data/"}},
        {R"({"udid":"U1","name":"iPhone"})", std::nullopt},
        {R"({"udid":1,"name":"iPhone","dataPath":"/d"})", std::nullopt},
        {R"({"udid":"U1","name":null,"dataPath":"/d"})", std::nullopt},
        {R"(["U1","iPhone","/d"])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Simulator::fromJSON(nlohmann::json::parse(c.json)), c.expected);
    }
}

// The fake tool prints `output` and exits with `status`, and records its arguments.
std::vector<Simulator> listedBy(const TempTree& t, const std::string& output, int status = 0) {
    t.file("output.json", output);
    // The JSON reaches the script through a file and cat, so its quotes need no shell escaping.
    // The explicit exit comes last and decides the status even when cat succeeds.
    std::string tool =
        t.tool("xcrun", "echo \"$@\" > '" + t.path("arguments") + "'; cat '" +
                            t.path("output.json") + "'; exit " + std::to_string(status));
    return lumora::engine::Shell::unavailableSimulators({}, tool);
}

TEST(UnavailableSimulators, ListsTheDevicesOfEveryRuntime) {
    TempTree t;
    std::vector<Simulator> found = listedBy(t, R"({"devices":{
        "com.apple.CoreSimulator.SimRuntime.iOS-15-0":[
            {"udid":"A","name":"iPhone 8","dataPath":"/s/A/data"},
            {"udid":"B","name":"no data path"}],
        "com.apple.CoreSimulator.SimRuntime.watchOS-8-0":[
            {"udid":"C","name":"Watch","dataPath":"/s/C/data"}]}})");
    // Sorted so that the test does not depend on the order in which runtimes are visited. Device B
    // has no dataPath and is left out without costing the others.
    std::sort(found.begin(), found.end(),
              [](const Simulator& a, const Simulator& b) { return a.udid < b.udid; });
    EXPECT_EQ(found, (std::vector<Simulator>{{"A", "iPhone 8", "/s/A/data"},
                                             {"C", "Watch", "/s/C/data"}}));
    EXPECT_EQ(t.read("arguments"), "simctl list devices unavailable -j\n");
}

TEST(UnavailableSimulators, AnythingButTheExpectedListGivesNone) {
    // One bad shape spoils the whole list: device A is valid in the second and third outputs, yet
    // an object in place of an array, or the number 5 among the devices, leaves nothing. An object
    // that merely lacks a key is just skipped, as device B is above.
    const char* outputs[] = {
        R"({"devices":{"r1":[],"r2":[]}})",
        R"({"devices":{"r1":[{"udid":"A","name":"n","dataPath":"/p"}],"r2":{}}})",
        R"({"devices":{"r1":[{"udid":"A","name":"n","dataPath":"/p"}, 5]}})",
        R"({"devices":[]})",
        R"({"other":{}})",
        R"({})",
        R"([1,2])",
        "not json",
        "",
    };
    for (const char* output : outputs) {
        SCOPED_TRACE(output);
        TempTree t;
        EXPECT_TRUE(listedBy(t, output).empty());
    }
}

TEST(UnavailableSimulators, AFailedToolGivesNone) {
    TempTree t;
    // The JSON is valid, so the exit status of 1 alone accounts for the empty answer.
    EXPECT_TRUE(
        listedBy(t, R"({"devices":{"r":[{"udid":"A","name":"n","dataPath":"/p"}]}})", 1).empty());
    EXPECT_TRUE(lumora::engine::Shell::unavailableSimulators({}, t.path("missing")).empty());
}

}  // namespace
