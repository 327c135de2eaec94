/*
 * Exercises switching startup items on and off without touching the real launchd. A user agent
 * takes two launchctl steps, disable then bootout or enable then bootstrap, with a "print" to
 * settle a failed second step. System jobs go to a privileged switch instead, and items that may
 * not be switched reach neither. The scripted and recording doubles isolate one decision at a
 * time, while the simulated pair shares one state, so its log shows the whole order of calls. The
 * last test drives the simulated switch directly, with roots and lists it must refuse.
 */
#include "engine/startup/StartupToggler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/startup/SimulatedLaunchJobSwitch.h"
#include "engine/startup/SimulatedLaunchctl.h"
#include "engine/startup/StartupFixtures.h"
#include "engine/startup/SystemLaunchctl.h"
#include "support/ChildProcess.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using startupfixtures::jobItem;
using Arguments = LaunchctlRunning::Arguments;
using Result = helper_protocol::LaunchctlResult;

// The fixture's lists declare exactly these labels. An item carrying another label for the same
// file would be refused before any call.
constexpr const char* agentLabel = "com.example.agent";
constexpr const char* daemonLabel = "com.example.daemon";

// Answers each verb with a fixed result and records the calls.
class ScriptedLaunchctl : public LaunchctlRunning {
  public:
    // Keyed by the verb, which is the first argument, so "bootout" has one answer whatever its
    // target.
    std::map<std::string, Result> answers;
    // Mutable because run is const in the interface but still has to record.
    mutable std::vector<Arguments> calls;
    // The call is recorded before its answer is looked up, so failed calls count too. A verb
    // without an entry succeeds with status 0, which lets a test list only the verbs it wants to
    // fail. The arguments must not be empty, since front() is taken from them.
    Result run(const Arguments& arguments, std::stop_token) const override {
        calls.push_back(arguments);
        auto found = answers.find(arguments.front());
        return found == answers.end() ? Result{0, "", ""} : found->second;
    }
};

// Records what it is asked and answers a fixed text, or none.
class RecordingSwitch : public LaunchJobSwitching {
  public:
    explicit RecordingSwitch(std::optional<std::string> answer) : answer(std::move(answer)) {}
    // No value stands for success; a text is the reason for a refusal or failure.
    std::optional<std::string> answer;
    mutable std::vector<std::string> asked;
    std::optional<std::string> setLaunchJob(const std::string& label, const std::string& plistPath,
                                            bool enabled) const override {
        // Joins label, path and direction into one line, so a single comparison covers all three
        // arguments.
        asked.push_back(label + " " + plistPath + (enabled ? " on" : " off"));
        return answer;
    }
};

// Provides one switchable agent and one switchable daemon with matching lists on disk. Tests copy
// these items and spoil one property at a time.
class StartupTogglerTest : public ::testing::Test {
  protected:
    StartupTogglerTest() {
        mac_.libraries()
            .launchJob(MacTree::home, agentPath(), agentLabel, {"/usr/local/bin/agent"})
            .launchJob(MacTree::system, daemonPath(), daemonLabel, {"/usr/local/bin/daemon"});
    }

    // Relative to a side of the tree. Static because they need no object state and serve both the
    // constructor and the items.
    static std::string agentPath() { return "Library/LaunchAgents/com.example.agent.plist"; }
    static std::string daemonPath() { return "Library/LaunchDaemons/com.example.daemon.plist"; }
    StartupItem agent() const {
        return jobItem(StartupKind::userAgent, mac_.path(MacTree::home, agentPath()), agentLabel);
    }
    StartupItem daemon() const {
        return jobItem(StartupKind::systemDaemon, mac_.path(MacTree::system, daemonPath()),
                       daemonLabel);
    }
    // Lies inside the temporary tree, so each test starts with its own log.
    std::string log() const { return mac_.root() + "/launchctl-calls.log"; }

    // The toggler of test mode: the simulated launchctl and the simulated privileged switch.
    StartupToggler testMode() const {
        // The same simulated launchctl is given twice, directly for user agents and inside the
        // switch for system jobs. Both routes therefore write to one log and change one set of
        // loaded jobs. The 501 is the user id that appears in "gui/501".
        return {mac_.homeFolder(), mac_.root(), 501, simulated_,
                std::make_shared<SimulatedLaunchJobSwitch>(mac_.root(), 501, simulated_)};
    }
    // Either part may be null when the test does not reach it: user agents do not need the
    // privileged switch, and system jobs do not need launchctl.
    StartupToggler with(std::shared_ptr<const LaunchctlRunning> launchctl,
                        std::shared_ptr<const LaunchJobSwitching> privileged) const {
        return {mac_.homeFolder(), mac_.root(), 501, std::move(launchctl), std::move(privileged)};
    }

    // Must stay declared before simulated_, whose initialiser calls log() and so reads
    // mac_.root(). Members are built in order of declaration; swapped, the path would come from an
    // object not yet constructed.
    MacTree mac_;
    std::shared_ptr<SimulatedLaunchctl> simulated_ = std::make_shared<SimulatedLaunchctl>(
        SimulatedLaunchctl::Overrides{}, std::set<std::string>{}, log());
};

// Runs five switches in a row on shared state, so their order is part of the test: the third one
// only fails its bootstrap because the second already loaded the agent.
TEST_F(StartupTogglerTest, SwitchingAUserAgentAndADaemonWritesTheExpectedCalls) {
    const StartupToggler toggler = testMode();
    // Taken from the items, since the temporary tree's location is not known in advance and
    // bootstrap is given the full path.
    const std::string agentPlist = agent().url;
    const std::string daemonPlist = daemon().url;
    EXPECT_EQ(toggler.setEnabled(false, agent()), StartupToggleOutcome::done());
    EXPECT_EQ(toggler.setEnabled(true, agent()), StartupToggleOutcome::done());
    // Already loaded: the failed bootstrap is forgiven by the "print" that follows.
    EXPECT_EQ(toggler.setEnabled(true, agent()), StartupToggleOutcome::done());
    EXPECT_EQ(toggler.setEnabled(true, daemon()), StartupToggleOutcome::done());
    EXPECT_EQ(toggler.setEnabled(false, daemon()), StartupToggleOutcome::done());

    std::string written;
    {
        std::ifstream in(log());
        written.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Disabling names the job in both steps, while bootstrap names only the domain and then the
    // list. The agent's enable and bootstrap pair appears twice because the repeated switch runs
    // both again. The "print" that forgives the repeat is not among the expected lines.
    EXPECT_EQ(written,
              "launchctl disable gui/501/com.example.agent\n"
              "launchctl bootout gui/501/com.example.agent\n"
              "launchctl enable gui/501/com.example.agent\n"
              "launchctl bootstrap gui/501 " +
                  agentPlist +
                  "\n"
                  "launchctl enable gui/501/com.example.agent\n"
                  "launchctl bootstrap gui/501 " +
                  agentPlist +
                  "\n"
                  "launchctl enable system/com.example.daemon\n"
                  "launchctl bootstrap system " +
                  daemonPlist +
                  "\n"
                  "launchctl disable system/com.example.daemon\n"
                  "launchctl bootout system/com.example.daemon\n");
    // The end state follows from the last switch of each job: the agent was switched on last and
    // stays loaded, the daemon was switched off last and is gone.
    EXPECT_EQ(simulated_->loaded(), std::set<std::string>{"gui/501/com.example.agent"});
    // The flag means disabled, so the agent, enabled last, has false and the daemon, disabled
    // last, has true.
    EXPECT_EQ(simulated_->overrides(),
              (SimulatedLaunchctl::Overrides{{"gui/501", {{agentLabel, false}}},
                                             {"system", {{daemonLabel, true}}}}));
}

// Each row must be refused before any step is taken, because a disable that has already run would
// leave a lasting override behind.
TEST_F(StartupTogglerTest, WhatMayNotBeSwitchedRunsNothing) {
    // Each list breaks one rule: two declare "com.example.real" under another file name, one lies
    // outside LaunchAgents, and one is made writable by everyone with mode 0666.
    mac_.launchJob(MacTree::home, "Library/LaunchAgents/com.example.other.plist",
                   "com.example.real", {"/usr/local/bin/other"})
        .launchJob(MacTree::home, "Library/Elsewhere/com.example.agent.plist", agentLabel,
                   {"/bin/true"})
        .launchJob(MacTree::system, "Library/LaunchDaemons/com.example.open.plist",
                   "com.example.open", {"/usr/local/bin/open"})
        .launchJob(MacTree::system, "Library/LaunchDaemons/com.example.mismatch.plist",
                   "com.example.real", {"/usr/local/bin/daemon"});
    ::chmod(mac_.path(MacTree::system, "Library/LaunchDaemons/com.example.open.plist").c_str(),
            0666);

    // Marks an otherwise switchable item, so the block recorded on the item alone has to be enough
    // for the refusal.
    auto blocked = [&](StartupItem item, StartupToggleBlock block) {
        item.toggleBlock = block;
        return item;
    };
    // Kind, path and label stay those of a good user agent; only the source says that the item is
    // managed elsewhere.
    auto from = [&](StartupItem item, StartupSource source) {
        item.source = source;
        return item;
    };
    StartupItem unlabelled = agent();
    unlabelled.label.reset();
    StartupItem login = agent();
    login.kind = StartupKind::loginItem;

    // The last row has the same path below Library and the same label as the good daemon, but
    // starts at "/" instead of the tree's root, so it does not belong to this toggler's system
    // side.
    struct Case {
        const char* what;
        StartupItem item;
    } cases[] = {
        {"blocked for System Settings", blocked(agent(), StartupToggleBlock::systemSettings)},
        {"blocked as protected", blocked(daemon(), StartupToggleBlock::protected_)},
        {"an agent inside an application", from(agent(), StartupSource::appAgent)},
        {"a login item of the user", from(agent(), StartupSource::legacyLoginItem)},
        {"no label", unlabelled},
        {"a login item", login},
        {"an agent whose list declares another label",
         jobItem(StartupKind::userAgent,
                 mac_.path(MacTree::home, "Library/LaunchAgents/com.example.other.plist"),
                 "com.example.other")},
        {"an agent outside LaunchAgents",
         jobItem(StartupKind::userAgent,
                 mac_.path(MacTree::home, "Library/Elsewhere/com.example.agent.plist"),
                 agentLabel)},
        {"a daemon others may write",
         jobItem(StartupKind::systemDaemon,
                 mac_.path(MacTree::system, "Library/LaunchDaemons/com.example.open.plist"),
                 "com.example.open")},
        {"a daemon whose list declares another label",
         jobItem(StartupKind::systemDaemon,
                 mac_.path(MacTree::system, "Library/LaunchDaemons/com.example.mismatch.plist"),
                 "com.example.mismatch")},
        {"a daemon in the real root's folders only by name",
         jobItem(StartupKind::systemDaemon, "/Library/LaunchDaemons/com.example.daemon.plist",
                 daemonLabel)},
    };
    // Both doubles are shared by all rows, so the two checks after the loop cover every refusal at
    // once.
    auto launchctl = std::make_shared<ScriptedLaunchctl>();
    auto privileged = std::make_shared<RecordingSwitch>(std::nullopt);
    for (const Case& c : cases)
        EXPECT_EQ(with(launchctl, privileged).setEnabled(false, c.item),
                  StartupToggleOutcome::notAllowed())
            << c.what;
    EXPECT_TRUE(launchctl->calls.empty());
    EXPECT_TRUE(privileged->asked.empty());
}

// The toggler passes a system job's label, path and direction on unchanged and runs no launchctl
// itself, for daemons and system agents alike.
TEST_F(StartupTogglerTest, SystemJobsGoToThePrivilegedSwitch) {
    auto launchctl = std::make_shared<ScriptedLaunchctl>();
    // Without a privileged switch, the answer is that a helper is needed and not a failure, even
    // though a working launchctl is at hand.
    EXPECT_EQ(with(launchctl, nullptr).setEnabled(true, daemon()),
              StartupToggleOutcome::needsHelper());

    struct Case {
        std::optional<std::string> answer;
        StartupToggleOutcome outcome;
    } cases[] = {
        {std::nullopt, StartupToggleOutcome::done()},
        {"Launch job is not allowed", StartupToggleOutcome::failed("Launch job is not allowed")},
    };
    // A new switch for each row keeps the record to one request. Its answer maps directly to the
    // outcome: none becomes done, and a text becomes failed with that same text.
    for (const Case& c : cases) {
        auto privileged = std::make_shared<RecordingSwitch>(c.answer);
        EXPECT_EQ(with(launchctl, privileged).setEnabled(true, daemon()), c.outcome);
        EXPECT_EQ(privileged->asked,
                  std::vector<std::string>{std::string(daemonLabel) + " " + daemon().url + " on"});
    }
    // Copied from the daemon and then given a new kind and a list in LaunchAgents. The label can
    // stay, because the new list declares it as well.
    StartupItem systemAgent = daemon();
    systemAgent.kind = StartupKind::systemAgent;
    mac_.launchJob(MacTree::system, "Library/LaunchAgents/com.example.daemon.plist", daemonLabel,
                   {"/usr/local/bin/daemon"});
    systemAgent.url = mac_.path(MacTree::system, "Library/LaunchAgents/com.example.daemon.plist");
    auto privileged = std::make_shared<RecordingSwitch>(std::nullopt);
    EXPECT_EQ(with(launchctl, privileged).setEnabled(false, systemAgent),
              StartupToggleOutcome::done());
    EXPECT_EQ(privileged->asked.size(), 1u);
    // The scripted launchctl served the whole test, so this holds for the null switch, both rows
    // and the system agent.
    EXPECT_TRUE(launchctl->calls.empty());
}

// Whether launchd is where it was wanted after a failed second step: a job now loaded when
// switching on, and, when switching off, only launchctl's own "not found" answer (113).
TEST_F(StartupTogglerTest, AFailedSecondStepIsForgivenOnlyWhenPrintShowsTheWantedState) {
    // The error text has spaces in front and a newline behind. The expected messages hold neither,
    // so the text is trimmed before it goes into the outcome.
    const Result liveFailed{1, "", "  Boot-out failed: 1: Operation not permitted\n"};
    // The status of "print" is read differently for each direction. Switching on needs 0, since
    // the job is then there. Switching off needs exactly 113: 0 shows the job still loaded, while
    // -1 and 143 only say that "print" gave no answer, which proves nothing about the job. Where
    // it is not forgiven, the outcome reports the second step's failure, not that of "print".
    struct Case {
        bool enabled;
        Result print;
        StartupToggleOutcome outcome;
    } cases[] = {
        {false, {113, "", "Could not find service"}, StartupToggleOutcome::done()},
        {false,
         {0, "gui/501/com.example.agent = {\n}\n", ""},
         StartupToggleOutcome::failed(
             "launchctl bootout failed (1): Boot-out failed: 1: Operation not permitted")},
        {false,
         {-1, "", "Not allowed"},
         StartupToggleOutcome::failed(
             "launchctl bootout failed (1): Boot-out failed: 1: Operation not permitted")},
        {false,
         {143, "", ""},  // a "print" ended at its time-out
         StartupToggleOutcome::failed(
             "launchctl bootout failed (1): Boot-out failed: 1: Operation not permitted")},
        {true, {0, "", ""}, StartupToggleOutcome::done()},
        {true,
         {113, "", ""},
         StartupToggleOutcome::failed(
             "launchctl bootstrap failed (1): Boot-out failed: 1: Operation not permitted")},
    };
    for (const Case& c : cases) {
        auto launchctl = std::make_shared<ScriptedLaunchctl>();
        // The first steps, enable and disable, are not listed and so succeed. Both second steps
        // share one failure, which is why the bootstrap message also speaks of a boot-out.
        launchctl->answers = {
            {"bootout", liveFailed}, {"bootstrap", liveFailed}, {"print", c.print}};
        EXPECT_EQ(with(launchctl, nullptr).setEnabled(c.enabled, agent()), c.outcome)
            << c.enabled << " " << c.print.status;
        // Stops the test on a wrong count, because the next line reads the third element and would
        // go out of range.
        ASSERT_EQ(launchctl->calls.size(), 3u);
        EXPECT_EQ(launchctl->calls[2], (Arguments{"print", "gui/501/com.example.agent"}));
    }
}

// A failed first step is final: no second step follows, and no "print" is asked to forgive it.
TEST_F(StartupTogglerTest, AFailedFirstStepAnswersItsFailureAndStops) {
    // Created without permission for changes, the real runner refuses "disable" by itself with
    // status -1, so nothing is started on the machine.
    auto readOnly = std::make_shared<SystemLaunchctl>(false);
    EXPECT_EQ(with(readOnly, nullptr).setEnabled(false, agent()),
              StartupToggleOutcome::failed("launchctl disable failed (-1): Not allowed"));

    auto launchctl = std::make_shared<ScriptedLaunchctl>();
    // The text is in the output field here, and the outcome still carries it, without its newline.
    launchctl->answers = {{"enable", {5, "Output only\n", ""}}};
    EXPECT_EQ(with(launchctl, nullptr).setEnabled(true, agent()),
              StartupToggleOutcome::failed("launchctl enable failed (5): Output only"));
    // Only "enable" was run; a bootstrap or "print" would raise the count.
    EXPECT_EQ(launchctl->calls.size(), 1u);
}

// A daemon list only root may read is judged by its place and ownership and the label it is
// listed under; the label itself is then checked by the privileged switch, which reads the file
// with its own rights: a label the file does not declare never reaches launchctl.
TEST_F(StartupTogglerTest, ALabelNotReadFromTheFileNeverReachesLaunchctl) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "needs root to own the lists";
    mac_.launchJob(MacTree::system, "Library/LaunchDaemons/com.example.secret.plist",
                   "com.example.real", {"/usr/local/bin/secret"});
    // The file name and the item both say "com.example.secret" but the list declares
    // "com.example.real". Only someone able to read the list can notice.
    std::string secret =
        mac_.path(MacTree::system, "Library/LaunchDaemons/com.example.secret.plist");
    ::chmod(secret.c_str(), 0600);
    startupfixtures::openToEveryone(mac_);
    StartupItem listed = jobItem(StartupKind::systemDaemon, secret, "com.example.secret");
    StartupToggler toggler = testMode();

    // The recording switch shows that the toggler lets the unreadable list through. The simulated
    // switch then has to refuse it, as it runs with the child's rights and cannot confirm the
    // label either.
    if (!lumora::testing::expectChildAnswer(lumora::testing::runAsNobody([&]() -> std::string {
            auto recording = std::make_shared<RecordingSwitch>(std::nullopt);
            if (with(nullptr, recording).setEnabled(false, listed) != StartupToggleOutcome::done())
                return "the unreadable list was not handed to the privileged switch";
            if (toggler.setEnabled(false, listed) !=
                StartupToggleOutcome::failed("Launch job is not allowed"))
                return "the simulated switch acted on a label it could not check";
            // Asked inside the child, because calls recorded in its memory would not be seen by
            // the parent.
            if (!simulated_->calls().empty()) return "launchctl was called";
            return "";
        })))
        return;
    // Read with root's rights, the list declares another label: refused as well.
    EXPECT_EQ(toggler.setEnabled(false, listed), StartupToggleOutcome::notAllowed());
    // The toggler's own check refused this time, before the switch was asked, so the parent's
    // record stays empty too.
    EXPECT_TRUE(simulated_->calls().empty());
}

// The simulated switch makes its own checks and does not rely on the toggler having made them.
TEST(SimulatedLaunchJobSwitch, RefusesTheRealRootAndWhatLiesOutsideItsFolders) {
    MacTree mac;
    mac.launchJob(MacTree::system, "Library/LaunchDaemons/com.example.d.plist", "com.example.d",
                  {"/usr/local/bin/d"})
        .launchJob(MacTree::system, "Library/Other/com.example.d.plist", "com.example.d",
                   {"/usr/local/bin/d"});
    auto simulated = std::make_shared<SimulatedLaunchctl>();
    std::string inside = mac.path(MacTree::system, "Library/LaunchDaemons/com.example.d.plist");
    // A second tree with the same relative path and label, so that only the root tells its list
    // from the accepted one.
    MacTree elsewhere;
    elsewhere.launchJob(MacTree::system, "Library/LaunchDaemons/com.example.d.plist",
                        "com.example.d", {"/usr/local/bin/d"});
    // The first row pairs a good list with the root "/", which this switch must not accept at all.
    struct Case {
        const char* what;
        std::string root;
        std::string plist;
    } cases[] = {
        {"the real root", "/", inside},
        {"a list outside the test root", mac.root(),
         elsewhere.path(MacTree::system, "Library/LaunchDaemons/com.example.d.plist")},
        {"a list outside the launch folders", mac.root(),
         mac.path(MacTree::system, "Library/Other/com.example.d.plist")},
    };
    // All rows share one simulated launchctl, so the check after the loop shows that none of them
    // led to a call.
    for (const Case& c : cases)
        EXPECT_EQ(SimulatedLaunchJobSwitch(c.root, 501, simulated)
                      .setLaunchJob("com.example.d", c.plist, true),
                  "Launch job is not allowed")
            << c.what;
    EXPECT_TRUE(simulated->calls().empty());

    // A trailing slash on the root must not make the list seem to lie outside it. The calls are
    // then the same two steps as for an agent, in the "system" domain.
    EXPECT_EQ(SimulatedLaunchJobSwitch(mac.root() + "/", 501, simulated)
                  .setLaunchJob("com.example.d", inside, true),
              std::nullopt);
    EXPECT_EQ(simulated->calls(),
              (std::vector<LaunchctlRunning::Arguments>{{"enable", "system/com.example.d"},
                                                        {"bootstrap", "system", inside}}));
}

}  // namespace
}  // namespace lumora::engine
