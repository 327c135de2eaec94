// The uninstall: asking for it, quitting running applications, bundles before folders, what an
// application that stays keeps, the toast, and the list afterwards.
#include "UninstallerFixture.h"
#include "app/sections/uninstaller/UninstallerDetailPane.h"
#include "app/sections/uninstaller/UninstallerListScreen.h"

namespace lumora::app::testing {
namespace {

// Tests here check items in a model built over fakes, run the uninstall and read back what the
// cleaner was given. Index 0 of the cleaner's runs holds the bundles and index 1 the folders, so
// the index tells which step took a path.
class UninstallerRemoval : public UninstallerFixture {
  protected:
    UninstallerModel& u() { return uninstaller(); }
    // Applications A and B, each with its bundle and one folder of its own; A focused and
    // searched, B searched.
    void twoApps() {
        // The order matters: loading the list focuses A, and that focus starts the search
        // answerRelated then answers. B is not focused, so its items come through related instead.
        // Only A is given a size, which is what puts it first.
        installed = {appNamed("A"), appNamed("B")};
        loadList({{"A", 5000}});
        answerRelated(idOf("A"), {bundle("A", 100), item("/a/data", 10)});
        related("B", {bundle("B", 200), item("/b/data", 20)});
    }
    // The id made from the name ties the process to the listed application. The pid needs a value
    // of its own only where one application runs as several processes.
    platform::RunningApplication running(const std::string& name, pid_t pid = 42) {
        return {pid, idOf(name), "com.test." + name, name};
    }
    // The waits of the quitting poll.
    int polls() const {
        // Taken once into a local, so that begin and end below belong to the same container.
        auto sleeps = clock->sleeps();
        // The comparison of doubles is exact: it works because the poll waits precisely 0.2. If
        // that interval changes, this count drops to 0 and the tests on polls() have to change
        // with it.
        return static_cast<int>(std::count(sleeps.begin(), sleeps.end(), 0.2));
    }
    std::vector<std::string> relatedIDs(const std::string& name) {
        std::vector<std::string> ids;
        // at() needs a stored entry, so ask only for an application that is expected to stay. For
        // one that was removed, test related().contains() instead.
        for (const engine::RelatedItem& i : u().related().at(idOf(name))) ids.push_back(i.id());
        return ids;
    }
};

// A is focused here but nothing is checked: the focus alone must not count as a selection.
TEST_F(UninstallerRemoval, NothingSelectedDoesNothing) {
    twoApps();
    // Loading and checking may leave cues behind. Clearing them here makes the check below speak
    // of the request alone.
    sound->cues.clear();
    u().requestUninstall();
    EXPECT_FALSE(u().confirming());
    EXPECT_FALSE(u().uninstalling());
    EXPECT_TRUE(sound->cues.empty());
}

// The test leaves the confirmation setting as the fixture has it, so it depends on that starting
// value being on.
TEST_F(UninstallerRemoval, ConfirmationFirstWhenTheSettingAsks) {
    twoApps();
    u().setApp(idOf("A"), true);
    sound->cues.clear();
    u().requestUninstall();
    EXPECT_TRUE(u().confirming());
    EXPECT_EQ(sound->cues, std::vector<SoundCue>{SoundCue::notice});
    // Cancelling must leave nothing behind: no run has reached the cleaner, and the same selection
    // can be asked for again below.
    u().cancelConfirm();
    EXPECT_FALSE(u().confirming());
    EXPECT_TRUE(cleaner.runs().empty());

    u().requestUninstall();
    // This is the step the panel's confirming button stands for: the request opened the question,
    // and startUninstall answers it.
    u().startUninstall();
    EXPECT_FALSE(u().confirming());
    finishUninstall();
    // One run for the bundles and one for the folders, from a single uninstall.
    EXPECT_EQ(cleaner.runs().size(), 2u);
}

TEST_F(UninstallerRemoval, WithoutConfirmationItStartsAtOnce) {
    twoApps();
    u().setApp(idOf("B"), true);
    sound->cues.clear();
    uninstallThrough();
    EXPECT_EQ(count(SoundCue::notice), 0);
    // Checking the application checked its folder too, so B's bundle and /b/data both go, each in
    // its own run. A is focused but unchecked and stays out of both.
    EXPECT_EQ(cleaner.urls(0), std::vector<std::string>{idOf("B")});
    EXPECT_EQ(cleaner.urls(1), std::vector<std::string>{"/b/data"});
    EXPECT_EQ(names(u().apps()), std::vector<std::string>{"A"});
    EXPECT_FALSE(u().related().contains(idOf("B")));
    EXPECT_TRUE(u().checked().empty());
    EXPECT_EQ(sound->cues.back(), SoundCue::trash);
    // B's 200 and 20 bytes make 220, which still reads as 1 КБ: a small amount is not shown as
    // zero.
    EXPECT_EQ(toastText(), "Перемещено в Корзину · 1\u00a0КБ");
    EXPECT_TRUE(model().toast()->offersTrash());
    // The generation counts uninstalls and not cleaner runs: two runs raised it by one.
    EXPECT_EQ(model().removalGeneration(), 1);
}

TEST_F(UninstallerRemoval, AFolderSharedByTwoRemovedApplicationsGoesOnce) {
    installed = {appNamed("A"), appNamed("B")};
    loadList({{"A", 5000}});
    const std::string shared = "/Library/Group Containers/group.ab";
    // The last argument names the other applications the folder belongs to. Each side has to name
    // the other, because each list is searched separately.
    answerRelated(idOf("A"), {bundle("A", 100), item(shared, 1000, false, {idOf("B")})});
    related("B", {bundle("B", 200), item(shared, 1000, false, {idOf("A")})});
    u().setApp(idOf("A"), true);
    u().setApp(idOf("B"), true);
    // A shared folder is checked here because both of its owners are. Without this precondition
    // the single entry in the second run would prove nothing.
    ASSERT_TRUE(u().checked().contains(shared));
    uninstallThrough();
    EXPECT_EQ(cleaner.urls(0), (std::vector<std::string>{idOf("A"), idOf("B")}));
    EXPECT_EQ(cleaner.urls(1), std::vector<std::string>{shared});
    // 100 + 200 + 1000 bytes. Counting the shared folder once per owner would give 2300 bytes and
    // a different text.
    EXPECT_EQ(toastText(), "Перемещено в Корзину · 1\u00a0КБ");  // 1300 bytes
    EXPECT_TRUE(u().apps().empty());
    // With no application left there is nothing to move the focus to, so it becomes empty.
    EXPECT_FALSE(u().focusedID());
}

TEST_F(UninstallerRemoval, AnApplicationThatDoesNotQuitKeepsEverything) {
    twoApps();
    u().setApp(idOf("A"), true);
    u().setApp(idOf("B"), true);
    // The process is never taken out of this list, so the wait for A runs to its limit.
    workspace.running = {running("A")};
    // The steps of uninstallThrough are spelled out here, because the test has to look at the
    // moment between the request and the end.
    model().setConfirmBeforeDelete(false);
    u().requestUninstall();
    runUntil([this] { return !workspace.asked.empty(); });  // once the helper's status is read
    EXPECT_EQ(workspace.asked, std::vector<std::string>{"quit " + idOf("A")});
    finishUninstall();
    // 25 waits of 0.2 make 5 seconds, after which the application is taken as one that stays.
    EXPECT_EQ(polls(), 25);
    // A was checked as well, but an application that did not quit is left out of both runs:
    // neither its bundle nor /a/data reaches the cleaner.
    EXPECT_EQ(cleaner.urls(0), std::vector<std::string>{idOf("B")});
    EXPECT_EQ(cleaner.urls(1), std::vector<std::string>{"/b/data"});
    EXPECT_EQ(
        toastText(),
        "Не закрылись и не удалены: A. Закройте их и повторите · Перемещено в Корзину · 1\u00a0КБ");
    EXPECT_TRUE(model().toast()->offersTrash());  // B went to the Trash
    EXPECT_EQ(names(u().apps()), std::vector<std::string>{"A"});
    EXPECT_EQ(relatedIDs("A"), (std::vector<std::string>{idOf("A"), "/a/data"}));
}

TEST_F(UninstallerRemoval, AnApplicationThatQuitsIsRemoved) {
    twoApps();
    u().setApp(idOf("A"), true);
    // Two processes of one application, told apart by pid. Each is asked to quit on its own, hence
    // the two equal entries expected below.
    workspace.running = {running("A", 7), running("A", 8)};
    model().setConfirmBeforeDelete(false);
    u().requestUninstall();
    runUntil([this] { return !workspace.asked.empty(); });
    EXPECT_EQ(workspace.asked,
              (std::vector<std::string>{"quit " + idOf("A"), "quit " + idOf("A")}));
    // Time moves by one wait before the processes go, so the poll needs a second look: two waits
    // are recorded, not the full 25.
    clock->advance(0.2);
    workspace.running.clear();
    finishUninstall();
    EXPECT_EQ(polls(), 2);
    EXPECT_EQ(cleaner.urls(0), std::vector<std::string>{idOf("A")});
    EXPECT_EQ(toastText(), "Перемещено в Корзину · 1\u00a0КБ");
}

TEST_F(UninstallerRemoval, TestModeAsksNothingToQuit) {
    // Having a sandbox is what makes this test mode. It is set before twoApps, so that the list is
    // already loaded under it.
    sandbox = Sandbox{"/tmp/none/home", "/tmp/none/root"};
    twoApps();
    // A running application would otherwise be asked to quit and waited for, so the two checks on
    // asked and polls() have something to rule out.
    workspace.running = {running("A")};
    u().setApp(idOf("A"), true);
    uninstallThrough();
    EXPECT_TRUE(workspace.asked.empty());
    EXPECT_EQ(polls(), 0);
    // Test mode removes for good, whatever was chosen: the toast says so and offers no Trash.
    EXPECT_EQ(toastText(), "Удалено · 1\u00a0КБ");
    EXPECT_FALSE(model().toast()->offersTrash());
}

TEST_F(UninstallerRemoval, AFailedBundleKeepsItsApplicationsFiles) {
    twoApps();
    u().setApp(idOf("A"), true);
    u().setApp(idOf("B"), true);
    // The toast words the reason from the failure kind; the raw message given here does not appear
    // in it.
    cleaner.failing[idOf("A")] = {engine::FailureKind::noPermission,
                                  "unlinkat A.app: Operation not permitted"};
    uninstallThrough();
    // /a/data was checked, yet it is dropped from the second run: which folders may go is decided
    // after the bundle run has reported. Removing them first would strip an application that is
    // still installed.
    EXPECT_EQ(cleaner.urls(1), std::vector<std::string>{"/b/data"});
    EXPECT_EQ(toastText(),
              "Не удалось удалить программ: 1. Их данные не тронуты · Нет прав на удаление · "
              "Перемещено в Корзину · 1\u00a0КБ");
    EXPECT_EQ(names(u().apps()), std::vector<std::string>{"A"});
    EXPECT_EQ(relatedIDs("A"), (std::vector<std::string>{idOf("A"), "/a/data"}));
}

// A bundle run that stopped before it reached an application neither removed nor failed it:
// that application stays, so its folders stay too.
TEST_F(UninstallerRemoval, ABundleNotReachedKeepsItsApplicationsFolders) {
    twoApps();
    u().setApp(idOf("A"), true);
    u().setApp(idOf("B"), true);
    // The fake reports nothing for this path, neither removed nor failed. Code that looked only at
    // the failures would take B as gone.
    cleaner.unreached.insert(idOf("B"));
    uninstallThrough();
    EXPECT_EQ(cleaner.urls(1), std::vector<std::string>{"/a/data"});
    EXPECT_EQ(names(u().apps()), std::vector<std::string>{"B"});
    EXPECT_EQ(relatedIDs("B"), (std::vector<std::string>{idOf("B"), "/b/data"}));
    // B is counted among the bundles not removed, but no reason follows the count because none was
    // reported for it.
    EXPECT_EQ(
        toastText(),
        "Не удалось удалить программ: 1. Их данные не тронуты · Перемещено в Корзину · 1\u00a0КБ");
}

TEST_F(UninstallerRemoval, AnItemSharedWithAnApplicationThatStaysIsKept) {
    installed = {appNamed("A"), appNamed("B")};
    loadList({{"A", 5000}});
    const std::string shared = "/shared";
    answerRelated(idOf("A"), {bundle("A"), item(shared, 5, false, {idOf("B")})});
    related("B", {bundle("B"), item(shared, 5, false, {idOf("A")})});
    u().setApp(idOf("A"), true);
    u().setApp(idOf("B"), true);
    // B keeps running through the whole uninstall, so it ends up among those that stay, although
    // it was checked.
    workspace.running = {running("B")};
    uninstallThrough();
    EXPECT_EQ(cleaner.urls(0), std::vector<std::string>{idOf("A")});
    // Both owners were checked, so the folder was part of the selection. It is left out once B is
    // known to stay, since B still uses it.
    EXPECT_TRUE(cleaner.urls(1).empty());
    // Still on the disk, so still listed.
    EXPECT_EQ(relatedIDs("B"), (std::vector<std::string>{idOf("B"), shared}));
}

TEST_F(UninstallerRemoval, OnlyFoldersOfAnApplicationThatStays) {
    twoApps();
    // The path is what identifies an item, so this copy without the size twoApps gave it checks
    // the same entry.
    u().setItem(item("/b/data"), true);
    uninstallThrough();
    // No bundle was chosen, so the first list is empty, and the folders are still found at index
    // 1.
    EXPECT_EQ(cleaner.urls(0), std::vector<std::string>{});
    EXPECT_EQ(cleaner.urls(1), std::vector<std::string>{"/b/data"});
    EXPECT_EQ(names(u().apps()), (std::vector<std::string>{"A", "B"}));
    // B's result stays stored and loses only the folder that went; its bundle was not chosen and
    // remains.
    EXPECT_EQ(relatedIDs("B"), std::vector<std::string>{idOf("B")});
    EXPECT_EQ(toastText(), "Перемещено в Корзину · 1\u00a0КБ");
}

// B stays (its bundle is not chosen); of its two chosen items one goes and one could not be
// removed: that one stays in its list, unchecked, and the pane shows it.
TEST_F(UninstallerRemoval, FailedItemsStayListed) {
    installed = {appNamed("A"), appNamed("B")};
    loadList({{"A", 5000}});
    answerRelated(idOf("A"), {bundle("A", 100), item("/a/data", 10)});
    // Moving the focus starts the search for B, which is why its items are given through
    // answerRelated. It also makes B the application the pane shows.
    u().focus(idOf("B"));
    answerRelated(idOf("B"), {bundle("B", 200), item("/b/data", 20), item("/b/cache", 30)});
    u().setItem(item("/b/data"), true);
    u().setItem(item("/b/cache"), true);
    cleaner.failing["/b/data"] = {engine::FailureKind::inUse,
                                  "unlinkat data: Device or resource busy"};
    // Both presenters are attached before the uninstall, so the checks at the end show that they
    // followed the change and did not merely read a finished state.
    UninstallerListScreen list;
    list.setModel(&u());
    UninstallerDetailPane pane;
    pane.setModel(&u());
    uninstallThrough();
    EXPECT_EQ(cleaner.urls(1), (std::vector<std::string>{"/b/data", "/b/cache"}));
    // The amount covers just /b/cache with its 30 bytes; the failed /b/data is counted after it,
    // with its reason.
    EXPECT_EQ(toastText(),
              "Перемещено в Корзину · 1\u00a0КБ · Не удалось удалить: 1 · Используется");
    EXPECT_EQ(names(u().apps()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(relatedIDs("B"), (std::vector<std::string>{idOf("B"), "/b/data"}));
    EXPECT_TRUE(u().checked().empty());
    ASSERT_TRUE(list.rows()->row(QString::fromStdString(idOf("B"))));
    EXPECT_EQ(pane.name(), "B");
    // The bundle and the failed item. The count is asserted first, so that a pane with the wrong
    // contents stops the test before its rows are read.
    ASSERT_EQ(pane.items()->count(), 2);
    const UninstallerItemLine* failed = pane.items()->row("/b/data");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->checked);
    EXPECT_FALSE(pane.items()->row("/b/cache"));
}

// Folders that failed for different reasons: each reason is said with its own count, never the
// first reason for them all.
TEST_F(UninstallerRemoval, EachReasonFoldersFailedForIsCountedApart) {
    installed = {appNamed("A"), appNamed("B")};
    loadList({{"A", 5000}});
    answerRelated(idOf("A"), {bundle("A", 100), item("/a/data", 10)});
    u().focus(idOf("B"));
    answerRelated(idOf("B"), {bundle("B", 200), item("/b/data", 20), item("/b/cache", 30),
                              item("/b/logs", 40)});
    // Every path first fails for the same reason; the one in the middle is given another below.
    // The two equal reasons are therefore not neighbours, and they are added up only if grouping
    // goes by reason and not by position.
    for (const char* path : {"/b/data", "/b/cache", "/b/logs"}) {
        u().setItem(item(path), true);
        cleaner.failing[path] = {engine::FailureKind::inUse, "unlinkat: Device or resource busy"};
    }
    cleaner.failing["/b/cache"] = {engine::FailureKind::noPermission,
                                   "unlinkat cache: Operation not permitted"};
    uninstallThrough();
    EXPECT_EQ(
        toastText(),
        "Не удалось удалить: 2 · Используется · Не удалось удалить: 1 · Нет прав на удаление");
}

// What was gone before the uninstall came to it is no failure: an application whose bundle was
// gone is gone, so its folders go; a gone item leaves its list; the toast counts them apart.
TEST_F(UninstallerRemoval, WhatWasGoneBeforehandLeavesTheListsAndIsCountedApart) {
    twoApps();
    u().setApp(idOf("A"), true);
    u().setItem(item("/b/data"), true);
    // The bundle of A, which was chosen with its application, and a single folder of B, which
    // stays.
    cleaner.gone = {idOf("A"), "/b/data"};
    uninstallThrough();
    // /b/data is still handed to the cleaner: that it is gone comes out of the run and is not
    // worked out beforehand.
    EXPECT_EQ(cleaner.urls(1), (std::vector<std::string>{"/a/data", "/b/data"}));
    EXPECT_EQ(names(u().apps()), std::vector<std::string>{"B"});
    EXPECT_EQ(relatedIDs("B"), std::vector<std::string>{idOf("B")});
    // Just the 10 bytes of /a/data were moved. The two counted as gone earlier are A's bundle and
    // /b/data.
    EXPECT_EQ(toastText(), "Перемещено в Корзину · 1\u00a0КБ · Уже удалено ранее: 2");
}

// The focused application went: the focus moves to the first one shown, and its items are
// searched at once instead of waiting for a click.
TEST_F(UninstallerRemoval, TheNewlyFocusedApplicationIsSearched) {
    installed = {appNamed("A"), appNamed("B"), appNamed("C")};
    // The sizes fix the order: A leads and is focused, and B is next once A has gone. C has no
    // size and comes after them.
    loadList({{"A", 5000}, {"B", 3000}});
    answerRelated(idOf("A"), {bundle("A")});
    u().setApp(idOf("A"), true);
    UninstallerDetailPane pane;
    pane.setModel(&u());
    uninstallThrough();
    EXPECT_EQ(u().focusedID(), idOf("B"));
    // B had no search before this point. The list holds B alone, so C is not searched along with
    // it.
    EXPECT_EQ(finder.pending(), std::vector<std::string>{idOf("B")});
    EXPECT_TRUE(u().isLoadingItems(QString::fromStdString(idOf("B"))));
    answerRelated(idOf("B"), {bundle("B")});
    EXPECT_EQ(pane.name(), "B");
    EXPECT_EQ(pane.items()->count(), 1);
}

TEST_F(UninstallerRemoval, OneUninstallAtATime) {
    twoApps();
    u().setApp(idOf("A"), true);
    // A does not quit, so the first uninstall is still waiting when the two further calls come.
    workspace.running = {running("A")};
    model().setConfirmBeforeDelete(false);
    u().requestUninstall();
    ASSERT_TRUE(u().uninstalling());
    // Both ways in are tried, the direct start and the request. Either one getting through would
    // ask A to quit a second time.
    u().startUninstall();
    u().requestUninstall();
    finishUninstall();
    EXPECT_EQ(workspace.asked.size(), 1u);
    // The generation goes up once for the uninstall that ran, even though A stayed and nothing was
    // removed.
    EXPECT_EQ(model().removalGeneration(), 1);
}

// The helper was registered since its status was last read: the cleaner is made only once the
// fresh reading has come, so it takes the helper.
TEST_F(UninstallerRemoval, TheCleanerWaitsForTheFreshHelperStatus) {
    twoApps();
    u().setApp(idOf("A"), true);
    // The starting point the test needs: the reading the model holds says that the helper takes no
    // requests.
    ASSERT_FALSE(model().helper().status().takesRequests());
    // This changes the service and not yet the model, which goes on holding the old reading until
    // it asks again.
    helperService->setState(HelperService::State::enabled);
    std::vector<bool> helperAtCleaner;
    // The count of removals in flight rising above zero marks the start of cleaning, so the
    // helper's status is recorded at that moment. The change back to zero is skipped.
    QObject::connect(&model(), &AppModel::removalsInFlightChanged, [&] {
        if (model().removalsInFlight() > 0)
            helperAtCleaner.push_back(model().helper().status().takesRequests());
    });
    model().setConfirmBeforeDelete(true);
    u().requestUninstall();
    u().startUninstall();
    finishUninstall();
    // A single entry also shows that the count rose once for the whole uninstall and not once per
    // run.
    EXPECT_EQ(helperAtCleaner, std::vector<bool>{true});
    EXPECT_EQ(cleaner.urls(0), std::vector<std::string>{idOf("A")});
}

// Applications that did not quit come before bundles that failed: the first row has three failed
// bundles, and its text does not mention them. Failed items are still said at the end of the same
// text.
TEST(UninstallToastTable, FirstProblemWinsAndEveryCountStays) {
    using engine::RemovalMode;
    const ToastKind done = ToastKind::done, failure = ToastKind::failure,
                    information = ToastKind::information;
    // Only items that went to the Trash offer it; every problem is a failure, and what went beside
    // it is said after it. Where nothing was removed since it all changed, nothing is marked done.
    struct Case {
        // Filled by position: applications that did not quit, failed bundles and their reason,
        // failed items by reason, bytes freed, items removed, items already gone and the mode.
        // Three more may be left out: items removed in part, their bytes, and items that changed.
        // The bytes freed include the partial ones: 7'000'000 with 5'000'000 partial reads as 2 МБ
        // removed and 5 МБ in part.
        UninstallOutcome outcome;
        // The text, whether the Trash is offered, and the kind.
        UninstallToast toast;
    } cases[] = {
        {{{"Slack", "Zoom"}, 3, "нет прав", {{1, "занято"}}, 500, 1, 0, RemovalMode::trash},
         {"Не закрылись и не удалены: Slack, Zoom. Закройте их и повторите · Перемещено в Корзину "
          "· 1\u00a0КБ · Не удалось удалить: 1 · занято",
          true, failure}},
        {{{"Slack"}, 1, std::nullopt, {}, 0, 0, 0, RemovalMode::deletion},
         {"Не закрылись и не удалены: Slack. Закройте их и повторите", false, failure}},
        {{{}, 2, "нет прав", {{1, "занято"}}, 0, 0, 0, RemovalMode::trash},
         {"Не удалось удалить программ: 2. Их данные не тронуты · нет прав · Не удалось удалить: "
          "1 · занято",
          false, failure}},
        {{{}, 1, std::nullopt, {}, 9, 1, 0, RemovalMode::trash},
         {"Не удалось удалить программ: 1. Их данные не тронуты · Перемещено в Корзину · 1\u00a0КБ",
          true, failure}},
        {{{}, 0, std::nullopt, {{2, "занято"}}, 0, 0, 0, RemovalMode::trash},
         {"Не удалось удалить: 2 · занято", false, failure}},
        {{{}, 0, std::nullopt, {{2, "занято"}, {1, "нет прав"}}, 0, 0, 0, RemovalMode::trash},
         {"Не удалось удалить: 2 · занято · Не удалось удалить: 1 · нет прав", false, failure}},
        {{{}, 0, std::nullopt, {{1, "занято"}}, 1'500'000, 3, 2, RemovalMode::trash},
         {"Перемещено в Корзину · 1,5\u00a0МБ · Уже удалено ранее: 2 · Не удалось удалить: 1 · "
          "занято",
          true, failure}},
        // A folder deleted for good that failed part-way: what it freed is said with it.
        {{{},
          0,
          std::nullopt,
          {{1, "нет прав"}},
          5'000'000,
          0,
          0,
          RemovalMode::deletion,
          1,
          5'000'000},
         {"Удалено частично: 1 · 5\u00a0МБ · Не удалось удалить: 1 · нет прав", false, failure}},
        {{{},
          0,
          std::nullopt,
          {{1, "нет прав"}},
          7'000'000,
          2,
          0,
          RemovalMode::deletion,
          1,
          5'000'000},
         {"Удалено · 2\u00a0МБ · Удалено частично: 1 · 5\u00a0МБ · Не удалось удалить: 1 · нет "
          "прав",
          false, failure}},
        {{{}, 0, std::nullopt, {}, 1'500'000, 3, 0, RemovalMode::trash},
         {"Перемещено в Корзину · 1,5\u00a0МБ", true, done}},
        {{{}, 0, std::nullopt, {}, 0, 0, 0, RemovalMode::trash, 0, 0, 0},
         {"Перемещено в Корзину · —", false, done}},
        {{{}, 0, std::nullopt, {}, 2'000'000'000, 1, 0, RemovalMode::deletion, 0, 0, 0},
         {"Удалено · 2\u00a0ГБ", false, done}},
        {{{}, 0, std::nullopt, {}, 0, 0, 0, RemovalMode::deletion, 0, 0, 1},
         {"Изменилось после составления списка: 1", false, information}},
        {{{}, 0, std::nullopt, {}, 2'000'000'000, 1, 0, RemovalMode::deletion, 0, 0, 2},
         {"Удалено · 2\u00a0ГБ · Изменилось после составления списка: 2", false, done}},
        {{{}, 0, std::nullopt, {{1, "занято"}}, 1'500'000, 3, 2, RemovalMode::trash, 0, 0, 1},
         {"Перемещено в Корзину · 1,5\u00a0МБ · Уже удалено ранее: 2 · Изменилось после "
          "составления "
          "списка: 1 · Не удалось удалить: 1 · занято",
          true, failure}},
    };
    // The expected text is printed on a mismatch, since the rows have no names to find them by.
    for (const Case& c : cases) EXPECT_EQ(uninstallToast(c.outcome), c.toast) << c.toast.text;
}

}  // namespace
}  // namespace lumora::app::testing
