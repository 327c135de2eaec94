// The junk model's state, phases and scan.
#include "app/sections/junk/JunkModel.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/sections/junk/JunkListOrder.h"
#include "app/sections/junk/JunkPresentation.h"
#include "app/sections/junk/JunkRuns.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"

namespace lumora::app {
namespace {

// Indexed by the numeric value of Phase, so the order here must follow the enumerators.
constexpr const char* phaseNames[] = {"intro",    "scanning",       "results",
                                      "cleaning", "waitingForApps", "done"};

}  // namespace

// The category is part of the id, so one entry found under two categories gives two distinct hits.
std::string JunkSearchHit::id() const {
    return entry.id() + "@" + std::string(engine::rawValue(category));
}

JunkScanSource JunkScanSource::engine(
    std::vector<std::shared_ptr<const engine::JunkScanner>> scanners) {
    JunkScanSource source;
    // Read before the scanners are moved into the engine below, and in their order, which becomes
    // the order of the scan's steps.
    for (const auto& scanner : scanners) source.steps.push_back(scanner->category());
    auto engine = std::make_shared<const engine::JunkScanEngine>(std::move(scanners));
    // The closure shares ownership of the engine, so the engine lives as long as any copy of scan
    // does, including the one a background job takes along.
    source.scan = [engine](const engine::ScanEnvironment& env,
                           const engine::JunkScanEngine::ProgressHandler& onProgress,
                           std::stop_token stop) { return engine->scan(env, onProgress, stop); };
    return source;
}

JunkModel::JunkModel(AppModel& app, Services services, QObject* parent)
    : SectionModel(parent), app_(app), services_(std::move(services)) {
    stepStartedAt_ = app_.environment().clock.now();
}

// Cancelling asks the background work to stop but does not wait for it here; what that work still
// queues finds life_ gone and does nothing.
JunkModel::~JunkModel() {
    if (task_) task_->cancel();
    if (waitingTask_) waitingTask_->cancel();
}

bool JunkModel::testMode() const {
    return app_.sandbox().has_value();
}

void JunkModel::play(SoundCue cue) const {
    app_.sound().play(cue);
}

void JunkModel::later(std::function<void()> work) {
    std::weak_ptr<int> life = life_;
    app_.environment().dispatcher.main([life, work = std::move(work)] {
        if (life.lock()) work();
    });
}

// --- State ---

QString JunkModel::phaseName() const {
    return QString::fromLatin1(phaseNames[static_cast<int>(phase_)]);
}

std::string_view JunkModel::phase() const {
    return phaseNames[static_cast<int>(phase_)];
}

bool JunkModel::isBusy() const {
    return phase_ == Phase::scanning || phase_ == Phase::cleaning;
}

bool JunkModel::hasWaitingApps() const {
    return !waiting_.empty();
}

QUrl JunkModel::view() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Junk/JunkSectionView.qml"));
}

// phase_ is set before the signals, so a listener reads the new one. busyChanged follows only when
// the answer differs: results to cleaning emits both, results to intro only phaseChanged.
void JunkModel::setPhase(Phase phase) {
    if (phase == phase_) return;
    const bool wasBusy = isBusy();
    phase_ = phase;
    emit phaseChanged();
    if (wasBusy != isBusy()) emit busyChanged();
}

// Four values share one signal, sent once when at least one of them differs.
void JunkModel::showProgress(double progress, std::int64_t found, std::string path,
                             std::vector<Step> steps) {
    if (progress == progress_ && found == foundBytes_ && path == currentPath_ && steps == steps_)
        return;
    progress_ = progress;
    foundBytes_ = found;
    currentPath_ = std::move(path);
    steps_ = std::move(steps);
    emit progressChanged();
}

void JunkModel::setProgressState(double progress, std::int64_t found, std::string path) {
    showProgress(progress, found, std::move(path), steps_);
}

void JunkModel::setSelection(JunkSelection selection) {
    if (selection == selection_) return;
    selection_ = std::move(selection);
    emit selectionChanged();
}

void JunkModel::setChecked(std::set<std::string> checked) {
    JunkSelection next = selection_;
    next.setChecked(std::move(checked));
    setSelection(std::move(next));
}

void JunkModel::setCategories(std::vector<engine::JunkCategory> categories,
                              std::optional<engine::JunkCategoryID> focus) {
    if (categories == categories_ && focus == focusedCategory_) return;
    categories_ = std::move(categories);
    focusedCategory_ = focus;
    emit resultsChanged();
}

void JunkModel::setNotAnswering(std::vector<std::string> places) {
    if (places == notAnswering_) return;
    notAnswering_ = std::move(places);
    emit resultsChanged();
}

// Emits each time, even for an equal report; setSkipped() shares the signal but compares first.
void JunkModel::setReport(std::optional<engine::CleanReport> report) {
    report_ = std::move(report);
    emit reportChanged();
}

void JunkModel::setSkipped(std::vector<std::string> names) {
    if (names == skipped_) return;
    skipped_ = std::move(names);
    emit reportChanged();
}

void JunkModel::setWaiting(JunkWaitingList waiting) {
    // Compared before the move, and by apps() alone: other differences in the list are stored
    // without a signal.
    const bool changed = waiting.apps() != waiting_.apps();
    waiting_ = std::move(waiting);
    if (changed) emit waitingAppsChanged();
}

void JunkModel::setStopping(bool on) {
    if (on == stopping_) return;
    stopping_ = on;
    emit stoppingChanged();
}

void JunkModel::setAskingConsent(bool on) {
    if (on == askingConsent_) return;
    askingConsent_ = on;
    emit askingConsentChanged();
}

void JunkModel::setConfirming(bool on) {
    if (on == confirming_) return;
    confirming_ = on;
    emit confirmingChanged();
}

void JunkModel::setPlanned(std::set<std::string> planned) {
    if (planned == planned_) return;
    planned_ = std::move(planned);
    emit plannedChanged();
}

void JunkModel::setSearch(const std::string& text) {
    if (text == search_) return;
    search_ = text;
    emit searchChanged();
}

// --- Scanning ---

bool JunkModel::mayStartScan() const {
    return phase_ == Phase::intro || phase_ == Phase::results || phase_ == Phase::done;
}

void JunkModel::scanTapped() {
    if (!mayStartScan() || askingConsent_) return;
    // Without full disk access the scan waits for the consent prompt, which ends in
    // recheckConsent(), continueAfterConsent() or cancelConsent(); test mode does not ask.
    if (!testMode() && !services_.fullDiskAccess()) {
        play(SoundCue::notice);
        setAskingConsent(true);
        return;
    }
    startScan(false);
}

// Starts the full scan if access has been granted while the prompt is open; otherwise the prompt
// stays as it is.
void JunkModel::recheckConsent() {
    if (!askingConsent_ || !services_.fullDiskAccess()) return;
    setAskingConsent(false);
    startScan(false);
}

void JunkModel::continueAfterConsent() {
    if (!askingConsent_) return;
    setAskingConsent(false);
    // Access is looked up again here: if it came in the meantime, the full scan runs; if not, the
    // consent places are skipped.
    startScan(!services_.fullDiskAccess());
}

void JunkModel::cancelConsent() {
    if (!askingConsent_) return;
    play(SoundCue::failure);
    setAskingConsent(false);
}

void JunkModel::startScan(bool skipsConsentPlaces) {
    if (!mayStartScan()) return;
    play(SoundCue::scanStarted);
    setPhase(Phase::scanning);
    std::vector<Step> steps;
    for (engine::JunkCategoryID id : services_.scan.steps) steps.push_back({id});
    // Zeroed here because applyProgress() only raises the progress and the found bytes; the values
    // of the last run would otherwise hold.
    showProgress(0, 0, {}, std::move(steps));

    // The callbacks below keep the task of their own scan, so a late one from a stopped scan
    // cannot touch a newer scan.
    auto task = std::make_shared<Task>();
    task_ = task;
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    app_.scanEnvironment([this, life, task, skipsConsentPlaces, &dispatcher,
                          scan = services_.scan.scan](engine::ScanEnvironment env) {
        if (!life.lock() || task->cancelled()) return;
        env.skipsConsentPlaces = skipsConsentPlaces;
        // Each report and the result come back in order; those of a stopped scan are dropped.
        auto deliver = [life, task, &dispatcher](std::function<void()> work) {
            // Tested when the work's turn comes and not when it is queued, so a report queued
            // ahead of a stop is dropped as well.
            dispatcher.main([life, task, work = std::move(work)] {
                if (life.lock() && !task->cancelled()) work();
            });
        };
        dispatcher.background([this, env = std::move(env), scan, task, deliver] {
            std::vector<engine::JunkCategory> found = scan(
                env,
                [this, &deliver](const engine::JunkScanEngine::Progress& report) {
                    deliver([this, report] { applyProgress(report); });
                },
                task->stop.get_token());
            // Merged and put in the list's order here, off the GUI thread.
            found = engine::JunkCategory::mergingCaches(std::move(found));
            junk::orderForList(found);
            // The disks the applications could not be read from are named with the results.
            const std::set<std::string>& silent = env.inventory.notAnswering();
            // The names are copied, since silent refers into env, which belongs to this job and
            // goes with it.
            deliver([this, task, found = std::move(found),
                     silent = std::vector<std::string>(silent.begin(), silent.end())]() mutable {
                if (task_ == task) task_.reset();
                setNotAnswering(std::move(silent));
                finishScan(std::move(found));
            });
        });
    });
}

void JunkModel::applyProgress(const engine::JunkScanEngine::Progress& report) {
    const double now = app_.environment().clock.now();
    if (report.running != stepCategory_) {
        stepCategory_ = report.running;
        stepStartedAt_ = now;
    }
    const double elapsed = std::max(0.0, now - stepStartedAt_);
    // Without a given stepDone the step creeps: the curve starts at 0 and flattens towards 1,
    // standing at about 0.63 when creepRate * elapsed is 1.
    const double estimate = report.stepDone.value_or(1 - std::exp(-creepRate * elapsed));
    // With a fraction of 0.4, a stepFraction of 0.2, an estimate of 0.5 and, say, a runningShare
    // of 0.9, the extra is 0.09 and the bar shows 0.49.
    const double extra = report.running ? estimate * report.stepFraction * runningShare : 0;

    std::vector<Step> steps = steps_;
    for (Step& step : steps) {
        auto finished =
            std::find_if(report.finished.begin(), report.finished.end(),
                         [&step](const engine::JunkCategory& c) { return c.id == step.id; });
        if (finished != report.finished.end()) {
            // The status test keeps the sound to once a step, should later reports list the
            // category again.
            if (step.status != Step::Status::done) play(SoundCue::bubble);
            step.status = Step::Status::done;
            step.size = finished->totalSize();
        } else if (report.running == step.id) {
            step.status = Step::Status::running;
        }
    }
    std::string path = report.running ? junk::scanPlace(*report.running) : currentPath_;
    // The maximum keeps the bar and the bytes from stepping back when a new estimate is lower than
    // the last; the sum is capped at 1.
    showProgress(std::max(progress_, std::min(1.0, report.fraction + extra)),
                 std::max(foundBytes_, report.foundBytes), std::move(path), std::move(steps));
}

void JunkModel::finishScan(std::vector<engine::JunkCategory> categories) {
    std::optional<engine::JunkCategoryID> focus;
    if (!categories.empty()) focus = categories.front().id;
    setCategories(std::move(categories), focus);
    // A new scan starts with every leaf that is not gray ticked and every group closed.
    JunkSelection fresh;
    fresh.toggleAll(allLeaves());
    setSelection(std::move(fresh));
    play(SoundCue::scanFinished);
    setPhase(Phase::results);
}

// What stopping does depends on the phase: waiting applications are skipped, a clean is cancelled
// but stays in its phase until the run reaches its end, and a scan is dropped at once for the
// intro.
void JunkModel::stop() {
    if (phase_ == Phase::waitingForApps) {
        skipWaitingApps();
        return;
    }
    if (phase_ == Phase::cleaning) {
        if (stopping_) return;
        setStopping(true);
        play(SoundCue::failure);
        // task_ stays set, unlike for a scan, because the run goes on to its own end, where
        // endCleanRun() clears it and endStoppedClean() shows what was freed.
        if (task_) task_->cancel();
        return;
    }
    if (task_) {
        task_->cancel();
        task_.reset();
    }
    play(SoundCue::failure);
    setPhase(Phase::intro);
}

// Unlike reset(), this checks no phase and leaves the categories, the ticks and the report as they
// are.
void JunkModel::resetToIntro() {
    play(SoundCue::tap);
    setSearch({});
    setPhase(Phase::intro);
}

void JunkModel::reset() {
    if (phase_ != Phase::done) return;
    play(SoundCue::tap);
    setCategories({}, focusedCategory_);
    setChecked({});
    setReport(std::nullopt);
    setPhase(Phase::intro);
}

}  // namespace lumora::app
