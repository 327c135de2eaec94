// The junk section end to end, as a user drives it in test mode: an offscreen window shows the
// section's view over an application model whose sandbox is a generated Mac-like home and root
// with junk in several categories, scanned by the real scanners with the shipped rules. The test
// starts the scan, keeps one category, confirms, cleans, reads the freed amount on the done
// screen, and then holds the sandbox (and a folder beside it) against what was chosen. A picture
// of each phase is saved under the build folder's screens/.
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <filesystem>

#include "JunkWindow.h"
#include "app/kit/screens/DoneScreen.h"
#include "app/sections/junk/JunkPresentation.h"
#include "app/sections/junk/JunkSection.h"
#include "support/MacTree.h"
#include "support/SectionViewFixture.h"

namespace lumora::app::testing {
namespace {

namespace fs = std::filesystem;
using lumora::testing::MacTree;
using Phase = JunkModel::Phase;

class JunkSectionView : public SectionViewFixture<JunkWindow> {
  protected:
    JunkSectionView() {
        buildSandbox();
        ShellEnvironment env = environment(heldInventory());
        env.sections[AppSection::junk] = junkSectionFactory(junkScanners());
        app = std::make_unique<AppModel>(shippedRules(), std::move(env));
        app->setConfirmBeforeDelete(true);
        junk = junkModel(*app);
    }

    void buildSandbox() {
        mac.libraries();
        mac.app(MacTree::system, "Applications/Acme Editor.app")
            .id("com.acme.editor")
            .name("Acme Editor")
            .executable("Acme Editor");
        // Caches of an installed application, one of them a link to a folder outside.
        mac.file(MacTree::home, "Library/Caches/com.acme.editor/Cache.db", 300'000)
            .file(MacTree::home, "Library/Caches/com.acme.editor/fsCachedData/A1", 120'000)
            .file(MacTree::home, "Library/Caches/com.oldtool.app/blob", 80'000)
            .link(MacTree::home, "Library/Caches/com.acme.editor/elsewhere", outer + "/outside");
        // Logs.
        mac.file(MacTree::home, "Library/Logs/Acme Editor/acme.log", 45'000)
            .file(MacTree::home, "Library/Logs/oldtool.log", 15'000)
            .file(MacTree::system, "Library/Logs/acme-installer.log", 9'000);
        // An installer image, and what the user keeps.
        mac.file(MacTree::home, "Downloads/AcmeEditor-2.1.dmg", 2'000'000)
            .file(MacTree::home, "Documents/Letter.txt", 4'000)
            .file(MacTree::home, "Library/Preferences/com.acme.editor.plist", 600);
    }

    void show() {
        open(*junk, R"(
    JunkSectionView {
        anchors.fill: parent
        anchors.topMargin: 52
        model: window.junk
    }
    ConfirmOverlay {
        anchors.fill: parent
        ConfirmPanel {
            request: window.junk.consentRequest
            component: JunkConsentPrompt { model: window.junk }
        }
        ConfirmPanel {
            request: window.junk.confirmRequest
            component: JunkConfirm { model: window.junk }
        }
    })");
    }
    bool waitFor(Phase phase) {
        return JunkWindow::waitUntil([&] { return junk->currentPhase() == phase; });
    }

    JunkModel* junk = nullptr;
};

TEST_F(JunkSectionView, ScanChooseOneCategoryConfirmCleanAndExactlyItsFilesAreGone) {
    show();
    save("1-intro");
    click("intro.start");
    ASSERT_EQ(junk->currentPhase(), Phase::scanning);
    save("2-scanning");
    inventoryGate.open();
    ASSERT_TRUE(waitFor(Phase::results));
    save("3-results");
    // Every category's title is shown whole, on two lines where one is not enough.
    ASSERT_GE(junk->categories().size(), 3u);
    for (const engine::JunkCategory& category : junk->categories()) {
        const QString card =
            QStringLiteral("junk.category.") + engine::rawValue(category.id).data();
        QQuickItem* title = window->find(card + ".title");
        ASSERT_TRUE(title) << card.toStdString();
        EXPECT_EQ(title->property("text").toString(), junk::title(category.id));
        EXPECT_FALSE(title->property("truncated").toBool()) << card.toStdString();
    }
    junk->setSearch("acme");
    EXPECT_TRUE(window->find("junk.search.summary"));
    save("3-search");
    junk->setSearch("");

    // Keep only the logs: uncheck everything, then check that one category.
    const auto before = snapshot(outer);
    const auto trashBefore = snapshot(realTrash());
    click("junk.toggleAll");
    EXPECT_TRUE(junk->checked().empty());
    click("junk.category.userLogs");
    click("junk.category.userLogs.check");
    const engine::JunkCategory* logs = junk->focused();
    ASSERT_TRUE(logs && logs->id == engine::JunkCategoryID::userLogs);
    std::vector<std::string> chosen;
    for (const engine::JunkEntry& leaf : logs->leaves()) chosen.push_back(leaf.url);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(junk->checkedBytes(), logs->totalSize());
    save("4-chosen");

    click("action.primary");
    ASSERT_TRUE(junk->confirming());
    save("5-confirm");
    click("confirm.ok");
    ASSERT_EQ(junk->currentPhase(), Phase::cleaning);
    // The cleaning screen stays up for its shortest showing, on the test's clock.
    ASSERT_TRUE(JunkWindow::waitUntil([&] { return clock->pending() > 0; }));
    save("6-cleaning");
    clock->advance(JunkModel::minimumCleanSeconds);
    ASSERT_TRUE(waitFor(Phase::done));
    save("7-done", 2000);

    QQuickItem* freed = window->find("done.freed");
    ASSERT_TRUE(freed);
    const QString amount = junk::sizeText(logs->totalSize());
    EXPECT_EQ(amount, QStringLiteral("61\u00a0КБ"));
    EXPECT_EQ(freed->property("text").toString(), done::freedLine(amount));
    EXPECT_EQ(junk->report()->removedBytes, 45'056 + 16'384);
    QQuickItem* freedCard = window->find("done.stat.0");
    ASSERT_TRUE(freedCard);
    EXPECT_EQ(freedCard->property("text").toString(), amount);

    // Exactly the chosen items went, with what they held; nothing else in the sandbox or
    // beside it changed, and nothing reached the real Trash.
    auto expected = before;
    std::erase_if(expected, [&](const auto& item) {
        for (const std::string& path : chosen)
            if (item.first == path || item.first.starts_with(path + "/")) return true;
        return false;
    });
    EXPECT_EQ(snapshot(outer), expected);
    EXPECT_EQ(snapshot(realTrash()), trashBefore);
    EXPECT_TRUE(fs::exists(outer + "/outside/precious.txt"));
}

// A log removed outside the program after the scan is neither skipped nor a failure: under
// "Готово" it is counted apart, and nothing of it counts as freed.
TEST_F(JunkSectionView, ALogRemovedBeforeTheCleanIsCountedApartUnderDone) {
    show();
    click("intro.start");
    inventoryGate.open();
    ASSERT_TRUE(waitFor(Phase::results));
    click("junk.toggleAll");
    click("junk.category.userLogs");
    click("junk.category.userLogs.check");
    ASSERT_EQ(junk->focused()->leaves().size(), 2u);
    fs::remove(mac.path(MacTree::home, "Library/Logs/oldtool.log"));
    click("action.primary");
    ASSERT_TRUE(junk->confirming());
    click("confirm.ok");
    ASSERT_TRUE(JunkWindow::waitUntil([&] { return clock->pending() > 0; }));
    clock->advance(JunkModel::minimumCleanSeconds);
    ASSERT_TRUE(waitFor(Phase::done));
    save("7-done-already-gone", 2000);
    EXPECT_EQ(junk->report()->removedBytes, 45'056);
    QQuickItem* skipped = window->find("done.stat.2");
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->property("text").toString(), "0");
    EXPECT_TRUE(window->findText("Уже удалено ранее: 1"));
    QQuickItem* failures = window->find("done.failures");
    EXPECT_TRUE(!failures || !failures->isVisible());
}

// A search that hides every finding says so in the pane, as every searched list does, instead of
// leaving the page blank.
TEST_F(JunkSectionView, ASearchMatchingNothingSaysNothingWasFound) {
    show();
    click("intro.start");
    inventoryGate.open();
    ASSERT_TRUE(waitFor(Phase::results));
    junk->setSearch("no such junk");
    EXPECT_TRUE(waitUntil([&] { return window->findText("Ничего не найдено"); }));
    save("3-search-nothing");
}

// A test that fails while a clean is under way ends there: the fixture stops the clean, whose
// next report waits for this thread, before it waits for the background work.
TEST_F(JunkSectionView, ATestThatEndsMidCleanEndsWithoutWaitingForTheClean) {
    show();
    click("intro.start");
    inventoryGate.open();
    ASSERT_TRUE(waitFor(Phase::results));
    ASSERT_GT(junk->checkedBytes(), 0);
    junk->startCleaning();
    ASSERT_EQ(junk->currentPhase(), Phase::cleaning);
    // Ends as a failed assertion would, with no turn of the event loop for the clean's report.
}

// A selection link with nothing to select looks switched off: dimmed like the other sections'
// links, never in full accent as if a click would do something.
TEST_F(JunkSectionView, ASelectionLinkWithNothingToSelectLooksOff) {
    auto opacityOf = [&](const QString& name) {
        QQuickItem* link = nullptr;
        EXPECT_TRUE(JunkWindow::waitUntil([&] { return (link = window->find(name)) != nullptr; }))
            << name.toStdString();
        return link ? link->opacity() : -1.0;
    };
    show();
    click("intro.start");
    inventoryGate.open();
    ASSERT_TRUE(waitFor(Phase::results));
    EXPECT_DOUBLE_EQ(opacityOf("junk.toggleAll"), 1.0);
    const struct {
        const char* search;
        bool matches;
    } searches[] = {{"acme", true}, {"zzz", false}};
    for (const auto& row : searches) {
        junk->setSearch(row.search);
        if (row.matches)
            EXPECT_DOUBLE_EQ(opacityOf("junk.selectFound"), 1.0) << row.search;
        else
            EXPECT_LT(opacityOf("junk.selectFound"), 0.5) << row.search;
    }
    junk->setSearch("");

    // A scan that finds nothing: "select all" has nothing to take.
    fs::remove_all(mac.path(MacTree::home, "Library"));
    fs::remove_all(mac.path(MacTree::home, "Downloads"));
    fs::remove_all(mac.path(MacTree::system, "Library/Logs"));
    junk->resetToIntro();
    click("intro.start");
    ASSERT_TRUE(waitFor(Phase::results));
    ASSERT_TRUE(junk->categories().empty());
    EXPECT_LT(opacityOf("junk.toggleAll"), 0.5);
}

// Every text item of the window's tree below `item`.
void collectTexts(QQuickItem* item, QList<QQuickItem*>& found) {
    if (item->inherits("QQuickText")) found << item;
    for (QQuickItem* child : item->childItems()) collectTexts(child, found);
}

void collectFileIcons(QQuickItem* item, QList<QQuickItem*>& found) {
    if (item->inherits("QQuickImage") &&
        item->property("source").toUrl().toString().startsWith("image://fileicon/"))
        found << item;
    for (QQuickItem* child : item->childItems()) collectFileIcons(child, found);
}

// How many pixels of the item's square change when it is hidden: its visible ink.
int inkOf(QQuickWindow* window, QQuickItem* item) {
    const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
    const QImage shown = window->grabWindow().copy(box);
    item->setVisible(false);
    const QImage hidden = window->grabWindow().copy(box);
    item->setVisible(true);
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ink += shown.pixel(x, y) != hidden.pixel(x, y);
    return ink;
}

QStringList providerWarnings;
void keepProviderWarnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains("image provider") || message.contains("from provider"))
        providerWarnings << message;
}

// Names and search text come from the disk and the user: they show as typed, never as markup or
// as placeholders; each row's icon comes from the icon cache and is never blank.
TEST_F(JunkSectionView, RowsShowTheirIconsAndTextsFromTheDiskAsTyped) {
    mac.file(MacTree::home, "Library/Logs/<b>x.log", 7'000)
        .file(MacTree::home, "Library/Logs/report #2 <img src=x>.log", 3'000);
    providerWarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepProviderWarnings);
    show();
    click("intro.start");
    inventoryGate.open();
    ASSERT_TRUE(waitFor(Phase::results));
    ASSERT_TRUE(window->waitUntilStill());  // the cards are in place
    click("junk.category.userLogs");
    ASSERT_TRUE(JunkWindow::waitUntil([&] { return window->find("junk.entry.<b>x.log"); }));
    // Every tick off and on again: the marks come back with their glyphs.
    click("junk.toggleAll");
    ASSERT_TRUE(junk->checked().empty());
    ASSERT_TRUE(window->waitUntilEased());  // the marks have gone
    click("junk.toggleAll");
    ASSERT_FALSE(junk->checked().empty());
    // The icons are read off the GUI thread: the rows show them once every one has come.
    QList<QQuickItem*> icons;
    collectFileIcons(window->window()->contentItem(), icons);
    ASSERT_GE(icons.size(), 3);
    ASSERT_TRUE(JunkWindow::waitUntil([&] {
        return std::all_of(icons.begin(), icons.end(),
                           [](QQuickItem* icon) { return icon->property("status").toInt() == 1; });
    }));
    save("3-results-icons", 1200);
    for (QQuickItem* icon : icons) {
        EXPECT_EQ(icon->property("status").toInt(), 1)
            << icon->property("source").toString().toStdString();
        EXPECT_GT(inkOf(window->window(), icon), 40)
            << icon->property("source").toString().toStdString();
    }

    // The row's context menu, drawn by the kit: one item that shows the file in its folder.
    QQuickItem* check = window->find("junk.entry.<b>x.log");
    const QPointF inRow = check->mapToScene(QPointF(check->width() + 200, check->height() / 2));
    QTest::mouseClick(window->window(), Qt::RightButton, {}, inRow.toPoint());
    ASSERT_TRUE(JunkWindow::waitUntil([&] { return window->find("junk.entry.reveal"); }));
    QQuickItem* revealItem = window->find("junk.entry.reveal");
    EXPECT_EQ(revealItem->property("text").toString(), "Показать в папке");
    save("3-context-menu", 400);
    const QImage shot = window->window()->grabWindow();
    const QPoint inMenu = revealItem->mapToScene(QPointF(3, 3)).toPoint();
    EXPECT_LT(qGray(shot.pixel(inMenu)), 80);  // the theme's dark panel, not a white menu
    workspace.asked.clear();
    ASSERT_TRUE(window->click("junk.entry.reveal"));
    ASSERT_EQ(workspace.asked.size(), 1u);
    EXPECT_EQ(workspace.asked[0], "reveal " + mac.homeFolder() + "/Library/Logs/<b>x.log");

    junk->setSearch("%2");
    ASSERT_TRUE(JunkWindow::waitUntil([&] { return window->find("junk.search.summary"); }));
    EXPECT_TRUE(window->find("junk.search.summary")
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("«%2» · найдено 0 · ")));
    junk->setSearch("<b>");
    ASSERT_TRUE(JunkWindow::waitUntil([&] { return window->find("junk.entry.<b>x.log"); }));
    save("3-search-markup");
    QList<QQuickItem*> texts;
    collectTexts(window->window()->contentItem(), texts);
    int markup = 0;
    for (QQuickItem* text : texts) {
        if (!text->property("text").toString().contains('<')) continue;
        ++markup;
        EXPECT_EQ(text->property("textFormat").toInt(), 0)  // Text.PlainText
            << text->property("text").toString().toStdString();
    }
    EXPECT_GE(markup, 2);  // the row's title and the summary
    qInstallMessageHandler(before);
    EXPECT_TRUE(providerWarnings.isEmpty()) << providerWarnings.join("\n").toStdString();
}

}  // namespace
}  // namespace lumora::app::testing
