// The uninstaller's check marks: whole applications and single items, shared items that follow
// the applications sharing them, unused applications, and what a selection would remove.
#include "UninstallerFixture.h"

namespace lumora::app::testing {
namespace {

// Shorthands over the fixture's model. Applications are given by name and turned into ids by
// idOf(), while items are given by path; a bundle's path is its application's id, so it can be
// looked up either way.
class UninstallerSelection : public UninstallerFixture {
  protected:
    UninstallerModel& u() { return uninstaller(); }
    CheckState state(const std::string& name) { return u().checkState(idOf(name)); }
    bool isChecked(const std::string& path) { return u().checked().contains(path); }
    // Holds the shared items the model checked by itself. One checked by hand is in checked() but
    // not here.
    bool isAuto(const std::string& path) { return u().autoShared().contains(path); }
};

TEST_F(UninstallerSelection, CoreItemsDecideTheApplicationsState) {
    installed = {appNamed("A")};
    loadList();
    // Three core items, the bundle and two files, and one likely item, marked by the last
    // argument.
    answerRelated(idOf("A"), {bundle("A"), item("/c/1"), item("/c/2"), item("/c/likely", 5, true)});
    EXPECT_EQ(state("A"), CheckState::off);

    u().toggleApp(idOf("A"));
    EXPECT_EQ(state("A"), CheckState::on);
    // The likely item is left out when the whole application is checked.
    EXPECT_EQ(u().checked(), (std::set<std::string>{idOf("A"), "/c/1", "/c/2"}));
    u().toggleItem(item("/c/1"));
    // Two of the three core items remain checked, hence mixed.
    EXPECT_EQ(state("A"), CheckState::mixed);
    // Only the numbers count: a likely item makes up for a core one.
    u().toggleItem(item("/c/likely", 5, true));
    EXPECT_EQ(state("A"), CheckState::on);
    // The state is on, so this toggle clears, and it takes the hand-checked likely item along.
    u().toggleApp(idOf("A"));
    EXPECT_TRUE(u().checked().empty());
    EXPECT_EQ(state("A"), CheckState::off);
    // One cue for each of the four toggles: application on, item off, likely item on, application
    // off. Only the tail is compared, so earlier cues do not matter.
    EXPECT_EQ(std::vector<SoundCue>(sound->cues.end() - 4, sound->cues.end()),
              (std::vector<SoundCue>{SoundCue::checkOn, SoundCue::checkOff, SoundCue::checkOn,
                                     SoundCue::checkOff}));
}

TEST_F(UninstallerSelection, OnlyLikelyItemsCheckNothing) {
    installed = {appNamed("A")};
    loadList();
    answerRelated(idOf("A"), {item("/l/1", 1, true), item("/l/2", 1, true)});
    u().toggleApp(idOf("A"));
    EXPECT_TRUE(u().checked().empty());
    // With no core items at all, nothing checked counts as off and not as complete.
    EXPECT_EQ(state("A"), CheckState::off);
}

TEST_F(UninstallerSelection, SystemApplicationsCannotBeChecked) {
    installed = {appNamed("Safari", true)};
    loadList();
    answerRelated(idOf("Safari"), {bundle("Safari")});
    // Drops any cues from loading, so that the empty list below speaks for the toggle alone.
    sound->cues.clear();
    u().toggleApp(idOf("Safari"));
    EXPECT_TRUE(u().checked().empty());
    EXPECT_TRUE(sound->cues.empty());
}

TEST_F(UninstallerSelection, CheckingAnUnsearchedApplicationChecksItOnceFound) {
    installed = {appNamed("A", false), appNamed("B")};
    loadList({{"A", 9000}});
    u().toggleApp(idOf("B"));
    // A's search was already waiting after the load; checking B added the second. Nothing is
    // checked until an answer tells which items there are.
    EXPECT_EQ(finder.pending(), (std::vector<std::string>{idOf("A"), idOf("B")}));
    EXPECT_TRUE(u().checked().empty());
    // A search started without checking checks nothing when the check comes meanwhile.
    u().toggleApp(idOf("A"));
    answerRelated(idOf("B"), {bundle("B")});
    answerRelated(idOf("A"), {bundle("A")});
    EXPECT_EQ(u().checked(), std::set<std::string>{idOf("B")});
}

// A's folder is shared with B, whose own list holds its bundle.
class SharedFolder : public UninstallerSelection {
  protected:
    // Only A's list contains the folder, with B named as sharer. The tests thus show that checking
    // B affects an item absent from B's own list.
    const std::string folder = "/Library/Group Containers/group.test";
    void SetUp() override {
        installed = {appNamed("A"), appNamed("B")};
        loadList();
        answerRelated(idOf("A"), {bundle("A"), item(folder, 50, false, {idOf("B")})});
        related("B", {bundle("B")});
    }
};

TEST_F(SharedFolder, FollowsTheApplicationsThatShareIt) {
    // The numeric values end up in the failure message: checkA, checkB, uncheckB reads as "012".
    enum Step { checkA, checkB, uncheckB, handCheck, handUncheck };
    struct Case {
        std::vector<Step> steps;
        bool checked, automatic;
    } cases[] = {
        {{checkA}, false, false},
        {{checkA, checkB}, true, true},
        {{checkA, checkB, uncheckB}, false, false},
        {{checkA, handCheck, checkB}, true, false},
        {{checkA, handCheck, checkB, uncheckB}, true, false},
        // Unchecked by hand while both go: checked again at once.
        {{checkA, checkB, handUncheck}, true, true},
    };
    for (const Case& c : cases) {
        // The found items stay from SetUp(); only the selection is reset, so each case starts with
        // nothing checked.
        u().clearSelection();
        std::string trail;
        for (Step step : c.steps) {
            trail += std::to_string(step);
            switch (step) {
                case checkA:
                    // Sets a definite state where a toggle would depend on the steps before it.
                    u().setApp(idOf("A"), true);
                    break;
                case checkB:
                    u().setApp(idOf("B"), true);
                    break;
                case uncheckB:
                    u().setApp(idOf("B"), false);
                    break;
                case handCheck:
                    u().setItem(item(folder), true);
                    // The item is passed with its path and no sharing list, and still stands for
                    // the folder found for A.
                    break;
                case handUncheck:
                    u().setItem(item(folder), false);
                    break;
            }
        }
        EXPECT_EQ(isChecked(folder), c.checked) << trail;
        EXPECT_EQ(isAuto(folder), c.automatic) << trail;
    }
}

TEST_F(SharedFolder, NamesTheApplicationsSharingIt) {
    // "/gone.app" is not among the installed applications, so it has no name to show and is
    // dropped.
    EXPECT_EQ(u().sharingAppNames(item(folder, 1, false, {idOf("B"), "/gone.app"})),
              std::vector<std::string>{"B"});
}

TEST_F(UninstallerSelection, UnusedAfter180CalendarDays) {
    const double now = clock->now();
    // The limit is inclusive: 180 days counts as unused, 179 does not. Three more are 400 days old
    // and still left out: one has only the date in the fourth argument, one is a system
    // application and one is running.
    installed = {appNamed("D179", false, now - 179 * day),
                 appNamed("D180", false, now - 180 * day),
                 appNamed("D400", false, now - 400 * day),
                 appNamed("Approx", false, std::nullopt, now - 400 * day),
                 appNamed("Sys", true, now - 400 * day),
                 appNamed("Runs", false, now - 400 * day)};
    workspace.running = {{1, idOf("Runs"), "com.test.Runs", "Runs"}};
    loadList();
    EXPECT_EQ(names(u().unusedApps()), (std::vector<std::string>{"D180", "D400"}));
}

TEST_F(UninstallerSelection, SelectUnusedChecksKnownAndSearchesTheRest) {
    const double now = clock->now();
    installed = {appNamed("Old", false, now - 200 * day),
                 appNamed("Older", false, now - 300 * day)};
    loadList({{"Old", 5000}});
    answerRelated(idOf("Old"), {bundle("Old")});
    u().selectUnused();
    // Old's items are known, so it is checked at once; Older has to wait for its search, whose
    // answer below checks its bundle and file together.
    EXPECT_EQ(u().checked(), std::set<std::string>{idOf("Old")});
    answerRelated(idOf("Older"), {bundle("Older"), item("/o/1")});
    EXPECT_EQ(u().checked(), (std::set<std::string>{idOf("Old"), idOf("Older"), "/o/1"}));
}

TEST_F(UninstallerSelection, SummaryCountsWholeApplicationsAndFolders) {
    installed = {appNamed("A"), appNamed("B")};
    loadList();
    // The same path is listed under both applications with no sharers named, so it is checked like
    // an ordinary item and not held back until both go.
    engine::RelatedItem both = item("/shared", 7, false, {});
    answerRelated(idOf("A"), {bundle("A", 100), item("/a/1", 10), both});
    related("B", {bundle("B", 200), item("/b/1", 20), item("/b/2", 30), both});
    u().setApp(idOf("A"), true);
    // B's bundle stays unchecked. B is therefore selected, but not as a whole application, and its
    // 200 bytes are not counted.
    u().setItem(item("/b/1"), true);
    u().setItem(item("/b/2"), true);

    EXPECT_EQ(names(u().selectedApps()), (std::vector<std::string>{"A", "B"}));
    UninstallSelection summary = u().selectionSummary();
    EXPECT_EQ(names(summary.apps), std::vector<std::string>{"A"});
    // An item checked under two applications counts under each.
    EXPECT_EQ(summary.folderCount, 3);
    // A brings 100 + 10 + 7 = 117 and B 20 + 30 + 7 = 57, together 174.
    EXPECT_EQ(summary.bytes, 100 + 10 + 7 + 20 + 30 + 7);
}

TEST_F(UninstallerSelection, ItemsNeedingTheHelper) {
    using State = HelperService::State;
    // Two of the selected items need privileges. They count as needing the helper in every state
    // but enabled; in test mode the count is 0.
    struct Case {
        std::optional<State> service;  // none: test mode
        int expected;
    } cases[] = {{State::notRegistered, 2},
                 {State::requiresApproval, 2},
                 {State::enabled, 0},
                 {State::notFound, 2},
                 {std::nullopt, 0}};
    for (const Case& c : cases) {
        // A new set of objects per case, because the helper's state or the sandbox is set before
        // the model is first used.
        UninstallerCase f;
        if (c.service)
            f.helperService->setState(*c.service);
        else
            f.sandbox = Sandbox{"/tmp/none/home", "/tmp/none/root"};
        f.installed = {appNamed("A")};
        f.loadList();
        engine::RelatedItem root = item("/Library/LaunchDaemons/a.plist");
        root.needsPrivileges = true;
        engine::RelatedItem tool = item("/Library/PrivilegedHelperTools/a");
        tool.needsPrivileges = true;
        f.answerRelated(idOf("A"), {bundle("A"), root, tool, item("/mine")});
        f.uninstaller().setApp(idOf("A"), true);
        // Brings the helper's state up to date in the model before the count is read.
        f.syncHelper();
        EXPECT_EQ(f.uninstaller().itemsNeedingHelper(), c.expected)
            << (c.service ? static_cast<int>(*c.service) : -1);
    }
}

}  // namespace
}  // namespace lumora::app::testing
