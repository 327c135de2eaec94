/*
 * Sorts in place in two passes: first by size over the whole list, which brings equal sizes
 * together, then by name within each such run.
 */
#include "app/sections/largefiles/LargeFilesOrder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/LocalizedText.h"

namespace lumora::app::largefiles {
namespace {

using Files = std::vector<engine::LargeFile>;

// The files of [first, last), all of one size, by name.
void orderByName(Files::iterator first, Files::iterator last) {
    std::vector<std::pair<std::string, engine::LargeFile>> keyed;
    keyed.reserve(static_cast<std::size_t>(last - first));
    // The key is computed before emplace_back's body moves the record, so name() still reads an
    // intact file.
    for (auto at = first; at != last; ++at)
        keyed.emplace_back(platform::text::standardSortKey(at->name()), std::move(*at));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : keyed) *first++ = std::move(entry.second);
}

}  // namespace

void orderForList(Files& files) {
    std::stable_sort(
        files.begin(), files.end(),
        [](const engine::LargeFile& a, const engine::LargeFile& b) { return a.size > b.size; });
    // Sizes 9, 5, 5, 2 give runs of one, two and one; only the pair is sorted by name.
    for (auto first = files.begin(); first != files.end();) {
        auto last = std::find_if(first, files.end(),
                                 [size = first->size](const auto& f) { return f.size != size; });
        if (last - first > 1) orderByName(first, last);
        first = last;
    }
}

}  // namespace lumora::app::largefiles
