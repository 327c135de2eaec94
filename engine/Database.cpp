/*
 * Decodes an opened app-links payload in one forward pass; a Truncated thrown midway discards the
 * applications already read.
 */
#include "engine/Database.h"

#include "engine/PayloadReader.h"

namespace lumora::kit {

std::vector<KnownApp> Database::linkedApps(std::span<const std::uint8_t> payload) {
    PayloadReader reader(payload);
    auto count = static_cast<std::size_t>(reader.readCount());
    std::vector<KnownApp> apps;
    apps.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        KnownApp app;
        // Each read continues where the previous one stopped, so these three must keep the
        // payload's field order.
        app.id = static_cast<std::int64_t>(reader.readUInt64());
        app.name = reader.readString();
        app.bundleID = reader.readString();
        apps.push_back(std::move(app));
    }
    return apps;
}

}  // namespace lumora::kit
