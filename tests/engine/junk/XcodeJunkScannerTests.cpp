/*
 * Runs the Xcode junk scanner over a file tree built for each test and checks which entries come
 * out, in what order and with what clean action. A test first fills `mac_` and, if needed, sets
 * the exclusions in `env_`. It then calls `scan`, which builds a fresh scanner around a canned
 * simulator source. That source counts its calls in `asked_`, so a test can tell a scan that found
 * no simulators from one that never asked for them.
 */
#include "engine/junk/XcodeJunkScanner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <stop_token>
#include <string>
#include <vector>

#include "JunkEntries.h"
#include "engine/process/Shell.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using Simulator = XcodeJunkScanner::Simulator;

constexpr const char* xcode = "Library/Developer/Xcode/";
constexpr const char* devices = "Library/Developer/CoreSimulator/Devices/";

class XcodeJunkScannerTest : public ::testing::Test {
  protected:
    // Home and system root both point into the tree, so the paths the scanner reports can be
    // compared with those built by `at`.
    XcodeJunkScannerTest() {
        env_.home = mac_.homeFolder();
        env_.systemRoot = mac_.root();
        env_.ownBundleID = "com.zelto.Lumora";
    }

    std::string at(const std::string& relative) const { return mac_.path(MacTree::home, relative); }

    // Scans with a simulator source that answers `simulators` and counts its calls.
    JunkCategory scan(std::vector<Simulator> simulators = {}, std::stop_token stop = {}) {
        // The source ignores its stop token on purpose: if a stopped scan leaves `asked_`
        // unchanged, the scanner itself held back the call.
        XcodeJunkScanner scanner([this, simulators](std::stop_token) {
            ++asked_;
            return simulators;
        });
        JunkCategory category = scanner.scan(env_, stop, {});
        EXPECT_EQ(category.id, JunkCategoryID::xcode);
        return category;
    }

    // Top-level entries by title.
    static std::map<std::string, JunkEntry> byTitle(const JunkCategory& category) {
        std::map<std::string, JunkEntry> found;
        for (const JunkEntry& entry : category.entries) found.emplace(entry.title, entry);
        // `emplace` keeps the first of two entries with equal titles, so comparing the sizes
        // exposes a duplicate that the map would otherwise swallow.
        EXPECT_EQ(found.size(), category.entries.size());
        return found;
    }

    MacTree mac_;
    ScanEnvironment env_;
    // Runs on through all scans of one test and is never reset; atomic, so the count stays well
    // defined even if the source is called on another thread.
    std::atomic<int> asked_ = 0;
};

// The source would offer a simulator inside the user's devices folder, so a zero count shows that
// the scanner decides from the tree before it asks.
TEST_F(XcodeJunkScannerTest, WithoutDeveloperToolsTheCategoryIsEmptyAndNoToolRuns) {
    mac_.libraries();
    EXPECT_TRUE(scan({{"U", "iPhone", at(std::string(devices) + "U/data")}}).entries.empty());
    EXPECT_EQ(asked_, 0);
}

TEST_F(XcodeJunkScannerTest, EachPlaceGivesItsEntry) {
    const std::string x = xcode;
    // Places with content are mixed with ones that must drop out: a zero-byte child, a dot folder
    // with 4096 bytes, a platform folder holding only an empty folder, and a previews folder whose
    // only file is empty.
    mac_.file(MacTree::home, x + "DerivedData/App-abc/Build/obj", 8192)
        .file(MacTree::home, x + "DerivedData/zero", 0)
        .file(MacTree::home, x + "DerivedData/.hidden/obj", 4096)
        .file(MacTree::home, x + "iOS DeviceSupport/17.0/symbols", 4096)
        .file(MacTree::home, x + "watchOS DeviceSupport/10.0/symbols", 4096)
        .folder(MacTree::home, x + "tvOS DeviceSupport/empty")
        .file(MacTree::home, x + "Archives/2024-01-01/App.xcarchive/Info.plist", 4096)
        .file(MacTree::home, x + "Archives/loose.zip", 4096)
        .file(MacTree::home, x + "UserData/Previews/none", 0)
        .file(MacTree::home, "Library/Developer/CoreSimulator/Caches/dyld/cache", 4096)
        .file(MacTree::home, "Library/Caches/com.apple.dt.Xcode/db", 4096);

    std::map<std::string, JunkEntry> found = byTitle(scan());
    std::vector<std::string> titles;
    for (const auto& [title, entry] : found) titles.push_back(title);
    // The map sorts by bytes, so capitals come before lower case and Latin before Cyrillic; this
    // checks which titles exist, not the scanner's own order.
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Archives", "DerivedData", "iOS DeviceSupport", "watchOS DeviceSupport",
                          "Кэш инструментов разработчика", "Кэши симуляторов"}));

    const JunkEntry& derived = found.at("DerivedData");
    EXPECT_EQ(derived.url, at(x + "DerivedData"));
    // `zero` is missing because it holds no bytes, `.hidden` although it holds some.
    EXPECT_EQ(testing::ids(derived.children),
              (std::vector<std::string>{at(x + "DerivedData/App-abc")}));
    EXPECT_EQ(derived.children[0].title, "App-abc");
    EXPECT_FALSE(derived.isGray);

    // Archives and everything in them carry the caution mark; a file there is listed as a folder.
    const JunkEntry& archives = found.at("Archives");
    EXPECT_TRUE(archives.isGray);
    ASSERT_EQ(archives.children.size(), 2u);
    for (const JunkEntry& child : archives.children) {
        EXPECT_TRUE(child.isGray) << child.url;
        EXPECT_EQ(child.kind, JunkEntryKind::folder()) << child.url;
    }

    const JunkEntry& xcodeCache = found.at("Кэш инструментов разработчика");
    EXPECT_EQ(xcodeCache.url, at("Library/Caches/com.apple.dt.Xcode"));
    EXPECT_TRUE(xcodeCache.children.empty());
    EXPECT_EQ(found.at("Кэши симуляторов").url, at("Library/Developer/CoreSimulator/Caches"));
    // Only the caution mark differs between places; kind, action and privileges are the same for
    // all of them.
    for (const auto& [title, entry] : found) {
        EXPECT_EQ(entry.kind, JunkEntryKind::folder()) << title;
        EXPECT_EQ(entry.action, CleanAction::removeItem()) << title;
        EXPECT_FALSE(entry.needsPrivileges) << title;
        EXPECT_EQ(entry.isGray, title == "Archives") << title;
    }
}

TEST_F(XcodeJunkScannerTest, EqualSizesKeepThePlatformOrder) {
    // All three hold 4096 bytes and are created in an order that differs from the expected one.
    // Alphabetical order would put macOS before watchOS, so neither creation order nor sorting by
    // title can pass here.
    for (const char* platform : {"macOS", "watchOS", "iOS"})
        mac_.file(MacTree::home, std::string(xcode) + platform + " DeviceSupport/1/s", 4096);
    std::vector<std::string> titles;
    for (const JunkEntry& entry : scan().entries) titles.push_back(entry.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"iOS DeviceSupport", "watchOS DeviceSupport",
                                                "macOS DeviceSupport"}));
}

TEST_F(XcodeJunkScannerTest, ExcludedPlacesAndChildrenAreLeftOut) {
    const std::string x = xcode;
    mac_.file(MacTree::home, x + "DerivedData/kept/obj", 4096)
        .file(MacTree::home, x + "DerivedData/excluded/obj", 4096)
        .file(MacTree::home, x + "Archives/a/x", 4096)
        .file(MacTree::home, x + "UserData/Previews/p", 4096);
    // One exclusion names a child and two name whole places, one of them with a trailing slash
    // that must not prevent the match. DerivedData survives with its other child, while the other
    // two places vanish entirely.
    env_.exclusions = {at(x + "DerivedData/excluded"), at(x + "Archives/"),
                       at(x + "UserData/Previews")};
    JunkCategory category = scan();
    ASSERT_EQ(category.entries.size(), 1u);
    EXPECT_EQ(testing::ids(category.entries[0].children),
              (std::vector<std::string>{at(x + "DerivedData/kept")}));
}

// Covers which devices are accepted, how they are ordered and how each is deleted. EEE lies
// outside the user's devices folder and DDD has no folder of its own, so of five simulators three
// remain.
TEST_F(XcodeJunkScannerTest, UnavailableSimulatorsOfTheUsersDevicesAreDeletedByTheTool) {
    const std::string d = devices;
    mac_.file(MacTree::home, d + "AAA/data/blob", 8192)
        .file(MacTree::home, d + "AAA/device.plist", 4096)
        .file(MacTree::home, d + "CCC/data/blob", 4096)
        .file(MacTree::home, d + "DDD/blob", 4096)
        .file(MacTree::system, "Other/Devices/EEE/data/blob", 4096);
    // Listed in neither size nor name order, so the expected order has to come from the scanner.
    // The trailing slash on AAA's data path must still lead to the folder AAA.
    JunkCategory category = scan({
        {"BBB", "Gone Phone", at(d + "BBB/data")},  // nothing on disk: listed at 0 bytes
        {"AAA", "iPhone 8", at(d + "AAA/data/")},
        {"EEE", "Elsewhere", mac_.path(MacTree::system, "Other/Devices/EEE/data")},
        // A data path directly in the devices folder names no device folder of its own.
        {"DDD", "Flat", at(d + "DDD")},
        {"CCC", "iPad", at(d + "CCC/data")},
    });
    EXPECT_EQ(asked_, 1);
    ASSERT_EQ(category.entries.size(), 1u);
    const JunkEntry& group = category.entries[0];
    EXPECT_EQ(group.url, at("Library/Developer/CoreSimulator/Devices"));
    EXPECT_EQ(group.title, "Недоступные симуляторы");
    // The group carries the ordinary action; deletion through the simulator tool is set on its
    // children.
    EXPECT_EQ(group.action, CleanAction::removeItem());
    EXPECT_FALSE(group.isGray);

    struct Expected {
        std::string udid;
        std::string name;
        // Whether the device has files on disk, and so a size above zero.
        bool measured;
    } expected[] = {{"AAA", "iPhone 8", true}, {"CCC", "iPad", true}, {"BBB", "Gone Phone", false}};
    // Stops the test on a wrong count, since the loop indexes `children` by position.
    ASSERT_EQ(group.children.size(), std::size(expected));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const JunkEntry& child = group.children[i];
        SCOPED_TRACE(expected[i].udid);
        // The entry points at the device folder, the parent of the data path that the source gave.
        EXPECT_EQ(child.url, at(d + expected[i].udid));
        EXPECT_EQ(child.title, expected[i].name);
        EXPECT_EQ(child.action, CleanAction::deleteSimulator(expected[i].udid));
        EXPECT_EQ(child.size > 0, expected[i].measured);
        EXPECT_EQ(child.kind, JunkEntryKind::folder());
        sum += child.size;
    }
    // AAA's files total 12288 bytes against 4096 for CCC, so the larger device comes first.
    EXPECT_GT(group.children[0].size, group.children[1].size);
    EXPECT_EQ(group.size, sum);
}

TEST_F(XcodeJunkScannerTest, NoGroupWhenTheSourceHasNothingOrTheScanIsStopped) {
    mac_.file(MacTree::home, std::string(devices) + "AAA/data/blob", 4096);
    // A device folder on disk is not enough: the source is asked once, names nothing unavailable,
    // and no group appears.
    EXPECT_TRUE(scan().entries.empty());
    EXPECT_EQ(asked_, 1);

    std::stop_source stopped;
    stopped.request_stop();
    // Stop is requested before the scan starts, so the source is not asked although it has a
    // matching device; the count stays at 1 from the first scan.
    EXPECT_TRUE(
        scan({{"AAA", "iPhone", at(std::string(devices) + "AAA/data")}}, stopped.get_token())
            .entries.empty());
    EXPECT_EQ(asked_, 1);
}

TEST_F(XcodeJunkScannerTest, WithoutTheSimulatorToolTheDefaultSourceFindsNone) {
    // A scanner built without a source uses its default one, whose answer would depend on the
    // machine if the tool were present, so the test runs only where it is absent.
    if (std::filesystem::exists(Shell::xcrunPath)) GTEST_SKIP() << "a simulator tool is installed";
    mac_.file(MacTree::home, std::string(devices) + "AAA/data/blob", 4096);
    EXPECT_TRUE(XcodeJunkScanner().scan(env_, {}, {}).entries.empty());
}

}  // namespace
}  // namespace lumora::engine
