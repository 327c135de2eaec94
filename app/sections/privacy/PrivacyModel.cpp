// The privacy model's state, access check, scan, reload, selection and search.
#include "app/sections/privacy/PrivacyModel.h"

#include <QUrl>

#include <unistd.h>

#include <utility>

#include "app/shell/model/AccessWatch.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/runtime/ShellTask.h"
#include "engine/privacy/AppLocating.h"
#include "engine/privacy/PrivacyCatalog.h"
#include "engine/privacy/TCCDatabase.h"
#include "engine/rules/Database.h"

namespace lumora::app {
namespace {

// Indexed by the numeric value of Phase, so the order here has to match the enum in the header. A
// phase added there needs its name added at the same place here, or the lookup reads past the end.
constexpr const char* phaseNames[] = {"intro", "loading", "list"};

// Only spaces and tabs: a line break typed into the search stays part of it.
std::string trimmedQuery(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // An empty or blank search yields an empty query, which visibleGroups takes as no filter. Past
    // this check the last search is sure to find a character.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    // For a space, a tab, "cam" and a space, first is 2 and last is 4, so 3 characters are taken
    // from index 2.
    return text.substr(first, last - first + 1);
}

}  // namespace

// One scan of both stores: its scanner, what it read so far and when it began.
struct PrivacyModel::ScanRun {
    double startedAt = 0;
    std::shared_ptr<const engine::PrivacyScanner> scanner;
    std::vector<engine::TCCEntry> entries;
    engine::TCCFailures failures;
    // Written by the background work of groupEntries and read on the GUI thread once that work has
    // ended, so the two never touch it together.
    std::vector<engine::PrivacyGroup> groups;
    std::shared_ptr<ShellTask> sleep = std::make_shared<ShellTask>();
};

PrivacyModel::PrivacyModel(AppModel& app, Services services, QObject* parent)
    : SectionModel(parent), app_(app), services_(std::move(services)) {
    std::shared_ptr<const engine::Database> database = app_.database();
    // Holds the database by shared ownership rather than through the model, so a name lookup made
    // off the GUI thread does not reach into this object.
    knownName_ = [database](const std::string& bundleID) -> std::optional<std::string> {
        if (!database) return std::nullopt;
        return database->appName(bundleID);
    };
    if (testMode()) {
        // A store that is not there cannot be read either: the card stays until it appears.
        storeAccess_ = std::make_unique<AccessWatch>(
            app_.environment().dispatcher,
            [store = userDatabase()] {
                // The path is worked out once, while the watch is built, so the probe can run
                // detached without touching the model.
                return ::access(store.c_str(), F_OK) == 0 && engine::TCCDatabase::isReadable(store);
            },
            AccessWatch::Runs::detached);
    }
    // Has to follow the test mode block: before storeAccess_ is set, access() would return the
    // application's Full Disk Access watch instead.
    AccessWatch& watch = access();
    // An answer the watch already holds is taken over silently. Connecting comes before asking, so
    // the reply to this first question cannot be missed.
    accessKnown_ = watch.answer().has_value();
    hasAccess_ = watch.answer().value_or(false);
    connect(&watch, &AccessWatch::answered, this, &PrivacyModel::accessAnswered);
    watch.ask();
}

bool PrivacyModel::testMode() const {
    return app_.sandbox().has_value();
}

std::string PrivacyModel::userDatabase() const {
    return engine::TCCDatabase::userDatabase(app_.home());
}

std::string PrivacyModel::systemDatabase() const {
    return engine::TCCDatabase::systemDatabase(app_.sandbox() ? app_.sandbox()->root : "/");
}

void PrivacyModel::play(SoundCue cue) const {
    app_.sound().play(cue);
}

void PrivacyModel::later(std::function<void()> work) {
    // life_ goes away with the model, so a failed lock means the model is gone and the queued work
    // is dropped. The check runs on the GUI thread, where the model lives.
    std::weak_ptr<int> life = life_;
    app_.environment().dispatcher.main([life, work = std::move(work)] {
        if (life.lock()) work();
    });
}

// Runs work off the GUI thread, then queues then on it. The life check guards then alone: work
// runs even when the model is already gone, so it must capture what it needs and never use this.
// If work threw, then would not be queued.
void PrivacyModel::background(std::function<void()> work, std::function<void()> then) {
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([&dispatcher, life, work = std::move(work), then = std::move(then)] {
        work();
        dispatcher.main([life, then] {
            if (life.lock()) then();
        });
    });
}

// --- State ---

QString PrivacyModel::phaseName() const {
    return QString::fromLatin1(phaseNames[static_cast<int>(phase_)]);
}

std::string_view PrivacyModel::phase() const {
    return phaseNames[static_cast<int>(phase_)];
}

QUrl PrivacyModel::view() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Privacy/PrivacySectionView.qml"));
}

void PrivacyModel::setPhase(Phase phase) {
    if (phase == phase_) return;
    // isBusy is derived from the phase, so it has to be read before the change. Going from intro
    // to loading signals both phase and busy, while list to intro signals the phase alone.
    const bool wasBusy = isBusy();
    phase_ = phase;
    emit phaseChanged();
    if (wasBusy != isBusy()) emit busyChanged();
}

void PrivacyModel::setHasAccess(bool on) {
    if (on == hasAccess_) return;
    hasAccess_ = on;
    emit hasAccessChanged();
}

void PrivacyModel::setReadStores(std::set<engine::TCCStore> stores) {
    if (stores == readStores_) return;
    readStores_ = std::move(stores);
    emit readStoresChanged();
}

void PrivacyModel::setNotice(std::optional<Notice> notice) {
    if (notice == notice_) return;
    notice_ = std::move(notice);
    emit noticeChanged();
}

void PrivacyModel::setPending(std::optional<engine::PrivacyItem> item) {
    if (item == pending_) return;
    pending_ = std::move(item);
    emit pendingChanged();
}

void PrivacyModel::setResetting(std::set<std::string> ids) {
    if (ids == resetting_) return;
    resetting_ = std::move(ids);
    emit resettingChanged();
}

void PrivacyModel::setReloading(bool on) {
    if (on == reloading_) return;
    reloading_ = on;
    emit reloadingChanged();
}

void PrivacyModel::setConfirming(bool on) {
    if (on == confirming_) return;
    confirming_ = on;
    emit confirmingChanged();
}

void PrivacyModel::setSearch(const std::string& text) {
    if (text == search_) return;
    search_ = text;
    emit searchChanged();
}

// --- Access ---

AccessWatch& PrivacyModel::access() {
    return storeAccess_ ? *storeAccess_ : app_.fullDiskAccess();
}

void PrivacyModel::recheckAccess() {
    access().ask();
}

void PrivacyModel::accessAnswered() {
    AccessWatch& watch = access();
    // A watch without an answer counts as no access.
    const bool now = watch.answer().value_or(false);
    // The first answer is silent: if it is yes, known is still false and no click plays. A later
    // change from no to yes does click.
    const bool known = std::exchange(accessKnown_, true);
    if (now != hasAccess_) {
        if (now && known) play(SoundCue::click);
        setHasAccess(now);
    }
    if (!startAsked_ || !watch.settled()) return;
    // Cleared before going on, so that further answers from the watch do not start a second scan
    // for the same tap.
    startAsked_ = false;
    if (hasAccess_)
        scan();
    else
        askForFullDiskAccess(app_);
}

// --- Scanning ---

void PrivacyModel::start() {
    // Set before asking, so that an answer finds the tap already noted.
    startAsked_ = true;
    recheckAccess();
}

void PrivacyModel::scan() {
    play(SoundCue::scanStarted);
    setReadStores({});
    setNotice(std::nullopt);
    setPhase(Phase::loading);

    auto run = std::make_shared<ScanRun>();
    run->startedAt = app_.environment().clock.now();
    // Both the phase and scan_ must be set before makeScanner: outside test mode it calls back at
    // once, and readStore would drop a run that is not yet current. Replacing scan_ also cuts off
    // an older run's callbacks.
    scan_ = run;
    makeScanner([this, run](std::shared_ptr<const engine::PrivacyScanner> scanner) {
        run->scanner = std::move(scanner);
        readStore(run, 0);
    });
}

bool PrivacyModel::isCurrent(const std::shared_ptr<ScanRun>& run) const {
    // The two tests cover different cases. Going back to the intro leaves scan_ in place but
    // changes the phase; starting again brings loading back, but with another run in scan_.
    return run == scan_ && phase_ == Phase::loading;
}

// Calls ready on the GUI thread, either before returning or, in test mode, later, after the
// inventory was taken in the background. Callers must have their state in place before the call.
void PrivacyModel::makeScanner(ScannerReady ready) {
    auto make = [this, ready](std::shared_ptr<const engine::AppLocating> locator) {
        ready(std::make_shared<const engine::PrivacyScanner>(userDatabase(), systemDatabase(),
                                                             std::move(locator), knownName_));
    };
    if (!testMode()) {
        make(std::make_shared<const engine::LaunchServicesAppLocator>());
        return;
    }
    // A shared box that carries the locator from the background work to the callback. The sandbox
    // is copied into the work for the same reason: it must not read the model.
    auto locator = std::make_shared<std::shared_ptr<const engine::AppLocating>>();
    background(
        [locator, scan = app_.environment().inventoryScan, sandbox = *app_.sandbox()] {
            engine::AppInventory inventory = scan(sandbox.home, sandbox.root, false);
            *locator = std::make_shared<const engine::InventoryAppLocator>(inventory.apps());
        },
        [locator, make] { make(*locator); });
}

// Reads the stores one after another: each callback starts the next index, and the index past the
// last store moves on to grouping. Every step first checks that the run is still current.
void PrivacyModel::readStore(const std::shared_ptr<ScanRun>& run, std::size_t index) {
    if (!isCurrent(run)) return;
    if (index == std::size(engine::allTCCStores)) {
        groupEntries(run);
        return;
    }
    const engine::TCCStore store = engine::allTCCStores[index];
    auto entries = std::make_shared<std::vector<engine::TCCEntry>>();
    auto failure = std::make_shared<std::optional<engine::TCCDatabase::Failure>>();
    background(
        [engine = services_.engine, database = run->scanner->database(store), store, entries,
         failure] {
            // A failed read is carried to the GUI thread as a value, as an exception could not
            // cross threads here. The entries then stay empty and the scan goes on with the next
            // store.
            try {
                *entries = engine->read(database, store);
            } catch (const engine::TCCDatabase::Failure& error) {
                *failure = error;
            }
        },
        [this, run, index, store, entries, failure] {
            if (!isCurrent(run)) return;
            run->entries.insert(run->entries.end(), entries->begin(), entries->end());
            if (*failure) run->failures.insert_or_assign(store, **failure);
            std::set<engine::TCCStore> stores = readStores_;
            stores.insert(store);
            // A store that failed is marked as read too, since this set tracks progress; the
            // failure itself is kept in the run.
            setReadStores(std::move(stores));
            readStore(run, index + 1);
        });
}

void PrivacyModel::groupEntries(const std::shared_ptr<ScanRun>& run) {
    background([engine = services_.engine,
                run] { run->groups = engine->build(run->entries, run->scanner->resolver()); },
               [this, run] {
                   if (!isCurrent(run)) return;
                   ShellClock& clock = app_.environment().clock;
                   const double elapsed = clock.now() - run->startedAt;
                   // With a minimum of 0.8 seconds, a scan that took 0.3 waits another 0.5, and
                   // one that took 0.9 finishes at once.
                   if (elapsed >= minimumLoadingSeconds) {
                       finishScan(run);
                       return;
                   }
                   std::weak_ptr<int> life = life_;
                   clock.sleep(minimumLoadingSeconds - elapsed, run->sleep, [this, life, run] {
                       // The scan may be stopped or replaced during the wait, so finishScan checks
                       // the run again.
                       if (life.lock()) finishScan(run);
                   });
               });
}

void PrivacyModel::finishScan(const std::shared_ptr<ScanRun>& run) {
    if (!isCurrent(run)) return;
    scan_.reset();
    // The groups go in first because the selection is taken from them. The phase changes last, so
    // the list appears with both already set.
    apply(run->groups, run->failures);
    selectedID_ = groups_.empty() ? engine::PrivacyCatalog::location().id : groups_.front().id();
    emit selectionChanged();
    play(SoundCue::scanFinished);
    setPhase(Phase::list);
}

void PrivacyModel::resetToIntro() {
    // Drops a tap still waiting for its access answer. Background reads are not cancelled; their
    // callbacks find the phase changed and do nothing.
    startAsked_ = false;
    setPhase(Phase::intro);
}

void PrivacyModel::apply(const std::vector<engine::PrivacyGroup>& groups,
                         const engine::TCCFailures& failures) {
    std::vector<engine::PrivacyGroup> kept;
    for (const engine::PrivacyGroup& group : groups) {
        std::vector<engine::PrivacyItem> items;
        for (const engine::PrivacyItem& item : group.items)
            if (!simulated_.contains(item.id())) items.push_back(item);
        // A category whose permissions are all hidden is left out, so each stored group has at
        // least one item.
        if (!items.empty()) kept.emplace_back(group.category, std::move(items));
    }
    // The comparison is made after hiding, so a re-read that differs in hidden permissions alone
    // signals nothing. The selection is left as it is, and currentSelection copes with a category
    // that is gone.
    if (kept == groups_ && failures == failures_) return;
    groups_ = std::move(kept);
    failures_ = failures;
    emit groupsChanged();
}

// --- Reloading ---

void PrivacyModel::reload(std::function<void()> done) {
    if (phase_ != Phase::list) {
        if (done) done();
        return;
    }
    if (reloading_) {
        // The running pass may have read the stores before the change that asks for this one.
        reloadAgain_ = true;
        if (done) done();
        return;
    }
    setReloading(true);
    reloadPass(std::move(done));
}

void PrivacyModel::reloadPass(std::function<void()> done) {
    makeScanner([this, done](std::shared_ptr<const engine::PrivacyScanner> scanner) {
        auto report = std::make_shared<engine::PrivacyReport>();
        background(
            [engine = services_.engine, scanner, report] { *report = engine->scan(*scanner); },
            [this, report, done] {
                apply(report->groups, report->failures);
                // However many requests came during this pass, they share one follow-up. The flag
                // is lowered before that pass starts, so a request made during it earns another.
                // Once the list is left, the flag is just cleared.
                if (reloadAgain_ && phase_ == Phase::list) {
                    reloadAgain_ = false;
                    // The follow-up gets no callback, because done belongs to the call that began
                    // the first pass and runs right below. The reloading state stays on until the
                    // last pass ends.
                    reloadPass({});
                } else {
                    reloadAgain_ = false;
                    setReloading(false);
                }
                if (done) done();
            });
    });
}

// --- Selection and search ---

std::vector<engine::PrivacyGroup> PrivacyModel::visibleGroups() const {
    const std::string query = trimmedQuery(search_);
    if (query.empty()) return groups_;
    std::vector<engine::PrivacyGroup> visible;
    for (const engine::PrivacyGroup& group : groups_) {
        engine::PrivacyGroup filtered = group.filtered(query);
        if (!filtered.items.empty()) visible.push_back(std::move(filtered));
    }
    return visible;
}

// Works out what is shown without changing selectedID_, so a category hidden by the search is
// selected again once the search is cleared. Location is kept whatever the search says, and is the
// fallback when no group is visible.
std::string PrivacyModel::currentSelection() const {
    const std::string& location = engine::PrivacyCatalog::location().id;
    if (selectedID_ && *selectedID_ == location) return location;
    const std::vector<engine::PrivacyGroup> visible = visibleGroups();
    if (selectedID_)
        for (const engine::PrivacyGroup& group : visible)
            if (group.id() == *selectedID_) return *selectedID_;
    return visible.empty() ? location : visible.front().id();
}

std::optional<engine::PrivacyGroup> PrivacyModel::selectedGroup() const {
    const std::string selection = currentSelection();
    // visibleGroups returns a fresh vector that lives for the whole loop, so moving a group out
    // leaves groups_ untouched. Location has no match unless a group carries its id, and then the
    // result is empty.
    for (engine::PrivacyGroup& group : visibleGroups())
        if (group.id() == selection) return std::move(group);
    return std::nullopt;
}

void PrivacyModel::select(const std::string& id) {
    if (selectedID_ != id) {
        selectedID_ = id;
        emit selectionChanged();
    }
    // Choosing the category already selected clears the notice as well.
    setNotice(std::nullopt);
}

}  // namespace lumora::app
