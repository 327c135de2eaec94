// Classification and normalisation of bundle and application-group identifiers.
// Pure functions; letter case is ignored where identifiers are compared.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine::BundleID {

// Whether the identifier belongs to the operating system's maker: it begins, in any letter
// case, with "com.apple.", "systemgroup.com.apple." or "is.workflow.".
bool isApple(std::string_view identifier);

// The first two dot-separated pieces (empty pieces dropped), lower-cased: "Com.Example.App" ->
// "com.example"; none with fewer than two pieces.
std::optional<std::string> vendorPrefix(std::string_view identifier);

// At least three dot-separated pieces (empty pieces dropped) and no space.
bool looksLikeBundleID(std::string_view name);

// The identifier behind an application-group name: a ten-character team prefix of upper-case
// letters and digits is removed, then "groups.", then "group.".
std::string stripGroupPrefix(std::string_view identifier);

}  // namespace lumora::engine::BundleID
