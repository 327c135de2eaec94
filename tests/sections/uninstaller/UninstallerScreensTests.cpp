// The uninstaller's presenters over the model with fakes: the progress screen's lines, the
// list's rows, buttons and action bar, the detail pane through the check states, and the
// confirm panel's buttons.
#include "UninstallerFixture.h"
#include "app/kit/theme/Palette.h"
#include "app/sections/uninstaller/UninstallConfirmSheet.h"
#include "app/sections/uninstaller/UninstallerDetailPane.h"
#include "app/sections/uninstaller/UninstallerListScreen.h"
#include "app/sections/uninstaller/UninstallerPresentation.h"
#include "app/sections/uninstaller/UninstallerScreen.h"
#include "app/shell/model/SettingsPaneToast.h"

namespace lumora::app::testing {
namespace {

// Each test attaches a presenter to the model and reads the strings and flags that the screen
// would show. The model is then driven directly or through the presenter, so the checks also cover
// that the presenter follows it.
class UninstallerScreens : public UninstallerFixture {
  protected:
    // Returns a copy, and a default Row when the id is not listed, so a missing row fails a
    // comparison instead of crashing. Compare with a value that a default Row does not have, or a
    // missing row passes unnoticed.
    template <typename Row>
    Row row(const KeyedRows<Row>& rows, const std::string& id) {
        const Row* found = rows.row(QString::fromStdString(id));
        return found ? *found : Row();
    }
};

TEST_F(UninstallerScreens, ProgressLinesFollowTheLoad) {
    // Tool lies in a subfolder, so the path line can be seen to change from the top folder to the
    // one being measured.
    installed = {engine::InstalledApp("/Applications/Utilities/Tool.app", "Tool", "com.t"),
                 appNamed("Zed")};
    UninstallerScreen screen;
    screen.setModel(&uninstaller());
    EXPECT_EQ(screen.screen(), "intro");
    EXPECT_EQ(screen.path(), "/Applications");
    uninstaller().load();
    EXPECT_EQ(screen.screen(), "loading");
    EXPECT_EQ(screen.amount(), "Программ: 0");
    EXPECT_EQ(screen.path(), "/Applications");  // no list stored yet
    // Both sizes have been asked for and neither has come, which keeps the screen in the middle of
    // its load.
    runUntil([this] { return measurer.pending().size() == 2; });
    EXPECT_EQ(screen.path(), "/Applications/Utilities");  // the first by name
    measurer.answer("/Applications/Utilities/Tool.app", 10);
    // The answer reaches the model through the main queue; until that is run, the amount stays at
    // 0.
    dispatcher.runMain();
    EXPECT_EQ(screen.amount(), "Программ: 1");
    // Zed has not been measured yet: stopping half-way leads back to the start and not to a
    // partial list.
    screen.stop();
    EXPECT_EQ(screen.screen(), "intro");
}

TEST_F(UninstallerScreens, ListRowsAndButtons) {
    const double now = clock->now();
    // One application for each case: unused for 200 days, without a date, unused for 400 days but
    // running, and a system one that is also the largest.
    installed = {appNamed("Old", false, now - 200 * day), appNamed("Never"),
                 appNamed("Runs", false, now - 400 * day), appNamed("Finder", true, now)};
    workspace.running = {{7, idOf("Runs"), "com.test.Runs", "Runs"}};
    loadList({{"Old", 5'000}, {"Never", 0}, {"Runs", 3'000}, {"Finder", 9'000}});
    UninstallerListScreen list;
    list.setModel(&uninstaller());

    UninstallerAppLine old = row(*list.rows(), idOf("Old"));
    EXPECT_EQ(old.objectId, "uninstaller.app.Old");
    EXPECT_EQ(old.checkId, "uninstaller.app.Old.check");
    // 200 days hold six whole months; the part of the seventh is dropped.
    EXPECT_EQ(old.caption, "Не открывалась 6 мес.");
    EXPECT_EQ(old.captionColor, colors::warning());
    EXPECT_TRUE(old.focused);  // the largest that is not a system application
    UninstallerAppLine runs = row(*list.rows(), idOf("Runs"));
    // Being open now outweighs the 400 days since it was last used, and the warning colour gives
    // way too.
    EXPECT_EQ(runs.caption, "Запущена");
    EXPECT_EQ(runs.captionColor, colors::text(0.48));
    EXPECT_EQ(row(*list.rows(), idOf("Never")).size, "—");
    EXPECT_EQ(row(*list.rows(), idOf("Finder")).caption, "Системная программа");
    // Four rows: the first appears after 0.06, and each further one 0.024 later, so the last has
    // three steps added.
    EXPECT_DOUBLE_EQ(list.rows()->rows().back().appearDelay, 0.06 + 3 * 0.024);

    // Only Old counts. Runs is open, Never has no date to judge by, and Finder is a system
    // application.
    EXPECT_EQ(list.selectUnusedTitle(), "Выбрать неиспользуемые · 1");
    EXPECT_TRUE(list.selectUnusedEnabled());
    EXPECT_FALSE(list.showsClearSelection());
    EXPECT_FALSE(list.showsNothingFound());

    uninstaller().setSearch("zzz");
    EXPECT_TRUE(list.showsNothingFound());
    uninstaller().setSearch("");

    sound->cues.clear();
    list.chooseSort("name");
    EXPECT_EQ(list.sort(), "name");
    // Finder comes before Never in the alphabet, so this also shows that a system application does
    // not lead the list, whatever the sort.
    EXPECT_EQ(list.rows()->rows().front().name, "Never");
    EXPECT_EQ(sound->cues, std::vector<SoundCue>{SoundCue::tap});
}

// On a system without the settings pane the notice's button says that nothing opens.
TEST_F(UninstallerScreens, FullDiskAccessNoticeAndItsButton) {
    // Set before the list is loaded, so that the model finds the access missing when it looks.
    access = false;
    installed = {appNamed("A")};
    loadList();
    UninstallerListScreen list;
    list.setModel(&uninstaller());
    EXPECT_TRUE(list.showsAccessNotice());
    list.askForAccess();
    EXPECT_FALSE(workspace.asked.empty());  // the pane's links were tried
    EXPECT_EQ(toastText(), noSettingsPaneText().toStdString());
}

TEST_F(UninstallerScreens, NoUnusedApplicationDisablesSelectUnused) {
    // Used at this very moment by the test's clock, so it cannot count as unused.
    installed = {appNamed("New", false, clock->now())};
    loadList();
    UninstallerListScreen list;
    list.setModel(&uninstaller());
    EXPECT_EQ(list.selectUnusedTitle(), "Выбрать неиспользуемые · 0");
    EXPECT_FALSE(list.selectUnusedEnabled());
}

// An empty list says where the applications were looked for when there are none at all (a
// system without those folders), and "Ничего не найдено" when a search hides them.
TEST_F(UninstallerScreens, AnEmptyListSaysWhyItIsEmpty) {
    installed = {};
    loadList();
    UninstallerListScreen list;
    list.setModel(&uninstaller());
    EXPECT_TRUE(list.showsNothingFound());
    EXPECT_EQ(list.nothingFound(), "Программ не нашлось: в /Applications и ~/Applications их нет");

    // A second case with its own clock and model, since the first one has already loaded an empty
    // list. The date has to come from the clock of the same case.
    UninstallerCase other;
    other.installed = {appNamed("New", false, other.clock->now())};
    other.loadList();
    UninstallerListScreen searched;
    searched.setModel(&other.uninstaller());
    // The application is there and merely hidden by the search, which is what separates this text
    // from the one above.
    other.uninstaller().setSearch("zzz");
    EXPECT_TRUE(searched.showsNothingFound());
    EXPECT_EQ(searched.nothingFound(), "Ничего не найдено");
}

TEST_F(UninstallerScreens, ActionBarFollowsTheSelection) {
    installed = {appNamed("A"), appNamed("B")};
    loadList();
    UninstallerListScreen list;
    list.setModel(&uninstaller());
    EXPECT_EQ(list.caption(), "Ничего не выбрано");
    EXPECT_EQ(list.total(), "—");
    EXPECT_FALSE(list.actionEnabled());

    // Checked items that all measure nothing.
    answerRelated(idOf("A"), {bundle("A", 0), item("/home/user/Library/Caches/a", 0)});
    uninstaller().toggleApp(idOf("A"));
    EXPECT_EQ(list.caption(), "Выбрано программ: 1");
    EXPECT_TRUE(list.showsClearSelection());
    // An application is chosen, but its bundle and folder add up to 0, and the button needs a size
    // above zero.
    EXPECT_FALSE(list.actionEnabled());

    related("B", {bundle("B", 700), item("/home/user/Library/Caches/b", 300)});
    // B's folder without its bundle. It is counted as an object, while A's own folder is covered
    // by the count of applications; the 300 bytes are what enables the button.
    uninstaller().setItem(item("/home/user/Library/Caches/b", 300), true);
    EXPECT_EQ(list.caption(), "Выбрано программ: 1, объектов: 1");
    EXPECT_EQ(list.total(), uninstaller::sizeText(std::int64_t{300}));
    EXPECT_TRUE(list.actionEnabled());

    // Without the confirmation remove() starts the uninstall directly; otherwise it would stop at
    // the question and uninstalling() would be false.
    model().setConfirmBeforeDelete(false);
    list.remove();
    EXPECT_TRUE(uninstaller().uninstalling());
    EXPECT_FALSE(list.actionEnabled());  // for the whole uninstall
    finishUninstall();

    sound->cues.clear();
    // The uninstall has finished, so something is checked again to give clearSelection work to do
    // and a cue to play.
    uninstaller().setItem(item("/home/user/Library/Caches/a", 0), true);
    list.clearSelection();
    EXPECT_TRUE(uninstaller().checked().empty());
    EXPECT_FALSE(list.showsClearSelection());
    EXPECT_EQ(sound->cues.back(), SoundCue::checkOff);
}

TEST_F(UninstallerScreens, PaneThroughTheCheckStates) {
    installed = {appNamed("A")};
    loadList({{"A", 5'000}});
    UninstallerDetailPane pane;
    pane.setModel(&uninstaller());
    ASSERT_TRUE(pane.shown());
    EXPECT_TRUE(pane.searching());
    EXPECT_FALSE(pane.showsToggle());
    // While the search runs, the two tiles have nothing to tell them apart and show the same
    // value.
    EXPECT_EQ(pane.tiles()[0].value<UninstallerTile>().value,
              pane.tiles()[1].value<UninstallerTile>().value);

    const engine::RelatedItem caches = item("/home/user/Library/Caches/com.test.A", 300);
    engine::RelatedItem prefs = item("/home/user/Library/Preferences/com.test.A.plist", 20);
    prefs.location = "~/Library/Preferences";
    engine::RelatedItem likely = item("/home/user/Documents/A Projects", 900, true);
    likely.likelyReason = engine::RelatedItem::LikelyReason::userData;
    // The same item with its location given as an absolute path, unlike prefs, whose location
    // already starts with a tilde. The pane has to cope with both forms.
    engine::RelatedItem withCaches = caches;
    withCaches.location = "/home/user/Library/Caches";
    answerRelated(idOf("A"), {bundle("A", 5'000), withCaches, prefs, likely});
    EXPECT_FALSE(pane.searching());
    // The bundle is counted along with the three related items.
    EXPECT_EQ(pane.itemCount(), "СОСТАВ · 4");
    // 5000 + 300 + 20 + 900: the total takes in the likely item too, although choosing the
    // application does not check it.
    EXPECT_EQ(pane.tiles()[0].value<UninstallerTile>().value,
              uninstaller::sizeText(std::int64_t{6'220}));

    const KeyedRows<UninstallerItemLine>& rows = *pane.items();
    EXPECT_EQ(row(rows, prefs.url).objectId,
              "uninstaller.item.~/Library/Preferences/com.test.A.plist");
    EXPECT_EQ(row(rows, prefs.url).location, "~/Library/Preferences");
    // The object id keeps the location as it was given, while the shown location is shortened to
    // the tilde form. Code that looks up rows by object id depends on this difference.
    EXPECT_EQ(row(rows, caches.url).objectId,
              "uninstaller.item./home/user/Library/Caches/com.test.A");
    EXPECT_EQ(row(rows, caches.url).location, "~/Library/Caches");
    EXPECT_TRUE(row(rows, likely.url).isLikely);
    EXPECT_EQ(row(rows, likely.url).likelyTip,
              uninstaller::likelyReasonText(engine::RelatedItem::LikelyReason::userData));

    // An action, and the pill and toggle texts expected once it has been done.
    struct Step {
        std::function<void()> act;
        QString pill, toggle;
    };
    // The steps build on each other, so their order matters. The second checks the bundle, caches
    // and prefs but not the likely item; the rest uncheck prefs, the bundle and caches in turn.
    // The last step reads as nothing chosen, which it could not if the likely item had been
    // checked. Leaving that item out still counts as a full removal.
    const Step steps[] = {
        {[] {}, "Не выбрана", "Выбрать всё"},
        {[&] { pane.toggleFocused(); }, "Удаляется полностью", "Снять всё"},
        {[&] { pane.toggleItem(QString::fromStdString(prefs.url)); },
         "Удаляется, часть файлов останется", "Выбрать всё"},
        {[&] { pane.toggleItem(QString::fromStdString(idOf("A"))); }, "Только выбранные папки",
         "Выбрать всё"},
        {[&] { pane.toggleItem(QString::fromStdString(caches.url)); }, "Не выбрана", "Выбрать всё"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(pane.pillText(), step.pill);
        EXPECT_EQ(pane.toggleTitle(), step.toggle);
    }
    EXPECT_TRUE(pane.showsToggle());

    pane.reveal(QString::fromStdString(caches.url));
    pane.reveal("/etc/passwd");  // not one of the items: nothing is shown
    // The one entry is for the listed item; the unknown path left no trace in the workspace.
    EXPECT_EQ(workspace.asked, std::vector<std::string>{"reveal " + caches.url});
}

TEST_F(UninstallerScreens, SystemApplicationIsLockedInThePane) {
    // Being the only application, it gets the focus despite being a system one, which the pane
    // needs to have something to show.
    installed = {appNamed("Finder", true, clock->now())};
    loadList();
    UninstallerDetailPane pane;
    pane.setModel(&uninstaller());
    answerRelated(idOf("Finder"), {bundle("Finder")});
    EXPECT_EQ(pane.pillText(), "Защищена");
    EXPECT_EQ(pane.notice(), "Системные программы защищены системой и не удаляются.");
    EXPECT_EQ(pane.noticeSymbol(), "lock");
    EXPECT_FALSE(pane.showsToggle());
    EXPECT_TRUE(row(*pane.items(), idOf("Finder")).locked);
    // The lock holds in the action and not just in the look of the row: toggling changes no check.
    pane.toggleItem(QString::fromStdString(idOf("Finder")));
    EXPECT_TRUE(uninstaller().checked().empty());
}

TEST_F(UninstallerScreens, ConfirmPanelAsksAndCancels) {
    installed = {appNamed("A"), appNamed("B")};
    loadList();
    answerRelated(idOf("A"), {bundle("A", 2'000'000)});
    related("B", {bundle("B", 1'000), item("/home/user/Library/Caches/b", 1'000'000)});
    uninstaller().toggleApp(idOf("A"));
    // B takes part through one folder; its own bundle of 1'000 bytes is not chosen and must stay
    // out of the total.
    uninstaller().setItem(item("/home/user/Library/Caches/b", 1'000'000), true);
    model().setConfirmBeforeDelete(true);
    // With this mode the message has to say that the removal cannot be undone, and not speak of
    // the Trash.
    model().setOtherRemoval(engine::RemovalMode::deletion);
    uninstaller().requestUninstall();
    ASSERT_TRUE(uninstaller().confirming());

    UninstallConfirmSheet sheet;
    sheet.setModel(&uninstaller());
    EXPECT_EQ(sheet.title(), "Удалить программы (1) и папки (1)?");
    // 2'000'000 for A and 1'000'000 for B's folder. B is named as well, because something of it
    // goes even though the application stays.
    EXPECT_EQ(sheet.message(), "A, B — " + uninstaller::sizeText(std::int64_t{3'000'000}) +
                                   " будет удалено без возможности восстановления.");
    // One icon for each application touched, so B has one too.
    ASSERT_EQ(sheet.icons().size(), 2);
    EXPECT_EQ(sheet.icons()[0].value<UninstallerFanIcon>().rotation, -7);
    // Nothing chosen here needs the helper, so the warning is empty.
    EXPECT_EQ(sheet.helperWarning(), "");

    sound->cues.clear();
    sheet.cancel();
    EXPECT_FALSE(uninstaller().confirming());
    EXPECT_EQ(sound->cues, std::vector<SoundCue>{SoundCue::failure});
}

// The helper was registered since its status was last read: the panel's warning, shown at first
// from the old reading, goes as soon as the fresh one comes, and the panel hears of it.
TEST_F(UninstallerScreens, TheHelperWarningFollowsTheFreshStatus) {
    installed = {appNamed("A")};
    loadList();
    engine::RelatedItem daemon = item("/Library/LaunchDaemons/a.plist");
    // This is what makes the item one for the helper, and so the reason for the warning's count of
    // 1 below.
    daemon.needsPrivileges = true;
    answerRelated(idOf("A"), {bundle("A"), daemon});
    uninstaller().toggleApp(idOf("A"));
    UninstallConfirmSheet sheet;
    sheet.setModel(&uninstaller());
    // Read once at the start and afterwards only when the sheet reports a change. The later check
    // on this variable therefore fails if the warning is renewed without the signal.
    QString shown = sheet.helperWarning();
    QObject::connect(&sheet, &UninstallConfirmSheet::changed,
                     [&] { shown = sheet.helperWarning(); });
    EXPECT_EQ(shown, uninstaller::helperWarning(1));
    EXPECT_TRUE(sheet.adminPaths().isEmpty());  // the warning says they stay

    // Changes the service alone; the model learns of it from the reading that follows the request.
    helperService->setState(HelperService::State::enabled);
    model().setConfirmBeforeDelete(true);
    uninstaller().requestUninstall();
    ASSERT_TRUE(uninstaller().confirming());
    // The status arrives after requestUninstall has returned, so the panel is already open with
    // the old warning. Without this step the checks below would still see the old reading.
    settleHelperRead();
    EXPECT_TRUE(model().helper().status().takesRequests());
    EXPECT_EQ(shown, "");
    // Now the helper takes it: the panel names what the administrator's prompt will be about.
    EXPECT_EQ(sheet.adminPaths(), QStringList{"/Library/LaunchDaemons/a.plist"});
}

}  // namespace
}  // namespace lumora::app::testing
