/*
 * Derives a finding's name and identity from its path, and hashes findings.
 */
#include "engine/records/LargeFile.h"

#include "platform/PathRules.h"

namespace lumora::engine {

std::string LargeFile::name() const {
    return platform::path::lastComponent(url);
}

std::string LargeFile::id() const {
    return platform::path::plain(url);
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::LargeFile>::operator()(
    const lumora::engine::LargeFile& f) const noexcept {
    // `listed` takes no part although equality compares it: findings that differ only there share
    // a hash, and equal ones still hash alike.
    std::size_t h = std::hash<std::string>()(f.url);
    auto mix = [&h](std::size_t value) { h = h * 31 + value; };
    mix(std::hash<std::int64_t>()(f.size));
    mix(static_cast<std::size_t>(f.kind));
    mix(f.lastOpened ? std::hash<double>()(*f.lastOpened) : 0x9e3779b9u);
    mix(std::hash<std::string>()(f.volumeID));
    mix(f.isPackage ? 1 : 0);
    return h;
}
