// What the views show: the texts with their values, and the results screen's decisions.
#include "LargeFilesFixture.h"
#include "app/kit/screens/ScreenRows.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/sections/largefiles/LargeFilesResultsScreen.h"
#include "app/sections/largefiles/LargeFilesScreen.h"
#include "app/shell/window/InterfaceTranslations.h"

namespace lumora::app::testing {
namespace {

using namespace largefiles;
using Case = LargeFilesFilter::Case;

// Used space is total minus available, and the fraction is used over total: 500 GB with 200 GB
// free gives 300 GB and 0.6, 64 GB with 16 GB free gives 48 GB and 0.75. Of these rows, just the
// startup volume's names its free space as well.
TEST(LargeFilesTexts, PlaceRows) {
    struct Row {
        const char* name;
        engine::Volume volume;
        QString usage;
        double fraction;
    };
    // Twice as much free as there is in all, so used space would come out at minus 1 GB; the line
    // shows a dash and the fraction is 0 instead.
    engine::Volume overfull = volume("/media/x", "X", false, 1'000'000'000, 2'000'000'000);
    for (const Row& row : std::vector<Row>{
             {"startup", volume("/", "Диск", true, 500'000'000'000, 200'000'000'000),
              "Занято 300\u00a0ГБ · свободно 200\u00a0ГБ", 0.6},
             {"other", volume("/media/usb", "USB", false, 64'000'000'000, 16'000'000'000),
              "Занято 48\u00a0ГБ", 0.75},
             {"no capacity", volume("/media/y", "Y", false, 0, 0), "Занято —", 0},
             {"more free than total", overfull, "Занято —", 0}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(usageLine(row.volume), row.usage);
        // A volume of zero capacity must give 0 here, not the result of a division by its total.
        EXPECT_DOUBLE_EQ(usageFraction(row.volume), row.fraction);
    }
    EXPECT_EQ(sizeText(0), "—");
}

TEST(LargeFilesTexts, SummaryScopeAndActionBar) {
    const std::vector<engine::Volume> places{volume("/", "Диск", true),
                                             volume("/media/usb", "USB", false),
                                             volume("/srv/x", "x", false)};
    // The selection holds ids and the text holds names: the startup volume comes first although it
    // is written second here, and the unselected USB is left out.
    EXPECT_EQ(scopeText(places, {"/srv/x", "/"}), "Диск, x");
    EXPECT_EQ(summary(3, 150'000'000, scopeText(places, {"/"})), "Файлов: 3 · 150\u00a0МБ · Диск");
    // No files and no places: the size turns into a dash, and the scope is empty after its
    // separator.
    EXPECT_EQ(summary(0, 0, scopeText(places, {})), "Файлов: 0 · — · ");
    EXPECT_EQ(caption(0), "Ничего не выбрано");
    EXPECT_EQ(caption(4), "Выбрано файлов: 4");
    EXPECT_EQ(actionTitle(true), "Удалить");
    EXPECT_EQ(actionTitle(false), "В Корзину");
    // Zero progress is a single space, unlike the dash that sizeText gives for zero.
    EXPECT_EQ(progressAmount(0), " ");
    EXPECT_EQ(progressAmount(60'000'000), "60\u00a0МБ");
    EXPECT_DOUBLE_EQ(rowDelay(0), 0.08);
    // The delay grows by 0.028 a row up to row 14, where it is 0.08 + 0.392 = 0.472. Row 40 waits
    // no longer than that; uncapped it would wait 1.2.
    EXPECT_DOUBLE_EQ(rowDelay(14), 0.08 + 0.028 * 14);
    EXPECT_DOUBLE_EQ(rowDelay(40), rowDelay(14));
}

TEST(LargeFilesTexts, NotAnswering) {
    EXPECT_EQ(notAnsweringText({}), "");
    EXPECT_EQ(notAnsweringText({"~/Uzak"}), "Диск не отвечает, пропущено: ~/Uzak");
}

// The skipped places are set apart, and the offer's size joined to its unit, as the interface
// language writes them.
TEST(LargeFilesTexts, SeparatorsAndSizesInTheInterfaceLanguage) {
    // The offer column holds just the start of the text, as far as the size and what joins it to
    // the sentence; the rest of the sentence is not compared.
    const struct {
        const char* language;
        const char* skipped;
        const char* offer;
    } cases[] = {
        {"ru", "Диск не отвечает, пропущено: ~/Uzak, Rapor-bağ.pdf", "a, b — 41\u00a0МБ будет"},
        {"de", "Volume antwortet nicht, übersprungen: ~/Uzak, Rapor-bağ.pdf",
         "a, b – 41\u00a0MB wird"},
        {"ja", "ディスクが応答しないためスキップ：~/Uzak、Rapor-bağ.pdf", "a、b — 41\u00a0MB "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Lives for one turn of the loop, so each language's object is gone before the next one is
        // made.
        InterfaceTranslations translations(c.language);
        EXPECT_EQ(notAnsweringText({"~/Uzak", "Rapor-bağ.pdf"}), QString::fromUtf8(c.skipped));
        // The count equals the number of names given, so no "and more" part comes between the
        // names and the dash.
        const QString offer = offerBody({"a", "b"}, 2, 41'000'000);
        EXPECT_TRUE(offer.startsWith(QString::fromUtf8(c.offer))) << offer.toStdString();
    }
    InterfaceTranslations russian("ru");  // the other tests run in Russian
}

TEST(LargeFilesTexts, ConfirmPanel) {
    // The flag is true for deletion for good and false for a move to the Trash, here as in
    // confirmBody.
    EXPECT_EQ(confirmTitle(3, false), "Переместить в Корзину файлы: 3?");
    EXPECT_EQ(confirmTitle(1, true), "Удалить файлы навсегда: 1?");
    // Counts are grouped as the interface language writes numbers.
    EXPECT_EQ(confirmTitle(300'000, true), "Удалить файлы навсегда: 300\u00a0000?");
    EXPECT_EQ(confirmTitle(300'000, false), "Переместить в Корзину файлы: 300\u00a0000?");
    EXPECT_EQ(caption(300'000), "Выбрано файлов: 300\u00a0000");
    EXPECT_TRUE(helperWarning(2'000).startsWith("Без помощника не удалить файлов: 2\u00a0000."));
    const QStringList first(3, QStringLiteral("a"));
    // Three names are given out of 1,003 files, so the text counts the other 1,000, while the
    // title below counts all 1,003.
    EXPECT_TRUE(offerBody(first, 1'003, 0).startsWith("a, a, a и ещё 1\u00a0000 — "))
        << offerBody(first, 1'003, 0).toStdString();
    EXPECT_EQ(offerTitle(first, 1'003), "Удалить файлы навсегда: 1\u00a0003?");
    EXPECT_EQ(confirmBody(2'500'000'000, false),
              "Место (2,5\u00a0ГБ) освободится, когда вы очистите Корзину.");
    // A size of zero is written as sizeText writes it, so the sentence then opens with the dash.
    EXPECT_EQ(confirmBody(0, true), "— будет удалено без возможности восстановления.");
    // With no file that needs the helper there is no warning at all, not one with a zero in it.
    EXPECT_TRUE(helperWarning(0).isEmpty());
    EXPECT_EQ(
        helperWarning(2),
        "Без помощника не удалить файлов: 2. Они останутся на месте; установить помощник можно "
        "в Настройках.");
}

TEST(LargeFilesTexts, EveryFilterIsListedOnceUnderItsGroup) {
    std::vector<QString> titles;
    std::vector<LargeFilesFilter> listed;
    for (const FilterGroup& group : filterGroups()) {
        // A group without a title is recorded as a dash, so that its place among the others is
        // compared too.
        titles.push_back(group.title.value_or("—"));
        for (const FilterItem& item : group.items) listed.push_back(item.filter);
    }
    EXPECT_EQ(titles, (std::vector<QString>{"—", "По типу", "По размеру", "По дате открытия"}));
    // Compared as a whole sequence: a filter that is missing, repeated or out of the order of
    // allCases fails, so a new case has to be given its place in a group as well.
    EXPECT_EQ(listed, (std::vector<LargeFilesFilter>(LargeFilesFilter::allCases().begin(),
                                                     LargeFilesFilter::allCases().end())));
    EXPECT_EQ(filterTitle(LargeFilesFilter::of(engine::FileKind::archive)), "Архивы");
    EXPECT_EQ(filterTitle(Case::medium), "Средние · 100 МБ–1 ГБ");
    EXPECT_EQ(filterTitle(Case::olderThanMonth), "Больше месяца назад");
}

class Screens : public LargeFilesFixture {
  protected:
    // Only builds the file and starts no scan. It lies under the home folder, so its row's folder
    // is shortened to "~/Movies", and it has no last-opened date.
    engine::LargeFile found(const std::string& name, std::int64_t size) {
        engine::LargeFile f;
        f.url = mac.homeFolder() + "/Movies/" + name;
        f.size = size;
        f.kind = engine::FileKind::movie;
        return f;
    }
};

TEST_F(Screens, TheCardShowsTheWalkNotTheEmptyStateWhileNothingIsListedYet) {
    sandbox = Sandbox{mac.homeFolder(), mac.root()};
    LargeFilesResultsScreen results;
    results.setModel(&large());
    // The quick pass brings no files and the walk is still going, so an empty list does not yet
    // mean that nothing was found.
    scanToResults();
    EXPECT_EQ(results.content(), "walking");
    EXPECT_TRUE(results.refining());
    passes.deep = {found("late.mov", 70'000'000)};
    finishWalk();
    EXPECT_EQ(results.content(), "list");
    ASSERT_EQ(results.rows()->count(), 1);
    const LargeFileRow row = results.rows()->row(0);
    EXPECT_EQ(row.objectId, "largeFiles.file.late.mov");
    EXPECT_EQ(row.folder, "~/Movies");
    EXPECT_EQ(row.lastOpened, "");
    // Its icon by its name: the file, maybe on a mount that stopped answering, is not looked at.
    EXPECT_EQ(row.icon, "image://fileicon/generic%3Adocument.mov");

    // The 70 MB file is below this filter's 1 GB. The walk has ended by now, so an empty list
    // reads "empty" and no longer "walking".
    results.selectFilter("huge");
    EXPECT_EQ(results.content(), "empty");
    EXPECT_EQ(results.title(), "Огромные · от 1 ГБ");
    EXPECT_EQ(results.summary(), "Файлов: 0 · — · Macintosh HD");
    // A list with no rows does not count as ticked whole, so the button still offers to tick.
    EXPECT_EQ(results.toggleAllTitle(), "Выбрать все");
    EXPECT_FALSE(results.actionEnabled());
}

// The walk's skipped places, as the list shows paths, from its end until the next scan starts.
TEST_F(Screens, ThePlacesTheWalkSkippedAsNotAnsweringAreNamed) {
    sandbox = Sandbox{mac.homeFolder(), mac.root()};
    LargeFilesResultsScreen results;
    results.setModel(&large());
    passes.notAnswering = {mac.homeFolder() + "/Belgeler/Uzak", "/media/al/NAS"};
    scanToResults();
    // The walk has places to report, but they are not shown while it is still running.
    EXPECT_EQ(results.notAnswering(), "");
    int changes = 0;
    // Connected before the walk ends, so that the screen is seen to announce the new text. How
    // often it does so is left open.
    QObject::connect(&results, &LargeFilesResultsScreen::changed, [&changes] { ++changes; });
    finishWalk();
    EXPECT_GT(changes, 0);
    // The places come in another order than the walk gave them, and only the one under the home
    // folder is shortened.
    EXPECT_EQ(results.notAnswering(),
              "Диск не отвечает, пропущено: /media/al/NAS, ~/Belgeler/Uzak");
    EXPECT_EQ(results.content(), "empty");

    passes.notAnswering = {};
    // The text has to be gone once the next scan reaches its results, before that scan's own walk
    // ends, and stay empty when that walk skips nothing.
    large().resetToIntro();
    scanToResults();
    EXPECT_EQ(results.notAnswering(), "");
    finishWalk();
    EXPECT_EQ(results.notAnswering(), "");
}

TEST_F(Screens, TickAllTitleActionBarAndSidebarFollowTheModel) {
    LargeFilesResultsScreen results;
    results.setModel(&large());
    passes.quick = {found("a.mov", 300'000'000), found("b.mov", 200'000'000)};
    scanToResults();
    const LargeFilesFilterRow* movies = results.filters()->row("movie");
    ASSERT_TRUE(movies);
    // 300 MB and 200 MB, both movies; a kind without files shows the dash instead of a size.
    EXPECT_EQ(movies->size, "500\u00a0МБ");
    EXPECT_EQ(results.filters()->row("image")->size, "—");
    EXPECT_TRUE(results.filters()->row("all")->selected);
    // Headers are rows of the same list as the filters, told apart by their flag, and show the
    // group's title in capitals.
    EXPECT_EQ(results.filters()->row("header.2")->title, "ПО ТИПУ");
    EXPECT_TRUE(results.filters()->row("header.2")->header);

    results.toggleAll();
    EXPECT_EQ(results.toggleAllTitle(), "Снять все");
    EXPECT_EQ(results.caption(), "Выбрано файлов: 2");
    EXPECT_EQ(results.total(), "500\u00a0МБ");
    EXPECT_TRUE(results.actionEnabled());
    // Rows are named by full path. With b.mov unticked one of the two shown files is still ticked,
    // which is enough for the button to offer ticking all again.
    results.toggleRow(QString::fromStdString(mac.homeFolder() + "/Movies/b.mov"));
    EXPECT_EQ(results.toggleAllTitle(), "Выбрать все");

    // Drops the sounds made so far, so that the comparison below sees the switch's click alone.
    sound->cues.clear();
    results.setDeleteImmediately(true);
    EXPECT_EQ(results.buttonTitle(), "Удалить");
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::click}));

    results.revealRow(QString::fromStdString(mac.homeFolder() + "/Movies/a.mov"));
    EXPECT_EQ(workspace.asked.back(), "reveal " + mac.homeFolder() + "/Movies/a.mov");
    // The walk behind these results was never finished, so the scan is stopped before the test
    // ends.
    large().cancelScan();
}

TEST_F(Screens, ProgressStepsAreTheSelectedPlacesInPickerOrder) {
    LargeFilesScreen screen;
    screen.setModel(&large());
    EXPECT_TRUE(screen.canStart());
    // The startup volume is ticked from the first load, so this makes two selected places.
    large().toggleVolume(large().volumes()[1]);
    const QVariantList steps = screen.steps();
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps[0].value<ProgressStepRow>().title, "Macintosh HD");
    EXPECT_EQ(steps[1].value<ProgressStepRow>().title, "USB");
    EXPECT_EQ(screen.places()->rows()[0].objectId, "largeFiles.volume.0");
    // The divider separates a row from the one before it, so the first has none.
    EXPECT_FALSE(screen.places()->rows()[0].divider);
    EXPECT_TRUE(screen.places()->rows()[1].divider);
    // Unticks both places; with none selected a scan cannot start.
    large().toggleVolume(large().volumes()[0]);
    large().toggleVolume(large().volumes()[1]);
    EXPECT_FALSE(screen.canStart());
    EXPECT_EQ(screen.amount(), " ");
}

}  // namespace
}  // namespace lumora::app::testing
