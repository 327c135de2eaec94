// The settings file: every type comes back as it went in, each write replaces the file whole,
// only the program's own keys with their types are kept, and a file that is not the settings
// (hostile ones included) is kept aside rather than overwritten or followed. Writes run off the
// asking thread, one out at a time and the newest state winning; reads answer from memory; a
// write held by a mount that stopped answering holds neither reads nor the store's end.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/shell/settings/JsonSettingsStore.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using lumora::testing::TempTree;

// Far beyond what a write to a disk that answers takes, even under the sanitizers.
constexpr int settled = 60'000;

// Writing threads that the test counts and can wait for, even once their store is gone.
class WritingThreads {
  public:
    JsonSettingsStore::Start start() {
        return [state = state_](std::function<void()> write) {
            {
                std::lock_guard guard(state->lock);
                ++state->started;
                ++state->running;
            }
            std::thread([state, write = std::move(write)]() mutable {
                write();
                write = nullptr;
                std::lock_guard guard(state->lock);
                --state->running;
                state->ended.notify_all();
            }).detach();
        };
    }
    int started() const {
        std::lock_guard guard(state_->lock);
        return state_->started;
    }
    bool endWithin(std::chrono::milliseconds time) {
        std::unique_lock guard(state_->lock);
        return state_->ended.wait_for(guard, time, [this] { return state_->running == 0; });
    }

  private:
    struct State {
        std::mutex lock;
        std::condition_variable ended;
        int started = 0;
        int running = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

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
        ASSERT_TRUE(store.finishWrites(settled));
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
    ASSERT_TRUE(store.finishWrites(settled));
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
    ASSERT_TRUE(store.finishWrites(settled));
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
        ASSERT_TRUE(store.finishWrites(settled));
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
        ASSERT_TRUE(store.finishWrites(settled));
        struct stat aside, written;
        ASSERT_EQ(::lstat((path + ".unreadable").c_str(), &aside), 0);
        EXPECT_TRUE(S_ISLNK(aside.st_mode) || S_ISFIFO(aside.st_mode));
        ASSERT_EQ(::lstat(path.c_str(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode));
        EXPECT_EQ(JsonSettingsStore(path).boolean("confirm"), false);
    }
    EXPECT_EQ(tree.read("elsewhere.json"), R"({"sound": false})");
}

// A change reads back at once, before anything is written; changes made while a write is out
// start no other and are written after it as one, the newest state.
TEST(JsonSettingsStore, ReadsAnswerFromMemoryAndTheNewestStateIsWritten) {
    TempTree tree;
    const std::string path = tree.path("settings.json");
    std::vector<std::function<void()>> held;  // writes out, run when the test says
    JsonSettingsStore store(
        path, [&held](std::function<void()> write) { held.push_back(std::move(write)); });
    store.set("sound", false);
    EXPECT_EQ(store.boolean("sound"), false);
    store.set("sound", true);
    store.set("confirm", false);
    store.set("rulesNewerLevel", std::int64_t{2});
    store.remove("confirm");
    EXPECT_EQ(store.boolean("sound"), true);
    EXPECT_FALSE(store.value("confirm"));
    EXPECT_EQ(store.integer("rulesNewerLevel"), 2);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(held.size(), 1u);
    EXPECT_FALSE(store.finishWrites(0));

    held[0]();
    EXPECT_TRUE(store.finishWrites(0));
    EXPECT_EQ(tree.read("settings.json"), "{\n  \"rulesNewerLevel\": 2,\n  \"sound\": true\n}\n");
    // Nothing out: the next change is a write of its own.
    store.set("sound", false);
    ASSERT_EQ(held.size(), 2u);
    held[1]();
    EXPECT_EQ(JsonSettingsStore(path).boolean("sound"), false);
}

// A write that fails is no loss: the values stay in memory, the old file stays, and the next
// change writes them all.
TEST(JsonSettingsStore, AFailedWriteKeepsTheValuesForTheNext) {
    TempTree tree;
    const std::string path = tree.path("config/com.zelto.Lumora/settings.json");
    tree.file("config", "a file where the folder goes");
    JsonSettingsStore store(path);
    store.set("sound", false);
    ASSERT_TRUE(store.finishWrites(settled));
    EXPECT_EQ(store.boolean("sound"), false);
    EXPECT_EQ(tree.read("config"), "a file where the folder goes");

    std::filesystem::remove(tree.path("config"));
    store.set("confirm", true);
    ASSERT_TRUE(store.finishWrites(settled));
    JsonSettingsStore reopened(path);
    EXPECT_EQ(reopened.boolean("sound"), false);
    EXPECT_EQ(reopened.boolean("confirm"), true);
}

// The configuration folder on a mount that stopped answering, as a network home whose server
// went away: the thread that changes the values asks the mount nothing and reads them back at
// once, one writing thread waits in the mount however many changes follow, and the store goes
// without waiting for it beyond its grace.
TEST(JsonSettingsStore, AWriteHeldByAMountThatStoppedAnsweringHoldsNothingElse) {
    TempTree tree;
    const std::string served = tree.folder("served");
    auto mount = std::make_unique<lumora::testing::StalledMount>(tree.folder("config"), served);
    if (!mount->error().empty()) GTEST_SKIP() << mount->error();
    const std::string path = tree.path("config/com.zelto.Lumora/settings.json");
    WritingThreads threads;
    auto store = std::make_unique<JsonSettingsStore>(path, threads.start());
    mount->stopAnswering(::gettid());

    store->set("sound", false);
    for (std::int64_t level = 1; level <= 50; ++level) store->set("rulesNewerLevel", level);
    EXPECT_EQ(store->boolean("sound"), false);
    EXPECT_EQ(store->integer("rulesNewerLevel"), 50);
    EXPECT_EQ(threads.started(), 1);
    EXPECT_FALSE(store->finishWrites(100));
    for (int waited = 0; mount->waiting() < 1 && waited < settled; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(mount->waiting(), 1);
    const auto going = std::chrono::steady_clock::now();
    store.reset();
    // Bounded by the grace, not by the mount (which gives up only after minutes).
    EXPECT_LT(std::chrono::steady_clock::now() - going, std::chrono::seconds(60));
    EXPECT_EQ(mount->sparedAsked(), 0) << mount->unansweredText();

    // The mount's end fails the stuck write, and its thread ends.
    mount.reset();
    EXPECT_TRUE(threads.endWithin(std::chrono::milliseconds(settled)));
    EXPECT_EQ(threads.started(), 1);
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
