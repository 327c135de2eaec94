// The junk model's clean: the plan of checked leaves, owner groups cleaned one after another
// (the owner-less group first), the groups of running applications held back, the progress per
// category, the merged report, and the end of a stopped clean.
#include <QCoreApplication>

#include <algorithm>

#include "app/kit/text/Lumora.h"
#include "app/sections/junk/JunkModel.h"
#include "app/sections/junk/JunkPresentation.h"
#include "app/sections/junk/JunkRuns.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/ChangedText.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ProgressRelay.h"
#include "app/shell/runtime/ShellClock.h"

namespace lumora::app {

// planned_ holds ids only, so the sizes are read from the current leaves; an empty plan gives 0.
std::int64_t JunkModel::plannedSummary() const {
    std::int64_t total = 0;
    for (const engine::JunkEntry& leaf : allLeaves())
        if (planned_.contains(leaf.id())) total += leaf.size;
    return total;
}

// Builds the plan from the checked leaves and, as a side effect, replaces planned_ with their ids,
// which plannedSummary() and the steps of startCleaning() read.
std::vector<engine::JunkEntry> JunkModel::cleaningPlan() {
    std::vector<engine::JunkEntry> plan;
    std::set<std::string> ids;
    for (const engine::JunkEntry& leaf : allLeaves()) {
        if (!selection_.isChecked(leaf)) continue;
        // insert() tells whether the id is new, so a leaf listed twice under one id is handed to
        // the cleaner once, at its first place.
        if (ids.insert(leaf.id()).second) plan.push_back(leaf);
    }
    setPlanned(std::move(ids));
    return plan;
}

void JunkModel::requestClean() {
    if (phase_ != Phase::results || confirming_ || checkedBytes() < 1) return;
    app_.helper().syncStatus();
    // Called for its effect on planned_, so the planned total is known before the confirmation
    // opens; startCleaning() builds the plan again from the selection of that moment.
    cleaningPlan();
    if (app_.confirmBeforeDelete()) {
        play(SoundCue::notice);
        setConfirming(true);
    } else {
        startCleaning();
    }
}

// Groups the leaves by owner in order of first appearance, then moves the owner-less group to the
// front. Owners B, none, A, B give B with two targets, none, A, and after the partition none, B,
// A.
std::vector<JunkModel::CleanGroup> JunkModel::cleanGroups(
    const std::vector<engine::JunkEntry>& plan) const {
    std::vector<CleanGroup> groups;
    for (const engine::JunkEntry& leaf : plan) {
        auto group = std::find_if(groups.begin(), groups.end(), [&leaf](const CleanGroup& g) {
            return g.owner == leaf.ownerBundleID;
        });
        if (group == groups.end()) {
            groups.push_back({leaf.ownerBundleID, leaf.title, {}});
            group = groups.end() - 1;
        }
        group->targets.push_back(
            {leaf.url, leaf.size, leaf.action, leaf.needsPrivileges, leaf.listed});
    }
    std::stable_partition(groups.begin(), groups.end(),
                          [](const CleanGroup& g) { return !g.owner.has_value(); });
    return groups;
}

void JunkModel::startCleaning() {
    if (phase_ != Phase::results) return;
    setConfirming(false);
    app_.helper().syncStatus();
    setStopping(false);
    std::vector<engine::JunkEntry> plan = cleaningPlan();
    // The confirmation is closed by now; an empty plan leaves the phase at results, with no sound
    // and no run.
    if (plan.empty()) return;

    auto run = std::make_shared<CleanRun>();
    run->groups = cleanGroups(plan);
    setWaiting({});
    setSkipped({});
    play(SoundCue::sweep);
    std::vector<Step> steps;
    // One step for each category with planned bytes; a category whose planned leaves all have size
    // zero gets no step.
    for (const engine::JunkCategory& category : categories_) {
        std::int64_t bytes = 0;
        for (const engine::JunkEntry& leaf : category.leaves())
            if (planned_.contains(leaf.id())) bytes += leaf.size;
        if (bytes > 0) steps.push_back({category.id, Step::Status::waiting, bytes});
    }
    // The steps are in place before the phase changes, so whoever reacts to phaseChanged reads the
    // clean's progress and not the scan's.
    showProgress(0, foundBytes_, currentPath_, std::move(steps));
    setPhase(Phase::cleaning);

    run->cleaner = app_.makeCleaner(app_.junkRemoval(), engine::RemovalScope::cleaning);
    std::int64_t total = 0;
    for (const engine::JunkEntry& leaf : plan) total += leaf.size;
    // At least 1, since the progress divides by it and the planned leaves may all have size zero.
    run->total = static_cast<double>(std::max<std::int64_t>(total, 1));
    run->task = std::make_shared<Task>();
    run->startedAt = app_.environment().clock.now();
    // The model and the run share one task: stop() cancels it through task_, and the run compares
    // the two to see whether it is still the current one.
    task_ = run->task;
    cleanNextGroup(run);
}

std::vector<platform::RunningApplication> JunkModel::runningInstances(
    const std::string& bundleID) const {
    std::vector<platform::RunningApplication> instances;
    // In test mode no application counts as running, so no group is held back.
    if (testMode()) return instances;
    for (const platform::RunningApplication& a : app_.environment().workspace.runningApplications())
        if (a.bundleID == bundleID) instances.push_back(a);
    return instances;
}

// One group per turn: a group of a running application is held back at once; any other is
// cleaned off the GUI thread and the run goes on when its report is back. The group's end is
// queued after its last progress report, so the bar never steps back.
void JunkModel::cleanNextGroup(const std::shared_ptr<CleanRun>& run) {
    while (run->next < run->groups.size() && !run->task->cancelled()) {
        // next moves on before the group is handled, so the call that follows this group's report
        // picks up the one after it.
        const CleanGroup& group = run->groups[run->next++];
        const std::int64_t bytes = group.bytes();
        std::vector<platform::RunningApplication> instances =
            group.owner ? runningInstances(*group.owner)
                        : std::vector<platform::RunningApplication>();
        if (!instances.empty()) {
            JunkWaitingList waiting = waiting_;
            const platform::RunningApplication& first = instances.front();
            waiting.add({*group.owner, first.name.empty() ? group.title : first.name,
                         first.bundlePath, group.targets});
            setWaiting(std::move(waiting));
            // A held-back group counts as done though nothing of it was removed; otherwise the bar
            // would fall short by its bytes.
            run->done += bytes;
            setCleaningProgress(static_cast<double>(run->done) / run->total);
            continue;
        }
        std::weak_ptr<int> life = life_;
        Dispatcher& dispatcher = app_.environment().dispatcher;
        // Taken before the group starts, as the base of its progress: with 300 of 400 bytes done
        // and a group of 100 half way, the bar stands at (0.5 * 100 + 300) / 400 = 0.875.
        const std::int64_t doneBefore = run->done;
        // The removal hands its progress over and goes on: the screen shows the latest report
        // when it comes to it, and never holds the removal back for a frame.
        std::shared_ptr<ProgressRelay> relay =
            ProgressRelay::make(dispatcher, [this, life, run, bytes, doneBefore](double f) {
                // A report can arrive after the model is gone, after another task took over or
                // after a stop; it is dropped then.
                if (!life.lock() || task_ != run->task || run->task->cancelled()) return;
                setCleaningProgress(
                    (f * static_cast<double>(bytes) + static_cast<double>(doneBefore)) /
                    run->total);
            });
        dispatcher.background(
            [this, life, run, bytes, relay, targets = group.targets, &dispatcher] {
                engine::CleanReport report = run->cleaner->clean(
                    targets, [&relay](double f) { relay->report(f); }, run->task->stop.get_token());
                dispatcher.main([this, life, run, bytes, report = std::move(report)] {
                    // Unlike a progress report, this result is taken even after a stop: the merged
                    // report has to name what the group removed before it ended, and
                    // cleanNextGroup() then leads to the stopped end.
                    if (!life.lock()) return;
                    run->report.merge(report);
                    run->done += bytes;
                    setCleaningProgress(static_cast<double>(run->done) / run->total);
                    cleanNextGroup(run);
                });
            });
        // Only held-back groups stay in the loop; after a started one the chain resumes from its
        // report, so the run has one removal going at a time.
        return;
    }
    cleanGroupsDone(run);
}

void JunkModel::cleanGroupsDone(const std::shared_ptr<CleanRun>& run) {
    // A stopped clean ends without delay; a completed one lasts at least minimumCleanSeconds. With
    // a minimum of 2 and 0.5 seconds gone, the end would wait another 1.5.
    if (run->task->cancelled()) return endCleanRun(run);
    const double elapsed = app_.environment().clock.now() - run->startedAt;
    if (elapsed >= minimumCleanSeconds) return endCleanRun(run);
    std::weak_ptr<int> life = life_;
    app_.environment().clock.sleep(minimumCleanSeconds - elapsed, run->task->sleep,
                                   [this, life, run] {
                                       if (life.lock()) endCleanRun(run);
                                   });
}

void JunkModel::endCleanRun(const std::shared_ptr<CleanRun>& run) {
    run->cleaner.reset();  // the removal is no longer in flight
    if (task_ == run->task) task_.reset();
    // Checked before the waiting list, so a stopped clean goes back to the results and does not go
    // on to the applications held back.
    if (run->task->cancelled()) return endStoppedClean(run->report);
    setReport(run->report);
    if (waiting_.empty()) return finishCleaning(run->report);
    JunkWaitingList waiting = waiting_;
    waiting.sortLargestFirst();
    setWaiting(std::move(waiting));
    beginWaiting();
}

void JunkModel::setCleaningProgress(double p) {
    std::vector<Step> steps = steps_;
    const double n = static_cast<double>(std::max<std::size_t>(steps.size(), 1));
    std::string path = currentPath_;
    bool pathSet = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double low = static_cast<double>(i) / n, high = static_cast<double>(i + 1) / n;
        steps[i].status = p >= high  ? Step::Status::done
                          : p >= low ? Step::Status::running
                                     : Step::Status::waiting;
        if (!pathSet && steps[i].status == Step::Status::running) {
            path = junk::scanPlace(steps[i].id);
            pathSet = true;
        }
    }
    showProgress(p, foundBytes_, std::move(path), std::move(steps));
}

void JunkModel::finishCleaning(const engine::CleanReport& report) {
    setReport(report);
    std::vector<Step> steps = steps_;
    for (Step& step : steps) step.status = Step::Status::done;
    showProgress(1, foundBytes_, currentPath_, std::move(steps));
    play(SoundCue::success);
    setPhase(Phase::done);
}

void JunkModel::endStoppedClean(const engine::CleanReport& report) {
    setStopping(false);
    JunkWaitingList waiting = waiting_;
    waiting.clearApps();
    setWaiting(std::move(waiting));
    // What was gone already leaves the list with what the run removed, and so does what is no
    // longer what the scan found: the next scan lists what is there now.
    std::set<std::string> cleaned(report.removed.begin(), report.removed.end());
    cleaned.insert(report.alreadyGone.begin(), report.alreadyGone.end());
    cleaned.insert(report.changed.begin(), report.changed.end());
    removeCleaned(cleaned);
    setReport(std::nullopt);
    setPhase(Phase::results);
    const QString amount = junk::sizeText(report.removedBytes);
    // Folders go with the toast only for removals carried out as a move to the trash; for any
    // other mode the list is empty.
    const bool trashed = app_.carriedOut(app_.junkRemoval()) == engine::RemovalMode::trash;
    app_.showToast(withChanged(Lumora::tr("Очистка остановлена · освобождено %1").arg(amount),
                               report.changed.size())
                       .toStdString(),
                   ToastKind::information,
                   trashed ? foldersHolding(report.removed) : std::vector<std::string>{});
}

namespace {

// The entries without the removed leaves; a group left without children goes.
std::vector<engine::JunkEntry> pruned(const std::vector<engine::JunkEntry>& entries,
                                      const std::set<std::string>& removed) {
    std::vector<engine::JunkEntry> kept;
    for (const engine::JunkEntry& entry : entries) {
        if (entry.isLeaf()) {
            if (!removed.contains(entry.id())) kept.push_back(entry);
            continue;
        }
        std::vector<engine::JunkEntry> children = pruned(entry.children, removed);
        if (!children.empty()) kept.push_back(entry.withChildren(std::move(children)));
    }
    return kept;
}

}  // namespace

// Takes the paths out of the categories, the focus and the ticked ids alike, so none of the three
// refers to something that has left the list.
void JunkModel::removeCleaned(const std::set<std::string>& paths) {
    if (paths.empty()) return;
    // The report names paths as given; the plan's ids are plain paths.
    std::set<std::string> removed;
    for (const std::string& path : paths) {
        engine::JunkEntry probe;
        probe.url = path;
        removed.insert(probe.id());
    }
    std::vector<engine::JunkCategory> kept;
    for (const engine::JunkCategory& category : categories_) {
        std::vector<engine::JunkEntry> entries = pruned(category.entries, removed);
        if (!entries.empty()) kept.emplace_back(category.id, std::move(entries));
    }
    std::optional<engine::JunkCategoryID> focus = focusedCategory_;
    const bool focusKept =
        std::any_of(kept.begin(), kept.end(),
                    [&focus](const engine::JunkCategory& c) { return c.id == focus; });
    // A focus whose category went moves to the first one left, or to none when nothing is left; no
    // focus stays no focus.
    if (focus && !focusKept) focus = kept.empty() ? std::nullopt : std::optional(kept.front().id);
    setCategories(std::move(kept), focus);
    std::set<std::string> checked = selection_.checked();
    for (const std::string& id : removed) checked.erase(id);
    setChecked(std::move(checked));
}

}  // namespace lumora::app
