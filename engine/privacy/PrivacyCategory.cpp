#include "engine/privacy/PrivacyCategory.h"

#include "engine/core/ValueHash.h"

namespace lumora::kit {

std::vector<std::string> PrivacyCategory::settingsURLs() const {
    return {
        "x-apple.systempreferences:com.apple.preference.security?" + settingsAnchor,
        "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?" + settingsAnchor};
}

}  // namespace lumora::kit

std::size_t std::hash<lumora::kit::PrivacyCategory>::operator()(
    const lumora::kit::PrivacyCategory& category) const noexcept {
    std::size_t seed = 0;
    lumora::kit::hashCombine(seed, category.id);
    lumora::kit::hashCombine(seed, category.title);
    lumora::kit::hashCombine(seed, category.symbol);
    lumora::kit::hashCombine(seed, category.settingsAnchor);
    lumora::kit::hashCombine(seed, category.order);
    return seed;
}
