/*
 * Decides from already gathered facts whether a launch job may be switched, enabled or unloaded,
 * without touching the file system. The system-folder rules share privilegedLaunchFolder and
 * labelMatches; enabling starts from the toggle rule and adds launchProgramTrusted, while
 * unloading asks for less than toggling. The rules for a user's own agents tie the list to the
 * home folder instead of to root ownership. Each rule is a conjunction, so one failed test refuses
 * the job.
 */
#include "helper-protocol/LaunchJobPolicy.h"

#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/SafetyPolicy.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::SafetyPolicy {
namespace {

constexpr std::string_view plistSuffix = ".plist";

bool isASCIILetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isLabelCharacter(char c) {
    return isASCIILetterOrDigit(c) || c == '.' || c == '_' || c == '-' || c == '@';
}

// text is base itself or lies below it as a dotted name.
bool isAtOrBelowName(std::string_view text, std::string_view base) {
    // The dot keeps unrelated names apart: "com.apple.dock" is below "com.apple", but
    // "com.applesauce" has an "s" at index 9 and is not. The size test comes first so that this
    // index exists.
    return text == base ||
           (text.size() > base.size() && text.starts_with(base) && text[base.size()] == '.');
}

// A program holding a NUL counts as the system's: launchd would read only the text before it.
bool isAtOrInSystemFolder(const std::optional<std::string>& path) {
    // An unknown program counts as outside, so launchProgramAllowed alone does not demand one.
    // Enabling a system job does, because launchProgramTrusted refuses absent integrity facts.
    if (!path) return false;
    if (holdsNul(*path)) return true;
    return platform::path::isAtOrInside(platform::text::lower(*path), "/system");
}

// Paths are compared byte for byte: on this platform two spellings are two files, so a
// resolved path that differs in any byte went through a link.
bool resolvesToItself(const LaunchJobFacts& facts) {
    return facts.resolvedPath && *facts.resolvedPath == facts.plistPath;
}

// The requested label must pass the rule and also equal the declared one, so a request cannot name
// one job while pointing at another's list.
bool labelMatches(std::string_view label, const LaunchJobFacts& facts) {
    return launchLabelAllowed(label) && facts.label && *facts.label == label;
}

}  // namespace

bool launchLabelAllowed(std::string_view label) {
    // The empty test must precede front().
    if (label.empty() || label.size() > 255 || !isASCIILetterOrDigit(label.front())) return false;
    for (char c : label)
        if (!isLabelCharacter(c)) return false;
    std::string lowered = platform::text::lower(label);
    if (isAtOrBelowName(lowered, "com.apple")) return false;
    // Both sides are lowered, since the bundle identifier may itself hold capitals.
    return !isAtOrBelowName(lowered, platform::text::lower(HelperConstants::appBundleID));
}

bool launchProgramAllowed(const std::optional<std::string>& program,
                          const std::optional<std::string>& resolved) {
    return !isAtOrInSystemFolder(program) && !isAtOrInSystemFolder(resolved);
}

std::optional<PrivilegedLaunchFolder> privilegedLaunchFolder(std::string_view plistPath) {
    if (!isNormalized(plistPath) || !plistPath.ends_with(plistSuffix)) return std::nullopt;
    std::string name = platform::path::lastComponent(plistPath);
    if (name.starts_with(".") || name.size() <= plistSuffix.size()) return std::nullopt;
    std::string folder = platform::path::parent(plistPath);
    // The parent must equal the folder exactly, so a list in a subfolder belongs to neither.
    if (folder == PrivilegedLaunchFolder::agentsPath)
        return PrivilegedLaunchFolder{PrivilegedLaunchFolder::agents};
    if (folder == PrivilegedLaunchFolder::daemonsPath)
        return PrivilegedLaunchFolder{PrivilegedLaunchFolder::daemons};
    return std::nullopt;
}

bool privilegedLaunchJobToggleAllowed(std::string_view label, const LaunchJobFacts& facts) {
    // An absent ownerUID never equals 0, so a path whose status could not be read is refused here.
    return privilegedLaunchFolder(facts.plistPath) && facts.isRegularFile &&
           resolvesToItself(facts) && facts.ownerUID == 0u && !facts.writableByOthers &&
           labelMatches(label, facts) && launchProgramAllowed(facts.program, facts.resolvedProgram);
}

bool privilegedLaunchJobEnableAllowed(std::string_view label, const LaunchJobFacts& facts,
                                      std::uint32_t clientUID) {
    if (!privilegedLaunchJobToggleAllowed(label, facts)) return false;
    // The toggle rule has already required this folder, so dereferencing it below cannot meet an
    // empty value.
    std::optional<PrivilegedLaunchFolder> folder = privilegedLaunchFolder(facts.plistPath);
    std::set<std::uint32_t> owners = {0};
    // For client 501 an agent's program may belong to 0 or 501, a daemon's only to 0. Agents run
    // in a user's session, daemons as part of the system.
    if (folder->kind == PrivilegedLaunchFolder::agents) owners.insert(clientUID);
    return launchProgramTrusted(facts.programIntegrity, owners);
}

bool privilegedLaunchJobUnloadAllowed(std::string_view label, const LaunchJobFacts& facts) {
    // A list that others can write, or whose program is in the system folder, can therefore still
    // be unloaded, though not toggled.
    return privilegedLaunchFolder(facts.plistPath) && facts.isRegularFile &&
           resolvesToItself(facts) && facts.ownerUID == 0u && labelMatches(label, facts);
}

bool userLaunchJobToggleAllowed(std::string_view label, const LaunchJobFacts& facts,
                                std::string_view home) {
    std::string userHome = platform::path::plain(home);
    if (!isNormalized(userHome)) return false;
    const std::string& path = facts.plistPath;
    if (!isNormalized(path) || !path.ends_with(plistSuffix)) return false;
    if (platform::path::parent(path) != userHome + "/Library/LaunchAgents") return false;
    if (platform::path::lastComponent(path).starts_with(".")) return false;
    // The path need only resolve, not resolve to itself, so a home reached through a link still
    // works. A list that is itself a link gets no label from LaunchJobFacts::read and fails
    // labelMatches.
    if (!facts.resolvedPath) return false;
    return labelMatches(label, facts) && launchProgramAllowed(facts.program, facts.resolvedProgram);
}

bool userLaunchJobUnloadAllowed(std::string_view label, const LaunchJobFacts& facts) {
    return labelMatches(label, facts);
}

bool launchProgramTrusted(const std::optional<ProgramIntegrity>& integrity,
                          const std::set<std::uint32_t>& owners) {
    // The folder is tested as strictly as the file because whoever can write to a folder can
    // rename another file into the program's place.
    return integrity && integrity->isRegularFile && owners.count(integrity->ownerUID) &&
           !integrity->writableByOthers && owners.count(integrity->parentOwnerUID) &&
           !integrity->parentWritableByOthers && !integrity->underWorldWritableFolder;
}

}  // namespace lumora::helper_protocol::SafetyPolicy
