// What the junk section's views show, decided in C++: amounts, rows and their icons, cards while
// searching, the confirm sheet and the waiting panel's quit button.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>

#include "JunkFixture.h"
#include "app/kit/screens/DoneScreen.h"
#include "app/kit/theme/Symbols.h"
#include "app/sections/junk/JunkListOrder.h"
#include "app/sections/junk/JunkPanels.h"
#include "app/sections/junk/JunkPresentation.h"
#include "app/sections/junk/JunkResultsScreen.h"
#include "app/sections/junk/JunkSectionScreen.h"
#include "app/shell/window/InterfaceTranslations.h"
#include "support/ListedNames.h"

namespace lumora::app::testing {
namespace {

using engine::JunkCategoryID;
using engine::JunkEntry;
using engine::JunkEntryKind;

// Builds an entry in memory; nothing is put on disk. The title is whatever follows the last slash,
// so "/h/a" gives "a", while a path that ends in a slash gives an empty title.
JunkEntry item(const std::string& path, std::int64_t size, JunkEntryKind kind = {}) {
    JunkEntry entry;
    entry.url = path;
    entry.title = path.substr(path.rfind('/') + 1);
    entry.size = size;
    entry.kind = std::move(kind);
    return entry;
}

// A size of zero or below is shown as a dash, and a single byte already rounds up to 1 КБ, so a
// small finding never reads as nothing. The space before the unit is a non-breaking one; an
// ordinary space in the expected text would fail the comparison.
TEST(JunkPresentation, AmountsAndCategoryTexts) {
    EXPECT_EQ(junk::sizeText(0), "—");
    EXPECT_EQ(junk::sizeText(-5), "—");
    EXPECT_EQ(junk::sizeText(1), "1\u00a0КБ");
    EXPECT_EQ(junk::title(JunkCategoryID::afterRemoval), "Осталось после удаления");
    EXPECT_EQ(junk::symbol(JunkCategoryID::systemCaches), "cylinder.split.1x2");
    EXPECT_EQ(junk::gradient(JunkCategoryID::xcode).light, QColor(114, 184, 255));
    EXPECT_EQ(junk::gradient(JunkCategoryID::xcode).dark, QColor(43, 102, 230));
    EXPECT_STREQ(junk::scanPlace(JunkCategoryID::brokenLoginItems), "~/Library/LaunchAgents");
    // Walks the engine's own list of categories, so a category added there without a symbol that
    // resolves to a file, or without a blurb, fails here. The raw value in the message tells which
    // one.
    for (JunkCategoryID id : engine::allJunkCategoryIDs) {
        EXPECT_FALSE(symbolFile(junk::symbol(id)).isEmpty()) << engine::rawValue(id);
        EXPECT_FALSE(junk::blurb(id).isEmpty());
    }
    for (const char* name : {"checkmark.shield", "sparkles", "lock.shield", "key",
                             "magnifyingglass", "chevron.down", "app.dashed"})
        EXPECT_FALSE(symbolFile(name).isEmpty()) << name;
}

// The category is given the group first, yet c with its 9 bytes leads, because rows run from the
// largest down. A row's id is the entry's id plus its depth: "/h/c" at the top level becomes
// "/h/c/0", and a child of the group ends in "/1". A group's id carries both its title and its
// path, which is why the title is set before any id is read.
TEST(JunkPresentation, RowsUnfoldExpandedGroupsOneLevelAndKeyByDepth) {
    JunkEntry a = item("/h/a", 3), b = item("/h/b", 2), c = item("/h/c", 9);
    JunkEntry g = JunkEntry{item("/h/g", 0)}.withChildren({a, b});
    g.title = "G";
    engine::JunkCategory category(JunkCategoryID::userCaches, {g, c});
    auto ids = [](const std::vector<junk::Row>& rows) {
        QStringList list;
        for (const junk::Row& row : rows) list << row.id();
        return list;
    };
    EXPECT_EQ(ids(junk::detailRows(category, {})), (QStringList{"/h/c/0", "group:G:/h/g/0"}));
    // The id of c is in the expanded set too, but c has no children, so it adds no rows. Only the
    // group unfolds, and its children follow it directly, the 3-byte one before the 2-byte one.
    EXPECT_EQ(ids(junk::detailRows(category, {g.id(), c.id()})),
              (QStringList{"/h/c/0", "group:G:/h/g/0", "/h/a/1", "/h/b/1"}));
    EXPECT_EQ(junk::checkInset(1) - junk::checkInset(0), 40);

    // The optional third value is the title of the group the hit was found in. With it the caption
    // reads category › group; without it the category stands alone.
    std::vector<JunkSearchHit> hits{{a, JunkCategoryID::userCaches, "G"},
                                    {c, JunkCategoryID::userLogs, std::nullopt}};
    std::vector<junk::Row> rows = junk::hitRows(hits);
    EXPECT_EQ(rows[0].caption, "Кэш программ › G");
    EXPECT_EQ(rows[1].caption, "Журналы программ");
}

// An entry with no bundle to show falls back to the icon of its own path: an app without a bundle,
// a vendor with no bundles and a plain file all end at "/h/e". One icon is drawn at 28, several at
// 20.
TEST(JunkPresentation, IconsByKindAndTitlesAndPills) {
    // The two lists run in parallel: the first size belongs to the first path. Comparing whole
    // lists also checks how many icons there are and in which order they come.
    struct Case {
        const char* name;
        JunkEntryKind kind;
        QStringList paths;
        QList<double> sizes;
    };
    // More bundles than a row has room for. Of these five the first three are used, and they come
    // back in reverse order: 3, 2, 1.
    const std::vector<std::string> five{"/A/1.app", "/A/2.app", "/A/3.app", "/A/4.app", "/A/5.app"};
    const Case cases[] = {
        {"app with a bundle",
         JunkEntryKind::app("x", "/Applications/X.app"),
         {"/Applications/X.app"},
         {28}},
        {"app without one", JunkEntryKind::app("x", std::nullopt), {"/h/e"}, {28}},
        {"vendor of one", JunkEntryKind::vendor("V", {"/A/1.app"}), {"/A/1.app"}, {28}},
        {"vendor of five",
         JunkEntryKind::vendor("V", five),
         {"/A/3.app", "/A/2.app", "/A/1.app"},
         {20, 20, 20}},
        {"vendor of none", JunkEntryKind::vendor("V", {}), {"/h/e"}, {28}},
        {"system", JunkEntryKind::system(), {"/System/Library/CoreServices/Finder.app"}, {28}},
        {"developer tools",
         JunkEntryKind::developerTools(),
         {"/System/Applications/Utilities/Terminal.app"},
         {28}},
        {"file", JunkEntryKind::file(), {"/h/e"}, {28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList paths;
        QList<double> sizes;
        // The path is given with a trailing slash, while the cases expect "/h/e" without it, so
        // the fallback icon's path must have the slash removed.
        for (const JunkRowIcon& icon : junk::entryIcons(item("/h/e/", 1, c.kind))) {
            paths << icon.path;
            sizes << icon.size;
        }
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(sizes, c.sizes);
    }
    // The kind alone does not change the title. A single developer tools item keeps its own name,
    // "t"; once it has children it is a group and takes the localized name of the whole set.
    JunkEntry tools = item("/h/t", 1, JunkEntryKind::developerTools());
    EXPECT_EQ(junk::rowTitle(tools), "t");
    EXPECT_EQ(junk::rowTitle(tools.withChildren({item("/h/t/x", 1)})), "Инструменты разработчика");
    // Without an owner note the pill's text is empty. Setting the note on the same entry is enough
    // to change the text, so the pill depends on that field and not on the entry's kind or size.
    JunkEntry shared = item("/h/s", 1);
    EXPECT_EQ(junk::notePill(shared).first, "");
    shared.ownerNote = engine::JunkOwnerNote::sharedComponent;
    EXPECT_EQ(junk::notePill(shared).first, "Общий компонент");
    shared.ownerNote = engine::JunkOwnerNote::olderVersion;
    EXPECT_EQ(junk::notePill(shared).first, "Старая версия");
}

// The delay must stop growing, or the last rows of a long list would appear long after the first.
// Cards 12 and 40 wait equally, about half a second; detail rows and search hits level off at
// 0.492 and 0.33. The comparisons with a tolerance allow for rounding in the floating-point sums.
TEST(JunkPresentation, StaggerDelaysStopGrowing) {
    EXPECT_DOUBLE_EQ(junk::cardDelay(0), 0.08);
    EXPECT_DOUBLE_EQ(junk::cardDelay(12), junk::cardDelay(40));
    EXPECT_NEAR(junk::cardDelay(12), 0.5, 1e-9);
    EXPECT_NEAR(junk::detailRowDelay(99), 0.492, 1e-9);
    EXPECT_NEAR(junk::hitRowDelay(99), 0.33, 1e-9);
}

// Covers the edges of the texts: zero amounts turn into a dash inside a sentence, and an empty
// string from the banner or the note means there is nothing to say. The search text keeps its
// surrounding spaces, since it is quoted as typed.
TEST(JunkPresentation, TextsWithTheirAmounts) {
    EXPECT_EQ(junk::detailCounts(1, 3, 0), "1 из 3 выбрано · —");
    EXPECT_EQ(junk::searchSummary("  acme ", 0, 0), "«  acme » · найдено 0 · —");
    // The search text is the user's: its own placeholders stay as typed.
    for (const char* typed : {"%2", "%1%3", "50%", "%L1"})
        EXPECT_EQ(junk::searchSummary(typed, 3, 0),
                  QStringLiteral("«%1» · найдено 3 · —").replace("%1", typed))
            << typed;
    EXPECT_EQ(junk::confirmTitle(0), "Очистить —?");
    EXPECT_EQ(junk::removalNote(engine::RemovalMode::trash), "Файлы будут перемещены в Корзину.");
    EXPECT_EQ(junk::removalNote(engine::RemovalMode::deletion), "Файлы будут удалены без Корзины.");
    EXPECT_EQ(junk::helperBanner(0), "");
    EXPECT_EQ(junk::helperBanner(2),
              "Системных объектов без помощника не удалить: 2. Они будут пропущены.");
    EXPECT_EQ(junk::doneNote({}), "");
    EXPECT_EQ(junk::doneNote({"Alpha", "Zeta"}), "Пропущено, программы были открыты: Alpha, Zeta");
    // Past six names the rest are counted.
    std::vector<std::string> many;
    // Forty names give six shown and 40 − 6 = 34 counted, so a long list cannot stretch the line
    // without limit.
    for (int i = 1; i <= 40; ++i) many.push_back("A" + std::to_string(i));
    EXPECT_EQ(junk::doneNote(many),
              "Пропущено, программы были открыты: A1, A2, A3, A4, A5, A6 и ещё 34");
    // Exactly six is the boundary: every name is shown, and no "и ещё 0" may follow the last one.
    many.resize(6);
    EXPECT_TRUE(junk::doneNote(many).endsWith("A5, A6"));
}

// Russian has three forms here, chosen by the last digits and not by size: 1 and 21 share one, 2
// and 23 another, 0, 5 and 11 the third. 11 ends in 1 but still takes the third form, the case a
// rule based on the last digit alone would get wrong. English needs just two.
TEST(JunkPresentation, TheRemovedCountsLabelTakesThePluralFormOfItsNumber) {
    struct Case {
        const char* language;
        std::int64_t count;
        const char* label;
    } cases[] = {
        {"ru", 0, "объектов удалено"}, {"ru", 1, "объект удалён"},     {"ru", 2, "объекта удалено"},
        {"ru", 5, "объектов удалено"}, {"ru", 11, "объектов удалено"}, {"ru", 21, "объект удалён"},
        {"ru", 23, "объекта удалено"}, {"en", 1, "item removed"},      {"en", 23, "items removed"},
    };
    for (const Case& c : cases) {
        // The label is asked for while this object is alive, so it comes out in the language of
        // the case. The load is asserted first, because with no translation loaded a wrong label
        // would tell nothing about the plural rule.
        InterfaceTranslations translations(c.language);
        ASSERT_TRUE(translations.loaded()) << c.language;
        EXPECT_EQ(junk::removedLabel(c.count), QString::fromUtf8(c.label))
            << c.language << " " << c.count;
    }
    // The other tests run in Russian.
    InterfaceTranslations russian("ru");
}

// The button is decided from the whole list of apps. If nobody has been asked, it offers to close
// them; while they are all closing, it is disabled; as soon as one is still open after being
// asked, it becomes a forced quit, enabled again and with a tooltip to explain it.
TEST(JunkPresentation, TheQuitButtonAsksThenWaitsThenForces) {
    JunkWaitingApp one{"a", "A", std::nullopt, {}, false, false};
    JunkWaitingApp two{"b", "B", std::nullopt, {}, false, false};
    struct Case {
        const char* name;
        std::vector<JunkWaitingApp> apps;
        const char* title;
        bool enabled;
        bool tooltip;
    };
    // Takes the app by value and returns the changed copy, so one and two stay unasked and can be
    // reused in each case below.
    auto closing = [](JunkWaitingApp app) {
        app.closing = true;
        return app;
    };
    // An app counts as still open only after it was asked to close, so both flags are set, as in
    // the state the panel would meet.
    auto stillOpen = [&](JunkWaitingApp app) {
        app = closing(app);
        app.stillOpen = true;
        return app;
    };
    // In the third case one app is merely closing and the other is stuck, and the stuck one
    // decides. The last case has no apps at all: there is nothing to close, so the button keeps
    // its first title but is disabled.
    const Case cases[] = {
        {"none asked", {one, two}, "Закрыть сейчас", true, false},
        {"all closing", {closing(one), closing(two)}, "Закрыть сейчас", false, false},
        {"one still open", {closing(one), stillOpen(two)}, "Завершить принудительно", true, true},
        {"nobody", {}, "Закрыть сейчас", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        junk::QuitButton button = junk::quitButton(c.apps);
        EXPECT_EQ(button.title, c.title);
        EXPECT_EQ(button.enabled, c.enabled);
        EXPECT_EQ(!button.tooltip.isEmpty(), c.tooltip);
    }
    // Checked from the weakest state to the strongest. The last app has both flags set, so being
    // still open has to be looked at before closing, or the row would go on saying that it is
    // closing.
    EXPECT_EQ(junk::waitingStatus(one), "");
    EXPECT_EQ(junk::waitingStatus(closing(one)), "Закрывается…");
    EXPECT_EQ(junk::waitingStatus(stillOpen(one)), "Не закрылась — закройте её вручную");
}

// Gives the screen tests a suite name of their own on top of the shared fixture, as TEST_F takes
// the suite's name from the class.
class JunkScreens : public JunkFixture {};

// While scanning, the amount is what has been found, never below one byte, so it starts at 1 КБ
// and not at a dash. While cleaning, it is the planned size times the progress: 4000 × 0 gives a
// dash, and 4000 × 0.5 = 2000 bytes gives 2 КБ.
TEST_F(JunkScreens, TheProgressAmountFollowsThePhase) {
    JunkEntry log = leaf("Library/Logs/a.log", 4000);
    scan.result = {{JunkCategoryID::userLogs, {log}}};
    // Keeps the scan from finishing, so that the scanning phase can be looked at before any
    // finding arrives. It is released below, and the test then waits for the results.
    scan.hold();
    junk().scanTapped();
    EXPECT_EQ(junk::progressAmount(junk()), "1\u00a0КБ");  // nothing found yet: one byte
    scan.release();
    runUntil([&] { return junk().currentPhase() == JunkModel::Phase::results; });
    junk().requestClean();
    junk().startCleaning();
    EXPECT_EQ(junk::progressAmount(junk()), "—");  // the clean's start
    junk().setCleaningProgress(0.5);
    EXPECT_EQ(junk::progressAmount(junk()), "2\u00a0КБ");
}

// A card's counts are grouped as the interface language writes numbers.
TEST_F(JunkScreens, TheCardsGroupTheirCounts) {
    std::vector<JunkEntry> logs;
    // The count has to pass a thousand for a separator to appear at all. The expected texts hold a
    // non-breaking space as that separator, so a number cannot be split across two lines.
    for (int i = 0; i < 1200; ++i)
        logs.push_back(leaf("Library/Logs/" + std::to_string(i) + ".log", 10));
    scan.result = {{JunkCategoryID::userLogs, logs}};
    scanToResults();
    JunkResultsScreen results;
    results.setModel(&junk());
    ASSERT_EQ(results.cards()->rows().size(), 1u);
    EXPECT_TRUE(results.cards()->rows()[0].subtitle.endsWith(" из 1\u00a0200 выбрано"))
        << results.cards()->rows()[0].subtitle.toStdString();
    // Every title ends in .log, so the search keeps all 1200 and the card changes from its
    // selection count to the number of matches, grouped in the same way.
    junk().setSearch(".log");
    ASSERT_EQ(results.cards()->rows().size(), 1u);
    EXPECT_EQ(results.cards()->rows()[0].subtitle, "Совпадений: 1\u00a0200");
    EXPECT_EQ(junk::helperBanner(2'000),
              "Системных объектов без помощника не удалить: 2\u00a0000. Они будут пропущены.");
}

// One screen stays attached to the model throughout, and each step changes the model and reads the
// screen again with no refresh in between. So the test also shows that the cards, the pane and the
// buttons follow the model by themselves.
TEST_F(JunkScreens, CardsDuringASearchAndTheConfirmLines) {
    JunkEntry a = leaf("Library/Caches/Acme", 500);
    JunkEntry b = leaf("Library/Logs/beta.log", 50);
    JunkEntry c = leaf("Library/Logs/acme.log", 0);
    // The sizes are chosen for the end of the test: a has 500 bytes, b 50, and c is an empty file
    // that can be checked but adds nothing to the amount.
    scan.result = {{JunkCategoryID::userCaches, {a}}, {JunkCategoryID::userLogs, {b, c}}};
    scanToResults();
    JunkResultsScreen results;
    results.setModel(&junk());
    auto cardKeys = [&] {
        QStringList keys;
        for (const JunkCardRow& row : results.cards()->rows()) keys << row.key;
        return keys;
    };
    EXPECT_EQ(cardKeys(), (QStringList{"userCaches", "userLogs"}));
    EXPECT_EQ(results.pane(), "detail");
    // Only beta.log matches. The caches card, with no match, disappears instead of staying with a
    // zero, and the pane changes from the detail to the search hits.
    junk().setSearch("beta");
    EXPECT_EQ(cardKeys(), QStringList{"userLogs"});
    EXPECT_EQ(results.cards()->rows()[0].subtitle, "Совпадений: 1");
    EXPECT_EQ(results.pane(), "search");
    // With no match at all there are no cards left and nothing to select, so the button is
    // disabled and its title carries no amount.
    junk().setSearch("zzz");
    EXPECT_TRUE(cardKeys().isEmpty());
    EXPECT_FALSE(results.selectFoundEnabled());
    EXPECT_EQ(results.selectFoundTitle(), "Выбрать найденное");
    junk().setSearch("");
    EXPECT_EQ(cardKeys(), (QStringList{"userCaches", "userLogs"}));
    // Tapping a card moves the model's focus, and the detail counts follow it: both logs are
    // checked, 50 + 0 bytes, which rounds up to 1 КБ.
    results.tapCard("userLogs");
    EXPECT_EQ(junk().focusedCategory(), JunkCategoryID::userLogs);
    EXPECT_EQ(results.detailCounts(), "2 из 2 выбрано · 1\u00a0КБ");

    // Unchecks b, which leaves the empty file as the one checked log. The card's size must still
    // be drawn at full opacity, because that depends on something being checked and not on the
    // checked bytes, which are now zero.
    junk().toggle({b});
    EXPECT_EQ(results.cards()->rows()[1].sizeColor.alphaF(), 1.0);  // c on
    junk().requestClean();
    JunkConfirmSheet sheet;
    sheet.setModel(&junk());
    // What is left to clean is 500 bytes from a and 0 from c, shown as 1 КБ.
    EXPECT_EQ(sheet.title(), "Очистить 1\u00a0КБ?");
    ASSERT_EQ(sheet.lines().size(), 1);  // the logs plan only an empty file
    EXPECT_EQ(sheet.lines()[0].value<JunkConfirmLine>().title, "Кэш программ");
    EXPECT_EQ(sheet.helperBanner(), "");
}

// A group's children of one size stand by title as the findings do, at every depth.
TEST(JunkListOrder, AGroupsChildrenOfOneSizeGoByTitle) {
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        // Names are sorted by the rules of a language, and this object sets that language for one
        // pass of the loop.
        lumora::testing::SortLanguage language(c.locale);
        std::vector<JunkEntry> children;
        // All of one size, so that the size cannot decide and the title must.
        for (const std::string& name : lumora::testing::namesAsFound())
            children.push_back(item("/c/Acme/" + name, 5));
        // Made from the children before it joins them, so it does not contain itself. It weighs as
        // much as its children together, more than any single sibling of 5 bytes, and therefore
        // comes first in the expected list.
        JunkEntry inner = item("/c/Acme/Inner", 0).withChildren(children);
        children.push_back(inner);
        std::vector<engine::JunkCategory> categories{
            {JunkCategoryID::leftovers, {item("/c/Acme", 0).withChildren(children)}}};
        junk::orderForList(categories);
        auto titles = [](const std::vector<JunkEntry>& entries) {
            std::vector<std::string> out;
            for (const JunkEntry& e : entries) out.push_back(e.title);
            return out;
        };
        const std::vector<JunkEntry>& ordered = categories[0].entries[0].children;
        std::vector<std::string> expected{"Inner"};
        expected.insert(expected.end(), c.ordered.begin(), c.ordered.end());
        EXPECT_EQ(titles(ordered), expected);
        // Looks one level further down, inside Inner, which was given the same unsorted names.
        // Sorting just the direct children of a category's groups would pass the check above and
        // fail here.
        EXPECT_EQ(titles(ordered[0].children), c.ordered);
    }
}

// Findings of one size stand by title in the order every list shows names, whatever order the
// scan found them in: in a category's list, and among the search hits of several categories.
TEST_F(JunkScreens, FindingsOfOneSizeAreListedByTitle) {
    // Made once and kept over all the languages, so every new scan has to replace the rows of the
    // one before it on the same screen.
    JunkResultsScreen results;
    results.setModel(&junk());
    auto titles = [&] {
        std::vector<std::string> out;
        for (const JunkEntryRow& row : results.rows()->rows())
            out.push_back(row.title.toStdString());
        return out;
    };
    const std::vector<std::string> found = lumora::testing::namesAsFound();
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        lumora::testing::SortLanguage language(c.locale);
        std::vector<JunkEntry> caches, logs;
        std::set<std::string> inLogs;
        // Deals the names out in turn, even positions to the caches and odd ones to the logs.
        // Neither category then holds the full list, and a search that listed hits one category
        // after the other would not give the expected order.
        for (std::size_t i = 0; i < found.size(); ++i) {
            const bool log = i % 2 == 1;
            (log ? logs : caches)
                .push_back(leaf((log ? "Library/Logs/" : "Library/Caches/") + found[i], 70));
            if (log) inLogs.insert(found[i]);
        }
        scan.result = {{JunkCategoryID::userCaches, caches}, {JunkCategoryID::userLogs, logs}};
        junk().reset();
        scanToResults();
        results.tapCard("userLogs");
        std::vector<std::string> expected;
        // The expected order for the logs is the full order with the other names left out; copying
        // keeps the relative order, so no sorting is repeated in the test.
        std::copy_if(c.ordered.begin(), c.ordered.end(), std::back_inserter(expected),
                     [&](const std::string& name) { return inLogs.contains(name); });
        EXPECT_EQ(titles(), expected);
        // Matches every finding through its path, since each lies under Library; the lower-case
        // query shows that case is ignored. The hits must be merged into one order by title across
        // both categories.
        junk().setSearch("library");
        EXPECT_EQ(titles(), c.ordered);
        // Cleared so that the next language starts from the category's own list and not from the
        // hits.
        junk().setSearch("");
    }
}

// A scan that found nothing says so where the detail would be, and offers nothing to select;
// with findings, or while a search shows its own word, there is no such line.
TEST_F(JunkScreens, NothingFoundSaysSoAndOffersNothingToSelect) {
    JunkResultsScreen results;
    results.setModel(&junk());
    scan.result = {};
    scanToResults();
    // An empty pane name means neither the detail nor the search hits are shown, which leaves the
    // place free for the line about nothing being found.
    EXPECT_EQ(results.pane(), "");
    EXPECT_EQ(results.emptyTitle(), "Мусор не найден");
    EXPECT_FALSE(results.toggleAllEnabled());
    junk().setSearch("zzz");
    EXPECT_EQ(results.emptyTitle(), "");

    junk().reset();
    scan.result = {{JunkCategoryID::userLogs, {leaf("Library/Logs/a.log", 40)}}};
    scanToResults();
    EXPECT_EQ(results.emptyTitle(), "");
    EXPECT_TRUE(results.toggleAllEnabled());
}

// A clean that freed nothing (its only item gone before it) says so in words on the done screen,
// not with a dash where the amount would stand.
TEST_F(JunkScreens, ADoneScreenThatFreedNothingSaysSo) {
    JunkEntry gone = leaf("Library/Logs/gone.log", 4000);
    scan.result = {{JunkCategoryID::userLogs, {gone}}};
    scanToResults();
    // Removed after the scan, so the model still lists the file and plans to clean it; the clean
    // is the first to meet its absence.
    std::filesystem::remove(gone.url);
    cleanThrough();
    // These two conditions are what the rest relies on: the report is read through an optional,
    // which must hold a value, and with any bytes freed the texts below would be different.
    ASSERT_EQ(junk().currentPhase(), JunkModel::Phase::done);
    ASSERT_EQ(junk().report()->removedBytes, 0);
    JunkSectionScreen screen;
    screen.setModel(&junk());
    EXPECT_EQ(done::freedText(screen.freed()), "Место на диске не освободилось");
    EXPECT_EQ(done::freedLine(screen.freed()), "Место на диске не освободилось");
}

// An item removed outside the program before the clean came to it is neither skipped nor a
// failure: the done screen says it apart, under what was freed.
TEST_F(JunkScreens, AnItemGoneBeforeTheCleanIsNeitherSkippedNorAFailure) {
    JunkEntry gone = leaf("Library/Logs/gone.log", 4000);
    JunkEntry kept = leaf("Library/Logs/kept.log", 3000);
    scan.result = {{JunkCategoryID::userLogs, {gone, kept}}};
    scanToResults();
    // One of the two planned files disappears between the scan and the clean, so the clean has
    // both a real removal and a missing item to account for.
    std::filesystem::remove(gone.url);
    cleanThrough();
    ASSERT_EQ(junk().currentPhase(), JunkModel::Phase::done);
    JunkSectionScreen screen;
    screen.setModel(&junk());
    const QVariantList stats = screen.stats();
    // The size is asserted before the list is indexed. The missing file raises neither the removed
    // count, which is 1 for kept.log, nor the skipped count; it appears in the note alone.
    ASSERT_EQ(stats.size(), 3);
    EXPECT_EQ(stats[1].value<DoneStat>().value, "1");  // removed
    EXPECT_EQ(stats[2].value<DoneStat>().value, "0");  // skipped
    EXPECT_TRUE(screen.failures().isEmpty());
    EXPECT_EQ(screen.note(), "Уже удалено ранее: 1");
}

// A log replaced outside the program after the scan, by a folder of its name holding files or by
// another file, is not what the scan found: it is left where it is, and the done screen counts it
// apart, neither freed nor skipped; it leaves the list, for the next scan to find it as it is.
// A cache folder whose contents changed meanwhile is still the folder found, and goes whole.
TEST_F(JunkScreens, AnItemReplacedSinceTheScanIsLeftAndCountedApart) {
    using lumora::testing::MacTree;
    for (bool byFolder : {true, false}) {
        SCOPED_TRACE(byFolder ? "by a folder" : "by another file");
        // A separate case for each way of replacing, so the second pass starts with its own files,
        // model and scan.
        JunkCase t;
        JunkEntry log = t.leaf("Library/Logs/tool.log", 4000);
        JunkEntry cache = t.leaf("Library/Caches/com.example/blob", 3000);
        // The leaf call creates a file inside the folder, but the finding should be the folder
        // itself, so the entry is pointed one level up.
        cache.url = t.mac.path(MacTree::home, "Library/Caches/com.example");
        // Records what stands at each path before anything is changed, as the scan's own findings
        // would. The clean can then tell a replaced item from the one listed, even though the path
        // is the same.
        for (JunkEntry* e : {&log, &cache}) e->listed = platform::ItemIdentity::at(e->url);
        t.scan.result = {{JunkCategoryID::userLogs, {log}}, {JunkCategoryID::userCaches, {cache}}};
        t.scanToResults();
        // Adds to the cache folder without replacing it. Its contents differ from what was listed,
        // but it is still the same folder, so it must be removed together with the new file.
        t.mac.file(MacTree::home, "Library/Caches/com.example/new-blob", 5000);
        if (byFolder) {
            std::filesystem::remove(log.url);
            t.mac.file(MacTree::home, "Library/Logs/tool.log/current.log", 6000)
                .file(MacTree::home, "Library/Logs/tool.log/note.txt", 10);
        } else {
            // The new file is written while the old log still exists, so they are certainly two
            // different files. The rename then puts it in the log's place in one step, and the
            // path is never empty.
            t.mac.file(MacTree::home, "Library/Logs/other.log", 6000);
            std::filesystem::rename(t.mac.path(MacTree::home, "Library/Logs/other.log"), log.url);
        }
        t.cleanThrough();
        ASSERT_EQ(t.junk().currentPhase(), JunkModel::Phase::done);
        // The path still exists whichever way the log was replaced, and the cache folder is gone.
        // Together these show that the check is made for each item and does not stop the whole
        // clean.
        EXPECT_TRUE(std::filesystem::exists(log.url));
        EXPECT_FALSE(std::filesystem::exists(cache.url));
        JunkSectionScreen screen;
        screen.setModel(&t.junk());
        const QVariantList stats = screen.stats();
        ASSERT_EQ(stats.size(), 3);
        EXPECT_EQ(stats[1].value<DoneStat>().value, "1");  // removed: the cache
        EXPECT_EQ(stats[2].value<DoneStat>().value, "0");  // skipped
        EXPECT_TRUE(screen.failures().isEmpty());
        EXPECT_EQ(screen.note(), "Изменилось после составления списка: 1");
    }
}

// An item the helper removes is named on the panel while the helper takes it, so the
// administrator's prompt that follows is announced; while it cannot, the banner says it stays.
TEST_F(JunkScreens, TheConfirmPanelNamesTheItemsTheHelperWillRemove) {
    JunkEntry own = leaf("Library/Logs/own.log", 50);
    JunkEntry system = leaf("Library/Logs/system.log", 60);
    // Marks one of the two logs as needing the helper, while the other can be removed directly;
    // the panel must name the first and leave the second out.
    system.needsPrivileges = true;
    scan.result = {{JunkCategoryID::systemLogs, {own, system}}};
    scanToResults();
    junk().requestClean();
    JunkConfirmSheet sheet;
    sheet.setModel(&junk());
    EXPECT_NE(sheet.helperBanner(), "");
    EXPECT_TRUE(sheet.adminPaths().isEmpty());
    // The sheet is already open when the helper becomes available. After the sync the banner must
    // disappear and the path must appear on that same sheet, without setting the model again.
    helperService->setState(HelperService::State::enabled);
    syncHelper();
    EXPECT_EQ(sheet.helperBanner(), "");
    EXPECT_EQ(sheet.adminPaths(), QStringList{QString::fromStdString(system.url)});
}

// "Показать в папке" on a group shows all of its leaves in one request, however many and in
// whichever folders; on a leaf, that leaf alone.
TEST_F(JunkScreens, RevealingARowAsksTheFileManagerOnceForAllItsLeaves) {
    std::vector<JunkEntry> leaves;
    for (int i = 0; i < 40; ++i)
        leaves.push_back(leaf("Library/Caches/Acme/part" + std::to_string(i), 10));
    // One leaf lies in a different folder from the other forty, so a request made per folder would
    // show up as more than one.
    leaves.push_back(leaf("Library/Logs/acme.log", 10));
    scan.result = {{JunkCategoryID::userCaches, {group("Acme", leaves)}}};
    scanToResults();
    JunkResultsScreen results;
    results.setModel(&junk());
    results.tapCard("userCaches");
    ASSERT_GE(results.rows()->rows().size(), 1);
    // The group is not expanded, so it is the first row. Its key is taken from the screen, as a
    // click on the row would do.
    const QString groupKey = results.rows()->rows()[0].key;
    // Drops whatever was asked for earlier, so the count below concerns this one request.
    workspace.asked.clear();
    results.revealRow(groupKey);
    ASSERT_EQ(workspace.asked.size(), 1u);
    // The leaves as the group lists them: of one size, so by title, acme.log first.
    std::string expected = "reveal " + leaves.back().url;
    // The parts are expected in the order they were created, with part2 before part10, so digits
    // within titles are compared as numbers and not character by character.
    for (std::size_t i = 0; i + 1 < leaves.size(); ++i) expected += " " + leaves[i].url;
    EXPECT_EQ(workspace.asked[0], expected);
}

}  // namespace
}  // namespace lumora::app::testing
