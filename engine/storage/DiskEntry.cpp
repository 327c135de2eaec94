#include "engine/storage/DiskEntry.h"

#include "engine/core/ValueHash.h"

namespace lumora::kit {

const DiskEntry& DiskEntry::parentLink() {
    static const DiskEntry link{"..", "..", Kind::folder, false, false, true, -62135596800.0,
                                0,    -1};
    return link;
}

}  // namespace lumora::kit

std::size_t std::hash<lumora::kit::DiskEntry>::operator()(
    const lumora::kit::DiskEntry& e) const noexcept {
    std::size_t h = 0;
    lumora::kit::hashCombine(h, e.path);
    lumora::kit::hashCombine(h, e.name);
    lumora::kit::hashCombine(h, static_cast<int>(e.kind));
    lumora::kit::hashCombine(h,
                             (e.isHidden ? 1 : 0) | (e.isVolume ? 2 : 0) | (e.isSpecial ? 4 : 0));
    lumora::kit::hashCombine(h, e.modified);
    lumora::kit::hashCombine(h, e.size);
    lumora::kit::hashCombine(h, e.nameRank);
    return h;
}
