/*
 * Parses a text into a JSON object and hands out its fields by key, each checked for its type
 * before it is converted. The getters for required fields look the key up through one helper, and
 * every refusal leaves as a DecodingError that names the key or the parse failure.
 */
#include "engine/core/StrictJson.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/DecodingError.h"

namespace lumora::engine::strict_json {

namespace {

// The reference points into the object passed in and is valid only as long as that object is;
// member hands the same reference on.
const nlohmann::json& required(const nlohmann::json& object, const std::string& key) {
    auto found = object.find(key);
    if (found == object.end()) throw DecodingError("key \"" + key + "\" is missing");
    return *found;
}

[[noreturn]] void wrongType(const std::string& key, const char* expected) {
    throw DecodingError("key \"" + key + "\" is not " + expected);
}

}  // namespace

nlohmann::json object(std::string_view text) {
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DecodingError(std::string("not JSON: ") + e.what());
    }
    if (!value.is_object()) throw DecodingError("not a JSON object");
    return value;
}

std::int64_t integer(const nlohmann::json& object, const std::string& key) {
    const nlohmann::json& value = required(object, key);
    // The parser stores integers without a minus sign as unsigned. Without the range test,
    // 9223372036854775808 would turn negative in the cast.
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            wrongType(key, "a 64-bit integer");
        }
        return static_cast<std::int64_t>(n);
    }
    // An integer too large even for 64 unsigned bits is parsed as a float, so it is refused here.
    if (!value.is_number_integer()) wrongType(key, "an integer");
    return value.get<std::int64_t>();
}

std::string string(const nlohmann::json& object, const std::string& key) {
    const nlohmann::json& value = required(object, key);
    if (!value.is_string()) wrongType(key, "a string");
    return value.get<std::string>();
}

std::optional<std::string> optionalString(const nlohmann::json& object, const std::string& key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_string()) wrongType(key, "a string");
    return found->get<std::string>();
}

const nlohmann::json& member(const nlohmann::json& object, const std::string& key) {
    const nlohmann::json& value = required(object, key);
    if (!value.is_object()) wrongType(key, "an object");
    return value;
}

}  // namespace lumora::engine::strict_json
