/*
 * Gathers the identifiers found inside installed applications, reduces them to a sorted list
 * without duplicates, and answers whether a given name belongs to one of them. Group names lose
 * their prefix while being gathered, so that they compare like the other identifiers. Lookups
 * lower-case only the name asked about, so the stored ones must already be in lower case.
 */
#include "engine/junk/InstalledComponents.h"

#include <algorithm>

#include "engine/core/BundleID.h"
#include "engine/uninstall/FootprintResolver.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

// "com.acme.app.helper" extends "com.acme.app", but "com.acme.apple" does not, as no dot follows
// the shorter text. The size test comes first and keeps the index in range.
bool extendsByPiece(std::string_view longer, std::string_view shorter) {
    return longer.size() > shorter.size() && longer[shorter.size()] == '.' &&
           longer.starts_with(shorter);
}

// The identifier behind a group as its container is named: the bundle reader lower-cases
// groups, so a team prefix is recognised here in lower case (ten letters and digits).
std::string groupIdentifier(std::string_view lowered) {
    std::size_t dot = lowered.find('.');
    // "ab12cd34ef.com.acme.shared" has its first dot at 10 and becomes "com.acme.shared". A text
    // without a dot gives npos, and "ab12cd34ef." has nothing behind the dot, so both stay whole.
    bool team = dot == 10 && dot + 1 < lowered.size() &&
                std::all_of(lowered.begin(), lowered.begin() + 10, [](char c) {
                    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
                });
    return BundleID::stripGroupPrefix(team ? lowered.substr(dot + 1) : lowered);
}

}  // namespace

InstalledComponents::InstalledComponents(std::vector<std::string> identifiers)
    : identifiers_(std::move(identifiers)) {
    // An empty identifier would cover any name that begins with a dot.
    std::erase(identifiers_, std::string());
    std::sort(identifiers_.begin(), identifiers_.end());
    // `unique` drops only neighbouring duplicates, hence the sort before it.
    identifiers_.erase(std::unique(identifiers_.begin(), identifiers_.end()), identifiers_.end());
}

InstalledComponents InstalledComponents::of(const AppInventory& inventory,
                                            const platform::CodeEntitlements& signatures,
                                            const TaskContext& context) {
    std::vector<std::string> found;
    for (const InstalledApp& app : inventory.apps()) {
        FootprintResolver::AppFiles files =
            FootprintResolver::appFiles(app.url, signatures, context);
        found.insert(found.end(), files.embeddedIDs.begin(), files.embeddedIDs.end());
        for (const std::string& group : files.groups) found.push_back(groupIdentifier(group));
    }
    return InstalledComponents(std::move(found));
}

bool InstalledComponents::covers(std::string_view identifier) const {
    std::string id = platform::text::lower(identifier);
    if (id.empty()) return false;
    // Both directions count: with "com.acme.app" known, "com.acme" and "com.acme.app.helper" are
    // covered.
    return std::any_of(identifiers_.begin(), identifiers_.end(), [&](const std::string& known) {
        return id == known || extendsByPiece(id, known) || extendsByPiece(known, id);
    });
}

}  // namespace lumora::engine
