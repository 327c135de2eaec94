// The uninstaller model over the shell's fakes (settings in memory, a clock moved by hand,
// background work on threads and GUI work run by the test, a desktop whose running applications
// the test sets, a helper service whose state it sets), an inventory the test lists, and fakes of
// the engine: a measurer and a related-files finder that answer when and in the order the test
// says, and a cleaner that fails the paths it is told to and removes nothing from the disk.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>

#include "app/sections/uninstaller/UninstallerSection.h"
#include "shell/ShellFixture.h"

namespace lumora::app::testing {

// Calls that wait for the test to answer them, by key, in any order.
template <class Answer>
class PendingCalls {
  public:
    using Done = std::function<void(Answer)>;
    void add(const std::string& key, Done done) {
        std::lock_guard guard(lock_);
        asked_.push_back(key);
        pending_.emplace_back(key, std::move(done));
    }
    // Answers the oldest call for the key; false when there is none.
    bool answer(const std::string& key, Answer value) {
        Done done;
        {
            std::lock_guard guard(lock_);
            auto found = std::find_if(pending_.begin(), pending_.end(),
                                      [&key](auto& p) { return p.first == key; });
            if (found == pending_.end()) return false;
            done = std::move(found->second);
            pending_.erase(found);
        }
        done(std::move(value));
        return true;
    }
    std::vector<std::string> asked() const {
        std::lock_guard guard(lock_);
        return asked_;
    }
    std::vector<std::string> pending() const {
        std::lock_guard guard(lock_);
        std::vector<std::string> keys;
        for (auto& p : pending_) keys.push_back(p.first);
        return keys;
    }

  private:
    mutable std::mutex lock_;
    std::vector<std::string> asked_;
    std::vector<std::pair<std::string, Done>> pending_;
};

// Removes nothing: reports every target removed except the scripted ones, which fail with their
// kind and the system's text, or were gone already. Runs on the model's background threads.
class ScriptedCleaner {
  public:
    struct Failing {
        engine::FailureKind kind;
        std::string reason;  // the system's text
    };
    std::map<std::string, Failing> failing;  // by path
    std::set<std::string> unreached;         // neither removed nor failed: a stopped run
    std::set<std::string> gone;              // found gone already

    engine::CleanReport clean(const std::vector<engine::CleanTarget>& targets) {
        std::lock_guard guard(lock_);
        runs_.push_back(targets);
        engine::CleanReport report;
        for (const engine::CleanTarget& t : targets) {
            if (unreached.contains(t.url)) {
                report.cancelled = true;
                continue;
            }
            if (gone.contains(t.url)) {
                report.alreadyGone.push_back(t.url);
                continue;
            }
            auto failure = failing.find(t.url);
            if (failure != failing.end()) {
                report.failures.push_back({t.url, failure->second.reason, failure->second.kind});
                continue;
            }
            report.removedBytes += t.size;
            ++report.removedCount;
            report.removed.push_back(t.url);
        }
        return report;
    }
    // The targets of each run, in order.
    std::vector<std::vector<engine::CleanTarget>> runs() const {
        std::lock_guard guard(lock_);
        return runs_;
    }
    std::vector<std::string> urls(std::size_t run) const {
        std::vector<std::string> paths;
        const std::vector<std::vector<engine::CleanTarget>> all = runs();
        for (const engine::CleanTarget& t : all.at(run)) paths.push_back(t.url);
        return paths;
    }

  private:
    mutable std::mutex lock_;
    std::vector<std::vector<engine::CleanTarget>> runs_;
};

class UninstallerFixture : public ShellFixture {
  public:
    using ShellFixture::clock;
    using ShellFixture::dispatcher;
    using ShellFixture::helperService;
    using ShellFixture::model;
    using ShellFixture::sandbox;
    using ShellFixture::sound;
    using ShellFixture::workspace;

    static constexpr double day = 86400;

    UninstallerFixture() {
        inventoryScan = [this](const std::string&, const std::string&, bool) {
            return engine::AppInventory(installed);
        };
    }

    UninstallerModel& uninstaller() {
        if (!model_) {
            ShellEnvironment env = environment();
            env.sections[AppSection::uninstaller] = [this](AppModel& app) {
                UninstallerServices services;
                services.measure = [this](const std::string& path, std::stop_token,
                                          std::function<void(std::int64_t)> done) {
                    measurer.add(path, std::move(done));
                };
                services.findRelated =
                    [this](const engine::InstalledApp& app, const engine::ScanEnvironment&,
                           std::function<void(std::vector<engine::RelatedItem>)> done) {
                        finder.add(app.id(), std::move(done));
                    };
                services.clean = [this](const engine::Cleaner&,
                                        const std::vector<engine::CleanTarget>& targets) {
                    return cleaner.clean(targets);
                };
                services.fullDiskAccess = [this] { return access; };
                return std::make_unique<UninstallerModel>(app, std::move(services));
            };
            model_ = std::make_unique<AppModel>(bundled, std::move(env));
        }
        return *uninstallerModel(*model_);
    }

    // An installed application at /Applications/<name>.app.
    static engine::InstalledApp appNamed(const std::string& name, bool isSystem = false,
                                         std::optional<double> lastUsed = std::nullopt,
                                         std::optional<double> approximate = std::nullopt) {
        return engine::InstalledApp("/Applications/" + name + ".app", name, "com.test." + name, "1",
                                    std::nullopt, isSystem, lastUsed, approximate);
    }
    static std::string idOf(const std::string& name) { return "/Applications/" + name + ".app"; }

    // Runs the GUI thread's work until `done` holds (at most 20 s of waiting for each item).
    void runUntil(const std::function<bool()>& done) {
        while (!done())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "nothing more came";
    }
    // Starts a load and waits until its measurements are asked for.
    void startLoad() {
        uninstaller().load();
        runUntil([this] { return measurer.pending().size() >= countApps(); });
    }
    // A load with every bundle measured at `sizes` (by name; others 1000 bytes), in list order.
    void loadList(const std::map<std::string, std::int64_t>& sizes = {}) {
        startLoad();
        for (const engine::InstalledApp& a : installed) {
            if (a.url.ends_with(".prefPane")) continue;
            auto size = sizes.find(a.name);
            measurer.answer(a.url, size == sizes.end() ? 1000 : size->second);
        }
        runUntil([this] { return uninstaller().currentPhase() == UninstallerModel::Phase::list; });
    }
    std::size_t countApps() const {
        return static_cast<std::size_t>(std::count_if(
            installed.begin(), installed.end(), [](auto& a) { return a.url.ends_with(".app"); }));
    }
    // Answers the search for the application and applies the answer.
    void answerRelated(const std::string& id, std::vector<engine::RelatedItem> items) {
        ASSERT_TRUE(finder.answer(id, std::move(items))) << "no search for " << id;
        dispatcher.runMain();
    }
    // The items of an application already searched for, answered now.
    void related(const std::string& name, std::vector<engine::RelatedItem> items) {
        uninstaller().loadRelated(idOf(name), false);
        answerRelated(idOf(name), std::move(items));
    }

    static engine::RelatedItem bundle(const std::string& name, std::int64_t size = 100) {
        engine::RelatedItem item;
        item.url = idOf(name);
        item.size = size;
        item.isDirectory = true;
        item.isApplicationBundle = true;
        return item;
    }
    static engine::RelatedItem item(const std::string& path, std::int64_t size = 10,
                                    bool likely = false, std::vector<std::string> sharedWith = {}) {
        engine::RelatedItem i;
        i.url = path;
        i.size = size;
        i.isLikely = likely;
        i.sharedWith = std::move(sharedWith);
        return i;
    }

    std::vector<std::string> names(const std::vector<UninstallerAppEntry>& entries) const {
        std::vector<std::string> list;
        for (const auto& e : entries) list.push_back(e.app.name);
        return list;
    }
    int count(SoundCue cue) const {
        return static_cast<int>(std::count(sound->cues.begin(), sound->cues.end(), cue));
    }
    // The removal run to its toast: quitting polled to the end, both cleaner runs done.
    void uninstallThrough() {
        model().setConfirmBeforeDelete(false);
        uninstaller().requestUninstall();
        finishUninstall();
    }
    // Moves the clock on while the quitting is polled, and runs the GUI thread's work.
    void finishUninstall() {
        while (uninstaller().uninstalling()) {
            if (clock->pending() > 0)
                clock->advance(UninstallerModel::quitPollSeconds);
            else if (!dispatcher.awaitMain())
                return ADD_FAILURE() << "the uninstall did not end";
        }
    }
    std::string toastText() { return model().toast() ? model().toast()->text : std::string(); }

    std::vector<engine::InstalledApp> installed;
    PendingCalls<std::int64_t> measurer;
    PendingCalls<std::vector<engine::RelatedItem>> finder;
    ScriptedCleaner cleaner;
    bool access = true;
};

// One more fixture for a case of a table.
class UninstallerCase : public UninstallerFixture {
  public:
    using UninstallerFixture::syncHelper;
    void TestBody() override {}
};

}  // namespace lumora::app::testing
