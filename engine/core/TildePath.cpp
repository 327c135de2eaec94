/*
 * Picks the root by the text's first characters, strips the prefix and joins the rest to that
 * root.
 */
#include "engine/core/TildePath.h"

#include "platform/PathRules.h"

namespace lumora::engine::TildePath {
namespace {

namespace path = platform::path;

std::string below(std::string_view folder, std::string_view rest) {
    // "~/" and "/" leave no rest, so the folder itself is the answer and nothing is appended.
    if (rest.empty()) return path::plain(folder);
    return path::plain(path::appending(folder, rest));
}

}  // namespace

std::string resolved(std::string_view text, std::string_view home, std::string_view systemRoot) {
    if (text == "~") return path::plain(home);
    if (text.starts_with("~/")) return below(home, text.substr(2));
    if (text.starts_with("/")) return below(systemRoot, text.substr(1));
    return below(systemRoot, text);
}

}  // namespace lumora::engine::TildePath
