/*
 * Checks the lists of favourites, locations and disks, the choice of the place that holds a path,
 * the zone a path belongs to, and the set of volumes being ejected. The favourites and locations
 * depend on what exists on disk, so their tests build real folders in a temporary tree. The disk,
 * deepest and zone tests use made-up paths, so their results have to follow from the values passed
 * in. Volume urls end in a slash while ids do not, and both the disk list and the ejections have
 * to bridge that difference.
 */
#include "engine/storage/StoragePlaces.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/VolumeEjections.h"
#include "support/TempTree.h"

namespace engine = lumora::engine;
namespace StoragePlaces = lumora::engine::StoragePlaces;
using engine::StoragePlace;
using engine::StorageZone;
using engine::Volume;
using Kind = engine::StoragePlace::Kind;
using lumora::testing::TempTree;

namespace {

// Keeps the order, so one comparison checks both which places are listed and how they are sorted.
std::vector<Kind> kinds(const std::vector<StoragePlace>& places) {
    std::vector<Kind> out;
    for (const StoragePlace& p : places) out.push_back(p.kind);
    return out;
}

TEST(StoragePlacesFavorites, OnlyTheFoldersThatExist) {
    TempTree t;
    std::string home = t.folder("home");
    std::string applications = t.folder("Applications");
    t.folder("home/Documents");
    t.folder("home/Downloads");
    t.file("home/Desktop");  // a file is no favourite

    engine::TaskContext context;
    context.probe = std::make_shared<engine::AccessProbe>();
    // The home is passed with a trailing slash, which must not turn into a double slash in the
    // urls checked below.
    std::vector<StoragePlace> places = StoragePlaces::favorites(home + "/", applications, context);
    EXPECT_EQ(kinds(places),
              (std::vector<Kind>{Kind::applications, Kind::documents, Kind::downloads}));
    EXPECT_EQ(places[1].url, home + "/Documents");
    // Titles are the Russian display names, not the names of the folders on disk.
    EXPECT_EQ(places[1].title, "Документы");
    EXPECT_EQ(places[0].title, "Программы");
    EXPECT_FALSE(places[0].volume);
    // Desktop is recorded although it gives no place: the probe holds the paths that were looked
    // at, not just those accepted.
    EXPECT_EQ(context.probe->recorded(),
              (std::vector<std::string>{applications, home + "/Desktop", home + "/Documents",
                                        home + "/Downloads"}));

    EXPECT_TRUE(StoragePlaces::favorites(t.path("nohome"), t.path("none")).empty());
}

TEST(StoragePlacesLocations, HomeAlwaysThenICloudAndTrash) {
    TempTree t;
    std::string missingHome = t.path("Users/ghost");
    // The home is listed even though its folder does not exist, titled by the last component of
    // its path.
    std::vector<StoragePlace> alone = StoragePlaces::locations(missingHome);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0], (StoragePlace{Kind::home, missingHome, "ghost", std::nullopt}));

    std::string home = t.folder("Users/me");
    // The iCloud place needs a folder, so a plain file at its path is passed over, whereas the
    // same kind of file at the Trash path below still counts.
    t.file("Users/me/Library/Mobile Documents/com~apple~CloudDocs");  // a file: no iCloud
    t.file("Users/me/.local/share/Trash");  // existence is enough for the Trash
    std::vector<StoragePlace> places = StoragePlaces::locations(home);
    EXPECT_EQ(kinds(places), (std::vector<Kind>{Kind::home, Kind::trash}));
    EXPECT_EQ(places[1].url, home + "/.local/share/Trash");
    EXPECT_EQ(places[1].title, "Корзина");

    std::string other = t.folder("Users/you");
    t.folder("Users/you/Library/Mobile Documents/com~apple~CloudDocs");
    std::string data = t.folder("data");
    t.folder("data/Trash");
    // With a data folder given, the Trash is looked for directly inside it. This home has no
    // .local/share/Trash, so the third place can only come from there.
    std::vector<StoragePlace> full = StoragePlaces::locations(other, data);
    EXPECT_EQ(kinds(full), (std::vector<Kind>{Kind::home, Kind::iCloud, Kind::trash}));
    EXPECT_EQ(full[1].url, StoragePlaces::iCloudDrive(other));
    EXPECT_EQ(full[1].title, "iCloud Drive");
    EXPECT_EQ(full[2].url, data + "/Trash");
}

// Sets just the fields these tests use; the others keep their defaults.
Volume volume(std::string name, bool startup, std::string url) {
    Volume v;
    v.name = std::move(name);
    v.isStartup = startup;
    v.url = std::move(url);
    return v;
}

TEST(StoragePlacesDisks, StartupFirstThenByName) {
    std::vector<Volume> volumes = {volume("Backup", false, "/Volumes/Backup/"),
                                   volume("Macintosh HD", true, "/"),
                                   volume("archive", false, "/Volumes/archive/")};
    std::vector<StoragePlace> places = StoragePlaces::disks(volumes);
    ASSERT_EQ(places.size(), 3u);
    std::vector<std::string> titles = {places[0].title, places[1].title, places[2].title};
    // Names in the lists' order: letter case does not put capitals first.
    EXPECT_EQ(titles, (std::vector<std::string>{"Macintosh HD", "archive", "Backup"}));
    // The place keeps the url as the volume gives it, slash included, and carries the whole volume
    // along.
    EXPECT_EQ(places[2], (StoragePlace{Kind::volume, "/Volumes/Backup/", "Backup", volumes[0]}));
    // The id drops the trailing slash, so both spellings of a mount point name the same place.
    EXPECT_EQ(places[2].id(), "/Volumes/Backup");
}

TEST(StoragePlacesDeepest, TheClosestHolder) {
    StoragePlace root{Kind::volume, "/", "Disk", std::nullopt};
    StoragePlace home{Kind::home, "/Users/x", "x", std::nullopt};
    StoragePlace docs{Kind::documents, "/Users/x/Documents/", "Documents", std::nullopt};
    StoragePlace homeAgain{Kind::home, "/Users/x/", "again", std::nullopt};
    // The longest holder wins whatever its position in the list, and a place holds its own path as
    // well as what lies below. Holding goes by whole components, so /Users/xy is not inside
    // /Users/x and falls to the root, or to nothing when the root is not listed. When two places
    // share one folder, as home and homeAgain do apart from the slash, the earlier one is chosen.
    struct Case {
        const char* path;
        std::vector<StoragePlace> places;
        std::optional<StoragePlace> expected;
    } cases[] = {
        {"/Users/x/Documents/a", {root, home, docs}, docs},
        {"/Users/xy", {root, home, docs}, root},
        {"/Users/x/Desktop", {home, homeAgain, root}, home},
        {"/Users/x", {docs, homeAgain}, homeAgain},
        {"/Users/xy", {home, docs}, std::nullopt},
        {"/Users/x", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(StoragePlaces::deepest(c.path, c.places), c.expected);
    }
}

TEST(StoragePlacesZone, TrashesAndTheICloudArea) {
    const std::string home = "/home/me";
    std::optional<StorageZone> none;
    // A trash folder counts along with everything below it, but a longer name such as TrashOld
    // does not. On other disks .Trash, .Trashes and .Trash- followed by a number are recognised,
    // so .Trash-1000 matches while .Trash-me and a bare .Trash- do not. The iCloud zone is the
    // whole of Mobile Documents, including the folders of single apps.
    struct Case {
        const char* path;
        std::optional<StorageZone> zone;
    } cases[] = {
        {"/home/me/.local/share/Trash", StorageZone::trash},
        {"/home/me/.local/share/Trash/files/report.pdf", StorageZone::trash},
        {"/home/me/.local/share/TrashOld", none},
        {"/media/me/Stick/.Trash-1000/files/x", StorageZone::trash},
        {"/media/me/Stick/.Trash/1000/files/x", StorageZone::trash},
        {"/Volumes/Disk/.Trashes/501/file", StorageZone::trash},
        {"/media/me/Stick/.Trash-me/x", none},
        {"/media/me/Stick/.Trash-", none},
        {"/Volumes/Disk/.TrashesOld", none},
        {"/home/me/Library/Mobile Documents", StorageZone::iCloud},
        {"/home/me/Library/Mobile Documents/iCloud~com~app/x", StorageZone::iCloud},
        {"/home/me/Library/Mobile DocumentsX", none},
        {"/home/me", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(StoragePlaces::zone(c.path, home), c.zone);
    }
    EXPECT_EQ(StoragePlaces::zone("/data/Trash/files/x", home, "/data"), StorageZone::trash);
    // A data folder replaces the default under the home rather than adding to it, so the home's
    // own trash path no longer has a zone.
    EXPECT_EQ(StoragePlaces::zone("/home/me/.local/share/Trash/x", home, "/data"), none);
}

TEST(VolumeEjections, BeginEndAndKeep) {
    engine::VolumeEjections ejections;
    EXPECT_TRUE(ejections.begin("/Volumes/A"));
    // A second begin for the same volume is refused until end is called, which lets a caller use
    // the result to start an ejection just once.
    EXPECT_FALSE(ejections.begin("/Volumes/A"));
    EXPECT_TRUE(ejections.contains("/Volumes/A"));
    ejections.end("/Volumes/A");
    // Ending an ejection that never began has no effect.
    ejections.end("/Volumes/Never");
    EXPECT_FALSE(ejections.contains("/Volumes/A"));
    // A is left in the set on purpose for the keep check below.
    EXPECT_TRUE(ejections.begin("/Volumes/A"));

    ejections.begin("/Volumes/B");
    // Narrows the set to volumes still present: B is gone from the list and is dropped, C is
    // present but was not being ejected and is not added. A matches although its url has a
    // trailing slash and its id has none.
    ejections.keep({volume("A", false, "/Volumes/A/"), volume("C", false, "/Volumes/C/")});
    EXPECT_EQ(ejections.ids(), (std::set<std::string>{"/Volumes/A"}));
    // With no volumes left nothing can still be ejecting, and the emptied set equals a new one.
    ejections.keep({});
    EXPECT_TRUE(ejections.ids().empty());
    EXPECT_EQ(ejections, engine::VolumeEjections());
}

}  // namespace
