/*
 * Builds a simulator from one JSON device object, copying its strings only once all three are
 * found.
 */
#include "engine/records/Simulator.h"

#include <nlohmann/json.hpp>

namespace lumora::engine {
namespace {

// The pointer looks into `object` and must not outlive it; null covers both a missing key and a
// value of another type.
const std::string* stringMember(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return nullptr;
    return found->get_ptr<const std::string*>();
}

}  // namespace

std::optional<Simulator> Simulator::fromJSON(const nlohmann::json& device) {
    if (!device.is_object()) return std::nullopt;
    const std::string* udid = stringMember(device, "udid");
    const std::string* name = stringMember(device, "name");
    const std::string* dataPath = stringMember(device, "dataPath");
    if (!udid || !name || !dataPath) return std::nullopt;
    return Simulator{*udid, *name, *dataPath};
}

}  // namespace lumora::engine
