/*
 * Drives JunkScanEngine with scripted scanners and a clock moved by hand, and checks its progress
 * reports, cancelling, the identity stored with each leaf and the removal of duplicate paths. A
 * test gives its scanners to an engine and collects the reports in a ProgressLog. While the engine
 * runs a scanner, that scanner's script moves the clock to wake the reporting ticker and then
 * waits for the report to arrive. That order of steps makes the numbers in each report predictable
 * without real time passing. The duplicate cases need no scan and call the finishing pass
 * directly.
 */
#include "engine/junk/JunkScanEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "JunkEntries.h"
#include "ManualClock.h"
#include "platform/ItemIdentity.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Progress = JunkScanEngine::Progress;

// A scanner that runs a script and returns fixed entries.
class FakeScanner final : public JunkScanner {
  public:
    using Script = std::function<void(std::stop_token, const TaskContext&)>;

    FakeScanner(JunkCategoryID id, std::vector<JunkEntry> entries, Script script = {})
        : id_(id), entries_(std::move(entries)), script_(std::move(script)) {}

    JunkCategoryID category() const override { return id_; }
    // Counts the run, plays the script to its end and only then answers the entries. They are
    // answered even if the script has requested a stop, which is how a cancelled scanner comes to
    // have a partial result.
    JunkCategory scan(const ScanEnvironment&, std::stop_token stop,
                      const TaskContext& context) const override {
        ++runs_;
        // Calling an empty std::function throws, and most scanners here are made without a script.
        if (script_) script_(stop, context);
        return JunkCategory(id_, entries_);
    }
    int runs() const { return runs_; }

  private:
    JunkCategoryID id_;
    std::vector<JunkEntry> entries_;
    Script script_;
    // Mutable because scan is const, and atomic so that a test may read it from another thread.
    mutable std::atomic<int> runs_{0};
};

// The reports as they arrive; a scanner script can wait for one.
class ProgressLog {
  public:
    void add(const Progress& p) {
        std::lock_guard lock(mutex_);
        reports_.push_back(p);
        arrived_.notify_all();
    }
    // The condition is checked before sleeping, so a report that came earlier counts too. There is
    // no time limit: ask only for a count the engine will reach.
    void waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return reports_.size() >= count; });
    }
    // Answers a copy made under the lock, so a test can compare it while the ticker might still
    // add a report.
    std::vector<Progress> all() {
        std::lock_guard lock(mutex_);
        return reports_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Progress> reports_;
};

class JunkScanEngineTest : public ::testing::Test {
  protected:
    std::vector<JunkCategory> run(const std::vector<std::shared_ptr<FakeScanner>>& scanners,
                                  std::stop_token stop = {}) {
        // Converts each pointer to the interface type the engine takes. The test keeps its own
        // pointers and can ask them for runs() afterwards.
        std::vector<std::shared_ptr<const JunkScanner>> list(scanners.begin(), scanners.end());
        JunkScanEngine engine(list, clock_);
        return engine.scan(
            env_, [this](const Progress& p) { log_.add(p); }, stop);
    }

    ScanEnvironment env_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    ProgressLog log_;
};

TEST_F(JunkScanEngineTest, ReportsEachStartEvery150MillisecondsAndAtTheEnd) {
    using enum JunkCategoryID;
    auto caches = std::make_shared<FakeScanner>(
        userCaches, std::vector{leaf("/a", 1500)}, [this](std::stop_token, const TaskContext& c) {
            c.measured->add(1000);
            c.work->plan(4);
            c.work->finish();
            // Together these two steps reach the 150 ms at which the second report is due; after
            // the first, nothing is due yet.
            clock_->advanceAfterSleep(1, 149ms);
            clock_->advanceAfterSleep(1, 1ms);  // 150 ms after the start report
            // Report 2 has to be out before the counters move again. It must show 1000 bytes and 1
            // of 4 units, which is 0.25.
            log_.waitFor(2);
            c.measured->add(500);
            // That makes 6 units finished of 4 planned, and the third report must still say 1.0
            // and not 1.5.
            for (int i = 0; i < 5; ++i) c.work->finish();  // more than planned
            clock_->advanceAfterSleep(2, 150ms);
            log_.waitFor(3);
            clock_->waitForSleeps(3);  // the ticker sleeps again: the next step's sleep is #4
        });
    auto logs = std::make_shared<FakeScanner>(userLogs, std::vector{leaf("/b", 10)},
                                              [this](std::stop_token, const TaskContext& c) {
                                                  // No work is planned in this step, so its reports
                                                  // carry no share of work done, only the bytes: 1500
                                                  // from the first step plus these 7.
                                                  c.measured->add(7);
                                                  clock_->advanceAfterSleep(4, 150ms);
                                                  log_.waitFor(5);
                                              });
    std::vector<JunkCategory> result = run({caches, logs});

    JunkCategory a(userCaches, {leaf("/a", 1500)});
    JunkCategory b(userLogs, {leaf("/b", 10)});
    // In each row: the finished categories, the running one, the overall fraction, the bytes
    // found, the share of this step, and how much of its planned work is done. Once a step ends,
    // the sizes of its entries replace what it measured, so the last row has 1500 + 10 = 1510 and
    // not 1507.
    std::vector<Progress> expected{
        {{}, userCaches, 0.0, 0, 0.5, std::nullopt},
        {{}, userCaches, 0.0, 1000, 0.5, 0.25},
        {{}, userCaches, 0.0, 1500, 0.5, 1.0},
        {{a}, userLogs, 0.5, 1500, 0.5, std::nullopt},
        {{a}, userLogs, 0.5, 1507, 0.5, std::nullopt},
        {{a, b}, std::nullopt, 1.0, 1510, 0.0, std::nullopt},
    };
    EXPECT_EQ(log_.all(), expected);
    EXPECT_EQ(result, (std::vector<JunkCategory>{a, b}));
}

TEST_F(JunkScanEngineTest, StepFractionsAreTheProductsOfTheStepShare) {
    std::vector<std::shared_ptr<FakeScanner>> scanners;
    for (JunkCategoryID id : allJunkCategoryIDs)
        scanners.push_back(std::make_shared<FakeScanner>(id, std::vector<JunkEntry>{}));
    EXPECT_TRUE(run(scanners).empty());
    std::vector<Progress> reports = log_.all();
    // Ten start reports and the final one. Nobody moves the clock here, so the ticker adds none.
    ASSERT_EQ(reports.size(), 11u);
    EXPECT_EQ(reports[3].running, JunkCategoryID::xcode);
    // Compared exactly: 0.1 * 3 differs from 3.0 / 10 in the last bit, so the engine has to
    // multiply the share by the step's index.
    EXPECT_EQ(reports[3].fraction, (1.0 / 10) * 3);
    EXPECT_EQ(reports[3].stepFraction, 1.0 / 10);
    // Every category is finished in the last report, even the empty ones the result drops.
    EXPECT_EQ(reports[10].finished.size(), 10u);

    ProgressLog single;
    JunkScanEngine one({scanners[0]}, clock_);
    one.scan(env_, [&](const Progress& p) { single.add(p); });
    EXPECT_EQ(single.all().front().fraction, 0.0);
    EXPECT_EQ(single.all().front().stepFraction, 1.0);
}

TEST_F(JunkScanEngineTest, WithoutScannersOrCancelledBeforehandOneFinalReport) {
    const Progress final{{}, std::nullopt, 1.0, 0, 0.0, std::nullopt};
    EXPECT_TRUE(run({}).empty());
    EXPECT_EQ(log_.all(), std::vector<Progress>{final});

    ProgressLog cancelledLog;
    auto scanner =
        std::make_shared<FakeScanner>(JunkCategoryID::userCaches, std::vector{leaf("/a", 1)});
    std::stop_source stopped;
    // Stopped before the scan begins, so no scanner may start and the only report is the final
    // one.
    stopped.request_stop();
    JunkScanEngine engine({scanner}, clock_);
    EXPECT_TRUE(engine
                    .scan(
                        env_, [&](const Progress& p) { cancelledLog.add(p); }, stopped.get_token())
                    .empty());
    EXPECT_EQ(cancelledLog.all(), std::vector<Progress>{final});
    EXPECT_EQ(scanner->runs(), 0);
}

// A caller that wants no progress passes no handler: the scan runs and answers the same.
TEST_F(JunkScanEngineTest, WithoutAProgressHandlerTheScanRunsAlike) {
    using enum JunkCategoryID;
    auto caches = std::make_shared<FakeScanner>(
        userCaches, std::vector{leaf("/a", 1500)},
        [](std::stop_token, const TaskContext& c) { c.measured->add(1500); });
    auto logs = std::make_shared<FakeScanner>(userLogs, std::vector{leaf("/b", 10)});
    JunkScanEngine engine({caches, logs}, clock_);
    std::vector<JunkCategory> result;
    // The empty braces make an empty std::function, and calling it would throw, so the engine has
    // to leave out the call.
    EXPECT_NO_THROW(result = engine.scan(env_, {}));
    EXPECT_EQ(result, (std::vector<JunkCategory>{JunkCategory(userCaches, {leaf("/a", 1500)}),
                                                 JunkCategory(userLogs, {leaf("/b", 10)})}));
    EXPECT_EQ(caches->runs() + logs->runs(), 2);
}

TEST_F(JunkScanEngineTest, CancellingInTheThirdScannerKeepsItsPartialCategory) {
    std::stop_source stop;
    std::vector<std::shared_ptr<FakeScanner>> scanners;
    for (std::size_t i = 0; i < allJunkCategoryIDs.size(); ++i) {
        FakeScanner::Script script;
        // Only the scanner at index 2 requests the stop, through the source whose token the engine
        // was given. It still answers its entry; the seven after it must not run.
        if (i == 2) script = [&stop](std::stop_token, const TaskContext&) { stop.request_stop(); };
        scanners.push_back(std::make_shared<FakeScanner>(
            allJunkCategoryIDs[i],
            std::vector{leaf("/found/" + std::to_string(i), static_cast<std::int64_t>(i) + 1)},
            script));
    }
    std::vector<JunkCategory> result = run(scanners, stop.get_token());
    for (std::size_t i = 0; i < scanners.size(); ++i)
        EXPECT_EQ(scanners[i]->runs(), i < 3 ? 1 : 0) << i;
    // The sizes are 1, 2 and 3 in scanner order, and the result is ordered by size, so the last
    // scanner to run comes first.
    EXPECT_EQ(ids(result), (std::vector<std::string>{"installers", "appCaches", "userCaches"}));
    std::vector<Progress> reports = log_.all();
    // Three start reports and the final one, which says 1.0 although seven scanners never ran.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.back().fraction, 1.0);
    EXPECT_EQ(reports.back().running, std::nullopt);
    EXPECT_EQ(reports.back().finished.size(), 3u);
    // 1 + 2 + 3, with the cancelled scanner's entry included.
    EXPECT_EQ(reports.back().foundBytes, 6);
}

TEST_F(JunkScanEngineTest, NothingReportsAfterScanReturns) {
    // The scanner returns while its ticker is about to report, and the report is slow.
    auto scanner = std::make_shared<FakeScanner>(
        JunkCategoryID::userCaches, std::vector{leaf("/a", 1)},
        [this](std::stop_token, const TaskContext&) { clock_->advanceAfterSleep(1, 150ms); });
    std::vector<std::shared_ptr<const JunkScanner>> list{scanner};
    JunkScanEngine engine(list, clock_);
    engine.scan(env_, [this](const Progress& p) {
        // Picks out the ticker's report: a category is running, nothing is measured, and the start
        // report is already in the log. The delay comes before the report is logged, so if scan
        // did not wait for it, the report would appear only after the count below was taken.
        if (p.running && p.foundBytes == 0 && !log_.all().empty())
            std::this_thread::sleep_for(50ms);
        log_.add(p);
    });
    std::size_t atReturn = log_.all().size();
    // Longer than the 50 ms delay above, so a report still under way would have reached the log by
    // now.
    std::this_thread::sleep_for(100ms);
    std::vector<Progress> reports = log_.all();
    EXPECT_EQ(reports.size(), atReturn);
    EXPECT_EQ(reports.back().running, std::nullopt);
    EXPECT_EQ(reports.back().fraction, 1.0);
}

// The finishing pass: categories in scanner order share one set of paths.
struct DuplicateCase {
    const char* name;
    std::vector<JunkCategory> in;
    std::string out;
};

// "category[id(size) ...] ..." of a result.
std::string render(const std::vector<JunkCategory>& categories) {
    std::string out;
    for (const JunkCategory& c : categories) {
        if (!out.empty()) out += " ";
        out += std::string(rawValue(c.id)) + "[";
        // Entries appear in their sorted order. A group shows only its id and size, so a child it
        // has lost can be seen by the smaller number.
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            out +=
                (i ? " " : "") + c.entries[i].id() + "(" + std::to_string(c.entries[i].size) + ")";
        out += "]";
    }
    return out;
}

// Every leaf found carries its own item as the scan saw it, a folder by itself, so that its
// removal takes only that item; a group and a simulator (removed by its tool) carry none.
TEST_F(JunkScanEngineTest, EachLeafCarriesItsItemAsFound) {
    lumora::testing::TempTree t;
    JunkEntry file = leaf(t.file("Logs/tool.log", "log"), 3);
    JunkEntry folder = leaf(t.folder("Caches/com.example"), 5);
    // Only a path, with nothing created there, so there is no item whose identity could be taken.
    JunkEntry missing = leaf(t.path("Caches/gone"), 7);
    JunkEntry simulator = leaf(t.folder("Simulators/U1"), 9);
    // The folder exists on disk, so the action alone must keep the engine from storing an
    // identity. The same holds for the group below, whose folder exists too.
    simulator.action = CleanAction::deleteSimulator("U1");
    JunkEntry grouped = group(t.folder("Logs"), "Example", {file});
    auto scanner = std::make_shared<FakeScanner>(
        JunkCategoryID::userCaches, std::vector<JunkEntry>{grouped, folder, missing, simulator});
    std::vector<JunkCategory> found = run({scanner});
    ASSERT_EQ(found.size(), 1u);
    // Keyed by path, with the group's child beside the top-level entries, so the order of the
    // result does not matter.
    std::map<std::string, std::optional<lumora::platform::ItemIdentity>> listed;
    for (const JunkEntry& e : found[0].entries) {
        listed[e.url] = e.listed;
        for (const JunkEntry& child : e.children) listed[child.url] = child.listed;
    }
    EXPECT_EQ(listed.at(file.url), lumora::platform::ItemIdentity::at(file.url));
    EXPECT_EQ(listed.at(folder.url), lumora::platform::ItemIdentity::at(folder.url));
    EXPECT_EQ(listed.at(folder.url)->kind, lumora::platform::ItemIdentity::Kind::folder);
    EXPECT_FALSE(listed.at(missing.url));
    EXPECT_FALSE(listed.at(simulator.url));
    EXPECT_FALSE(listed.at(grouped.url));
}

TEST(JunkScanEngine, RemovingDuplicates) {
    using enum JunkCategoryID;
    // Paths are compared by whole components: /c/x covers /c/x/sub/file but not /c/xy. A folder
    // covers what lies inside it even when it is found later, so /c/x of 50 in leftovers removes
    // the earlier /c/x/sub, and userCaches is left with /c/xy of 1. A group that loses /c/a
    // shrinks from 7 to 3, and one that loses its only child disappears. The sizes are summed
    // again after that, and the categories are then ordered by what remains.
    DuplicateCase cases[] = {
        {"the first scanner keeps a path; a category left empty is dropped",
         {JunkCategory(userCaches, {leaf("/c/x", 5)}), JunkCategory(leftovers, {leaf("/c/x", 5)})},
         "userCaches[/c/x(5)]"},
        {"a trailing slash does not make another path",
         {JunkCategory(userCaches, {leaf("/c/x/", 5)}),
          JunkCategory(leftovers, {leaf("/c/x", 5), leaf("/c/y", 1)})},
         "userCaches[/c/x(5)] leftovers[/c/y(1)]"},
        {"a path inside a folder already found is not counted again",
         {JunkCategory(userCaches, {leaf("/c/x", 50)}),
          JunkCategory(leftovers, {leaf("/c/x/sub/file", 5), leaf("/c/xy", 2)})},
         "userCaches[/c/x(50)] leftovers[/c/xy(2)]"},
        {"a finding inside a folder found later is not counted again",
         {JunkCategory(userCaches, {leaf("/c/x/sub", 5), leaf("/c/xy", 1)}),
          JunkCategory(leftovers, {leaf("/c/x", 50)})},
         "leftovers[/c/x(50)] userCaches[/c/xy(1)]"},
        {"a group keeps its title and id and shrinks to its remaining children",
         {JunkCategory(userCaches, {leaf("/c/a", 4)}),
          JunkCategory(leftovers, {group("/c/Acme", "Acme", {leaf("/c/a", 4), leaf("/c/b", 3)}),
                                   group("/c/Gone", "Gone", {leaf("/c/a", 4)})})},
         "userCaches[/c/a(4)] leftovers[group:Acme:/c/Acme(3)]"},
        {"within a category the earlier entry keeps a path, and entries are re-sorted",
         {JunkCategory(userLogs, {group("/l/G", "G", {leaf("/l/1", 9), leaf("/l/2", 8)}),
                                  leaf("/l/1", 9), leaf("/l/3", 10)})},
         "userLogs[group:G:/l/G(17) /l/3(10)]"},
        {"categories by total size, equal totals in scanner order",
         {JunkCategory(userCaches, {leaf("/a", 1)}), JunkCategory(installers, {leaf("/b", 3)}),
          JunkCategory(xcode, {leaf("/c", 1)}), JunkCategory(userLogs, {leaf("/d", 3)})},
         "installers[/b(3)] userLogs[/d(3)] userCaches[/a(1)] xcode[/c(1)]"},
        {"the root covers everything after it",
         {JunkCategory(userCaches, {leaf("/", 1)}), JunkCategory(userLogs, {leaf("/l", 3)})},
         "userCaches[/(1)]"},
    };
    // The text fixes the order of categories and entries as well as the sizes, and the case's name
    // is printed when they differ.
    for (const DuplicateCase& c : cases)
        EXPECT_EQ(render(JunkScanEngine::removingDuplicates(c.in)), c.out) << c.name;
}

}  // namespace
}  // namespace lumora::engine
