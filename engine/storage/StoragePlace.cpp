/*
 * Gives a place its identity, the path in plain form, and a hash over kind, url, title and volume,
 * the same fields equality compares; "/a" and "/a/" share an id yet are unequal.
 */
#include "engine/storage/StoragePlace.h"

#include "engine/core/ValueHash.h"
#include "platform/PathRules.h"

namespace lumora::engine {

std::string StoragePlace::id() const {
    return platform::path::plain(url);
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::StoragePlace>::operator()(
    const lumora::engine::StoragePlace& p) const noexcept {
    std::size_t h = 0;
    lumora::engine::hashCombine(h, static_cast<int>(p.kind));
    lumora::engine::hashCombine(h, p.url);
    lumora::engine::hashCombine(h, p.title);
    lumora::engine::hashCombine(h, p.volume ? std::hash<lumora::engine::Volume>()(*p.volume) : 0);
    return h;
}
