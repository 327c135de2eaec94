// Who a startup item belongs to, shown beside it: an application (with its bundle and
// identifier), a maker, a shared component or developer tool, Homebrew, or an application that
// is no longer installed (`isRemoved`). A plain value, equal and hashable over all four fields.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/apps/InstalledApp.h"

namespace lumora::engine {

struct StartupOwner {
    std::string name;
    std::optional<std::string> appURL;  // the owning application bundle's path
    std::optional<std::string> bundleID;
    bool isRemoved = false;

    // The installed application itself: its name, bundle and identifier, not removed.
    static StartupOwner of(const InstalledApp& app);

    bool operator==(const StartupOwner&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::StartupOwner> {
    std::size_t operator()(const lumora::engine::StartupOwner& owner) const noexcept;
};
