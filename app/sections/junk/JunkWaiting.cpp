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
    JunkWaitingList waiting = waiting_;
    const std::vector<WaitingApp> released = waiting.release(app_.runningBundleIDs());
    if (released.empty()) return;
    // Released entries leave the list before their clean starts: a second re-check finds
    // nothing more to do.
    setWaiting(std::move(waiting));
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
    JunkWaitingList waiting = waiting_;
    for (const std::string& id : waiting.askToQuit())
        for (const platform::RunningApplication& instance : runningInstances(id))
            app_.environment().workspace.quit(instance, false);
    setWaiting(std::move(waiting));
    std::weak_ptr<int> life = life_;
    app_.environment().clock.sleep(stillOpenSeconds, std::make_shared<ShellTask>(), [this, life] {
        if (!life.lock()) return;
        JunkWaitingList marked = waiting_;
        marked.markStillOpen();
        setWaiting(std::move(marked));
    });
}

void JunkModel::forceQuitStillOpen() {
    for (const std::string& id : waiting_.stillOpen()) forceQuit(id);
}

void JunkModel::forceQuit(const std::string& bundleID) {
    play(SoundCue::checkOn);
    for (const platform::RunningApplication& instance : runningInstances(bundleID))
        app_.environment().workspace.quit(instance, true);
    JunkWaitingList waiting = waiting_;
    waiting.rememberClosed(bundleID);
    setWaiting(std::move(waiting));
}

void JunkModel::skipWaitingApps() {
    JunkWaitingList waiting = waiting_;
    setSkipped(waiting.skipAll());
    setWaiting(std::move(waiting));
    finishWaitingIfDone();
}

void JunkModel::finishWaitingIfDone() {
    if (phase_ == Phase::waitingForApps && waiting_.empty() && deferredCleaning_ == 0)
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
    JunkWaitingList waiting = waiting_;
    const std::vector<ClosedApp> reopen = waiting.takeClosedToReopen(app_.runningBundleIDs());
    setWaiting(std::move(waiting));
    for (const ClosedApp& closed : reopen) {
        std::optional<std::string> url = closed.url;
        if (!url) {
            auto paths = platform::ApplicationRegistry::system().applicationPaths(closed.id);
            if (paths && !paths->empty()) url = paths->front();
        }
        if (url) app_.environment().workspace.openApplication(*url);
    }
}

}  // namespace lumora::app
