// The helper's listening socket at a path, for a helper started without systemd (tests and
// development runs). Anyone may connect: who is served is decided per connection.
#pragma once

#include <string>

#include "platform/FileDescriptor.h"

namespace lumora::helper_protocol {

// Binds and listens at `path`, replacing a stale socket there (never another kind of file);
// mode 0666. The mode comes with the socket as `bind` makes it, never set by path afterwards,
// so the path is at no moment open wider or swapped for another file. Invalid on failure, with
// errno set.
platform::FileDescriptor listenOn(const std::string& path);

}  // namespace lumora::helper_protocol
