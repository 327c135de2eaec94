// A remark on the owner of a group of findings.
#pragma once

namespace lumora::engine {

enum class JunkOwnerNote {
    olderVersion,     // the owner is an older version of an installed application
    sharedComponent,  // the owner is a component several applications share
};

}  // namespace lumora::engine
