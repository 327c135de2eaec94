// What the uninstaller's views say: the texts with their values, the pill and caption colours,
// the figures, and the home written "~" in locations.
#include <gtest/gtest.h>

#include "app/kit/theme/Palette.h"
#include "app/sections/uninstaller/UninstallerPresentation.h"

namespace lumora::app::testing {
namespace {

using namespace uninstaller;
using Reason = engine::RelatedItem::LikelyReason;

// Ages are counted back from this fixed moment and not from the system clock, so a row such as "29
// days" gives the same text whenever the tests run.
constexpr double now = 1'700'000'000;  // 2023-11-14 22:13 UTC
constexpr double day = 86'400;

// An application last used `days` ago (exactly, or only by estimate), or never.
UninstallerAppEntry entry(std::optional<int> days, bool approximate = false, bool running = false,
                          bool system = false, const std::string& name = "Editor") {
    // The age lands in just one of the two date arguments, the exact one or the estimate, and the
    // other stays empty. With 200 days and `approximate` set, the exact date is empty and the
    // estimate is now − 17,280,000 s. Without days both stay empty, which is how the rows for an
    // application never opened are made.
    std::optional<double> date;
    if (days) date = now - *days * day;
    engine::InstalledApp app("/Applications/" + name + ".app", name, "com.test." + name, "2.1",
                             std::nullopt, system, approximate ? std::nullopt : date,
                             approximate ? date : std::nullopt);
    return {app, std::int64_t{1000}, running};
}

// The bundle flag decides which figure an item counts towards in the tiles: the application's or
// its data's. Fields not set here keep their defaults, so these items are neither marked likely
// nor shared.
engine::RelatedItem item(std::int64_t size, bool bundle = false) {
    engine::RelatedItem i;
    i.url = bundle ? "/Applications/Editor.app" : "/home/al/Library/Caches/com.test.Editor";
    i.size = size;
    i.isApplicationBundle = bundle;
    return i;
}

TEST(UninstallerTexts, LastLaunch) {
    struct Row {
        const char* name;
        UninstallerAppEntry entry;
        QString text;
    };
    // The rows sit on both sides of each change of unit. Days run to 29, months cover 30 to 364,
    // and years start at 365. The counts are whole, with the remainder dropped: 200 / 30 gives 6,
    // 364 / 30 gives 12, 800 / 365 gives 2. An estimate changes only the prefix, while a running
    // application ignores a date 900 days old.
    for (const Row& row :
         std::vector<Row>{{"running, whatever its dates", entry(900, false, true), "Сейчас"},
                          {"no date", entry(std::nullopt), "Никогда"},
                          {"today", entry(0), "Сегодня"},
                          {"29 days", entry(29), "29 дн. назад"},
                          {"30 days", entry(30), "1 мес. назад"},
                          {"200 days", entry(200), "6 мес. назад"},
                          {"364 days", entry(364), "12 мес. назад"},
                          {"365 days", entry(365), "1 г. назад"},
                          {"800 days", entry(800), "2 г. назад"},
                          {"estimated today", entry(0, true), "≈ Сегодня"},
                          {"estimated 200 days", entry(200, true), "≈ 6 мес. назад"}}) {
        // A failed EXPECT doesn't end the loop, so the trace is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lastLaunchText(row.entry, now), row.text);
    }
}

// An empty optional stands for no notice at all, which is different from a notice with empty text.
TEST(UninstallerTexts, AppNoticeFirstCaseWins) {
    struct Row {
        const char* name;
        UninstallerAppEntry entry;
        std::optional<Notice> notice;
    };
    // The rows for 180 and 200 days share this notice because both ages come to 6 whole months of
    // 30 days.
    const Notice unused{"Не открывалась 6 мес. — возможно, она больше не нужна.", "clock"};
    // The first row meets three conditions at once (system, running, unused for 400 days) and must
    // give the system's notice; the second drops the system flag and must give the running one.
    // The unused notice starts at exactly 180 days and needs an exact date: an estimate of 200
    // days gives nothing, and neither does an application never opened.
    for (const Row& row : std::vector<Row>{
             {"system, also running", entry(400, false, true, true),
              Notice{"Системные программы защищены системой и не удаляются.", "lock"}},
             {"running, unused for long", entry(400, false, true),
              Notice{"Editor сейчас запущена — перед удалением программа будет закрыта.",
                     "exclamationmark.triangle"}},
             {"200 days by exact date", entry(200), unused},
             {"180 days", entry(180), unused},
             {"179 days", entry(179), std::nullopt},
             {"200 days by estimate", entry(200, true), std::nullopt},
             {"never opened", entry(std::nullopt), std::nullopt}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(appNotice(row.entry, now), row.notice);
    }
}

TEST(UninstallerTexts, ModePillEachRow) {
    // The accent is read from the section's palette, so a new accent there doesn't break the last
    // row. The fill is a separate copy because the pill's text needs the same colour still opaque.
    const QColor accent = Palette{AppSection::uninstaller}.accent();
    QColor accentFill = accent;
    accentFill.setAlphaF(0.18f);
    // QColor built from three integers is fully opaque, so the alpha has to be set afterwards.
    const auto rgba = [](int r, int g, int b, double a) {
        QColor c(r, g, b);
        c.setAlphaF(static_cast<float>(a));
        return c;
    };
    struct Row {
        const char* name;
        bool system;
        CheckState state;
        // The check state alone can't choose the pill: two rows are mixed, and only this flag
        // tells a bundle that goes while some files stay from a choice of folders without the
        // bundle.
        bool removesWhole;
        ModePill pill;
    };
    // The system row is checked and removes the whole bundle, yet must still read as protected, so
    // the system flag has to be tested before the check state.
    for (const Row& row : std::vector<Row>{
             {"system, even when checked",
              true,
              CheckState::on,
              true,
              {"Защищена", colors::text(0.64), colors::white(0.06)}},
             {"all checked",
              false,
              CheckState::on,
              true,
              {"Удаляется полностью", QColor(255, 158, 160), rgba(217, 60, 63, 0.18)}},
             {"bundle checked, core items not",
              false,
              CheckState::mixed,
              true,
              {"Удаляется, часть файлов останется", colors::warning(), rgba(255, 180, 94, 0.16)}},
             {"nothing checked",
              false,
              CheckState::off,
              false,
              {"Не выбрана", colors::text(0.64), colors::white(0.06)}},
             {"only folders",
              false,
              CheckState::mixed,
              false,
              {"Только выбранные папки", accent, accentFill}}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(modePill(row.system, row.state, row.removesWhole), row.pill);
    }
}

TEST(UninstallerTexts, VersionLineAndLikelyReasons) {
    engine::InstalledApp app("/Applications/A.app", "A", "com.a", "3.2");
    EXPECT_EQ(versionLine(app), "Версия 3.2");
    // The constructor above was given no vendor, and that line ends after the version; the
    // separator may appear only together with a vendor. The comma and full stop in the name must
    // come through unchanged.
    app.vendor = "Acme, Inc.";
    EXPECT_EQ(versionLine(app), "Версия 3.2 · Acme, Inc.");

    EXPECT_EQ(likelyReasonText(Reason::nameOnly),
              "Найдено только по имени папки. Проверьте перед удалением");
    EXPECT_EQ(likelyReasonText(Reason::userData),
              "Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением");
    EXPECT_EQ(likelyReasonText(Reason::appData),
              "Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. Проверьте "
              "перед удалением");
    // The last two names are joined by the conjunction and not by a comma.
    EXPECT_EQ(sharedHelp({"Paint", "Viewer"}),
              "Используется также: Paint и Viewer. Удаляется вместе с ними");
}

TEST(UninstallerTexts, SelectionCaption) {
    struct Row {
        int apps, folders;
        QString caption;
    };
    for (const Row& row : std::vector<Row>{
             {0, 0, "Ничего не выбрано"},
             {1, 0, "Выбрано программ: 1"},
             {0, 3, "Выбрано объектов: 3"},
             {2, 1, "Выбрано программ: 2, объектов: 1"},
             // Grouped as the interface language writes numbers.
             {1'200, 300'000, "Выбрано программ: 1\u00a0200, объектов: 300\u00a0000"}}) {
        SCOPED_TRACE(row.caption.toStdString());
        EXPECT_EQ(selectionCaption(row.apps, row.folders), row.caption);
    }
}

TEST(UninstallerTexts, ConfirmTitleByApplicationsAndFolders) {
    const UninstallerAppEntry a = entry(1, false, false, false, "Alpha"),
                              b = entry(1, false, false, false, "Beta");
    struct Row {
        std::vector<UninstallerAppEntry> apps;
        int folders;
        QString title;
    };
    // The application's name is used only when it is the sole thing to remove. One application
    // with 3 folders already switches to counts, as do two applications without folders.
    for (const Row& row :
         std::vector<Row>{{{}, 1, "Удалить выбранные папки: 1?"},
                          {{}, 4, "Удалить выбранные папки: 4?"},
                          {{a}, 0, "Удалить Alpha?"},
                          {{a}, 3, "Удалить программы (1) и папки (3)?"},
                          {{a, b}, 0, "Удалить программы: 2?"},
                          {{a, b}, 2, "Удалить программы (2) и папки (2)?"},
                          {{}, 300'000, "Удалить выбранные папки: 300\u00a0000?"},
                          {{a, b}, 300'000, "Удалить программы (2) и папки (300\u00a0000)?"}}) {
        SCOPED_TRACE(row.title.toStdString());
        EXPECT_EQ(confirmTitle(row.apps, row.folders), row.title);
    }
}

TEST(UninstallerTexts, ConfirmMessageNamesThreeAndCountsTheRest) {
    std::vector<UninstallerAppEntry> five;
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"})
        five.push_back(entry(1, false, false, false, name));
    // The expected size comes from the same formatter the views use, so this test checks the
    // sentence around it and not how sizes are written.
    const QString size = sizeText(std::int64_t{5'000'000});
    // Three names are written out and the rest counted: 5 − 3 leaves 2.
    EXPECT_EQ(
        confirmMessage(five, 5'000'000, false),
        "Alpha, Beta, Gamma и ещё 2 — " + size + " будет удалено без возможности восстановления.");
    // The last argument selects the ending: true speaks of the Trash and of getting things back,
    // false of removal for good.
    EXPECT_EQ(confirmMessage({five[0]}, 5'000'000, true),
              "Alpha — " + size +
                  " будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.");
    // Exactly three names leave no rest, so no count is added. A size of 0 is written as a dash,
    // which is why two dashes stand in a row: the separator and then the size.
    EXPECT_EQ(confirmMessage({five[0], five[1], five[2]}, 0, false),
              "Alpha, Beta, Gamma — — будет удалено без возможности восстановления.");
    // A name that looks like a placeholder is shown as it is.
    EXPECT_EQ(confirmMessage({entry(1, false, false, false, "%2 Pro"), five[1], five[2], five[3]},
                             0, false),
              "%2 Pro, Beta, Gamma и ещё 1 — — будет удалено без возможности восстановления.");
    // With nothing to skip the warning is an empty string, not a sentence with a zero in it.
    EXPECT_EQ(helperWarning(0), "");
    EXPECT_EQ(helperWarning(2),
              "Системных объектов без помощника не удалить: 2. Они будут пропущены.");
    EXPECT_EQ(helperWarning(2'000),
              "Системных объектов без помощника не удалить: 2\u00a0000. Они будут пропущены.");
    // 1,003 applications less the three named leave 1,000, the smallest rest that needs grouping.
    // Only the start is compared, since the ending is covered above.
    std::vector<UninstallerAppEntry> many(1'003, five[0]);
    EXPECT_TRUE(
        confirmMessage(many, 0, false).startsWith("Alpha, Alpha, Alpha и ещё 1\u00a0000 — "));
    std::vector<UninstallerAppEntry> thousands(1'200, five[0]);
    EXPECT_EQ(confirmTitle(thousands, 0), "Удалить программы: 1\u00a0200?");
}

TEST(UninstallerTexts, StaleCaptionByExactDatesOnly) {
    struct Row {
        const char* name;
        UninstallerAppEntry entry;
        bool stale;
        QString caption;
        QColor color;
    };
    // Being stale and having the warning colour are separate: an application never opened is not
    // stale but still gets the colour. An estimate of 400 days is worded like an exact age, with
    // the prefix, yet is neither stale nor coloured. The limit lies between 179 days (5 whole
    // months) and 180 (6).
    for (const Row& row : std::vector<Row>{
             {"179 days", entry(179), false, "Открывалась 5 мес. назад", colors::text(0.48)},
             {"180 days", entry(180), true, "Не открывалась 6 мес.", colors::warning()},
             {"estimated 400 days", entry(400, true), false, "≈ Не открывалась 1 г.",
              colors::text(0.48)},
             {"running", entry(400, false, true), false, "Запущена", colors::text(0.48)},
             {"system", entry(400, false, false, true), false, "Системная программа",
              colors::text(0.48)},
             {"never opened", entry(std::nullopt), false, "Не открывалась никогда",
              colors::warning()}}) {
        SCOPED_TRACE(row.name);
        // The day count is worked out once and handed to both calls. They take the entry as well,
        // because a number of days doesn't say whether it is an estimate or whether the
        // application is running or the system's.
        const std::optional<std::int64_t> days = row.entry.daysSinceLastUse(now);
        EXPECT_EQ(isStale(row.entry, days), row.stale);
        EXPECT_EQ(rowCaption(row.entry, days), (RowCaption{row.caption, row.color}));
    }
}

TEST(UninstallerTexts, TilesBeforeAndAfterTheItemsLoad) {
    UninstallerAppEntry e = entry(10);
    e.size = 4'000'000;
    // Until the related items arrive, the total and the application's figure both fall back on the
    // measured bundle size, and the data shows a dash.
    const Tiles before = tiles(e, {}, now);
    EXPECT_EQ(before.total, sizeText(std::int64_t{4'000'000}));
    EXPECT_EQ(before.application, before.total);
    EXPECT_EQ(before.data, "—");
    EXPECT_EQ(before.lastLaunch, "10 дн. назад");

    // Only the bundle has a size: no data yet.
    EXPECT_EQ(tiles(e, {item(4'000'000, true), item(0)}, now).data, "—");
    // Once items are there, the total is their sum, 4 + 2 + 1 = 7 million. The bundle is among
    // them, so adding the entry's own size as well would count it twice.
    const Tiles after = tiles(e, {item(4'000'000, true), item(2'000'000), item(1'000'000)}, now);
    EXPECT_EQ(after.total, sizeText(std::int64_t{7'000'000}));
    EXPECT_EQ(after.application, sizeText(std::int64_t{4'000'000}));
    EXPECT_EQ(after.data, sizeText(std::int64_t{3'000'000}));

    // With neither a measured size nor items, the figures show a dash and not a zero, so unknown
    // isn't taken for empty.
    e.size.reset();  // not measured yet
    EXPECT_EQ(tiles(e, {}, now).total, "—");
    EXPECT_EQ(tiles(e, {}, now).application, "—");
}

// A row 400 wide leaves each of four figures 400 − 3 × 10 gaps, a quarter, less 2 × 14 padding:
// 64.5 points for its title.
TEST(UninstallerTexts, FiguresStandTwoByTwoWhereATitleWouldBeCut) {
    // A title of exactly 64.5 still fits, and a single one of 64.6 moves all four figures to two
    // columns. At 500 the room is (500 − 30) / 4 − 28 = 89.5, so 89 fits. Without titles nothing
    // can be cut and four columns stay.
    struct Case {
        double rowWidth;
        std::vector<double> titles;
        int columns;
    } cases[] = {
        {400, {30, 50, 64.5, 60}, 4},
        {400, {30, 50, 64.6, 60}, 2},
        {500, {30, 50, 89, 60}, 4},
        {400, {}, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(figureColumns(c.rowWidth, c.titles), c.columns) << c.rowWidth;
}

TEST(UninstallerTexts, HomeWrittenAsTildeOnlyAtAPathBoundary) {
    struct Row {
        std::string location, home;
        QString shown;
    };
    // The home counts as matched only when a slash or the end of the text follows it, so neither
    // "alice" nor "al-old" is cut. A slash at the end of the home is ignored. An empty home and
    // "/" must change nothing, as they would otherwise match in every absolute path.
    for (const Row& row :
         std::vector<Row>{{"/home/al/Library/Caches", "/home/al", "~/Library/Caches"},
                          {"/home/al", "/home/al", "~"},
                          {"/home/alice/Library", "/home/al", "/home/alice/Library"},
                          {"/home/al/Projects/home/al-old", "/home/al", "~/Projects/home/al-old"},
                          {"/mnt/copy/home/al/Library", "/home/al", "/mnt/copy~/Library"},
                          {"/home/al/Library", "/home/al/", "~/Library"},
                          {"~/Library/Caches", "/home/al", "~/Library/Caches"},
                          {"/Library/Caches", "", "/Library/Caches"},
                          {"/Library/Caches", "/", "/Library/Caches"}}) {
        SCOPED_TRACE(row.location + " in " + row.home);
        EXPECT_EQ(homeAbbreviated(row.location, row.home), row.shown);
    }
}

TEST(UninstallerTexts, ProgressLinesDelaysAndFan) {
    EXPECT_EQ(loadingAmount(0), "Программ: 0");
    EXPECT_EQ(loadingAmount(12), "Программ: 12");
    // With no applications listed yet, the line falls back on the usual folder.
    EXPECT_EQ(loadingPath({}), "/Applications");
    UninstallerAppEntry utility = entry(1);
    utility.app.url = "/Applications/Utilities/Disk Tool.app";
    // The folder shown is that of the first entry, not one common to the whole list.
    EXPECT_EQ(loadingPath({utility, entry(1)}), "/Applications/Utilities");
    EXPECT_EQ(loadingPath({entry(1)}), "/Applications");

    // The delay grows with the row's index and then stops: rows 14 and 40 wait equally long, so a
    // long list doesn't keep its last rows back. The values are decimal fractions, hence the
    // comparison that allows for rounding.
    EXPECT_DOUBLE_EQ(appRowDelay(0), 0.06);
    EXPECT_DOUBLE_EQ(appRowDelay(14), 0.396);
    EXPECT_DOUBLE_EQ(appRowDelay(40), 0.396);
    EXPECT_DOUBLE_EQ(itemRowDelay(12), 0.42);
    EXPECT_DOUBLE_EQ(itemRowDelay(30), 0.42);
    // The fan is symmetrical about its middle: three icons turn by −7, 0 and 7, and a single one,
    // being its own middle, stays upright.
    EXPECT_EQ(fanRotation(0, 3), -7);
    EXPECT_EQ(fanRotation(1, 3), 0);
    EXPECT_EQ(fanRotation(2, 3), 7);
    EXPECT_EQ(fanRotation(0, 1), 0);
    EXPECT_EQ(selectUnusedTitle(0), "Выбрать неиспользуемые · 0");
    EXPECT_EQ(itemCountText(7), "СОСТАВ · 7");
    EXPECT_EQ(loadingAmount(1'200), "Программ: 1\u00a0200");
    EXPECT_EQ(selectUnusedTitle(1'200), "Выбрать неиспользуемые · 1\u00a0200");
    EXPECT_EQ(itemCountText(1'200), "СОСТАВ · 1\u00a0200");
}

}  // namespace
}  // namespace lumora::app::testing
