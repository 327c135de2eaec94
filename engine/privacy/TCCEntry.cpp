/*
 * Converts the stored values of a permission row to types and back, and builds its identity text
 * and its hashes. The parsers give none for a value they do not know and leave the choice to the
 * caller.
 */
#include "engine/privacy/TCCEntry.h"

#include "engine/core/ValueHash.h"

namespace lumora::engine {

std::string_view rawValue(TCCStore store) {
    return store == TCCStore::system ? "system" : "user";
}

std::optional<TCCStore> tccStore(std::string_view raw) {
    if (raw == "user") return TCCStore::user;
    if (raw == "system") return TCCStore::system;
    return std::nullopt;
}

std::optional<TCCClientType> tccClientType(std::int64_t raw) {
    if (raw == 0) return TCCClientType::bundleID;
    if (raw == 1) return TCCClientType::path;
    return std::nullopt;
}

// Stored values 0 to 3 are cast straight to Kind, so its enumerators must keep those numbers. The
// raw value is kept as well, which tells two `other` values such as 4 and 9 apart.
TCCAuthorization::TCCAuthorization(std::int64_t rawValue) : raw_(rawValue) {
    // One unsigned comparison sends negative values to `other` as well.
    kind_ = static_cast<std::uint64_t>(rawValue) < 4 ? static_cast<Kind>(rawValue) : Kind::other;
}

// The user's row for service S and client c gives "user|S|c|": without a target the last bar
// stays.
std::string TCCEntry::id() const {
    std::string text(rawValue(store));
    text += '|';
    text += service;
    text += '|';
    text += client;
    text += '|';
    if (indirectObject) text += *indirectObject;
    return text;
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::TCCAuthorization>::operator()(
    const lumora::engine::TCCAuthorization& value) const noexcept {
    using Kind = lumora::engine::TCCAuthorization::Kind;
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, static_cast<int>(value.kind()));
    // For the other kinds, the kind already fixes the raw value.
    if (value.kind() == Kind::other) lumora::engine::hashCombine(seed, value.rawValue());
    return seed;
}

std::size_t std::hash<lumora::engine::TCCEntry>::operator()(
    const lumora::engine::TCCEntry& entry) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, entry.service);
    lumora::engine::hashCombine(seed, entry.client);
    lumora::engine::hashCombine(seed, static_cast<std::int64_t>(entry.clientType));
    lumora::engine::hashCombine(seed, entry.authorization);
    // An absent field hashes as a fixed default; a clash with a row that really holds that value
    // is allowed for a hash.
    lumora::engine::hashCombine(seed, entry.authReason.value_or(-1));
    lumora::engine::hashCombine(seed, entry.lastModified.value_or(0.0));
    lumora::engine::hashCombine(seed, entry.indirectObject.value_or(std::string()));
    lumora::engine::hashCombine(seed, static_cast<int>(entry.store));
    return seed;
}
