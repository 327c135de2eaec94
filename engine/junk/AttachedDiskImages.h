// The disk images attached at this moment, by the path of their image file, as the system's
// disk-image tool reports them (`hdiutil info -plist`).
//
// The tool is missing on Linux: there the answer is empty, as it is whenever the tool cannot be
// run, fails, times out (20 s) or prints anything but a property list whose "images" array holds
// dictionaries. Images without a string "image-path" are passed over.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_set>

namespace lumora::engine::AttachedDiskImages {

inline constexpr std::string_view hdiutilPath = "/usr/bin/hdiutil";

// Blocking. Runs the tool at `hdiutil` (replaceable for tests); it is ended when `stop` is
// requested.
std::unordered_set<std::string> paths(std::stop_token stop,
                                      const std::string& hdiutil = std::string(hdiutilPath));

// The image paths in the tool's output (a property list of either format).
std::unordered_set<std::string> pathsIn(std::string_view output);

}  // namespace lumora::engine::AttachedDiskImages
