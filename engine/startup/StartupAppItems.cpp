// The startup items applications carry inside their bundles: helper applications in
// Contents/Library/LoginItems, launch agents and daemons in Contents/Library/LaunchAgents and
// LaunchDaemons. Only System Settings switches them; nothing here is tested for existence.
#include <array>
#include <utility>

#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/records/LaunchPlist.h"
#include "engine/startup/LaunchJobSchedule.h"
#include "engine/startup/StartupScanner.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

// Whether the label was not met before in this scan; it is met from now on.
bool firstOf(std::unordered_set<std::string>& labels, const std::string& label) {
    // Labels are stored lower-cased, so "com.Acme.Sync" is refused after "com.acme.sync". The
    // insertion itself is the test, so asking twice about one label answers true, then false.
    return labels.insert(platform::text::lower(label)).second;
}

// Fills what helpers and bundled jobs have in common; the callers add the label, name, program and
// start conditions. The identifier is built from the plain path, while `url` keeps the entry as it
// was listed.
StartupItem insideApp(const std::string& entry, StartupSource source, const InstalledApp& app) {
    StartupItem made;
    made.id = "loginItem:" + path::plain(entry);
    made.kind = StartupKind::loginItem;
    made.source = source;
    made.url = entry;
    made.owner = StartupOwner::of(app);
    made.toggleBlock = StartupToggleBlock::systemSettings;
    return made;
}

std::optional<StartupItem> helperApp(const std::string& entry, const InstalledApp& app,
                                     std::unordered_set<std::string>& labels) {
    if (path::extension(entry) != "app") return std::nullopt;
    std::optional<InstalledApp> helper = InstalledApp::read(entry, false);
    // The bundle has to be read first, since its identifier serves as the label; a helper whose
    // label is already taken gives no item.
    if (!helper || !firstOf(labels, helper->bundleID)) return std::nullopt;
    StartupItem made = insideApp(entry, StartupSource::appLoginItem, app);
    made.label = helper->bundleID;
    made.name = helper->name;
    made.programApp = entry;
    made.runAtLoad = true;
    return made;
}

std::optional<StartupItem> bundledJob(const std::string& entry, StartupSource source,
                                      const InstalledApp& app,
                                      std::unordered_set<std::string>& labels) {
    if (path::extension(entry) != "plist") return std::nullopt;
    std::optional<platform::PropertyList> job = PropertyListFile::dictionary(entry);
    // Unlike a file in a launch-job folder, one that cannot be read or holds no keys gives no item
    // here.
    if (!job || job->keys()->empty()) return std::nullopt;
    const platform::PropertyList* labelValue = job->value("Label");
    const std::string* label = labelValue ? labelValue->string() : nullptr;
    // `firstOf` stands last because it also claims the label: a job refused for another reason
    // must not take a label that no item then carries.
    if (label == nullptr || BundleID::isApple(*label) || !firstOf(labels, *label))
        return std::nullopt;

    StartupItem made = insideApp(entry, source, app);
    made.label = *label;
    const platform::PropertyList* bundleProgram = job->value("BundleProgram");
    // "BundleProgram" is relative to the bundle and wins over the other program keys:
    // "Contents/MacOS/sync" in "/Applications/Foo.app" gives
    // "/Applications/Foo.app/Contents/MacOS/sync".
    if (bundleProgram && bundleProgram->string())
        made.program = path::plain(app.url) + "/" + *bundleProgram->string();
    else
        made.program = LaunchPlist::program(*job);
    // The innermost bundle gives the name: a program in
    // "/Applications/Foo.app/Contents/Helpers/Bar.app/Contents/MacOS/" is shown as "Bar". A
    // program outside any bundle leaves the label as the name and the carrying application as
    // `programApp`.
    std::optional<std::string> programApp =
        made.program ? StartupScanner::enclosingApp(*made.program) : std::nullopt;
    made.name = programApp ? path::deletingExtension(path::lastComponent(*programApp)) : *label;
    made.programApp = programApp ? *programApp : app.url;
    LaunchJobSchedule schedule = LaunchJobSchedule::of(*job);
    made.runAtLoad = schedule.runAtLoad;
    made.keepAlive = schedule.keepAlive;
    made.startInterval = schedule.startInterval;
    made.hasCalendar = schedule.hasCalendar;
    return made;
}

}  // namespace

// Within one application login items are read before agents, and agents before daemons. All share
// `labels`, so when two entries declare the same label the one read first is kept. The set must
// already hold the labels of the launch-job folders, or their jobs would appear a second time.
std::vector<StartupItem> StartupScanner::appItems(std::unordered_set<std::string>& labels) const {
    static constexpr std::array<std::pair<const char*, StartupSource>, 2> jobFolders = {{
        {"LaunchAgents", StartupSource::appAgent},
        {"LaunchDaemons", StartupSource::appDaemon},
    }};
    std::vector<StartupItem> found;
    for (const InstalledApp& app : env.inventory.apps()) {
        if (app.isSystem) continue;
        std::string library = path::appending(path::appending(app.url, "Contents"), "Library");
        for (const std::string& entry :
             FileSystem::children(path::appending(library, "LoginItems"), false))
            if (auto made = helperApp(entry, app, labels)) found.push_back(std::move(*made));
        for (const auto& [name, source] : jobFolders)
            for (const std::string& entry :
                 FileSystem::children(path::appending(library, name), false))
                if (auto made = bundledJob(entry, source, app, labels))
                    found.push_back(std::move(*made));
    }
    return found;
}

}  // namespace lumora::engine
