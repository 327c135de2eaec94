// The helper's systemd unit as the helper service: its state from systemctl's answer, and
// registration through pkexec running the install script.
#include <gtest/gtest.h>

#include "app/shell/helper/SystemdHelperService.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using lumora::testing::TempTree;
using State = HelperService::State;

// Puts shell scripts in place of systemctl and pkexec and checks what the service makes of their
// output and exit status. A test writes the tool into the tree, builds the service from system(),
// at times with one path changed, and compares the state or HelperFailure it answers. The install
// scripts named in system() are not run: the test's pkexec just logs its arguments or fails. The
// last test takes its paths from installedSystem instead.
class SystemdHelperServiceTest : public ::testing::Test {
  protected:
    SystemdHelperService::System system() {
        SystemdHelperService::System s;
        s.systemctl = tree.path("bin/systemctl");
        s.pkexec = tree.path("bin/pkexec");
        // The folder is really created, since without it the state is notFound whatever systemctl
        // says.
        s.runtimeFolder = tree.folder("run/systemd/system");
        s.installScript = "/opt/lumora/install-helper.sh";
        s.uninstallScript = "/opt/lumora/uninstall-helper.sh";
        s.helperProgram = "/opt/lumora/com.zelto.Lumora.Helper";
        return s;
    }
    TempTree tree;
};

TEST_F(SystemdHelperServiceTest, StateComesFromTheUnitsEnablement) {
    struct Case {
        std::string script;
        State state;
    };
    // The exit status alone does not decide: disabled, linked and masked all exit with 1, yet
    // masked gives notFound. With nothing on standard output, the error text tells a missing unit
    // from a tool that merely failed, as in the exit 3 case.
    const std::vector<Case> cases = {
        {"echo enabled", State::enabled},
        {"echo enabled-runtime", State::enabled},
        {"echo disabled; exit 1", State::requiresApproval},
        {"echo linked; exit 1", State::requiresApproval},
        {"echo indirect", State::requiresApproval},
        {"echo not-found; exit 4", State::notRegistered},
        {"echo 'Failed to get unit file state for x: No such file or directory' >&2; exit 1",
         State::notRegistered},
        {"echo masked; exit 1", State::notFound},
        {"exit 3", State::notFound},
    };
    for (const Case& c : cases) {
        // Called with other arguments the script exits with 9 and prints no state, so a changed
        // command line fails the cases that expect enabled or requiresApproval.
        tree.tool("bin/systemctl",
                  "[ \"$1 $2 $3\" = 'is-enabled -- com.zelto.Lumora.Helper.socket' ] || exit 9\n" +
                      c.script);
        EXPECT_EQ(SystemdHelperService(system()).state(), c.state) << c.script;
    }
}

TEST_F(SystemdHelperServiceTest, WithoutSystemdOrSystemctlTheServiceIsNotFound) {
    // The tool would answer enabled, so the first notFound can come only from the missing runtime
    // folder; in the second half only the tool is missing.
    tree.tool("bin/systemctl", "echo enabled");
    SystemdHelperService::System noSystemd = system();
    noSystemd.runtimeFolder = tree.path("run/none");
    EXPECT_EQ(SystemdHelperService(noSystemd).state(), State::notFound);
    SystemdHelperService::System noTool = system();
    noTool.systemctl = tree.path("bin/none");
    EXPECT_EQ(SystemdHelperService(noTool).state(), State::notFound);
}

TEST_F(SystemdHelperServiceTest, RegisteringRunsTheScriptsThroughPkexec) {
    using Kind = HelperFailure::Kind;
    struct Case {
        int status;
        std::optional<HelperFailure> error;
    };
    // The dialog dismissed says nothing more; polkit's refusal and the script's error come with
    // the tool's first error line.
    const std::vector<Case> cases = {
        {0, std::nullopt},
        {126, HelperFailure{Kind::notApproved, {}}},
        {127, HelperFailure{Kind::notAuthorised, "refused"}},
        {3, HelperFailure{Kind::installFailed, "refused", 3}},
    };
    for (const Case& c : cases) {
        // Every status comes with "refused" on standard error, so the cases for 0 and 126 also
        // show that the text is dropped there.
        tree.tool("bin/pkexec", "echo \"$@\" >>" + tree.path("pkexec.log") +
                                    "\necho refused >&2\nexit " + std::to_string(c.status));
        SystemdHelperService service(system());
        EXPECT_EQ(service.registerService(), c.error) << c.status;
    }
    // A script that fails without a word leaves its status for the log.
    tree.tool("bin/pkexec", "exit 2");
    std::optional<HelperFailure> silent = SystemdHelperService(system()).registerService();
    ASSERT_TRUE(silent);
    EXPECT_EQ(helperFailureLogText(*silent), "the helper's installation failed (exit status 2)");
    EXPECT_EQ(helperFailureLogText({Kind::installFailed, "refused", 1}),
              "the helper's installation failed (exit status 1): refused");
    // A single > starts the log afresh, so each read shows the last call alone: uninstalling
    // passes just its script, installing adds the helper program.
    tree.tool("bin/pkexec", "echo \"$@\" >" + tree.path("pkexec.log"));
    EXPECT_EQ(SystemdHelperService(system()).unregisterService(), std::nullopt);
    EXPECT_EQ(tree.read("pkexec.log"), "/opt/lumora/uninstall-helper.sh\n");
    SystemdHelperService(system()).registerService();
    EXPECT_EQ(tree.read("pkexec.log"),
              "/opt/lumora/install-helper.sh /opt/lumora/com.zelto.Lumora.Helper\n");

    SystemdHelperService::System noPolkit = system();
    noPolkit.pkexec = tree.path("bin/none");
    EXPECT_EQ(SystemdHelperService(noPolkit).registerService(),
              (HelperFailure{Kind::noPolkit, {}}));
}

TEST(SystemdHelperServiceInstalledTest, AnInstalledApplicationRegistersOnlyWhatRootInstalled) {
    SystemdHelperService::System installed = SystemdHelperService::installedSystem(false);
    EXPECT_EQ(installed.installScript, "/usr/local/libexec/com.zelto.Lumora/register-helper");
    EXPECT_EQ(installed.uninstallScript, "/usr/local/libexec/com.zelto.Lumora/unregister-helper");
    EXPECT_EQ(installed.helperProgram, "");

    lumora::testing::TempTree tree;
    // Only pkexec is replaced, so the installed script's path is passed on but not run. The empty
    // helperProgram must add no argument: an empty one would leave a space before the end of the
    // logged line.
    installed.pkexec = tree.tool("bin/pkexec", "echo \"$@\" >" + tree.path("pkexec.log"));
    EXPECT_EQ(SystemdHelperService(installed).registerService(), std::nullopt);
    EXPECT_EQ(tree.read("pkexec.log"), "/usr/local/libexec/com.zelto.Lumora/register-helper\n");

    // A development build keeps registering from its build tree.
    SystemdHelperService::System development = SystemdHelperService::installedSystem(true);
    EXPECT_NE(development.installScript, installed.installScript);
    EXPECT_NE(development.helperProgram, "");
}

}  // namespace
