/*
 * Turns a stored number into its FragmentPlace, refusing any above 4.
 */
#include "engine/rules/FragmentPlace.h"

namespace lumora::engine {

std::optional<FragmentPlace> fragmentPlace(std::uint64_t raw) {
    if (raw > 4) return std::nullopt;
    return static_cast<FragmentPlace>(raw);
}

}  // namespace lumora::engine
