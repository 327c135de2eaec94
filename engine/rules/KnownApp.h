// An application that the rules name: its id in the rules, display name and bundle identifier.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace lumora::engine {

struct KnownApp {
    std::int64_t id = 0;
    std::string name;
    std::string bundleID;

    bool operator==(const KnownApp&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::KnownApp> {
    std::size_t operator()(const lumora::engine::KnownApp& app) const noexcept;
};
