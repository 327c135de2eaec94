/*
 * Reads the launch-job folders, adds the items of application bundles and login items, and has
 * launchd's state filled in at the end. `scan` drives the run with one owner resolver for all
 * three folders; `item` turns a property list into a startup item, and `owner` asks several
 * sources in turn whom it belongs to. The labels from the folders must be gathered before
 * `appItems` runs, because they decide which bundled items are left out. A program is resolved
 * below the home or system root for finding its application and owner, while the item keeps it as
 * written.
 */
#include "engine/startup/StartupScanner.h"

#include <variant>

#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/records/LaunchPlist.h"
#include "engine/startup/LaunchJobSchedule.h"
#include "engine/startup/StartupToggleRules.h"
#include "platform/PathRules.h"
#include "platform/PropertyListBuilder.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

// Lets `item` treat a property list that cannot be read like one without keys. It is built on the
// first call and shared by later ones.
const platform::PropertyList& emptyDictionary() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& empty = *new const platform::PropertyList([] {
        platform::PropertyListBuilder builder;
        builder.open(platform::PropertyList::Type::dictionary);
        builder.close();
        return *builder.finish();
    }());
    return empty;
}

// Null for a missing key and for a value that is no string alike, so callers need one check. The
// string belongs to the property list, which has to outlive the pointer.
const std::string* stringValue(const platform::PropertyList& job, std::string_view key) {
    const platform::PropertyList* value = job.value(key);
    return value ? value->string() : nullptr;
}

// "AssociatedBundleIdentifiers" as a list: an array of nothing but strings, or one string.
std::vector<std::string> associatedBundleIDs(const platform::PropertyList& job) {
    const platform::PropertyList* value = job.value("AssociatedBundleIdentifiers");
    if (value == nullptr) return {};
    if (const std::string* one = value->string()) return {*one};
    std::vector<std::string> ids;
    if (const std::vector<platform::PropertyList>* list = value->array())
        for (const platform::PropertyList& element : *list) {
            // One element that is no string discards the whole list, identifiers already gathered
            // included.
            if (element.string() == nullptr) return {};
            ids.push_back(*element.string());
        }
    return ids;
}

// The ".app" bundle holding the first ".app/" of the path: the outermost application.
std::optional<std::string> outermostApp(const std::optional<std::string>& p) {
    if (!p) return std::nullopt;
    // Searches from the front, unlike `enclosingApp`:
    // "/Applications/A.app/Contents/B.app/Contents/MacOS/b" gives "/Applications/A.app" here and
    // the path of B.app there.
    std::size_t at = p->find(".app/");
    if (at == std::string::npos) return std::nullopt;
    return p->substr(0, at) + ".app";
}

}  // namespace

std::optional<std::string> StartupScanner::folder(StartupKind kind) const {
    switch (kind) {
        case StartupKind::loginItem:
            // Login items have no single folder, so `items` returns nothing for this kind.
            return std::nullopt;
        case StartupKind::userAgent:
            return path::appending(env.userLibrary(), "LaunchAgents");
        case StartupKind::systemAgent:
            return path::appending(env.systemLibrary(), "LaunchAgents");
        case StartupKind::systemDaemon:
            return path::appending(env.systemLibrary(), "LaunchDaemons");
    }
    return std::nullopt;
}

std::vector<StartupItem> StartupScanner::scan(const Step& onStep, std::stop_token stop) const {
    OwnerResolver owners(env);
    std::vector<StartupItem> result;
    for (StartupKind kind :
         {StartupKind::userAgent, StartupKind::systemAgent, StartupKind::systemDaemon}) {
        for (StartupItem& found : items(kind, owners)) result.push_back(std::move(found));
        if (onStep) onStep(kind);
    }
    std::unordered_set<std::string> labels;
    // Lower-cased to match the form `appItems` looks up. Two folders with the same label leave one
    // entry in the set, but both items stay in the result.
    for (const StartupItem& found : result)
        if (found.label) labels.insert(platform::text::lower(*found.label));
    for (StartupItem& found : appItems(labels)) result.push_back(std::move(found));
    for (StartupItem& found : legacyItems()) result.push_back(std::move(found));
    if (onStep) onStep(StartupKind::loginItem);
    // Has to come last, since launchd is asked by the labels and domains of the finished items.
    result = withState(std::move(result), stop);
    if (onStep) onStep(std::nullopt);
    return result;
}

std::vector<StartupItem> StartupScanner::items(StartupKind kind,
                                               const OwnerResolver& owners) const {
    std::optional<std::string> place = folder(kind);
    if (!place) return {};
    std::vector<StartupItem> found;
    for (const std::string& plist : FileSystem::children(*place, false))
        if (std::optional<StartupItem> job = item(plist, kind, *place, owners))
            found.push_back(std::move(*job));
    return found;
}

std::optional<StartupItem> StartupScanner::item(const std::string& plist, StartupKind kind,
                                                const std::string& folder,
                                                const OwnerResolver& owners) const {
    if (path::extension(plist) != "plist" || env.isExcluded(plist)) return std::nullopt;
    // A list that cannot be read still names a job: its file does.
    platform::PropertyList job = PropertyListFile::dictionary(plist).value_or(emptyDictionary());
    const std::string* declared = stringValue(job, "Label");
    // Without a string under "Label" the file name stands in: "com.acme.sync.plist" gives
    // "com.acme.sync". The check for Apple's jobs applies to such a label too.
    std::string label = declared ? *declared : path::deletingExtension(path::lastComponent(plist));
    if (BundleID::isApple(label)) return std::nullopt;

    StartupItem made;
    made.program = LaunchPlist::program(job);
    std::optional<std::string> resolved;
    // Only the resolved path is searched for the application; `program` keeps the text of the
    // property list.
    if (made.program) resolved = resolvedProgram(*made.program);
    if (resolved) made.programApp = enclosingApp(*resolved);
    std::string plistPath = path::plain(plist);

    made.id = std::string(rawValue(kind)) + ":" + plistPath;
    made.kind = kind;
    made.source = StartupSource::launchJob;
    made.label = label;
    made.name =
        made.programApp ? path::deletingExtension(path::lastComponent(*made.programApp)) : label;
    made.url = plistPath;
    made.owner = owner(label, job, resolved, folder, owners);
    LaunchJobSchedule schedule = LaunchJobSchedule::of(job);
    made.runAtLoad = schedule.runAtLoad;
    made.keepAlive = schedule.keepAlive;
    made.startInterval = schedule.startInterval;
    made.hasCalendar = schedule.hasCalendar;
    // A "Disabled" that is no boolean counts as not disabled.
    if (const platform::PropertyList* disabled = job.value("Disabled"))
        made.disabledInPlist = disabled->boolean().value_or(false);
    auto isSkipped = [this](std::string_view p) { return env.isSkipped(p); };
    made.isBroken = LaunchPlist::isProgramMissing(job, env.systemRoot, isSkipped);
    // Comes after the other fields because the rules are handed the item itself.
    made.toggleBlock = StartupToggleRules::toggleBlock(made, env.home, env.systemRoot);
    return made;
}

// The leading "~/" or "/" is cut so that the rest can be put below the new root. With the system
// root "/Volumes/Test", "/usr/bin/tool" becomes "/Volumes/Test/usr/bin/tool", and "~/bin/tool"
// goes below the home. Anything else, a bare "tool" or "~other/tool" included, is taken as
// relative to the system root.
std::string StartupScanner::resolvedProgram(const std::string& program) const {
    if (program == "~") return path::plain(env.home);
    if (program.starts_with("~/")) return path::plain(path::appending(env.home, program.substr(2)));
    if (program.starts_with("/"))
        return path::plain(path::appending(env.systemRoot, program.substr(1)));
    return path::plain(path::appending(env.systemRoot, program));
}

// The first source that answers wins: the identifiers the job declares, the Homebrew prefix, an
// inventory application around the program, the owner resolver, and last the bundle read from
// disk. Changing the order changes the owner shown where sources disagree.
std::optional<StartupOwner> StartupScanner::owner(const std::string& label,
                                                  const platform::PropertyList& job,
                                                  const std::optional<std::string>& resolved,
                                                  const std::string& folder,
                                                  const OwnerResolver& owners) const {
    // Identifiers without a known application are passed over, so a later one may still name the
    // owner.
    for (const std::string& bundleID : associatedBundleIDs(job))
        if (std::optional<InstalledApp> app = owners.app(bundleID)) return StartupOwner::of(*app);
    if (label.starts_with("homebrew.mxcl."))
        return StartupOwner{"Homebrew", std::nullopt, std::nullopt, false};

    std::optional<std::string> candidate = outermostApp(resolved);
    if (candidate)
        for (const InstalledApp& app : env.inventory.apps())
            if (app.id() == path::plain(*candidate)) return StartupOwner::of(app);

    // The resolver is asked about a path made of the folder and the label, without ".plist", so it
    // judges the label even when the file is named differently.
    OwnerDecision decision = decided(owners.owner(path::appending(folder, label), folder));
    // An empty optional is an answer as well and ends the search with no owner; only
    // `std::monostate` goes on to the bundle below.
    if (auto* made = std::get_if<std::optional<StartupOwner>>(&decision)) return *made;

    // Reached with a candidate that matched nothing in the inventory, so the bundle itself is
    // read.
    if (candidate)
        if (std::optional<InstalledApp> app = InstalledApp::read(*candidate, false))
            return StartupOwner::of(*app);
    return std::nullopt;
}

StartupScanner::OwnerDecision StartupScanner::decided(const std::optional<FolderOwner>& found) {
    if (!found) return std::monostate{};
    switch (found->kind()) {
        case FolderOwner::Kind::app:
            return StartupOwner::of(*found->asApp());
        case FolderOwner::Kind::vendor: {
            const Vendor& vendor = *found->asVendor();
            std::optional<std::string> first;
            // A maker may have several applications; the first lends its path, and a maker without
            // one has no path.
            if (!vendor.apps.empty()) first = vendor.apps.front().url;
            return StartupOwner{vendor.name, first, std::nullopt, false};
        }
        case FolderOwner::Kind::removed: {
            const FolderOwner::Removed& removed = *found->asRemoved();
            if (!removed.isConfirmed) return std::monostate{};
            return StartupOwner{removed.name, std::nullopt, removed.bundleID,
                                !removed.olderVersionOf};
        }
        case FolderOwner::Kind::shared:
            return StartupOwner{*found->componentName(), std::nullopt, std::nullopt, false};
        case FolderOwner::Kind::developerTool:
            return StartupOwner{*found->toolName(), std::nullopt, std::nullopt, false};
        case FolderOwner::Kind::macOS:
            // The type is spelled out to give a decision without an owner, as opposed to the
            // undecided `std::monostate`.
            return std::optional<StartupOwner>();
    }
    return std::monostate{};
}

std::optional<std::string> StartupScanner::enclosingApp(std::string_view p) {
    std::size_t at = p.rfind(".app/");
    // A path that merely ends in ".app" has no slash after it, so "/Applications/A.app" is not
    // inside itself and gives none.
    if (at == std::string_view::npos) return std::nullopt;
    return std::string(p.substr(0, at)) + ".app";
}

// Labels are not compared here, so an application that is both a login item and found elsewhere is
// listed twice.
std::vector<StartupItem> StartupScanner::legacyItems() const {
    std::vector<StartupItem> found;
    for (const std::string& file : legacyLoginItems) found.push_back(legacyItem(file));
    return found;
}

StartupItem StartupScanner::legacyItem(const std::string& file) const {
    std::optional<InstalledApp> app;
    // Other files are never read as bundles. They, and an application that cannot be read, get
    // their name from the file and have no label, so launchd's state is not read for them.
    if (path::extension(file) == "app") app = InstalledApp::read(file, false);
    StartupItem made;
    made.id = "loginItem:legacy:" + path::plain(file);
    made.kind = StartupKind::loginItem;
    made.source = StartupSource::legacyLoginItem;
    made.url = file;
    if (app) {
        made.label = app->bundleID;
        made.name = app->name;
        made.programApp = app->url;
        made.owner = StartupOwner::of(*app);
    } else {
        made.name = path::deletingExtension(path::lastComponent(file));
    }
    made.runAtLoad = true;
    // Broken means that the listed file itself is gone; no program inside it is checked.
    made.isBroken = !FileSystem::exists(file);
    made.toggleBlock = StartupToggleBlock::systemSettings;
    return made;
}

}  // namespace lumora::engine
