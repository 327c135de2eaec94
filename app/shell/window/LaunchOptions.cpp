/*
 * Turns the argument list into launch options in one pass from left to right; a build without
 * development mode skips the pass and returns empty options. The argument after an option is taken
 * as its value, whatever it looks like. The first error ends the pass and is returned alone,
 * without the options read before it.
 */
#include "app/shell/window/LaunchOptions.h"

#include <climits>
#include <cstdlib>

#include "platform/PathRules.h"
#include "shell/ShellBuildSettings.h"

namespace lumora::app {
// Used only where the build knows test mode.
namespace {

[[maybe_unused]] std::optional<std::string> realFolder(const std::string& p) {
    char resolved[PATH_MAX];
    // realpath fails on a path that does not exist, so a returned path is absolute, existing and
    // without symbolic links.
    if (::realpath(p.c_str(), resolved) == nullptr) return std::nullopt;
    return std::string(resolved);
}

[[maybe_unused]] LaunchOptions failure(std::string text) {
    LaunchOptions options;
    options.error = std::move(text);
    return options;
}

[[maybe_unused]] LaunchOptions sandboxAt(const std::string& folder) {
    std::optional<std::string> base = realFolder(folder);
    std::optional<std::string> home =
        base ? realFolder(platform::path::appending(*base, "home")) : std::nullopt;
    std::optional<std::string> root =
        base ? realFolder(platform::path::appending(*base, "root")) : std::nullopt;
    // Compared after links are resolved, so a "root" that links to "/" is refused too.
    if (!home || !root || *root == "/")
        return failure("--sandbox " + folder + ": the folders home and root must exist in it");
    LaunchOptions options;
    options.sandbox = Sandbox{*home, *root};
    return options;
}

}  // namespace

LaunchOptions parseLaunchArguments(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    if constexpr (BuildSettings::development) {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (arguments[i] == "--first-frame") {
                if (i + 1 == arguments.size()) return failure("--first-frame needs a file");
                options.firstFrame = arguments[++i];
                continue;
            }
            // Other arguments are passed over without an error. When --sandbox is repeated, the
            // last one holds.
            if (arguments[i] != "--sandbox") continue;
            if (i + 1 == arguments.size()) return failure("--sandbox needs a folder");
            LaunchOptions sandboxed = sandboxAt(arguments[++i]);
            if (sandboxed.error) return sandboxed;
            options.sandbox = sandboxed.sandbox;
        }
    }
    return options;
}

}  // namespace lumora::app
