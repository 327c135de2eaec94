// Launch jobs in a Mac-like test root, listed as the startup scanner lists them.
#pragma once

#include <sys/stat.h>

#include <string>

#include "engine/startup/StartupItem.h"
#include "support/MacTree.h"

namespace lumora::engine::startupfixtures {

using lumora::testing::MacTree;

// A launch job of a launch-job folder as the scanner makes it, without toggle block or state.
inline StartupItem jobItem(StartupKind kind, const std::string& plist, const std::string& label) {
    StartupItem item;
    item.id = std::string(rawValue(kind)) + ":" + plist;
    item.kind = kind;
    item.source = StartupSource::launchJob;
    item.label = label;
    item.name = label;
    item.url = plist;
    return item;
}

// The test root's folders opened to every user, for steps run as `nobody`.
inline void openToEveryone(const MacTree& mac) {
    std::string folder = mac.root();
    for (int up = 0; up < 2; ++up) {
        ::chmod(folder.c_str(), 0755);
        folder = folder.substr(0, folder.rfind('/'));
    }
}

}  // namespace lumora::engine::startupfixtures
