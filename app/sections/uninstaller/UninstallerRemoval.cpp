// The uninstaller model's uninstall: the plans of the selection, the running applications asked
// to quit (SIGTERM through the desktop, polled on the shell's clock), the bundles removed first,
// then the chosen items of every application that went or stays by choice, one toast, and the
// list updated in place.
#include <algorithm>

#include "app/sections/uninstaller/UninstallerRuns.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/RemovalFailureText.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellTask.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

engine::CleanTarget targetOf(const engine::RelatedItem& item) {
    return {item.url, item.size, item.action, item.needsPrivileges, item.listed};
}

std::set<std::string> plainPaths(const std::vector<std::string>& paths) {
    std::set<std::string> plain;
    for (const std::string& p : paths) plain.insert(platform::path::plain(p));
    return plain;
}

bool sharesWithAny(const engine::RelatedItem& item, const std::set<std::string>& ids) {
    return std::any_of(item.sharedWith.begin(), item.sharedWith.end(),
                       [&ids](const std::string& id) { return ids.contains(id); });
}

}  // namespace

void UninstallerModel::requestUninstall() {
    if (phase_ != Phase::list || confirming_ || uninstalling_ || selectedApps().empty()) return;
    app_.helper().syncStatus();
    if (app_.confirmBeforeDelete()) {
        play(SoundCue::notice);
        setConfirming(true);
    } else {
        startUninstall();
    }
}

std::vector<UninstallPlan> UninstallerModel::plans() const {
    std::vector<UninstallPlan> plans;
    std::set<std::string> seen;
    for (const AppEntry& e : selectedApps()) {
        UninstallPlan plan{e, std::nullopt, {}};
        // An item listed under several selected applications goes with the first of them.
        for (const engine::RelatedItem& item : chosenItems(e.id())) {
            if (!seen.insert(item.id()).second) continue;
            if (item.isApplicationBundle && !plan.bundle)
                plan.bundle = item;
            else if (!item.isApplicationBundle)
                plan.folders.push_back(item);
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

void UninstallerModel::startUninstall() {
    if (uninstalling_) return;
    setConfirming(false);
    if (selectedApps().empty()) return;
    setUninstalling(true);
    auto run = std::make_shared<Uninstall>();
    run->removal.mode = app_.carriedOut(app_.otherRemoval());
    run->removal.plans = plans();
    // The cleaner takes the helper or goes without it by the status read now, not an older one.
    std::weak_ptr<int> life = life_;
    app_.helper().syncStatus([this, life, run] {
        if (life.lock()) beginUninstall(run);
    });
}

void UninstallerModel::beginUninstall(const std::shared_ptr<Uninstall>& run) {
    run->cleaner = app_.makeCleaner(run->removal.mode, engine::RemovalScope::cleaning);
    std::vector<std::string> running;
    for (const UninstallPlan& plan : run->removal.plans) {
        if (!plan.bundle) continue;
        const std::string& id = plan.entry.app.bundleID;
        if (!runningInstances(id).empty() &&
            std::find(running.begin(), running.end(), id) == running.end())
            running.push_back(id);
    }
    std::weak_ptr<int> life = life_;
    quitRunningApps(running, [this, life, run](std::set<std::string> stillRunning) {
        if (life.lock()) afterQuitting(run, std::move(stillRunning));
    });
}

std::vector<platform::RunningApplication> UninstallerModel::runningInstances(
    const std::string& bundleID) const {
    std::vector<platform::RunningApplication> instances;
    if (testMode()) return instances;  // nothing of the sandbox runs
    for (const platform::RunningApplication& a : app_.environment().workspace.runningApplications())
        if (a.bundleID == bundleID) instances.push_back(a);
    return instances;
}

void UninstallerModel::quitRunningApps(const std::vector<std::string>& bundleIDs,
                                       std::function<void(std::set<std::string>)> done) {
    if (bundleIDs.empty()) return done({});
    // An ordinary quit request (SIGTERM), never a forced one.
    for (const std::string& id : bundleIDs)
        for (const platform::RunningApplication& instance : runningInstances(id))
            app_.environment().workspace.quit(instance, false);
    pollQuitting(bundleIDs, 0,
                 std::make_shared<std::function<void(std::set<std::string>)>>(std::move(done)));
}

void UninstallerModel::pollQuitting(
    std::vector<std::string> bundleIDs, int poll,
    std::shared_ptr<std::function<void(std::set<std::string>)>> done) {
    std::set<std::string> still;
    for (const std::string& id : bundleIDs)
        if (!runningInstances(id).empty()) still.insert(id);
    if (still.empty() || poll == quitPolls) return (*done)(std::move(still));
    std::weak_ptr<int> life = life_;
    app_.environment().clock.sleep(
        quitPollSeconds, std::make_shared<ShellTask>(),
        [this, life, bundleIDs = std::move(bundleIDs), poll, done]() mutable {
            if (life.lock()) pollQuitting(std::move(bundleIDs), poll + 1, done);
        });
}

void UninstallerModel::afterQuitting(const std::shared_ptr<Uninstall>& run,
                                     std::set<std::string> stillRunning) {
    Removal& removal = run->removal;
    std::vector<engine::CleanTarget> bundles;
    for (const UninstallPlan& plan : removal.plans) {
        if (!plan.bundle) continue;
        if (stillRunning.contains(plan.entry.app.bundleID))
            removal.skipped.insert(plan.entry.id());
        else
            bundles.push_back(targetOf(*plan.bundle));
    }
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, run, bundles, clean = services_.clean, &dispatcher] {
        engine::CleanReport report = clean(*run->cleaner, bundles);
        dispatcher.main([this, life, run, report = std::move(report)]() mutable {
            if (life.lock()) afterBundles(run, std::move(report));
        });
    });
}

void UninstallerModel::afterBundles(const std::shared_ptr<Uninstall>& run,
                                    engine::CleanReport report) {
    Removal& removal = run->removal;
    removal.bundles = std::move(report);
    // An application stays whole unless its bundle is known to be gone: a failed bundle, and one
    // a stopped run never reached, keep the application's folders too.
    // A bundle that was gone already is known to be gone.
    std::vector<std::string> gone = removal.bundles.removed;
    gone.insert(gone.end(), removal.bundles.alreadyGone.begin(), removal.bundles.alreadyGone.end());
    const std::set<std::string> removed = plainPaths(gone);
    removal.excluded = removal.skipped;
    for (const UninstallPlan& plan : removal.plans)
        if (plan.bundle && !removed.contains(plan.bundle->id()))
            removal.excluded.insert(plan.entry.id());

    std::vector<engine::CleanTarget> folders;
    for (const UninstallPlan& plan : removal.plans) {
        if (removal.excluded.contains(plan.entry.id())) continue;
        for (const engine::RelatedItem& item : plan.folders)
            if (!sharesWithAny(item, removal.excluded)) folders.push_back(targetOf(item));
    }
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, run, folders, clean = services_.clean, &dispatcher] {
        engine::CleanReport report = clean(*run->cleaner, folders);
        dispatcher.main([this, life, run, report = std::move(report)]() mutable {
            run->cleaner.reset();  // the removal is no longer in flight
            if (!life.lock()) return;
            run->removal.folders = std::move(report);
            finishUninstall(run->removal);
        });
    });
}

void UninstallerModel::finishUninstall(const Removal& removal) {
    setUninstalling(false);
    app_.forgetInventory();
    play(SoundCue::trash);
    std::vector<std::string> removedPaths = removal.bundles.removed;
    removedPaths.insert(removedPaths.end(), removal.folders.removed.begin(),
                        removal.folders.removed.end());
    // What was gone already leaves the lists as what was removed does.
    std::vector<std::string> leaving = removedPaths;
    for (const engine::CleanReport* run : {&removal.bundles, &removal.folders})
        leaving.insert(leaving.end(), run->alreadyGone.begin(), run->alreadyGone.end());
    // An application with an item no longer the one listed has its items found again, as they
    // are now, when it is next shown.
    std::vector<std::string> changed = removal.bundles.changed;
    changed.insert(changed.end(), removal.folders.changed.begin(), removal.folders.changed.end());
    const std::set<std::string> changedPaths = plainPaths(changed);
    std::erase_if(related_, [&changedPaths](const auto& app) {
        return std::any_of(app.second.begin(), app.second.end(), [&](const engine::RelatedItem& i) {
            return changedPaths.contains(i.id());
        });
    });
    applyUninstall(removal.plans, removal.excluded, plainPaths(leaving));

    UninstallOutcome outcome;
    for (const UninstallPlan& plan : removal.plans)
        if (removal.skipped.contains(plan.entry.id()))
            outcome.skippedNames.push_back(plan.entry.app.name);
    // An application whose bundle changed since it was listed stays by no failure: counted as
    // changed only.
    const std::set<std::string> changedBundles = plainPaths(removal.bundles.changed);
    outcome.excludedCount = static_cast<int>(
        std::count_if(removal.plans.begin(), removal.plans.end(), [&](const UninstallPlan& plan) {
            return removal.excluded.contains(plan.entry.id()) &&
                   !(plan.bundle && changedBundles.contains(plan.bundle->id()));
        }));
    if (!removal.bundles.failures.empty())
        outcome.bundleFailure = removalFailureText(removal.bundles.failures.front()).toStdString();
    outcome.folderFailures = failureCounts(removal.folders.failures);
    outcome.removedBytes = removal.bundles.removedBytes + removal.folders.removedBytes;
    outcome.removedCount = removal.bundles.removedCount + removal.folders.removedCount;
    outcome.alreadyGone = removal.bundles.alreadyGone.size() + removal.folders.alreadyGone.size();
    outcome.changed = changedPaths.size();
    outcome.mode = removal.mode;
    for (const engine::CleanReport* run : {&removal.bundles, &removal.folders}) {
        outcome.partlyRemoved += run->partlyRemovedCount();
        outcome.partlyFreed += run->partlyFreedBytes();
    }
    UninstallToast toast = uninstallToast(outcome);
    app_.showToast(toast.text, toast.kind,
                   toast.offersTrash ? foldersHolding(removedPaths) : std::vector<std::string>{});
}

void UninstallerModel::applyUninstall(const std::vector<UninstallPlan>& plans,
                                      const std::set<std::string>& excluded,
                                      const std::set<std::string>& removedPaths) {
    std::vector<AppEntry> apps = apps_;
    for (const UninstallPlan& plan : plans) {
        if (!plan.bundle || excluded.contains(plan.entry.id())) continue;
        const std::string id = plan.entry.id();
        std::erase_if(apps, [&id](const AppEntry& e) { return e.id() == id; });
        related_.erase(id);
    }
    // Only what is gone from the disk leaves the lists: failed items, items of applications
    // that stayed and items held back because an application that stayed shares them remain.
    for (auto& [appID, items] : related_)
        std::erase_if(items, [&](const engine::RelatedItem& item) {
            return checked_.contains(item.id()) && removedPaths.contains(item.id());
        });
    checked_.clear();
    autoShared_.clear();
    bumpRevision();
    setApps(std::move(apps));

    if (!focusedApp() || !focusedID_ || !entry(*focusedID_)) {
        std::vector<AppEntry> visible = visibleApps();
        setFocusedID(visible.empty() ? std::nullopt : std::optional(visible.front().id()));
    }
    // The newly focused application's items are searched, so its pane does not wait for a click.
    if (focusedID_) loadRelated(*focusedID_, false);
}

}  // namespace lumora::app
