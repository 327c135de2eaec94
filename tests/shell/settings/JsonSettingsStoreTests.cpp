// The settings file: every type comes back as it went in, each write replaces the file whole,
// and a file that is not the settings is kept aside rather than overwritten.
#include <gtest/gtest.h>

#include <sys/stat.h>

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
        store.set("ratio", 0.25);
        store.set("junkRemoval", std::string("trash"));
        store.set("exclusions", std::vector<std::string>{"/a", "/b c"});
        store.set("rulesChecked", SettingDate{1'700'000'000.5});
        store.set("gone", true);
        store.remove("gone");
    }
    JsonSettingsStore reopened(path);
    EXPECT_EQ(reopened.boolean("sound"), false);
    EXPECT_EQ(reopened.integer("rulesNewerLevel"), 4);
    EXPECT_EQ(reopened.value("ratio"), SettingValue(0.25));
    EXPECT_EQ(reopened.string("junkRemoval"), "trash");
    EXPECT_EQ(reopened.strings("exclusions"), (std::vector<std::string>{"/a", "/b c"}));
    EXPECT_EQ(reopened.date("rulesChecked"), SettingDate{1'700'000'000.5});
    EXPECT_FALSE(reopened.value("gone"));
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

TEST(JsonSettingsStore, TypesAreNotConverted) {
    TempTree tree;
    std::string path = tree.file("settings.json", R"({
        "textBool": "false", "intAsBool": 1, "realLevel": 3.0, "mixed": ["/a", 2],
        "notDate": {"date": "today"}, "dateWithMore": {"date": 1, "zone": 2}, "nothing": null
    })");
    JsonSettingsStore store(path);
    EXPECT_FALSE(store.boolean("textBool"));
    EXPECT_FALSE(store.boolean("intAsBool"));
    EXPECT_FALSE(store.integer("realLevel"));
    EXPECT_FALSE(store.strings("mixed"));
    EXPECT_FALSE(store.date("notDate"));
    EXPECT_FALSE(store.date("dateWithMore"));
    EXPECT_FALSE(store.value("nothing"));
    // A write elsewhere keeps values this program cannot read as they were.
    store.set("sound", true);
    EXPECT_NE(tree.read("settings.json").find(R"("mixed": [)"), std::string::npos);
    EXPECT_FALSE(JsonSettingsStore(path).strings("mixed"));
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

TEST(JsonSettingsStore, DefaultPathHonoursAnAbsoluteConfigHome) {
    EXPECT_EQ(JsonSettingsStore::defaultPath("/home/u", ""),
              "/home/u/.config/com.zelto.Lumora/settings.json");
    EXPECT_EQ(JsonSettingsStore::defaultPath("/home/u", "relative/cfg"),
              "/home/u/.config/com.zelto.Lumora/settings.json");
    EXPECT_EQ(JsonSettingsStore::defaultPath("/home/u", "/x/cfg"),
              "/x/cfg/com.zelto.Lumora/settings.json");
}

}  // namespace
