// A fresh random (version 4) UUID in its standard upper-case text form, such as
// "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"; used to name temporary files that must not collide.
#pragma once

#include <string>

namespace lumora::platform {

std::string randomUUID();

}  // namespace lumora::platform
