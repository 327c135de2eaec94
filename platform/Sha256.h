// The SHA-256 digest of some bytes, written as 64 lower-case hexadecimal digits (two per byte, in
// byte order), the form in which rules manifests state their files' digests.
#pragma once

#include <string>
#include <string_view>

namespace lumora::platform {

std::string sha256Hex(std::string_view bytes);

}  // namespace lumora::platform
