// The settings file: every type comes back as it went in, each write replaces the file whole,
// only the program's own keys with their types are kept, and a file that is not the settings
// (hostile ones included) is kept aside rather than overwritten or followed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/shell/settings/JsonSettingsStore.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using lumora::testing::TempTree;

TEST(JsonSettingsStore, EveryTypeSurvivesAReopen) {
    TempTree tree;
    std::string path = tree.path("config/com.zelto.Lumora/settings.json");
    {
        JsonSettingsStore store(path);
        store.set("sound", false);
        store.set("rulesNewerLevel", std::int64_t{4});
        store.set("junkRemoval", std::string("trash"));
        store.set("exclusions", std::vector<std::string>{"/a", "/b c"});
        store.set("rulesChecked", SettingDate{1'700'000'000.5});
        store.set("diskHidden", true);
        store.remove("diskHidden");
    }
    JsonSettingsStore reopened(path);
    EXPECT_EQ(reopened.boolean("sound"), false);
    EXPECT_EQ(reopened.integer("rulesNewerLevel"), 4);
    EXPECT_EQ(reopened.string("junkRemoval"), "trash");
    EXPECT_EQ(reopened.strings("exclusions"), (std::vector<std::string>{"/a", "/b c"}));
    EXPECT_EQ(reopened.date("rulesChecked"), SettingDate{1'700'000'000.5});
    EXPECT_FALSE(reopened.value("diskHidden"));
    // Only the owner may read the settings, and no temporary file is left behind.
    EXPECT_EQ(tree.status("config/com.zelto.Lumora/settings.json").st_mode & 0777, 0600u);
    EXPECT_EQ(tree.status("config/com.zelto.Lumora").st_mode & 0777, 0700u);
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(tree.path("config/com.zelto.Lumora"))) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// Only the program's own keys with their own types are kept; nothing else is read, and nothing
// else is written back.
TEST(JsonSettingsStore, OnlyKnownKeysWithTheirTypesAreKept) {
    TempTree tree;
    std::string path = tree.file("settings.json", R"({
        "sound": "false", "confirm": 1, "rulesNewerLevel": 3.0, "exclusions": ["/a", 2],
        "rulesChecked": {"date": "today"}, "launchedBuild": null,
        "AppleLanguages": {"date": 1, "zone": 2}, "diskHidden": true,
        "ratio": 0.5, "extra": {"a": [1, 2]}, "Sound": false
    })");
    JsonSettingsStore store(path);
    for (const char* key : {"sound", "confirm", "rulesNewerLevel", "exclusions", "rulesChecked",
                            "launchedBuild", "AppleLanguages", "ratio", "extra", "Sound"})
        EXPECT_FALSE(store.value(key)) << key;
    EXPECT_EQ(store.boolean("diskHidden"), true);

    store.set("confirm", false);
    EXPECT_EQ(tree.read("settings.json"), "{\n  \"confirm\": false,\n  \"diskHidden\": true\n}\n");
    // A key the program does not store, or a value of another type, is not taken either.
    store.set("ratio", 0.25);
    store.set("sound", std::string("on"));
    EXPECT_FALSE(store.value("ratio"));
    EXPECT_FALSE(store.value("sound"));
    EXPECT_FALSE(JsonSettingsStore(path).value("ratio"));
}

TEST(JsonSettingsStore, AnUnreadableFileIsKeptAside) {
    TempTree tree;
    std::string path = tree.file("settings.json", "{ not json");
    JsonSettingsStore store(path);
    EXPECT_FALSE(store.value("sound"));
    store.set("sound", false);
    EXPECT_EQ(tree.read("settings.json.unreadable"), "{ not json");
    EXPECT_EQ(JsonSettingsStore(path).boolean("sound"), false);
}

std::string repeated(const std::string& s, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += s;
    return out;
}

// Files that once made every launch abort, or grow without end on every write: each is kept
// aside whole, the store starts empty, and what it writes is small and read back.
TEST(JsonSettingsStore, HostileFilesAreKeptAsideAndNeverWrittenBack) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"200 KB of nested arrays",
         R"({"x": )" + repeated("[", 100'000) + repeated("]", 100'000) + "}"},
        {"5000 levels", R"({"x": )" + repeated("[", 5000) + repeated("]", 5000) + "}"},
        {"nested objects", repeated(R"({"a": )", 10) + "true" + repeated("}", 10)},
        {"over the size cap", R"({"sound": false, "pad": ")" + std::string(1 << 20, 'x') + "\"}"},
        {"no object", "[true]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree tree;
        std::string path = tree.file("settings.json", c.bytes);
        JsonSettingsStore store(path);
        EXPECT_FALSE(store.value("sound"));
        store.set("sound", false);
        EXPECT_EQ(tree.read("settings.json.unreadable"), c.bytes);
        EXPECT_LT(tree.read("settings.json").size(), 100u);
        EXPECT_EQ(JsonSettingsStore(path).boolean("sound"), false);
    }
    // Four levels are the most a settings file may nest.
    TempTree tree;
    std::string fine = tree.file("settings.json", R"({"sound": true, "x": [[[1]]]})");
    EXPECT_EQ(JsonSettingsStore(fine).boolean("sound"), true);
}

// Something else under the settings' name is neither followed nor waited on: a link is moved
// aside (its target untouched) and so is a pipe, and a new regular file takes their place.
TEST(JsonSettingsStore, ALinkOrAPipeIsNeitherFollowedNorRead) {
    TempTree tree;
    std::string elsewhere = tree.file("elsewhere.json", R"({"sound": false})");
    tree.folder("link");
    std::string linked = tree.link("link/settings.json", elsewhere);
    tree.folder("pipe");
    std::string pipe = tree.path("pipe/settings.json");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    for (const std::string& path : {linked, pipe}) {
        SCOPED_TRACE(path);
        JsonSettingsStore store(path);
        EXPECT_FALSE(store.value("sound"));
        store.set("confirm", false);
        struct stat aside, written;
        ASSERT_EQ(::lstat((path + ".unreadable").c_str(), &aside), 0);
        EXPECT_TRUE(S_ISLNK(aside.st_mode) || S_ISFIFO(aside.st_mode));
        ASSERT_EQ(::lstat(path.c_str(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode));
        EXPECT_EQ(JsonSettingsStore(path).boolean("confirm"), false);
    }
    EXPECT_EQ(tree.read("elsewhere.json"), R"({"sound": false})");
}

TEST(JsonSettingsStore, DefaultPathHonoursAnAbsoluteConfigHome) {
    EXPECT_EQ(JsonSettingsStore::defaultPath("/home/u", ""),
              "/home/u/.config/com.zelto.Lumora/settings.json");
    EXPECT_EQ(JsonSettingsStore::defaultPath("/home/u", "relative/cfg"),
              "/home/u/.config/com.zelto.Lumora/settings.json");
    EXPECT_EQ(JsonSettingsStore::defaultPath("/home/u", "/x/cfg"),
              "/x/cfg/com.zelto.Lumora/settings.json");
}

}  // namespace
