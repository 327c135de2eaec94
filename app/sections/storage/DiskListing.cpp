// The storage browser model's listing and navigation: the listing off the GUI thread with its
// stale results dropped, the stale-rows timer, history, opening, revealing, titles and crumbs.
#include <QCoreApplication>

#include <system_error>
#include <tuple>

#include "app/kit/text/Lumora.h"
#include "app/sections/storage/DiskModel.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/FileManagerToast.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellTask.h"
#include "engine/storage/DiskBrowser.h"
#include "engine/storage/StoragePlaces.h"
#include "platform/PathRules.h"

namespace lumora::app {

namespace path = platform::path;

struct DiskModel::Listing {
    std::string path;
    bool cancelled = false;
};

struct DiskModel::ListingResult {
    bool read = false;
    bool notAnswering = false;  // not read: the folder's disk did not answer
    std::shared_ptr<const std::vector<engine::DiskEntry>> entries;
    std::shared_ptr<const std::unordered_map<std::string_view, int>> index;
    Measurable measurable;
    std::optional<std::string> resolved;
    bool noTrash = false;  // the user's own moves find no Trash for its items
    // Whether the mount that holds it is read-only; none: not told.
    std::optional<bool> readOnly;
    // A large folder's rows, composed right after the listing with the sort, the filter and the
    // sizes of when it started; they stand while those are still the same.
    std::optional<Prepared> prepared;
    engine::DiskSort sort;
    bool showsHidden = false;
    std::uint64_t cacheVersion = 0;
};

namespace {

// "/" for the root, else the path and "/".
std::string prefixOf(const std::string& folder) {
    return folder == "/" ? "/" : folder + "/";
}

bool isInside(const std::string& p, const std::string& folder) {
    return p == folder || p.starts_with(prefixOf(folder));
}

using Entries = std::vector<engine::DiskEntry>;
using EntryIndex = std::unordered_map<std::string_view, int>;

// The listing's index from path to entry; false when some path came more than once.
bool indexInto(const Entries& entries, EntryIndex& index) {
    index.clear();
    index.reserve(entries.size());
    bool distinct = true;
    for (std::size_t i = 0; i < entries.size(); ++i)
        distinct &= index.emplace(entries[i].path, static_cast<int>(i)).second;
    return distinct;
}

// A listing of distinct paths with its index. A file system may name an entry twice (readdir
// promises nothing on FUSE, sshfs or NFS): the first stands, so no row or size comes twice.
std::pair<std::shared_ptr<const Entries>, std::shared_ptr<const EntryIndex>> distinct(
    Entries entries) {
    // The index's views point into the strings of the vector that is kept.
    auto kept = std::make_shared<Entries>(std::move(entries));
    auto index = std::make_shared<EntryIndex>();
    if (!indexInto(*kept, *index)) {
        // Which entries stand is settled before any is moved, while the views still hold.
        std::vector<bool> first(kept->size());
        for (const auto& [path, at] : *index) first[static_cast<std::size_t>(at)] = true;
        std::size_t out = 0;
        for (std::size_t i = 0; i < kept->size(); ++i) {
            if (!first[i]) continue;
            if (out != i) (*kept)[out] = std::move((*kept)[i]);
            ++out;
        }
        kept->erase(kept->begin() + static_cast<std::ptrdiff_t>(out), kept->end());
        indexInto(*kept, *index);
    }
    return {std::move(kept), std::move(index)};
}

// The mount's answer; none where it did not answer: the listing stands without it.
std::optional<bool> readOnlyOf(const std::function<std::optional<bool>(const std::string&)>& ask,
                               const std::string& folder) {
    try {
        return ask(folder);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void DiskModel::discard(std::shared_ptr<const void> value) {
    // Whoever else holds it on the GUI thread has let go first (callers see to it).
    if (value) app_.environment().dispatcher.background([value = std::move(value)] {});
}

std::pair<std::shared_ptr<const std::vector<engine::DiskEntry>>,
          std::shared_ptr<const std::unordered_map<std::string_view, int>>>
DiskModel::listingOf(std::vector<engine::DiskEntry> entries) {
    return distinct(std::move(entries));
}

void DiskModel::setEntries(std::vector<engine::DiskEntry> entries) {
    auto [shared, index] = distinct(std::move(entries));
    setEntries(std::move(shared), std::move(index));
}

DiskModel::Measurable DiskModel::measurableOf(const std::vector<engine::DiskEntry>& entries) {
    std::vector<std::string> shown, hidden;
    for (const engine::DiskEntry& e : entries)
        if (e.isMeasurable()) (e.isHidden ? hidden : shown).push_back(e.path);
    shown.insert(shown.end(), std::make_move_iterator(hidden.begin()),
                 std::make_move_iterator(hidden.end()));
    return std::make_shared<const std::vector<std::string>>(std::move(shown));
}

void DiskModel::setEntries(std::shared_ptr<const std::vector<engine::DiskEntry>> entries,
                           std::shared_ptr<const std::unordered_map<std::string_view, int>> index,
                           Measurable measurable) {
    discard(std::exchange(entries_, std::move(entries)));
    discard(std::exchange(index_, std::move(index)));
    discard(std::exchange(measurable_, std::move(measurable)));
    // Learnt by the places of the entries replaced.
    discard(std::exchange(listingRoutes_, nullptr));
}

const engine::DiskEntry* DiskModel::entry(const std::string& p) const {
    auto found = index_->find(p);
    return found == index_->end() ? nullptr : &(*entries_)[std::size_t(found->second)];
}

void DiskModel::list(const std::string& url, std::optional<std::string> select,
                     bool keepSelection) {
    const std::string p = path::plain(url);
    stopMeasuring();
    if (listTask_) listTask_->cancelled = true;
    listTask_.reset();
    auto volume = engine::Volume::containing(p, volumes_);
    browsedVolume_ = volume ? volume->id() : "/";
    if (p != folder_) {
        ++folderVisits_;
        setFolder(p);
        setEntries({});
        routes_.clear();
        deleteAsked_.reset();
        keptAsked_.reset();  // a look through the selection of the folder left lands nowhere
        allAsked_.reset();   // nor does its select all
        forgetRights();
        resolvedFolder_.reset();
        readOnlyHere_.reset();
        setUnreadable(false);
        // A composition of the folder left must not land in this one, nor be made again.
        ++rebuildGeneration_;
        composeAgain_ = false;
    }
    if (!keepSelection) setSelection(select ? SelectedPaths{*select} : SelectedPaths{});
    setLoading(true);

    auto listing = std::make_shared<Listing>(Listing{p});
    listTask_ = listing;
    askListing(p);

    std::weak_ptr<int> timerLife = life_;
    app_.environment().clock.sleep(staleRowsDelay, std::make_shared<ShellTask>(),
                                   [this, timerLife, p] {
                                       if (timerLife.lock()) dropStaleRows(p);
                                   });
}

void DiskModel::askListing(const std::string& p) {
    // One listing of a folder is out at a time: a folder on a mount that stopped answering holds
    // the thread that asked, and asking again would hold one more each time. Asked again while
    // out, the folder is listed once more when that listing answers, since it may have read the
    // folder before what the new request wants to see.
    const std::string key = "list " + p;
    if (reads_.isOut(key)) {
        relisted_.insert(p);
        return;
    }
    const bool showsHidden = app_.diskShowsHidden();
    const bool asked = reads_.ask<ListingResult>(
        key,
        [p, list = services_.list, resolve = services_.resolved, noTrash = services_.noTrash,
         readOnly = services_.readOnly,
         homeTrash = engine::StoragePlaces::trash(app_.home(), dataHome()), cache = cache_,
         sort = sort_, showsHidden, prepared = base(showsHidden)]() mutable {
            ListingResult result;
            try {
                std::tie(result.entries, result.index) = distinct(list(p));
                result.measurable = measurableOf(*result.entries);
                result.resolved = resolve(p);
                result.noTrash = noTrash && result.resolved && noTrash(*result.resolved, homeTrash);
                if (readOnly && result.resolved)
                    result.readOnly = readOnlyOf(readOnly, *result.resolved);
                result.read = true;
                if (result.entries->size() > inlineComposition) {
                    prepared.entries = result.entries;
                    prepared.index = result.index;
                    prepared.sameRows = false;
                    prepare(prepared, cache, sort);
                    result.prepared = std::move(prepared);
                    result.sort = sort;
                    result.showsHidden = showsHidden;
                    result.cacheVersion = cache.version();
                }
            } catch (const std::system_error& e) {
                result = ListingResult();
                result.notAnswering = e.code() == std::errc::host_unreachable;
            } catch (const std::exception&) {
                result = ListingResult();
            }
            return result;
        },
        [this, p](ListingResult result) {
            const bool wanted = listTask_ && listTask_->path == p;
            if (relisted_.erase(p) && wanted) return askListing(p);
            // The folder's listing wanted now, whichever call asked for it.
            if (wanted) applyListing(listTask_, std::move(result));
        });
    if (!asked && listTask_) applyListing(listTask_, ListingResult());  // no thread to ask on
}

void DiskModel::dropStaleRows(const std::string& p) {
    if (!loading_ || folder_ != p || rows_->empty()) return;
    if (!rows_->front().entry.path.starts_with(prefixOf(p))) setRows({});
}

void DiskModel::applyListing(const std::shared_ptr<Listing>& listing, ListingResult result) {
    if (listing->cancelled || folder_ != listing->path) return;
    listTask_.reset();
    setLoading(false);
    setUnreadable(!result.read, result.notAnswering);
    resolvedFolder_ = result.read ? std::move(result.resolved) : std::nullopt;
    readOnlyHere_ = result.read ? result.readOnly : std::nullopt;
    noTrashHere_ = result.read && result.noTrash;
    if (result.read)
        setEntries(std::move(result.entries), std::move(result.index),
                   std::move(result.measurable));
    else
        setEntries({});
    routes_.clear();
    forgetRights();
    const bool showsHidden = app_.diskShowsHidden();
    if (result.prepared) ++compositions_;
    if (result.prepared && result.sort == sort_ && result.showsHidden == showsHidden &&
        result.cacheVersion == cache_.version()) {
        ++rebuildGeneration_;  // a composition still on its way is older than this one
        composeAgain_ = false;
        publish(*result.prepared);
        letGo(*result.prepared);
    } else {
        if (result.prepared) letGo(*result.prepared);
        rebuild();
    }
    // Rows that publish the listing keep the selection to it; rows still to come, only once here.
    if (rowsEntries_ != entries_) keepShown(true);
    if (active_) startMeasuring(measureDelay, false);
}

void DiskModel::appear() {
    active_ = true;
    if (!spaceWatch_) spaceWatch_ = app_.volumeSpace().watch();
    if (app_.removalGeneration() != seenRemovals_) {
        seenRemovals_ = app_.removalGeneration();
        cache_ = engine::DiskSizeCache();
    }
    refreshPlaces();
    list(folder_, std::nullopt, true);
}

void DiskModel::disappear() {
    active_ = false;
    spaceWatch_.reset();
    stopMeasuring();
}

bool DiskModel::canOpen(const std::string& url) const {
    const auto& sandbox = app_.sandbox();
    if (!sandbox) return true;
    const std::string p = path::plain(url);
    return isInside(p, path::plain(sandbox->home)) || isInside(p, path::plain(sandbox->root));
}

void DiskModel::open(const std::string& url) {
    if (path::plain(url) == folder_ || !canOpen(url)) return;
    play(SoundCue::tap);
    std::vector<std::string> back = backStack_;
    back.push_back(folder_);
    setHistory(std::move(back), {});
    list(url, std::nullopt, false);
}

void DiskModel::goUp() {
    if (folder_ == crumbRoot()) return;
    const std::string parent = path::parent(folder_);
    play(SoundCue::tap);
    std::vector<std::string> back = backStack_;
    back.push_back(folder_);
    setHistory(std::move(back), {});
    list(parent, folder_, false);
}

void DiskModel::stepHistory(std::vector<std::string>& from, std::vector<std::string>& to) {
    if (from.empty()) return;
    const std::string target = from.back();
    from.pop_back();
    play(SoundCue::tap);
    to.push_back(folder_);
    list(target, childOnTheWay(target, folder_), false);
}

void DiskModel::goBack() {
    std::vector<std::string> back = backStack_, forward = forwardStack_;
    if (back.empty()) return;
    stepHistory(back, forward);
    setHistory(std::move(back), std::move(forward));
}

void DiskModel::goForward() {
    std::vector<std::string> back = backStack_, forward = forwardStack_;
    if (forward.empty()) return;
    stepHistory(forward, back);
    setHistory(std::move(back), std::move(forward));
}

std::optional<std::string> DiskModel::childOnTheWay(const std::string& target,
                                                    const std::string& current) {
    const std::string prefix = prefixOf(path::plain(target));
    if (!current.starts_with(prefix)) return std::nullopt;
    std::vector<std::string> pieces = path::components(current.substr(prefix.size()));
    if (pieces.empty()) return std::nullopt;
    return prefix + pieces.front();
}

void DiskModel::refresh() {
    play(SoundCue::tap);
    refreshPlaces();  // the capacities too
    cache_.forget(folder_);
    list(folder_, std::nullopt, true);
}

void DiskModel::activate(const engine::DiskEntry& e) {
    using Kind = engine::DiskEntry::Kind;
    if (e.kind == Kind::folder || e.kind == Kind::package) return open(e.path);
    if (e.kind != Kind::symlink) return reveal({e});
    // Where a link leads is asked off the GUI thread, of the mount it leads to, which may have
    // stopped answering. A folder opens, anything else is revealed, while the folder the link
    // was opened from is still shown and was not left since; a link whose disk does not answer
    // opens to say so, as its disk's own folder does.
    struct Lead {
        std::optional<std::string> folder;
        bool notAnswering = false;
    };
    reads_.ask<Lead>(
        "follow " + e.path,
        [resolve = services_.resolved, isDirectory = services_.isDirectory, p = e.path]() -> Lead {
            try {
                std::optional<std::string> target = resolve(p);
                if (target && isDirectory(*target)) return {target};
            } catch (const std::system_error& error) {
                return {std::nullopt, error.code() == std::errc::host_unreachable};
            } catch (const std::exception&) {
            }
            return {};
        },
        [this, e, visit = folderVisits_](Lead lead) {
            if (folderVisits_ != visit) return;
            if (lead.folder) return open(*lead.folder);
            if (lead.notAnswering) return open(e.path);
            reveal({e});
        });
}

void DiskModel::reveal(const std::vector<engine::DiskEntry>& entries) {
    std::vector<std::string> paths;
    for (const engine::DiskEntry& e : entries) paths.push_back(e.path);
    revealPaths(paths);
}

void DiskModel::revealPaths(std::vector<std::string>& paths) {
    if (paths.empty()) paths.push_back(folder_);
    revealInFileManager(app_, std::move(paths));
}

void DiskModel::openSelection(const SelectedPaths& paths) {
    if (parentRow() && paths.size() == 1 && paths.contains(engine::DiskEntry::parentLink().path))
        return goUp();
    if (paths.size() > inlineComposition) return openLargeSelection(paths, true);
    std::vector<engine::DiskEntry> chosen = selectedEntries(paths);
    if (chosen.size() == 1) return activate(chosen.front());
    if (chosen.size() > 1) reveal(chosen);
}

void DiskModel::revealSelection(const SelectedPaths& paths) {
    if (paths.size() > inlineComposition) return openLargeSelection(paths, false);
    reveal(selectedEntries(paths));
}

std::string DiskModel::title(const std::string& url) const {
    const std::string p = path::plain(url);
    for (const engine::Volume& v : volumes_)
        if (v.id() == p) return v.name;
    if (p == trashFolder()) return Lumora::tr("Корзина").toStdString();
    if (p == "/") return "/";
    return path::lastComponent(p);
}

std::string DiskModel::crumbRoot() const {
    if (const auto& sandbox = app_.sandbox()) {
        const std::string home = path::plain(sandbox->home);
        return isInside(folder_, home) ? home : path::plain(sandbox->root);
    }
    auto volume = currentVolume();
    return volume ? volume->id() : "/";
}

std::vector<std::string> DiskModel::crumbs() const {
    return engine::DiskBrowser::trail(folder_, crumbRoot());
}

}  // namespace lumora::app
