// The whole junk scan, the engine over its ten default scanners, on a Mac-like home and root
// with something to find in every category.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "JunkFixture.h"
#include "RenderedFindings.h"
#include "engine/junk/JunkScanEngine.h"

namespace lumora::engine {
namespace {

using testing::JunkFixture;
using testing::rendered;

// Checks every level: each entry's children first, then the list itself. An empty list counts as
// sorted, which ends the recursion at the leaves.
bool largestFirst(const std::vector<JunkEntry>& entries) {
    for (const JunkEntry& e : entries)
        if (!largestFirst(e.children)) return false;
    // The comparison is strict, so equal sizes may stand in any order: 3, 3, 1 passes and 1, 3
    // fails.
    return std::is_sorted(entries.begin(), entries.end(),
                          [](const JunkEntry& a, const JunkEntry& b) { return a.size > b.size; });
}

// The expected findings of one category as text, to be compared with what rendered() makes of the
// scan's result.
struct Expected {
    JunkCategoryID category;
    // Each string is one top-level entry: title, kind in brackets, size, marks and path, with each
    // child on a line of its own, indented by two spaces. Plain order keeps the text stable when
    // sizes tie, so it says nothing about the order in which the scan returned them.
    std::vector<std::string> entries;  // in plain order, children in plain order below each
};

// What a person sees after a scan of the fixture. The caches and logs of Gone Tool are left to
// the leftovers; what only installed applications' helpers keep (net.acmehelper.daemon,
// org.np-helper.agent) is reported nowhere; the launch jobs of Gone Tool, broken as they are,
// stay in the earlier after-removal category.
const std::vector<Expected>& expectedScan() {
    // A group's size is the sum of its children: Developer Tools has 2b + 1b + 1b + 3b = 7b. The
    // path of a group named after an application is made up from the folder of its largest child
    // and the title. For Web Browser the 2b GPUCache decides, which gives "Web Browser/Web
    // Browser"; no such folder has to exist. The Xcode groups differ in that their paths are the
    // real parent folders. An entry without children shows its own path.
    static const std::vector<Expected> table = {
        {JunkCategoryID::userCaches,
         {"Acme Editor [app com.acme.editor] 4b quit:Acme Editor owner:com.acme.editor "
          "~/Library/Caches/Acme Editor\n"
          "  com.acme.editor [folder] 3b quit:Acme Editor owner:com.acme.editor "
          "~/Library/Caches/com.acme.editor\n"
          "  com.acme.editor.launcher [folder] 1b quit:Acme Editor owner:com.acme.editor "
          "~/Library/Caches/com.acme.editor.launcher",
          "Acme [vendor Acme] 1b owner:com.acme.updater ~/Library/Caches/com.acme.updater",
          "Developer Tools [tools] 7b ~/.npm/Developer Tools\n"
          "  Homebrew [folder] 2b ~/Library/Caches/Homebrew\n"
          "  pip [folder] 1b gray ~/Library/Caches/pip\n"
          "  ~/.m2/repository [folder] 1b gray ~/.m2/repository\n"
          "  ~/.npm/_cacache [folder] 3b ~/.npm/_cacache",
          "Notes Plus [app com.notesplus.mac] 1b owner:com.notesplus.mac "
          "~/Library/Caches/com.notesplus.mac",
          "Photo Studio [app io.studio.photo] 1b owner:io.studio.photo "
          "~/Library/Caches/io.studio.photo.renderer"}},
        {JunkCategoryID::appCaches,
         {"Acme Editor [app com.acme.editor] 3b quit:Acme Editor owner:com.acme.editor "
          "~/Library/Containers/com.acme.editor.share/Data/Library/Acme Editor\n"
          "  com.acme.editor.share/Caches [folder] 2b quit:Acme Editor owner:com.acme.editor "
          "~/Library/Containers/com.acme.editor.share/Data/Library/Caches\n"
          "  com.acme.editor.share/tmp [folder] 1b quit:Acme Editor owner:com.acme.editor "
          "~/Library/Containers/com.acme.editor.share/Data/tmp",
          "Acme [vendor Acme] 3b ~/Library/Group Containers/group.com.acme.suite/Library/Caches",
          "Web Browser [app org.web.browser] 3b owner:org.web.browser "
          "~/Library/Application Support/Web Browser/Web Browser\n"
          "  Service Worker/CacheStorage [folder] 1b gray owner:org.web.browser "
          "~/Library/Application Support/Web Browser/Default/Service Worker/CacheStorage\n"
          "  Web Browser/GPUCache [folder] 2b owner:org.web.browser "
          "~/Library/Application Support/Web Browser/GPUCache",
          "com.apple.Notes/Logs [system] 1b gray "
          "~/Library/Containers/com.apple.Notes/Data/Library/Logs"}},
        {JunkCategoryID::installers,
         {"Other.mpkg [file] 2b gray ~/Downloads/Apps/Other.mpkg",
          "Setup.DMG [file] 3b ~/Downloads/Setup.DMG",
          "Tool.pkg [file] 1b gray ~/Desktop/Tool.pkg"}},
        {JunkCategoryID::xcode,
         {"Archives [folder] 1b gray ~/Library/Developer/Xcode/Archives\n"
          "  2024-01-02 [folder] 1b gray ~/Library/Developer/Xcode/Archives/2024-01-02",
          "DerivedData [folder] 4b ~/Library/Developer/Xcode/DerivedData\n"
          "  ProjectA-abcdef [folder] 3b ~/Library/Developer/Xcode/DerivedData/ProjectA-abcdef\n"
          "  ProjectB-fedcba [folder] 1b ~/Library/Developer/Xcode/DerivedData/ProjectB-fedcba",
          "iOS DeviceSupport [folder] 2b ~/Library/Developer/Xcode/iOS DeviceSupport\n"
          "  17.0 (21A329) [folder] 2b ~/Library/Developer/Xcode/iOS DeviceSupport/17.0 (21A329)",
          "Кэш инструментов разработчика [folder] 3b ~/Library/Caches/com.apple.dt.Xcode",
          "Кэши Previews [folder] 2b ~/Library/Developer/Xcode/UserData/Previews",
          "Кэши симуляторов [folder] 1b ~/Library/Developer/CoreSimulator/Caches",
          "Недоступные симуляторы [folder] 2b ~/Library/Developer/CoreSimulator/Devices\n"
          "  iPhone 8 [folder] 2b simulator:1111-AAAA "
          "~/Library/Developer/CoreSimulator/Devices/1111-AAAA"}},
        {JunkCategoryID::userLogs,
         {"Acme Editor [app com.acme.editor] 1b quit:Acme Editor owner:com.acme.editor "
          "~/Library/Logs/Acme Editor"}},
        {JunkCategoryID::leftovers,
         {"Gone Tool [folder] 4b ~/Library/Application Support/Gone Tool\n"
          "  Gone Tool [folder] 1b gray ~/Library/Application Support/Gone Tool\n"
          "  com.gonetool.app [folder] 1b gray ~/Library/Containers/com.gonetool.app\n"
          "  com.gonetool.app [folder] 1b ~/Library/Caches/com.gonetool.app\n"
          "  com.gonetool.app.plist [file] 1b ~/Library/Preferences/com.gonetool.app.plist",
          "com.gonetool.app [file] 1b ~/Library/Logs/com.gonetool.app.log",
          "org.oldvendor.thing [folder] 2b gray ~/Library/Application Support/org.oldvendor.thing\n"
          "  org.oldvendor.thing [folder] 1b gray "
          "~/Library/Application Support/org.oldvendor.thing\n"
          "  org.oldvendor.thing.savedState [folder] 1b gray "
          "~/Library/Saved Application State/org.oldvendor.thing.savedState"}},
        {JunkCategoryID::afterRemoval,
         {"Gone Tool [folder] 4b root ~/Library/Application Scripts/Gone Tool\n"
          "  com.gonetool.app [folder] 2b ~/Library/Application Scripts/com.gonetool.app\n"
          "  com.gonetool.app.agent.plist [file] 1b unload:com.gonetool.app.agent "
          "~/Library/LaunchAgents/com.gonetool.app.agent.plist\n"
          "  com.gonetool.app.helper.plist [file] 1b root unload:com.gonetool.app.helper "
          "/Library/LaunchDaemons/com.gonetool.app.helper.plist"}},
        {JunkCategoryID::systemLogs,
         {"Acme Paint [app com.acme.paint] 1b root owner:com.acme.paint "
          "/Library/Logs/Acme Paint Installer",
          "Photo Studio [app io.studio.photo] 2b root owner:io.studio.photo "
          "/Library/Logs/io.studio.photo.log"}},
        {JunkCategoryID::systemCaches,
         {"Acme Paint [app com.acme.paint] 2b root owner:com.acme.paint "
          "/Library/Caches/com.acme.paint",
          "org.oldvendor.thing [folder] 1b root owner:org.oldvendor.thing "
          "/Library/Caches/org.oldvendor.thing"}},
        {JunkCategoryID::brokenLoginItems,
         {"com.stale.sync [file] 1b unload:com.stale.sync "
          "~/Library/LaunchAgents/com.stale.sync.plist",
          "org.oldvendor.thing.helper [file] 1b root "
          "/Library/LaunchDaemons/org.oldvendor.thing.helper.plist"}},
    };
    // The table is static, built on the first call and kept until the program ends, so the
    // returned reference stays valid.
    return table;
}

TEST(FullJunkScanTest, EveryCategoryWithItsEntriesOwnersAndMarks) {
    // Owns the tree that is scanned, so it has to outlive both the scan and the rendering, which
    // needs it as well.
    JunkFixture fixture;
    // These scanners are made with the fixture's sources, unlike the shared default list used in
    // the test below.
    JunkScanEngine engine(JunkScanEngine::defaultScanners(fixture.sources()));
    std::mutex mutex;
    std::vector<JunkCategoryID> started;
    std::vector<JunkCategory> categories =
        engine.scan(fixture.environment(), [&](const JunkScanEngine::Progress& p) {
            // Guards the list in case progress is reported from more than one thread. It is read
            // without the lock further down, once scan() has returned.
            std::lock_guard lock(mutex);
            // Progress may come without a running category, and several times for the same one.
            // Reports of A, A, none, A, B are recorded as A, B, while a return to A after B would
            // be recorded again and fail the comparison below.
            if (p.running && (started.empty() || started.back() != *p.running))
                started.push_back(*p.running);
        });

    // The scanners run in category order, so a path two of them find stays in the earlier.
    EXPECT_EQ(started,
              std::vector<JunkCategoryID>(allJunkCategoryIDs.begin(), allJunkCategoryIDs.end()));
    // The map points into categories, so that vector must not be changed or moved while the map is
    // in use.
    std::map<JunkCategoryID, const JunkCategory*> byID;
    for (const JunkCategory& c : categories) byID[c.id] = &c;
    // Categories with the same id would share one slot, so a full count means that none came twice
    // in place of another.
    EXPECT_EQ(byID.size(), allJunkCategoryIDs.size());
    // The result is ordered by total size and not by the order of running. A category's position
    // therefore depends on the findings, and the loop below looks it up by id.
    EXPECT_TRUE(std::is_sorted(categories.begin(), categories.end(),
                               [](const JunkCategory& a, const JunkCategory& b) {
                                   return a.totalSize() > b.totalSize();
                               }));
    for (const Expected& expected : expectedScan()) {
        // Adds the category's name to any failure inside the loop, since the checks are the same
        // for each one.
        SCOPED_TRACE(std::string(rawValue(expected.category)));
        auto found = byID.find(expected.category);
        if (found == byID.end()) {
            // Records the failure and goes on with the next category. Going further with this one
            // would dereference the end of the map.
            ADD_FAILURE() << "category missing";
            continue;
        }
        // Has to be checked on its own, because the text compared next is in plain order and would
        // hide a wrong order by size.
        EXPECT_TRUE(largestFirst(found->second->entries));
        // One comparison covers titles, sizes, owners, marks and paths. In the table a group is
        // gray only when all its children are: org.oldvendor.thing has two gray ones and is
        // marked, Web Browser has one of two and is not. A single child is enough for root, as
        // with Gone Tool after removal, where one of the three launch files and folders lies
        // outside the home.
        EXPECT_EQ(rendered(*found->second, fixture), expected.entries);
    }
}

TEST(FullJunkScanTest, DefaultScannersFillTheCategoriesInOrder) {
    const auto& scanners = JunkScanEngine::defaultScanners();
    // Stops the test when the lengths differ, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(scanners.size(), allJunkCategoryIDs.size());
    // Position matters here: the scan runs in this order, and a path found twice stays with the
    // earlier category. A new scanner has to go in the same place as its id.
    for (std::size_t i = 0; i < scanners.size(); ++i)
        EXPECT_EQ(scanners[i]->category(), allJunkCategoryIDs[i]) << i;
    // Comparing addresses shows that a second call without sources returns the same list and does
    // not build another.
    EXPECT_EQ(&JunkScanEngine::defaultScanners(), &scanners);
}

}  // namespace
}  // namespace lumora::engine
