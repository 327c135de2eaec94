// A Mac-like root and home with something to find in every junk category, beside the installed
// applications whose own items must never be taken for the remains of removed ones.
//
//   JunkFixture fixture;
//   JunkScanEngine engine(JunkScanEngine::defaultScanners(fixture.sources()));
//   auto categories = engine.scan(fixture.environment(), [](const auto&) {});
//
// Installed: Acme Editor (running; a login item, a share extension, a privileged tool and two
// application groups of its own), Acme Paint (so Acme is a maker of two), Photo Studio (an XPC
// service, an updater agent), Notes Plus (a helper with an unrelated identifier) and Web Browser
// (caches inside its support folder). Removed: Gone Tool, which the rules know (and wrongly give
// some of the installed applications' items too), and org.oldvendor.thing, known only by name.
// Every file is a whole number of 4 KiB blocks, and the sizes differ wherever an order by size
// must not depend on the order a folder lists in.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/apps/ScanEnvironment.h"
#include "engine/junk/JunkScanEngine.h"
#include "engine/rules/Database.h"
#include "engine/uninstall/UninstallFixtures.h"
#include "support/MacTree.h"

namespace lumora::engine::testing {

class JunkFixture {
  public:
    static constexpr std::size_t block = 4096;
    static constexpr const char* ownBundleID = "com.zelto.Lumora";

    JunkFixture();
    JunkFixture(const JunkFixture&) = delete;
    JunkFixture& operator=(const JunkFixture&) = delete;

    const lumora::testing::MacTree& mac() const { return mac_; }
    // For tests that add to the tree.
    lumora::testing::MacTree& mac() { return mac_; }
    // Home and root of the tree, its installed applications (read from the bundles), the rules,
    // Acme Editor running, and the program's own identifier.
    ScanEnvironment environment() const;
    // The same with another rules database.
    ScanEnvironment environment(std::shared_ptr<const Database> database) const;
    // One unavailable simulator in the home's device set and one elsewhere; one attached disk
    // image in Downloads; the installed bundles' application groups.
    JunkScanEngine::Sources sources() const;
    const platform::CodeEntitlements& signatures() const { return entitlements_; }
    std::shared_ptr<const Database> rules() const;

    // Absolute paths of items that belong to installed applications, in the Library places the
    // leftover scanners search.
    const std::vector<std::string>& installedItems() const { return installedItems_; }
    // What the removed applications left in those places (absolute paths).
    const std::vector<std::string>& leftovers() const { return leftovers_; }
    // The other files the rules know for Gone Tool (absolute paths).
    const std::vector<std::string>& afterRemoval() const { return afterRemoval_; }

    // A path as a person reads it: "~/..." below the home, "/..." below the root.
    std::string shown(const std::string& path) const;

  private:
    void installApplications();
    void makeInstalledItems();
    void makeRemains();
    void makeCachesAndLogs();
    void makeDeveloperJunk();
    void makeInstallers();
    void makeLaunchJobs();
    // A file of `blocks` blocks, or a folder holding one when the name does not look like a
    // file; the path relative to the side. Answers the item's absolute path.
    std::string item(lumora::testing::MacTree::Side side, const std::string& relative,
                     std::size_t blocks = 1);

    lumora::testing::MacTree mac_;
    uninstall_tests::FakeEntitlements entitlements_;
    std::vector<std::string> installedItems_;
    std::vector<std::string> leftovers_;
    std::vector<std::string> afterRemoval_;
};

}  // namespace lumora::engine::testing
