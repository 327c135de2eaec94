/*
 * Takes an absolute HOME first, otherwise the passwd entry of the real uid, whose folder is copied
 * out before the local buffer goes.
 */
#include "platform/AccountHome.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace lumora::platform {

std::string accountHome() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace lumora::platform
