// What the command line may change at start-up.
//
// Only a development build (configured with LUMORA_DEVELOPMENT=ON) knows "--sandbox DIR": it
// runs the application in test mode on DIR/home and DIR/root, two folders that must exist. The
// shipped configuration has no test mode: there the argument is not recognised, and no
// environment value or setting switches test mode on. A development build also knows
// "--first-frame FILE": it saves the window's first frame as a PNG picture and quits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/model/Sandbox.h"

namespace lumora::app {

struct LaunchOptions {
    std::optional<Sandbox> sandbox;
    std::optional<std::string> firstFrame;
    // Why the arguments cannot be used; the program then does not start.
    std::optional<std::string> error;
};

// `arguments` without the program's name.
LaunchOptions parseLaunchArguments(const std::vector<std::string>& arguments);

}  // namespace lumora::app
