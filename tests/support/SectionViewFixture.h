// A section's view driven end to end in test mode: an application model over the shell's fakes
// whose sandbox is a generated Mac-like home and root (`mac`), the folder holding that tree
// (`outer`, where a test keeps what no section may touch), and the section's offscreen window.
// The test fills the tree, builds the model from environment(), opens the window and compares
// snapshots of the disk before and after. Header only, for the section test executables.
#pragma once

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QString>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "engine/rules/Database.h"
#include "shell/ShellFixture.h"
#include "support/MacTree.h"

namespace lumora::app::testing {

// Every file, folder and link below `folder`: its kind, a file's size and, with `withTimes`, its
// modification time (a folder's own time changes with what it holds).
inline std::map<std::string, std::string> snapshot(const std::string& folder,
                                                   bool withTimes = true) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> items;
    if (!fs::exists(folder)) return items;
    for (auto it = fs::recursive_directory_iterator(folder);
         it != fs::recursive_directory_iterator(); ++it) {
        const fs::directory_entry& e = *it;
        std::string what = e.is_symlink()     ? "link " + fs::read_symlink(e.path()).string()
                           : e.is_directory() ? "folder"
                                              : "file " + std::to_string(e.file_size());
        if (withTimes && e.is_regular_file() && !e.is_symlink())
            what += " " + std::to_string(e.last_write_time().time_since_epoch().count());
        items[e.path().string()] = what;
    }
    return items;
}

// The user's own Trash, which test mode must never reach.
inline std::string realTrash() {
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/root") + "/.local/share/Trash";
}

// Holds background work until the test opens it; opening it again does nothing.
class Gate {
  public:
    void wait() {
        std::unique_lock guard(lock_);
        opened_.wait(guard, [&] { return open_; });
    }
    void open() {
        {
            std::lock_guard guard(lock_);
            open_ = true;
        }
        opened_.notify_all();
    }

  private:
    std::mutex lock_;
    std::condition_variable opened_;
    bool open_ = false;
};

template <class Window>
class SectionViewFixture : public ::testing::Test {
  protected:
    using MacTree = lumora::testing::MacTree;

    SectionViewFixture() : outer(std::filesystem::path(mac.root()).parent_path().string()) {
        lumora::testing::writeFile(outer + "/outside/precious.txt", "keep me");
    }
    // A section's fixture stops its own work first; what the work uses must outlive it. The
    // window and the model go before the background pool is joined: dropping the model stops its
    // work, which may be waiting for the GUI thread (a test that failed mid-clean), so a join
    // with the model alive could wait for ever.
    ~SectionViewFixture() override {
        inventoryGate.open();
        window.reset();
        app.reset();
        joinBackgroundWork(dispatcher);
        // What the stopped work left for the GUI thread goes while the fakes it reaches exist.
        QCoreApplication::sendPostedEvents();
    }

    // The shell's fakes over the sandbox, with the application clock `appClock` and no section
    // yet; the helper is one where nothing listens.
    ShellEnvironment environment(InventoryScan inventory, ShellClock& appClock) {
        return ShellEnvironment{settings,
                                appClock,
                                dispatcher,
                                log,
                                workspace,
                                sound,
                                helperService,
                                HelperCaller({outer + "/no-helper.sock", "/proc/self/exe"}, clock),
                                MainBundle{},
                                mac.homeFolder(),
                                Sandbox{mac.homeFolder(), mac.root()},
                                {},
                                {"ru-RU"},
                                {},
                                std::nullopt,
                                {},
                                std::move(inventory),
                                {},
                                {}};
    }
    ShellEnvironment environment(InventoryScan inventory) {
        return environment(std::move(inventory), *clock);
    }
    // `scan`, taken once the test opens inventoryGate: a scan waits for it, so its progress
    // can be seen.
    InventoryScan heldInventory(InventoryScan scan = engineInventoryScan()) {
        return
            [this, scan](const std::string& home, const std::string& root, bool useLaunchServices) {
                inventoryGate.wait();
                return scan(home, root, useLaunchServices);
            };
    }
    static std::shared_ptr<const engine::Database> shippedRules() {
        static const auto shipped = std::make_shared<const engine::Database>(
            engine::Database::load(std::string(LUMORA_RESOURCES_DIR) + "/database.sqlite"));
        return shipped;
    }

    // Opens the window; its arguments are the section window's own.
    template <class... Arguments>
    void open(Arguments&&... arguments) {
        window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
        ASSERT_TRUE(window->window());
    }
    void click(const QString& objectName) {
        ASSERT_TRUE(window->click(objectName)) << objectName.toStdString();
    }
    static bool waitUntil(const std::function<bool()>& done) { return Window::waitUntil(done); }
    void save(const QString& name, int settleMs = 900) { window->save(name, settleMs); }
    std::string home(const std::string& relative) { return mac.path(MacTree::home, relative); }

    MacTree mac;
    std::string outer;
    Gate inventoryGate;
    MemorySettings settings;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    QtDispatcher dispatcher;
    RecordingLog log;
    FakeWorkspace workspace;
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<FakeHelperService> helperService = std::make_shared<FakeHelperService>();
    std::unique_ptr<AppModel> app;
    std::unique_ptr<Window> window;
};

}  // namespace lumora::app::testing
