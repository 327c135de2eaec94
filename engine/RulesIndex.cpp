/*
 * Reads a JSON object whose "levels" member maps text keys to strings, writes it back, and finds
 * the largest key that is a whole number. Keys stay text throughout, so decoding takes a key that
 * is no number and highestLevel passes it over.
 */
#include "engine/RulesIndex.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/DecodingError.h"
#include "engine/StrictJson.h"

namespace lumora::kit {

namespace {

// The whole text must be digits after at most one sign: "+7" gives 7, while "", "-", "7a" and
// "--7" give none.
std::optional<std::int64_t> decimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Read the magnitude unsigned so that the lowest 64-bit value reads too.
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr auto limit = std::uint64_t{1} << 63;
    if (negative) {
        if (magnitude > limit) return std::nullopt;
        // The magnitude 2^63 does not fit a signed 64-bit value, so it cannot be cast and negated
        // like the others.
        return magnitude == limit ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude >= limit) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::optional<std::int64_t> RulesIndex::highestLevel() const {
    std::optional<std::int64_t> highest;
    for (const auto& [key, value] : levels) {
        auto level = decimal(key);
        if (level && (!highest || *level > *highest)) highest = level;
    }
    return highest;
}

RulesIndex RulesIndex::decode(std::string_view json) {
    nlohmann::json object = strict_json::object(json);
    RulesIndex index;
    for (const auto& [key, value] : strict_json::member(object, "levels").items()) {
        if (!value.is_string()) throw DecodingError("level \"" + key + "\" is not a string");
        index.levels.emplace(key, value.get<std::string>());
    }
    return index;
}

std::string RulesIndex::encode() const {
    nlohmann::json object = {{"levels", levels}};
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace lumora::kit
