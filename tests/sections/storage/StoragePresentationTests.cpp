// The storage browser's texts and numbers: sizes, the selection bar, the width latch, the
// places, the toolbar, the sort, the path bar, the content cases, the rows, the menu and the
// confirm panel.
#include <gtest/gtest.h>
#include <QDateTime>

#include "app/kit/text/AdministratorPaths.h"
#include "app/kit/text/ElidedName.h"
#include "app/kit/theme/FileIcon.h"
#include "app/sections/storage/DiskConfirmText.h"
#include "app/sections/storage/DiskContentCase.h"
#include "app/sections/storage/DiskMenuItems.h"
#include "app/sections/storage/DiskRowPieces.h"
#include "app/sections/storage/DiskSizeText.h"
#include "app/sections/storage/DiskSortChoice.h"
#include "app/sections/storage/DiskToolbarRules.h"
#include "app/sections/storage/FolderSummary.h"
#include "app/sections/storage/PathCrumbs.h"
#include "app/sections/storage/PlacePresentation.h"
#include "app/sections/storage/PlacesWidthLatch.h"
#include "app/sections/storage/RowIcons.h"
#include "app/sections/storage/SelectionBar.h"
#include "app/shell/window/InterfaceTranslations.h"

namespace lumora::app::storage {
namespace {

using engine::DiskEntry;
using engine::DiskRow;
using engine::DiskSize;
using engine::DiskSort;
using engine::RemovalMode;
using engine::StoragePlace;
using engine::StorageZone;
using engine::Volume;
using PlaceKind = StoragePlace::Kind;

// Zero is written as a word, with a no-break space before the unit. The tests share it because
// size, summary and confirm texts must all say it the same way.
const QString zero = QStringLiteral("Ноль\u00a0КБ");

TEST(StorageSizes, SelectionTotalRowAndFolderTexts) {
    struct Case {
        std::int64_t bytes;
        bool partial;
        QString text;
    };
    // With 0 bytes the partial flag decides: still counting shows a lone ellipsis, finished shows
    // zero. A negative sum reads as zero too. A partial sum above zero keeps its figure and gets
    // the ellipsis after it.
    for (const Case& c : std::vector<Case>{{0, true, "…"},
                                           {0, false, zero},
                                           {-5, false, zero},
                                           {2'500'000, true, "2,5\u00a0МБ…"},
                                           {2'500'000, false, "2,5\u00a0МБ"}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(selectionSizeText(c.bytes, c.partial), c.text);
    }
    // No size at all is a dash, which differs from a size known to be zero.
    EXPECT_EQ(sizeText(std::nullopt), "—");
    EXPECT_EQ(sizeText(DiskSize{0, true}), zero);
    // The flag is false when part of the content could not be counted, so the figure is only a
    // lower bound and gets the sign for it.
    EXPECT_EQ(sizeText(DiskSize{3'000'000, false}), "≥ 3\u00a0МБ");
    // Units are decimal: 1,000 bytes are already one kilobyte.
    EXPECT_EQ(totalText(DiskSize{1'000, true}), "1\u00a0КБ");
}

TEST(StorageSelectionBar, CaptionButtonAndNotice) {
    EXPECT_EQ(selectionCaption(3), "Выбрано: 3");
    EXPECT_EQ(removeButtonTitle(RemovalMode::trash), "В Корзину");
    EXPECT_EQ(removeButtonTitle(RemovalMode::deletion), "Удалить");
    EXPECT_EQ(selectionCaption(300'000), "Выбрано: 300\u00a0000");
    // On a read-only disk the notice and a row's lock say so, in the words a removal that failed
    // there is said in, not that the items are protected.
    struct Case {
        bool canDelete, needsHelper, readOnly;
        SelectionNotice notice;
        QString text;
    };
    // The rows fix the order of precedence. If the selection can be deleted there is no notice,
    // whatever the other flags say. After that the helper comes before the read-only disk, and
    // protection is what remains when no flag explains the refusal.
    for (const Case& c : std::vector<Case>{
             {true, false, false, SelectionNotice::none, ""},
             {true, true, false, SelectionNotice::none, ""},
             {true, false, true, SelectionNotice::none, ""},
             {false, true, false, SelectionNotice::needsHelper, "Нужен помощник"},
             {false, true, true, SelectionNotice::needsHelper, "Нужен помощник"},
             {false, false, true, SelectionNotice::readOnly, "Диск только для чтения"},
             {false, false, false, SelectionNotice::protectedItems, "Защищено от удаления"}}) {
        SCOPED_TRACE(::testing::Message() << c.canDelete << c.needsHelper << c.readOnly);
        EXPECT_EQ(selectionNotice(c.canDelete, c.needsHelper, c.readOnly), c.notice);
        EXPECT_EQ(noticeText(c.notice), c.text);
    }
    // The argument says whether the disk is read-only; the words are the same as in the notices
    // above.
    EXPECT_EQ(lockToolTip(false), "Защищено от удаления");
    EXPECT_EQ(lockToolTip(true), "Диск только для чтения");
}

TEST(StorageWidthLatch, DecidesOnFirstWidthAndOnCrossingOnly) {
    struct Step {
        double width;
        // No value means no decision: the column stays as it is, even if the user has toggled it
        // by hand.
        std::optional<bool> shows;
    };
    PlacesWidthLatch latch;
    // A hidden column (the button) in a wide section stays hidden until the width falls below
    // the threshold and rises again.
    for (const Step& step : std::vector<Step>{{819.5, false},
                                              {700, std::nullopt},
                                              {820, true},
                                              {1200, std::nullopt},
                                              {819, false},
                                              {900, true}}) {
        SCOPED_TRACE(step.width);
        EXPECT_EQ(latch.width(step.width), step.shows);
    }
    // Without the reset 900 would give no decision, since the last width was 900 as well.
    latch.reset();
    EXPECT_EQ(latch.width(900), true) << "shown again, the width decides again";
}

Volume volume(std::int64_t total, std::int64_t available) {
    Volume v;
    v.url = "/media/x/";
    v.name = "X";
    v.totalBytes = total;
    v.availableBytes = available;
    return v;
}

// The braces matter: a braced list is evaluated from left to right, so the path is built from the
// title before the title is moved away. As ordinary call arguments the two could run in either
// order and the path could lose its name.
StoragePlace place(PlaceKind kind, std::string title = "T",
                   std::optional<Volume> vol = std::nullopt) {
    return StoragePlace{kind, "/p/" + title + "/", std::move(title), std::move(vol)};
}

// Checks which trait of a volume wins. The network share is also ejectable and still gets the
// network symbol, and the startup disk has a fixed id in place of one made from its title.
TEST(StoragePlaces, SymbolsAndRowIds) {
    Volume startup = volume(1, 1);
    startup.isStartup = true;
    Volume network = volume(1, 1);
    network.isNetwork = true;
    network.isEjectable = true;
    Volume usb = volume(1, 1);
    usb.isEjectable = true;
    struct Case {
        StoragePlace place;
        QString symbol, id;
    };
    // Volume ids are made from the place's title, not from the volume's own name, which is X in
    // each of these.
    for (const Case& c :
         std::vector<Case>{{place(PlaceKind::applications), "a.square", "applications"},
                           {place(PlaceKind::desktop), "menubar.dock.rectangle", "desktop"},
                           {place(PlaceKind::documents), "doc", "documents"},
                           {place(PlaceKind::downloads), "arrow.down.circle", "downloads"},
                           {place(PlaceKind::home), "house", "home"},
                           {place(PlaceKind::iCloud), "icloud", "iCloud"},
                           {place(PlaceKind::trash), "trash", "trash"},
                           {place(PlaceKind::volume, "Mac", startup), "internaldrive", "startup"},
                           {place(PlaceKind::volume, "Share", network), "network", "volume.Share"},
                           {place(PlaceKind::volume, "USB", usb), "externaldrive", "volume.USB"},
                           {place(PlaceKind::volume, "Data"), "internaldrive", "volume.Data"}}) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(placeSymbol(c.place), c.symbol);
        EXPECT_EQ(placeRowId(c.place), c.id);
    }
    // The Trash is named by the interface whatever its title says, while the home folder keeps its
    // title.
    EXPECT_EQ(placeTitle(place(PlaceKind::trash, "Bin")), "Корзина");
    EXPECT_EQ(placeTitle(place(PlaceKind::home, "anna")), "anna");
    // The place's path is "/p/anna/"; the tooltip drops the closing slash.
    EXPECT_EQ(placeToolTip(place(PlaceKind::home, "anna")), "/p/anna");
}

TEST(StoragePlaces, CapacityBarAndTexts) {
    struct Case {
        const char* name;
        Volume volume;
        double fill;  // of a 100-point bar
        QString free, toolTip;
    };
    // The fill is the used share of the bar: (400 - 300) / 400 of 100 points is 25. Very small use
    // is not raised to a visible minimum, and more free space than capacity gives 0, not a
    // negative width. Zero capacity also gives 0, without a division by zero. In the texts zero
    // free space is a dash, while zero capacity is written out as a size.
    for (const Case& c : std::vector<Case>{
             {"quarter used", volume(400'000'000'000, 300'000'000'000), 25, "Свободно 300\u00a0ГБ",
              "Свободно 300\u00a0ГБ из 400\u00a0ГБ"},
             {"tiny use", volume(1'000'000'000'000, 999'999'000'000), 1e-4, "Свободно 1\u00a0ТБ",
              "Свободно 1\u00a0ТБ из 1\u00a0ТБ"},
             {"more free than capacity", volume(5'000, 9'000), 0, "Свободно 9\u00a0КБ",
              "Свободно 9\u00a0КБ из 5\u00a0КБ"},
             {"full", volume(64'000'000'000, 0), 100, "Свободно —", "Свободно — из 64\u00a0ГБ"},
             {"no capacity", volume(0, 0), 0, "Свободно —", "Свободно — из Ноль\u00a0КБ"}}) {
        SCOPED_TRACE(c.name);
        // Compared with a tolerance because the fill is a floating-point quotient; at 1e-9 the
        // tiny case of 1e-4 is still told from 0.
        EXPECT_NEAR(capacityFill(c.volume, 100), c.fill, 1e-9);
        EXPECT_EQ(freeSpaceLine(c.volume), c.free);
        EXPECT_EQ(capacityToolTip(c.volume), c.toolTip);
    }
    // A bar needs a volume with a capacity above zero. A full disk still has one, and the home
    // folder, which carries no volume, has none.
    EXPECT_FALSE(showsCapacity(place(PlaceKind::volume, "Z", volume(0, 0))));
    EXPECT_TRUE(showsCapacity(place(PlaceKind::volume, "Z", volume(1, 0))));
    EXPECT_FALSE(showsCapacity(place(PlaceKind::home)));
}

TEST(StorageToolbar, EnabledRules) {
    struct Case {
        const char* name;
        ToolbarInput input;
        bool back, forward, up, refresh;
    };
    // The first two flags are true when there is no history to go to, and a true last flag turns
    // Refresh off. Up is off when the folder is the volume's root, and the closing slash must not
    // matter: "/Volumes/X/" is the same folder as "/Volumes/X".
    for (const Case& c : std::vector<Case>{
             {"fresh at home", {true, true, "/Users/a", "/", false}, false, false, true, true},
             {"history both ways", {false, false, "/Users/a/", "/", false}, true, true, true, true},
             {"volume root", {true, true, "/", "/", false}, false, false, false, true},
             {"volume root with slash",
              {true, true, "/Volumes/X/", "/Volumes/X", true},
              false,
              false,
              false,
              false},
             {"below a volume root",
              {true, true, "/Volumes/X/a", "/Volumes/X", true},
              false,
              false,
              true,
              false}}) {
        SCOPED_TRACE(c.name);
        // The places button has no condition, so it is checked in each case.
        EXPECT_TRUE(toolbarEnabled(ToolbarButton::places, c.input));
        EXPECT_EQ(toolbarEnabled(ToolbarButton::back, c.input), c.back);
        EXPECT_EQ(toolbarEnabled(ToolbarButton::forward, c.input), c.forward);
        EXPECT_EQ(toolbarEnabled(ToolbarButton::up, c.input), c.up);
        EXPECT_EQ(toolbarEnabled(ToolbarButton::refresh, c.input), c.refresh);
    }
    EXPECT_DOUBLE_EQ(toolbarOpacity(true), 0.64);
    EXPECT_DOUBLE_EQ(toolbarOpacity(false), 0.24);
}

TEST(StorageSort, FromMenu) {
    using K = SortKey;
    // A newly chosen key brings its own first direction and ignores the current one: names ascend,
    // sizes and dates descend.
    EXPECT_EQ(sortFromMenu({K::name, true}, K::size), (DiskSort{K::size, false}));
    EXPECT_EQ(sortFromMenu({K::size, true}, K::name), (DiskSort{K::name, true}));
    EXPECT_EQ(sortFromMenu({K::name, false}, K::modified), (DiskSort{K::modified, false}));
    // No value tells the caller there is nothing to sort again; the direction has its own
    // function, tested on the next line.
    EXPECT_EQ(sortFromMenu({K::size, true}, K::size), std::nullopt) << "the marked key: nothing";
    EXPECT_EQ(sortWithDirection({K::size, false}, true), (DiskSort{K::size, true}));
    EXPECT_EQ(sortTitle(K::name), "Имя");
    EXPECT_EQ(sortTitle(K::size), "Размер");
    EXPECT_EQ(sortTitle(K::modified), "Изменён");
}

TEST(StorageSort, FromHeaderClicks) {
    using K = SortKey;
    struct Case {
        DiskSort current;
        K column;
        DiskSort after;
    };
    // Clicking the current column turns its direction round, and clicking another starts with that
    // column's first direction: names from the start of the alphabet, sizes and dates from the
    // top.
    for (const Case& c :
         std::vector<Case>{{{K::size, false}, K::modified, {K::modified, false}},  // newest first
                           {{K::modified, false}, K::modified, {K::modified, true}},
                           {{K::size, false}, K::size, {K::size, true}},
                           {{K::size, true}, K::size, {K::size, false}},
                           {{K::size, false}, K::name, {K::name, true}},
                           {{K::name, true}, K::name, {K::name, false}},
                           {{K::name, true}, K::size, {K::size, false}}}) {
        SCOPED_TRACE(static_cast<int>(c.column));
        // Runs both halves together: headerClick() gives what the header would hand over for this
        // click, and sortFromHeader() turns it into the sort to use.
        EXPECT_EQ(sortFromHeader(c.current, headerClick(c.current, c.column)), c.after);
    }
    // A size or date column met anew starts largest or newest first whatever the header hands.
    EXPECT_EQ(sortFromHeader({K::name, true}, {K::modified, true}), (DiskSort{K::modified, false}));
    // Names differ here: a name column met anew keeps the direction it is handed, even a
    // descending one.
    EXPECT_EQ(sortFromHeader({K::size, false}, {K::name, false}), (DiskSort{K::name, false}));
}

// Every title is as wide as its characters, times 10, and 5 more when it is the current folder.
double fakeWidth(const QString& title, bool current) {
    // Round numbers in place of a real font, so the sums below are exact and the same on every
    // machine.
    return title.size() * 10.0 + (current ? 5 : 0);
}

TEST(StoragePathCrumbs, EstimatedWidth) {
    // A crumb takes its title's width plus 24, the menu 18, and everything after the first item
    // another 15 for the gap before it. The last title is the current folder, so it is measured 5
    // wider: 15 + 45 + 24 = 84.
    QStringList titles{"Mac", "Users", "anna"};
    // 3·10+24, 15+18, 15 + (40+5)+24
    EXPECT_DOUBLE_EQ(estimatedWidth({0, std::nullopt, 2}, titles, fakeWidth), 54 + 33 + 84);
    // An empty variant has no width, although there are titles.
    EXPECT_DOUBLE_EQ(estimatedWidth({}, titles, fakeWidth), 0);
    // Fractions go up to the next whole point.
    EXPECT_DOUBLE_EQ(estimatedWidth({0}, {"a"}, [](const QString&, bool) { return 10.2; }), 35);
}

TEST(StoragePathCrumbs, VisibleVariant) {
    using V = CrumbVariant;
    // An empty optional in a variant stands for the menu that gathers the crumbs left out.
    const std::optional<int> M;
    QStringList one{"Mac"};
    QStringList two{"Mac", "Users"};
    QStringList five{"Mac", "Users", "anna", "Documents", "Work"};
    // Five crumbs: full 435; [0,M,2,3,4] 379; [0,M,3,4] 300; [0,M,4] 171; [M,4] 102.
    // Two: [0,1] 148, [M,1] 112.
    struct Case {
        const char* name;
        QStringList titles;
        double available;
        V variant;
    };
    // A variant fits if its width plus 12 is within what is available. The full path of 435 needs
    // 447, so at 446 the first crumb goes into the menu. At 182 the 171 wide variant misses by
    // one, and only the menu and the current folder remain. That last form is used even when it
    // does not fit, also at width 0, so the current folder is always shown. A single crumb has no
    // shorter form.
    for (const Case& c :
         std::vector<Case>{{"one, not measured", one, 0, {0}},
                           {"one, narrow", one, 10, {0}},
                           {"two, wide", two, 200, {0, 1}},
                           {"two, narrow", two, 130, {M, 1}},
                           {"five, width 0", five, 0, {M, 4}},
                           {"five, full fits exactly", five, 435 + 12, {0, 1, 2, 3, 4}},
                           {"five, one short of full", five, 435 + 11, {0, M, 2, 3, 4}},
                           {"five, middle", five, 300 + 12, {0, M, 3, 4}},
                           {"five, compact", five, 171 + 11, {M, 4}},
                           {"five, nothing fits", five, 20, {M, 4}},
                           {"none", {}, 500, {}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visibleVariant(c.titles, c.available, fakeWidth), c.variant);
    }
    // The menu holds the crumbs the variant leaves out, in path order: with 0, 3 and 4 shown out
    // of five, these are 1 and 2.
    EXPECT_EQ(menuIndices({0, M, 3, 4}, 5), (std::vector<int>{1, 2}));
    EXPECT_EQ(menuIndices({M, 1}, 2), (std::vector<int>{0}));
}

// Real fonts differ between machines, so only a rough lower bound and the order of the two widths
// are checked. If the current crumb were measured in the lighter weight, the path bar would choose
// a variant that is too wide.
TEST(StoragePathCrumbs, FontMeasurerMeasuresTheCurrentCrumbBolder) {
    TitleMeasurer measure = fontMeasurer();
    EXPECT_GT(measure("Documents", false), 30);
    EXPECT_GT(measure("Documents", true), measure("Documents", false));
}

TEST(StoragePathBar, Summary) {
    struct Case {
        std::int64_t items;
        DiskSize total;
        std::int64_t hidden;
        bool showsHidden;
        QString text;
    };
    // The hidden count appears only when there are hidden items and they are not shown. Once they
    // are shown they are among the rows, so the second case leaves the count out.
    for (const Case& c : std::vector<Case>{
             {12, {5'000'000, true}, 3, false, "Объектов: 12 · 5\u00a0МБ · скрытых: 3"},
             {12, {5'000'000, true}, 3, true, "Объектов: 12 · 5\u00a0МБ"},
             {12, {5'000'000, false}, 0, false, "Объектов: 12 · ≥ 5\u00a0МБ"},
             {0, {0, true}, 0, false, "Объектов: 0 · " + zero},
             // Counts are grouped as the interface language writes numbers.
             {300'000,
              {5'000'000, true},
              2'000,
              false,
              "Объектов: 300\u00a0000 · 5\u00a0МБ · скрытых: 2\u00a0000"}})
        EXPECT_EQ(folderSummary(c.items, c.total, c.hidden, c.showsHidden), c.text);
    struct Language {
        QLocale::Language language;
        const char* count;
    };
    // A default-made QLocale is a copy of the current default, kept so that the loop's changes can
    // be undone.
    const QLocale before;
    for (const Language& l :
         {Language{QLocale::Turkish, "300.000"}, Language{QLocale::German, "300.000"},
          Language{QLocale::English, "300,000"}}) {
        QLocale::setDefault(QLocale(l.language));
        // Only the grouping of the number follows the default locale here; the words come from the
        // loaded translation and stay Russian.
        EXPECT_TRUE(folderSummary(300'000, {5'000'000, true}, 0, true)
                        .startsWith(QStringLiteral("Объектов: %1 · ").arg(l.count)))
            << l.count;
    }
    // Is reached even if a check above fails, because EXPECT does not leave the test. Otherwise
    // later tests would write their numbers in the last language of the loop.
    QLocale::setDefault(before);
}

TEST(StorageContent, CasesAndPlaceholders) {
    using C = DiskContentCase;
    struct Case {
        DiskContentInput input;  // unreadable, loading, rowsEmpty, largeRows, notAnswering
        C shown;
    };
    // The order of precedence: a disk that does not answer comes before missing access, and
    // missing access before any rows. The spinner needs both loading and no rows, so rows already
    // there stay visible while loading goes on. An empty folder is empty in the large view too.
    // Rows with four values leave the last flag at its default.
    for (const Case& c : std::vector<Case>{{{true, true, false, true}, C::noAccess},
                                           {{true, false, true, false, true}, C::notAnswering},
                                           {{true, true, false, true, true}, C::notAnswering},
                                           {{false, true, true, false}, C::spinner},
                                           {{false, true, false, true}, C::largeRows},
                                           {{false, false, false, false}, C::table},
                                           {{false, false, true, true}, C::empty}})
        EXPECT_EQ(contentCase(c.input), c.shown) << contentCaseName(c.shown).toStdString();
    // The fields are symbol, title, explanation and button; an empty string means that part is
    // absent.
    EXPECT_EQ(placeholder(C::noAccess, 0),
              (Placeholder{"lock", "Нет доступа к этой папке",
                           "Разрешите Lumora полный доступ к диску, чтобы видеть её содержимое.",
                           "Открыть Настройки"}));
    EXPECT_EQ(placeholder(C::notAnswering, 0),
              (Placeholder{"externaldrive", "Диск не отвечает", "", ""}));
    // With hidden items the folder only looks empty, so a second line says so; with none the line
    // is left out.
    EXPECT_EQ(placeholder(C::empty, 2),
              (Placeholder{"folder", "Папка пуста", "Здесь только скрытые файлы.", ""}));
    EXPECT_EQ(placeholder(C::empty, 0), (Placeholder{"folder", "Папка пуста", "", ""}));
    // The table draws its own rows, so its placeholder is blank.
    EXPECT_EQ(placeholder(C::table, 0), Placeholder{});
}

// The path and name are fixed because these tests look only at size, kind and the fields they set
// themselves. With no size given, the row is a folder whose measurement is not finished.
DiskRow row(std::optional<DiskSize> size, DiskEntry::Kind kind = DiskEntry::Kind::folder) {
    DiskEntry entry;
    entry.path = "/h/a";
    entry.name = "a";
    entry.kind = kind;
    return DiskRow{entry, size};
}

TEST(StorageRows, SizeBarFill) {
    struct Case {
        const char* name;
        std::optional<DiskSize> size;
        std::int64_t total;
        std::optional<double> table, large;
    };
    // The table's bar is 40 points wide and the large one 96, so half of the total gives 20 and
    // 48. A tiny share is raised to 2 and 3 points to stay visible, and a size above the total
    // stops at the full width. Zero bytes, a zero total or no size give no value, which means no
    // bar, not one of width 0.
    for (const Case& c :
         std::vector<Case>{{"half", DiskSize{50, true}, 100, 20, 48},
                           {"tiny", DiskSize{1, true}, 1'000'000, 2, 3},
                           {"over-full", DiskSize{300, true}, 100, 40, 96},
                           {"zero bytes", DiskSize{0, true}, 100, std::nullopt, std::nullopt},
                           {"zero total", DiskSize{50, true}, 0, std::nullopt, std::nullopt},
                           {"no size", std::nullopt, 100, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sizeBarFill(c.size, c.total, tableBar), c.table);
        EXPECT_EQ(sizeBarFill(c.size, c.total, largeBar), c.large);
    }
}

// The parent row is a link upwards and no item of the folder, so it has no size, no date and no
// lock, and its second line tells where it leads.
TEST(StorageRows, TextsOfRowsAndOfTheParentRow) {
    DiskRow parent{DiskEntry::parentLink(), std::nullopt};
    EXPECT_EQ(rowName(parent), "..");
    EXPECT_EQ(rowSizeText(parent), "");
    EXPECT_EQ(rowDateText(parent), "");
    EXPECT_EQ(rowSecondLine(parent), "На уровень выше");
    // The second argument says whether the item can be deleted. Even with false the parent row
    // shows no lock, unlike the link further down.
    EXPECT_FALSE(rowProtected(parent, false));
    EXPECT_EQ(sizeBarOpacity(parent), 0);

    DiskRow incomplete = row(DiskSize{2'000'000, false});
    EXPECT_EQ(rowSizeText(incomplete), "≥ 2\u00a0МБ");
    // The tooltip explains the sign for "at least", so a complete size has none.
    EXPECT_EQ(rowSizeToolTip(incomplete),
              "Часть папок внутри недоступна: размер может быть больше");
    EXPECT_EQ(rowSizeToolTip(row(DiskSize{2'000'000, true})), "");
    // A folder without a size is still waiting for one. A link without a size is not: it is never
    // measured, so its dash is final.
    EXPECT_TRUE(row(std::nullopt).isPending());
    DiskRow link = row(std::nullopt, DiskEntry::Kind::symlink);
    EXPECT_FALSE(link.isPending());
    EXPECT_EQ(rowSizeText(link), "—");
    EXPECT_TRUE(rowProtected(link, false));
    EXPECT_FALSE(rowProtected(link, true));

    DiskRow hidden = row(DiskSize{1, true});
    hidden.entry.isHidden = true;
    EXPECT_DOUBLE_EQ(rowOpacity(hidden), 0.45);
    EXPECT_DOUBLE_EQ(rowOpacity(link), 1);
    hidden.entry.modified = 1'699'964'000;  // 14 Nov 2023, 12:13 UTC: that day in every zone
    // The hour depends on the machine's time zone, so the expected time is computed in the local
    // zone and not written out.
    const QString time = QDateTime::fromSecsSinceEpoch(1'699'964'000).toString("HH:mm");
    EXPECT_EQ(rowDateText(hidden), QString::fromUtf8("14 нояб. 2023\u202fг., ") + time);
    // For anything but the parent row the second line is the date.
    EXPECT_EQ(rowSecondLine(hidden), rowDateText(hidden));
}

// Sets only the path and the kind; the other fields, the name among them, keep their defaults.
// What the icon and menu tests expect must therefore follow from these two.
DiskEntry file(std::string path, DiskEntry::Kind kind = DiskEntry::Kind::file) {
    DiskEntry entry;
    entry.path = std::move(path);
    entry.kind = kind;
    return entry;
}

// Icons judge by the listing's kind and name: the row's path is never looked at (its mount may
// not answer), save an application's own icon, which the table reads off the GUI thread.
TEST(StorageRowIcons, JudgeByTheListingsKindAndOneIconPerExtension) {
    using Kind = DiskEntry::Kind;
    // The alias check is a function passed in, and this one looks only at the end of the path, so
    // no file has to exist.
    RowIcons icons(AliasCache([](const QString& path) { return path.endsWith("alias"); }));
    const QString folder = genericIconName(FileIconKind::folder);
    struct Case {
        DiskEntry entry;
        QString icon;
    };
    // An answer is either a generic name or the path of an item with an icon of its own: an
    // application or an alias. Another package, such as a photo library, gets the folder icon. The
    // extension is put in lower case, so a.PDF and b.pdf share one icon, and a leading dot as in
    // .bashrc starts no extension.
    const std::vector<Case> cases = {
        {file("/net/dead", Kind::folder), folder},
        {DiskEntry::parentLink(), folder},
        {file("/h/Mail.app", Kind::package), "/h/Mail.app"},
        {file("/h/Photos.photoslibrary", Kind::package), folder},
        {file("/h/link", Kind::symlink), genericIconName(FileIconKind::document)},
        {file("/h/a.PDF"), "generic:document.pdf"},
        {file("/net/dead/b.pdf"), "generic:document.pdf"},
        {file("/h/an alias"), "/h/an alias"},
        {file("/h/README"), genericIconName(FileIconKind::document)},
        {file("/h/.bashrc"), genericIconName(FileIconKind::document)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(icons.iconPath(c.entry), c.icon) << c.entry.path;
        // An answer that is a path names an item and not a generic icon, so there is no kind to
        // compare.
        if (!c.icon.startsWith('/')) {
            EXPECT_EQ(fileIconKind(c.icon),
                      c.icon == folder ? FileIconKind::folder : FileIconKind::document)
                << c.entry.path;
        }
    }
    // What the GUI thread draws never reads an application's bundle.
    EXPECT_EQ(kindIconSource(file("/h/Mail.app", Kind::package)),
              fileIconSource(genericIconName(FileIconKind::application)));
    // A crumb gets the folder icon from its place in the path alone, so a mount that does not
    // answer cannot hold up the path bar.
    EXPECT_EQ(crumbIconSource("/net/dead"), fileIconSource(folder));
    EXPECT_EQ(kindIconSource(file("/h/a.PDF")), fileIconSource("generic:document.pdf"));
    // Only what follows the last dot counts, in lower case, and a name ending in a dot has no
    // extension.
    EXPECT_EQ(lowerExtension("/h/a.tar.GZ"), "gz");
    EXPECT_EQ(lowerExtension("/h/a."), "");
}

TEST(StorageRowIcons, AliasCacheEmptiesPastItsLimit) {
    int asked = 0;
    // Counts how often the cache has to ask; the comma expression then answers false.
    AliasCache cache([&](const QString&) { return ++asked, false; });
    // 5,001 different paths are all kept: the limit is looked at when a new path arrives, not
    // after it is stored.
    for (int i = 0; i < 5001; ++i) cache.isAlias(QString::number(i));
    EXPECT_EQ(cache.size(), 5001);
    cache.isAlias("0");
    EXPECT_EQ(asked, 5001) << "a known path is answered from the cache";
    // A new path now finds the cache over its limit, so everything is dropped and only this one
    // remains. The known path before it emptied nothing.
    cache.isAlias("new");
    EXPECT_EQ(cache.size(), 1);
    EXPECT_FALSE(AliasCache().isAlias("/h/x")) << "no alias files here";
}

TEST(StorageMenu, Descriptors) {
    using A = DiskMenuItem::Action;
    auto actions = [](const std::vector<DiskMenuItem>& items) {
        std::vector<A> list;
        for (const DiskMenuItem& item : items) list.push_back(item.action);
        return list;
    };
    struct Case {
        const char* name;
        std::vector<DiskEntry> entries;
        std::vector<A> actions;
    };
    // Open is offered for a single folder or package only; a file, a link or several items have
    // nothing to browse into. Remove needs at least one entry, so a click on empty space leaves
    // only the reveal item. Dividers are compared too, since a group left out must take its
    // divider with it.
    for (const Case& c : std::vector<Case>{
             {"empty space", {}, {A::reveal}},
             {"one folder",
              {file("/h/f", DiskEntry::Kind::folder)},
              {A::open, A::divider, A::reveal, A::divider, A::remove}},
             {"one package",
              {file("/h/X.app", DiskEntry::Kind::package)},
              {A::open, A::divider, A::reveal, A::divider, A::remove}},
             {"one file", {file("/h/a")}, {A::reveal, A::divider, A::remove}},
             {"one link",
              {file("/h/l", DiskEntry::Kind::symlink)},
              {A::reveal, A::divider, A::remove}},
             {"two folders",
              {file("/h/f", DiskEntry::Kind::folder), file("/h/g", DiskEntry::Kind::folder)},
              {A::reveal, A::divider, A::remove}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(actions(diskMenu(c.entries, true)), c.actions);
    }
    // The second argument says whether removal is allowed. If not, the item stays in its place
    // with its shortcut and is only disabled.
    std::vector<DiskMenuItem> refused = diskMenu({file("/h/a")}, false);
    EXPECT_EQ(refused.front().title, "Показать в папке");
    EXPECT_EQ(refused.back(),
              (DiskMenuItem{A::remove, "Удалить", false, true, QStringLiteral("Ctrl+Del")}));
    EXPECT_TRUE(diskMenu({file("/h/a")}, true).back().enabled);
}

TEST(StorageConfirm, TitleAndMessage) {
    QStringList one{"report.pdf"};
    QStringList two{"a", "b"};
    QStringList five{"a", "b", "c", "d", "e"};
    // 300,000 equal names: enough for the counts to need grouping, both the total and the
    // remainder of 299,997.
    const QStringList thousands(300'000, QStringLiteral("a"));
    const QString back = " будет перемещено в Корзину. Пока Корзина не очищена, всё можно вернуть.";
    const QString gone = " будет удалено без возможности восстановления.";
    struct Case {
        const char* name;
        QStringList names;
        std::optional<StorageZone> zone;
        RemovalMode mode;
        QString title, message, button;
    };
    // The zone can overrule the mode: what already lies in the Trash is deleted for good even in
    // Trash mode, and the texts must say so. The iCloud zone changes nothing. Two names are listed
    // in full; of five the first three are listed and the rest counted, 5 - 3 = 2.
    for (const Case& c : std::vector<Case>{
             {"one to the Trash", one, std::nullopt, RemovalMode::trash,
              "Переместить «report.pdf» в Корзину?", "report.pdf — 2\u00a0МБ" + back, "В Корзину"},
             {"one deleted", one, std::nullopt, RemovalMode::deletion,
              "Удалить «report.pdf» навсегда?", "report.pdf — 2\u00a0МБ" + gone, "Удалить"},
             {"one inside the Trash", one, StorageZone::trash, RemovalMode::trash,
              "Удалить «report.pdf» навсегда?", "report.pdf — 2\u00a0МБ" + gone, "Удалить"},
             {"two in iCloud", two, StorageZone::iCloud, RemovalMode::trash,
              "Переместить в Корзину объекты: 2?", "a, b — 2\u00a0МБ" + back, "В Корзину"},
             {"five deleted", five, std::nullopt, RemovalMode::deletion,
              "Удалить объекты навсегда: 5?", "a, b, c и ещё 2 — 2\u00a0МБ" + gone, "Удалить"},
             {"five inside the Trash", five, StorageZone::trash, RemovalMode::trash,
              "Удалить объекты навсегда: 5?", "a, b, c и ещё 2 — 2\u00a0МБ" + gone, "Удалить"},
             // Counts are grouped as the interface language writes numbers.
             {"thousands deleted", thousands, std::nullopt, RemovalMode::deletion,
              "Удалить объекты навсегда: 300\u00a0000?",
              "a, a, a и ещё 299\u00a0997 — 2\u00a0МБ" + gone, "Удалить"},
             {"thousands to the Trash", thousands, std::nullopt, RemovalMode::trash,
              "Переместить в Корзину объекты: 300\u00a0000?",
              "a, a, a и ещё 299\u00a0997 — 2\u00a0МБ" + back, "В Корзину"}}) {
        SCOPED_TRACE(c.name);
        // Decided once and passed to title, message and button, so the panel cannot promise the
        // Trash in one place and deletion in another.
        bool toTrash = confirmToTrash(c.zone, c.mode);
        EXPECT_EQ(confirmTitle(c.names, toTrash), c.title);
        EXPECT_EQ(confirmMessage(c.names, 2'000'000, toTrash), c.message);
        EXPECT_EQ(confirmButtonTitle(toTrash), c.button);
    }
    // A total of zero is still written out, so the sentence keeps its form.
    EXPECT_EQ(confirmMessage(one, 0, false), "report.pdf — " + zero + gone);
}

// Names as long as a stick holds (255 characters, 757 bytes) are quoted cut in the middle, each
// keeping its extension, so that three of them never make the panel taller than the window.
TEST(StorageConfirm, LongNamesAreQuotedCutInTheMiddle) {
    QStringList names;
    // The index before the extension sets the names apart by more than their character, and
    // elision has to keep the end where it stands.
    for (const char* kanji : {"漢", "字", "書"})
        names << QString::fromUtf8(kanji).repeated(251) + QString::number(names.size()) + ".pdf";
    for (bool toTrash : {true, false}) {
        SCOPED_TRACE(toTrash);
        // A title quotes a name only when there is a single one, hence the list of one.
        const QString title = confirmTitle(names.mid(0, 1), toTrash);
        EXPECT_TRUE(title.contains(elidedName(names[0]))) << title.toStdString();
        const QString message = confirmMessage(names, 2'000'000, toTrash);
        for (const QString& name : names)
            EXPECT_TRUE(message.contains(elidedName(name))) << message.toStdString();
        // Allows three cut names and 120 characters for separators, size and sentence. A name
        // quoted in full would break the limit.
        EXPECT_LT(message.size(), 3 * qsizetype(namedLength) + 120) << message.toStdString();
    }
}

// The confirm's size never parts from its unit at a line's end, and its names are set apart as
// the interface language writes a list.
TEST(StorageConfirm, TheSizeKeepsItsUnitAndTheNamesTheLanguagesSeparator) {
    const struct {
        const char* language;
        const char* start;
    } cases[] = {
        {"ru", "Rapor-bağ.pdf, Projects — 409,6\u00a0МБ будет"},
        {"de", "Rapor-bağ.pdf, Projects — 409,6\u00a0MB wird"},
        {"ja", "Rapor-bağ.pdf、Projects — 409.6\u00a0MB は"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Must be made before the message is built, because the words, the decimal sign and the
        // list separator are all looked up in the language in force at that moment.
        InterfaceTranslations translations(c.language);
        const QString message = confirmMessage({"Rapor-bağ.pdf", "Projects"}, 409'600'000, true);
        // Only the beginning is compared; it reaches just past the unit, which is where the
        // no-break space and the separator show.
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.start))) << message.toStdString();
    }
    InterfaceTranslations russian("ru");  // the other tests run in Russian
}

TEST(StorageConfirm, AdministratorBoxAndIcons) {
    // Four paths are the most the box shows, so four leave no remainder line, while six show the
    // same four and count the other 2.
    const std::vector<std::string> four{"/a", "/b", "/c", "/d"};
    std::vector<std::string> six = four;
    six.insert(six.end(), {"/e", "/f"});
    const QStringList shownFour{"/a", "/b", "/c", "/d"};
    EXPECT_EQ(AdministratorPaths::shown(four), shownFour);
    EXPECT_EQ(AdministratorPaths::more(four), "");
    EXPECT_EQ(AdministratorPaths::shown(six), shownFour);
    EXPECT_EQ(AdministratorPaths::more(six), "и ещё 2");
    // A single icon stands straight. In a group the first leans left by 7 and the third right by
    // 7, with the second upright between them, whatever the size of the group.
    EXPECT_EQ(iconRotation(0, 1), 0);
    EXPECT_EQ(iconRotation(0, 2), -7);
    EXPECT_EQ(iconRotation(1, 2), 0);
    EXPECT_EQ(iconRotation(2, 5), 7);
    EXPECT_DOUBLE_EQ(iconDelay(2), 0.14);
}

}  // namespace
}  // namespace lumora::app::storage
