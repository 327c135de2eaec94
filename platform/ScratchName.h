// Names of the entries a process makes for a moment beside what it works on: "<prefix><pid>-<n>",
// the prefix its own kind's, the process's number, a serial. A process that dies while such an
// entry stands leaves it behind; its name tells which process made it, so that what a live one
// still holds is left alone and what a dead one left may be settled.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace lumora::platform::ScratchName {

// The next name of this process under `prefix`; `serial` counts them.
std::string next(std::string_view prefix, unsigned serial);

// The process number in `name`, where it is a name of the form above under `prefix`.
std::optional<pid_t> processOf(std::string_view name, std::string_view prefix);

// `name` is one of the form above whose process is gone: not this one, and none lives with that
// number.
bool leftByTheDead(std::string_view name, std::string_view prefix);

}  // namespace lumora::platform::ScratchName
