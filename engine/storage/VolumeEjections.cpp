/*
 * Drops the ids of volumes no longer mounted; an id left behind would make `begin` answer false
 * for that volume.
 */
#include "engine/storage/VolumeEjections.h"

#include <algorithm>

namespace lumora::engine {

void VolumeEjections::keep(const std::vector<Volume>& mounted) {
    std::erase_if(ids_, [&mounted](const std::string& id) {
        return std::none_of(mounted.begin(), mounted.end(),
                            [&id](const Volume& v) { return v.id() == id; });
    });
}

}  // namespace lumora::engine
