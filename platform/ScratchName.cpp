/*
 * Builds scratch names that carry the process number, and reads that number back to tell whether
 * the maker still lives.
 */
#include "platform/ScratchName.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace lumora::platform::ScratchName {

std::string next(std::string_view prefix, unsigned serial) {
    return std::string(prefix) + std::to_string(::getpid()) + "-" + std::to_string(serial);
}

std::optional<pid_t> processOf(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    // Both numbers must be present: "-3" and "812-" are refused.
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return std::nullopt;
    pid_t pid = 0;
    unsigned serial = 0;
    const char* end = name.data() + name.size();
    auto [afterPid, pidError] = std::from_chars(name.data(), name.data() + dash, pid);
    auto [afterSerial, serialError] = std::from_chars(name.data() + dash + 1, end, serial);
    // Each number must fill its part completely, so "812-3x" fails. A process number of 0 or less
    // is refused because kill would take it for a process group.
    if (pidError != std::errc{} || afterPid != name.data() + dash || pid <= 0 ||
        serialError != std::errc{} || afterSerial != end)
        return std::nullopt;
    return pid;
}

bool leftByTheDead(std::string_view name, std::string_view prefix) {
    const std::optional<pid_t> process = processOf(name, prefix);
    // Signal 0 only asks whether the process exists. Failure with EPERM means it lives under
    // another user, so only ESRCH counts as dead.
    return process && *process != ::getpid() && ::kill(*process, 0) != 0 && errno == ESRCH;
}

}  // namespace lumora::platform::ScratchName
