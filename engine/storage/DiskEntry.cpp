/*
 * Supplies the one shared parent-link entry and a hash that folds an entry's fields into one
 * value.
 */
#include "engine/storage/DiskEntry.h"

#include "engine/core/ValueHash.h"

namespace lumora::engine {

const DiskEntry& DiskEntry::parentLink() {
    // Never destroyed: a composition left running at exit may still compare with it.
    static const auto& link = *new const DiskEntry{
        "..", "..", Kind::folder, false, false, true, -62135596800.0, 0, -1, std::nullopt};
    return link;
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::DiskEntry>::operator()(
    const lumora::engine::DiskEntry& e) const noexcept {
    std::size_t h = 0;
    lumora::engine::hashCombine(h, e.path);
    lumora::engine::hashCombine(h, e.name);
    lumora::engine::hashCombine(h, static_cast<int>(e.kind));
    // Each flag has its own bit, so a hidden volume gives 1 | 2 = 3.
    lumora::engine::hashCombine(h, (e.isHidden ? 1 : 0) | (e.isVolume ? 2 : 0) |
                                       (e.isSpecial ? 4 : 0) | (e.notAnswering ? 8 : 0));
    lumora::engine::hashCombine(h, e.modified);
    lumora::engine::hashCombine(h, e.size);
    lumora::engine::hashCombine(h, e.nameRank);
    // `listed` and `links` are left out: entries differing only there collide, but equal entries
    // still hash alike.
    return h;
}
