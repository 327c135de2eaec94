// What `cmake --install` puts in place for the helper, and the register script that enables it:
// it copies nothing and refuses whatever someone other than root could have changed.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "helper-protocol/HelperConstants.h"
#include "helper/HelperRoot.h"
#include "platform/ChildProcess.h"
#include "support/TempTree.h"

namespace {

using lumora::helper_protocol::HelperConstants;
using lumora::platform::ChildProcess;
using lumora::testing::TempTree;

// The uid that the cases below give files to, so that root is no longer their owner.
constexpr uid_t nobody = 65534;

// A file that cannot be opened reads as an empty string, so a search in it finds nothing and the
// expectation fails instead of the read.
std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the real install step of the build tree into a temporary folder, then looks at each file's
// type, owner and mode, and at the two texts that name other installed paths.
TEST(HelperInstallationTest, InstallingPutsEverythingTheHelperNeedsInPlaceAsRootsFiles) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "installed files are root's";
    TempTree tree;
    // DESTDIR is put in front of the absolute install paths, so a file meant for /usr/local/x
    // lands at the tree's root followed by /usr/local/x and the machine's own /usr/local stays
    // untouched. The outer cmake only sets that variable for the inner one, which installs the
    // `helper` component alone.
    auto installed =
        ChildProcess::run({LUMORA_CMAKE,
                           {"-E", "env", "DESTDIR=" + tree.root(), LUMORA_CMAKE, "--install",
                            LUMORA_BINARY_DIR, "--prefix", "/usr/local", "--component", "helper"},
                           ChildProcess::ErrorOutput::merge,
                           ChildProcess::Seconds(300)});
    // Error output was merged into the output, so a failed install shows its own messages here.
    ASSERT_TRUE(installed && installed->status == 0) << (installed ? installed->output : "");
    struct Expected {
        std::string_view path;
        bool executable;
    };
    for (const Expected& e : {Expected{HelperConstants::installedHelperPath, true},
                              Expected{HelperConstants::installedRegisterScript, true},
                              Expected{HelperConstants::installedUnregisterScript, true},
                              Expected{HelperConstants::installedSocketUnit, false},
                              Expected{HelperConstants::installedServiceUnit, false},
                              Expected{HelperConstants::installedTmpfilesEntry, false},
                              Expected{HelperConstants::installedPolkitPolicy, false}}) {
        // Joined without a separator: the constants are absolute paths and bring their own slash.
        std::string path = tree.root() + std::string(e.path);
        // `lstat` does not follow links, so a link installed in place of a file fails the
        // regular-file check below, even when its target is a regular file.
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0) << e.path << " is not installed";
        EXPECT_TRUE(S_ISREG(st.st_mode)) << e.path;
        EXPECT_EQ(st.st_uid, 0u) << e.path;
        // 022 holds the write bits of the group and of others: 0755 & 022 is 0 and passes, while
        // 0775 & 022 is 020 and fails.
        EXPECT_EQ(st.st_mode & 022, 0u) << e.path;
        // Compared both ways: a program without its owner's execute bit fails, and so does a unit
        // or policy that has it.
        EXPECT_EQ((st.st_mode & 0100) != 0, e.executable) << e.path;
    }
    // The units start the installed program; the register script checks the installed policy.
    EXPECT_NE(read(tree.root() + std::string(HelperConstants::installedServiceUnit))
                  .find("ExecStart=" + std::string(HelperConstants::installedHelperPath) + "\n"),
              std::string::npos);
    // `$label` is matched as it stands, being a variable the script expands when it runs; the
    // folder in front of it must already be filled in.
    EXPECT_NE(read(tree.root() + std::string(HelperConstants::installedRegisterScript))
                  .find("policy=/usr/share/polkit-1/actions/$label.policy"),
              std::string::npos);
}

// A prefix laid out as the installation lays it out, in a tree that becomes the root directory
// (so every folder above the files is root's alone), with the register script made from its
// template.
void layOut(const TempTree& tree) {
    ::chmod(tree.root().c_str(), 0755);
    // The template is filled in here by hand, with the policy folder as it will be seen once the
    // tree is the root directory: /polkit/actions is the tree's polkit/actions.
    std::string script = read(LUMORA_SOURCE_DIR "/scripts/register-helper.sh.in");
    std::string marker = "@LUMORA_POLKIT_ACTIONS_DIR@";
    // Replaces the first marker only. A template without the marker makes `replace` throw, as
    // `find` then gives a position past the end.
    script.replace(script.find(marker), marker.size(), "/polkit/actions");
    ::chmod(tree.file("opt/lumora/libexec/com.zelto.Lumora/register-helper", script).c_str(), 0755);
    ::chmod(tree.file("opt/lumora/libexec/com.zelto.Lumora.Helper").c_str(), 0755);
    // `chmod` sets the mode outright whatever the umask is, so nothing here starts out writable by
    // the group or others.
    for (const char* f : {"opt/lumora/lib/systemd/system/com.zelto.Lumora.Helper.socket",
                          "opt/lumora/lib/systemd/system/com.zelto.Lumora.Helper.service",
                          "opt/lumora/lib/tmpfiles.d/com.zelto.Lumora.Helper.conf",
                          "polkit/actions/com.zelto.Lumora.Helper.policy"})
        ::chmod(tree.file(f).c_str(), 0644);
}

// The script's exit status and error output, run as root in the tree.
std::string registering(const TempTree& tree) {
    // The callback sees the tree as its root directory, so the script's path starts at /opt. The
    // result is the status, a space and the error output with its newline, as in "1
    // register-helper: ...\n"; it can also be a text starting with "skip:", which the caller must
    // look for.
    return lumora::testing::inHelperRoot(tree, true, [] {
        auto ran = ChildProcess::run({"/opt/lumora/libexec/com.zelto.Lumora/register-helper",
                                      {},
                                      ChildProcess::ErrorOutput::capture,
                                      ChildProcess::Seconds(30)});
        // Carries no status, so it cannot equal an expected refusal.
        if (!ran) return std::string("cannot run");
        return std::to_string(ran->status) + " " + ran->error;
    });
}

// First shows that an unchanged layout gets past the ownership checks, then spoils one thing at a
// time and expects the refusal to name it.
TEST(RegisterScriptTest, AnythingSomeoneElseCouldChangeIsRefused) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "needs root to change the root";
    // These are relative to the tree; a "/" in front gives the path as the script names it. The
    // cases' lambdas hold them by reference, so they must outlive `cases`.
    const std::string program = "opt/lumora/libexec/com.zelto.Lumora.Helper";
    const std::string socketUnit = "opt/lumora/lib/systemd/system/com.zelto.Lumora.Helper.socket";
    const std::string policy = "polkit/actions/com.zelto.Lumora.Helper.policy";
    struct Case {
        const char* what;
        std::function<void(const TempTree&)> change;
        std::string named;  // what the refusal names
    };
    // Each case changes a single thing and leaves the rest as laid out. Mode 0757 lets others
    // write (0757 & 022 is 002) and 0664 lets the group write (020), with root still the owner;
    // the `chown` cases leave the mode bits for writing alone.
    const std::vector<Case> cases = {
        {"a program others may write",
         [&](const TempTree& t) { ::chmod(t.path(program).c_str(), 0757); },
         "/" + program + " may be changed by someone other than root"},
        {"a program the user owns",
         [&](const TempTree& t) { ::chown(t.path(program).c_str(), nobody, nobody); },
         "/" + program + " may be changed by someone other than root"},
        {"a unit its group may write",
         [&](const TempTree& t) { ::chmod(t.path(socketUnit).c_str(), 0664); },
         "/" + socketUnit + " may be changed by someone other than root"},
        {"a policy the user owns",
         [&](const TempTree& t) { ::chown(t.path(policy).c_str(), nobody, nobody); },
         "/" + policy + " may be changed by someone other than root"},
        {"a folder others may write",
         [&](const TempTree& t) { ::chmod(t.path("opt/lumora/libexec").c_str(), 0777); },
         "the folder /opt/lumora/libexec may be changed by someone other than root"},
        {"a program that is a link",
         [&](const TempTree& t) {
             // The moved program is still root's with mode 0755, so the refusal can come only from
             // the link that takes its place.
             std::filesystem::rename(t.path(program), t.path("elsewhere"));
             t.link(program, "/elsewhere");
         },
         "/" + program + " may be changed by someone other than root"},
        {"a missing unit", [&](const TempTree& t) { std::filesystem::remove(t.path(socketUnit)); },
         "/" + socketUnit + " is missing"},
    };
    {
        // Everything root's alone: the checks pass and only the missing systemd stops it here.
        TempTree tree;
        layOut(tree);
        std::string answer = registering(tree);
        // Checked once, before the loop: the cases below compare whole answers and would fail on a
        // skip text.
        if (answer.rfind("skip:", 0) == 0) GTEST_SKIP() << answer;
        EXPECT_EQ(answer,
                  "1 register-helper: systemd is not running: not registering the helper\n");
    }
    for (const Case& c : cases) {
        // A new tree for each case, since a change is not undone and would show up in the next
        // answer.
        TempTree tree;
        layOut(tree);
        c.change(tree);
        // The whole text is compared, so the script must exit with 1 and print this one complaint
        // and nothing else.
        EXPECT_EQ(registering(tree),
                  "1 register-helper: " + c.named + ": not registering the helper\n")
            << c.what;
    }
}

}  // namespace
