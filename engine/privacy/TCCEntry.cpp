#include "engine/privacy/TCCEntry.h"

#include "engine/core/ValueHash.h"

namespace lumora::kit {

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

TCCAuthorization::TCCAuthorization(std::int64_t rawValue) : raw_(rawValue) {
    // One unsigned comparison sends negative values to `other` as well.
    kind_ = static_cast<std::uint64_t>(rawValue) < 4 ? static_cast<Kind>(rawValue) : Kind::other;
}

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

}  // namespace lumora::kit

std::size_t std::hash<lumora::kit::TCCAuthorization>::operator()(
    const lumora::kit::TCCAuthorization& value) const noexcept {
    using Kind = lumora::kit::TCCAuthorization::Kind;
    std::size_t seed = 0;
    lumora::kit::hashCombine(seed, static_cast<int>(value.kind()));
    if (value.kind() == Kind::other) lumora::kit::hashCombine(seed, value.rawValue());
    return seed;
}

std::size_t std::hash<lumora::kit::TCCEntry>::operator()(
    const lumora::kit::TCCEntry& entry) const noexcept {
    std::size_t seed = 0;
    lumora::kit::hashCombine(seed, entry.service);
    lumora::kit::hashCombine(seed, entry.client);
    lumora::kit::hashCombine(seed, static_cast<std::int64_t>(entry.clientType));
    lumora::kit::hashCombine(seed, entry.authorization);
    lumora::kit::hashCombine(seed, entry.authReason.value_or(-1));
    lumora::kit::hashCombine(seed, entry.lastModified.value_or(0.0));
    lumora::kit::hashCombine(seed, entry.indirectObject.value_or(std::string()));
    lumora::kit::hashCombine(seed, static_cast<int>(entry.store));
    return seed;
}
