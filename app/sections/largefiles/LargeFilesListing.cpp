/*
 * Works out what the list shows and what its ticks amount to, from the found files, the filter in
 * force and a set of ticked ids. `listed` makes the shown files, which the tallies, the tick
 * changes and `gathered` then take as input, while `offered` goes through whatever list it is
 * given and looks at no filter. Results are new values or shared pointers to const data, so a
 * finished one can be handed to another thread without copying the files. Ticks are matched by id,
 * so a tick on a file the filter hides survives.
 */
#include "app/sections/largefiles/LargeFilesListing.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/removal/FreedSpace.h"
#include "platform/PathRules.h"

namespace lumora::app::largefiles {
namespace {

// A set made from ids in order costs a step per id rather than a search.
Ticks fromSorted(std::vector<std::string> ids) {
    Ticks made;
    // The hint is right only for ascending ids; others would still land correctly, but at the cost
    // of a search.
    for (std::string& id : ids) made.emplace_hint(made.end(), std::move(id));
    return made;
}

}  // namespace

Listing listed(const std::vector<engine::LargeFile>& files, const LargeFilesFilter& filter,
               const LargeFilesFilter::Cutoffs& cutoffs) {
    using Kind = platform::ItemIdentity::Kind;
    const auto& filters = LargeFilesFilter::allCases();
    std::array<std::int64_t, 13> totals{};
    // Kept apart from the totals so that a filter whose files are all 0 bytes still gets its
    // entry. A movie of 250,000,000 bytes opened 14 days ago adds to all, movie and medium, and to
    // no date filter.
    std::array<bool, 13> matched{};
    auto shown = std::make_shared<std::vector<engine::LargeFile>>();
    Listing l;
    std::set<std::pair<dev_t, ino_t>> seen;
    for (const engine::LargeFile& file : files) {
        for (std::size_t i = 0; i < filters.size(); ++i)
            if (filters[i].matches(file, cutoffs)) {
                totals[i] += file.size;
                matched[i] = true;
            }
        // The totals above cover every file, so this skip must come after them; otherwise the
        // sidebar would count only what the current filter shows.
        if (!filter.matches(file, cutoffs)) continue;
        l.shownBytes += file.size;
        shown->push_back(file);
        // The first name of a file only enters `seen`; the second fails to insert and marks the
        // pair as shared, and a third changes nothing. `shownBytes` has by then added the size for
        // each name.
        if (file.listed && file.listed->kind == Kind::file &&
            !seen.emplace(file.listed->device, file.listed->inode).second)
            l.sharedNames.emplace(file.listed->device, file.listed->inode);
    }
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (matched[i]) l.filterSizes.emplace(filters[i], totals[i]);
    l.shown = std::move(shown);
    return l;
}

// The length test keeps the path "/" whole, so it is looked up as it stands.
bool ticked(const engine::LargeFile& file, const Ticks& ticks) {
    // A path without a trailing "/" is its own id: no copy is made to look it up.
    if (file.url.size() > 1 && file.url.back() == '/') return ticks.contains(file.id());
    return ticks.contains(file.url);
}

TickTally tallied(const std::vector<engine::LargeFile>& shown, const Ticks& ticks) {
    TickTally t;
    engine::FreedSpace freed;
    if (!ticks.empty())
        for (const engine::LargeFile& file : shown)
            if (ticked(file, ticks)) {
                ++t.count;
                freed.add(file.size, file.listed);
            }
    // `count` rises with each ticked line, while the bytes go through `FreedSpace` with the file's
    // identity, so names of one file are not simply summed.
    t.bytes = freed.bytes();
    return t;
}

TickTally tallyOfAll(const std::vector<engine::LargeFile>& shown) {
    engine::FreedSpace freed;
    for (const engine::LargeFile& file : shown) freed.add(file.size, file.listed);
    return {static_cast<int>(shown.size()), freed.bytes()};
}

Ticks withAllTicked(const std::vector<engine::LargeFile>& shown, const Ticks& ticks) {
    std::vector<std::string> ids;
    ids.reserve(shown.size());
    for (const engine::LargeFile& file : shown) ids.push_back(file.id());
    std::sort(ids.begin(), ids.end());
    // Sorting first lets the set be built in order; the earlier ticks are merged in afterwards.
    // Shown files b and a with a tick on the hidden c give a, b, c.
    Ticks all = fromSorted(std::move(ids));
    for (const std::string& id : ticks) all.insert(id);
    return all;
}

Ticks withNoneTicked(const std::vector<engine::LargeFile>& shown, const Ticks& ticks) {
    Ticks kept = ticks;
    for (const engine::LargeFile& file : shown) kept.erase(file.id());
    return kept;
}

FolderIds byFolder(const std::vector<engine::LargeFile>& files) {
    std::map<std::string, std::vector<std::string>> grouped;
    for (const engine::LargeFile& file : files)
        grouped[platform::path::parent(file.id())].push_back(file.id());
    FolderIds out;
    for (auto& [folder, ids] : grouped) {
        // Files /d/b, /e/c and /d/a become /d with /d/a and /d/b, and /e with /e/c. The ids are
        // moved out, as `grouped` is not used again.
        std::sort(ids.begin(), ids.end());
        out.emplace(folder, std::make_shared<const std::vector<std::string>>(std::move(ids)));
    }
    return out;
}

Gathered gathered(const std::vector<engine::LargeFile>& shown, const Ticks& ticks) {
    auto files = std::make_shared<std::vector<engine::LargeFile>>();
    for (const engine::LargeFile& file : shown)
        if (ticked(file, ticks)) files->push_back(file);
    FolderIds folders = byFolder(*files);
    std::map<std::string, engine::FreedSpace> freed;
    // Each folder has its own `FreedSpace`, so names of one file in two folders are not matched
    // with each other, and the folders' sums need not add up to the tally.
    for (const engine::LargeFile& file : *files)
        freed[platform::path::parent(file.id())].add(file.size, file.listed);
    auto bytes = std::make_shared<FolderBytes>();
    for (const auto& [folder, space] : freed) bytes->emplace(folder, space.bytes());
    return {std::move(files), std::move(folders), std::move(bytes)};
}

Offer offered(const std::vector<engine::LargeFile>& files, const Ticks& ticks,
              const std::set<std::string>& forGood) {
    auto chosen = std::make_shared<std::vector<engine::LargeFile>>();
    std::int64_t bytes = 0;
    for (const engine::LargeFile& file : files) {
        const std::string id = file.id();
        // Both sets must hold the id, so unticking a file takes it out of the offer even while
        // `forGood` still names it.
        if (!forGood.contains(id) || !ticks.contains(id)) continue;
        chosen->push_back(file);
        bytes += file.size;
    }
    // Grouped before the return, which moves `chosen` away and leaves it null.
    auto folders = std::make_shared<const FolderIds>(byFolder(*chosen));
    return {std::move(chosen), bytes, std::move(folders)};
}

}  // namespace lumora::app::largefiles
