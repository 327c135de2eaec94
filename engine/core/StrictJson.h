// Strict reading of JSON objects: an integer field takes only a JSON integer within 64 bits (no
// float, string or boolean), a string field only a JSON string. Failures throw `DecodingError`.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine::strict_json {

// The JSON object that `text` holds in full.
nlohmann::json object(std::string_view text);

std::int64_t integer(const nlohmann::json& object, const std::string& key);
std::string string(const nlohmann::json& object, const std::string& key);
// Absent when the key is missing or null.
std::optional<std::string> optionalString(const nlohmann::json& object, const std::string& key);
// A required member that must itself be an object.
const nlohmann::json& member(const nlohmann::json& object, const std::string& key);

}  // namespace lumora::engine::strict_json
