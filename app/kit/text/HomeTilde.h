// The home folder written as "~" in paths shown to the user, only where the home is a whole
// folder of the path (followed by "/" or ending it), never inside a longer name ("/home/al"
// leaves "/home/alice" whole). A trailing "/" of the home is ignored.
#pragma once

#include <string>

namespace lumora::app {

// The home itself, or a path beginning with the home and "/". A home of "/" abbreviates only
// "/" itself, so that not every path turns into "~...".
std::string tildeForLeadingHome(const std::string& path, const std::string& home);

// Every place where the home stands as a whole folder (a location may name it more than once);
// a home of "/" abbreviates nothing.
std::string tildeForEveryHome(const std::string& path, const std::string& home);

}  // namespace lumora::app
