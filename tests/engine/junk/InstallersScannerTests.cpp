#include "engine/junk/InstallersScanner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/junk/AttachedDiskImages.h"
#include "support/MacTree.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using lumora::testing::PlistFormat;
using lumora::testing::TempTree;

class InstallersScannerTest : public ::testing::Test {
  protected:
    // Only the folders and the program's own identifier are set; exclusions and the consent flag
    // keep their defaults until a test changes them, which it must do before calling scan().
    InstallersScannerTest() {
        env_.home = mac_.homeFolder();
        env_.systemRoot = mac_.root();
        env_.ownBundleID = "com.zelto.Lumora";
    }

    std::string at(const std::string& relative) const { return mac_.path(MacTree::home, relative); }

    // Scans with `mounted` as the attached images, counting the source's calls.
    JunkCategory scan(std::unordered_set<std::string> mounted = {}) {
        // The set is captured by value, while the counter is reached through the fixture, so it
        // adds up over all scans of one test.
        InstallersScanner scanner([this, mounted](std::stop_token) {
            ++asked_;
            return mounted;
        });
        JunkCategory category = scanner.scan(env_, {}, {});
        EXPECT_EQ(category.id, JunkCategoryID::installers);
        return category;
    }

    MacTree mac_;
    ScanEnvironment env_;
    // Atomic, so the count stays right even if the source is called from another thread.
    std::atomic<int> asked_ = 0;
};

// Only an installer lying directly in Downloads is expected not to be gray; on the Desktop or one
// folder down it is listed but gray. Two folders down, as in Downloads/Apps/Old, or inside an
// application it isn't listed at all.
TEST_F(InstallersScannerTest, FindsInstallersInDownloadsAndDesktopAndOneFolderDown) {
    struct Case {
        const char* path;
        std::size_t size;
        bool listed;
        bool gray;
    } cases[] = {
        {"Downloads/Setup.DMG", 4096, true, false},
        {"Downloads/Tool.mpkg", 4096, true, false},
        {"Desktop/Setup.dmg", 4096, true, true},
        {"Downloads/Apps/Setup.dmg", 4096, true, true},
        {"Desktop/Apps/Other.pkg", 4096, true, true},
        {"Downloads/Apps/Old/Setup.dmg", 4096, false, false},
        {"Downloads/Tool.app/Contents/Setup.pkg", 4096, false, false},
        {"Downloads/Tool.app/Setup.pkg", 4096, false, false},
        {"Downloads/Empty.dmg", 0, false, false},
        {"Downloads/.hidden.dmg", 4096, false, false},
        {"Downloads/notes.txt", 4096, false, false},
        {"Downloads/Excluded/Setup.dmg", 4096, false, false},
        {"Downloads/excluded.pkg", 4096, false, false},
        {"Documents/Setup.dmg", 4096, false, false},
    };
    for (const Case& c : cases) mac_.file(MacTree::home, c.path, c.size);
    // One exclusion is a folder and the other a file, so both the contents of an excluded folder
    // and an excluded item itself are covered.
    env_.exclusions = {at("Downloads/Excluded"), at("Downloads/excluded.pkg")};

    std::map<std::string, JunkEntry> found;
    for (const JunkEntry& entry : scan().entries) found.emplace(entry.url, entry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto entry = found.find(at(c.path));
        // A fatal check, because the lines below dereference the iterator and must not run when a
        // listed path is missing.
        ASSERT_EQ(entry != found.end(), c.listed);
        if (!c.listed) continue;
        EXPECT_EQ(entry->second.isGray, c.gray);
        EXPECT_EQ(entry->second.title, std::filesystem::path(c.path).filename().string());
        EXPECT_EQ(entry->second.kind, JunkEntryKind::file());
        EXPECT_EQ(entry->second.action, CleanAction::removeItem());
        EXPECT_FALSE(entry->second.needsPrivileges);
        EXPECT_TRUE(entry->second.children.empty());
    }
    // One question serves the whole scan, however many images are found.
    EXPECT_EQ(asked_, 1);
}

// The folder must not be opened up into its two files: their 8192 and 4096 bytes count toward the
// single entry. The size is checked as a minimum of 12288, which leaves room for what the folder
// itself may add.
TEST_F(InstallersScannerTest, APackageFolderIsOneFileEntryOfItsWholeSize) {
    mac_.file(MacTree::home, "Downloads/Installer.pkg/Contents/Archive.pax", 8192)
        .file(MacTree::home, "Downloads/Installer.pkg/Contents/Info.plist", 4096);
    JunkCategory category = scan();
    ASSERT_EQ(category.entries.size(), 1u);
    EXPECT_EQ(category.entries[0].url, at("Downloads/Installer.pkg"));
    EXPECT_EQ(category.entries[0].kind, JunkEntryKind::file());
    EXPECT_GE(category.entries[0].size, 8192 + 4096);
}

// Paths are compared as plain text. The doubled slash and the lower-case spelling both differ from
// the path found, so Spelt.dmg stays listed, while Attached.dmg matches letter for letter and is
// left out.
TEST_F(InstallersScannerTest, AttachedImagesAreLeftOutOnlyUnderTheExactPath) {
    mac_.file(MacTree::home, "Downloads/Attached.dmg", 4096)
        .file(MacTree::home, "Downloads/Spelt.dmg", 4096);
    JunkCategory category =
        scan({at("Downloads/Attached.dmg"), at("Downloads//Spelt.dmg"), at("Downloads/spelt.dmg")});
    ASSERT_EQ(category.entries.size(), 1u);
    EXPECT_EQ(category.entries[0].url, at("Downloads/Spelt.dmg"));
}

// The larger package comes first. The two equal images follow with Downloads before Desktop,
// although the Desktop file was written first, so the order is that of the search and not of
// creation.
TEST_F(InstallersScannerTest, EqualSizesKeepTheOrderFound) {
    mac_.file(MacTree::home, "Desktop/a.dmg", 4096).file(MacTree::home, "Downloads/b.dmg", 4096);
    mac_.file(MacTree::home, "Downloads/big.pkg", 8192);
    std::vector<std::string> titles;
    for (const JunkEntry& entry : scan().entries) titles.push_back(entry.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"big.pkg", "b.dmg", "a.dmg"}));
}

// The source must not be asked either, since there is no candidate to compare with its answer.
TEST_F(InstallersScannerTest, SkippingConsentPlacesFindsNothingAndAsksNothing) {
    mac_.file(MacTree::home, "Downloads/Setup.dmg", 4096);
    env_.skipsConsentPlaces = true;
    EXPECT_TRUE(scan().entries.empty());
    EXPECT_EQ(asked_, 0);
}

TEST_F(InstallersScannerTest, WithoutTheDiskImageToolEveryImageIsListed) {
    // The default scanner uses the real tool, so the test only makes sense on a machine without
    // it.
    if (std::filesystem::exists(AttachedDiskImages::hdiutilPath))
        GTEST_SKIP() << "a disk-image tool is installed";
    mac_.file(MacTree::home, "Downloads/Setup.dmg", 4096);
    EXPECT_EQ(InstallersScanner().scan(env_, {}, {}).entries.size(), 1u);
}

// The tool's output as a property list of images, each with these keys and values.
std::string imagesList(std::vector<Plist> images, PlistFormat format) {
    return lumora::testing::encodedPlist(
        Plist::dictionary({{"framework", Plist::of("1.0")}, {"images", Plist::array(images)}}),
        format);
}

// Takes a Plist instead of a string so that a case can put a number where the path belongs.
Plist image(Plist path) {
    return Plist::dictionary({{"image-path", std::move(path)}, {"writeable", Plist::of(false)}});
}

TEST(AttachedDiskImages, ReadsTheImagePathsOfEitherFormat) {
    using Set = std::unordered_set<std::string>;
    // Two kinds of bad input are told apart. An image with a missing or non-string path is skipped
    // and the others are kept, but an element that is no dictionary empties the whole answer, even
    // with a good /C.dmg before it.
    for (PlistFormat format : {PlistFormat::xml, PlistFormat::binary}) {
        struct Case {
            const char* label;
            std::string output;
            Set paths;
        } cases[] = {
            {"two images",
             imagesList({image(Plist::of("/Users/a/Downloads/A.dmg")),
                         image(Plist::of("/Volumes/X/B.dmg"))},
                        format),
             {"/Users/a/Downloads/A.dmg", "/Volumes/X/B.dmg"}},
            {"no path or not a string",
             imagesList({Plist::dictionary({{"writeable", Plist::of(true)}}), image(Plist::of(5)),
                         image(Plist::of("/C.dmg"))},
                        format),
             {"/C.dmg"}},
            {"an image that is no dictionary",
             imagesList({image(Plist::of("/C.dmg")), Plist::of("/D.dmg")}, format),
             {}},
            {"images not an array",
             lumora::testing::encodedPlist(
                 Plist::dictionary({{"images", image(Plist::of("/C.dmg"))}}), format),
             {}},
            {"no images", lumora::testing::encodedPlist(Plist::dictionary(), format), {}},
            {"top level an array",
             lumora::testing::encodedPlist(Plist::array({image(Plist::of("/C.dmg"))}), format),
             {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            EXPECT_EQ(AttachedDiskImages::pathsIn(c.output), c.paths);
        }
    }
    // Empty output and text in neither format give an empty set instead of an error.
    EXPECT_TRUE(AttachedDiskImages::pathsIn("").empty());
    EXPECT_TRUE(AttachedDiskImages::pathsIn("images = (/C.dmg)").empty());
}

TEST(AttachedDiskImages, AsksTheToolAndTrustsOnlyASuccessfulRun) {
    const std::string output = imagesList({image(Plist::of("/A.dmg"))}, PlistFormat::xml);
    struct Case {
        int status;
        std::unordered_set<std::string> paths;
    } cases[] = {{0, {"/A.dmg"}}, {1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        TempTree t;
        t.file("output.plist", output);
        // The script notes its arguments, prints the same list in both cases and ends with the
        // given status. With status 1 the printed /A.dmg must therefore be ignored.
        std::string tool =
            t.tool("hdiutil", "echo \"$@\" > '" + t.path("arguments") + "'; cat '" +
                                  t.path("output.plist") + "'; exit " + std::to_string(c.status));
        EXPECT_EQ(AttachedDiskImages::paths({}, tool), c.paths);
        EXPECT_EQ(t.read("arguments"), "info -plist\n");
    }
    TempTree t;
    // A tool that can't be started counts as no attached images.
    EXPECT_TRUE(AttachedDiskImages::paths({}, t.path("missing-tool")).empty());
}

}  // namespace
}  // namespace lumora::engine
