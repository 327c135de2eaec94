// What the privacy section lists: the granted permissions grouped by category in the
// catalogue's order, and, per store, why its database could not be read.
//
// `build` lists only allowed rows of services that are not hidden, resolves each distinct
// client (and automation target) once per call, and groups the items; groups come out by
// category order, `other` last, their items in item order (see PrivacyItem).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/privacy/PrivacyItem.h"
#include "engine/privacy/TCCDatabase.h"

namespace lumora::engine {

struct PrivacyGroup {
    PrivacyCategory category;
    std::vector<PrivacyItem> items;  // always in item order

    // Sorts the items into item order, keeping equal ones as given.
    PrivacyGroup(PrivacyCategory category, std::vector<PrivacyItem> items);

    const std::string& id() const { return category.id; }
    // Distinct client ids among the items.
    std::size_t appCount() const;
    // The same category with the items that match the text.
    PrivacyGroup filtered(std::string_view text) const;

    bool operator==(const PrivacyGroup&) const = default;
};

using TCCFailures = std::map<TCCStore, TCCDatabase::Failure>;

struct PrivacyReport {
    std::vector<PrivacyGroup> groups;  // in category order
    TCCFailures failures;              // one per store that could not be read

    bool isEmpty() const { return groups.empty(); }
    // Some store failed with `notPermitted`.
    bool needsFullDiskAccess() const;
    const PrivacyGroup* group(std::string_view categoryID) const;

    static std::vector<PrivacyGroup> build(const std::vector<TCCEntry>& entries,
                                           const PrivacyClientResolver& resolver, int macOSMajor);
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::PrivacyGroup> {
    std::size_t operator()(const lumora::engine::PrivacyGroup& group) const noexcept;
};
