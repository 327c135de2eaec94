/*
 * Builds a category's System Settings links and its hash.
 */
#include "engine/privacy/PrivacyCategory.h"

#include "engine/core/ValueHash.h"

namespace lumora::engine {

std::vector<std::string> PrivacyCategory::settingsURLs() const {
    // Both links differ only before the "?": with the anchor "Privacy_Camera" each ends in
    // "?Privacy_Camera".
    return {
        "x-apple.systempreferences:com.apple.preference.security?" + settingsAnchor,
        "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?" + settingsAnchor};
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::PrivacyCategory>::operator()(
    const lumora::engine::PrivacyCategory& category) const noexcept {
    // Mixes the five fields that the defaulted equality compares, so equal categories hash alike.
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, category.id);
    lumora::engine::hashCombine(seed, category.title);
    lumora::engine::hashCombine(seed, category.symbol);
    lumora::engine::hashCombine(seed, category.settingsAnchor);
    lumora::engine::hashCombine(seed, category.order);
    return seed;
}
