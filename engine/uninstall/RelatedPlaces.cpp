// The folders the related-files search looks into, with the labels shown for what it finds.
#include <array>

#include "engine/uninstall/RelatedFilesFinder.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

// One row of the table: inSystem chooses the Library folder that relative is appended to, while
// label is fixed text that does not follow the actual home or system root.
struct PlaceEntry {
    bool inSystem;
    std::string_view relative;
    std::string_view label;
    bool privileged, byName, launchJobs, groupContainers, diagnostics;
};

// All five capitals are the same true; only the column gives a flag its meaning, so a letter in
// the wrong column still compiles and sets another flag.
constexpr bool P = true, N = true, L = true, G = true, D = true, o = false;

// The order is the search order, user folders before system ones, and the order of the results.
// The array size must follow the number of rows: too small fails to compile, too large leaves
// empty entries. System Caches, unlike the user's, is not matched by name.
constexpr std::array<PlaceEntry, 22> placeTable = {{
    {false, "Application Support", "~/Library/Application Support", o, N, o, o, o},
    {false, "Caches", "~/Library/Caches", o, N, o, o, o},
    {false, "Containers", "~/Library/Containers", o, o, o, o, o},
    {false, "Group Containers", "~/Library/Group Containers", o, o, o, G, o},
    {false, "Preferences", "~/Library/Preferences", o, o, o, o, o},
    {false, "Preferences/ByHost", "~/Library/Preferences/ByHost", o, o, o, o, o},
    {false, "Saved Application State", "~/Library/Saved Application State", o, o, o, o, o},
    {false, "Logs", "~/Library/Logs", o, N, o, o, o},
    {false, "Logs/DiagnosticReports", "~/Library/Logs/DiagnosticReports", o, o, o, o, D},
    {false, "HTTPStorages", "~/Library/HTTPStorages", o, o, o, o, o},
    {false, "WebKit", "~/Library/WebKit", o, o, o, o, o},
    {false, "Cookies", "~/Library/Cookies", o, o, o, o, o},
    {false, "Application Scripts", "~/Library/Application Scripts", o, o, o, o, o},
    {false, "LaunchAgents", "~/Library/LaunchAgents", o, o, L, o, o},
    {true, "Application Support", "/Library/Application Support", P, N, o, o, o},
    {true, "Caches", "/Library/Caches", P, o, o, o, o},
    {true, "Preferences", "/Library/Preferences", P, o, o, o, o},
    {true, "Logs", "/Library/Logs", P, N, o, o, o},
    {true, "Logs/DiagnosticReports", "/Library/Logs/DiagnosticReports", P, o, o, o, D},
    {true, "LaunchAgents", "/Library/LaunchAgents", P, o, L, o, o},
    {true, "LaunchDaemons", "/Library/LaunchDaemons", P, o, L, o, o},
    {true, "PrivilegedHelperTools", "/Library/PrivilegedHelperTools", P, o, o, o, o},
}};

}  // namespace

// Both roots are parameters, so the same table serves any pair of folders: a system root of "/"
// gives "/Library/Caches". Nothing here checks that a folder exists.
std::vector<RelatedFilesFinder::Place> RelatedFilesFinder::places(const std::string& home,
                                                                  const std::string& systemRoot) {
    std::string userLibrary = path::appending(path::plain(home), "Library");
    std::string systemLibrary = path::appending(path::plain(systemRoot), "Library");
    std::vector<Place> list;
    list.reserve(placeTable.size());
    // Place is filled by position, so these values must keep the order of its fields; swapped
    // flags would compile unnoticed.
    for (const PlaceEntry& e : placeTable)
        list.push_back(Place{path::appending(e.inSystem ? systemLibrary : userLibrary, e.relative),
                             std::string(e.label), e.privileged, e.byName, e.launchJobs,
                             e.groupContainers, e.diagnostics});
    return list;
}

}  // namespace lumora::engine
