// The home folder of the account this process runs as, as its own programs know it: $HOME when it
// is an absolute path, else the account's entry in the user database; empty when neither says.
// Asked anew at every call, so that it follows the environment.
#pragma once

#include <string>

namespace lumora::platform {

std::string accountHome();

}  // namespace lumora::platform
