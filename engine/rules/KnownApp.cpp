/*
 * Hashes an application from the three fields that its defaulted equality compares, so equal
 * applications get equal hashes.
 */
#include "engine/rules/KnownApp.h"

#include "engine/core/ValueHash.h"

std::size_t std::hash<lumora::engine::KnownApp>::operator()(
    const lumora::engine::KnownApp& app) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, app.id);
    lumora::engine::hashCombine(seed, app.name);
    lumora::engine::hashCombine(seed, app.bundleID);
    return seed;
}
