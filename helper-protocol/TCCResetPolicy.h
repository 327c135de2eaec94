// Which privacy permissions may be reset, and the arguments of the reset tool.
//
// A reset names one known service and one well-formed bundle identifier; the whole system, an
// Apple component and the program itself are never reset. Callers run `toolPath` with exactly
// the arguments answered here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lumora::helper_protocol::TCCResetPolicy {

inline constexpr std::string_view toolPath = "/usr/bin/tccutil";

// The privacy services that may be reset, compared exactly ("All" is none of them).
const std::unordered_set<std::string_view>& services();

// The application's and the helper's identifiers, lower-cased.
const std::unordered_set<std::string>& protectedClients();

enum class Rejection { unknownService, invalidBundleID, appleClient, protectedClient };

// At most 255 bytes, two or more "."-separated labels, each beginning with an ASCII letter or
// digit and holding only ASCII letters, digits, "_" and "-".
bool isReverseDNS(std::string_view identifier);

// "com.apple" or anything beginning "com.apple.", in any letter case.
bool isAppleClient(std::string_view identifier);

// None when the reset is allowed, else the first test that fails.
std::optional<Rejection> validate(std::string_view service, std::string_view bundleID);

// "reset", the service and the identifier as passed; none when `validate` rejects.
std::optional<std::vector<std::string>> arguments(std::string_view service,
                                                  std::string_view bundleID);

}  // namespace lumora::helper_protocol::TCCResetPolicy
