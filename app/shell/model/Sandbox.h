// Test mode: the folders that stand for the user's home folder and for the system root.
#pragma once

#include <string>

namespace lumora::app {

struct Sandbox {
    std::string home;
    std::string root;
    bool operator==(const Sandbox&) const = default;
};

}  // namespace lumora::app
