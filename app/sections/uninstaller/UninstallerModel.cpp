// The uninstaller model's state, its load with the measured sizes, the visible list and the
// focus.
#include "app/sections/uninstaller/UninstallerModel.h"

#include <QUrl>

#include <algorithm>
#include <limits>
#include <map>

#include "app/sections/uninstaller/UninstallerRuns.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"
#include "platform/LocalizedText.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::app {
namespace {

// Indexed by the value of Phase, as sortNames is by Sort, so both lists must keep the order of the
// enumerators in the header. A new enumerator needs its name at the same position, and the loop
// bound in setSortName has to grow with sortNames.
constexpr const char* phaseNames[] = {"intro", "loading", "list"};
constexpr const char* sortNames[] = {"size", "name", "lastUsed"};

// Names that compare equal are before neither each other nor themselves, so the stable sorts that
// use this keep such entries in the order they had.
bool nameBefore(const UninstallerAppEntry& a, const UninstallerAppEntry& b) {
    return platform::text::standardCompare(a.app.name, b.app.name) < 0;
}

}  // namespace

UninstallerModel::UninstallerModel(AppModel& app, UninstallerServices services, QObject* parent)
    : SectionModel(parent), app_(app), services_(std::move(services)) {}

// Measurements still running are only asked to stop. Answers already queued find life_ expired,
// since they hold it weakly, and return before touching the model.
UninstallerModel::~UninstallerModel() {
    if (load_) load_->stop.request_stop();
}

bool UninstallerModel::testMode() const {
    return app_.sandbox().has_value();
}

void UninstallerModel::play(SoundCue cue) const {
    app_.sound().play(cue);
}

double UninstallerModel::now() const {
    return app_.environment().clock.now();
}

// --- State ---

QString UninstallerModel::phaseName() const {
    return QString::fromLatin1(phaseNames[static_cast<int>(phase_)]);
}

std::string_view UninstallerModel::phase() const {
    return phaseNames[static_cast<int>(phase_)];
}

QUrl UninstallerModel::view() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Uninstaller/UninstallerSectionView.qml"));
}

QString UninstallerModel::sortName() const {
    return QString::fromLatin1(sortNames[static_cast<int>(sort_)]);
}

// A name that matches no entry leaves the order as it was and signals nothing.
void UninstallerModel::setSortName(const QString& name) {
    for (int i = 0; i < 3; ++i)
        if (name == QLatin1String(sortNames[i])) return setSort(static_cast<Sort>(i));
}

void UninstallerModel::setSort(Sort sort) {
    if (sort == sort_) return;
    sort_ = sort;
    emit sortChanged();
}

void UninstallerModel::setSearch(const std::string& text) {
    if (text == search_) return;
    search_ = text;
    emit searchChanged();
}

QString UninstallerModel::focusedAppID() const {
    return QString::fromStdString(focusedID_.value_or(std::string()));
}

// isBusy() is derived from phase_, so it is read before the change and again after it. Going from
// intro to loading signals both phase and busy; going from list to intro signals the phase alone.
void UninstallerModel::setPhase(Phase phase) {
    if (phase == phase_) return;
    const bool wasBusy = isBusy();
    phase_ = phase;
    emit phaseChanged();
    if (wasBusy != isBusy()) emit busyChanged();
}

void UninstallerModel::setApps(std::vector<AppEntry> apps) {
    if (apps == apps_) return;
    apps_ = std::move(apps);
    emit appsChanged();
}

void UninstallerModel::setProgress(int loaded, double progress) {
    if (loaded == loadedCount_ && progress == progress_) return;
    loadedCount_ = loaded;
    progress_ = progress;
    emit progressChanged();
}

void UninstallerModel::setFocusedID(std::optional<std::string> id) {
    if (id == focusedID_) return;
    focusedID_ = std::move(id);
    emit focusChanged();
}

void UninstallerModel::setConfirming(bool on) {
    if (on == confirming_) return;
    confirming_ = on;
    emit confirmingChanged();
}

void UninstallerModel::setUninstalling(bool on) {
    if (on == uninstalling_) return;
    uninstalling_ = on;
    emit uninstallingChanged();
}

void UninstallerModel::setScannedWithoutFullDiskAccess(bool on) {
    if (on == withoutFullDiskAccess_) return;
    withoutFullDiskAccess_ = on;
    emit fullDiskAccessChanged();
}

// Both sets are compared and stored together, so a change that touches both raises the revision
// once.
void UninstallerModel::setSelection(std::set<std::string> checked,
                                    std::set<std::string> autoShared) {
    if (checked == checked_ && autoShared == autoShared_) return;
    checked_ = std::move(checked);
    autoShared_ = std::move(autoShared);
    bumpRevision();
}

void UninstallerModel::bumpRevision() {
    ++revision_;
    emit revisionChanged();
}

// The pointer leads into apps_ and is void once setApps replaces the vector, so use it at once or
// copy the entry. An unknown id gives null.
const UninstallerAppEntry* UninstallerModel::entry(const std::string& id) const {
    auto found =
        std::find_if(apps_.begin(), apps_.end(), [&id](const AppEntry& e) { return e.id() == id; });
    return found == apps_.end() ? nullptr : &*found;
}

// --- Load ---

void UninstallerModel::load() {
    // Only the intro starts a load. A call while loading or with the list showing does nothing;
    // resetToIntro comes first.
    if (phase_ != Phase::intro) return;
    play(SoundCue::scanStarted);
    setPhase(Phase::loading);
    setProgress(0, 0);
    // Check marks and related items are keyed by the ids of the previous list, so they are emptied
    // before the new one arrives. They are changed directly here, and the single bumpRevision
    // below signals them all.
    related_.clear();
    loadingItems_.clear();
    checked_.clear();
    autoShared_.clear();
    bumpRevision();
    // A check supplied through the services takes the place of the application's own. In test mode
    // the flag stays off whatever the answer.
    const bool access =
        services_.fullDiskAccess ? services_.fullDiskAccess() : app_.hasFullDiskAccess();
    setScannedWithoutFullDiskAccess(!testMode() && !access);

    ++listGeneration_;
    if (load_) load_->stop.request_stop();
    auto load = std::make_shared<Load>();
    load_ = load;
    std::weak_ptr<int> life = life_;
    // The environment may arrive after the model is gone or the load was reset. The life check
    // stands first because comparing load_ already reads the model.
    app_.scanEnvironment([this, life, load](engine::ScanEnvironment env) {
        if (!life.lock() || load_ != load) return;
        beginLoad(load, std::move(env));
    });
}

void UninstallerModel::beginLoad(const std::shared_ptr<Load>& load, engine::ScanEnvironment env) {
    environment_ = env;
    std::vector<AppEntry> entries;
    for (const engine::InstalledApp& installed : env.inventory.apps()) {
        // Preference panes and other bundles of the inventory are not listed.
        if (platform::path::extension(installed.url) != "app") continue;
        entries.push_back(
            {installed, std::nullopt, env.runningBundleIDs.contains(installed.bundleID)});
    }
    // This name order is what later ties fall back on: visibleApps sorts stably, so applications
    // of equal size, or not yet measured, stay alphabetical within their group.
    std::stable_sort(entries.begin(), entries.end(), nameBefore);
    // The total has to be set before the first measurement is asked for, because applySize divides
    // by it and compares against it to see the end.
    load->total = static_cast<int>(entries.size());
    setApps(entries);
    // With nothing to measure no answer would ever come to end the load, so it ends here.
    if (entries.empty()) return finishLoad();

    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    for (const AppEntry& e : entries) {
        // The answer may come on another thread, so the outer callback only hands its captured
        // values to the dispatcher. The model is touched in the inner one, on the GUI thread and
        // after the life check. The dispatcher is captured by reference and must outlive the
        // measurements.
        services_.measure(e.app.url, load->stop.get_token(),
                          [this, life, load, url = e.app.url, &dispatcher](std::int64_t bytes) {
                              dispatcher.main([this, life, load, url, bytes] {
                                  if (life.lock()) applySize(load, url, bytes);
                              });
                          });
    }
}

// One measurement, in the order they finish; those of a load that was reset or replaced are
// dropped, so the progress of the next load counts its own applications only.
void UninstallerModel::applySize(const std::shared_ptr<Load>& load, const std::string& url,
                                 std::int64_t bytes) {
    if (load_ != load) return;
    auto found = std::find_if(apps_.begin(), apps_.end(),
                              [&url](const AppEntry& e) { return e.app.url == url; });
    // A first answer of 0 bytes still counts as a change, because an unmeasured size is empty and
    // not zero.
    if (found != apps_.end() && found->size != bytes) {
        found->size = bytes;
        emit appsChanged();
    }
    // Every answer counts, even one that changed no size. With 40 applications the tenth gives 10
    // / 40 = 0.25 and the fortieth ends the load, so measure must answer once for each
    // application, failures included, or the phase stays at loading.
    const int loaded = loadedCount_ + 1;
    setProgress(loaded, static_cast<double>(loaded) / std::max(1, load->total));
    if (loaded >= load->total) finishLoad();
}

// Focus and the search for its related items are set before the phase turns to list, so whoever
// reacts to phaseChanged finds them in place. The first entry is taken from the searched and
// sorted list, so a search that matches nothing leaves no focus.
void UninstallerModel::finishLoad() {
    load_.reset();
    std::vector<AppEntry> visible = visibleApps();
    setFocusedID(visible.empty() ? std::nullopt : std::optional(visible.front().id()));
    if (focusedID_) loadRelated(*focusedID_, false);
    play(SoundCue::scanFinished);
    setPhase(Phase::list);
}

// Dropping load_ is what makes late answers fail the identity test in applySize; the stop request
// only spares work. The applications and check marks stay as they are until the next load clears
// or replaces them.
void UninstallerModel::resetToIntro() {
    if (phase_ == Phase::loading && load_) {
        load_->stop.request_stop();
        load_.reset();
    }
    play(SoundCue::tap);
    setPhase(Phase::intro);
}

// --- List and focus ---

std::vector<UninstallerAppEntry> UninstallerModel::visibleApps() const {
    const std::string query = platform::text::lower(platform::text::trimmedBlanks(search_));
    std::vector<AppEntry> shown;
    for (const AppEntry& e : apps_)
        if (query.empty() || platform::text::lower(e.app.name).find(query) != std::string::npos)
            shown.push_back(e);
    // The day counts of the "last used" order, each counted once with one calendar.
    std::map<std::string, std::int64_t> daysOf;
    // Filled for this order alone; the comparator calls at() only in the same case. An application
    // without a day count gets the largest value and so leads its group, ahead of one unused for
    // 400 days, with one used 3 days ago further down.
    if (sort_ == Sort::lastUsed) {
        platform::CalendarDays calendar;
        const double today = now();
        for (const AppEntry& e : shown)
            daysOf[e.id()] = e.daysSinceLastUse(today, calendar)
                                 .value_or(std::numeric_limits<std::int64_t>::max());
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [this, &daysOf](const AppEntry& a, const AppEntry& b) {
                         // System applications come after all others, whichever order is chosen.
                         if (a.app.isSystem != b.app.isSystem) return !a.app.isSystem;
                         switch (sort_) {
                             case Sort::size:
                                 // An unmeasured application counts as 0 bytes, so entries move up
                                 // as their sizes arrive during a load.
                                 return a.size.value_or(0) > b.size.value_or(0);
                             case Sort::name:
                                 return nameBefore(a, b);
                             case Sort::lastUsed:
                                 return daysOf.at(a.id()) > daysOf.at(b.id());
                         }
                         return false;
                     });
    return shown;
}

std::optional<UninstallerAppEntry> UninstallerModel::focusedApp() const {
    // The lookup goes through all applications, not the visible ones, so the focused one stays
    // when a search hides it. The first visible entry stands in when no id is set or the id is no
    // longer listed.
    if (focusedID_)
        if (const AppEntry* found = entry(*focusedID_)) return *found;
    std::vector<AppEntry> visible = visibleApps();
    if (visible.empty()) return std::nullopt;
    return visible.front();
}

// Focusing the same application again makes no sound and starts no search.
void UninstallerModel::focus(const std::string& id) {
    if (focusedID_ == id) return;
    play(SoundCue::tap);
    setFocusedID(id);
    loadRelated(id, false);
}

}  // namespace lumora::app
