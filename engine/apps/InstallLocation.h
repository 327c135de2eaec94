// Whether the running application sits in an Applications folder, and where to move it when it
// does not. Pure text logic on paths; reads nothing from disk.
//
// Paths are compared folded (composed, lower-cased, composed again), except the translocation
// test, which is exact.
#pragma once

#include <string>
#include <string_view>

namespace lumora::engine::InstallLocation {

struct Verdict {
    enum class Kind { move, installed };
    Kind kind = Kind::installed;
    bool fromDiskImage = false;  // only for move: the bundle came from below /Volumes

    static Verdict move(bool fromDiskImage) { return {Kind::move, fromDiskImage}; }
    static Verdict installed() { return {Kind::installed, false}; }
    bool operator==(const Verdict&) const = default;
};

// Installed when the original path is in an Applications folder and the running path is not
// translocated; otherwise a move, from a disk image when the original path is below /Volumes.
Verdict verdict(std::string_view bundlePath, std::string_view originalPath, std::string_view home);
// Below "/Applications/" or the home folder's "Applications/" (not the folder itself).
bool isInApplications(std::string_view path, std::string_view home);
// Contains "/AppTranslocation/", letter case counting.
bool isTranslocated(std::string_view path);
// "/Applications/<name>" when that folder is writable, else the home folder's Applications.
std::string destination(std::string_view bundleName, std::string_view home,
                        bool systemApplicationsWritable);

}  // namespace lumora::engine::InstallLocation
