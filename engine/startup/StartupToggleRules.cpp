/*
 * Decides from an item's source, label and kind, and from facts read afresh from its property
 * list, whether a launch job may be switched. toggleBlock sorts out what is no launch job or has
 * no label, then gathers the facts and puts them to the user rule or the privileged one. Nothing
 * is kept between calls, so each answer reflects the file as it was at that moment.
 */
#include "engine/startup/StartupToggleRules.h"

#include <unistd.h>

#include "helper-protocol/LaunchJobPolicy.h"
#include "platform/PathRules.h"

namespace lumora::engine::StartupToggleRules {

helper_protocol::LaunchJobFacts toggleFacts(const std::string& plistPath, const std::string& label,
                                            bool fillUnreadable) {
    helper_protocol::LaunchJobFacts facts = helper_protocol::LaunchJobFacts::read(plistPath);
    // Only a regular file that fails the access check is filled in; a missing file or another type
    // keeps the facts as read.
    if (fillUnreadable && facts.isRegularFile && ::access(plistPath.c_str(), R_OK) != 0) {
        facts.label = label;
        facts.program.reset();
        facts.resolvedProgram.reset();
        facts.programIntegrity.reset();
    }
    return facts;
}

bool privilegedToggleAllowed(std::string_view label, const helper_protocol::LaunchJobFacts& facts,
                             std::string_view systemRoot) {
    std::string root = platform::path::plain(systemRoot);
    if (root == "/")
        return helper_protocol::SafetyPolicy::privilegedLaunchJobToggleAllowed(label, facts);
    if (!platform::path::isInside(facts.plistPath, root)) return false;

    helper_protocol::LaunchJobFacts real = facts;
    // With the root "/tmp/t", "/tmp/t/Library/LaunchDaemons/a.plist" becomes
    // "/Library/LaunchDaemons/a.plist". The cut relies on the isInside check above.
    real.plistPath = facts.plistPath.substr(root.size());
    // A resolved path that leads out of the test root stays empty, so it is never judged as if it
    // were a real place.
    real.resolvedPath.reset();
    if (facts.resolvedPath && platform::path::isInside(*facts.resolvedPath, root))
        real.resolvedPath = facts.resolvedPath->substr(root.size());
    // Files below a test root belong to the user, not to root.
    real.ownerUID = 0;
    real.programIntegrity.reset();
    return helper_protocol::SafetyPolicy::privilegedLaunchJobToggleAllowed(label, real);
}

std::optional<StartupToggleBlock> toggleBlock(const StartupItem& item, std::string_view home,
                                              std::string_view systemRoot) {
    if (item.source != StartupSource::launchJob) return StartupToggleBlock::systemSettings;
    if (!item.label) return StartupToggleBlock::protected_;
    std::string plistPath = platform::path::plain(item.url);
    // Every kind other than a user agent takes the privileged rule, the only one that accepts
    // filled-in facts.
    bool allowed = item.kind == StartupKind::userAgent
                       ? helper_protocol::SafetyPolicy::userLaunchJobToggleAllowed(
                             *item.label, toggleFacts(plistPath, *item.label, false),
                             platform::path::plain(home))
                       : privilegedToggleAllowed(
                             *item.label, toggleFacts(plistPath, *item.label, true), systemRoot);
    if (allowed) return std::nullopt;
    return StartupToggleBlock::protected_;
}

}  // namespace lumora::engine::StartupToggleRules
