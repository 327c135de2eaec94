// Launch jobs and permission resets against fake tools that log their arguments: shell
// scripts at injected paths, in a forked child whose root is a Mac-like tree.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "helper/HeldPlaces.h"
#include "helper/HelperRoot.h"
#include "helper/HelperService.h"
#include "platform/PathRules.h"
#include "support/SpawnedStep.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper;
using lumora::helper_protocol::ErrorText;
using lumora::helper_protocol::LaunchctlResult;
using lumora::helper_protocol::OneShotReply;
using lumora::testing::TempTree;
using namespace std::chrono_literals;

constexpr uid_t alice = 1234;
constexpr uid_t homeless = 3456;  // an entry without a home folder

// Logs its arguments, then for the verb in $1: sleeps when "<verb>.sleep" exists, prints
// "<verb>.err" to standard error and exits with the status in "<verb>.status" (else 0).
const char* fakeLaunchctl = R"sh(echo "$*" >> /tools/launchctl.log
[ -f "/tools/$1.sleep" ] && sleep 5
[ -f "/tools/$1.err" ] && cat "/tools/$1.err" >&2
[ -f "/tools/$1.status" ] && exit "$(cat "/tools/$1.status")"
exit 0)sh";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& text, mode_t mode = 0644) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ::chmod(path.c_str(), mode);
}

std::string job(const std::string& label, const std::string& program) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>Label</key><string>" +
           label + "</string><key>Program</key><string>" + program + "</string></dict></plist>\n";
}

// The jobs of every case, written afresh under `root` ("" inside the helper root).
void writeJobs(const std::string& root) {
    writeFile(root + "/opt/example/daemon", "#!/bin/sh\n", 0755);
    writeFile(root + "/opt/open/daemon", "#!/bin/sh\n", 0777);
    const std::string daemons = root + "/Library/LaunchDaemons/";
    writeFile(daemons + "com.example.daemon.plist",
              job("com.example.daemon", "/opt/example/daemon"));
    writeFile(root + "/Library/LaunchAgents/com.example.agent.plist",
              job("com.example.agent", "/opt/example/daemon"));
    writeFile(daemons + "com.example.open.plist", job("com.example.open", "/opt/open/daemon"));
    writeFile(daemons + "com.example.owned.plist", job("com.example.owned", "/opt/example/daemon"));
    ::chown((daemons + "com.example.owned.plist").c_str(), alice, 20);
    writeFile(daemons + "com.example.other.plist",
              job("com.example.impostor", "/opt/example/daemon"));
    writeFile(daemons + "com.zelto.Lumora.Helper.plist",
              job("com.zelto.Lumora.Helper", "/opt/example/daemon"));
    std::filesystem::remove(daemons + "com.example.link.plist");
    std::filesystem::create_symlink(daemons + "com.example.daemon.plist",
                                    daemons + "com.example.link.plist");
}

std::shared_ptr<HelperEnvironment> environment(std::chrono::milliseconds timeout = 10s) {
    auto e = std::make_shared<HelperEnvironment>();
    e->users = [](uid_t uid) -> std::optional<UserEntry> {
        if (uid == alice) return UserEntry{"/Users/alice", 20};
        if (uid == homeless) return UserEntry{"", 20};
        return UserEntry{"/var/root", 0};
    };
    e->tools.launchctl = "/tools/launchctl";
    e->tools.tccutil = "/tools/tccutil";
    e->tools.timeout = timeout;
    // Authorisation has its own tests: here every request is approved.
    e->authorize = [](const auto&, std::string_view, const auto&, auto, auto) {
        return AuthorizationAnswer::authorized;
    };
    return e;
}

struct JobCase {
    const char* what;
    bool unload;  // else switch
    std::string label;
    std::string plist;
    bool flag;  // toTrash when unloading, enabled when switching
    uid_t uid;
    std::map<std::string, std::string> tool;  // files for the fake launchctl, by name
    ErrorText reply;
    std::string log;
    bool plistStays;
};

std::string runCase(const JobCase& c) {
    writeJobs("");
    std::filesystem::remove_all("/tools/state");
    for (const char* stale : {"launchctl.log"})
        std::filesystem::remove(std::string("/tools/") + stale);
    for (const auto& entry : std::filesystem::directory_iterator("/tools"))
        if (entry.path().filename() != "launchctl") std::filesystem::remove(entry.path());
    for (const auto& [name, text] : c.tool) writeFile("/tools/" + name, text);

    std::promise<ErrorText> answer;
    int replies = 0;
    {
        HelperService service(c.uid, environment(1s));
        OneShotReply<ErrorText> reply([&](ErrorText e) {
            ++replies;
            answer.set_value(std::move(e));
        });
        if (c.unload)
            service.unloadLaunchDaemon(c.label, c.plist, std::nullopt, c.flag, reply);
        else
            service.setLaunchJob(c.label, c.plist, c.flag, reply);
    }  // waits for a switch's own thread
    if (replies != 1)
        return std::string(c.what) + ": replied " + std::to_string(replies) + " times\n";
    std::string out;
    ErrorText got = answer.get_future().get();
    if (got != c.reply) out += std::string(c.what) + ": replied " + got.value_or("nil") + "\n";
    std::string log = readFile("/tools/launchctl.log");
    if (log != c.log) out += std::string(c.what) + ": ran\n" + log + "instead of\n" + c.log;
    struct stat st;
    if ((::lstat(c.plist.c_str(), &st) == 0) != c.plistStays)
        out += std::string(c.what) + ": the property list " +
               (c.plistStays ? "is gone\n" : "stayed\n");
    return out;
}

class HelperLaunchJobTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "needs root to change the root";
        ::chmod(tree.root().c_str(), 0755);
        tree.tool("tools/launchctl", fakeLaunchctl);
        tree.folder("Users/alice");
        ::chown(tree.path("Users/alice").c_str(), alice, 20);
        writeJobs(tree.root());
    }
    TempTree tree;
};

TEST_F(HelperLaunchJobTest, UnloadAndSwitchFollowThePolicyAndThePlan) {
    const std::string daemon = "/Library/LaunchDaemons/com.example.daemon.plist";
    const std::string agent = "/Library/LaunchAgents/com.example.agent.plist";
    const std::string open = "/Library/LaunchDaemons/com.example.open.plist";
    const ErrorText ok;
    const ErrorText refused = std::string(launchJobNotAllowed);
    const std::vector<JobCase> cases = {
        {"unload a daemon",
         true,
         "com.example.daemon",
         daemon,
         false,
         alice,
         {},
         ok,
         "bootout system/com.example.daemon\n",
         false},
        {"unload an agent boots it out of the caller's session",
         true,
         "com.example.agent",
         agent,
         false,
         alice,
         {},
         ok,
         "bootout gui/1234/com.example.agent\n",
         false},
        {"unload a daemon that is not loaded",
         true,
         "com.example.daemon",
         daemon,
         false,
         alice,
         {{"bootout.status", "113"}},
         ok,
         "bootout system/com.example.daemon\n",
         false},
        {"unload into the Trash of a caller without one",
         true,
         "com.example.daemon",
         daemon,
         true,
         homeless,
         {},
         std::string(trashNotFound),
         "bootout system/com.example.daemon\n",
         true},
        {"unload through a symbolic link",
         true,
         "com.example.daemon",
         "/Library/LaunchDaemons/com.example.link.plist",
         false,
         alice,
         {},
         refused,
         "",
         true},
        {"unload a list root does not own",
         true,
         "com.example.owned",
         "/Library/LaunchDaemons/com.example.owned.plist",
         false,
         alice,
         {},
         refused,
         "",
         true},
        {"unload a list naming another label",
         true,
         "com.example.other",
         "/Library/LaunchDaemons/com.example.other.plist",
         false,
         alice,
         {},
         refused,
         "",
         true},
        {"unload the helper's own list",
         true,
         "com.zelto.Lumora.Helper",
         "/Library/LaunchDaemons/com.zelto.Lumora.Helper.plist",
         false,
         alice,
         {},
         refused,
         "",
         true},
        {"switch a daemon on",
         false,
         "com.example.daemon",
         daemon,
         true,
         alice,
         {},
         ok,
         "enable system/com.example.daemon\nbootstrap system " + daemon + "\n",
         true},
        {"switch an agent off",
         false,
         "com.example.agent",
         agent,
         false,
         alice,
         {},
         ok,
         "disable gui/1234/com.example.agent\nbootout gui/1234/com.example.agent\n",
         true},
        {"switch on a job whose program others could replace",
         false,
         "com.example.open",
         open,
         true,
         alice,
         {},
         std::string(programReplaceable),
         "",
         true},
        {"switch off a job whose program others could replace",
         false,
         "com.example.open",
         open,
         false,
         alice,
         {},
         ok,
         "disable system/com.example.open\nbootout system/com.example.open\n",
         true},
        {"switch through a symbolic link",
         false,
         "com.example.daemon",
         "/Library/LaunchDaemons/com.example.link.plist",
         false,
         alice,
         {},
         refused,
         "",
         true},
        {"switch off, boot-out fails, the job is not found",
         false,
         "com.example.daemon",
         daemon,
         false,
         alice,
         {{"bootout.status", "3"}, {"print.status", "113"}},
         ok,
         "disable system/com.example.daemon\nbootout system/com.example.daemon\n"
         "print system/com.example.daemon\n",
         true},
        {"switch off, boot-out fails, print times out",
         false,
         "com.example.daemon",
         daemon,
         false,
         alice,
         {{"bootout.status", "3"}, {"bootout.err", "Boot-out failed: 3\n"}, {"print.sleep", ""}},
         std::string("launchctl bootout failed (3): Boot-out failed: 3"),
         "disable system/com.example.daemon\nbootout system/com.example.daemon\n"
         "print system/com.example.daemon\n",
         true},
        {"switch on, the persistent step fails",
         false,
         "com.example.daemon",
         daemon,
         true,
         alice,
         {{"enable.status", "1"}, {"enable.err", "not privileged\n"}},
         std::string("launchctl enable failed (1): not privileged"),
         "enable system/com.example.daemon\n",
         true},
    };
    lumora::testing::expectChildAnswer(lumora::testing::inHelperRoot(tree, true, [&] {
        std::string out;
        for (const JobCase& c : cases) out += runCase(c);
        return out;
    }));
}

// The administrator is asked to unload the job of the property list the helper examined, which
// must be the one the application listed; one put in its place while the question is out is
// neither booted out nor removed, whichever way it was to go and whatever was sent for it (the
// identity listed, none, or another item's, which is refused before anyone is asked).
TEST_F(HelperLaunchJobTest, AnUnloadTakesOnlyThePropertyListThatWasListed) {
    const std::string daemon = "/Library/LaunchDaemons/com.example.daemon.plist";
    enum class Sent { listed, none, another };
    lumora::testing::expectChildAnswer(lumora::testing::inHelperRoot(tree, true, [&] {
        std::string out;
        for (bool toTrash : {false, true})
            for (Sent sent : {Sent::listed, Sent::none, Sent::another})
                for (bool replaced : {true, false}) {
                    const std::string what = std::string(replaced ? "replaced" : "kept") +
                                             (sent == Sent::listed ? ", listed"
                                              : sent == Sent::none ? ", sent with none"
                                                                   : ", sent as another") +
                                             (toTrash ? ", to the Trash: " : ", for good: ");
                    writeJobs("");
                    std::filesystem::remove("/tools/launchctl.log");
                    std::optional<lumora::platform::ItemIdentity> listed =
                        lumora::platform::ItemIdentity::at(daemon);
                    if (sent == Sent::none) listed.reset();
                    if (sent == Sent::another)
                        listed = lumora::platform::ItemIdentity::at("/Library/LaunchDaemons");
                    const bool refused = replaced || sent == Sent::another;
                    auto e = environment();
                    e->authorize = [&](const auto&, std::string_view, const auto&, auto, auto) {
                        if (replaced) {
                            writeFile(daemon + ".new",
                                      job("com.example.daemon", "/opt/example/daemon"));
                            std::filesystem::rename(daemon + ".new", daemon);
                        }
                        return AuthorizationAnswer::authorized;
                    };
                    HelperService service(alice, e);
                    ErrorText answer = std::string("no reply");
                    service.unloadLaunchDaemon(
                        "com.example.daemon", daemon, listed, toTrash,
                        OneShotReply<ErrorText>([&](ErrorText t) { answer = t; }));
                    const ErrorText expected =
                        refused ? ErrorText(std::string(itemChanged)) : std::nullopt;
                    if (answer != expected)
                        out += what + "replied " + answer.value_or("nil") + "\n";
                    const std::string log = readFile("/tools/launchctl.log");
                    if (log != (refused ? "" : "bootout system/com.example.daemon\n"))
                        out += what + "ran " + log + "\n";
                    if (std::filesystem::exists(daemon) != refused)
                        out += what + "the property list " + (refused ? "is gone\n" : "stayed\n");
                }
        return out;
    }));
}

// An account whose every place is held is told so when it unloads a job from a folder that
// answers: held before the question, no one is asked; taken while the question is out, the job
// is neither booted out nor its property list removed after the approval.
TEST_F(HelperLaunchJobTest, AnUnloadOfAnAccountWhosePlacesAreHeldIsToldSoAndDoesNothing) {
    const std::string daemon = "/Library/LaunchDaemons/com.example.daemon.plist";
    lumora::testing::expectChildAnswer(lumora::testing::inHelperRoot(tree, true, [&] {
        std::string out;
        for (bool toTrash : {false, true})
            for (bool whileAsked : {false, true}) {
                const std::string what = std::string(toTrash ? "to the Trash" : "for good") +
                                         (whileAsked ? ", taken while asked: " : ", held: ");
                writeJobs("");
                std::filesystem::remove("/tools/launchctl.log");
                auto e = environment();
                std::optional<lumora::testing::HeldPlaces> places;
                if (!whileAsked) places.emplace(*e->lookups, alice);
                int asked = 0;
                e->authorize = [&](const auto&, std::string_view, const auto&, auto, auto) {
                    ++asked;
                    if (whileAsked) places.emplace(*e->lookups, alice);
                    return AuthorizationAnswer::authorized;
                };
                HelperService service(alice, e);
                ErrorText answer = std::string("no reply");
                service.unloadLaunchDaemon(
                    "com.example.daemon", daemon, lumora::platform::ItemIdentity::at(daemon),
                    toTrash, OneShotReply<ErrorText>([&](ErrorText t) { answer = t; }));
                if (answer != ErrorText(placesHeld))
                    out += what + "replied " + answer.value_or("nil") + "\n";
                if (asked != (whileAsked ? 1 : 0))
                    out += what + "asked " + std::to_string(asked) + " times\n";
                if (!readFile("/tools/launchctl.log").empty())
                    out += what + "ran " + readFile("/tools/launchctl.log");
                if (!std::filesystem::exists(daemon)) out += what + "the property list is gone\n";
            }
        return out;
    }));
}

// Arguments: the helper root, whose launch daemons' folder is a share that stopped answering.
// Four accounts each send as many unloads into it at once as an account holds places, then one
// more each; a fifth account then unloads an agent elsewhere. "" when the unloads sent at once
// are answered as not answering and the one more as its account's places held, every account
// holds at most its own places, and the fifth is asked about its own unload, holding none once
// answered.
LUMORA_SPAWNED_STEP(unloadIntoAStoppedShare) {
    // The machine's root is gone back to before the step ends: the sanitizers read the process's
    // threads from its /proc as it exits.
    const int machineRoot = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (machineRoot < 0 || ::chroot(arguments.at(0).c_str()) != 0 || ::chdir("/") != 0)
        return "skip: cannot change the root";
    auto e = environment();
    e->authorize = [](const auto&, std::string_view, const auto&, auto, auto) {
        return AuthorizationAnswer::refused;
    };
    const std::vector<uid_t> accounts = {2001, 2002, 2003, 2004};
    const uid_t fifth = 2005;
    auto unload = [&](uid_t account, const std::string& plist) {
        HelperService service(account, e);
        ErrorText answer = std::string("no reply");
        service.unloadLaunchDaemon(std::string(lumora::platform::path::lastComponent(plist)), plist,
                                   std::nullopt, false,
                                   OneShotReply<ErrorText>([&](ErrorText t) { answer = t; }));
        return answer.value_or("done");
    };
    const std::string intoShare = "/Library/LaunchDaemons/com.example.daemon.plist";
    std::vector<std::string> answers(accounts.size() * LookupRoom::perAccount);
    std::vector<std::thread> asking;
    for (std::size_t i = 0; i < answers.size(); ++i)
        asking.emplace_back(
            [&, i] { answers[i] = unload(accounts[i / LookupRoom::perAccount], intoShare); });
    for (std::thread& t : asking) t.join();
    for (uid_t account : accounts) answers.push_back(unload(account, intoShare));
    std::string out;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Each account's unload after its first ones finds its places held by those asleep.
        const char* expected =
            i < accounts.size() * LookupRoom::perAccount ? notAnswering : placesHeld;
        if (answers[i] != expected) out += "into the share: " + answers[i] + "\n";
    }
    for (uid_t account : accounts)
        if (e->lookups->held(account) > LookupRoom::perAccount)
            out += std::to_string(account) + " holds " + std::to_string(e->lookups->held(account)) +
                   " places\n";
    const auto asked = std::chrono::steady_clock::now();
    const std::string elsewhere = unload(fifth, "/Library/LaunchAgents/com.example.agent.plist");
    const auto waited = std::chrono::steady_clock::now() - asked;
    if (elsewhere != refusalText(AuthorizationAnswer::refused))
        out += "the fifth account: " + elsewhere + "\n";
    if (e->lookups->held(fifth) != 0) out += "the fifth account holds places\n";
    std::cout << "[ measured ] a fifth account answered in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
              << " ms beside " << answers.size() << " unloads into a stopped share\n";
    // Told before the step ends: its process ends only once the share lets its threads go.
    lumora::testing::tellParent(out);
    if (::fchdir(machineRoot) != 0 || ::chroot(".") != 0) out += "the machine's root is lost\n";
    ::close(machineRoot);
    return out;
}

// A look-up left asleep in a file system that stopped answering may wake while its process
// exits. Run then, after what the helper builds on first use would be destroyed, the service
// still judges paths and answers as ever; the process ends with 3 where it does not.
void judgeAndAnswer() {
    // Refused by the names the policy keeps in a home's library, on either route.
    const std::string protectedFolder = "/Users/alice/Library/Preferences";
    HelperService service(alice, environment());
    std::string unloaded = "no reply";
    service.unloadLaunchDaemon(
        "com.example.x", "/etc/com.example.x.plist", std::nullopt, false,
        OneShotReply<ErrorText>([&](ErrorText t) { unloaded = t.value_or(""); }));
    std::vector<lumora::helper_protocol::RemovalFailures> removed(2);
    auto into = [](lumora::helper_protocol::RemovalFailures& out) {
        return OneShotReply<lumora::helper_protocol::RemovalFailures>(
            [&out](lumora::helper_protocol::RemovalFailures f) { out = std::move(f); });
    };
    service.removeItems({protectedFolder}, {}, false, into(removed[0]));
    service.removeChosenItems({protectedFolder}, {}, false, into(removed[1]));
    const lumora::helper_protocol::RemovalFailures refused{
        {protectedFolder,
         {pathNotAllowed, lumora::helper_protocol::RemovalFailureKind::protectedPath}}};
    if (unloaded != launchJobNotAllowed || removed[0] != refused || removed[1] != refused)
        ::_exit(3);
}

// The hook at exit is set before the service is first used, so what that use builds is gone by
// the time the hook runs.
LUMORA_SPAWNED_STEP(judgeAsTheProcessExits) {
    std::atexit(judgeAndAnswer);
    judgeAndAnswer();
    return "";
}

TEST(HelperServiceAtExit, AJudgementAsTheProcessExitsFindsThePolicyWhole) {
    EXPECT_EQ(lumora::testing::runSpawnedStep(
                  "judgeAsTheProcessExits", {},
                  lumora::testing::StepOptions{.user = std::nullopt, .limit = 60s}),
              "");
}

// An unload's look-up before its question into a share that stopped answering runs in the
// helper's look-up room: each is answered as not answering once the look-up's time is up, each
// account holds only its own places, and another account is served.
TEST_F(HelperLaunchJobTest, AnUnloadIntoAStoppedShareHoldsOnlyItsAccountsPlaces) {
    std::optional<lumora::testing::StalledMount> share;
    share.emplace(tree.path("Library/LaunchDaemons"));
    if (!share->error().empty()) GTEST_SKIP() << share->error();
    share->stopAnswering(::gettid());
    lumora::testing::SpawnedStep step(
        "unloadIntoAStoppedShare", lumora::testing::StepArguments{tree.root()},
        lumora::testing::StepOptions{.user = std::nullopt, .limit = std::chrono::seconds(150)});
    const std::optional<std::string> told = step.nextNote();
    // Every process of the machine sees the share (one listing the disks asks it too): only the
    // step's threads asleep in it are places of its accounts.
    EXPECT_LE(share->waitingIn(step.pid()), static_cast<int>(4 * LookupRoom::perAccount))
        << share->unansweredText();
    share.reset();  // lets the threads asleep in it go, so that the step's process may end
    const std::string answer = step.answer();
    if (answer.rfind("skip:", 0) == 0) GTEST_SKIP() << answer;
    EXPECT_EQ(told.value_or("nothing told"), "");
    EXPECT_EQ(answer, "");
}

TEST(HelperTools, LaunchctlRunsOnlyTheAllowedVerbsAndDrainsBothPipes) {
    TempTree tree;
    std::string log = tree.path("log");
    HelperTools tools;
    tools.launchctl = tree.tool("launchctl", "echo \"$*\" >> " + log +
                                                 "\nhead -c 70000 /dev/zero | tr '\\0' e >&2"
                                                 "\nhead -c 70000 /dev/zero | tr '\\0' o\nexit 4");
    for (const std::vector<std::string>& refused : {std::vector<std::string>{},
                                                    {"print-disabled", "system"},
                                                    {"kickstart", "-k", "x"},
                                                    {"Enable", "system/x"},
                                                    {"", "print"}})
        EXPECT_EQ(tools.runLaunchctl(refused), (LaunchctlResult{-1, "", "Not allowed"}));
    EXPECT_FALSE(tree.exists("log"));

    LaunchctlResult printed = tools.runLaunchctl({"print", "system/x"});
    EXPECT_EQ(printed.status, 4);
    EXPECT_EQ(printed.output, std::string(70000, 'o'));
    EXPECT_EQ(printed.error, std::string(70000, 'e'));
    for (const char* verb : {"enable", "disable", "bootstrap", "bootout"})
        EXPECT_EQ(tools.runLaunchctl({verb, "x"}).status, 4) << verb;
    EXPECT_EQ(tree.read("log"), "print system/x\nenable x\ndisable x\nbootstrap x\nbootout x\n");

    tools.launchctl = tree.path("missing");
    EXPECT_EQ(tools.runLaunchctl({"print", "x"}),
              (LaunchctlResult{-1, "",
                               "The tool " + tree.path("missing") +
                                   " could not be started: No such file or directory"}));
    tools.launchctl = tree.tool("slow", "sleep 5");
    tools.timeout = 200ms;
    EXPECT_NE(tools.runLaunchctl({"print", "x"}).status, 0);
}

TEST(HelperService, PermissionResetsFollowTheResetPolicy) {
    TempTree tree;
    std::string log = tree.path("log");
    struct Case {
        const char* what;
        std::string service;
        std::string bundleID;
        std::string script;  // the fake tccutil after logging
        ErrorText reply;
        bool ran;
    } cases[] = {
        {"allowed", "Camera", "com.example.app", "exit 0", std::nullopt, true},
        {"an Apple client", "Camera", "com.apple.Safari", "exit 0", std::string(resetNotAllowed),
         false},
        {"the program itself", "Camera", "com.zelto.Lumora", "exit 0", std::string(resetNotAllowed),
         false},
        {"an unknown service", "All", "com.example.app", "exit 0", std::string(resetNotAllowed),
         false},
        {"tool fails silently", "Camera", "com.example.app", "printf ' \\n\\t'; exit 1",
         std::string("tccutil failed"), true},
        {"tool fails and says why", "Camera", "com.example.app",
         "echo '  tccutil: No such bundle identifier ' >&2; exit 1",
         std::string("tccutil: No such bundle identifier"), true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(log);
        auto e = environment();
        e->tools.tccutil = tree.tool("tccutil", "echo \"$*\" >> " + log + "\n" + c.script);
        HelperService service(alice, e);
        ErrorText answer = std::string("no reply");
        service.resetPrivacyPermission(c.service, c.bundleID,
                                       OneShotReply<ErrorText>([&](ErrorText t) { answer = t; }));
        EXPECT_EQ(answer, c.reply) << c.what;
        EXPECT_EQ(tree.read("log"), c.ran ? "reset " + c.service + " " + c.bundleID + "\n" : "")
            << c.what;
    }
    auto e = environment();
    e->tools.tccutil = tree.path("missing");
    HelperService service(alice, e);
    ErrorText answer;
    service.resetPrivacyPermission("Camera", "com.example.app",
                                   OneShotReply<ErrorText>([&](ErrorText t) { answer = t; }));
    EXPECT_EQ(answer, "The tool " + tree.path("missing") +
                          " could not be started: No such file or directory");
}

}  // namespace
