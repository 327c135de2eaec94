// The uninstaller section end to end, as a user drives it in test mode: an offscreen window shows
// the section's view over an application model whose sandbox is a generated Mac-like root and
// home with three applications, their files and a folder two of them share (known from the
// rules), found and removed by the engine. The test removes two applications whole, then one
// folder of the third, and holds the sandbox (and a folder beside it) against what was chosen.
// A picture of each state is saved under the build folder's screens/; the list with running
// applications and the confirm panel's helper warning come from fakes.
#include <QQuickItem>
#include <QTest>

#include <ctime>
#include <filesystem>
#include <map>

#include "UninstallerFixture.h"
#include "UninstallerWindow.h"
#include "engine/uninstall/UninstallFixtures.h"
#include "sections/SectionLift.h"
#include "sections/SteppedAnimations.h"
#include "support/MacTree.h"
#include "support/SectionViewFixture.h"

namespace lumora::app::testing {
namespace {

namespace fs = std::filesystem;
using lumora::testing::MacTree;
using Phase = UninstallerModel::Phase;
using engine::uninstall_tests::literal;
using engine::uninstall_tests::Role;

// Takes a removed item and everything below it out of a snapshot; false when it was not there.
bool erase(std::map<std::string, std::string>& items, const std::string& path) {
    // A missing path returns false before anything below it is touched, so the snapshot stays as
    // it was.
    if (!items.erase(path)) return false;
    // The slash in the search key keeps siblings out. In a sorted map, "a.plist" comes before
    // "a/", and the keys starting with "a/" stand together, so the walk begins at the first child
    // of "a" and stops at the first key outside the folder.
    for (auto it = items.lower_bound(path + "/");
         it != items.end() && it->first.starts_with(path + "/");)
        it = items.erase(it);
    return true;
}

// The same ids go into the generated bundles, the keys of the rules and the sharing lists. Change
// one only together with the folder names under Library that repeat it.
const char* const alphaID = "com.lumora-e2e.alpha";
const char* const betaID = "com.lumora-e2e.beta";

// The constructor builds the files first, then the rules, then the application model over them; a
// test calls show() and drives the section by clicks. The inventory is held behind inventoryGate,
// so the section stays in its loading phase until the test opens the gate.
class UninstallerSectionView : public SectionViewFixture<UninstallerWindow> {
  protected:
    UninstallerSectionView() {
        clock->setNow(static_cast<double>(std::time(nullptr)));
        // Delta is selected by no test, so its bundle and cache have to survive both removals.
        for (const auto& [name, id] : std::vector<std::pair<std::string, std::string>>{
                 {"Alpha Editor", alphaID},
                 {"Beta Viewer", betaID},
                 {"Gamma Notes", "com.lumora-e2e.gamma"},
                 {"Delta Player", "com.lumora-e2e.delta"}})
            mac.app(MacTree::system, "Applications/" + name + ".app")
                .id(id)
                .name(name)
                .version("1.0")
                .executable("main", 64 * 1024);
        // "Alpha Models" and "Lumora E2E Shared" carry no bundle id in their names; the rules
        // below name them by path. The other folders and the preferences file are named after a
        // bundle id.
        mac.libraries()
            .file(MacTree::home, "Library/Caches/com.lumora-e2e.alpha/cache.db", 40'000)
            .file(MacTree::home, "Library/Preferences/com.lumora-e2e.alpha.plist", 300)
            .file(MacTree::home, "Library/Application Support/Alpha Models/model.bin", 90'000)
            .file(MacTree::home, "Library/Application Support/Lumora E2E Shared/shared.db", 7'000)
            .file(MacTree::home, "Library/Caches/com.lumora-e2e.beta/cache.db", 20'000)
            .file(MacTree::home, "Library/Caches/com.lumora-e2e.gamma/cache.db", 30'000)
            .file(MacTree::home, "Library/Application Support/com.lumora-e2e.gamma/notes.db",
                  10'000)
            .file(MacTree::home, "Library/Caches/com.lumora-e2e.delta/cache.db", 5'000);

        // Each of the two rules names the other application as a sharer of the common folder, so
        // the sharing is known from either side. "Alpha Models" has the data role, and the removal
        // test expects it to stay unchecked when Alpha is checked whole.
        engine::AppFingerprint alpha, beta;
        alpha.files = {
            literal("~/Library/Application Support/Alpha Models", std::nullopt, Role::data),
            literal("~/Library/Application Support/Lumora E2E Shared", std::nullopt, Role::file,
                    {betaID})};
        beta.files = {literal("~/Library/Application Support/Lumora E2E Shared", std::nullopt,
                              Role::file, {alphaID})};

        // The held inventory is what lets a test look at the loading phase without racing the
        // load.
        ShellEnvironment env = environment(heldInventory());
        // The factory keeps a pointer to the fixture and uses its dispatcher, so the application
        // model must go before the fixture does. The services are the engine's, which is why the
        // tests can compare real files afterwards.
        env.sections[AppSection::uninstaller] = [this](AppModel& app) {
            return std::make_unique<UninstallerModel>(app, UninstallerServices::engine(dispatcher));
        };
        app = std::make_unique<AppModel>(
            engine::uninstall_tests::rulesWith({{alphaID, alpha}, {betaID, beta}}), std::move(env));
        // Without this, the primary button would not have to stop at the panel, and
        // uninstallConfirmed() relies on the panel being there.
        app->setConfirmBeforeDelete(true);
        // Even with trash chosen here, the removal test expects nothing new under the compared
        // folder or in realTrash().
        app->setOtherRemoval(engine::RemovalMode::trash);
        model = uninstallerModel(*app);
    }
    ~UninstallerSectionView() override {
        // The order matters. The gate opens first, so that a load still held by a test that ended
        // early can finish; the window goes next, because its QML is bound to the section's model;
        // the application model, which owns that model, goes last.
        inventoryGate.open();
        window.reset();
        app.reset();
    }
    // Files are compared by kind and size alone.
    static std::map<std::string, std::string> snapshot(const std::string& folder) {
        return testing::snapshot(folder, false);
    }

    void show() {
        // The overlay is declared after the section view, so it is drawn above it. Both take their
        // state from window.model: the panel appears through the model's confirmRequest, not
        // through a call from the test.
        open(*model, R"(
    UninstallerSectionView {
        anchors.fill: parent
        anchors.topMargin: 52
        anchors.leftMargin: 12
        model: window.model
    }
    ConfirmOverlay {
        anchors.fill: parent
        ConfirmPanel {
            request: window.model.confirmRequest
            component: UninstallConfirm { model: window.model }
        }
    })");
    }
    std::string root(const std::string& relative) { return mac.path(MacTree::system, relative); }
    // An application's id is the path of its bundle. The same string therefore serves as a key of
    // related(), as an entry of checked() and as a path in a snapshot.
    std::string appID(const std::string& name) { return root("Applications/" + name + ".app"); }

    // The key appears once the search for that application's items has answered, so tests wait on
    // this before they touch single items.
    bool hasItems(const std::string& id) { return model->related().contains(id); }
    // The check mark's name of an item of the focused application.
    QString itemCheck(const std::string& path) {
        // Needs a focused application whose items have been found: without a focus there is no id
        // to read, and at() throws for an id with no entry.
        for (const engine::RelatedItem& item : model->related().at(*model->focusedID()))
            if (item.url == path)
                return QString::fromStdString("uninstaller.item." + item.location + "/" +
                                              fs::path(path).filename().string());
        // ADD_FAILURE is used because a fatal ASSERT cannot stand in a function that returns a
        // value.
        ADD_FAILURE() << path << " is not an item of the focused application";
        return {};
    }
    // Goes through the buttons, not the model, so the panel's wiring is tested too. An empty
    // picture name skips the screenshot.
    void uninstallConfirmed(const QString& picture) {
        click("action.primary");
        ASSERT_TRUE(model->confirming());
        if (!picture.isEmpty()) save(picture);
        click("confirm.ok");
        // The removal goes on after the click returns. Only when uninstalling() turns false may
        // the caller compare the files.
        ASSERT_TRUE(waitUntil([&] { return !model->uninstalling(); }));
    }

    // Borrowed from the application model; it dangles once app is reset.
    UninstallerModel* model = nullptr;
};

TEST_F(UninstallerSectionView, RemovesTwoApplicationsWholeThenOneFolderOfAThird) {
    show();
    save("1-intro");
    click("intro.start");
    // Certain to hold, since the gate is still closed and the load cannot have finished.
    ASSERT_EQ(model->currentPhase(), Phase::loading);
    save("2-loading");
    inventoryGate.open();
    ASSERT_TRUE(waitUntil([&] { return model->currentPhase() == Phase::list; }));
    ASSERT_EQ(model->apps().size(), 4u);
    // A search that hides every application says so.
    model->setSearch("no such application");
    EXPECT_TRUE(waitUntil([&] { return window->findText("Ничего не найдено"); }));
    // The rows have to come back before the clicks below can find them.
    model->setSearch("");

    // Alpha and Beta whole: their shared folder follows once both are checked.
    const std::string alpha = appID("Alpha Editor"), beta = appID("Beta Viewer");
    const std::string shared = home("Library/Application Support/Lumora E2E Shared");
    // Clicking the row focuses Alpha, and the wait lets its items arrive. Beta is checked without
    // having been opened, so its check may take effect only when its own search answers; hence the
    // second wait.
    click("uninstaller.app.Alpha Editor");
    ASSERT_TRUE(waitUntil([&] { return hasItems(alpha); }));
    click("uninstaller.app.Alpha Editor.check");
    click("uninstaller.app.Beta Viewer.check");
    ASSERT_TRUE(waitUntil([&] { return model->checked().contains(beta); }));
    EXPECT_TRUE(model->checked().contains(alpha));
    // Nobody clicked the shared folder: it is checked because both applications that share it are
    // now going.
    EXPECT_TRUE(model->checked().contains(shared));
    EXPECT_FALSE(model->checked().contains(home("Library/Application Support/Alpha Models")));
    save("3-two-checked");

    // Both snapshots are taken before the confirmed removal. The one of the trash is kept to the
    // end of the test and so covers both removals.
    const auto before = snapshot(outer);
    const auto trashBefore = snapshot(realTrash());
    uninstallConfirmed("4-confirm-two");
    // The expected state is the earlier one minus the chosen paths. Comparing whole maps catches a
    // leftover, a file removed by mistake and a stray new file alike.
    auto expected = before;
    // The result of erase() is checked as well: a path that was never there would otherwise make
    // the comparison pass without proving a removal.
    for (const std::string& gone : {alpha, beta, home("Library/Caches/com.lumora-e2e.alpha"),
                                    home("Library/Preferences/com.lumora-e2e.alpha.plist"),
                                    home("Library/Caches/com.lumora-e2e.beta"), shared})
        EXPECT_TRUE(erase(expected, gone)) << gone;
    EXPECT_EQ(snapshot(outer), expected);
    EXPECT_TRUE(fs::exists(home("Library/Application Support/Alpha Models/model.bin")));
    // Four applications less Alpha and Beta leaves Gamma and Delta.
    ASSERT_EQ(model->apps().size(), 2u);
    save("5-after-two");

    // One folder of Gamma: only that folder goes, and Gamma stays.
    const std::string gamma = appID("Gamma Notes");
    const std::string gammaCaches = home("Library/Caches/com.lumora-e2e.gamma");
    click("uninstaller.app.Gamma Notes");
    // Both conditions are needed, because itemCheck() reads the focused id and then looks up its
    // items.
    ASSERT_TRUE(waitUntil([&] { return hasItems(gamma) && model->focusedID() == gamma; }));
    click(itemCheck(gammaCaches));
    // Exact equality shows that nothing of the first selection is left and that Gamma's bundle and
    // its Application Support folder were not pulled in.
    EXPECT_EQ(model->checked(), std::set<std::string>{gammaCaches});
    save("6-one-folder");
    // A new starting point, because the first removal has already changed the tree.
    const auto beforeFolder = snapshot(outer);
    uninstallConfirmed("7-confirm-folder");
    auto expectedFolder = beforeFolder;
    EXPECT_TRUE(erase(expectedFolder, gammaCaches));
    EXPECT_EQ(snapshot(outer), expectedFolder);
    // Gamma must still be listed, as its bundle was not among the things removed.
    EXPECT_TRUE(std::any_of(model->apps().begin(), model->apps().end(),
                            [&](const UninstallerAppEntry& e) { return e.id() == gamma; }));
    EXPECT_EQ(snapshot(realTrash()), trashBefore);
}

// The list with a system application, one unused for long, one never opened, one running (from
// the fake desktop) and one not measured yet, and the pane in each state of its pill.
TEST(UninstallerPictures, ListRowsAndEveryPill) {
    UninstallerCase t;
    const double now = t.clock->now(), day = UninstallerFixture::day;
    // "Music Box" has no exact last use, only the date passed as the fourth argument. "Running
    // Chat" was last used 300 days ago yet is running, so one row combines both conditions.
    t.installed = {UninstallerFixture::appNamed("Finder", true, now - 2 * day),
                   UninstallerFixture::appNamed("Old Maps", false, now - 400 * day),
                   UninstallerFixture::appNamed("Fresh Paint", false, now - 3 * day),
                   UninstallerFixture::appNamed("Never Opened"),
                   UninstallerFixture::appNamed("Music Box", false, std::nullopt, now - 200 * day),
                   UninstallerFixture::appNamed("Running Chat", false, now - 300 * day)};
    t.workspace.running = {
        {9, UninstallerFixture::idOf("Running Chat"), "com.test.Running Chat", "Running Chat"}};
    // The load is only started here, so that sizes can be answered one application at a time: five
    // of the six get one before the first picture.
    t.startLoad();
    for (const char* name : {"Finder", "Old Maps", "Fresh Paint", "Never Opened", "Running Chat"})
        t.measurer.answer(UninstallerFixture::idOf(name), 50'000'000);
    t.dispatcher.runMain();  // "Music Box" is still being measured
    UninstallerModel& u = t.uninstaller();
    UninstallerWindow window(u, R"(
    UninstallerListView {
        anchors.fill: parent
        anchors.topMargin: 52
        anchors.leftMargin: 12
        model: window.model
    })");
    ASSERT_TRUE(window.window());
    window.save("8-list-rows");
    EXPECT_TRUE(window.find("uninstaller.app.Old Maps.check"));
    EXPECT_FALSE(window.find("uninstaller.app.Finder.check"));  // a lock instead
    // Shows that Finder's row exists, so the missing check mark above is not just a missing row.
    EXPECT_TRUE(window.find("uninstaller.app.Finder"));
    t.measurer.answer(UninstallerFixture::idOf("Music Box"), 1'000'000);
    t.dispatcher.runMain();

    const std::string paint = UninstallerFixture::idOf("Fresh Paint");
    u.focus(paint);
    // The items differ in one trait each: an ordinary cache, a file needing privileges, a merely
    // likely item holding user data, and a folder shared with two other applications.
    engine::RelatedItem caches =
        UninstallerFixture::item("/home/user/Library/Caches/com.test.Fresh Paint", 3'000'000);
    caches.location = "/home/user/Library/Caches";
    engine::RelatedItem prefs = UninstallerFixture::item(
        "/home/user/Library/Preferences/com.test.Fresh Paint.plist", 4'000);
    prefs.location = "~/Library/Preferences";
    prefs.needsPrivileges = true;
    engine::RelatedItem projects =
        UninstallerFixture::item("/home/user/Documents/Paint Projects", 80'000'000, true);
    projects.location = "~/Documents";
    projects.likelyReason = engine::RelatedItem::LikelyReason::userData;
    engine::RelatedItem shared = UninstallerFixture::item(
        "/home/user/Library/Application Support/Paint Suite", 9'000'000, false,
        {UninstallerFixture::idOf("Old Maps"), UninstallerFixture::idOf("Music Box")});
    shared.location = "~/Library/Application Support";
    t.answerRelated(paint, {UninstallerFixture::bundle("Fresh Paint", 50'000'000), caches, prefs,
                            projects, shared});
    // The steps build on each other: each act changes the selection that the step before it left,
    // so their order cannot be changed freely.
    struct Step {
        QString picture;
        std::function<void()> act;
        QString pill;
    };
    // Checking the application takes the bundle, caches and preferences, and counts as whole
    // although the likely and the shared item stay. Unchecking the preferences makes it partial;
    // unchecking the bundle too leaves only the caches, so the pill speaks of folders.
    const Step steps[] = {
        {"9-pill-off", [] {}, "Не выбрана"},
        {"10-pill-whole", [&] { u.toggleApp(paint); }, "Удаляется полностью"},
        {"11-pill-part", [&] { u.toggleItem(prefs); }, "Удаляется, часть файлов останется"},
        {"12-pill-folders", [&] { u.toggleItem(UninstallerFixture::bundle("Fresh Paint")); },
         "Только выбранные папки"},
    };
    for (const Step& step : steps) {
        step.act();
        QQuickItem* pill = window.find("uninstaller.modePill");
        ASSERT_TRUE(pill);
        // Guards front() below, which needs a non-empty list. The pill's text sits on its first
        // child item.
        ASSERT_FALSE(pill->childItems().isEmpty());
        EXPECT_EQ(pill->childItems().front()->property("text").toString(), step.pill);
        window.save(step.picture, 600);
    }
    u.focus(UninstallerFixture::idOf("Finder"));
    t.answerRelated(UninstallerFixture::idOf("Finder"), {UninstallerFixture::bundle("Finder")});
    // A system application cannot be chosen, so the pane offers no button to toggle it.
    EXPECT_FALSE(window.find("uninstaller.toggleFocused"));
    window.save("13-pill-system", 600);
    // No items are answered for this application, so the picture shows the pane without any
    // results.
    u.focus(UninstallerFixture::idOf("Running Chat"));
    window.save("14-running", 600);
}

// The confirm panel with three fanned icons of five selected applications and the helper
// warning: a model outside test mode whose helper is not installed.
TEST(UninstallerPictures, ConfirmPanelWithTheHelperWarning) {
    UninstallerCase t;
    t.helperService->setState(FakeHelperService::State::notRegistered);
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"})
        t.installed.push_back(UninstallerFixture::appNamed(name));
    t.loadList();
    UninstallerModel& u = t.uninstaller();
    // The loop runs over a copy, so that loading and checking items cannot disturb the iteration
    // if they change the model's list.
    for (const auto& e : std::vector<UninstallerAppEntry>(u.apps())) {
        engine::RelatedItem daemon =
            UninstallerFixture::item("/Library/LaunchDaemons/" + e.app.bundleID + ".plist", 2'000);
        daemon.needsPrivileges = true;
        if (!u.related().contains(e.id())) u.loadRelated(e.id(), false);
        t.answerRelated(e.id(), {UninstallerFixture::bundle(e.app.name, 10'000'000), daemon});
        // Comes after the answer, so the bundle and the daemon file are already known and are
        // checked at once.
        u.toggleApp(e.id());
    }
    t.model().setConfirmBeforeDelete(true);
    u.requestUninstall();
    ASSERT_TRUE(u.confirming());
    // One daemon file per application, five applications: 5.
    ASSERT_EQ(u.itemsNeedingHelper(), 5);
    // The panel is shown without the overlay, on a stand-alone card. The extra 50 of height is 28
    // above the panel, its y, and 22 below.
    UninstallerWindow window(u, R"(
    Rectangle { anchors.fill: parent; color: "#80000000" }
    Rectangle {
        anchors.centerIn: parent
        width: 446
        height: panel.height + 50
        radius: 22
        color: "#2a2d3a"
        UninstallConfirm { id: panel; y: 28; anchors.horizontalCenter: parent.horizontalCenter; model: window.model }
    })");
    ASSERT_TRUE(window.window());
    QQuickItem* warning = window.find("confirm.helperMissing");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->property("text").toString(),
              "Системных объектов без помощника не удалить: 5. Они будут пропущены.");
    QQuickItem* title = window.find("confirm.title");
    ASSERT_TRUE(title);
    // This 5 counts applications, while the 5 in the warning counts files that need the helper;
    // here they merely coincide.
    EXPECT_EQ(title->property("text").toString(), "Удалить программы: 5?");
    window.save("15-confirm-helper", 700);
    u.cancelConfirm();
}

// Each screen of the section comes in lifted out of the blur.
// Each segment of the sort picker sorts by what it names.
TEST_F(UninstallerSectionView, EachSortSegmentSortsByWhatItNames) {
    show();
    click("intro.start");
    inventoryGate.open();
    ASSERT_TRUE(waitUntil([&] { return model->currentPhase() == Phase::list; }));
    // Size is clicked last, when the list is sorted by last use, so its click has to change
    // something to pass.
    const std::pair<const char*, const char*> segments[] = {{"uninstaller.sort.1", "name"},
                                                            {"uninstaller.sort.2", "lastUsed"},
                                                            {"uninstaller.sort.0", "size"}};
    for (const auto& [segment, sort] : segments) {
        SCOPED_TRACE(segment);
        click(segment);
        const QString wanted = QString::fromLatin1(sort);
        EXPECT_TRUE(waitUntil([&] { return model->sortName() == wanted; }));
    }
}

TEST_F(UninstallerSectionView, EachScreenComesInLifted) {
    show();
    // Takes over the animations before the click that starts one. From here they move only by
    // step(), so the level can be read at the very start of the lift.
    SteppedAnimations animations;
    click("intro.start");
    ASSERT_EQ(model->currentPhase(), Phase::loading);
    EXPECT_GT(sectionLiftLevel(*window), 0.95);
    // 40 steps of 50 add up to 2000, by which point the lift must have settled at exactly 0.
    for (int i = 0; i < 40; ++i) animations.step(50);
    EXPECT_EQ(sectionLiftLevel(*window), 0);
    inventoryGate.open();
    ASSERT_TRUE(waitUntil([&] { return model->currentPhase() == Phase::list; }));
    // The list starts a lift of its own: the level was 0 just before and is high again once the
    // phase changes.
    EXPECT_GT(sectionLiftLevel(*window), 0.95);
}

}  // namespace
}  // namespace lumora::app::testing
