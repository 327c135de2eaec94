// The large files model's scan: the quick pass shown after at least 1.4 s, then the walk whose
// new files join the list; and the ways out of both.
#include <algorithm>
#include <set>

#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesOrder.h"
#include "app/sections/largefiles/LargeFilesTask.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"

namespace lumora::app {

// Wraps work for the GUI thread in the checks that decide whether it may still touch the model.
// The checks run when the posted work runs, not when it is posted, so a stop that falls between
// the two still counts. For example, work of a scan with generation 3 is dropped once a restart
// has raised generation_ to 4.
std::function<void(std::function<void()>)> LargeFilesModel::deliverer(
    const std::shared_ptr<Task>& task) {
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    // Whatever a stopped, left or replaced scan still sends is dropped.
    return [this, life, task, &dispatcher](std::function<void()> work) {
        // life_ is tested first because the short circuit then keeps generation_ from being read
        // through a model that no longer exists.
        dispatcher.main([this, life, task, work = std::move(work)] {
            if (life.lock() && task->generation == generation_ && !task->cancelled()) work();
        });
    };
}

// Starts only from the intro and with at least one listed volume selected; otherwise it returns
// before anything has changed.
void LargeFilesModel::startScan() {
    if (phase_ != Phase::intro) return;
    std::vector<engine::Volume> places;
    // The chosen volumes are copied, so ticking other places later does not alter what this scan
    // searches.
    for (const engine::Volume& volume : volumes_)
        if (selectedVolumes_.contains(volume.id())) places.push_back(volume);
    if (places.empty()) return;
    play(SoundCue::scanStarted);
    setPhase(Phase::scanning);
    setRefining(false);
    setNotAnswering({});
    // finishDeepPass leaves out every id noted here, so removals left from an earlier walk would
    // hide files from this scan's results.
    if (!removedDuringRefine_.empty())
        listWork_.letGo(std::make_shared<const decltype(removedDuringRefine_)>(
            std::exchange(removedDuringRefine_, {})));
    setDeleteImmediately(app_.otherRemoval() == engine::RemovalMode::deletion);
    // The view eases the bar to this value.
    setProgressState(quickProgress, 0, 0, currentPath_);

    auto task = std::make_shared<Task>();
    // Raising the generation makes whatever an earlier scan still has queued stale, even if that
    // scan was not cancelled.
    task->generation = ++generation_;
    task_ = task;
    std::weak_ptr<int> life = life_;
    // The environment arrives through a callback that does not pass through deliverer, so the same
    // three checks are made by hand before the model is used.
    app_.scanEnvironment([this, life, task, places](engine::ScanEnvironment env) mutable {
        if (!life.lock() || task->generation != generation_ || task->cancelled()) return;
        runQuickPass(task, std::move(places), std::move(env));
    });
}

// Control goes from a background thread to the GUI thread and, if the pass was quick, through a
// sleep before showQuickResults. The time is taken before the work is queued, so waiting for a
// thread counts towards the minimum. With a minimum of 1.4 s, a pass that took 0.5 s sleeps
// another 0.9 s.
void LargeFilesModel::runQuickPass(const std::shared_ptr<Task>& task,
                                   std::vector<engine::Volume> places,
                                   engine::ScanEnvironment env) {
    const double startedAt = app_.environment().clock.now();
    auto deliver = deliverer(task);
    app_.environment().dispatcher.background([this, task, places = std::move(places),
                                              env = std::move(env), deliver, startedAt,
                                              quick = services_.quickScan]() mutable {
        std::vector<engine::LargeFile> found = quick(places, env, task->stop.get_token());
        deliver([this, task, places = std::move(places), env = std::move(env), startedAt,
                 found = std::move(found)]() mutable {
            const double elapsed = app_.environment().clock.now() - startedAt;
            auto show = [this, task, places = std::move(places), env = std::move(env),
                         found = std::move(found)]() mutable {
                // The checks made by deliver may be out of date after the sleep, so a stop or a
                // new scan during the wait is caught here.
                if (task->generation != generation_ || task->cancelled()) return;
                showQuickResults(task, std::move(places), std::move(env), std::move(found));
            };
            if (elapsed >= minimumQuickSeconds) return show();
            std::weak_ptr<int> life = life_;
            // The wait is tied to task->sleep, which the task's cancel() also cancels. The
            // callback tests life before show, which uses the model.
            app_.environment().clock.sleep(minimumQuickSeconds - elapsed, task->sleep,
                                           [life, show = std::move(show)]() mutable {
                                               if (life.lock()) show();
                                           });
        });
    });
}

// Replaces the list and everything that referred to the old one, switches to the results, and only
// then starts the deep walk that adds to them.
void LargeFilesModel::showQuickResults(const std::shared_ptr<Task>& task,
                                       std::vector<engine::Volume> places,
                                       engine::ScanEnvironment env,
                                       std::vector<engine::LargeFile> found) {
    filter_ = Filter();
    // A new list: what was made for the old one, and its ticks, are gone.
    dropFileChanges();
    walkMerged_ = false;
    tickChanges_.clear();
    tickWork_.drop();
    confirmWork_.drop();
    listWork_.letGo(std::exchange(checked_, std::make_shared<largefiles::Ticks>()));
    ++ticksVersion_;
    setTally({});
    emit selectionChanged();
    // Read before found is moved from, since the vector's size cannot be relied on afterwards.
    const std::size_t count = found.size();
    listWork_.letGo(std::exchange(
        files_, std::make_shared<const std::vector<engine::LargeFile>>(std::move(found))));
    changeFiles([](std::vector<engine::LargeFile>& files) { largefiles::orderForList(files); },
                count);
    // The phase is about to leave scanning while the walk goes on; this flag is what lets
    // cancelScan still act on it.
    setRefining(true);
    setProgressState(1.0, foundCount_, foundBytes_, currentPath_);
    play(SoundCue::scanFinished);
    setPhase(Phase::results);

    auto deliver = deliverer(task);
    // Progress reports and the final findings both go through deliver, so cancelling the task
    // silences the walk even before the scanner notices the stop token.
    app_.environment().dispatcher.background([this, task, places = std::move(places),
                                              env = std::move(env), deliver,
                                              deep = services_.deepScan] {
        engine::LargeFilesScanner::Findings walked = deep(
            places, env,
            [this, deliver](const engine::LargeFilesScanner::Progress& report) {
                deliver([this, report] { applyProgress(report); });
            },
            task->stop.get_token());
        deliver([this, task, walked = std::move(walked)]() mutable {
            if (task_ == task) task_.reset();
            finishDeepPass(std::move(walked));
        });
    });
}

// Only the count, the bytes and the path follow the walk; the bar keeps its value.
void LargeFilesModel::applyProgress(const engine::LargeFilesScanner::Progress& report) {
    setProgressState(progress_, report.found, report.foundBytes, homeRelative(report.currentPath));
}

void LargeFilesModel::finishDeepPass(engine::LargeFilesScanner::Findings found) {
    setNotAnswering(std::move(found.notAnswering));
    // The walk's files not listed yet join the list, unless a removal took them meanwhile.
    const std::size_t count = found.files.size();
    // The edit gets shared snapshots instead of reading members, so its input stays the same
    // whenever changeFiles runs it.
    auto walked = std::make_shared<const std::vector<engine::LargeFile>>(std::move(found.files));
    auto removed = std::make_shared<const decltype(removedDuringRefine_)>(removedDuringRefine_);
    walkMerged_ = true;
    changeFiles(
        [walked, removed](std::vector<engine::LargeFile>& files) {
            std::set<std::string> listed;
            for (const engine::LargeFile& file : files) listed.insert(file.id());
            for (const engine::LargeFile& file : *walked) {
                const std::string id = file.id();
                const bool taken =
                    std::any_of(removed->begin(), removed->end(),
                                [&id](const auto& gone) { return gone->contains(id); });
                // Inserting into listed also drops repeats within the walk itself. With a and b
                // listed, a walk of b, c, c, d and d removed meanwhile, only c is added.
                if (taken || !listed.insert(id).second) continue;
                files.push_back(file);
            }
            largefiles::orderForList(files);
        },
        count);
    setRefining(false);
}

bool LargeFilesModel::removedDuringRefine(const std::string& id) const {
    return std::any_of(removedDuringRefine_.begin(), removedDuringRefine_.end(),
                       [&id](const auto& gone) { return gone->contains(id); });
}

// Signals only a real difference; the comparison is by order too, so the same places in another
// order count as a change.
void LargeFilesModel::setNotAnswering(std::vector<std::string> places) {
    if (notAnswering_ == places) return;
    notAnswering_ = std::move(places);
    emit notAnsweringChanged();
}

// Compares no ids, unlike finishDeepPass, so the added files should be ones not listed yet.
void LargeFilesModel::merge(std::vector<engine::LargeFile> added) {
    const std::size_t count = added.size();
    auto more = std::make_shared<const std::vector<engine::LargeFile>>(std::move(added));
    changeFiles(
        [more](std::vector<engine::LargeFile>& files) {
            files.insert(files.end(), more->begin(), more->end());
            largefiles::orderForList(files);
        },
        count);
    setRefining(false);
}

// Queued work holds its own pointer to the task and sees the cancellation whether or not task_ is
// cleared. Without a task this does nothing.
void LargeFilesModel::cancelTask(bool clear) {
    if (task_) task_->cancel();
    if (clear) task_.reset();
}

// Cancels before the phase changes, so results already queued cannot bring the list back over the
// intro.
void LargeFilesModel::stop() {
    cancelTask(false);
    setRefining(false);
    play(SoundCue::failure);
    setPhase(Phase::intro);
}

void LargeFilesModel::resetToIntro() {
    cancelTask(false);
    setRefining(false);
    play(SoundCue::tap);
    loadVolumes();
    setPhase(Phase::intro);
}

// Ends a scan in either pass, and does nothing when none is running. Stopping the walk with three
// files listed stays on the results; stopping the quick pass, or a walk with an empty list,
// returns to the intro.
void LargeFilesModel::cancelScan() {
    if (phase_ != Phase::scanning && !refining_) return;
    // An empty list of a walk that never ended says nothing about the places: no answer is kept.
    const bool answered = phase_ == Phase::results && !files_->empty();
    cancelTask(true);
    setRefining(false);
    if (!answered) setPhase(Phase::intro);
}

}  // namespace lumora::app
