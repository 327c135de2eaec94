// The storage browser model's tallies of the table's selection and of the items awaiting
// confirmation: what the selection bar and the confirm panel read, made in one pass when what
// they are made from changes, since the views read them again and again. A large tally is made
// off the GUI thread, where the routes of the whole listing are learnt in one go, and the
// selection's is handed to the confirm of the same items.
#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "engine/removal/FreedSpace.h"
#include "platform/PathRules.h"

namespace lumora::app {

namespace path = platform::path;

namespace {

// One item counted into a tally: its size (what removing it frees) and whether only a removal
// for good takes it.
void countSize(DiskModel::Tally& t, engine::FreedSpace& freed, const engine::DiskEntry& e,
               const engine::DiskSizeCache& cache, const std::set<std::string>& forGoodOnly) {
    ++t.found;
    if (!e.isContainer()) {
        freed.add(e.size, e.listed, e.links);
    } else if (e.isMeasurable()) {
        if (auto cached = cache[e.path])
            freed.add(cached->bytes, std::nullopt);
        else
            t.size.partial = true;
    }
    if (!forGoodOnly.empty() && forGoodOnly.contains(path::plain(e.path))) ++t.forGoodOnly;
}

void countRoute(DiskModel::Tally& t, const std::optional<engine::DiskRemoval>& r) {
    if (!r)
        ++t.unrouted;
    else if (r == engine::DiskRemoval::privileged)
        ++t.privileged;
}

}  // namespace

// What a large tally reads off the GUI thread: values shared unchanged, or copies.
struct DiskModel::TallySource {
    Entries listing;
    std::shared_ptr<const std::unordered_map<std::string_view, int>> index;
    std::shared_ptr<const SelectedPaths> paths;  // the selection's, or
    Entries items;                               // the items awaiting confirmation
    engine::DiskSizeCache cache;
    ForGoodOnly forGoodOnly;
    std::shared_ptr<const ListingRoutes> routes;  // none: learnt here
    std::shared_ptr<const Answers> judged;
    // What the routes are learnt by; without a folder, nothing is removed.
    decltype(DiskServices::removals) removals;
    std::string home, root;
    std::optional<std::string> folder;
    std::vector<std::string> guarded;

    TallyMade made() const;
};

struct DiskModel::TallyMade {
    Tally tally;
    std::shared_ptr<const ListingRoutes> routes;  // the listing's, when learnt here
};

DiskModel::TallyMade DiskModel::TallySource::made() const {
    TallyMade out;
    auto routesOf = routes;
    if (!routesOf) {
        std::vector<std::string> all;
        all.reserve(listing->size());
        for (const engine::DiskEntry& e : *listing) all.push_back(e.path);
        auto learnt = std::make_shared<ListingRoutes>(
            folder ? removals(all, home, root, folder, guarded) : ListingRoutes(all.size()));
        routesOf = out.routes = std::move(learnt);
    }
    Tally& t = out.tally;
    engine::FreedSpace freed;
    auto visit = [&](const engine::DiskEntry& e, int at) {
        countSize(t, freed, e, cache, *forGoodOnly);
        // An item the listing no longer holds is nobody's to remove.
        const std::optional<engine::DiskRemoval> r =
            at >= 0 ? (*routesOf)[std::size_t(at)] : std::nullopt;
        countRoute(t, r);
        // Named for the helper as `throughHelper` names it: the user's own items once judged.
        bool helper = r.has_value() && r != engine::DiskRemoval::user;
        if (r == engine::DiskRemoval::user && judged)
            if (auto found = judged->find(e.path); found != judged->end()) helper = found->second;
        if (helper) t.throughHelper.push_back(e.path);
    };
    if (paths) {
        for (const std::string& p : *paths)
            if (auto found = index->find(p); found != index->end())
                visit((*listing)[std::size_t(found->second)], found->second);
    } else {
        for (const engine::DiskEntry& e : *items) {
            auto found = index->find(e.path);
            visit(e, found == index->end() ? -1 : found->second);
        }
    }
    t.size.bytes = freed.bytes();
    return out;
}

bool DiskModel::isListing(const std::weak_ptr<const std::vector<engine::DiskEntry>>& seen) const {
    // Compared by owner: a listing still watched cannot hand its place to another.
    return !seen.owner_before(entries_) && !entries_.owner_before(seen);
}

bool DiskModel::TallyStamp::holds(const TallyStamp& now) const {
    return sameItems(now) && sizes == now.sizes && routes == now.routes && rights == now.rights;
}

DiskModel::TallyStamp DiskModel::stampOf(std::uint64_t items) const {
    return TallyStamp{entries_, items, cache_.version(), routesVersion_, rightsVersion_};
}

template <class Visit>
DiskModel::Tally DiskModel::tallyEach(const Visit& each, bool pending) {
    Tally t;
    engine::FreedSpace freed;
    std::vector<const engine::DiskEntry*> unknown;  // whose route is not known yet
    each([&](const engine::DiskEntry& e) {
        countSize(t, freed, e, cache_, *forGoodOnly_);
        if (auto known = routes_.find(e.path); known != routes_.end())
            countRoute(t, known->second);
        else if (auto learnt = learntRoute(e.path))
            countRoute(t, *learnt);
        else
            unknown.push_back(&e);
        if (pending && throughHelper(e)) t.throughHelper.push_back(e.path);
    });
    t.size.bytes = freed.bytes();
    if (unknown.size() <= inlineRoutes || pending) {
        for (const engine::DiskEntry* e : unknown) countRoute(t, route(*e));
        return t;
    }
    std::vector<int> indices;
    indices.reserve(unknown.size());
    for (const engine::DiskEntry* e : unknown)
        if (auto found = index_->find(e->path); found != index_->end())
            indices.push_back(found->second);
    t.routesPending = true;
    askRoutes(std::move(indices));
    return t;
}

template <class Paths>
DiskModel::Tally DiskModel::tallyOf(const Paths& paths) {
    return tallyEach(
        [this, &paths](const auto& visit) {
            for (const std::string& p : paths)
                if (const engine::DiskEntry* e = entry(p)) visit(*e);
        },
        false);
}

void DiskModel::askRoutes(std::vector<int> indices) {
    if (!resolvedFolder_ || onReadOnlyDisk()) {
        // Nothing is removed from a folder not resolved or on a disk mounted read-only.
        for (int i : indices) routes_.emplace((*entries_)[std::size_t(i)].path, std::nullopt);
        ++routesVersion_;
        return;
    }
    using Routes = std::unordered_map<std::string, std::optional<engine::DiskRemoval>>;
    std::weak_ptr<const std::vector<engine::DiskEntry>> listing = entries_;
    reads_.ask<std::shared_ptr<Routes>>(
        "routes " + folder_,
        [removals = services_.removals, entries = entries_, indices = std::move(indices),
         home = app_.home(), root = systemRootPath(), folder = resolvedFolder_,
         guarded = app_.protectedPaths()] {
            std::vector<std::string> paths;
            paths.reserve(indices.size());
            for (int i : indices) paths.push_back((*entries)[std::size_t(i)].path);
            ListingRoutes answers = removals(paths, home, root, folder, guarded);
            auto routes = std::make_shared<Routes>();
            routes->reserve(paths.size());
            for (std::size_t i = 0; i < paths.size(); ++i)
                routes->emplace(std::move(paths[i]), answers[i]);
            return routes;
        },
        [this, listing](std::shared_ptr<Routes> routes) {
            // Routes of a listing since replaced say nothing of the one shown, which is asked
            // about when tallied again.
            if (isListing(listing)) {
                routes->merge(routes_);
                routes_.swap(*routes);
            }
            discard(std::move(routes));
            ++routesVersion_;
            emit selectionChanged();
            deleteWhenReady();
        });
}

std::int64_t DiskModel::selectionCount() const {
    const bool parent = parentRow() && selection_->contains(engine::DiskEntry::parentLink().path);
    return static_cast<std::int64_t>(selection_->size()) - (parent ? 1 : 0);
}

const DiskModel::Tally& DiskModel::selectionTally() {
    TallyStamp now = stampOf(selectionVersion_);
    if (selectionStamp_ && selectionStamp_->holds(now)) return selectionTally_;
    if (selection_->size() > inlineTally) return tallyOff(false, now);
    // Stamped first: routes asked while tallying add to what this tally was made from.
    selectionStamp_ = std::move(now);
    ++tallies_;
    selectionTally_ = tallyOf(*selection_);
    return selectionTally_;
}

const DiskModel::Tally& DiskModel::pendingTally() {
    TallyStamp now = stampOf(pendingVersion_);
    if (pendingStamp_ && pendingStamp_->holds(now)) return pendingTally_;
    if (pendingDeletion_->size() > inlineTally) return tallyOff(true, now);
    pendingStamp_ = std::move(now);
    ++tallies_;
    pendingTally_ = tallyEach(
        [this](const auto& visit) {
            for (const engine::DiskEntry& e : *pendingDeletion_) visit(e);
        },
        true);
    return pendingTally_;
}

bool DiskModel::TallyStamp::sameItems(const TallyStamp& now) const {
    return !entries.owner_before(now.entries) && !now.entries.owner_before(entries) &&
           items == now.items;
}

const DiskModel::Tally& DiskModel::tallyOff(bool pending, const TallyStamp& now) {
    std::optional<TallyStamp>& asked = pending ? pendingAsked_ : selectionAsked_;
    std::optional<TallyStamp>& stamp = pending ? pendingStamp_ : selectionStamp_;
    Tally& kept = pending ? pendingTally_ : selectionTally_;
    if (!asked || !asked->holds(now)) {
        asked = now;
        askTally(pending, now);
    }
    // Until it comes, the last tally of the same items stands; of other items, one that says
    // their routes are being worked out.
    if (!stamp || !stamp->sameItems(now)) {
        stamp.reset();
        discard(std::make_shared<Tally>(std::exchange(kept, Tally{})));
        kept.found = std::int64_t(pending ? pendingDeletion_->size() : selection_->size());
        kept.size.partial = true;
        kept.routesPending = true;
    }
    return kept;
}

void DiskModel::askTally(bool pending, const TallyStamp& now) {
    TallySource source{
        .listing = entries_,
        .index = index_,
        .paths = pending ? nullptr : selection_,
        .items = pending ? pendingDeletion_ : nullptr,
        .cache = cache_,
        .forGoodOnly = forGoodOnly_,
        .routes = listingRoutes_,
        .judged = judged_,
        .removals = services_.removals,
        .home = app_.home(),
        .root = systemRootPath(),
        // Nothing is removed from a folder not resolved or on a disk mounted read-only.
        .folder = onReadOnlyDisk() ? std::nullopt : resolvedFolder_,
        .guarded = app_.protectedPaths(),
    };
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background(
        [this, life, pending, now, source = std::move(source), &dispatcher]() mutable {
            auto made = std::make_shared<TallyMade>(source.made());
            source = {};  // let go of here, not on the GUI thread
            dispatcher.main([this, life, pending, now, made] {
                if (life.lock()) tallyCame(pending, now, std::move(*made));
            });
        });
}

void DiskModel::tallyCame(bool pending, const TallyStamp& asked, TallyMade made) {
    // Routes learnt for the listing shown serve every tally that follows.
    const bool routesCurrent = asked.routes == routesVersion_;
    if (made.routes && !listingRoutes_ && isListing(asked.entries)) {
        listingRoutes_ = std::move(made.routes);
        ++routesVersion_;
    }
    discard(std::move(made.routes));
    const TallyStamp now = stampOf(pending ? pendingVersion_ : selectionVersion_);
    if (!asked.sameItems(now)) return discard(std::make_shared<Tally>(std::move(made.tally)));
    TallyStamp stamp = asked;
    if (routesCurrent) stamp.routes = routesVersion_;
    ++tallies_;
    if (pending) {
        pendingStamp_ = stamp;
        discard(std::make_shared<Tally>(std::exchange(pendingTally_, std::move(made.tally))));
        emit pendingChanged();
        return;
    }
    selectionStamp_ = stamp;
    discard(std::make_shared<Tally>(std::exchange(selectionTally_, std::move(made.tally))));
    emit selectionChanged();
    deleteWhenReady();
}

void DiskModel::shareSelectionTally() {
    // The same items tallied once: the large selection's tally names the helper's items too.
    if (selection_->size() <= inlineTally || !selectionStamp_ ||
        !selectionStamp_->holds(stampOf(selectionVersion_)))
        return;
    pendingTally_ = selectionTally_;
    pendingStamp_ = stampOf(pendingVersion_);
}

std::optional<std::optional<engine::DiskRemoval>> DiskModel::learntRoute(
    const std::string& p) const {
    if (!listingRoutes_) return std::nullopt;
    auto found = index_->find(p);
    if (found == index_->end()) return std::nullopt;
    return (*listingRoutes_)[std::size_t(found->second)];
}

bool DiskModel::helperNeeded(const Tally& t) {
    if (t.privileged == 0) return false;
    const HelperStatus helper =
        services_.helperStatus ? services_.helperStatus() : app_.helper().status();
    return !testMode() && !helper.takesRequests();
}

bool DiskModel::deletable(const Tally& t) {
    return t.found > 0 && !t.routesPending && t.unrouted == 0 && !helperNeeded(t);
}

bool DiskModel::selectionDeletable() {
    return deletable(selectionTally());
}

bool DiskModel::selectionNeedsHelper() {
    return helperNeeded(selectionTally());
}

engine::RemovalMode DiskModel::selectionMode() {
    const Tally& t = selectionTally();
    if (t.found > 0 && t.forGoodOnly == t.found) return engine::RemovalMode::deletion;
    return modeFor(zoneOf(folder_));
}

bool DiskModel::canDelete(const Selection& paths) {
    return deletable(tallyOf(paths));
}

bool DiskModel::needsHelper(const Selection& paths) {
    return helperNeeded(tallyOf(paths));
}

DiskModel::SelectionSize DiskModel::selectionSize(const Selection& paths) {
    return tallyOf(paths).size;
}

DiskModel::SelectionSize DiskModel::pendingSize() {
    return pendingTally().size;
}

}  // namespace lumora::app
