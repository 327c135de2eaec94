// An item's identity (platform::ItemIdentity) as the helper's removal requests carry it: a flat
// JSON object of scalar members, {"device", "inode", "kind", "size"}, the numbers unsigned and the
// kind one of "file", "folder", "link", "other", and where the birth time is known "born"
// (seconds since 1970, signed) and "bornNanoseconds" (below 10^9).
//
// This is the one place that writes and reads it: a member the identity gains is added here, both
// ways. Reading is strict about what is there (a member of another type, an unknown member, an
// unknown kind or more than `mostMembers` refuse it) and lenient about what is not: the members an
// identity has always had are required, one added later may be absent (an older application's)
// and then reads as unknown.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

#include "platform/ItemIdentity.h"

namespace lumora::helper_protocol::ItemIdentityWire {

// The most members an identity may hold on the wire; what bounds a request's size in items.
inline constexpr std::size_t mostMembers = 8;

nlohmann::json encode(const platform::ItemIdentity& identity);

// None when `value` is no identity as written above.
std::optional<platform::ItemIdentity> decode(const nlohmann::json& value);

}  // namespace lumora::helper_protocol::ItemIdentityWire
