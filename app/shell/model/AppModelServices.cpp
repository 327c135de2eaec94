// The services the application model gives the sections: their models, the busy state, section
// changes, toasts, cleaners, scan environments and the inventory, and relaunching.
#include <QCoreApplication>

#include "app/kit/text/Lumora.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/helper/SandboxExecutor.h"
#include "app/shell/helper/XPCExecutor.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/updates/AppUpdates.h"
#include "app/shell/updates/RulesUpdates.h"
#include "engine/core/BlockingWork.h"
#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/OwnFiles.h"
#include "platform/PathRules.h"
#include "platform/RandomUUID.h"

namespace lumora::app {

// An inventory being built or built, shared by every scan within its lifetime.
struct AppModel::InventoryTask {
    std::optional<engine::AppInventory> value;
    std::vector<std::function<void(const engine::AppInventory&)>> waiting;

    // Runs the callback at once, inside the call, when the inventory is there, and otherwise keeps
    // it for fulfil. There is no lock: fulfil comes through dispatcher.main, so await has to be
    // called on that same thread.
    void await(std::function<void(const engine::AppInventory&)> done) {
        if (value)
            done(*value);
        else
            waiting.push_back(std::move(done));
    }
    void fulfil(engine::AppInventory inventory) {
        // The value is set before any callback runs, so one that asks again is answered at once.
        // The list is emptied first, so nothing can be added to it while it is walked.
        value = std::move(inventory);
        for (auto& done : std::exchange(waiting, {})) done(*value);
    }
};

namespace {

// The order in which the busy test reads the sections.
constexpr AppSection busySections[] = {AppSection::junk, AppSection::largeFiles,
                                       AppSection::uninstaller, AppSection::privacy,
                                       AppSection::startup};

}  // namespace

SectionModel& AppModel::sectionModel(AppSection section) {
    std::unique_ptr<SectionModel>& slot = sections_[section];
    if (!slot) {
        auto factory = env_.sections.find(section);
        // A section with no factory, or with an empty one, gets a plain SectionModel, so code that
        // walks the sections can still ask it.
        slot = factory != env_.sections.end() && factory->second ? factory->second(*this)
                                                                 : std::make_unique<SectionModel>();
        // Connected only when the model is built, so one change in a section is announced once as
        // the application's own.
        connect(slot.get(), &SectionModel::busyChanged, this, &AppModel::busyChanged);
    }
    return *slot;
}

RulesUpdates& AppModel::rulesUpdates() {
    if (!rulesUpdates_) rulesUpdates_ = std::make_unique<RulesUpdates>(*this);
    return *rulesUpdates_;
}

AppUpdates& AppModel::updates() {
    if (!updates_) updates_ = std::make_unique<AppUpdates>(*this);
    return *updates_;
}

// Asking builds the models it reaches if they do not exist yet, which is why this is not const. It
// stops at the first busy one.
bool AppModel::isBusy() {
    for (AppSection section : busySections)
        if (sectionModel(section).isBusy()) return true;
    return false;
}

void AppModel::select(AppSection section) {
    if (section == section_) return;
    // This has to come before section_ changes, as the old value tells which section is being
    // left. Scans of the other sections go on in the background.
    if (section_ == AppSection::largeFiles) sectionModel(AppSection::largeFiles).cancelScan();
    env_.sound->playTap();
    assign(section_, section, &AppModel::sectionChanged);
    setToast(std::nullopt);
}

// Every toast gets a new id, even for the same words, so a repeated message is not cut short by
// the timer of the one before it.
void AppModel::showToast(const std::string& text, ToastKind kind,
                         std::vector<std::string> trashedFrom) {
    Toast toast{platform::randomUUID(), text, kind, std::move(trashedFrom)};
    setToast(toast);
    // A newer toast lives its own full time: only this one's id is cleared.
    std::weak_ptr<int> life = life_;
    env_.clock.sleep(toastLifetime, std::make_shared<ShellTask>(), [this, life, id = toast.id] {
        if (life.lock() && toast_ && toast_->id == id) setToast(std::nullopt);
    });
}

// The removal counts as in flight from here, before anything is removed, until its activity is
// released. A cleaner that is made and kept therefore holds back a relaunch even if it is never
// used.
engine::Cleaner AppModel::makeCleaner(engine::RemovalMode mode, engine::RemovalScope scope) {
    ++removalGeneration_;
    // A scan already under way is not stopped: its own lambda holds the task, and those waiting on
    // it still get that result.
    inventory_.reset();  // the next scan takes a fresh inventory
    std::vector<std::string> protectedList = protectedPaths();
    setRemovalsInFlight(removalsInFlight_ + 1);
    // Released on any thread: the count changes on the GUI thread, while the model exists.
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = env_.dispatcher;
    // The dispatcher is captured by itself because the release may come after the model is gone,
    // when env_ can no longer be read through this.
    auto activity = std::make_shared<engine::RemovalActivity>([this, life, &dispatcher] {
        dispatcher.main([this, life] {
            if (!life.lock()) return;
            setRemovalsInFlight(removalsInFlight_ - 1);
            // What the removal freed shows in every free-space figure.
            volumeSpace_->read();
        });
    });
    if (env_.sandbox) {
        // Test mode deletes, and its Trash, tools and privileged work stay in the sandbox.
        engine::CleanerSystem system;
        // With home "/tmp/box/home" and root "/tmp/box", dataHome becomes
        // "/tmp/box/home/.local/share" and xcrun "/tmp/box/usr/bin/xcrun". The mode asked for is
        // ignored here, as carriedOut tells the sections.
        system.trashHome = env_.sandbox->home;
        system.dataHome = platform::path::appending(env_.sandbox->home, ".local/share");
        system.xcrun = platform::path::appending(env_.sandbox->root, "usr/bin/xcrun");
        system.launchctl = platform::path::appending(env_.sandbox->root, "bin/launchctl");
        system.macRoot = env_.sandbox->root;  // its Applications are judged as "/Applications"
        return engine::Cleaner(engine::RemovalMode::deletion, false, env_.sandbox->home,
                               std::make_shared<SandboxExecutor>(env_.sandbox->root), scope,
                               std::move(protectedList), std::move(activity), system);
    }
    // Stays null when the helper takes no requests. The status is read once, so a helper that
    // becomes ready later serves only cleaners made after that.
    std::shared_ptr<engine::PrivilegedExecutor> privileged;
    if (helper_->status().takesRequests())
        privileged = std::make_shared<XPCExecutor>(helper_->caller());
    return engine::Cleaner(mode, false, home(), std::move(privileged), scope,
                           std::move(protectedList), std::move(activity));
}

// The mode makeCleaner really uses for the one asked for. The two must agree, or a section would
// announce a move to the Trash where test mode deletes.
engine::RemovalMode AppModel::carriedOut(engine::RemovalMode mode) const {
    return env_.sandbox ? engine::RemovalMode::deletion : mode;
}

std::string AppModel::home() const {
    return env_.sandbox ? env_.sandbox->home : env_.realHome;
}

std::string AppModel::systemRoot() const {
    return env_.sandbox ? env_.sandbox->root : "/";
}

// Test mode reports nothing as running, so the real desktop does not affect a scan of the sandbox.
// Applications without a bundle ID are left out.
std::vector<std::string> AppModel::runningBundleIDs() const {
    std::vector<std::string> ids;
    if (env_.sandbox) return ids;
    for (const platform::RunningApplication& app : env_.workspace.runningApplications())
        if (app.bundleID) ids.push_back(*app.bundleID);
    return ids;
}

std::vector<std::string> AppModel::protectedPaths() const {
    // This program as it runs, and the installation's files, which the helper protects alike.
    std::vector<std::string> paths = env_.bundle.ownPaths();
    for (std::string& f : helper_protocol::OwnFiles::installedFiles())
        paths.push_back(std::move(f));
    return paths;
}

std::string AppModel::ownBundleID() const {
    return env_.bundle.identifier().value_or(
        std::string(helper_protocol::HelperConstants::appBundleID));
}

std::optional<std::string> AppModel::callLogFolder() const {
    if (!env_.sandbox) return std::nullopt;
    return env_.sandbox->root;
}

// Callers within the lifetime share one task, even while it is still being built: two sections
// scanning together cause one inventory scan. The age counts from the start of the scan, so a slow
// scan uses up part of its own lifetime.
void AppModel::cachedInventory(std::function<void(const engine::AppInventory&)> done) {
    if (inventory_ && env_.clock.now() - inventoryTaken_ < inventoryLifetime)
        return inventory_->await(std::move(done));
    auto task = std::make_shared<InventoryTask>();
    inventory_ = task;
    inventoryTaken_ = env_.clock.now();
    Dispatcher& dispatcher = env_.dispatcher;
    // Everything the scan needs is copied here, on the calling thread, and this is not captured,
    // so the work can outlast the model. Only the dispatcher is held by reference and must live
    // longer than the scan.
    dispatcher.background([&dispatcher, task, scan = env_.inventoryScan, home = home(),
                           root = systemRoot(), useLaunchServices = !env_.sandbox] {
        // Holds the background thread until the scan ends. The cancellation flag is not passed on,
        // so an inventory once begun runs to its end.
        engine::AppInventory inventory = engine::BlockingWork::run(
            engine::BlockingWork::Lane::measure, {},
            [&](const engine::CancellationFlag&) { return scan(home, root, useLaunchServices); });
        dispatcher.main([task, inventory] { task->fulfil(inventory); });
    });
    task->await(std::move(done));
}

// Folders, running applications, database and exclusions are those of the moment of the call; only
// the inventory and the program's own ID are added when the inventory arrives.
void AppModel::scanEnvironment(std::function<void(engine::ScanEnvironment)> done) {
    engine::ScanEnvironment environment;
    environment.home = home();
    environment.systemRoot = systemRoot();
    std::vector<std::string> running = runningBundleIDs();
    environment.runningBundleIDs = {running.begin(), running.end()};
    environment.database = database_;
    environment.exclusions = exclusions_;
    std::weak_ptr<int> life = life_;
    cachedInventory([this, life, environment,
                     done = std::move(done)](const engine::AppInventory& inventory) mutable {
        // When the model is gone, done is dropped without being called, so a caller cannot count
        // on an answer.
        if (!life.lock()) return;
        environment.inventory = inventory;
        environment.ownBundleID = ownBundleID();
        done(std::move(environment));
    });
}

// A second request while one waits or runs does nothing, so only one replacement is launched at a
// time.
void AppModel::relaunch() {
    if (relaunchWaiting_ || relaunching_) return;
    if (removalsInFlight_ > 0) {
        // The last removal to end starts it (setRemovalsInFlight).
        assign(relaunchWaiting_, true, &AppModel::relaunchWaitingChanged);
        return;
    }
    startRelaunch();
}

void AppModel::startRelaunch() {
    const std::string failed =
        Lumora::tr("Не получилось перезапустить: откройте программу заново вручную.").toStdString();
    // Set before the launch so that relaunch refuses another request meanwhile. Both ways of
    // failing, refused at once or not shown later, clear it again, and the user can retry.
    assign(relaunching_, true, &AppModel::relaunchingChanged);
    std::weak_ptr<int> life = life_;
    const bool started = env_.workspace.launchReplacement(
        env_.bundle.executablePath, env_.launchArguments, [this, life, failed](bool shown) {
            if (!life.lock()) return;
            assign(relaunching_, false, &AppModel::relaunchingChanged);
            // This program ends only once the replacement is shown; until then a failed launch
            // leaves the user with a working window.
            if (shown) return env_.workspace.terminate();
            showToast(failed, ToastKind::failure);
        });
    if (started) return;
    assign(relaunching_, false, &AppModel::relaunchingChanged);
    showToast(failed, ToastKind::failure);
}

}  // namespace lumora::app
