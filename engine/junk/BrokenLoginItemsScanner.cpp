/*
 * Turns launch jobs whose program is gone into junk entries. The scan walks three launch folders
 * in a fixed order and hands each child to one check, which returns an entry or nothing. That
 * check goes from cheap to costly: name and exclusion first, then parsing, then label and rules,
 * and only at the end the program and the file's size. What a folder needs for removal travels
 * with it into the entry.
 */
#include "engine/junk/BrokenLoginItemsScanner.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/records/LaunchPlist.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

struct Place {
    std::string folder;
    bool needsPrivileges;
};

std::array<Place, 3> places(const ScanEnvironment& env) {
    return {{
        {path::appending(env.userLibrary(), "LaunchAgents"), false},
        {path::appending(env.systemLibrary(), "LaunchAgents"), true},
        {path::appending(env.systemLibrary(), "LaunchDaemons"), true},
    }};
}

// Both a keep and a system verdict protect the job; with any other verdict the checks go on.
bool isKept(const RuleSet& rules, const std::string& file, const Place& place,
            const ScanEnvironment& env) {
    RuleVerdict::Kind verdict =
        rules.verdict(RuleSet::Subject::of(file, place.folder, env.home), nullptr).kind;
    return verdict == RuleVerdict::Kind::keep || verdict == RuleVerdict::Kind::system;
}

std::optional<JunkEntry> brokenJob(const std::string& file, const Place& place,
                                   const RuleSet& rules, const ScanEnvironment& env,
                                   std::stop_token stop, const TaskContext& context) {
    if (path::extension(file) != "plist" || env.isExcluded(file)) return std::nullopt;
    std::optional<platform::PropertyList> job = PropertyListFile::dictionary(file, context);
    if (!job) return std::nullopt;
    // The label pointer refers into the parsed list, so `job` must stay alive and unchanged until
    // the action is built from it below.
    const platform::PropertyList* labelValue = job->value("Label");
    const std::string* label = labelValue ? labelValue->string() : nullptr;
    // The title is a copy, so moving it into the entry later leaves the label intact. Without a
    // label, "com.acme.agent.plist" gives the title "com.acme.agent", and the Apple test then
    // judges that name.
    std::string title = label ? *label : path::deletingExtension(path::lastComponent(file));
    if (BundleID::isApple(title) || isKept(rules, file, place, env)) return std::nullopt;
    auto isSkipped = [&env](std::string_view p) { return env.isSkipped(p); };
    if (!LaunchPlist::isProgramMissing(*job, env.systemRoot, isSkipped, context))
        return std::nullopt;

    JunkEntry entry;
    entry.url = file;
    entry.title = std::move(title);
    // An allocated size of 0 becomes 1, so a broken job still counts as a finding; 4096 stays
    // 4096.
    entry.size = std::max<std::int64_t>(FileSystem::allocatedSize(file, stop, context), 1);
    entry.kind = JunkEntryKind::file();
    entry.needsPrivileges = place.needsPrivileges;
    // Unloading goes by label, so a job without one can only have its file removed.
    entry.action = label ? CleanAction::unloadLaunchJob(*label) : CleanAction::removeItem();
    return entry;
}

}  // namespace

JunkCategory BrokenLoginItemsScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                           const TaskContext& context) const {
    // This pointer keeps the rule set alive for as long as the reference below is in use.
    const std::shared_ptr<const RuleSet> shared = env.rules(std::array{RuleScope::launchJobs});
    const RuleSet& rules = *shared;
    std::vector<JunkEntry> entries;
    for (const Place& place : places(env))
        for (const std::string& file : FileSystem::children(place.folder, false, context))
            if (auto entry = brokenJob(file, place, rules, env, stop, context))
                entries.push_back(std::move(*entry));
    return JunkCategory(category_, std::move(entries));
}

}  // namespace lumora::engine
