/*
 * Turns an item's identity into a JSON object and back. Encoding writes device, inode, kind and
 * size, and adds the birth time only when the identity has one. Decoding first checks the object's
 * size and its required members, then walks the members and converts each after a check of type
 * and range. The first member that fails refuses the whole identity, so the caller gets a finished
 * value or none. Both directions share one table of kind names.
 */
#include "helper-protocol/ItemIdentityWire.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace lumora::helper_protocol::ItemIdentityWire {
namespace {

using nlohmann::json;
using Kind = platform::ItemIdentity::Kind;

constexpr std::array<std::pair<Kind, std::string_view>, 4> kindNames = {{
    {Kind::file, "file"},
    {Kind::folder, "folder"},
    {Kind::link, "link"},
    {Kind::other, "other"},
}};

std::string_view nameOf(Kind kind) {
    for (const auto& [k, name] : kindNames)
        if (k == kind) return name;
    return "other";
}

std::optional<Kind> kindNamed(const json& value) {
    if (!value.is_string()) return std::nullopt;
    // The match is exact: "File" is refused, not read as "file" or "other".
    for (const auto& [kind, name] : kindNames)
        if (value.get_ref<const std::string&>() == name) return kind;
    return std::nullopt;
}

// An unsigned integer member no larger than `largest`.
std::optional<std::uint64_t> unsignedMember(const json& value, std::uint64_t largest) {
    // The JSON parser stores a whole number without a minus sign as unsigned, so -1 and 1.0 both
    // stop here.
    if (!value.is_number_unsigned()) return std::nullopt;
    std::uint64_t n = value.get<std::uint64_t>();
    if (n > largest) return std::nullopt;
    return n;
}

}  // namespace

json encode(const platform::ItemIdentity& identity) {
    // A negative size is written as 0, since decode takes only unsigned sizes.
    json out = {
        {"device", static_cast<std::uint64_t>(identity.device)},
        {"inode", static_cast<std::uint64_t>(identity.inode)},
        {"kind", std::string(nameOf(identity.kind))},
        {"size", static_cast<std::uint64_t>(identity.size < 0 ? 0 : identity.size)},
    };
    if (identity.hasBirthTime()) {
        out["born"] = identity.bornSeconds;
        out["bornNanoseconds"] = identity.bornNanoseconds;
    }
    return out;
}

std::optional<platform::ItemIdentity> decode(const json& value) {
    if (!value.is_object() || value.size() > mostMembers) return std::nullopt;
    constexpr std::string_view required[] = {"device", "inode", "kind", "size"};
    // The loop further down sees only members that are present, so without this check a missing
    // inode would leave the default in place unnoticed.
    for (std::string_view name : required)
        if (!value.contains(name)) return std::nullopt;
    platform::ItemIdentity identity;
    for (const auto& [name, member] : value.items()) {
        if (name == "device") {
            std::optional<std::uint64_t> n =
                unsignedMember(member, std::numeric_limits<dev_t>::max());
            if (!n) return std::nullopt;
            identity.device = static_cast<dev_t>(*n);
        } else if (name == "inode") {
            std::optional<std::uint64_t> n =
                unsignedMember(member, std::numeric_limits<ino_t>::max());
            if (!n) return std::nullopt;
            identity.inode = static_cast<ino_t>(*n);
        } else if (name == "kind") {
            std::optional<Kind> kind = kindNamed(member);
            if (!kind) return std::nullopt;
            identity.kind = *kind;
        } else if (name == "size") {
            // The bound keeps the cast to a signed size from turning negative.
            std::optional<std::uint64_t> n =
                unsignedMember(member, std::numeric_limits<std::int64_t>::max());
            if (!n) return std::nullopt;
            identity.size = static_cast<std::int64_t>(*n);
        } else if (name == "born") {
            // Unlike the other numbers, this one may be below zero.
            if (!member.is_number_integer()) return std::nullopt;
            identity.bornSeconds = member.get<std::int64_t>();
        } else if (name == "bornNanoseconds") {
            // The fraction stays under a full second: 1'000'000'000 is refused.
            std::optional<std::uint64_t> n = unsignedMember(member, 999'999'999);
            if (!n) return std::nullopt;
            identity.bornNanoseconds = static_cast<std::uint32_t>(*n);
        } else {
            return std::nullopt;
        }
    }
    return identity;
}

}  // namespace lumora::helper_protocol::ItemIdentityWire
