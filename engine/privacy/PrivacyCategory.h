// One category of the privacy list: a stable key, its shown title, symbol, System Settings
// anchor and sort key (lower first). A value, equatable and hashable over all fields.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace lumora::engine {

struct PrivacyCategory {
    std::string id;  // such as "camera"
    std::string title;
    std::string symbol;
    std::string settingsAnchor;
    int order = 0;

    // The Security pane's link, then the Privacy & Security extension's, each ending in
    // "?" and the anchor.
    std::vector<std::string> settingsURLs() const;

    bool operator==(const PrivacyCategory&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::PrivacyCategory> {
    std::size_t operator()(const lumora::engine::PrivacyCategory& category) const noexcept;
};
