// A temporary folder of root's under "/usr/local/share", open to everyone's search: on a Linux
// machine the one place the helper's path policy lets a removal be asked about and done (the
// Mac's roots it allows are not there) without a root of the test's own. None where that folder
// cannot be written (not root, or no "/usr/local/share").
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "support/TempTree.h"

namespace lumora::testing {

inline std::unique_ptr<TempTree> allowedTree() {
    constexpr const char* shared = "/usr/local/share";
    if (::access(shared, W_OK | X_OK) != 0) return nullptr;
    auto tree = std::make_unique<TempTree>(shared);
    ::chmod(tree->root().c_str(), 0755);
    return tree;
}

}  // namespace lumora::testing
