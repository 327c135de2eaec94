// The done screen: the order its parts come in, the stat cards' widths, the freed line, the
// failure lines (names, overflow) and the screen with its failures expanded.
#include "kit/Screen.h"

#include "app/kit/controls/Appear.h"
#include "app/kit/screens/DoneScreen.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTest>

namespace lumora::app {
namespace {

using testing::Screen;

TEST(DoneScreen, PartsComeInAfterTheArtOneAfterAnother) {
    EXPECT_EQ(done::appearDelay(done::Child::title), 0.45);
    EXPECT_EQ(done::appearDelay(done::Child::freed), 0.55);
    // Each stat card comes 0.09 after the one before it. The delays are sums of binary fractions,
    // hence the tolerance instead of exact equality.
    EXPECT_NEAR(done::statDelay(0), 0.65, 1e-12);
    EXPECT_NEAR(done::statDelay(1), 0.74, 1e-12);
    EXPECT_NEAR(done::statDelay(2), 0.83, 1e-12);
    EXPECT_EQ(done::appearDelay(done::Child::note), 0.95);
    EXPECT_EQ(done::appearDelay(done::Child::failures), 0.95);
    EXPECT_EQ(done::appearDelay(done::Child::finish), 1.0);
}

TEST(DoneScreen, StatCardsShareTheRowAfterTheirGaps) {
    // The row is 564 wide with gaps of 12: three cards get (564 - 2 * 12) / 3 = 180 each, two get
    // (564 - 12) / 2 = 276. No cards give 0, with no division by the count.
    EXPECT_EQ(done::statCardWidth(3), 180);
    EXPECT_EQ(done::statCardWidth(1), 564);
    EXPECT_EQ(done::statCardWidth(2), 276);
    EXPECT_EQ(done::statCardWidth(0), 0);
}

TEST(DoneScreen, FreedLineAndChevron) {
    EXPECT_EQ(done::freedText("1,2\u00a0ГБ"), "Освобождено 1,2\u00a0ГБ на диске");
    // This variant is rich text, so angle brackets in the amount have to be escaped; otherwise a
    // renderer would take them for a tag.
    const QString rich = done::freedLine("<1\u00a0ГБ>");
    EXPECT_TRUE(rich.startsWith("Освобождено <span style=\"font-weight:600; color:#f3f4f6\">"));
    EXPECT_TRUE(rich.contains("&lt;1\u00a0ГБ&gt;</span> на диске"));  // the amount is never markup
    EXPECT_EQ(done::chevronAngle(true), 90);
    EXPECT_EQ(done::chevronAngle(false), 0);
}

TEST(FailureLines, NameIsTheLastComponent) {
    struct Row {
        const char* path;
        const char* name;
    };
    // The second row ends in a slash: the name is then the component before it, not an empty
    // string. The third has no slash and comes back whole.
    const Row rows[] = {
        {"/Users/a/Library/Caches/x.db", "x.db"},
        {"/Users/a/Library/Caches/com.app/", "com.app"},
        {"x.db", "x.db"},
        {"/Applications/Старое приложение.app", "Старое приложение.app"},
    };
    for (const Row& row : rows) EXPECT_EQ(done::fileName(row.path), row.name) << row.path;
}

// Paths are numbered from 0, so a path tells which entry of the list a line was made from.
QList<DoneFailure> failures(int count) {
    QList<DoneFailure> list;
    for (int i = 0; i < count; ++i)
        list << DoneFailure{.path = QStringLiteral("/Users/a/f%1.log").arg(i),
                            .reason = "Нет доступа"};
    return list;
}

TEST(FailureLines, CutAfterTheLimitWithALineCountingTheRest) {
    struct Row {
        int count;
        int limit;
        qsizetype lines;
        const char* overflow;
    };
    // A full list is not an overflow: 6 of 6 gives no extra line, 7 leaves 1 and 20 leaves 14. A
    // limit of 0 shows no failure and counts all 3.
    const Row rows[] = {
        {0, 6, 0, ""},        {1, 6, 1, ""},          {6, 6, 6, ""},
        {7, 6, 6, "и ещё 1"}, {20, 6, 6, "и ещё 14"}, {3, 0, 0, "и ещё 3"},
    };
    for (const Row& row : rows) {
        // The lines and the overflow text come from two separate calls, so both need the same
        // limit for the shown lines and the counted rest to add up.
        const auto lines = done::shownLines(failures(row.count), row.limit);
        EXPECT_EQ(lines.size(), row.lines) << row.count;
        EXPECT_EQ(done::overflowLine(row.count, row.limit), QString::fromUtf8(row.overflow));
    }
    const auto lines = done::shownLines(failures(2), 6);
    EXPECT_EQ(lines[1].name, "f1.log");
    EXPECT_EQ(lines[1].path, "/Users/a/f1.log");
    EXPECT_EQ(lines[1].reason, "Нет доступа");
}

const char* doneBody = R"(
    DoneScreen {
        objectName: "done"
        anchors.fill: parent
        freed: "2,41\u00a0ГБ"
        stats: [ DoneStyle.stat("1 284", "файлов удалено"),
                 DoneStyle.stat("2,41\u00a0ГБ", "освобождено"),
                 DoneStyle.stat("7", "пропущено") ]
        note: "Некоторые файлы заняты открытыми приложениями."
        failures: [
            DoneStyle.failure("/Users/anna/Library/Caches/com.spotify.client/Data/index.db", "Файл используется другим процессом"),
            DoneStyle.failure("/Library/Caches/com.apple.iconservices.store", "Path is not allowed"),
            DoneStyle.failure("/Users/anna/Library/Logs/DiagnosticReports/", "Нет прав на удаление: папка принадлежит системе и защищена от изменений"),
            DoneStyle.failure("/Users/anna/Library/Caches/Google/Chrome/Default/Cache/Cache_Data/f_00a1b2", "Нет доступа"),
            DoneStyle.failure("/private/var/folders/xy/T/com.apple.Safari", "Нет доступа"),
            DoneStyle.failure("/Users/anna/Library/Caches/Homebrew/downloads/openssl.tar.gz", "Файл был изменён во время очистки"),
            DoneStyle.failure("/Users/anna/Library/Caches/pip/http/a/b/c", "Нет доступа")
        ]
        onFinish: window.actions++
    })";

TEST(DoneScreen, WithFailuresExpanded) {
    Screen screen(doneBody, {900, 860});
    auto* freed = screen.find("done.freed");
    auto* toggle = screen.find("done.failures");
    auto* finish = screen.find("done.finish");
    ASSERT_TRUE(freed && toggle && finish);
    for (int n = 0; n < 3; ++n) {
        auto* value = screen.find(QStringLiteral("done.stat.%1").arg(n));
        ASSERT_TRUE(value) << n;
        // 180 is statCardWidth(3); the value is 36 narrower than its card, which leaves 144.
        EXPECT_EQ(value->width(), 180 - 36);
    }
    EXPECT_EQ(screen.find("done.stat.0")->property("text").toString(), "1 284");
    EXPECT_EQ(screen.find("sectionArt")->width(), 200);
    EXPECT_EQ(screen.find("sectionArt")->property("kind").toString(), "done");
    EXPECT_EQ(finish->height(), 44);

    // The clicks wait for the entrance to end, because the failures part starts only at 0.95 and
    // the finish button at 1.0.
    ASSERT_TRUE(testing::waitUntilEased(screen.window()));  // everything is in
    screen.click(toggle);
    EXPECT_TRUE(screen.find("done")->property("showsFailures").toBool());
    screen.save("done-with-failures");
    // Collapsed again, so the accessible press below starts from the same state as the first click
    // did.
    screen.click(toggle);
    EXPECT_FALSE(screen.find("done")->property("showsFailures").toBool());
    // An assistive technology presses the toggle as a click does.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(screen.find("done")->property("showsFailures").toBool());
    // The second press has to collapse the list: one press alone could not tell a toggle from an
    // action that only opens.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(screen.find("done")->property("showsFailures").toBool());

    screen.click(finish);
    // The second click shows that the button reports each press once and stays usable after the
    // first.
    screen.click(finish);
    EXPECT_EQ(screen.actions(), 2);
    EXPECT_FALSE(screen.find("done")->property("showsFailures").toBool());
}

TEST(DoneScreen, WithoutFailuresOrNoteThereIsNoBlock) {
    Screen screen(R"(
        DoneScreen { anchors.fill: parent; freed: "512\u00a0МБ"
                     stats: [ { value: "42", label: "файла" } ] })",
                  {900, 700});
    auto* toggle = screen.find("done.failures");
    ASSERT_TRUE(toggle);
    // The toggle item exists even without failures, so its absence shows as invisibility and not
    // as a null from find().
    EXPECT_FALSE(toggle->isVisible());
    // A lone card takes the whole 564, and the same 36 comes off for its value: 528.
    EXPECT_EQ(screen.find("done.stat.0")->width(), 564 - 36);
    screen.save("done-plain");
}

}  // namespace
}  // namespace lumora::app
