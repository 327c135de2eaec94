/*
 * Pins down the plain records a large-file scan produces: the kind derived from a path, the
 * identity and equality of files and volumes, and the running totals of a scan. Identity comes
 * from the path without its trailing slash, while equality and hashing look further, so two
 * records may share an id and still differ. Sets are used to check that hashing and equality
 * agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "engine/records/FileKind.h"
#include "engine/records/LargeFile.h"
#include "engine/records/ScanState.h"
#include "engine/records/Volume.h"

namespace engine = lumora::engine;
using engine::FileKind;

namespace {

TEST(FileKind, ByExtensionInAnyLetterCase) {
    // Bundles count like files, with or without a trailing slash. Names without a known extension,
    // and even the empty string, fall to other instead of failing.
    struct Case {
        const char* url;
        FileKind kind;
    } cases[] = {
        {"/x/Disk.DMG", FileKind::archive},
        {"/x/Project.FCPBUNDLE/", FileKind::movie},
        {"/x/Library.photoslibrary", FileKind::image},
        {"/x/Band.logicx", FileKind::music},
        {"/x/Windows.pvm", FileKind::archive},
        {"/x/Disk.sparsebundle", FileKind::archive},
        {"/x/backup.tar.gz", FileKind::archive},
        {"/x/book.epub", FileKind::archive},
        {"/x/linux.iso", FileKind::archive},
        {"/x/disk.qcow2", FileKind::archive},
        {"/x/clip.MOV", FileKind::movie},
        {"/x/clip.mkv", FileKind::movie},
        {"/x/photo.HEIC", FileKind::image},
        {"/x/raw.cr3", FileKind::image},
        {"/x/song.flac", FileKind::music},
        {"/x/paper.pdf", FileKind::document},
        {"/x/server.log", FileKind::document},
        {"/x/slides.pptx", FileKind::document},
        {"/x/sheet.xlsx", FileKind::document},
        {"/x/letter.docx", FileKind::document},
        {"/x/Tool.app", FileKind::other},
        {"/x/README", FileKind::other},
        {"/x/data.unknownext", FileKind::other},
        {"/x/.bashrc", FileKind::other},
        {"", FileKind::other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::fileKind(c.url), c.kind);
    }
}

TEST(FileKind, RawValuesMatchExactly) {
    std::vector<std::string_view> raws;
    // Collecting the raw values in the order of allFileKinds checks both their spelling and their
    // order, and each must lead back to its kind.
    for (FileKind kind : engine::allFileKinds) {
        raws.push_back(engine::rawValue(kind));
        EXPECT_EQ(engine::fileKindFromRawValue(engine::rawValue(kind)), kind);
    }
    EXPECT_EQ(raws, (std::vector<std::string_view>{"archive", "document", "image", "movie", "music",
                                                   "other"}));
    // Unlike file extensions, raw values are matched with their letter case.
    EXPECT_FALSE(engine::fileKindFromRawValue("Movie"));
    EXPECT_FALSE(engine::fileKindFromRawValue(""));
}

TEST(LargeFile, IdIsThePathAndEqualityIsEveryField) {
    engine::LargeFile a{
        "/Users/me/Lib.photoslibrary/", 100, FileKind::image, 5.0, "/", true, std::nullopt};
    engine::LargeFile b = a;
    // Changing the size alone breaks equality but leaves the id as it was.
    b.size = 200;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.id(), "/Users/me/Lib.photoslibrary");
    EXPECT_EQ(a.name(), "Lib.photoslibrary");

    engine::LargeFile undated = a;
    undated.lastOpened.reset();
    EXPECT_NE(a, undated);
    // Four records go in and three stay: the second a is a duplicate, while b and undated remain
    // separate although they share its id.
    std::unordered_set<engine::LargeFile> set = {a, b, undated, a};
    EXPECT_EQ(set.size(), 3u);
}

TEST(Volume, IdUsedBytesAndEquality) {
    // Used bytes are the total less the available: 1000 - 400 = 600.
    engine::Volume v{"/Volumes/Backup/", "Backup", 1000, 400, false, false, false, true, false};
    EXPECT_EQ(v.id(), "/Volumes/Backup");
    EXPECT_EQ(v.usedBytes(), 600);
    // More available than total would give 100 - 300 = -200, which is held at 0. The root's id
    // keeps its slash, since removing it would leave nothing.
    engine::Volume root{"/", "Macintosh HD", 100, 300, true, true, false, false, false};
    EXPECT_EQ(root.id(), "/");
    EXPECT_EQ(root.usedBytes(), 0) << "never below 0";

    engine::Volume later = v;
    later.availableBytes = 300;
    EXPECT_NE(v, later);
    EXPECT_EQ(v.id(), later.id());
    std::unordered_set<engine::Volume> set = {v, later, v};
    EXPECT_EQ(set.size(), 2u);
}

TEST(ScanState, AppendAddsTheSize) {
    // The byte total grows with each append, 10 + 32 = 42, and appending leaves the path empty.
    engine::ScanState state;
    state.append({"/a", 10, FileKind::other, 0.0, "/", false, std::nullopt});
    state.append({"/b", 32, FileKind::other, 0.0, "/", false, std::nullopt});
    engine::ScanState::Values values = state.values.load();
    EXPECT_EQ(values.files.size(), 2u);
    EXPECT_EQ(values.bytes, 42);
    EXPECT_EQ(values.path, "");
}

}  // namespace
