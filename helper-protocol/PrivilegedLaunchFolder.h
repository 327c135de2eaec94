// The two system folders whose launch jobs only the helper may switch, and their domains.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lumora::helper_protocol {

struct PrivilegedLaunchFolder {
    enum Kind { agents, daemons };
    static constexpr std::string_view agentsPath = "/Library/LaunchAgents";
    static constexpr std::string_view daemonsPath = "/Library/LaunchDaemons";

    Kind kind;

    // "gui/<clientUID>" for agents, which run in the user's session; "system" for daemons.
    std::string domain(std::uint32_t clientUID) const;

    bool operator==(const PrivilegedLaunchFolder&) const = default;
};

}  // namespace lumora::helper_protocol

template <>
struct std::hash<lumora::helper_protocol::PrivilegedLaunchFolder> {
    std::size_t operator()(
        const lumora::helper_protocol::PrivilegedLaunchFolder& f) const noexcept {
        return static_cast<std::size_t>(f.kind);
    }
};
