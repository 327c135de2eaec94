// Volumes: a volume going away, the watcher's events, ejection, and the mount table compared
// from one reading to the next.
#include <QSignalSpy>

#include "app/sections/storage/DiskScreen.h"
#include "app/sections/storage/MountWatcher.h"
#include "app/shell/sidebar/SidebarModel.h"
#include "sections/storage/DiskFixture.h"
#include "support/ListedNames.h"

namespace lumora::app::testing {
namespace {

// Seeds the disk and the mount list the tests below work on, over what DiskFixture already holds.
// A test drives the model by listing and opening folders, edits `mounted`, then hands an event to
// the watcher's handler or asks for a reading, waits, and compares the model with the edited list.
// The edit has to come before the event, because the new places are read from `mounted`. The
// folders /media/a and /media/ab share a beginning on purpose: losing one must not touch the
// other, so paths have to be compared by whole components.
class Volumes : public DiskFixture {
  public:
    Volumes() {
        tree["/media/a/x"] = {diskEntry("/media/a/x/d", Kind::folder)};
        tree["/media/ab"] = {};
        tree["/home/u"] = {};
        tree["/media/usb"] = {diskEntry("/media/usb/d", Kind::folder)};
        for (auto& [path, entries] : tree) disk.set(path, entries);
        // These two go behind the volumes the fixture put in first, which places them at indices 2
        // and 3. Tests erase and eject by index, so a volume added in front would make them act on
        // another disk.
        mounted.push_back(diskVolume("/media/a", "A"));
        mounted.push_back(diskVolume("/media/ab", "AB"));
    }
    // Waits for a folder listing only. A change in the volumes is waited for with settleVolumes(),
    // and a test where an event also moves the browser needs both, volumes first.
    void settle() {
        runUntil([this] { return !model().loading(); });
    }
};

// googletest leaves TestBody pure, so the empty body makes the fixture something a test can create
// itself. One test builds a fresh one for each table row, and nothing of a row's history reaches
// the next. Being constructed directly, it gets no SetUp or TearDown call from the runner.
class VolumesCase : public Volumes {
  public:
    void TestBody() override {}
};

// Calls volumeGone() directly, without the watcher. Before the call the back stack is /media/a/x,
// /media/ab, /media/a and the browser stands in /media/a/x. Losing /media/a drops both of its
// folders from the stack, keeps /media/ab and sends the browser to /home/u, without adding the
// folder it left to the history.
TEST_F(Volumes, AVolumeGoingAwayLeavesHistoryAndCache) {
    struct Row {
        std::string gone;
        std::vector<std::string> back;
        std::string folder;
    };
    // The third row passes "/", which every path begins with, and still nothing is dropped. The
    // fourth passes a volume that was never visited, so history and folder stay as they were.
    for (const Row& row :
         std::vector<Row>{{"/media/a", {"/media/ab"}, "/home/u"},
                          {"/media/ab", {"/media/a/x", "/media/a"}, "/media/a/x"},
                          {"/", {"/media/a/x", "/media/ab", "/media/a"}, "/media/a/x"},
                          {"/media/usb", {"/media/a/x", "/media/ab", "/media/a"}, "/media/a/x"}}) {
        SCOPED_TRACE(row.gone);
        VolumesCase t;
        t.model().list("/media/a/x", std::nullopt, false);
        t.settle();
        t.model().open("/media/ab");
        t.settle();
        t.model().open("/media/a");
        t.settle();
        t.model().open("/media/a/x");
        t.settle();
        t.model().volumeGone(row.gone);
        t.settle();
        EXPECT_EQ(t.model().backStack(), row.back);
        EXPECT_EQ(t.model().folder(), row.folder);
    }
}

// The disks column lists the volumes in the interface language's order, the startup one first.
TEST_F(Volumes, TheDisksColumnListsNamesInTheInterfaceLanguagesOrder) {
    mounted = {diskVolume("/", "/", true)};
    // Added in the order found, so the sorted order expected below can only come from the model.
    for (const std::string& name : lumora::testing::namesAsFound())
        mounted.push_back(diskVolume("/media/" + name, name));
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        // Must exist before appearAt(), so that the disks are read and ordered with this locale,
        // and it lasts for one pass of the loop.
        lumora::testing::SortLanguage language(c.locale);
        appearAt("/home/u");
        std::vector<std::string> names;
        for (const engine::StoragePlace& place : model().disks()) names.push_back(place.title);
        std::vector<std::string> expected = {"/"};
        expected.insert(expected.end(), c.ordered.begin(), c.ordered.end());
        EXPECT_EQ(names, expected);
        // Ends this showing, so the next pass appears anew and reads the disks under its own
        // locale.
        model().disappear();
    }
}

// Takes the model through two events: a mount elsewhere, which must leave the browser alone, and a
// rename of the volume being browsed, which must send it home.
TEST_F(Volumes, VolumeEventsRefreshPlacesAndLeaveAVanishedBrowsedVolume) {
    model().list("/media/usb", std::nullopt, false);
    settle();
    ASSERT_EQ(model().disks().size(), 4u);
    // Another volume appears: only the places change.
    mounted.push_back(diskVolume("/media/new", "New"));
    // The test calls the handler itself in the watcher's place. The event carries the volume's
    // path and, for a rename, the old path last; here that is empty.
    watcher->handler({VolumeEvent::Kind::mounted, "/media/new", {}});
    settleVolumes();
    EXPECT_EQ(model().disks().size(), 5u);
    EXPECT_EQ(model().folder(), "/media/usb");
    // The browsed volume is renamed: its old path is gone.
    mounted.erase(mounted.begin() + 1);
    mounted.push_back(diskVolume("/media/usb1", "USB"));
    watcher->handler({VolumeEvent::Kind::renamed, "/media/usb1", "/media/usb"});
    settleVolumes();
    settle();
    // The browser goes home and does not follow the volume to /media/usb1. The back stack is empty
    // as well, since a step back would lead to a path that no longer exists.
    EXPECT_EQ(model().folder(), "/home/u");
    EXPECT_TRUE(model().backStack().empty());
}

// Every free-space figure shows one reading of the volumes: the places column and the sidebar's
// card agree at every moment, and follow a refresh, the end of a removal and, while the section
// is shown, a reading every few seconds.
TEST_F(Volumes, EveryFreeSpaceFigureFollowsOneReading) {
    SidebarModel sidebar(app(), nullptr);
    appearAt("/home/u");
    sidebar.readStartupVolume();
    settleVolumes();
    // Gives -1 for a volume that is not listed, so a missing one cannot pass for a full one with 0
    // bytes free.
    auto freeOf = [&](const std::string& id) -> std::int64_t {
        for (const engine::Volume& v : model().volumes())
            if (v.id() == id) return v.availableBytes;
        return -1;
    };
    // The expected fraction comes from SidebarModel's own static function, so this tests which
    // reading the card holds and not the arithmetic.
    auto agree = [&](std::int64_t free) {
        EXPECT_EQ(freeOf("/"), free);
        EXPECT_DOUBLE_EQ(sidebar.usedFraction(), SidebarModel::usedFraction(1000, free));
    };
    agree(400);

    mounted[0].availableBytes = 300;
    model().refresh();
    settleVolumes();
    agree(300);

    // Two volumes change at once, which shows that the timed reading covers the whole list and not
    // just the startup disk.
    mounted[1].availableBytes = 100;  // the stick
    mounted[0].availableBytes = 250;
    // Nothing asks for a refresh here; the passing of one interval on the test's clock is enough.
    clock->advance(VolumeSpace::interval);
    settleVolumes();
    EXPECT_EQ(freeOf("/media/usb"), 100);
    agree(250);

    // Has to be set before the cleaner below reaches its closing brace, because its end is what
    // sets off the reading.
    mounted[0].availableBytes = 200;
    { auto cleaner = app().makeCleaner(engine::RemovalMode::trash, engine::RemovalScope::storage); }
    runUntil([&] { return freeOf("/") == 200; });
    agree(200);
}

// A stick ejected by another program: the browser stays where it is, but Back no longer leads
// onto the stick and the stick's sizes are no longer believed.
TEST_F(Volumes, AnUnmountedVolumeThatIsNotBrowsedLeavesHistoryAndCache) {
    model().list("/media/ab", std::nullopt, false);
    settle();
    // Makes sure a size was cached in the first place; otherwise the same check at the end would
    // pass without anything being dropped.
    ASSERT_TRUE(model().cache()["/media/ab"].has_value());
    model().open("/media/a");
    settle();
    model().open("/media/a/x");
    settle();
    // The listing that began the test added nothing to the stack, and each open() pushed the
    // folder it left: first /media/ab, then /media/a.
    ASSERT_EQ(model().backStack(), (std::vector<std::string>{"/media/ab", "/media/a"}));
    mounted.erase(mounted.begin() + 1);
    watcher->handler({VolumeEvent::Kind::unmounted, "/media/ab", {}});
    settleVolumes();
    settle();
    EXPECT_EQ(model().backStack(), std::vector<std::string>{"/media/a"});
    EXPECT_FALSE(model().cache()["/media/ab"].has_value());
    EXPECT_EQ(model().folder(), "/media/a/x");
}

// The places column's disk rows follow mounts and ejections row by row, so the view slides the
// others instead of building the list anew; an ejection starting changes its row in place.
TEST_F(Volumes, DiskRowsInsertAndRemoveOnlyTheVolumeThatCameOrWent) {
    DiskScreen screen;
    screen.setModel(&model());
    KeyedRows<DiskPlaceRow>& disks = *screen.disks();
    auto keys = [&] {
        QStringList list;
        for (const DiskPlaceRow& row : disks.rows()) list << row.key;
        return list;
    };
    const QStringList before = keys();
    ASSERT_EQ(before.size(), static_cast<qsizetype>(model().disks().size()));
    ASSERT_TRUE(before.contains("/media/ab"));

    // The spies are made after the rows were first filled, so they count only the changes that
    // follow.
    QSignalSpy reset(&disks, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&disks, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&disks, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&disks, &QAbstractItemModel::dataChanged);

    mounted.push_back(diskVolume("/media/new", "New"));
    watcher->handler({VolumeEvent::Kind::mounted, "/media/new", {}});
    settleVolumes();
    EXPECT_TRUE(keys().contains("/media/new"));
    EXPECT_EQ(keys().size(), before.size() + 1);
    EXPECT_EQ(inserted.size(), 1);

    // Guards the index used here and in the erase further down: the new volume was appended at 4,
    // so /media/ab is still at 3.
    ASSERT_EQ(mounted[3].id(), "/media/ab");
    model().eject(mounted[3]);
    // There is no waiting after eject(): the row must be marked before the call returns, by
    // dataChanged and not by an insertion.
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_GE(changed.size(), 1);
    ASSERT_NE(disks.row("/media/ab"), nullptr);
    EXPECT_TRUE(disks.row("/media/ab")->ejecting);

    mounted.erase(mounted.begin() + 3);
    watcher->handler({VolumeEvent::Kind::unmounted, "/media/ab", {}});
    settleVolumes();
    EXPECT_FALSE(keys().contains("/media/ab"));
    EXPECT_EQ(removed.size(), 1);
    // A reset would make the view build its list anew, even if the keys came out right.
    EXPECT_EQ(reset.size(), 0);
}

TEST_F(Volumes, EjectingTwiceRunsOneEjection) {
    appearAt("/media/usb");
    // A copy, because the entry is erased from `mounted` later in the test.
    const engine::Volume usb = mounted[1];
    model().eject(usb);
    model().eject(usb);
    // The second call finds the path already among the ejections and does nothing, so the sound is
    // heard once.
    EXPECT_EQ(count(SoundCue::tap), 1);
    EXPECT_TRUE(model().ejections().contains("/media/usb"));
    // The browsed volume's measurement stops, and none starts while it is ejected.
    EXPECT_FALSE(model().measuring());
    // Stops just short of the delay to show that the ejector is not called early; the next 0.01
    // completes it.
    clock->advance(DiskModel::ejectDelay - 0.01);
    EXPECT_TRUE(ejector->ejected.empty());
    clock->advance(0.01);
    EXPECT_EQ(ejector->ejected, std::vector<std::string>{"/media/usb"});
    EXPECT_EQ(streamCount(), 0u);
    // Asks for a measurement with no delay, and still no stream may open while the volume is
    // marked as ejecting.
    model().startMeasuring(0, true);
    EXPECT_EQ(streamCount(), 0u);
    // Done: the browser goes home, the mark goes with the volume.
    mounted.erase(mounted.begin() + 1);
    // An empty answer means success, a string is the reason for a failure. The volume leaves
    // `mounted` first, so that the reading after the answer no longer finds it.
    ejector->answers.front()(std::nullopt);
    settleVolumes();
    settle();
    EXPECT_EQ(model().folder(), "/home/u");
    EXPECT_FALSE(model().ejections().contains("/media/usb"));
}

TEST_F(Volumes, AFailedEjectionSaysWhyAndMeasuresAgainAtOnce) {
    appearAt("/media/usb");
    model().eject(mounted[1]);
    clock->advance(DiskModel::ejectDelay);
    ASSERT_EQ(ejector->answers.size(), 1u);
    ejector->answers.front()(std::string("Target is busy"));
    EXPECT_FALSE(model().ejections().contains("/media/usb"));
    ASSERT_TRUE(app().toast());
    EXPECT_EQ(app().toast()->text, "Не удалось извлечь «USB»: Target is busy");
    EXPECT_TRUE(model().measuring());
    // The clock has not moved since the answer, so the stream was opened by the failure itself.
    EXPECT_EQ(streamCount(), 1u);  // no delay
    EXPECT_EQ(model().folder(), "/media/usb");
    // And the user may try again.
    model().eject(mounted[1]);
    clock->advance(DiskModel::ejectDelay);
    // Two requests in all: the failure took the mark away, otherwise the second call would have
    // been ignored as a repeat.
    EXPECT_EQ(ejector->ejected.size(), 2u);
}

// Builds one line in the layout of Linux's mountinfo: id, parent, device number, root, mount
// point, options, a dash, type, source and super block options. The USB line below becomes "10 1
// 8:17 / /media/u/USB rw,relatime - vfat /dev/sdb1 rw".
std::string mountLine(int id, const std::string& device, const std::string& point,
                      const std::string& type, const std::string& source) {
    return std::to_string(id) + " 1 " + device + " / " + point + " rw,relatime - " + type + " " +
           source + " rw\n";
}

TEST(MountTableChanges, MountsUnmountsAndRenames) {
    const std::string base = mountLine(1, "8:1", "/", "ext4", "/dev/sda1") +
                             mountLine(2, "0:5", "/proc", "proc", "proc") +
                             mountLine(3, "0:20", "/sys", "sysfs", "sysfs");
    const std::string usb = mountLine(10, "8:17", "/media/u/USB", "vfat", "/dev/sdb1");
    // The table separates fields by spaces, so a space within a mount point is written as the
    // octal escape \040. The event must carry the real space, or its path would match no folder.
    const std::string spaced = mountLine(11, "8:33", "/media/u/My\\040Disk", "exfat", "/dev/sdc1");
    using K = VolumeEvent::Kind;
    struct Row {
        std::string name, before, after;
        std::vector<VolumeEvent> events;
    };
    // A rename is told by the device number: 8:17 leaves one mount point and turns up at another
    // in the same step. If the old point is still there, as with the bind mount, the new one is a
    // plain mount.
    const std::vector<Row> rows{
        {"a mount", base, base + usb, {{K::mounted, "/media/u/USB", {}}}},
        {"an unmount", base + usb, base, {{K::unmounted, "/media/u/USB", {}}}},
        {"an escaped space", base, base + spaced, {{K::mounted, "/media/u/My Disk", {}}}},
        {"a rename: the device at a new mount point",
         base + usb,
         base + mountLine(12, "8:17", "/media/u/STICK", "vfat", "/dev/sdb1"),
         {{K::renamed, "/media/u/STICK", "/media/u/USB"}}},
        {"a bind mount of a mounted device is a mount",
         base + usb,
         base + usb + mountLine(13, "8:17", "/media/u/again", "vfat", "/dev/sdb1"),
         {{K::mounted, "/media/u/again", {}}}},
        {"pseudo file systems are no volumes",
         base,
         base + mountLine(14, "0:40", "/media/u/t", "tmpfs", "tmpfs") +
             mountLine(15, "0:41", "/sys/fs/cgroup", "cgroup2", "cgroup2"),
         {}},
        {"nothing changed", base + usb, base + usb, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(volumeEvents(row.before, row.after), row.events);
    }
}

// A disk holding the account's home comes and goes as the volume list has it: a separate /home,
// a /var holding /var/home; one holding no home of the account's stays out.
TEST(MountTableChanges, TheDiskHoldingTheHomeMountsAndUnmounts) {
    const std::string base = mountLine(1, "8:1", "/", "ext4", "/dev/sda1");
    using K = VolumeEvent::Kind;
    struct Row {
        std::string point, home;
        bool events;
    } rows[] = {
        {"/home", "/home/u", true}, {"/var", "/var/home/u", true}, {"/home/u", "/home/u", true},
        {"/var", "/home/u", false}, {"/home", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point + " " + row.home);
        // The volume is the same in each row; only its mount point and the home vary. /var counts
        // for the home /var/home/u but not for /home/u, and an empty home lies on no disk.
        const std::string disk = base + mountLine(20, "8:2", row.point, "ext4", "/dev/sdb1");
        std::vector<VolumeEvent> mounted, unmounted;
        if (row.events) {
            mounted = {{K::mounted, row.point, {}}};
            unmounted = {{K::unmounted, row.point, {}}};
        }
        // Both directions are compared, so a disk that was left out when it came is also left out
        // when it goes.
        EXPECT_EQ(volumeEvents(base, disk, row.home), mounted);
        EXPECT_EQ(volumeEvents(disk, base, row.home), unmounted);
    }
}

}  // namespace
}  // namespace lumora::app::testing
