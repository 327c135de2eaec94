// The uninstaller's quitting over the real desktop: a program started from the executable folder
// of an application bundle is found by the bundle's identifier, gets SIGTERM, and the poll sees it
// gone; a process of another user is never signalled.
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "UninstallerFixture.h"
#include "support/TempTree.h"

namespace lumora::app::testing {
namespace {

using lumora::testing::TempTree;

class UninstallerRunningApps : public UninstallerFixture {
  protected:
    void SetUp() override {
        ::chmod(tree.root().c_str(), 0755);  // other users run the program too
        // CTest runs this file's tests side by side: each process has its own identifier, so
        // one test never sees the other's program.
        bundleID = "com.test.x" + std::to_string(::getpid());
        tree.file("X.app/Contents/Info.plist",
                  "<plist><dict><key>CFBundleIdentifier</key><string>" + bundleID +
                      "</string></dict></plist>");
        program = tree.path("X.app/Contents/MacOS/X");
        std::filesystem::create_directories(tree.path("X.app/Contents/MacOS"));
        std::filesystem::copy_file("/bin/sleep", program);
        ::chmod(program.c_str(), 0755);
        ::chmod(tree.path("X.app").c_str(), 0755);
        ::chmod(tree.path("X.app/Contents").c_str(), 0755);
        ::chmod(tree.path("X.app/Contents/MacOS").c_str(), 0755);
    }
    void TearDown() override {
        for (pid_t pid : children) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // The model over the desktop of this machine.
    UninstallerModel& onDesktop() {
        if (!desktopModel_) {
            ShellEnvironment e = environment();
            ShellEnvironment env{e.settings,      e.clock,
                                 e.dispatcher,    e.log,
                                 desktop,         e.sound,
                                 e.helperService, e.helperCaller,
                                 e.bundle,        e.realHome,
                                 e.sandbox,       e.launchArguments,
                                 e.userLanguages, {},
                                 e.rules,         e.rulesCheck,
                                 e.inventoryScan, e.updateFramework,
                                 e.fullDiskAccess};
            env.sections[AppSection::uninstaller] = [](AppModel& app) {
                return std::make_unique<UninstallerModel>(app, UninstallerServices{});
            };
            desktopModel_ = std::make_unique<AppModel>(bundled, std::move(env));
        }
        return *uninstallerModel(*desktopModel_);
    }

    // Starts the bundle's program, as `user` when given; answers once the process table shows it.
    pid_t start(const passwd* user = nullptr) {
        pid_t pid = ::fork();
        if (pid == 0) {
            if (user && (::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0)) ::_exit(3);
            ::execl(program.c_str(), "X", "60", static_cast<char*>(nullptr));
            ::_exit(4);
        }
        children.push_back(pid);
        const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
        for (int i = 0; i < 2000; ++i) {  // 20 s: a loaded machine may be slow to start it
            std::error_code ignored;
            if (std::filesystem::read_symlink(exe, ignored) == program) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pid;
    }
    bool isRunning(const std::vector<platform::RunningApplication>& apps, pid_t pid) {
        return std::any_of(apps.begin(), apps.end(), [pid](auto& a) { return a.pid == pid; });
    }

    TempTree tree;
    std::string bundleID;
    std::string program;
    DesktopWorkspace desktop;
    std::vector<pid_t> children;
    std::unique_ptr<AppModel> desktopModel_;
};

TEST_F(UninstallerRunningApps, AQuitRequestEndsTheBundlesProgram) {
    const pid_t pid = start();
    const auto listed = desktop.runningApplications();
    ASSERT_TRUE(isRunning(listed, pid));
    EXPECT_EQ(std::find_if(listed.begin(), listed.end(), [pid](auto& a) { return a.pid == pid; })
                  ->bundleID,
              bundleID);

    std::optional<std::set<std::string>> still;
    onDesktop().quitRunningApps({bundleID}, [&](std::set<std::string> ids) { still = ids; });
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    children.clear();
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    if (!still) clock->advance(UninstallerModel::quitPollSeconds);
    ASSERT_TRUE(still);
    EXPECT_TRUE(still->empty());
}

TEST_F(UninstallerRunningApps, AnotherUsersProcessIsNeverSignalled) {
    if (::geteuid() != 0) GTEST_SKIP() << "starting a process of nobody needs root";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no user nobody";
    const pid_t pid = start(nobody);
    ASSERT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe"), program);

    EXPECT_FALSE(isRunning(desktop.runningApplications(), pid));
    EXPECT_FALSE(desktop.quit({pid, tree.path("X.app"), bundleID, "X"}, false));
    std::optional<std::set<std::string>> still;
    onDesktop().quitRunningApps({bundleID}, [&](std::set<std::string> ids) { still = ids; });
    ASSERT_TRUE(still);  // nothing of this user runs it
    EXPECT_TRUE(still->empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), 0);  // still alive
}

}  // namespace
}  // namespace lumora::app::testing
