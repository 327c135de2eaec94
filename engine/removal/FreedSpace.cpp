#include "engine/removal/FreedSpace.h"

#include <functional>

namespace lumora::engine {

std::size_t FreedSpace::KeyHash::operator()(const Key& key) const noexcept {
    const std::size_t device = std::hash<dev_t>()(key.device);
    return std::hash<ino_t>()(key.inode) ^ (device + 0x9e3779b97f4a7c15ULL + (device << 6));
}

void FreedSpace::add(std::int64_t bytes, const std::optional<platform::ItemIdentity>& identity,
                     std::uint64_t names) {
    // Only a file shares its bytes between names; a folder's, a link's are its own.
    const bool shared =
        identity && identity->kind == platform::ItemIdentity::Kind::file && names != 1;
    if (!shared || counted_.insert(Key{identity->device, identity->inode}).second) bytes_ += bytes;
}

}  // namespace lumora::engine
