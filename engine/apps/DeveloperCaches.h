// The developer caches below the home folder, which the caches scanners report as developer
// junk of their tool, and the ones among them (and among Library children) they mark gray.
#pragma once

#include <map>
#include <set>
#include <string>

namespace lumora::engine {

// Path written with a leading "~/" for the home folder -> the tool's display name.
const std::map<std::string, std::string, std::less<>>& developerCaches();
// The developer caches whose findings carry the caution mark.
const std::set<std::string, std::less<>>& grayDeveloperCaches();
// Library children whose findings always carry the caution mark.
const std::set<std::string, std::less<>>& alwaysGrayLibraryNames();

}  // namespace lumora::engine
