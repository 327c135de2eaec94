/*
 * Makes an owner from an installed application and hashes owners over the same four fields their
 * equality compares.
 */
#include "engine/startup/StartupOwner.h"

#include "engine/core/ValueHash.h"

namespace lumora::engine {

StartupOwner StartupOwner::of(const InstalledApp& app) {
    // Filled by position: path and identifier have the same type, so swapping them would still
    // compile.
    return {app.name, app.url, app.bundleID, false};
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::StartupOwner>::operator()(
    const lumora::engine::StartupOwner& owner) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, owner.name);
    lumora::engine::hashCombine(seed, owner.appURL);
    lumora::engine::hashCombine(seed, owner.bundleID);
    lumora::engine::hashCombine(seed, owner.isRemoved);
    return seed;
}
