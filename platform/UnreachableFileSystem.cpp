#include "platform/UnreachableFileSystem.h"

#include <cerrno>

namespace lumora::platform {

bool isUnreachableFileSystem(int errnoCode) {
    switch (errnoCode) {
        case ENOTCONN:  // a FUSE server that died, a lost connection
        case ETIMEDOUT:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ESTALE:  // what the server held is gone
        case ENODEV:  // the device was pulled
        case ENXIO:
            return true;
        default:
            return false;
    }
}

}  // namespace lumora::platform
