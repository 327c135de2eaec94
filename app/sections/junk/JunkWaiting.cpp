// The junk model's wait for applications that hold part of a clean back: released as soon as
// they are gone (the end of an application, or the re-check every second), their items then
// removed in a deferred clean; quitting, force quitting, leaving the rest; and reopening what the
// section closed once nothing is left to wait for.
#include <algorithm>

#include "app/sections/junk/JunkModel.h"
#include "app/sections/junk/JunkRuns.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "platform/ApplicationRegistry.h"
#include "platform/PathRules.h"

namespace lumora::app {

void JunkModel::beginWaiting() {
    setProgressState(1, foundBytes_, currentPath_);
    setPhase(Phase::waitingForApps);
    std::weak_ptr<int> life = life_;
    quitObserver_ = app_.environment().workspace.observeTerminations([this, life] {
        if (life.lock()) recheckWaitingApps();
    });
    waitingTask_ = std::make_shared<ShellTask>();
    scheduleRecheck();
}

void JunkModel::scheduleRecheck() {
    std::weak_ptr<int> life = life_;
    std::shared_ptr<ShellTask> task = waitingTask_;
    app_.environment().clock.sleep(recheckSeconds, task, [this, life, task] {
        if (!life.lock() || task->isCancelled() || phase_ != Phase::waitingForApps) return;
        recheckWaitingApps();
        if (!task->isCancelled() && phase_ == Phase::waitingForApps) scheduleRecheck();
    });
}

void JunkModel::recheckWaitingApps() {
    if (phase_ != Phase::waitingForApps) return;
    const std::vector<std::string> running = app_.runningBundleIDs();
    std::vector<WaitingApp> released, staying;
    for (const WaitingApp& waiting : waitingApps_) {
        const bool runs = std::find(running.begin(), running.end(), waiting.id) != running.end();
        (runs ? staying : released).push_back(waiting);
    }
    if (released.empty()) return;
    // Released entries leave the list before their clean starts: a second re-check finds
    // nothing more to do.
    setWaitingApps(std::move(staying));
    play(SoundCue::bubble);
    std::optional<engine::Cleaner> cleaner =
        app_.makeCleaner(app_.junkRemoval(), engine::RemovalScope::cleaning);
    std::vector<engine::CleanTarget> targets;
    for (const WaitingApp& app : released)
        targets.insert(targets.end(), app.targets.begin(), app.targets.end());
    if (!released.front().targets.empty()) {
        engine::JunkEntry folder;
        folder.url = platform::path::parent(released.front().targets.front().url);
        setProgressState(progress_, foundBytes_, folder.id());
    }
    ++deferredCleaning_;
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, cleaner = std::move(cleaner), targets = std::move(targets),
                           &dispatcher]() mutable {
        engine::CleanReport report = cleaner->clean(targets, [](double) {}, {});
        cleaner.reset();  // the removal is no longer in flight
        dispatcher.main([this, life, report = std::move(report)] {
            if (!life.lock()) return;
            engine::CleanReport merged = report_.value_or(engine::CleanReport());
            merged.merge(report);
            setReport(std::move(merged));
            --deferredCleaning_;
            finishWaitingIfDone();
        });
    });
}

void JunkModel::quitWaitingApps() {
    play(SoundCue::checkOn);
    std::vector<WaitingApp> waiting = waitingApps_;
    for (WaitingApp& entry : waiting) {
        if (entry.closing) continue;
        for (const platform::RunningApplication& instance : runningInstances(entry.id))
            app_.environment().workspace.quit(instance, false);
        entry.closing = true;
        closedByUs_.push_back({entry.id, entry.appURL});
    }
    setWaitingApps(std::move(waiting));
    std::weak_ptr<int> life = life_;
    app_.environment().clock.sleep(stillOpenSeconds, std::make_shared<ShellTask>(), [this, life] {
        if (!life.lock()) return;
        std::vector<WaitingApp> marked = waitingApps_;
        for (WaitingApp& entry : marked)
            if (entry.closing) entry.stillOpen = true;
        setWaitingApps(std::move(marked));
    });
}

void JunkModel::forceQuitStillOpen() {
    std::vector<std::string> ids;
    for (const WaitingApp& entry : waitingApps_)
        if (entry.stillOpen) ids.push_back(entry.id);
    for (const std::string& id : ids) forceQuit(id);
}

void JunkModel::forceQuit(const std::string& bundleID) {
    play(SoundCue::checkOn);
    for (const platform::RunningApplication& instance : runningInstances(bundleID))
        app_.environment().workspace.quit(instance, true);
    const bool known = std::any_of(closedByUs_.begin(), closedByUs_.end(),
                                   [&bundleID](const ClosedApp& c) { return c.id == bundleID; });
    if (known) return;
    auto entry = std::find_if(waitingApps_.begin(), waitingApps_.end(),
                              [&bundleID](const WaitingApp& w) { return w.id == bundleID; });
    if (entry != waitingApps_.end()) closedByUs_.push_back({bundleID, entry->appURL});
}

void JunkModel::skipWaitingApps() {
    std::vector<std::string> names;
    for (const WaitingApp& entry : waitingApps_) names.push_back(entry.name);
    std::sort(names.begin(), names.end());  // by code units, not by the locale
    setSkipped(std::move(names));
    setWaitingApps({});
    finishWaitingIfDone();
}

void JunkModel::finishWaitingIfDone() {
    if (phase_ == Phase::waitingForApps && waitingApps_.empty() && deferredCleaning_ == 0)
        finishWaiting();
}

void JunkModel::finishWaiting() {
    quitObserver_.reset();
    if (waitingTask_) {
        waitingTask_->cancel();
        waitingTask_.reset();
    }
    reopenClosedApps();
    finishCleaning(report_.value_or(engine::CleanReport()));
}

void JunkModel::reopenClosedApps() {
    const std::vector<std::string> running = app_.runningBundleIDs();
    for (const ClosedApp& closed : closedByUs_) {
        if (std::find(running.begin(), running.end(), closed.id) != running.end()) continue;
        std::optional<std::string> url = closed.url;
        if (!url) {
            auto paths = platform::ApplicationRegistry::system().applicationPaths(closed.id);
            if (paths && !paths->empty()) url = paths->front();
        }
        if (url) app_.environment().workspace.openApplication(*url);
    }
    closedByUs_.clear();
}

}  // namespace lumora::app
