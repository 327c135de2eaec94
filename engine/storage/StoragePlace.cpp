#include "engine/storage/StoragePlace.h"

#include "engine/core/ValueHash.h"
#include "platform/PathRules.h"

namespace lumora::kit {

std::string StoragePlace::id() const {
    return platform::path::plain(url);
}

}  // namespace lumora::kit

std::size_t std::hash<lumora::kit::StoragePlace>::operator()(
    const lumora::kit::StoragePlace& p) const noexcept {
    std::size_t h = 0;
    lumora::kit::hashCombine(h, static_cast<int>(p.kind));
    lumora::kit::hashCombine(h, p.url);
    lumora::kit::hashCombine(h, p.title);
    lumora::kit::hashCombine(h, p.volume ? std::hash<lumora::kit::Volume>()(*p.volume) : 0);
    return h;
}
