// A path written the way the rules and the program's tables write places: "~" for the home
// folder, "~/..." below it, anything else below the system root (a leading "/" or not).
#pragma once

#include <string>
#include <string_view>

namespace lumora::engine::TildePath {

// The plain path of `text` for these roots: "~" -> home, "~/a" -> home/a, "/a" and "a" ->
// systemRoot/a, "/" -> systemRoot.
std::string resolved(std::string_view text, std::string_view home, std::string_view systemRoot);

}  // namespace lumora::engine::TildePath
