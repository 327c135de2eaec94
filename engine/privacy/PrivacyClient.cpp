/*
 * Makes a displayable client from a permission row's client string. The client type alone picks
 * the route: bundle identifiers go to the locator and then to the known names, paths to the file
 * system. Neither route reports failure; a client that cannot be found comes back with isInstalled
 * false and its own string, or a part of it, as the name.
 */
#include "engine/privacy/PrivacyClient.h"

#include <sys/stat.h>

#include "engine/core/ValueHash.h"
#include "helper-protocol/TCCResetPolicy.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

// Respects letter case: "Mail.app" becomes "Mail", "Mail.APP" stays, and a bare ".app" becomes
// empty.
std::string withoutAppSuffix(std::string name) {
    if (name.ends_with(".app")) name.resize(name.size() - 4);
    return name;
}

bool exists(const std::string& path) {
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::optional<std::string> PrivacyClient::bundleID() const {
    if (kind == Kind::path) return std::nullopt;
    return id;
}

bool PrivacyClient::isNameKnown() const {
    if (isInstalled) return true;
    // resolveApp leaves the name equal to the id when nothing better is found, so a difference
    // means a name was supplied.
    return kind == Kind::app && name != id;
}

bool PrivacyClient::isApple() const {
    return kind == Kind::app && helper_protocol::TCCResetPolicy::isAppleClient(id);
}

PrivacyClientResolver::PrivacyClientResolver(std::shared_ptr<const AppLocating> locator,
                                             KnownName knownName)
    : locator_(std::move(locator)), knownName_(std::move(knownName)) {}

PrivacyClient PrivacyClientResolver::resolve(const std::string& client, TCCClientType type) const {
    return type == TCCClientType::path ? resolvePath(client) : resolveApp(client);
}

PrivacyClient PrivacyClientResolver::resolveApp(const std::string& bundleID) const {
    // A null locator is allowed and counts as "not found".
    if (std::optional<std::string> url =
            locator_ ? locator_->applicationURL(bundleID) : std::nullopt)
        return {bundleID, PrivacyClient::Kind::app, displayName(*url), url, true};
    std::string name = bundleID;
    if (knownName_) {
        std::optional<std::string> known = knownName_(bundleID);
        // A blank name is refused so the row never shows empty; an accepted one is used untrimmed.
        if (known && !platform::text::trimmedBlanks(*known).empty()) name = *known;
    }
    return {bundleID, PrivacyClient::Kind::app, std::move(name), std::nullopt, false};
}

PrivacyClient PrivacyClientResolver::resolvePath(const std::string& path) {
    std::string name = platform::path::lastComponent(path);
    if (name.empty()) name = path;
    name = withoutAppSuffix(std::move(name));
    bool found = exists(path);
    std::optional<std::string> icon;
    // A path that is itself a bundle has no enclosing one and so serves as its own icon source. A
    // missing path gets no icon.
    if (found) icon = enclosingApplication(path).value_or(platform::path::plain(path));
    return {path, PrivacyClient::Kind::path, std::move(name), std::move(icon), found};
}

std::optional<std::string> PrivacyClientResolver::enclosingApplication(const std::string& path) {
    std::vector<std::string> parts = platform::path::components(path);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].ends_with(".app")) continue;
        // Only the first ".app" part is considered.
        // "/Applications/A.app/Contents/B.app/Contents/b" gives "/Applications/A.app", while
        // "/Applications/A.app" gives none because nothing follows the bundle.
        if (i + 1 == parts.size()) return std::nullopt;
        std::string bundle;
        for (std::size_t j = 0; j <= i; ++j) bundle += "/" + parts[j];
        return bundle;
    }
    return std::nullopt;
}

std::string PrivacyClientResolver::displayName(const std::string& bundlePath) {
    // Linux keeps no separate display name: the folder's own name is what a file manager shows.
    std::string name = withoutAppSuffix(platform::path::lastComponent(bundlePath));
    // Empty only when the last component is empty or exactly ".app".
    if (!name.empty()) return name;
    return platform::path::lastComponent(platform::path::deletingExtension(bundlePath));
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::PrivacyClient>::operator()(
    const lumora::engine::PrivacyClient& client) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, client.id);
    lumora::engine::hashCombine(seed, static_cast<int>(client.kind));
    lumora::engine::hashCombine(seed, client.name);
    // No icon and an empty icon path hash alike, though they compare unequal.
    lumora::engine::hashCombine(seed, client.iconURL.value_or(std::string()));
    lumora::engine::hashCombine(seed, client.isInstalled);
    return seed;
}
