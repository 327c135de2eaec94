#include "engine/rules/KnownApp.h"

#include "engine/core/ValueHash.h"

std::size_t std::hash<lumora::kit::KnownApp>::operator()(
    const lumora::kit::KnownApp& app) const noexcept {
    std::size_t seed = 0;
    lumora::kit::hashCombine(seed, app.id);
    lumora::kit::hashCombine(seed, app.name);
    lumora::kit::hashCombine(seed, app.bundleID);
    return seed;
}
