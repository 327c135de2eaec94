/*
 * Checks how Volume turns mount listings into volumes, sorts them and finds the one that holds a
 * path. The first two tests hand Volume::mounted() a FakeCatalog, which supplies both the mount
 * paths and the facts about each, and compare the volumes that come back by id or as a whole. The
 * ordering and containing tests need no catalog and build their volumes with named(). The last
 * test reads the mounts of the machine it runs on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/records/Volume.h"
#include "support/ListedNames.h"
#include "support/TempTree.h"

namespace engine = lumora::engine;
namespace platform = lumora::platform;
using engine::Volume;
using lumora::testing::TempTree;

namespace {

class FakeCatalog final : public platform::VolumeCatalog {
  public:
    explicit FakeCatalog(std::vector<platform::MountedVolume> volumes)
        : volumes_(std::move(volumes)) {}
    std::vector<platform::ListedMount> mounts() const override {
        std::vector<platform::ListedMount> out;
        // A volume whose resources are nullopt is listed too, so mounted() meets a mount whose
        // facts cannot be read.
        for (const platform::MountedVolume& v : volumes_) out.push_back({v.url, {}});
        return out;
    }
    std::optional<platform::VolumeResources> resources(
        const platform::ListedMount& mount) const override {
        for (const platform::MountedVolume& v : volumes_)
            if (v.url == mount.url) return v.resources;
        return std::nullopt;
    }

  private:
    std::vector<platform::MountedVolume> volumes_;
};

// Leaves isBrowsable, isRemovable, isEjectable, isRootFileSystem and the important-usage capacity
// unset, so a test that sets one of them sees the effect of that fact alone. Passing nullopt makes
// the read-only state unknown, which differs from false.
platform::VolumeResources disk(std::optional<bool> readOnly = false) {
    platform::VolumeResources r;
    r.name = "Disk";
    r.totalCapacity = 1000;
    r.availableCapacity = 400;
    r.isInternal = true;
    r.isReadOnly = readOnly;
    r.isLocal = true;
    return r;
}

std::vector<std::string> ids(const std::vector<Volume>& volumes) {
    std::vector<std::string> out;
    for (const Volume& v : volumes) out.push_back(v.id());
    return out;
}

TEST(VolumeMounted, LeavesOutWhatAUserShouldNotSee) {
    TempTree t;
    std::string backup = t.folder("Backup") + "/";
    // The backup volume has the same facts as the plain one; only this folder, really on disk,
    // tells them apart, hence the temporary tree.
    t.folder("Backup/Backups.backupdb");
    std::string plain = t.folder("Plain") + "/";
    platform::VolumeResources hidden = disk();
    hidden.isBrowsable = false;
    platform::VolumeResources browsable = disk();
    browsable.isBrowsable = true;
    FakeCatalog catalog({
        {"/", disk()},
        {"/Volumes/Unreadable/", std::nullopt},
        {"/Volumes/Hidden/", hidden},
        {"/Volumes/Shown/", browsable},
        {"/Volumes/Image/", disk(true)},
        {"/Volumes/NoFlag/", disk(std::nullopt)},
        {"/Volumes/com.apple.timemachine.localsnapshots/", disk()},
        {"/Volumes/.timemachine/x/", disk()},
        {"/System/Volumes/Data/", disk()},
        {"/System/VolumesX/", disk()},
        {backup, disk()},
        {plain, disk()},
    });
    // Ids drop the trailing slash, except for "/" itself. An unknown read-only flag counts as
    // writable, so NoFlag stays, and "/System/VolumesX" stays because the excluded
    // "/System/Volumes" is matched by whole path components, not as a bare prefix.
    std::vector<std::string> readWrite = {"/", "/Volumes/Shown", "/Volumes/NoFlag",
                                          "/System/VolumesX", t.path("Plain")};
    EXPECT_EQ(ids(Volume::mounted(false, catalog)), readWrite);
    // Asking for read-only volumes adds just Image, in its catalog position; what is hidden or
    // unreadable stays out either way.
    std::vector<std::string> all = {"/",
                                    "/Volumes/Shown",
                                    "/Volumes/Image",
                                    "/Volumes/NoFlag",
                                    "/System/VolumesX",
                                    t.path("Plain")};
    std::vector<Volume> withReadOnly = Volume::mounted(true, catalog);
    EXPECT_EQ(ids(withReadOnly), all);
    EXPECT_TRUE(withReadOnly[2].isReadOnly);
    EXPECT_FALSE(withReadOnly[3].isReadOnly);
    EXPECT_TRUE(Volume::mounted(true, FakeCatalog({})).empty());
}

TEST(VolumeMounted, BuildsEachVolumeFromItsFacts) {
    platform::VolumeResources bare;  // nothing known at all
    platform::VolumeResources important = disk();
    // Takes precedence over the plain available capacity: 700 is expected below, not 400.
    important.availableCapacityForImportantUsage = 700;
    platform::VolumeResources overfull = disk();
    overfull.availableCapacity = 5000;
    platform::VolumeResources rootFlagged = disk();
    rootFlagged.isRootFileSystem = true;
    // Ejectable is kept for "/Volumes/Boot/" but overridden at "/", which is never offered for
    // ejecting.
    rootFlagged.isEjectable = true;
    platform::VolumeResources fixed = disk();
    fixed.isEjectable = false;
    fixed.isRemovable = false;
    platform::VolumeResources removable = disk();
    removable.isRemovable = true;
    platform::VolumeResources share = disk();
    share.isLocal = false;
    // With isInternal unknown the share is expected as not internal, yet still ejectable, because
    // it is not local. The bare volume, whose isLocal is unset, gets neither ejectable nor
    // network.
    share.isInternal = std::nullopt;

    // In the expected values the numbers are total and available capacity; of the flags after
    // them, the first is internal, the second startup, the fourth ejectable and the last network.
    // The bare volume takes its name from the last part of its path and zero for both sizes.
    struct Case {
        const char* url;
        platform::VolumeResources facts;
        Volume expected;
    } cases[] = {
        {"/Volumes/Bare/",
         bare,
         {"/Volumes/Bare/", "Bare", 0, 0, false, false, false, false, false}},
        {"/", important, {"/", "Disk", 1000, 700, true, true, false, false, false}},
        {"/Volumes/Full/",
         overfull,
         {"/Volumes/Full/", "Disk", 1000, 5000, true, false, false, false, false}},
        {"/Volumes/Boot/",
         rootFlagged,
         {"/Volumes/Boot/", "Disk", 1000, 400, true, true, false, true, false}},
        {"/", rootFlagged, {"/", "Disk", 1000, 400, true, true, false, false, false}},
        {"/Volumes/Fixed/",
         fixed,
         {"/Volumes/Fixed/", "Disk", 1000, 400, true, false, false, false, false}},
        {"/Volumes/Stick/",
         removable,
         {"/Volumes/Stick/", "Disk", 1000, 400, true, false, false, true, false}},
        {"/Volumes/Share/",
         share,
         {"/Volumes/Share/", "Disk", 1000, 400, false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<Volume> listed = Volume::mounted(true, FakeCatalog({{c.url, c.facts}}));
        // Stops the test before listed[0] would read an empty vector.
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0], c.expected);
    }
    Volume full = Volume::mounted(true, FakeCatalog({{"/Volumes/Full/", overfull}}))[0];
    // The available 5000 exceeds the total 1000, so the difference of -4000 is clamped to zero.
    EXPECT_EQ(full.usedBytes(), 0);
}

// The default url is shared, so volumes that must be told apart when their names tie need urls of
// their own.
Volume named(std::string name, bool startup, std::string url = "/Volumes/x/") {
    Volume v;
    v.url = std::move(url);
    v.name = std::move(name);
    v.isStartup = startup;
    return v;
}

TEST(VolumeOrdered, StartupFirstThenNamesInTheListsOrder) {
    std::vector<Volume> input = {named("a", false), named("C", false), named("B", true)};
    // B leads as the startup volume although "a" sorts before it, and "a" precedes "C".
    std::vector<Volume> expected = {input[2], input[0], input[1]};
    EXPECT_EQ(Volume::ordered(input), expected);

    // Canonically equal names tie and keep their input order; letter case does not come first.
    std::vector<Volume> ties = {named("caf\u00e9", false, "/1/"), named("alpha", false),
                                named("cafe\u0301", false, "/2/"), named("Zeta", false)};
    // Plain byte order would fail here twice: it puts "Zeta" first, and the decomposed "cafe" plus
    // accent ahead of the composed form.
    std::vector<Volume> tiesOrdered = {ties[1], ties[0], ties[2], ties[3]};
    EXPECT_EQ(Volume::ordered(ties), tiesOrdered);
}

// The disks column and the places to search list the volumes in the interface language's order.
TEST(VolumeOrdered, NamesInTheInterfaceLanguagesOrderNumbersByValue) {
    // The startup volume has to stay on top in each language, so it is prepended to each expected
    // list below.
    std::vector<Volume> found = {named("/", true, "/")};
    for (const std::string& name : lumora::testing::namesAsFound())
        found.push_back(named(name, false, "/media/" + name + "/"));
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        // Must be in place before ordered() runs, and being a named local it lasts until the end
        // of this round.
        lumora::testing::SortLanguage language(c.locale);
        std::vector<std::string> names;
        for (const Volume& v : Volume::ordered(found)) names.push_back(v.name);
        std::vector<std::string> expected = {"/"};
        expected.insert(expected.end(), c.ordered.begin(), c.ordered.end());
        EXPECT_EQ(names, expected);
    }
}

TEST(VolumeContaining, TheLongestMountPathThatHoldsThePath) {
    Volume root = named("Root", true, "/");
    Volume data = named("Data", false, "/Volumes/Data/");
    Volume a = named("A", false, "/Volumes/A/");
    Volume ab = named("AB", false, "/Volumes/A/B/");
    // The same mount path as data, but without the trailing slash: the two tie in length, and the
    // one listed first wins.
    Volume dataAgain = named("Data 2", false, "/Volumes/Data");
    // A mount matches only at a component boundary: "/Volumes/Data2/x" is not in Data, and
    // "/Volumes/A/Bc" belongs to A even with A/B listed first. Without a root volume a path may
    // have no match, while "/" takes even a relative one.
    struct Case {
        const char* path;
        std::vector<Volume> volumes;
        std::optional<Volume> expected;
    } cases[] = {
        {"/Volumes/Data2/x", {root, data}, root},
        {"/Volumes/Data", {root, data}, data},
        {"/Volumes/Data/", {root, data}, data},
        {"/Volumes/A/B/c", {root, a, ab}, ab},
        {"/Volumes/A/Bc", {ab, a, root}, a},
        {"/Volumes/A/B/c", {}, std::nullopt},
        {"/Users/x", {data, a}, std::nullopt},
        {"/Volumes/Data/x", {data, dataAgain, root}, data},
        {"relative", {root}, root},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Volume::containing(c.path, c.volumes), c.expected);
    }
}

TEST(VolumeMounted, TheRealMachineListsOneStartupVolume) {
    // Read-only volumes are included so that a system whose "/" is mounted read-only still lists
    // it.
    std::vector<Volume> volumes = Volume::mounted(true);
    int startups = 0;
    for (const Volume& v : volumes) startups += v.isStartup ? 1 : 0;
    EXPECT_EQ(startups, 1);
    std::optional<Volume> home = Volume::containing("/", volumes);
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->isStartup);
    EXPECT_FALSE(home->isEjectable);
}

}  // namespace
