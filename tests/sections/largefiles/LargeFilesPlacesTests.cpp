// The places of a scan: mounted volumes, picked folders and the selection.
#include "LargeFilesFixture.h"
#include "app/sections/largefiles/LargeFilesScreen.h"
#include "platform/PathRules.h"
#include "support/ListedNames.h"

namespace lumora::app::testing {
namespace {

std::vector<std::string> ids(const std::vector<engine::Volume>& volumes) {
    std::vector<std::string> out;
    for (const engine::Volume& v : volumes) out.push_back(v.id());
    return out;
}

using Places = LargeFilesFixture;

TEST_F(Places, FirstLoadOrdersTheVolumesAndSelectsTheStartupVolumeOnly) {
    EXPECT_EQ(ids(large().volumes()), (std::vector<std::string>{"/", "/media/usb"}));
    EXPECT_EQ(large().selectedVolumes(), (std::set<std::string>{"/"}));
    EXPECT_TRUE(cues().empty());

    large().toggleVolume(large().volumes()[1]);
    large().toggleVolume(large().volumes()[0]);
    large().loadVolumes();
    settleVolumes();
    EXPECT_EQ(large().selectedVolumes(), (std::set<std::string>{"/media/usb"}));
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::checkOn, SoundCue::checkOff}));

    // With every place unticked, the next showing ticks the startup volume again.
    large().toggleVolume(large().volumes()[1]);
    large().loadVolumes();
    settleVolumes();
    EXPECT_EQ(large().selectedVolumes(), (std::set<std::string>{"/"}));
}

// A startup volume mounted read-only is no place to search: the disk holding the home is ticked
// in its stead, so a scan can start at once; without such a disk, none is.
TEST_F(Places, WithTheStartupVolumeReadOnlyTheHomesDiskIsTicked) {
    const std::string homeDisk = platform::path::parent(mac.homeFolder());
    engine::Volume root = volume("/", "/", true);
    root.isReadOnly = true;
    mounted = {root, volume("/media/usb", "USB", false), volume(homeDisk, "home", false)};
    EXPECT_EQ(ids(large().volumes()), (std::vector<std::string>{homeDisk, "/media/usb"}));
    EXPECT_EQ(large().selectedVolumes(), (std::set<std::string>{homeDisk}));
    EXPECT_TRUE(cues().empty());

    LargeFilesCase bare;
    bare.mounted = {root, volume("/media/usb", "USB", false)};
    EXPECT_TRUE(bare.large().selectedVolumes().empty());
}

// The places to search list the volumes in the interface language's order, the startup one first.
TEST_F(Places, VolumesAreListedInTheInterfaceLanguagesOrder) {
    mounted = {volume("/", "/", true)};
    for (const std::string& name : lumora::testing::namesAsFound())
        mounted.push_back(volume("/media/" + name, name, false));
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        lumora::testing::SortLanguage language(c.locale);
        large().loadVolumes();
        settleVolumes();
        std::vector<std::string> names;
        for (const engine::Volume& v : large().volumes()) names.push_back(v.name);
        std::vector<std::string> expected = {"/"};
        expected.insert(expected.end(), c.ordered.begin(), c.ordered.end());
        EXPECT_EQ(names, expected);
    }
}

TEST_F(Places, PickingAFolderAddsItSelectedAtTheEndOnce) {
    const std::string folder = mac.homeFolder() + "/Movies";
    existing.insert(folder);
    large().pickFolder();
    ASSERT_EQ(picker->labels, (std::vector<QString>{QStringLiteral("Искать здесь")}));
    picker->answer(folder + "/");
    settleFolders();
    large().pickFolder();
    picker->answer(folder);
    settleFolders();

    EXPECT_EQ(ids(large().volumes()), (std::vector<std::string>{"/", "/media/usb", folder}));
    EXPECT_EQ(ids(large().pickedFolders()), (std::vector<std::string>{folder}));
    EXPECT_TRUE(large().selectedVolumes().contains(folder));
    const engine::Volume& picked = large().volumes().back();
    EXPECT_EQ(picked.name, "Movies");
    EXPECT_EQ(picked.totalBytes, 1'000'000'000);
    EXPECT_EQ(picked.availableBytes, 400'000'000);
    EXPECT_TRUE(picked.isInternal);
    EXPECT_FALSE(picked.isStartup || picked.isEjectable || picked.isNetwork || picked.isReadOnly);
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::checkOn, SoundCue::checkOn}));
}

TEST_F(Places, ACancelledPickerChangesNothing) {
    large().pickFolder();
    picker->answer(std::nullopt);
    EXPECT_EQ(ids(large().volumes()), (std::vector<std::string>{"/", "/media/usb"}));
    EXPECT_TRUE(cues().empty());
}

TEST_F(Places, AFolderAtAMountPathStandsInForTheVolumeUntilTheNextLoad) {
    existing.insert("/media/usb");
    large().pickFolder();
    picker->answer("/media/usb");
    settleFolders();
    EXPECT_EQ(ids(large().volumes()), (std::vector<std::string>{"/", "/media/usb"}));
    EXPECT_EQ(large().volumes().back().name, "usb");

    large().loadVolumes();
    settleVolumes();
    EXPECT_EQ(large().volumes().back().name, "USB");
    EXPECT_EQ(large().volumes().size(), 2u);
}

TEST_F(Places, AFolderGoneFromDiskLeavesAndComesBackUnticked) {
    const std::string folder = mac.homeFolder() + "/Movies";
    existing.insert(folder);
    large().pickFolder();
    picker->answer(folder);
    settleFolders();

    existing.erase(folder);
    large().loadVolumes();
    settleFolders();
    EXPECT_EQ(ids(large().volumes()), (std::vector<std::string>{"/", "/media/usb"}));
    EXPECT_FALSE(large().selectedVolumes().contains(folder));

    existing.insert(folder);
    large().loadVolumes();
    settleFolders();
    EXPECT_EQ(ids(large().volumes()).back(), folder);
    EXPECT_FALSE(large().selectedVolumes().contains(folder));
}

TEST_F(Places, TestModeOffersTheStartupVolumeAndPickedFoldersOnly) {
    sandbox = Sandbox{mac.homeFolder(), mac.root()};
    EXPECT_EQ(ids(large().volumes()), (std::vector<std::string>{"/"}));
}

// The startup volume's search already stays in the sandbox; a picked folder must too, or test
// mode would list (and remove) files of the real disk.
TEST_F(Places, TestModeTakesOnlyFoldersInsideTheSandbox) {
    sandbox = Sandbox{mac.homeFolder(), mac.root()};
    const std::string inHome = mac.homeFolder() + "/Movies";
    const std::string inRoot = mac.root() + "/Users/Shared";
    const std::string outside = "/var/tmp";
    existing = {inHome, inRoot, outside};
    for (const std::string& folder : {outside, inHome, inRoot}) {
        large().pickFolder();
        picker->answer(folder);
        settleFolders();
    }
    EXPECT_EQ(ids(large().volumes()), (std::vector<std::string>{"/", inHome, inRoot}));
    EXPECT_FALSE(large().selectedVolumes().contains(outside));
    ASSERT_TRUE(model().toast());
    EXPECT_EQ(model().toast()->text, "В тестовом режиме можно выбрать только папку песочницы");
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::checkOn, SoundCue::checkOn}));
}

TEST_F(Places, WithoutAStartupVolumeNothingIsSelectedAndTheScanDoesNotStart) {
    mounted = {volume("/media/usb", "USB", false)};
    EXPECT_TRUE(large().selectedVolumes().empty());
    large().startScan();
    EXPECT_EQ(large().currentPhase(), LargeFilesModel::Phase::intro);
    EXPECT_TRUE(cues().empty());
}

// The section's view is made each time the section is shown and gets its model after its intro
// has come on screen: the places are read then, so a stick mounted meanwhile is offered and the
// startup volume shows its free space of now.
TEST_F(Places, EachShowingOfTheSectionReadsThePlacesAgain) {
    large();  // made with the window
    for (std::int64_t free : {300'000'000'000, 200'000'000'000}) {
        SCOPED_TRACE(free);
        mounted.push_back(
            volume("/media/stick" + std::to_string(free / 1'000'000'000), "STICK", false));
        mounted[1].availableBytes = free;
        LargeFilesScreen screen;
        screen.introShown();  // the intro completes before the model arrives
        screen.setModel(&large());
        settleVolumes();
        EXPECT_EQ(large().volumes().size(), mounted.size());
        EXPECT_EQ(large().volumes().front().availableBytes, free);
    }
}

// While the intro is shown its places follow the free space: a reading every few seconds, and
// any reading made for another figure (the sidebar's, the storage browser's).
TEST_F(Places, TheIntroFollowsTheFreeSpace) {
    LargeFilesScreen screen;
    screen.setModel(&large());
    mounted[1].availableBytes = 123'000'000;
    clock->advance(VolumeSpace::interval);
    settleVolumes();
    EXPECT_EQ(large().volumes().front().availableBytes, 123'000'000);
    mounted[0].availableBytes = 456'000'000;
    large().app().volumeSpace().read();
    settleVolumes();
    EXPECT_EQ(large().volumes().back().availableBytes, 456'000'000);
}

}  // namespace
}  // namespace lumora::app::testing
