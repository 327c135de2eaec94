// The names an application bundle declares for itself: its executable, the identifiers of the
// bundles and tools it carries, and its application groups.
#include <algorithm>
#include <array>

#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/uninstall/FootprintResolver.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
using platform::PropertyList;

// Relative to the bundle, and searched one level deep by `appFiles`. The order has no effect on
// the result, since the identifiers found are sorted afterwards.
constexpr std::array<std::string_view, 7> helperFolders = {"Contents/Library/LoginItems",
                                                           "Contents/Library/LaunchServices",
                                                           "Contents/XPCServices",
                                                           "Contents/PlugIns",
                                                           "Contents/Library/SystemExtensions",
                                                           "Contents/Helpers",
                                                           "Contents/Library/Helpers"};

// The identifier an embedded bundle or tool goes by: its declared one, else its name when that
// looks like one.
std::optional<std::string> embeddedIdentifier(const std::string& entry,
                                              const TaskContext& context) {
    // A macOS bundle keeps its Info.plist in Contents, a flat one at its top. The second place is
    // tried only when the first gives no dictionary, not when that dictionary lacks an identifier.
    std::optional<PropertyList> info =
        PropertyListFile::dictionary(path::appending(entry, "Contents/Info.plist"), context);
    if (!info) info = PropertyListFile::dictionary(path::appending(entry, "Info.plist"), context);
    // An empty dictionary, a missing identifier or one that is not a string all fall through to
    // the name below.
    if (info && !info->keys()->empty())
        if (const PropertyList* id = info->value("CFBundleIdentifier"))
            if (const std::string* s = id->string()) return *s;
    // The whole last component is tested, extension included. This is how a bare tool named
    // "com.example.helper", which has no Info.plist beside it, still gets an identifier.
    std::string name = path::lastComponent(entry);
    if (BundleID::looksLikeBundleID(name)) return name;
    return std::nullopt;
}

}  // namespace

// Fills the three parts independently: an unreadable Info.plist leaves the executable unset, yet
// the embedded identifiers and the groups are still collected.
FootprintResolver::AppFiles FootprintResolver::appFiles(
    const std::string& bundle, const platform::CodeEntitlements& signatures,
    const TaskContext& context) {
    AppFiles files;
    if (auto info =
            PropertyListFile::dictionary(path::appending(bundle, "Contents/Info.plist"), context))
        if (const PropertyList* executable = info->value("CFBundleExecutable"))
            if (const std::string* s = executable->string()) files.executable = *s;

    for (std::string_view folder : helperFolders) {
        for (const std::string& entry :
             FileSystem::children(path::appending(bundle, folder), false, context)) {
            std::optional<std::string> id = embeddedIdentifier(entry, context);
            if (!id) continue;
            // Lowered before the Apple test and the sort, so that "com.Example.Helper" and
            // "com.example.helper" end up as one entry.
            std::string lowered = platform::text::lower(*id);
            if (!BundleID::isApple(lowered)) files.embeddedIDs.push_back(std::move(lowered));
        }
    }
    // `unique` drops only neighbouring duplicates, so the sort has to come first. The same helper
    // may well turn up in two of the folders.
    std::sort(files.embeddedIDs.begin(), files.embeddedIDs.end());
    files.embeddedIDs.erase(std::unique(files.embeddedIDs.begin(), files.embeddedIDs.end()),
                            files.embeddedIDs.end());

    PropertyList granted = entitlements(bundle, signatures);
    if (const PropertyList* groups = granted.value(groupsEntitlement)) {
        if (const std::vector<PropertyList>* items = groups->array()) {
            // Gathered apart and moved into the result only after the last item has passed, so the
            // early return below leaves the groups as they were instead of half filled.
            std::vector<std::string> lowered;
            for (const PropertyList& item : *items) {
                const std::string* s = item.string();
                if (!s) return files;  // not an array of strings: no groups at all
                lowered.push_back(platform::text::lower(*s));
            }
            files.groups = std::move(lowered);
        }
    }
    return files;
}

// The answer is a dictionary in either case, so `appFiles` can ask it for a value without checking
// its type first.
platform::PropertyList FootprintResolver::entitlements(
    const std::string& bundle, const platform::CodeEntitlements& signatures) {
    PropertyList granted = signatures.entitlements(bundle);
    if (granted.type() != PropertyList::Type::dictionary)
        return platform::CodeEntitlements::emptyDictionary();
    return granted;
}

}  // namespace lumora::engine
