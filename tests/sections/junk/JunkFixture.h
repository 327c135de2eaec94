// The junk model over the shell's fakes: settings in memory, a clock moved by hand, background
// work on threads and GUI work run by the test, a desktop whose running applications the test
// sets, a scan that plays a script, and a home folder in a temporary Mac-like tree whose files
// the real cleaner removes.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "app/sections/junk/JunkSection.h"
#include "shell/ShellFixture.h"
#include "support/MacTree.h"

namespace lumora::app::testing {

// Sends its reports in order, then returns its categories. While held it waits before the
// reports until released or stopped; a stopped scan still sends them, as the engine sends its
// last report after a stop.
class ScriptedScan {
  public:
    std::vector<engine::JunkScanEngine::Progress> reports;
    std::vector<engine::JunkCategory> result;

    JunkScanSource source(std::vector<engine::JunkCategoryID> steps) {
        return {std::move(steps), [this](const engine::ScanEnvironment& env,
                                         const engine::JunkScanEngine::ProgressHandler& onProgress,
                                         std::stop_token stop) {
                    std::vector<engine::JunkScanEngine::Progress> sent;
                    std::vector<engine::JunkCategory> found;
                    // Made outside the lock: a stop already asked for runs the callback at once,
                    // on this thread, and the callback takes the lock.
                    std::stop_callback wake(stop, [this] {
                        std::lock_guard inner(lock_);
                        changed_.notify_all();
                    });
                    {
                        std::unique_lock guard(lock_);
                        skips_.push_back(env.skipsConsentPlaces);
                        changed_.notify_all();
                        changed_.wait(guard, [&] { return !held_ || stop.stop_requested(); });
                        sent = reports;
                        found = result;
                    }
                    for (const auto& report : sent) onProgress(report);
                    std::lock_guard guard(lock_);
                    ++finished_;
                    changed_.notify_all();
                    return found;
                }};
    }
    void hold() {
        std::lock_guard guard(lock_);
        held_ = true;
    }
    void release() {
        std::lock_guard guard(lock_);
        held_ = false;
        changed_.notify_all();
    }
    // Waits until `count` scans have begun, or returned.
    bool awaitStarted(std::size_t count) {
        return await([&] { return skips_.size() >= count; });
    }
    bool awaitFinished(int count) {
        return await([&] { return finished_ >= count; });
    }
    // Whether each scan so far was told to skip the consent places.
    std::vector<bool> skipsConsentPlaces() {
        std::lock_guard guard(lock_);
        return skips_;
    }

  private:
    bool await(const std::function<bool()>& done) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(20), done);
    }
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<bool> skips_;
    bool held_ = false;
    int finished_ = 0;
};

class JunkFixture : public ShellFixture {
  public:
    // Public, so that a table's cases can each use a fixture of their own.
    using ShellFixture::clock;
    using ShellFixture::dispatcher;
    using ShellFixture::helperService;
    using ShellFixture::model;
    using ShellFixture::sandbox;
    using ShellFixture::sound;
    using ShellFixture::syncHelper;
    using ShellFixture::workspace;

    // The scan thread uses the script and the temporary home.
    ~JunkFixture() override { finishBackgroundWork(); }

    JunkModel& junk() {
        if (!model_) {
            ShellEnvironment env = environment();
            env.realHome = mac.homeFolder();
            env.sections[AppSection::junk] = [this](AppModel& app) {
                return std::make_unique<JunkModel>(
                    app, JunkModel::Services{scan.source(steps), [this] { return access; }});
            };
            model_ = std::make_unique<AppModel>(bundled, std::move(env));
            settleHelperRead();
        }
        return *junkModel(*model_);
    }

    // Runs the GUI thread's work until `done` holds (at most 20 s of waiting for each item).
    void runUntil(const std::function<bool()>& done) {
        while (!done())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "nothing more came";
    }
    // A scan with the script, run to its results.
    void scanToResults() {
        junk().scanTapped();
        runUntil([this] { return junk().currentPhase() == JunkModel::Phase::results; });
    }
    // The clean confirmed, its groups done and the shortest showing of the screen over.
    void cleanThrough() {
        model().setConfirmBeforeDelete(false);
        junk().requestClean();
        runUntil([this] { return !junk().isRunning() || clockSleeping(); });
        clock->advance(JunkModel::minimumCleanSeconds);
        dispatcher.runMain();
    }
    bool clockSleeping() const { return clock->pending() > 0; }

    std::vector<SoundCue> cues() const { return sound->cues; }
    int count(SoundCue cue) const {
        return static_cast<int>(std::count(sound->cues.begin(), sound->cues.end(), cue));
    }

    // A file of `size` bytes in the temporary home, as a leaf finding.
    engine::JunkEntry leaf(const std::string& relative, std::int64_t size,
                           std::optional<std::string> owner = std::nullopt, bool gray = false) {
        mac.file(lumora::testing::MacTree::home, relative, static_cast<std::size_t>(size));
        engine::JunkEntry entry;
        entry.url = mac.path(lumora::testing::MacTree::home, relative);
        entry.title = relative.substr(relative.rfind('/') + 1);
        entry.size = size;
        entry.kind = engine::JunkEntryKind::file();
        entry.isGray = gray;
        entry.ownerBundleID = std::move(owner);
        return entry;
    }
    static engine::JunkEntry group(const std::string& title,
                                   std::vector<engine::JunkEntry> children) {
        engine::JunkEntry entry;
        entry.url = children.front().url + "-group";
        entry.title = title;
        entry.ownerBundleID = children.front().ownerBundleID;
        return entry.withChildren(std::move(children));
    }

    lumora::testing::MacTree mac;
    ScriptedScan scan;
    std::vector<engine::JunkCategoryID> steps{engine::JunkCategoryID::userCaches,
                                              engine::JunkCategoryID::userLogs,
                                              engine::JunkCategoryID::leftovers};
    bool access = true;
};

// One more fixture for a case of a table.
class JunkCase : public JunkFixture {
  public:
    void TestBody() override {}
};

}  // namespace lumora::app::testing
