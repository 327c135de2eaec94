/*
 * Gives a related item its identifier, the plain form of its path, and a hash built from its
 * fields.
 */
#include "engine/uninstall/RelatedItem.h"

#include "platform/PathRules.h"

namespace lumora::engine {

std::string RelatedItem::id() const {
    return platform::path::plain(url);
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::RelatedItem>::operator()(
    const lumora::engine::RelatedItem& item) const noexcept {
    // Order matters: mixing 1 then 2 from zero gives 33, but 2 then 1 gives 63.
    auto mix = [](std::size_t h, std::size_t v) { return h * 31 + v; };
    std::hash<std::string> text;
    std::size_t h = text(item.url);
    h = mix(h, text(item.location));
    h = mix(h, std::hash<std::int64_t>()(item.size));
    h = mix(h, item.isDirectory);
    h = mix(h, item.needsPrivileges);
    h = mix(h, std::hash<lumora::engine::CleanAction>()(item.action));
    h = mix(h, item.isApplicationBundle);
    h = mix(h, item.isLikely);
    h = mix(h, static_cast<std::size_t>(item.likelyReason));
    // `listed` is left out, so items differing only there share a hash.
    for (const std::string& shared : item.sharedWith) h = mix(h, text(shared));
    return h;
}
