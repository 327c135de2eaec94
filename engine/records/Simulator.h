// One simulator device as the developer tools' simulator tool lists it.
//
// The developer-tools junk scanner knows it as XcodeJunkScanner::Simulator; it lives here, below
// the process layer, because the tool's listing is read there.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace lumora::engine {

struct Simulator {
    std::string udid;
    std::string name;
    std::string dataPath;  // file URL of its data folder, as its path

    // One device object of the tool's JSON: its "udid", "name" and "dataPath" strings;
    // none when one of them is missing or not a string.
    static std::optional<Simulator> fromJSON(const nlohmann::json& device);

    bool operator==(const Simulator&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::Simulator> {
    std::size_t operator()(const lumora::engine::Simulator& s) const noexcept {
        std::hash<std::string> h;
        return (h(s.udid) * 31 + h(s.name)) * 31 + h(s.dataPath);
    }
};
