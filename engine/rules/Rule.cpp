/*
 * Hashes a rule over all the fields its equality compares.
 */
#include "engine/rules/Rule.h"

#include "engine/core/ValueHash.h"

std::size_t std::hash<lumora::engine::Rule>::operator()(
    const lumora::engine::Rule& rule) const noexcept {
    using lumora::engine::hashCombine;
    std::size_t seed = 0;
    hashCombine(seed, rule.id);
    hashCombine(seed, static_cast<int>(rule.action));
    // A missing scope feeds -1, as the empty optional must not be dereferenced.
    hashCombine(seed, rule.scope ? static_cast<int>(*rule.scope) : -1);
    hashCombine(seed, rule.matcher);
    return seed;
}
