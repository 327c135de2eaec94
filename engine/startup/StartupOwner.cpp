#include "engine/startup/StartupOwner.h"

#include "engine/core/ValueHash.h"

namespace lumora::kit {

StartupOwner StartupOwner::of(const InstalledApp& app) {
    return {app.name, app.url, app.bundleID, false};
}

}  // namespace lumora::kit

std::size_t std::hash<lumora::kit::StartupOwner>::operator()(
    const lumora::kit::StartupOwner& owner) const noexcept {
    std::size_t seed = 0;
    lumora::kit::hashCombine(seed, owner.name);
    lumora::kit::hashCombine(seed, owner.appURL);
    lumora::kit::hashCombine(seed, owner.bundleID);
    lumora::kit::hashCombine(seed, owner.isRemoved);
    return seed;
}
