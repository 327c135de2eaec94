/*
 * Checks how the store chooses between the shipped rules database and a signed download kept on
 * disk, and what it does with downloads it refuses. Tests put a manifest and a database file into
 * the folder, either directly or through install(), then ask best() which database runs and list
 * what is left. The folder is the state that links these steps: a second store opened on it plays
 * the next launch. A download has to pass on signature, level, version, size, hash and its own
 * contents, so the failing cases mostly break one of these and keep the rest in order.
 */
#include "engine/rules/RulesStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <system_error>

#include "RulesFixtures.h"
#include "SignedRules.h"
#include "engine/rules/Database.h"
#include "support/ChildProcess.h"
#include "support/PrivateMount.h"
#include "support/TempTree.h"
#include "support/TestSigningKey.h"

namespace {

using lumora::engine::Database;
using lumora::engine::RulesManifest;
using lumora::engine::RulesStore;
using lumora::testing::TestSigningKey;
namespace fixtures = lumora::engine::fixtures;

constexpr const char* shippedVersion = fixtures::goldenVersion;
// File names and messages below spell this version out as 2024.12.1. It has to stay above the
// shipped version and below the 2024.12.2 that serves as the later download.
constexpr const char* newer = fixtures::newerVersion;

// The members depend on their order of declaration: the directory is derived from the temporary
// home, and the store needs both the directory and the key. Moving one above what it uses would
// read an object before it is constructed.
class RulesStoreTest : public ::testing::Test {
  protected:
    lumora::testing::TempTree home;
    TestSigningKey key;
    std::string directory = RulesStore::defaultDirectory(home.root());
    RulesStore store{directory, fixtures::keysOf(key)};
    // Held as a shared pointer so that a test can compare pointers: best() must hand back this
    // very object when it falls back, not an equal copy.
    std::shared_ptr<const Database> shipped = fixtures::shippedRules(shippedVersion);

    std::string at(const std::string& name) const { return directory + "/" + name; }

    // Puts a download in the folder as an earlier install would have left it.
    void keep(const std::string& bytes, const RulesManifest& manifest) const {
        // Writes without any of the checks of install(), so a test can store bytes and a manifest
        // that contradict each other. The database goes under the name the manifest gives.
        std::filesystem::create_directories(directory);
        writeFile(at(manifest.file), bytes);
        writeFile(at("manifest.json"), manifest.encode());
    }
    static void writeFile(const std::string& path, const std::string& bytes) {
        fixtures::writeBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    std::set<std::string> entries() const {
        std::set<std::string> names;
        std::error_code error;
        // With the error code, a folder that does not exist yields an empty set instead of an
        // exception, so an expected empty set covers both a missing and an emptied folder. Names
        // with a leading dot are listed too, which is how leftover partial files are noticed.
        for (const auto& entry : std::filesystem::directory_iterator(directory, error))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The version of the database a fresh store (as at the next launch) chooses.
    std::string chosenAtLaunch() const {
        // A new store has only the folder to go by, not what the fixture's store may remember.
        // best() can also delete files, so tests that care about the folder's contents list them
        // before calling this.
        return RulesStore(directory, fixtures::keysOf(key)).best(shipped)->version();
    }
};

TEST_F(RulesStoreTest, LivesInTheApplicationSupportFolderOfTheHome) {
    EXPECT_EQ(RulesStore::defaultDirectory("/Users/ann"),
              "/Users/ann/Library/Application Support/com.zelto.Lumora/Rules");
    // The fixture's folder lies under the temporary home, which keeps the installs and deletions
    // of these tests away from the user's own folder.
    EXPECT_EQ(store.directory(),
              home.root() + "/Library/Application Support/com.zelto.Lumora/Rules");
}

TEST_F(RulesStoreTest, WithNothingStoredTheShippedDatabaseRuns) {
    EXPECT_EQ(store.best(shipped), shipped);  // no folder
    std::filesystem::create_directories(directory);
    EXPECT_EQ(store.best(shipped), shipped);  // empty folder
    // Nothing stored is an ordinary answer here, not an error.
    EXPECT_EQ(store.storedManifest(), std::nullopt);
}

TEST_F(RulesStoreTest, AValidNewerDownloadRunsAndTheFolderIsTidied) {
    std::string bytes = fixtures::protectedRules(newer);
    keep(bytes, fixtures::signedManifest(key, bytes, newer));
    // Neither the older database nor the partial download is named by the manifest, so best()
    // removes both and keeps the pair it runs with.
    writeFile(at("rules-2024.10.1.dat"), "old");
    writeFile(at(".download-4F0C3C7E-0000-4000-8000-000000000000"), "partial");

    auto chosen = store.best(shipped);
    EXPECT_EQ(chosen->version(), newer);
    EXPECT_EQ(chosen->level(), 2);
    // The download holds as many rules as the shipped database, so a count could not tell them
    // apart; the version above does.
    EXPECT_EQ(chosen->rules().size(), shipped->rules().size());
    EXPECT_EQ(entries(), (std::set<std::string>{"manifest.json", "rules-2024.12.1.dat"}));
}

// Every stored download that must not run: the shipped database runs and the folder is emptied,
// so that the same broken download is not tried again at the next launch.
TEST_F(RulesStoreTest, AnyFaultOfTheStoredDownloadFallsBackToTheShippedDatabase) {
    TestSigningKey stranger;
    std::string good = fixtures::protectedRules(newer);
    // Each action fills the folder with one kind of broken download. It is called after the folder
    // has been wiped, and its name does not hide the fixture's store, since it is reached through
    // the case.
    struct Case {
        const char* name;
        std::function<void()> store;
    };
    const Case cases[] = {
        {"older than the shipped one",
         [&] {
             // Signature, size and hash are all in order; the version alone rules this download
             // out.
             std::string old = fixtures::protectedRules("2024.10.1");
             keep(old, fixtures::signedManifest(key, old, "2024.10.1"));
         }},
        {"the same as the shipped one",
         [&] {
             // An equal version is not newer, so a tie goes to the shipped database.
             std::string same = fixtures::protectedRules(shippedVersion);
             keep(same, fixtures::signedManifest(key, same, shippedVersion));
         }},
        {"last byte changed",
         [&] {
             std::string changed = good;
             // Flipping the lowest bit changes the byte whatever its value, while the length still
             // agrees with the manifest.
             changed.back() = static_cast<char>(changed.back() ^ 1);
             keep(changed, fixtures::signedManifest(key, good, newer));
         }},
        {"truncated",
         [&] {
             keep(good.substr(0, good.size() / 2), fixtures::signedManifest(key, good, newer));
         }},
        {"longer than its manifest says",
         [&] { keep(good + "x", fixtures::signedManifest(key, good, newer)); }},
        {"signed by an unknown key",
         [&] { keep(good, fixtures::signedManifest(stranger, good, newer)); }},
        {"a manifest of level 3",
         [&] { keep(good, fixtures::signedManifest(key, good, newer, 3)); }},
        {"a database of level 1 under a level 2 manifest",
         [&] {
             // The manifest is signed over exactly these bytes, so its own checks pass; the level
             // written inside the database is what gives it away.
             lumora::testing::TempTree scratch;
             std::string path = fixtures::protectedDatabase(
                 scratch.path("level1.dat"),
                 std::string(fixtures::protectedSchema) +
                     "INSERT INTO info VALUES ('format', 'protected-5'), ('version', '" + newer +
                     "'), ('level', '1'), ('rule_count', '0'), ('app_count', '0');");
             auto raw = fixtures::readBytes(path);
             std::string bytes(raw.begin(), raw.end());
             keep(bytes, fixtures::signedManifest(key, bytes, newer));
         }},
        {"a database stating another version",
         [&] {
             // The bytes are intact and signed, but the database calls itself 2024.12.2 while the
             // manifest promises 2024.12.1.
             std::string other = fixtures::protectedRules("2024.12.2");
             keep(other, fixtures::signedManifest(key, other, newer));
         }},
        {"a plain source that matches its manifest",
         [&] {
             // A manifest that fits its file is not enough: a plain source must not run in place
             // of a protected database.
             lumora::testing::TempTree scratch;
             auto raw = fixtures::readBytes(fixtures::versionedSource(scratch, newer));
             std::string bytes(raw.begin(), raw.end());
             keep(bytes, fixtures::signedManifest(key, bytes, newer));
         }},
        {"the file is missing",
         [&] {
             keep(good, fixtures::signedManifest(key, good, newer));
             std::filesystem::remove(at("rules-2024.12.1.dat"));
         }},
        {"a manifest that is no JSON",
         [&] {
             keep(good, fixtures::signedManifest(key, good, newer));
             writeFile(at("manifest.json"), "{\"level\": 2,");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so that each fault is judged alone. The action then
        // creates the folder again.
        std::filesystem::remove_all(directory);
        c.store();
        // An abandoned temporary manifest is added to each case, to check that emptying the folder
        // covers hidden files as well.
        writeFile(at(".manifest-leftover"), "{}");
        EXPECT_EQ(store.best(shipped), shipped);
        EXPECT_EQ(entries(), std::set<std::string>{});
    }
}

// A pipe that nobody writes to, standing in for a stored file, would hold a blocking open for
// ever: it is refused at once like any other fault, and the folder is emptied.
TEST_F(RulesStoreTest, APipeInPlaceOfAStoredFileIsRefusedAtOnce) {
    std::string good = fixtures::protectedRules(newer);
    for (std::string name : {"manifest.json", "rules-2024.12.1.dat"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(directory);
        keep(good, fixtures::signedManifest(key, good, newer));
        // The regular file has to go first, because mkfifo fails when the path already exists.
        std::filesystem::remove(at(name));
        ASSERT_EQ(::mkfifo(at(name).c_str(), 0644), 0);
        lumora::testing::expectChildAnswer(lumora::testing::runInChild(
            [&]() -> std::string {
                // Asked before best(), which empties the folder and would make the answer trivial.
                // When the pipe replaces the database instead, the manifest is still readable, so
                // this question is put for the manifest alone.
                if (name == "manifest.json" && store.storedManifest()) return "manifest read";
                if (store.best(shipped) != shipped) return "the download ran";
                if (!entries().empty()) return "the folder was kept";
                return "";
            },
            10));
    }
}

TEST_F(RulesStoreTest, AnInstalledDownloadRunsFromTheNextLaunch) {
    std::string bytes = fixtures::protectedRules(newer);
    // The shipped database is passed along because an offer must be newer than it as well as newer
    // than what is installed.
    store.install(bytes, fixtures::signedManifest(key, bytes, newer), *shipped);
    EXPECT_EQ(entries(), (std::set<std::string>{"manifest.json", "rules-2024.12.1.dat"}));
    EXPECT_EQ(store.storedManifest(), fixtures::signedManifest(key, bytes, newer));
    EXPECT_EQ(chosenAtLaunch(), newer);

    // A later one replaces it, and the earlier file goes.
    std::string later = fixtures::protectedRules("2024.12.2");
    store.install(later, fixtures::signedManifest(key, later, "2024.12.2"), *shipped);
    EXPECT_EQ(entries(), (std::set<std::string>{"manifest.json", "rules-2024.12.2.dat"}));
    EXPECT_EQ(chosenAtLaunch(), "2024.12.2");
}

TEST_F(RulesStoreTest, TheFloorIsTheLargerOfTheShippedAndTheAuthenticStoredVersion) {
    EXPECT_EQ(store.floor(*shipped)->description(), shippedVersion);
    std::string bytes = fixtures::protectedRules(newer);
    keep(bytes, fixtures::signedManifest(key, bytes, newer));
    EXPECT_EQ(store.floor(*shipped)->description(), newer);
    TestSigningKey stranger;
    // Overwrites the stored manifest with one for the same version but signed by another key. It
    // no longer counts, so a forged high version cannot raise the floor and keep real updates out.
    keep(bytes, fixtures::signedManifest(stranger, bytes, newer));
    EXPECT_EQ(store.floor(*shipped)->description(), shippedVersion);
}

// Refused offers throw the store's failure and leave what was installed in force, with no file
// of the offer left behind.
TEST_F(RulesStoreTest, RefusedOffersLeaveTheInstalledDatabaseInForce) {
    std::string installed = fixtures::protectedRules(newer);
    store.install(installed, fixtures::signedManifest(key, installed, newer), *shipped);

    TestSigningKey stranger;
    std::string later = fixtures::protectedRules("2024.12.2");
    std::string thousand(1000, 'x');
    auto sizeOff = fixtures::signedManifest(key, thousand, "2024.12.2");
    // The size is part of the signed text, so the manifest is signed again after the change;
    // otherwise the offer would be refused as not authentic before its size mattered.
    sizeOff.size = 1001;
    sizeOff.signature = key.signBase64(sizeOff.signedText());
    struct Case {
        const char* name;
        std::string data;
        RulesManifest manifest;
        RulesStore::Failure failure;
        std::string description;
    };
    // The offer installed again is newer than the shipped database but equal to the stored one, so
    // the stored version counts too. The thousand letters are no database either, yet the size is
    // what gets reported. The last case can be recognised only from the version inside the
    // database: 2024.12.2 against the promised 2024.12.5.
    const Case cases[] = {
        {"unknown key", later, fixtures::signedManifest(stranger, later, "2024.12.2"),
         RulesStore::Failure::notAuthentic(), "the manifest is not signed by a rules key"},
        {"level 3", later, fixtures::signedManifest(key, later, "2024.12.2", 3),
         RulesStore::Failure::wrongLevel(3), "level 3, this app reads 2"},
        {"installed again", installed, fixtures::signedManifest(key, installed, newer),
         RulesStore::Failure::notNewer(newer),
         "2024.12.1 is not newer than the database the app has"},
        {"1000 bytes for 1001", thousand, sizeOff, RulesStore::Failure::badFile("size 1000"),
         "the file does not match its manifest: size 1000"},
        {"another version inside", later, fixtures::signedManifest(key, later, "2024.12.5"),
         RulesStore::Failure::badFile("it is 2024.12.2 of level 2"),
         "the file does not match its manifest: it is 2024.12.2 of level 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            store.install(c.data, c.manifest, *shipped);
            ADD_FAILURE() << "installed";
        } catch (const RulesStore::Failure& failure) {
            EXPECT_EQ(failure, c.failure) << failure.description();
            EXPECT_EQ(failure.description(), c.description);
        }
        // The folder is listed before the launch check, which could tidy away a leftover of the
        // refused offer.
        EXPECT_EQ(entries(), (std::set<std::string>{"manifest.json", "rules-2024.12.1.dat"}));
        EXPECT_EQ(chosenAtLaunch(), newer);
    }
}

TEST_F(RulesStoreTest, OffersWhoseBytesDoNotMatchOrDoNotLoadAreRefused) {
    // Same size, one byte changed.
    std::string good = fixtures::protectedRules(newer);
    std::string changed = good;
    // The manifest describes the unchanged bytes, so the size agrees and the hash is the first
    // thing that does not.
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 1);
    try {
        store.install(changed, fixtures::signedManifest(key, good, newer), *shipped);
        ADD_FAILURE() << "installed";
    } catch (const RulesStore::Failure& failure) {
        EXPECT_EQ(failure, RulesStore::Failure::badFile("sha256"));
    }

    // A plain SQLite file that matches its manifest: the protected loader's refusal.
    lumora::testing::TempTree scratch;
    auto raw = fixtures::readBytes(fixtures::versionedSource(scratch, newer));
    std::string plain(raw.begin(), raw.end());
    try {
        store.install(plain, fixtures::signedManifest(key, plain, newer), *shipped);
        ADD_FAILURE() << "installed";
    } catch (const RulesStore::Failure& failure) {
        // Size and hash agree here, so the refusal comes from loading the file. Its wording is the
        // loader's own; the test asks only that there is a reason and that it is not the hash.
        EXPECT_EQ(failure.kind(), RulesStore::Failure::Kind::badFile);
        EXPECT_FALSE(failure.text().empty());
        EXPECT_NE(failure.text(), "sha256");
    }
    EXPECT_EQ(entries(), std::set<std::string>{});
    EXPECT_EQ(store.best(shipped), shipped);
}

// A write that fails part-way (here: the disk is full) leaves the installed manifest and file in
// force and no partial file behind.
TEST_F(RulesStoreTest, AnInstallThatCannotWriteLeavesTheInstalledDatabaseInForce) {
    std::string installed = fixtures::protectedRules(newer);
    std::string later = fixtures::protectedRules("2024.12.2");
    auto laterManifest = fixtures::signedManifest(key, later, "2024.12.2");
    // The folder must exist before a file system can be mounted on it.
    std::filesystem::create_directories(directory);
    lumora::testing::expectChildAnswer(
        lumora::testing::withMountAt(directory, [&]() -> std::string {
            // The first install happens inside the mount, since files written to the folder
            // beforehand would be hidden beneath it.
            store.install(installed, fixtures::signedManifest(key, installed, newer), *shipped);
            // Fill the 1 MiB file system so that the next database does not fit.
            std::string filler(64 * 1024, 'f');
            // At most 32 times 64 KiB, or 2 MiB, is written, twice what fits. A short write still
            // counts as progress, and the loop ends at the first write that fails.
            for (int i = 0; i < 32; ++i) {
                int fd = ::open(at("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                bool full = ::write(fd, filler.data(), filler.size()) < 0;
                ::close(fd);
                if (full) break;
            }
            try {
                store.install(later, laterManifest, *shipped);
                return "installed on a full disk";
            } catch (const std::system_error&) {
            }
            ::unlink(at("filler").c_str());
            // The filler is unlinked before this, as it would be listed too. A partial file of the
            // failed install would show up here.
            if (entries() != std::set<std::string>{"manifest.json", "rules-2024.12.1.dat"})
                return "the folder changed";
            if (chosenAtLaunch() != newer) return "the installed database is not in force";
            return "";
        }));
}

}  // namespace
