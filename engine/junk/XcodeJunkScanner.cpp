/*
 * Collects developer data from fixed places under the user's Library into one category.
 * folderGroup() gives a folder with one child entry per item, singleFolder() measures a place as a
 * whole, and simulatorGroup() lists the device folders of the simulators that the injected source
 * reports. Each returns nothing when its place is missing or yields no entry, and scan() adds only
 * what came back. The steps run one after another with copies of the same stop token, so a stop
 * request also reaches the steps not yet started.
 */
#include "engine/junk/XcodeJunkScanner.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/FileSystem.h"
#include "engine/core/Localization.h"
#include "engine/process/Shell.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

constexpr std::array<std::string_view, 5> deviceSupportPlatforms{"iOS", "watchOS", "tvOS",
                                                                 "visionOS", "macOS"};

JunkEntry folderEntry(const std::string& url, std::string title, std::int64_t size, bool isGray) {
    JunkEntry entry;
    entry.url = url;
    entry.title = std::move(title);
    entry.size = size;
    entry.kind = JunkEntryKind::folder();
    entry.isGray = isGray;
    return entry;
}

// A place measured as a whole.
std::optional<JunkEntry> singleFolder(const std::string& folder, const std::string& title,
                                      const ScanEnvironment& env, std::stop_token stop,
                                      const TaskContext& context) {
    if (!FileSystem::exists(folder, context) || env.isExcluded(folder)) return std::nullopt;
    std::int64_t size = FileSystem::size(folder, std::move(stop), context);
    // A size of 0 counts as nothing found, so an empty folder gives no entry.
    if (size < 1) return std::nullopt;
    return folderEntry(folder, title, size, false);
}

}  // namespace

// The default source asks Shell; the other constructor accepts any source, so the simulator group
// can be fed without running that query.
XcodeJunkScanner::XcodeJunkScanner()
    : XcodeJunkScanner([](std::stop_token stop) { return Shell::unavailableSimulators(stop); }) {}

XcodeJunkScanner::XcodeJunkScanner(SimulatorSource unavailableSimulators)
    : unavailableSimulators_(std::move(unavailableSimulators)) {}

JunkCategory XcodeJunkScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                    const TaskContext& context) const {
    const std::string developer = path::appending(env.userLibrary(), "Developer");
    const std::string tools = path::appending(developer, "Xcode");
    std::vector<JunkEntry> entries;
    // Takes the optional by value so that a found entry can be moved into the list; an empty one
    // leaves the list unchanged.
    auto add = [&entries](std::optional<JunkEntry> entry) {
        if (entry) entries.push_back(std::move(*entry));
    };

    add(folderGroup(path::appending(tools, "DerivedData"), "DerivedData", false, env, stop,
                    context));
    for (std::string_view platform : deviceSupportPlatforms) {
        // "iOS" gives "iOS DeviceSupport", which serves both as the folder's name on disk and as
        // the group's title, so the space matters.
        std::string name = std::string(platform) + " DeviceSupport";
        add(folderGroup(path::appending(tools, name), name, false, env, stop, context));
    }
    // The one group here asked for as gray; folderGroup() passes the flag to the folder's entry
    // and to each child.
    add(folderGroup(path::appending(tools, "Archives"), "Archives", true, env, stop, context));
    add(singleFolder(path::appending(tools, "UserData/Previews"),
                     Localization::text("Кэши Previews"), env, stop, context));
    add(singleFolder(path::appending(developer, "CoreSimulator/Caches"),
                     Localization::text("Кэши симуляторов"), env, stop, context));
    add(singleFolder(path::appending(env.userLibrary(), "Caches/com.apple.dt.Xcode"),
                     Localization::text("Кэш инструментов разработчика"), env, stop, context));
    add(simulatorGroup(env, stop, context));
    return JunkCategory(category(), std::move(entries));
}

std::optional<JunkEntry> XcodeJunkScanner::folderGroup(const std::string& folder,
                                                       const std::string& title, bool isGray,
                                                       const ScanEnvironment& env,
                                                       std::stop_token stop,
                                                       const TaskContext& context) {
    if (!FileSystem::exists(folder, context) || env.isExcluded(folder)) return std::nullopt;
    std::vector<std::string> children;
    // Each child is tested by itself, since a folder that is not excluded may hold one that is.
    // Dropping it here keeps it out of the measurement as well as the list.
    for (std::string& child : FileSystem::children(folder, false, context))
        if (!env.isExcluded(child)) children.push_back(std::move(child));
    std::unordered_map<std::string, std::int64_t> sizes =
        FileSystem::sizes(children, std::move(stop), context);

    std::vector<JunkEntry> found;
    for (const std::string& child : children) {
        auto size = sizes.find(child);
        // No measured size is treated like 0 bytes: the child is left out.
        if (size == sizes.end() || size->second < 1) continue;
        found.push_back(folderEntry(child, path::lastComponent(child), size->second, isGray));
    }
    // When every child has dropped out the folder is left out too, so no group without children is
    // returned.
    if (found.empty()) return std::nullopt;
    sortBySize(found);
    return folderEntry(folder, title, 0, isGray).withChildren(std::move(found));
}

std::optional<JunkEntry> XcodeJunkScanner::simulatorGroup(const ScanEnvironment& env,
                                                          std::stop_token stop,
                                                          const TaskContext& context) const {
    const std::string devices =
        path::appending(env.userLibrary(), "Developer/CoreSimulator/Devices");
    // Stop is tested before the source is called, so a scan already cancelled does not begin that
    // query.
    if (!FileSystem::isDirectory(devices, context) || stop.stop_requested()) return std::nullopt;

    // A device's folder holds its data folder; only devices of this folder are the user's. A
    // data path directly in the folder would make the whole folder one device's.
    std::vector<std::pair<Simulator, std::string>> kept;
    for (Simulator& simulator : unavailableSimulators_(stop)) {
        // A data path "<devices>/A/data" gives "<devices>/A", which is kept; "<devices>/data"
        // gives the devices folder itself, which is not inside itself and is dropped.
        std::string deviceFolder = path::parent(path::plain(simulator.dataPath));
        if (path::isInside(deviceFolder, devices))
            kept.emplace_back(std::move(simulator), std::move(deviceFolder));
    }
    std::vector<std::string> folders;
    for (const auto& [simulator, folder] : kept) folders.push_back(folder);
    // The token's last use here, so it can be moved; the source above was given a copy.
    std::unordered_map<std::string, std::int64_t> sizes =
        FileSystem::sizes(folders, std::move(stop), context);

    std::vector<JunkEntry> children;
    for (const auto& [simulator, folder] : kept) {
        auto size = sizes.find(folder);
        // A device with no measured size, or with 0 bytes, stays in the list with size 0, whereas
        // folderGroup() drops such children.
        JunkEntry entry =
            folderEntry(folder, simulator.name, size == sizes.end() ? 0 : size->second, false);
        // The device is to be deleted by its identifier rather than as a plain folder, so this
        // replaces the action the entry was made with.
        entry.action = CleanAction::deleteSimulator(simulator.udid);
        children.push_back(std::move(entry));
    }
    if (children.empty()) return std::nullopt;
    sortBySize(children);
    // The path is the folder that holds the devices, while the children are only those the source
    // reported.
    return folderEntry(devices, Localization::text("Недоступные симуляторы"), 0, false)
        .withChildren(std::move(children));
}

}  // namespace lumora::engine
