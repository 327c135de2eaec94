// One listed permission: the row as read, the catalogue's record of its service, the resolved
// client and, for automation, the application it may control.
//
// `resetBlock` says why the program will not reset the permission (none when it can); the
// resetter enforces it. Item order, used wherever items are listed, is a strict weak order:
// allowed first, then the client's name in the Finder's order, then the target's name or the
// service detail, then the id.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/privacy/PrivacyCatalog.h"
#include "engine/privacy/PrivacyClient.h"
#include "engine/privacy/TCCEntry.h"

namespace lumora::engine {

enum class PrivacyResetBlock {
    pathClient,          // not an application with a valid bundle identifier
    appleClient,         // Apple software
    ownApp,              // this application or its helper
    unsupportedService,  // a service that may not be reset
};

struct PrivacyItem {
    TCCEntry entry;
    PrivacyService service;
    PrivacyClient client;
    std::optional<PrivacyClient> target;

    std::string id() const { return entry.id(); }
    bool isAllowed() const { return entry.authorization.isAllowed(); }
    bool isLimited() const { return entry.authorization.kind() == TCCAuthorization::Kind::limited; }
    std::optional<PrivacyResetBlock> resetBlock() const;

    // True for a text of nothing but spaces and tabs; otherwise whether the client's name or
    // id, the target's name or id, or the service detail contains it, letter case ignored.
    bool matches(std::string_view text) const;

    bool operator==(const PrivacyItem&) const = default;
};

// Whether `a` lists before `b`.
bool precedes(const PrivacyItem& a, const PrivacyItem& b);

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::PrivacyItem> {
    std::size_t operator()(const lumora::engine::PrivacyItem& item) const noexcept;
};
