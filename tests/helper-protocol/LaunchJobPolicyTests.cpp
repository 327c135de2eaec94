/*
 * Checks the rules that decide which launchd jobs may be toggled, enabled or unloaded, and for
 * whom. The rules judge facts that these tests fill in by hand, so no file is read and made-up
 * owners and paths will do. Some tests cover the building blocks, such as labels, program paths
 * and folders; others start from facts that pass, change them and look at which decisions turn.
 * Those depend on soundDaemon and soundAgent satisfying the rules, because a base that already
 * failed would hide the effect of a change.
 */
#include "helper-protocol/LaunchJobPolicy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

using lumora::helper_protocol::LaunchJobFacts;
using lumora::helper_protocol::PrivilegedLaunchFolder;
using lumora::helper_protocol::ProgramIntegrity;
namespace SafetyPolicy = lumora::helper_protocol::SafetyPolicy;

namespace {

constexpr std::uint32_t client = 501;

// The accepted lengths run from 1 to 255. Blanks, slashes and non-ASCII letters are refused, as is
// a dot or underscore at the start. Reserved names match without regard to letter case and as
// whole components: com.apple and COM.APPLE.foo are refused, com.applesauce.job is not.
TEST(LaunchJobPolicy, Labels) {
    struct Case {
        std::string label;
        bool allowed;
    } cases[] = {
        {"com.example.agent", true},
        {"com.example.job@2", true},
        {"1password.helper", true},
        {"a", true},
        {"com.zelto.LumoraX", true},
        {"com.applesauce.job", true},
        {std::string(255, 'a'), true},
        {"", false},
        {"com.example job", false},
        {"_com.example", false},
        {".com.example", false},
        {"com.example/job", false},
        {"com.ex\xC3\xA4mple", false},
        {std::string(256, 'a'), false},
        {"com.apple.foo", false},
        {"COM.APPLE.foo", false},
        {"com.apple", false},
        {"com.zelto.Lumora", false},
        {"com.zelto.Lumora.Helper", false},
        {"COM.ZELTO.LUMORA.agent", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafetyPolicy::launchLabelAllowed(c.label), c.allowed) << c.label;
}

// Both the path as written and the resolved one are checked, and either one in /System is enough
// to refuse. The comparison ignores letter case but respects whole components, so /SYSTEM is
// refused and /Systematic/x passes. With both absent there is nothing to refuse; the demand for a
// program comes with enabling.
TEST(LaunchJobPolicy, Programs) {
    using Path = std::optional<std::string>;
    struct Case {
        Path program, resolved;
        bool allowed;
    } cases[] = {
        {"/System/Library/x", std::nullopt, false},
        {"/system/x", std::nullopt, false},
        {"/SYSTEM", std::nullopt, false},
        {"/usr/local/bin/tool", "/System/Volumes/x", false},
        {std::nullopt, "/System/x", false},
        {"/Systematic/x", std::nullopt, true},
        {"/usr/local/bin/tool", "/opt/tool", true},
        {std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafetyPolicy::launchProgramAllowed(c.program, c.resolved), c.allowed)
            << c.program.value_or("-") << " " << c.resolved.value_or("-");
}

// Letter case counts here, unlike in the program rule. The list has to lie directly in one of the
// two folders under a visible name ending in .plist, so a subfolder, a .. component or a trailing
// slash gives no folder.
TEST(LaunchJobPolicy, PrivilegedFolders) {
    using Folder = std::optional<PrivilegedLaunchFolder>;
    const Folder agents = PrivilegedLaunchFolder{PrivilegedLaunchFolder::agents};
    const Folder daemons = PrivilegedLaunchFolder{PrivilegedLaunchFolder::daemons};
    struct Case {
        const char* path;
        Folder folder;
    } cases[] = {
        {"/Library/LaunchDaemons/com.example.plist", daemons},
        {"/Library/LaunchAgents/com.example.plist", agents},
        {"/Library/LaunchDaemons/.plist", std::nullopt},
        {"/Library/LaunchDaemons/.hidden.plist", std::nullopt},
        {"/Library/LaunchDaemons/sub/x.plist", std::nullopt},
        {"/library/launchdaemons/x.plist", std::nullopt},
        {"/Library/LaunchAgents/x.PLIST", std::nullopt},
        {"/Library/LaunchDaemons/../LaunchDaemons/x.plist", std::nullopt},
        {"/Library/LaunchDaemons/x.plist/", std::nullopt},
        {"/Users/bob/Library/LaunchAgents/x.plist", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafetyPolicy::privilegedLaunchFolder(c.path), c.folder) << c.path;

    // Agents run in the client's login session, so the user ID becomes part of the domain; daemons
    // share one domain and the ID is ignored.
    EXPECT_EQ(agents->domain(client), "gui/501");
    EXPECT_EQ(daemons->domain(client), "system");
    std::unordered_set<PrivilegedLaunchFolder> set = {*agents, *daemons, *agents};
    EXPECT_EQ(set.size(), 2u);
}

ProgramIntegrity rootProgram() {
    return ProgramIntegrity{true, 0, false, 0, false, false};
}

// A daemon that every privileged rule accepts.
LaunchJobFacts soundDaemon() {
    const std::string path = "/Library/LaunchDaemons/com.example.daemon.plist";
    // The two paths have to be equal: a resolved path that differs means the list was reached
    // through a link, and the privileged rules then refuse it.
    return LaunchJobFacts{path,
                          path,
                          true,
                          0u,
                          false,
                          "com.example.daemon",
                          "/usr/local/bin/daemon",
                          "/usr/local/bin/daemon",
                          rootProgram()};
}

LaunchJobFacts soundAgent() {
    LaunchJobFacts f = soundDaemon();
    // Both paths move together, since a mismatch would look like a link. The label still says
    // daemon, as the folder and not the label makes a job an agent.
    f.plistPath = "/Library/LaunchAgents/com.example.daemon.plist";
    f.resolvedPath = f.plistPath;
    return f;
}

struct Decisions {
    bool toggle, enable, unload;
};

// The default label is the one soundDaemon declares, so a refusal comes from the changed fact and
// not from a different request. Enabling is the one decision that needs the client, to judge who
// may own the program.
Decisions decide(const LaunchJobFacts& f, const std::string& label = "com.example.daemon") {
    return {SafetyPolicy::privilegedLaunchJobToggleAllowed(label, f),
            SafetyPolicy::privilegedLaunchJobEnableAllowed(label, f, client),
            SafetyPolicy::privilegedLaunchJobUnloadAllowed(label, f)};
}

// The three decisions differ in strictness. Unloading still works for a group-writable list or a
// /System program, so such a job can be stopped. Enabling adds the program's integrity to what
// toggling asks. A wrong owner, a link, or a missing or different label stops all three.
TEST(LaunchJobPolicy, PrivilegedDecisions) {
    struct Case {
        const char* what;
        std::function<void(LaunchJobFacts&)> change;
        Decisions expected;  // toggle, enable, unload
    } cases[] = {
        {"sound daemon", [](LaunchJobFacts&) {}, {true, true, true}},
        {"owned by 501", [](LaunchJobFacts& f) { f.ownerUID = 501u; }, {false, false, false}},
        {"owner unknown", [](LaunchJobFacts& f) { f.ownerUID.reset(); }, {false, false, false}},
        {"group-writable",
         [](LaunchJobFacts& f) { f.writableByOthers = true; },
         {false, false, true}},
        {"reached through a link",
         [](LaunchJobFacts& f) { f.resolvedPath = "/private/tmp/x.plist"; },
         {false, false, false}},
        {"does not resolve",
         [](LaunchJobFacts& f) { f.resolvedPath.reset(); },
         {false, false, false}},
        {"not a regular file",
         [](LaunchJobFacts& f) { f.isRegularFile = false; },
         {false, false, false}},
        {"outside the folders",
         [](LaunchJobFacts& f) { f.plistPath = *f.resolvedPath = "/Library/Other/x.plist"; },
         {false, false, false}},
        {"other label in the file",
         [](LaunchJobFacts& f) { f.label = "com.example.other"; },
         {false, false, false}},
        {"no label (unreadable or 1 MiB or more)",
         [](LaunchJobFacts& f) { f.label.reset(); },
         {false, false, false}},
        {"system program",
         [](LaunchJobFacts& f) { f.program = "/System/Library/x"; },
         {false, false, true}},
        {"system program resolved",
         [](LaunchJobFacts& f) { f.resolvedProgram = "/system/x"; },
         {false, false, true}},
        {"no program at all",
         [](LaunchJobFacts& f) {
             // The three fields go together, since integrity describes the program. Toggling
             // passes because no path lies in /System, but enabling fails because there is no
             // program to vouch for.
             f.program.reset();
             f.resolvedProgram.reset();
             f.programIntegrity.reset();
         },
         {true, false, true}},
        {"program owned by the client",
         [](LaunchJobFacts& f) { f.programIntegrity->ownerUID = client; },
         {true, false, true}},
        {"program writable by its group",
         [](LaunchJobFacts& f) { f.programIntegrity->writableByOthers = true; },
         {true, false, true}},
        {"program in a world-writable folder",
         [](LaunchJobFacts& f) { f.programIntegrity->underWorldWritableFolder = true; },
         {true, false, true}},
    };
    for (const auto& c : cases) {
        LaunchJobFacts f = soundDaemon();
        c.change(f);
        Decisions d = decide(f);
        EXPECT_EQ(d.toggle, c.expected.toggle) << c.what;
        EXPECT_EQ(d.enable, c.expected.enable) << c.what;
        EXPECT_EQ(d.unload, c.expected.unload) << c.what;
    }
    for (const char* label : {"com.apple.daemon", "com.zelto.Lumora.Helper", "bad label"}) {
        LaunchJobFacts f = soundDaemon();
        // The label is changed in the facts and in the request, so the two agree and the label
        // rule itself has to refuse.
        f.label = label;
        Decisions d = decide(f, label);
        EXPECT_FALSE(d.toggle || d.enable || d.unload) << label;
    }
}

// For an agent, the client is an acceptable owner next to root, both of the program and of its
// folder; for a daemon, a program owned by the client is refused. User 502 is neither of the two
// and stays refused in both places.
TEST(LaunchJobPolicy, AgentsMayRunTheClientsOwnPrograms) {
    struct Case {
        const char* what;
        std::function<void(ProgramIntegrity&)> change;
        bool enable;
    } cases[] = {
        {"client's program in root's folder", [](ProgramIntegrity& p) { p.ownerUID = client; },
         true},
        {"client's program in client's folder",
         [](ProgramIntegrity& p) { p.ownerUID = p.parentOwnerUID = client; }, true},
        {"in a world-writable folder",
         [](ProgramIntegrity& p) {
             p.ownerUID = client;
             p.underWorldWritableFolder = true;
         },
         false},
        {"writable by its group",
         [](ProgramIntegrity& p) {
             p.ownerUID = client;
             p.writableByOthers = true;
         },
         false},
        {"folder writable by its group",
         [](ProgramIntegrity& p) { p.parentWritableByOthers = true; }, false},
        {"another user's program", [](ProgramIntegrity& p) { p.ownerUID = 502; }, false},
        {"another user's folder", [](ProgramIntegrity& p) { p.parentOwnerUID = 502; }, false},
        {"not a regular file", [](ProgramIntegrity& p) { p.isRegularFile = false; }, false},
    };
    for (const auto& c : cases) {
        LaunchJobFacts f = soundAgent();
        c.change(*f.programIntegrity);
        EXPECT_EQ(SafetyPolicy::privilegedLaunchJobEnableAllowed("com.example.daemon", f, client),
                  c.enable)
            << c.what;
        // Toggling does not look at the program's integrity, so it stays allowed in each case,
        // even where enabling is refused.
        EXPECT_TRUE(SafetyPolicy::privilegedLaunchJobToggleAllowed("com.example.daemon", f))
            << c.what;
    }
}

// The second argument lists the accepted owners, and both the program's owner and its folder's
// owner have to be in it. With owner 0 and folder owner 501, {0} fails and {0, 501} passes. An
// empty list or absent integrity gives no trust.
TEST(LaunchJobPolicy, ProgramTrust) {
    EXPECT_TRUE(SafetyPolicy::launchProgramTrusted(rootProgram(), {0}));
    EXPECT_FALSE(SafetyPolicy::launchProgramTrusted(rootProgram(), {}));
    EXPECT_FALSE(SafetyPolicy::launchProgramTrusted(std::nullopt, {0}));
    ProgramIntegrity mixed = rootProgram();
    mixed.parentOwnerUID = client;
    EXPECT_FALSE(SafetyPolicy::launchProgramTrusted(mixed, {0}));
    EXPECT_TRUE(SafetyPolicy::launchProgramTrusted(mixed, {0, client}));
}

TEST(LaunchJobPolicy, UserAgents) {
    const std::string home = "/Users/bob";
    // No resolved program and no integrity are given, and the agent still passes: the user rule
    // does not demand them.
    auto agent = [](const std::string& path) {
        return LaunchJobFacts{path,
                              path,
                              true,
                              501u,
                              false,
                              "com.example.agent",
                              "/Applications/X.app/Contents/MacOS/x",
                              std::nullopt,
                              std::nullopt};
    };
    // A slash at the end of home is tolerated, but a . component in it or a doubled slash in the
    // list's path is not tidied up and leads to refusal.
    struct Case {
        const char* what;
        LaunchJobFacts facts;
        std::string home;
        bool allowed;
    } cases[] = {
        {"own agent", agent("/Users/bob/Library/LaunchAgents/com.example.agent.plist"), home, true},
        {"home with a trailing slash", agent("/Users/bob/Library/LaunchAgents/a.plist"),
         "/Users/bob/", true},
        {"home not normalized", agent("/Users/bob/Library/LaunchAgents/a.plist"), "/Users/./bob",
         false},
        {"another user's agent", agent("/Users/alice/Library/LaunchAgents/a.plist"), home, false},
        {"letter case of the folder", agent("/Users/bob/library/LaunchAgents/a.plist"), home,
         false},
        {"subfolder", agent("/Users/bob/Library/LaunchAgents/sub/a.plist"), home, false},
        {"hidden", agent("/Users/bob/Library/LaunchAgents/.a.plist"), home, false},
        {"not a .plist", agent("/Users/bob/Library/LaunchAgents/a.txt"), home, false},
        {"path not normalized", agent("/Users/bob/Library/LaunchAgents//a.plist"), home, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafetyPolicy::userLaunchJobToggleAllowed("com.example.agent", c.facts, c.home),
                  c.allowed)
            << c.what;

    // Ownership, type and writability do not matter; resolving, the label and the program do.
    LaunchJobFacts f = agent("/Users/bob/Library/LaunchAgents/a.plist");
    f.ownerUID.reset();
    f.isRegularFile = false;
    f.writableByOthers = true;
    EXPECT_TRUE(SafetyPolicy::userLaunchJobToggleAllowed("com.example.agent", f, home));
    EXPECT_FALSE(SafetyPolicy::userLaunchJobToggleAllowed("com.example.other", f, home));
    // Request and facts agree again, which leaves the reserved prefix as the reason to refuse.
    f.label = "com.apple.agent";
    EXPECT_FALSE(SafetyPolicy::userLaunchJobToggleAllowed("com.apple.agent", f, home));
    // Start again from good facts, or the label set above would cause the refusal by itself.
    f = agent("/Users/bob/Library/LaunchAgents/a.plist");
    f.resolvedProgram = "/System/Library/x";
    EXPECT_FALSE(SafetyPolicy::userLaunchJobToggleAllowed("com.example.agent", f, home));
    f = agent("/Users/bob/Library/LaunchAgents/a.plist");
    f.resolvedPath.reset();
    EXPECT_FALSE(SafetyPolicy::userLaunchJobToggleAllowed("com.example.agent", f, home));
}

}  // namespace
