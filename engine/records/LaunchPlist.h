// What the engine reads from a launchd job definition.
#pragma once

#include <optional>
#include <string>

#include "platform/PropertyList.h"

namespace lumora::kit::LaunchPlist {

// The job's program: "Program" when it is a string (even an empty one); else the first element
// of "ProgramArguments" when that is a non-empty array of nothing but strings; else none. The
// helper reads programs by the same rule.
std::optional<std::string> program(const platform::PropertyList& job);

}  // namespace lumora::kit::LaunchPlist
