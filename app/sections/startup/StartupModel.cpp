// The startup model's state, scan and state passes.
#include "app/sections/startup/StartupModel.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <unistd.h>

#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/runtime/ShellTask.h"
#include "engine/startup/SystemLaunchctl.h"

namespace lumora::app {
namespace {

// Indexed by the numeric value of Phase, so the order must match the enum: intro 0, loading 1,
// list 2. A phase added there needs its name at the same place here, or phaseName() and phase()
// read a wrong entry.
constexpr const char* phaseNames[] = {"intro", "loading", "list"};
constexpr const char* loginItemsPane =
    "x-apple.systempreferences:com.apple.LoginItems-Settings.extension";

}  // namespace

// What queued work holds of the model: whether it still lives, and the stop that wakes a
// thread waiting for the GUI thread when it goes.
struct StartupModel::Life {
    std::stop_source stop;
};

namespace {

// Runs `work` on the GUI thread and waits for it; a model that goes away meanwhile ends the wait.
void waitOnGui(Dispatcher& dispatcher, std::weak_ptr<void> life, std::stop_token stop,
               std::function<void()> work) {
    // Shared by the waiting thread and the queued closure, because a stop can end the wait first;
    // the closure then still finds a living mutex when it runs, which a local of the waiter would
    // not give.
    struct Call {
        std::mutex lock;
        std::condition_variable_any ran;
        bool done = false;
    };
    auto call = std::make_shared<Call>();
    dispatcher.main([life, call, work = std::move(work)] {
        // The model is destroyed on the GUI thread too, so one check covers the whole of `work`.
        // done is set even when the model is gone, which releases the waiter either way.
        if (life.lock()) work();
        std::lock_guard guard(call->lock);
        call->done = true;
        call->ran.notify_all();
    });
    std::unique_lock guard(call->lock);
    // Returns when the work has run or the stop is requested; the predicate also covers work that
    // ran before this wait began, whose notification went unheard.
    call->ran.wait(guard, stop, [&] { return call->done; });
}

}  // namespace

StartupServices StartupServices::engine() {
    StartupServices services;
    services.scan = [](const engine::StartupScanner& scanner,
                       const engine::StartupScanner::Step& step) { return scanner.scan(step); };
    services.state = [](const engine::StartupScanner& scanner,
                        std::vector<engine::StartupItem> items) {
        return scanner.withState(std::move(items));
    };
    services.toggle = [](const engine::StartupToggler& toggler, bool enable,
                         const engine::StartupItem& item) {
        return toggler.setEnabled(enable, item);
    };
    services.legacyLoginItems = std::make_shared<SystemEventsLoginItems>();
    return services;
}

StartupModel::StartupModel(AppModel& app, StartupServices services, QObject* parent)
    : SectionModel(parent),
      app_(app),
      services_(std::move(services)),
      life_(std::make_shared<Life>()),
      sleeps_(std::make_shared<ShellTask>()) {}

StartupModel::~StartupModel() {
    // The order matters: the stop goes out while life_ still exists and wakes a scan thread held
    // in waitOnGui; dropping life_ then makes lock() fail in queued closures, so they leave the
    // dead model alone. Last, the sleep that fills up the loading time is cancelled.
    life_->stop.request_stop();
    life_.reset();
    sleeps_->cancel();
}

bool StartupModel::testMode() const {
    return app_.sandbox().has_value();
}

void StartupModel::play(SoundCue cue) const {
    app_.sound().play(cue);
}

void StartupModel::later(std::function<void()> work) const {
    std::weak_ptr<Life> life = life_;
    // The weak reference is taken when the work is queued and tested when it runs, so work that
    // outlasts the model is dropped.
    app_.environment().dispatcher.main([life, work = std::move(work)] {
        if (life.lock()) work();
    });
}

// --- State ---

QString StartupModel::phaseName() const {
    return QString::fromLatin1(phaseNames[static_cast<int>(phase_)]);
}

std::string_view StartupModel::phase() const {
    return phaseNames[static_cast<int>(phase_)];
}

QUrl StartupModel::view() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Startup/StartupSectionView.qml"));
}

void StartupModel::setPhase(Phase phase) {
    if (phase == phase_) return;
    // isBusy() is derived from phase_, so it is read before and after the change: intro to loading
    // signals both phaseChanged and busyChanged, list to intro only phaseChanged.
    const bool wasBusy = isBusy();
    phase_ = phase;
    emit phaseChanged();
    if (wasBusy != isBusy()) emit busyChanged();
}

void StartupModel::setItems(std::vector<engine::StartupItem> items, IconFiles icons) {
    // Icons are compared too, since an application can appear or vanish on disk while its item
    // stays equal. itemsChanged serves both, so both are stored before it goes out.
    if (items == items_ && icons == iconFiles_) return;
    items_ = std::move(items);
    iconFiles_ = std::move(icons);
    emit itemsChanged();
}

std::optional<std::string> StartupModel::iconFile(const std::string& id) const {
    const auto found = iconFiles_.find(id);
    if (found == iconFiles_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> StartupModel::iconApplication(const engine::StartupItem& item) {
    for (const auto& candidate :
         {item.programApp, item.owner ? item.owner->appURL : std::optional<std::string>()}) {
        // With an error_code, exists() does not throw for a path it cannot examine; it returns
        // false and the next candidate is tried.
        std::error_code error;
        if (candidate && std::filesystem::exists(*candidate, error)) return candidate;
    }
    return std::nullopt;
}

// Static, so the background threads can call it without touching the model. An item with no
// existing application gets no entry, which iconFile() reports as none.
StartupModel::IconFiles StartupModel::iconFiles(const std::vector<engine::StartupItem>& items) {
    IconFiles icons;
    for (const engine::StartupItem& item : items)
        if (std::optional<std::string> file = iconApplication(item)) icons[item.id] = *file;
    return icons;
}

void StartupModel::setSearch(const std::string& text) {
    if (text == search_) return;
    search_ = text;
    emit searchChanged();
}

void StartupModel::setFilter(engine::StartupFilter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    emit filterChanged();
}

void StartupModel::setConfirming(bool on) {
    if (on == confirming_) return;
    confirming_ = on;
    emit confirmingChanged();
}

void StartupModel::setPending(std::optional<engine::StartupItem> item) {
    if (item == pending_) return;
    pending_ = std::move(item);
    emit pendingChanged();
}

void StartupModel::setNotice(std::optional<std::string> notice) {
    if (notice == notice_) return;
    notice_ = std::move(notice);
    emit noticeChanged();
}

void StartupModel::setReloading(bool on) {
    if (on == reloading_) return;
    reloading_ = on;
    emit reloadingChanged();
}

void StartupModel::insertSwitching(const std::string& id) {
    switching_.insert(id);
    emit switchingChanged();
}

void StartupModel::removeSwitching(const std::string& id) {
    switching_.erase(id);
    emit switchingChanged();
}

// --- The scan ---

std::shared_ptr<const engine::LaunchctlRunning> StartupModel::launchctl() {
    if (!testMode()) return std::make_shared<engine::SystemLaunchctl>(false);
    if (!sandboxLaunchd_) {
        sandboxLaunchd_ = std::make_shared<engine::SimulatedLaunchctl>(
            engine::SimulatedLaunchctl::Overrides{}, std::set<std::string>{},
            app_.sandbox()->root + "/" + callLogName);
    }
    return sandboxLaunchd_;
}

void StartupModel::load() {
    play(SoundCue::scanStarted);
    // A repeated scan must not open its loading screen with the last one's marks; a first scan has
    // nothing to clear and sends no signal.
    if (!readKinds_.empty() || stateRead_) {
        readKinds_.clear();
        stateRead_ = false;
        emit progressChanged();
    }
    setNotice(std::nullopt);
    setPhase(Phase::loading);

    // Taken before the environment is gathered, so that time counts towards the minimum loading
    // time as well.
    const double start = app_.environment().clock.now();
    std::weak_ptr<Life> life = life_;
    app_.scanEnvironment([this, life, start](engine::ScanEnvironment env) {
        if (!life.lock()) return;
        Dispatcher& dispatcher = app_.environment().dispatcher;
        std::stop_token stop = life_->stop.get_token();
        // Stays null in test mode, so the background work skips reading the system's login items.
        std::shared_ptr<const LegacyLoginItems> legacy =
            testMode() ? nullptr : services_.legacyLoginItems;
        engine::StartupScanner scanner{std::move(env), launchctl(), ::getuid(), {}};
        dispatcher.background([this, life, stop, start, legacy, scanner = std::move(scanner),
                               scan = services_.scan, &dispatcher]() mutable {
            if (legacy) scanner.legacyLoginItems = legacy->read();
            // The model gets its own copy of the scanner, legacy login items included, before the
            // scan starts; the state passes use it later.
            dispatcher.main([this, life, scanner] {
                if (life.lock()) scanner_ = scanner;
            });
            std::vector<engine::StartupItem> found = scan(
                scanner, [this, life, stop, &dispatcher](std::optional<engine::StartupKind> kind) {
                    // The scan thread stands still until applyStep has run, so the marks follow
                    // the scan one by one and come before its result. If the model goes away, the
                    // stop ends the wait and the scan can run out.
                    waitOnGui(dispatcher, life, stop, [this, kind] { applyStep(kind); });
                });
            IconFiles icons = iconFiles(found);
            dispatcher.main(
                [this, life, start, found = std::move(found), icons = std::move(icons)]() mutable {
                    if (!life.lock()) return;
                    const double elapsed = app_.environment().clock.now() - start;
                    // A scan that took 0.3 s sleeps for the remaining 0.5 s; one that took 0.8 s
                    // or longer finishes at once. The model can go away during the sleep, so its
                    // closure checks life again.
                    if (elapsed >= minimumLoadingSeconds)
                        return finishScan(std::move(found), std::move(icons));
                    app_.environment().clock.sleep(
                        minimumLoadingSeconds - elapsed, sleeps_,
                        [this, life, found = std::move(found), icons = std::move(icons)]() mutable {
                            if (life.lock()) finishScan(std::move(found), std::move(icons));
                        });
                });
        });
    });
}

void StartupModel::applyStep(std::optional<engine::StartupKind> kind) {
    // A kind marks that group as read; no kind marks launchd's state as read.
    if (kind) {
        readKinds_.insert(*kind);
        emit progressChanged();
    } else if (!stateRead_) {
        stateRead_ = true;
        emit progressChanged();
    }
}

void StartupModel::finishScan(std::vector<engine::StartupItem> found, IconFiles icons) {
    if (phase_ != Phase::loading) return;
    // The items are set before the phase turns to list, so whoever reacts to phaseChanged already
    // finds the new ones.
    setItems(std::move(found), std::move(icons));
    play(SoundCue::scanFinished);
    setPhase(Phase::list);
}

void StartupModel::resetToIntro() {
    // A running scan is not stopped by this. It goes on in the background, and finishScan() drops
    // its result if the phase is then still something other than loading. The listed items, search
    // and filter stay as they are.
    setPhase(Phase::intro);
}

// --- State passes ---

bool StartupModel::mayReload() const {
    // runPass() dereferences scanner_ without a check, so this must hold before it is called;
    // reload() and endPass() both test it.
    return phase_ == Phase::list && !items_.empty() && scanner_.has_value();
}

void StartupModel::reload(std::function<void()> done) {
    if (!mayReload()) {
        if (done) done();
        return;
    }
    if (reloading_) {
        // The running pass may have read launchd before this request, so it cannot answer it. Two
        // requests made during one pass set the same flag and are both answered after a single
        // further pass.
        passAgain_ = true;
        if (done) nextWaiters_.push_back(std::move(done));
        return;
    }
    if (done) passWaiters_.push_back(std::move(done));
    runPass();
}

void StartupModel::runPass() {
    setReloading(true);
    std::weak_ptr<Life> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    // Scanner and items are copied, so the thread works on its own set while the GUI thread is
    // free to replace the model's. reloading_ is already true, so a reload() made meanwhile queues
    // up.
    dispatcher.background([this, life, &dispatcher, scanner = *scanner_, items = items_,
                           state = services_.state]() mutable {
        std::vector<engine::StartupItem> read = state(scanner, std::move(items));
        IconFiles icons = iconFiles(read);
        dispatcher.main([this, life, read = std::move(read), icons = std::move(icons)]() mutable {
            if (life.lock()) endPass(std::move(read), std::move(icons));
        });
    });
}

void StartupModel::endPass(std::vector<engine::StartupItem> items, IconFiles icons) {
    setItems(std::move(items), std::move(icons));
    setReloading(false);
    // Taken out first, because passWaiters_ may be refilled for the next pass below and the
    // callbacks may call reload() themselves.
    std::vector<std::function<void()>> answered = std::exchange(passWaiters_, {});
    if (std::exchange(passAgain_, false)) {
        std::vector<std::function<void()>> next = std::exchange(nextWaiters_, {});
        // The list may have been left or become empty since the request. Then no further pass
        // runs, and its waiters are answered now with the others, so none is left hanging.
        if (mayReload()) {
            passWaiters_ = std::move(next);
            runPass();
        } else {
            answered.insert(answered.end(), next.begin(), next.end());
        }
    }
    // Called last, when the new state is in place and a further pass, if any, is already marked as
    // running; a reload() from a callback then queues behind it.
    for (const auto& done : answered) done();
}

// --- The list ---

std::vector<engine::StartupGroup> StartupModel::visibleGroups() const {
    return engine::StartupGroup::make(items_, filter_, search_);
}

int StartupModel::count(engine::StartupFilter filter) const {
    // Uses the given filter rather than the chosen filter_, but the current search, so the count
    // of a filter that is not selected also shrinks as the search narrows.
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [&](const auto& item) {
        return engine::matches(filter, item) && item.matches(search_);
    }));
}

void StartupModel::openLoginItemsSettings() {
    // This desktop has no service-management fall-back: a pane that does not open says so.
    sayWhenNoSettingsPane(app_, app_.environment().workspace.openURL(loginItemsPane, {}));
}

}  // namespace lumora::app
