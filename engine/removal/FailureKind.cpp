#include "engine/removal/FailureKind.h"

#include <cerrno>

namespace lumora::engine {

FailureKind failureKindOf(int errnoCode) {
    switch (errnoCode) {
        case ENOENT:
            return FailureKind::gone;
        case EACCES:
        case EPERM:
            return FailureKind::noPermission;
        case EBUSY:
        case ETXTBSY:
            return FailureKind::inUse;
        case EROFS:
            return FailureKind::readOnly;
        default:
            return FailureKind::other;
    }
}

}  // namespace lumora::engine
