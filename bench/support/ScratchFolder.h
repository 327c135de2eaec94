// A generated tree's folder in /tmp: made fresh, removed with everything in it.
#pragma once

#include <ftw.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace lumora::bench {

// A new empty folder "/tmp/<prefix>-XXXXXX"; ends the program when it cannot be made.
inline std::string makeScratchFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror(pattern.c_str());
        std::exit(2);
    }
    return pattern;
}

// Removes the tree without following links.
inline void removeTree(const std::string& root) {
    nftw(
        root.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p), 0; },
        64, FTW_DEPTH | FTW_PHYS);
}

}  // namespace lumora::bench
