// Enumerations stored or logged by name: the raw value of each case is its name in a table laid
// out in the order of the cases, and a text names a case only when it equals that raw value
// exactly (letter case counts).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lumora::engine::RawValues {

template <class Enum, std::size_t N>
std::string_view of(const std::array<std::string_view, N>& names, Enum value) {
    return names[static_cast<std::size_t>(value)];
}

template <class Enum, std::size_t N>
std::optional<Enum> named(const std::array<std::string_view, N>& names, std::string_view raw) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == raw) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace lumora::engine::RawValues
