// The uninstaller model's related files and check marks: the search of an application's items
// on demand, checking whole applications (their core items) or single items, shared items that
// follow the applications sharing them, and what the selection would remove.
#include <algorithm>

#include "app/sections/uninstaller/UninstallerModel.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"

namespace lumora::app {
namespace {

// Items that surely belong to the application alone: checking it checks exactly these.
bool isCore(const engine::RelatedItem& item) {
    // Shared items stay out even when all their applications are checked; syncSharedItems adds
    // those.
    return !item.isLikely && item.sharedWith.empty();
}

}  // namespace

void UninstallerModel::loadRelated(const std::string& id, bool checking) {
    const AppEntry* found = entry(id);
    // No search starts when the items are known or being searched, or when the environment or the
    // entry is missing. A check request then goes straight to setApp, which marks only items
    // already in related_.
    if (related_.contains(id) || loadingItems_.contains(id) || !environment_ || !found) {
        if (checking) setApp(id, true);
        return;
    }
    // Marked before the search starts, so that a second call for the same application does not
    // start another.
    loadingItems_.insert(id);
    bumpRevision();
    std::weak_ptr<int> life = life_;
    // Taken by reference now because the search's callback may run after the model is gone, when
    // app_ can't be reached through this.
    Dispatcher& dispatcher = app_.environment().dispatcher;
    const int generation = listGeneration_;
    services_.findRelated(
        found->app, *environment_,
        [this, life, id, checking, generation,
         &dispatcher](std::vector<engine::RelatedItem> items) {
            dispatcher.main([this, life, id, checking, generation, items = std::move(items)] {
                // The answer is dropped when the model has died or the list generation has moved
                // on since the search began. Both are tested on the main thread, before any member
                // is used.
                if (!life.lock() || generation != listGeneration_) return;
                storeRelated(id, std::move(items), checking);
            });
        });
}

void UninstallerModel::storeRelated(const std::string& id, std::vector<engine::RelatedItem> items,
                                    bool checking) {
    loadingItems_.erase(id);
    related_[id] = std::move(items);
    bumpRevision();
    // Even without a check request the new items may be shared by applications already checked, so
    // the shared rule has to run. setApp runs it itself.
    if (checking)
        setApp(id, true);
    else
        syncSharedItems();
}

// Compares the number of checked items with the number of core items. With three core items, one
// checked gives 1 < 3, so mixed; all three checked gives on. Items not searched yet, or an empty
// result, give off.
CheckState UninstallerModel::checkState(const std::string& id) const {
    auto items = related_.find(id);
    if (items == related_.end() || items->second.empty()) return CheckState::off;
    std::size_t checkedCount = 0, coreCount = 0;
    for (const engine::RelatedItem& item : items->second) {
        if (checked_.contains(item.id())) ++checkedCount;
        if (isCore(item)) ++coreCount;
    }
    if (checkedCount == 0) return CheckState::off;
    return checkedCount < coreCount ? CheckState::mixed : CheckState::on;
}

void UninstallerModel::toggleApp(const std::string& id) {
    const AppEntry* found = entry(id);
    if (!found || found->app.isSystem) return;
    // A mixed application becomes fully checked; only one that is on gets unchecked.
    const bool check = checkState(id) != CheckState::on;
    play(check ? SoundCue::checkOn : SoundCue::checkOff);
    // Without known items checkState was off, so check is true on the loadRelated path.
    if (related_.contains(id))
        setApp(id, check);
    else
        loadRelated(id, check);
}

// Checking and unchecking are not mirror images: checking adds the core items only, while
// unchecking clears every item of the application, including likely and shared ones marked by
// hand.
void UninstallerModel::setApp(const std::string& id, bool check) {
    std::set<std::string> checked = checked_, autoShared = autoShared_;
    auto items = related_.find(id);
    if (items != related_.end()) {
        for (const engine::RelatedItem& item : items->second) {
            if (!check) {
                checked.erase(item.id());
                autoShared.erase(item.id());
            } else if (isCore(item)) {
                checked.insert(item.id());
            }
        }
    }
    // Stored before syncSharedItems, which starts from the members and would otherwise work on the
    // old selection.
    setSelection(std::move(checked), std::move(autoShared));
    syncSharedItems();
}

void UninstallerModel::toggleItem(const QString& id) {
    const std::string wanted = id.toStdString();
    std::optional<AppEntry> focused = focusedApp();
    auto items = focused ? related_.find(focused->id()) : related_.end();
    // Only the focused application's items can be toggled by id; an id not among them changes
    // nothing.
    if (items == related_.end()) return;
    for (const engine::RelatedItem& item : items->second)
        if (item.id() == wanted) return toggleItem(item);
}

void UninstallerModel::toggleItem(const engine::RelatedItem& item) {
    const bool was = checked_.contains(item.id());
    play(was ? SoundCue::checkOff : SoundCue::checkOn);
    setItem(item, !was);
}

void UninstallerModel::setItem(const engine::RelatedItem& item, bool check) {
    std::set<std::string> checked = checked_, autoShared = autoShared_;
    if (check)
        checked.insert(item.id());
    else
        checked.erase(item.id());
    // A hand-made check mark is never taken back by the shared-item rule.
    autoShared.erase(item.id());
    setSelection(std::move(checked), std::move(autoShared));
    syncSharedItems();
}

// Keeps shared items in step with their applications. If an item of A is shared with B, checking
// both A and B checks it and records it in autoShared_; unchecking B then makes allGo false and
// takes the mark back. An item checked by hand is not in autoShared_, so it stays checked.
void UninstallerModel::syncSharedItems() {
    std::set<std::string> checked = checked_, autoShared = autoShared_;
    for (const auto& [appID, items] : related_) {
        for (const engine::RelatedItem& item : items) {
            if (item.sharedWith.empty()) continue;
            // Application ids are looked up in the same set as item ids, so an application counts
            // as going only when the item carrying its id is checked; checking just its folders is
            // not enough.
            const bool allGo = checked.contains(appID) &&
                               std::all_of(item.sharedWith.begin(), item.sharedWith.end(),
                                           [&checked](const std::string& other) {
                                               return checked.contains(other);
                                           });
            // An item already checked is not recorded as automatic, which protects a hand-made
            // mark from the branch below.
            if (allGo && !checked.contains(item.id())) {
                checked.insert(item.id());
                autoShared.insert(item.id());
            } else if (!allGo && autoShared.contains(item.id())) {
                checked.erase(item.id());
                autoShared.erase(item.id());
            }
        }
    }
    setSelection(std::move(checked), std::move(autoShared));
}

std::vector<std::string> UninstallerModel::sharingAppNames(const engine::RelatedItem& item) const {
    std::vector<std::string> names;
    // Ids with no entry in the list are skipped, so there may be fewer names than sharing
    // applications.
    for (const std::string& id : item.sharedWith)
        if (const AppEntry* found = entry(id)) names.push_back(found->app.name);
    return names;
}

void UninstallerModel::clearSelection() {
    setSelection({}, {});
}

std::vector<UninstallerAppEntry> UninstallerModel::unusedApps() const {
    std::vector<AppEntry> unused;
    // Read once, so that every application is judged against the same moment.
    const double today = now();
    for (const AppEntry& e : apps_)
        if (e.isUnused(today)) unused.push_back(e);
    return unused;
}

void UninstallerModel::selectUnused() {
    play(SoundCue::checkOn);
    // Adds to the current selection. Applications without known items get their marks later, when
    // their search answers.
    for (const AppEntry& e : unusedApps()) {
        if (related_.contains(e.id()))
            setApp(e.id(), true);
        else
            loadRelated(e.id(), true);
    }
}

std::vector<engine::RelatedItem> UninstallerModel::chosenItems(const std::string& id) const {
    std::vector<engine::RelatedItem> chosen;
    auto items = related_.find(id);
    if (items == related_.end()) return chosen;
    for (const engine::RelatedItem& item : items->second)
        if (checked_.contains(item.id())) chosen.push_back(item);
    return chosen;
}

// One checked item is enough, so an application that keeps its bundle and loses only a folder is
// selected too. The order is that of apps_.
std::vector<UninstallerAppEntry> UninstallerModel::selectedApps() const {
    std::vector<AppEntry> selected;
    for (const AppEntry& e : apps_)
        if (!chosenItems(e.id()).empty()) selected.push_back(e);
    return selected;
}

UninstallSelection UninstallerModel::selectionSummary() const {
    Selection summary;
    for (const AppEntry& e : selectedApps()) {
        std::vector<engine::RelatedItem> chosen = chosenItems(e.id());
        for (const engine::RelatedItem& item : chosen) summary.bytes += item.size;
        // An application losing its bundle is listed in apps and its folders are not counted;
        // otherwise its chosen items go into folderCount. One application with its bundle and
        // three folders, plus another with two folders only, gives one application and a
        // folderCount of 2. The bytes cover both.
        const bool whole =
            std::any_of(chosen.begin(), chosen.end(),
                        [](const engine::RelatedItem& i) { return i.isApplicationBundle; });
        if (whole)
            summary.apps.push_back(e);
        else
            summary.folderCount += static_cast<int>(chosen.size());
    }
    return summary;
}

int UninstallerModel::itemsNeedingHelper() const {
    // Zero while the helper takes requests, since nothing then lacks it; in test mode the helper's
    // status is not even asked.
    if (testMode() || app_.helper().status().takesRequests()) return 0;
    return static_cast<int>(pathsThroughHelper().size());
}

std::vector<std::string> UninstallerModel::pathsThroughHelper() const {
    std::vector<std::string> paths;
    for (const AppEntry& e : selectedApps())
        for (const engine::RelatedItem& item : chosenItems(e.id()))
            if (item.needsPrivileges) paths.push_back(item.url);
    return paths;
}

}  // namespace lumora::app
