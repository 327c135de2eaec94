// Opening a directory by absolute path with no symbolic link allowed in any component; or below an
// open folder, on its mount alone.
//
// The kernel's openat2 with RESOLVE_NO_SYMLINKS does it in one call; where the kernel lacks
// openat2 (ENOSYS) the path is walked one component at a time, each opened relative to the
// last without following a link. Either way a link anywhere fails with ELOOP. The descriptor
// is read-only, directory-only and close-on-exec; on failure it is invalid and errno says why.
#pragma once

#include <string>

#include "platform/FileDescriptor.h"

namespace lumora::platform {

FileDescriptor openDirectoryNoSymlinks(const std::string& path);

// The folder `below` (a relative path) under the open folder `top`, reached on `top`'s mount alone:
// a link, a ".." above `top` or a step into another mount anywhere on the way fails (ELOOP, EXDEV)
// before anything beyond it is asked. Where the kernel lacks openat2, nothing is opened (ENOSYS).
FileDescriptor openDirectoryBeneath(int top, const std::string& below);

// The component-by-component walk alone.
FileDescriptor openDirectoryComponentwise(const std::string& path);

}  // namespace lumora::platform
