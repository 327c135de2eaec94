/*
 * Reads and writes the levels index as JSON and picks the highest level number from its keys; the
 * texts are carried along without being interpreted.
 */
#include "engine/rules/RulesIndex.h"

#include <nlohmann/json.hpp>

#include "engine/core/DecimalInteger.h"
#include "engine/core/DecodingError.h"
#include "engine/core/StrictJson.h"

namespace lumora::engine {

namespace {}  // namespace

std::optional<std::int64_t> RulesIndex::highestLevel() const {
    std::optional<std::int64_t> highest;
    for (const auto& [key, value] : levels) {
        auto level = decimalInteger(key);
        // Compared as numbers, because the map orders its keys as text: of "10", "9" and "beta",
        // "10" comes first in the map, yet 10 wins and "beta" is skipped.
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
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace lumora::engine
