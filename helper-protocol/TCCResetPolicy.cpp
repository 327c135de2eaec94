/*
 * Decides whether the privacy permissions of one application may be reset for one service, and
 * builds the argument list for doing so. The list is produced only after validation has passed, so
 * a rejected pair never yields arguments. Validation runs from the service name through the
 * identifier's shape to the clients that must keep their permissions. The look-up sets are built
 * once, on first use, and are only read afterwards.
 */
#include "helper-protocol/TCCResetPolicy.h"

#include <algorithm>
#include <array>

#include "helper-protocol/HelperConstants.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::TCCResetPolicy {
namespace {

// Matched byte for byte: "camera" is unknown, and so is "All", which keeps a reset to one named
// service.
constexpr std::array<std::string_view, 33> serviceNames = {
    "Accessibility",
    "AddressBook",
    "AppleEvents",
    "AudioCapture",
    "BluetoothAlways",
    "Calendar",
    "Camera",
    "DeveloperTool",
    "EndpointSecurityClient",
    "FileProviderDomain",
    "FocusStatus",
    "ListenEvent",
    "MediaLibrary",
    "Microphone",
    "Photos",
    "PhotosAdd",
    "PostEvent",
    "Reminders",
    "RemoteDesktop",
    "ScreenCapture",
    "SpeechRecognition",
    "SystemPolicyAllFiles",
    "SystemPolicyAppBundles",
    "SystemPolicyAppData",
    "SystemPolicyDesktopFolder",
    "SystemPolicyDocumentsFolder",
    "SystemPolicyDownloadsFolder",
    "SystemPolicyNetworkVolumes",
    "SystemPolicyRemovableVolumes",
    "SystemPolicySysAdminFiles",
    "UserTracking",
    "WebBrowserPublicKeyCredential",
    "Willow",
};

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// An alphanumeric first character also keeps an identifier from starting with "-" and being read
// as an option.
bool isLabel(std::string_view label) {
    if (label.empty() || !isAsciiAlnum(label.front())) return false;
    for (char c : label)
        if (!isAsciiAlnum(c) && c != '_' && c != '-') return false;
    return true;
}

}  // namespace

const std::unordered_set<std::string_view>& services() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& set =
        *new const std::unordered_set<std::string_view>(serviceNames.begin(), serviceNames.end());
    return set;
}

// Keys are lower case, so callers must lower-case an identifier before looking it up.
const std::unordered_set<std::string>& protectedClients() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& set = *new const std::unordered_set<std::string>{
        platform::text::lower(HelperConstants::appBundleID),
        platform::text::lower(HelperConstants::machServiceName),
    };
    return set;
}

bool isReverseDNS(std::string_view identifier) {
    if (identifier.empty() || identifier.size() > 255) return false;
    std::size_t labels = 0;
    // The "<=" gives a trailing dot its empty last label: for "com.foo." start reaches 8, the
    // size, and isLabel refuses the empty piece.
    for (std::size_t start = 0; start <= identifier.size(); ++labels) {
        std::size_t end = std::min(identifier.find('.', start), identifier.size());
        if (!isLabel(identifier.substr(start, end - start))) return false;
        start = end + 1;
    }
    return labels >= 2;
}

bool isAppleClient(std::string_view identifier) {
    std::string l = platform::text::lower(identifier);
    // The dot in the prefix keeps "com.applepie.x" from counting as Apple's.
    return l == "com.apple" || l.starts_with("com.apple.");
}

std::optional<Rejection> validate(std::string_view service, std::string_view bundleID) {
    if (!services().count(service)) return Rejection::unknownService;
    if (!isReverseDNS(bundleID)) return Rejection::invalidBundleID;
    if (isAppleClient(bundleID)) return Rejection::appleClient;
    if (protectedClients().count(platform::text::lower(bundleID)))
        return Rejection::protectedClient;
    return std::nullopt;
}

std::optional<std::vector<std::string>> arguments(std::string_view service,
                                                  std::string_view bundleID) {
    if (validate(service, bundleID)) return std::nullopt;
    // The identifier keeps the caller's letter case; lower-casing serves the comparisons only.
    return std::vector<std::string>{"reset", std::string(service), std::string(bundleID)};
}

}  // namespace lumora::helper_protocol::TCCResetPolicy
