// One finding of the large-file search: a file, or a package folder measured as a whole.
//
// A plain value; equality covers every field, while `id` (the plain path) is what two findings
// of the same item share whatever else differs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/records/FileKind.h"
#include "platform/ItemIdentity.h"

namespace lumora::engine {

struct LargeFile {
    std::string url;                   // the file or package folder, as its path
    std::int64_t size = 0;             // allocated bytes; for a package, the sum of its contents
    FileKind kind = FileKind::other;   // from fileKind(url)
    std::optional<double> lastOpened;  // last access, seconds since 1970
    std::string volumeID;              // the id of the volume or chosen folder searched
    bool isPackage = false;
    // What was at `url` when it was found; none for a finding read from elsewhere.
    std::optional<platform::ItemIdentity> listed;

    // The last path component of `url`.
    std::string name() const;
    // `url` without one trailing "/" unless it is "/".
    std::string id() const;

    bool operator==(const LargeFile&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::LargeFile> {
    std::size_t operator()(const lumora::engine::LargeFile& f) const noexcept;
};
