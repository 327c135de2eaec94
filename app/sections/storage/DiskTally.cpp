// The storage browser model's tallies of the table's selection and of the items awaiting
// confirmation: what the selection bar and the confirm panel read, made in one pass when what
// they are made from changes, since the views read them again and again. The routes a large
// selection lacks are worked out off the GUI thread in one go.
#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/AppModel.h"
#include "engine/removal/FreedSpace.h"
#include "platform/PathRules.h"

namespace lumora::app {

namespace path = platform::path;

bool DiskModel::isListing(const std::weak_ptr<const std::vector<engine::DiskEntry>>& seen) const {
    // Compared by owner: a listing still watched cannot hand its place to another.
    return !seen.owner_before(entries_) && !entries_.owner_before(seen);
}

bool DiskModel::TallyStamp::holds(const TallyStamp& now) const {
    const bool sameEntries =
        !entries.owner_before(now.entries) && !now.entries.owner_before(entries);
    return sameEntries && items == now.items && sizes == now.sizes && routes == now.routes &&
           rights == now.rights;
}

DiskModel::TallyStamp DiskModel::stampOf(std::uint64_t items) const {
    return TallyStamp{entries_, items, cache_.version(), routesVersion_, rightsVersion_};
}

template <class Visit>
DiskModel::Tally DiskModel::tallyEach(const Visit& each, bool pending) {
    Tally t;
    engine::FreedSpace freed;
    std::vector<const engine::DiskEntry*> unknown;  // whose route is not known yet
    auto routed = [&t](const std::optional<engine::DiskRemoval>& r) {
        if (!r)
            ++t.unrouted;
        else if (r == engine::DiskRemoval::privileged)
            ++t.privileged;
    };
    each([&](const engine::DiskEntry& e) {
        ++t.found;
        if (!e.isContainer()) {
            freed.add(e.size, e.listed, e.links);
        } else if (e.isMeasurable()) {
            if (auto cached = cache_[e.path])
                freed.add(cached->bytes, std::nullopt);
            else
                t.size.partial = true;
        }
        if (!forGoodOnly_.empty() && forGoodOnly_.contains(path::plain(e.path))) ++t.forGoodOnly;
        if (auto known = routes_.find(e.path); known != routes_.end())
            routed(known->second);
        else
            unknown.push_back(&e);
        if (pending && throughHelper(e)) t.throughHelper.push_back(e.path);
    });
    t.size.bytes = freed.bytes();
    if (unknown.size() <= inlineRoutes || pending) {
        for (const engine::DiskEntry* e : unknown) routed(route(*e));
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

DiskModel::Tally DiskModel::tallyOf(const Selection& paths) {
    return tallyEach(
        [this, &paths](const auto& visit) {
            for (const std::string& p : paths)
                if (const engine::DiskEntry* e = entry(p)) visit(*e);
        },
        false);
}

void DiskModel::askRoutes(std::vector<int> indices) {
    auto volume = currentVolume();
    if (!resolvedFolder_ || (volume && volume->isReadOnly)) {
        // Nothing is removed from a folder not resolved or on a disk mounted read-only.
        for (int i : indices) routes_.emplace((*entries_)[std::size_t(i)].path, std::nullopt);
        ++routesVersion_;
        return;
    }
    using Routes = std::unordered_map<std::string, std::optional<engine::DiskRemoval>>;
    std::weak_ptr<const std::vector<engine::DiskEntry>> listing = entries_;
    reads_.ask<std::shared_ptr<Routes>>(
        "routes " + folder_,
        [removal = services_.removal, entries = entries_, indices = std::move(indices),
         home = app_.home(), root = systemRootPath(), folder = resolvedFolder_,
         guarded = app_.protectedPaths()] {
            auto routes = std::make_shared<Routes>();
            routes->reserve(indices.size());
            for (int i : indices) {
                const std::string& p = (*entries)[std::size_t(i)].path;
                routes->emplace(p, removal(p, home, root, folder, guarded));
            }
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
        });
}

std::int64_t DiskModel::selectionCount() const {
    const bool parent = parentRow() && selection_.contains(engine::DiskEntry::parentLink().path);
    return static_cast<std::int64_t>(selection_.size()) - (parent ? 1 : 0);
}

const DiskModel::Tally& DiskModel::selectionTally() {
    TallyStamp now = stampOf(selectionVersion_);
    if (selectionStamp_ && selectionStamp_->holds(now)) return selectionTally_;
    // Stamped first: routes asked while tallying add to what this tally was made from.
    selectionStamp_ = std::move(now);
    ++tallies_;
    selectionTally_ = tallyOf(selection_);
    return selectionTally_;
}

const DiskModel::Tally& DiskModel::pendingTally() {
    TallyStamp now = stampOf(pendingVersion_);
    if (pendingStamp_ && pendingStamp_->holds(now)) return pendingTally_;
    pendingStamp_ = std::move(now);
    ++tallies_;
    pendingTally_ = tallyEach(
        [this](const auto& visit) {
            for (const engine::DiskEntry& e : *pendingDeletion_) visit(e);
        },
        true);
    return pendingTally_;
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
