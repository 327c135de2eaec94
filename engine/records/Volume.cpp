#include "engine/records/Volume.h"

#include <algorithm>

#include "platform/PathRules.h"

namespace lumora::kit {

std::string Volume::id() const {
    return platform::path::plain(url);
}

std::int64_t Volume::usedBytes() const {
    return std::max<std::int64_t>(totalBytes - availableBytes, 0);
}

}  // namespace lumora::kit

std::size_t std::hash<lumora::kit::Volume>::operator()(
    const lumora::kit::Volume& v) const noexcept {
    std::size_t h = std::hash<std::string>()(v.url);
    auto mix = [&h](std::size_t value) { h = h * 31 + value; };
    mix(std::hash<std::string>()(v.name));
    mix(std::hash<std::int64_t>()(v.totalBytes));
    mix(std::hash<std::int64_t>()(v.availableBytes));
    unsigned flags = (v.isInternal ? 1u : 0u) | (v.isStartup ? 2u : 0u) | (v.isReadOnly ? 4u : 0u) |
                     (v.isEjectable ? 8u : 0u) | (v.isNetwork ? 16u : 0u);
    mix(flags);
    return h;
}
