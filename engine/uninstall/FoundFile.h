// One item of an application's footprint, resolved to the disk: where it is, whether its
// attribution is uncertain, which other applications the rules also give it to, and its role.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/rules/AppFingerprint.h"

namespace lumora::engine {

struct FoundFile {
    std::string url;  // the item's plain path, spelled as on disk
    // In a place where a user keeps documents, or the item's role is data.
    bool isLikely = false;
    std::vector<std::string> sharedWith;  // lower-cased bundle identifiers of other applications
    AppFingerprint::File::Role role = AppFingerprint::File::Role::file;

    bool operator==(const FoundFile&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::FoundFile> {
    std::size_t operator()(const lumora::engine::FoundFile& file) const noexcept;
};
