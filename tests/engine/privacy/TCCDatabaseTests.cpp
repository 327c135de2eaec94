/*
 * Checks how a permission database is found, copied and turned into entries, and what is reported
 * when that fails. A test typically writes a database at the user's path and calls `read`, which
 * copies the file below a private folder and queries the copy. The outcome is a list of entries,
 * an empty list if there is no database, or a thrown `Failure` that tells a missing permission
 * from an unreadable file. The last tests cover `PrivateFolder`, which makes, fills and removes
 * the folder for such copies.
 */
#include "engine/privacy/TCCDatabase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/privacy/PrivateFolder.h"
#include "engine/privacy/TCCFixture.h"
#include "support/ChildProcess.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using testing::TCCRow;
using testing::TCCSchema;
using Null = SQLiteDatabase::Null;

// A Mac-like tree with a folder for the private copies, which every test expects empty again.
class TCCDatabaseTest : public ::testing::Test {
  protected:
    // The base folder must exist beforehand, since reading does not create it: a missing one makes
    // the read fail, as a test below shows.
    void SetUp() override { std::filesystem::create_directories(copyBase()); }
    void TearDown() override { EXPECT_TRUE(std::filesystem::is_empty(copyBase())); }

    std::string copyBase() const { return mac.path(testing::MacTree::home, "copies"); }
    std::string userDB() const { return TCCDatabase::userDatabase(mac.homeFolder()); }
    // The file is the one at the user's path whatever `store` says; the argument just sets the
    // label on the entries. That lets a test ask for system entries without a second database.
    std::vector<TCCEntry> read(TCCStore store = TCCStore::user) const {
        return TCCDatabase::read(userDB(), store, copyBase());
    }
    TCCDatabase::Failure failureOf() const {
        try {
            read();
        } catch (const TCCDatabase::Failure& failure) {
            // Returned as a copy, because the exception object does not outlive the handler.
            return failure;
        }
        // This records a failure, but one recorded in a child process would go unseen. The empty
        // reason returned next covers that case: it contains none of the texts that the callers
        // look for.
        ADD_FAILURE() << "the read did not fail";
        return TCCDatabase::Failure::unreadable("");
    }

    testing::MacTree mac;
};

TEST(TCCDatabasePaths, UserAndSystemShareTheRelativePath) {
    // A slash at the end of the home folder is not doubled, and the root "/" adds no second slash
    // either.
    EXPECT_EQ(TCCDatabase::userDatabase("/Users/tester/"),
              "/Users/tester/Library/Application Support/com.apple.TCC/TCC.db");
    EXPECT_EQ(TCCDatabase::systemDatabase("/"),
              "/Library/Application Support/com.apple.TCC/TCC.db");
    EXPECT_EQ(TCCDatabase::systemDatabase("/tmp/root"),
              "/tmp/root/Library/Application Support/com.apple.TCC/TCC.db");
}

TEST(TCCAuthorizationTest, RawValuesMapToCasesAndOtherKeepsItsNumber) {
    struct Case {
        std::int64_t raw;
        TCCAuthorization::Kind kind;
        bool allowed;
    };
    // Two numbers, 0 and 1, refuse. Any number without a case of its own, here 4 and -1, becomes
    // `other` and counts as allowed, so a grant of an unfamiliar kind is shown and not lost.
    for (const Case& c : std::vector<Case>{{0, TCCAuthorization::Kind::denied, false},
                                           {1, TCCAuthorization::Kind::unknown, false},
                                           {2, TCCAuthorization::Kind::allowed, true},
                                           {3, TCCAuthorization::Kind::limited, true},
                                           {4, TCCAuthorization::Kind::other, true},
                                           {-1, TCCAuthorization::Kind::other, true}}) {
        TCCAuthorization value(c.raw);
        EXPECT_EQ(value.kind(), c.kind) << c.raw;
        EXPECT_EQ(value.isAllowed(), c.allowed) << c.raw;
    }
    // Both 4 and 5 are of kind `other`, so equality has to compare the number as well as the kind.
    EXPECT_EQ(TCCAuthorization(4), TCCAuthorization(4));
    EXPECT_NE(TCCAuthorization(4), TCCAuthorization(5));
    // A hash is allowed to collide, so this asks for more than the standard does: that the number
    // itself goes into the hash.
    EXPECT_NE(std::hash<TCCAuthorization>{}(TCCAuthorization(4)),
              std::hash<TCCAuthorization>{}(TCCAuthorization(5)));
}

TEST(TCCEntryTest, RawValuesAndIdEndingInTheSeparator) {
    EXPECT_EQ(tccStore("user"), TCCStore::user);
    EXPECT_EQ(tccStore("system"), TCCStore::system);
    // The names are matched with their case, so "System" is no store. In the same way a client
    // type other than the known numbers gives no value, and the reader then has to infer one.
    EXPECT_EQ(tccStore("System"), std::nullopt);
    EXPECT_EQ(tccClientType(1), TCCClientType::path);
    EXPECT_EQ(tccClientType(2), std::nullopt);
    // A new entry belongs to the user's store. The id joins store, service, client and target with
    // "|", and an absent target still gets its separator, so the number of fields stays the same.
    TCCEntry entry;
    entry.service = "kTCCServiceCamera";
    entry.client = "com.acme.editor";
    EXPECT_EQ(entry.id(), "user|kTCCServiceCamera|com.acme.editor|");
    entry.store = TCCStore::system;
    entry.indirectObject = "com.apple.finder";
    EXPECT_EQ(entry.id(), "system|kTCCServiceCamera|com.acme.editor|com.apple.finder");
}

// One row of each kind through every layout: what each column's absence makes of it.
TEST_F(TCCDatabaseTest, EachSchemaVariantReadsWithItsDefaults) {
    // The third row has client type 7, which stands for no known type, so its type is inferred
    // from the name, which has no leading slash.
    std::vector<TCCRow> rows = {
        TCCRow{}.auth(std::int64_t{2}),
        TCCRow{}
            .service("kTCCServiceMicrophone")
            .client("/usr/local/bin/tool")
            .clientType(std::int64_t{1})
            .auth(std::int64_t{0}),
        TCCRow{}
            .service("kTCCServiceAppleEvents")
            .clientType(std::int64_t{7})
            .auth(std::int64_t{1})
            .indirect("com.apple.finder"),
    };
    // `reason` and `modified` are expected of the first row. An empty value means that the layout
    // gives the reader nothing for that field.
    struct Expected {
        std::vector<TCCAuthorization::Kind> kinds;
        std::vector<TCCClientType> types;
        std::optional<std::int64_t> reason;
        std::optional<double> modified;
        std::optional<std::string> indirect;  // of the third row
    };
    using K = TCCAuthorization::Kind;
    using T = TCCClientType;
    // In the current layout the stored 2, 0 and 1 read as allowed, denied and unknown. Without a
    // type column, the leading slash of /usr/local/bin/tool is what makes it a path. The minimal
    // layout has no authorization to go by, and there each row counts as allowed, even the one
    // written with 0.
    const std::map<TCCSchema, Expected> expected = {
        {TCCSchema::current,
         {{K::allowed, K::denied, K::unknown},
          {T::bundleID, T::path, T::bundleID},
          4,
          1'700'000'000.0,
          "com.apple.finder"}},
        // allowed = 1 is granted, everything else denied.
        {TCCSchema::allowedColumn,
         {{K::denied, K::denied, K::allowed}, {T::bundleID, T::path, T::bundleID}, {}, {}, {}}},
        {TCCSchema::noClientType,
         {{K::allowed, K::denied, K::unknown}, {T::bundleID, T::path, T::bundleID}, {}, {}, {}}},
        {TCCSchema::minimal,
         {{K::allowed, K::allowed, K::allowed}, {T::bundleID, T::path, T::bundleID}, {}, {}, {}}},
    };
    for (TCCSchema schema : testing::allTCCSchemas) {
        SCOPED_TRACE(testing::tccSchemaName(schema));
        testing::writeTCCDatabase(userDB(), schema, rows);
        // Asked for as the system's although the file lies at the user's path, so the store in the
        // entries can come from the argument alone.
        std::vector<TCCEntry> entries = read(TCCStore::system);
        ASSERT_EQ(entries.size(), 3u);
        const Expected& want = expected.at(schema);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(entries[i].authorization.kind(), want.kinds[i]) << i;
            EXPECT_EQ(entries[i].clientType, want.types[i]) << i;
            EXPECT_EQ(entries[i].store, TCCStore::system);
        }
        EXPECT_EQ(entries[0].service, "kTCCServiceCamera");
        EXPECT_EQ(entries[1].client, "/usr/local/bin/tool");
        EXPECT_EQ(entries[0].authReason, want.reason);
        EXPECT_EQ(entries[0].lastModified, want.modified);
        EXPECT_EQ(entries[0].indirectObject, std::nullopt);  // "UNUSED"
        EXPECT_EQ(entries[2].indirectObject, want.indirect);
    }
}

TEST_F(TCCDatabaseTest, StoredValuesAreTakenAsTheReaderDefines) {
    testing::writeTCCDatabase(
        userDB(), TCCSchema::current,
        {
            TCCRow{}.auth(std::int64_t{3}).reason(std::int64_t{-1}).modified(std::int64_t{0}),
            TCCRow{}.auth(std::int64_t{4}).modified(std::int64_t{1}).indirect(""),
            TCCRow{}.auth(std::int64_t{-1}).modified(Null{}).indirect(Null{}).clientType(Null{}),
            TCCRow{}.service(Null{}),  // left out
            TCCRow{}.client(""),       // left out
            TCCRow{}.auth(Null{}).client("/Applications/Tool.app"),
        });
    std::vector<TCCEntry> entries = read();
    // Six rows give four entries, as those without a service or a client are left out. The indexes
    // shift with them: `entries[3]` is the sixth row.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].authorization, TCCAuthorization(3));
    // A negative reason means none is known, and a modification time of 0 means none was stored. A
    // time of 1 in the next row is already a real value.
    EXPECT_EQ(entries[0].authReason, std::nullopt);
    EXPECT_EQ(entries[0].lastModified, std::nullopt);
    EXPECT_EQ(entries[1].authorization, TCCAuthorization(4));
    EXPECT_EQ(entries[1].lastModified, 1.0);
    // An empty target is the same as none, so the id below ends in the separator just as it would
    // for a null.
    EXPECT_EQ(entries[1].indirectObject, std::nullopt);
    EXPECT_EQ(entries[1].id(), "user|kTCCServiceCamera|com.acme.editor|");
    EXPECT_EQ(entries[2].authorization, TCCAuthorization(-1));
    EXPECT_EQ(entries[2].clientType, TCCClientType::bundleID);  // null -> inferred
    EXPECT_EQ(entries[2].lastModified, std::nullopt);
    EXPECT_EQ(entries[3].authorization.kind(), TCCAuthorization::Kind::denied);  // null reads 0
    EXPECT_EQ(entries[3].clientType, TCCClientType::bundleID);  // stored 0 wins over the "/"
}

TEST_F(TCCDatabaseTest, MissingDatabaseOrPathThroughAFileIsNoFailure) {
    // Nothing has been written yet. A missing database is an ordinary state that gives an empty
    // list, and it counts as readable because nobody was refused access.
    EXPECT_TRUE(read().empty());
    EXPECT_TRUE(TCCDatabase::isReadable(userDB()));
    mac.file(testing::MacTree::home, "plain", 3);
    // Here the parent is a plain file, so the path cannot exist. The system reports this with a
    // different error than a missing file, and the reader has to treat both alike.
    std::string inside = mac.path(testing::MacTree::home, "plain/TCC.db");
    EXPECT_TRUE(TCCDatabase::read(inside, TCCStore::user, copyBase()).empty());
    EXPECT_TRUE(TCCDatabase::isReadable(inside));
}

// Every bad file fails with a readable reason, and leaves no copy behind (see TearDown). Each
// one can be opened, so none of them is a missing permission: `isReadable` stays true.
TEST_F(TCCDatabaseTest, BadFilesFailClearly) {
    // `make` puts the bad file at the given path, and `reasonContains` is a part of the message
    // that tells this cause from the others.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::string reasonContains;
    };
    // The text is captured by value because the maker is stored in `cases` and runs after this
    // call has returned. The makers from `schema` may keep a bare pointer, since their SQL is a
    // string literal.
    auto bytes = [](std::string text) {
        return [text](const std::string& path) { testing::writeFile(path, text); };
    };
    auto schema = [](const char* sql) {
        return [sql](const std::string& path) {
            // Writing a file and removing it leaves its parent folders behind. The loop below
            // deletes them before each case, and SQLite creates a database file but not the folder
            // around it.
            testing::writeFile(path, "");
            std::filesystem::remove(path);
            SQLiteDatabase database(path, std::nullopt, true);
            testing::execTCC(database, sql);
        };
    };
    std::vector<Case> cases = {
        {"corrupt", bytes(std::string(4096, 'Z')), "Cannot"},
        {"empty", bytes(""), "No access table"},
        {"no access table", schema("CREATE TABLE other (service TEXT, client TEXT)"),
         "No access table"},
        {"no client column", schema("CREATE TABLE access (service TEXT, auth_value INTEGER)"),
         "No access table"},
        {"access is a view",
         schema("CREATE TABLE t (service TEXT, client TEXT); "
                "CREATE VIEW access AS SELECT service, client FROM t"),
         "No access table"},
        {"folder", [](const std::string& path) { std::filesystem::create_directories(path); },
         "directory"},
        {"fifo",
         [](const std::string& path) {
             testing::writeFile(path, "");
             // The name must be free again, since `mkfifo` fails if something already exists
             // there; the folder made for the file is what is kept.
             std::filesystem::remove(path);
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         },
         "not a regular file"},
        {"too large",
         [](const std::string& path) {
             testing::writeFile(path, "");
             // Exactly the limit is already too large, so a file has to be smaller than that to be
             // copied. Growing the file this way needs no data to be written.
             std::filesystem::resize_file(path, TCCDatabase::copySizeLimit);
         },
         "too large"},
        {"log is a fifo",
         [](const std::string& path) {
             // The database itself is good here. Its log is copied along with it and must pass the
             // same test of being a regular file.
             testing::writeTCCDatabase(path, TCCSchema::current, {TCCRow{}});
             ASSERT_EQ(::mkfifo((path + "-wal").c_str(), 0600), 0);
         },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the whole folder and not just the database, so that a log or pipe left by one
        // case cannot affect the next.
        std::filesystem::remove_all(std::filesystem::path(userDB()).parent_path());
        c.make(userDB());
        // A child, so that a read blocked on a pipe fails the test instead of hanging it.
        std::string answer = testing::runInChild(
            [&]() -> std::string {
                // Answers with text, empty for success, because checks recorded in the child would
                // not be seen by the process that runs the tests.
                TCCDatabase::Failure failure = failureOf();
                if (failure.kind() != TCCDatabase::Failure::Kind::unreadable)
                    return "not unreadable";
                if (failure.reason().find(c.reasonContains) == std::string::npos)
                    return "reason: " + failure.reason();
                return "";
            },
            10);
        EXPECT_EQ(answer, "");
        // Asked outside the child, so it has to answer without waiting even when the path is a
        // pipe that nobody writes to.
        EXPECT_TRUE(TCCDatabase::isReadable(userDB()));
    }
}

TEST_F(TCCDatabaseTest, FolderForTheCopyThatCannotBeMadeIsNoPermissionProblem) {
    testing::writeTCCDatabase(userDB(), TCCSchema::current, {TCCRow{}});
    try {
        // The database can be opened here and it is the folder for the copy that is missing. The
        // failure must be `unreadable` and name that folder, or the user would be asked for a
        // permission that changes nothing.
        TCCDatabase::read(userDB(), TCCStore::user, copyBase() + "/absent");
        ADD_FAILURE() << "read without a folder for the copy";
    } catch (const TCCDatabase::Failure& failure) {
        EXPECT_EQ(failure.kind(), TCCDatabase::Failure::Kind::unreadable);
        EXPECT_NE(failure.reason().find("absent"), std::string::npos) << failure.reason();
    }
}

TEST_F(TCCDatabaseTest, UnpermittedFileFailsBeforeAnythingIsCopied) {
    testing::writeTCCDatabase(userDB(), TCCSchema::current, {TCCRow{}});
    ::chmod(userDB().c_str(), 0600);
    // Run under another account because the 0600 set above does not keep out the file's owner or
    // root.
    testing::expectChildAnswer(testing::runAsNobody([&]() -> std::string {
        if (TCCDatabase::isReadable(userDB())) return "readable";
        TCCDatabase::Failure failure = failureOf();
        // Compares the whole failure, so an error from a later step, such as making the copy,
        // comes back as its reason and fails the test.
        return failure == TCCDatabase::Failure::notPermitted() ? "" : failure.reason();
    }));
}

// Rows only in the write-ahead log count, and a writer in the middle of a transaction neither
// blocks the reader nor shows it uncommitted rows: the reader works on its own copy.
TEST_F(TCCDatabaseTest, LogIsReadAndALockedDatabaseIsReadFromItsCopy) {
    testing::writeTCCDatabase(userDB(), TCCSchema::current, {TCCRow{}});
    // Stays open to the end of the test: when the last connection closes, SQLite moves the log
    // into the database and deletes it.
    SQLiteDatabase writer(userDB(), std::nullopt, true);
    // With automatic checkpoints off, the inserted row stays in the log and does not reach the
    // main file by itself.
    testing::execTCC(writer, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0");
    testing::insertTCCRows(writer, TCCSchema::current, {TCCRow{}.client("com.acme.logged")});
    // The reader has to rebuild the index from the log. The writer is not disturbed, as it keeps
    // the removed file open.
    std::filesystem::remove(userDB() + "-shm");  // a log without its index
    ASSERT_TRUE(std::filesystem::exists(userDB() + "-wal"));
    std::vector<TCCEntry> entries = read();
    // A copy of the main file alone would give one entry; the second shows that the log was copied
    // and replayed.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].client, "com.acme.logged");

    // Takes the write lock and keeps it while `read` runs. The pending row is not counted until
    // the commit, so the number goes from 2 to 3 only afterwards.
    testing::execTCC(writer, "BEGIN IMMEDIATE");
    testing::insertTCCRows(writer, TCCSchema::current, {TCCRow{}.client("com.acme.pending")});
    EXPECT_EQ(read().size(), 2u);
    testing::execTCC(writer, "COMMIT");
    EXPECT_EQ(read().size(), 3u);
}

TEST_F(TCCDatabaseTest, LogModeDatabaseClosedWithoutItsLogIsRead) {
    testing::writeTCCDatabase(userDB(), TCCSchema::current, {TCCRow{}});
    {
        // The inner block closes the writer at its end. That removes the log, but the file's
        // header still says that the database uses one.
        SQLiteDatabase writer(userDB(), std::nullopt, true);
        testing::execTCC(writer, "PRAGMA journal_mode=WAL");
    }
    // Makes sure the state under test was reached: log mode without a log file.
    ASSERT_FALSE(std::filesystem::exists(userDB() + "-wal"));
    // Opening the live file in this mode would make SQLite create helper files next to it. Since
    // the copy is opened instead, they appear in the private folder and vanish with it.
    EXPECT_EQ(read().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(userDB() + "-shm"));  // nothing made beside the live file
}

TEST_F(TCCDatabaseTest, ExclusivelyLockedRollbackDatabaseIsStillRead) {
    testing::writeTCCDatabase(userDB(), TCCSchema::minimal, {TCCRow{}});
    SQLiteDatabase writer(userDB(), std::nullopt, true);
    // Without a write-ahead log, an exclusive transaction shuts out other connections, so a query
    // on the live file would find it locked. Copying the bytes does not go through SQLite's locks.
    testing::execTCC(writer, "BEGIN EXCLUSIVE");
    EXPECT_EQ(read().size(), 1u);
    testing::execTCC(writer, "ROLLBACK");
}

TEST(PrivateFolderTest, PrivateModesExclusiveCopiesAndRemoval) {
    testing::TempTree temp;
    std::string source = temp.file("source", "bytes");
    // Declared outside the block so that the path is still known once the folder object has been
    // destroyed.
    std::string made;
    {
        PrivateFolder folder(temp.root(), "lr-tcc-");
        made = folder.path();
        std::string name = std::filesystem::path(made).filename().string();
        ASSERT_TRUE(name.starts_with("lr-tcc-"));
        EXPECT_EQ(name.size(), 7u + 36u) << name;  // the prefix and an upper-case UUID
        // The search starts at 7, past the prefix, whose own "cc" would otherwise be found.
        EXPECT_EQ(name.find_first_of("abcdef", 7), std::string::npos) << name;
        struct stat st;
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        // The mask leaves the permission bits alone. The folder is open to its owner only, and the
        // copy in it is 0600 whatever the mode of the source.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        folder.copy(source, "copy", 100);
        ASSERT_EQ(::stat(folder.path("copy").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_THROW(folder.copy(source, "copy", 100), std::system_error);  // never over a file
        // "bytes" is 5 bytes long, so a limit of 5 refuses it: the size has to stay below the
        // limit, just as with the database's size limit.
        EXPECT_THROW(folder.copy(source, "small", 5), std::system_error);   // at the cap
        // A link already standing at the target name must make the copy fail. Following it would
        // open the source itself for writing.
        ASSERT_EQ(::symlink(source.c_str(), folder.path("link").c_str()), 0);
        EXPECT_THROW(folder.copy(source, "link", 100), std::system_error);
    }
    // The destructor removes the folder with all that is in it, here a copy and a link.
    EXPECT_FALSE(std::filesystem::exists(made));
}

TEST(PrivateFolderTest, BaseIsTheRuntimeFolderElseTheHomeCache) {
    testing::TempTree temp;
    // The modes decide: 0700 makes the runtime folder acceptable, while 0777 on the other one
    // rules it out.
    std::string runtime = temp.folder("runtime", 0700);
    std::string open = temp.folder("open", 0777);
    std::string home = temp.folder("home", 0755);
    // A null value means that the variable was not set before, so it is removed again; setting it
    // to an empty string would not be the same state.
    auto restore = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    // Kept as strings because the pointers from `getenv` may become invalid once the variables are
    // changed.
    std::optional<std::string> savedRuntime, savedHome;
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) savedRuntime = v;
    if (const char* v = std::getenv("HOME")) savedHome = v;
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    EXPECT_EQ(PrivateFolder::defaultBase(), runtime);
    ::setenv("XDG_RUNTIME_DIR", open.c_str(), 1);  // others may write there: not used
    EXPECT_EQ(PrivateFolder::defaultBase(), home + "/.cache");
    ::unsetenv("XDG_RUNTIME_DIR");
    // A runtime folder that is not named at all leads to the same fallback as one that is open to
    // others.
    EXPECT_EQ(PrivateFolder::defaultBase(), home + "/.cache");
    // The environment is shared by all tests in this process, so it is put back. The checks above
    // use EXPECT, which carries on after a failure, so these lines are still reached.
    restore("XDG_RUNTIME_DIR", savedRuntime ? savedRuntime->c_str() : nullptr);
    restore("HOME", savedHome ? savedHome->c_str() : nullptr);
}

}  // namespace
}  // namespace lumora::engine
