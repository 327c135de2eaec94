// The uninstaller's list: the load with its sizes in completion order, a reset during a load,
// the visible list's search and sorts, and the focus.
#include <unicode/simpletz.h>
#include <unicode/timezone.h>

#include <memory>

#include "UninstallerFixture.h"
#include "app/sections/uninstaller/UninstallerDetailPane.h"
#include "app/sections/uninstaller/UninstallerListScreen.h"
#include "app/sections/uninstaller/UninstallerPresentation.h"
#include "support/ListedNames.h"

namespace lumora::app::testing {
namespace {

using Phase = UninstallerModel::Phase;
using Sort = UninstallerModel::Sort;

// Counts the calendars made while it lives by the copies of ICU's default time zone each one
// takes: a plain zone of UTC that counts its copies stands in as the default, and the zone before
// comes back after.
class CalendarCount {
  public:
    CalendarCount() : before_(icu::TimeZone::createDefault()) {
        icu::TimeZone::adoptDefault(new CountingZone(copies_));
    }
    ~CalendarCount() { icu::TimeZone::adoptDefault(before_.release()); }
    CalendarCount(const CalendarCount&) = delete;
    CalendarCount& operator=(const CalendarCount&) = delete;
    int made() const { return *copies_; }

  private:
    class CountingZone : public icu::SimpleTimeZone {
      public:
        explicit CountingZone(std::shared_ptr<int> copies)
            : icu::SimpleTimeZone(0, icu::UnicodeString(u"UTC")), copies_(std::move(copies)) {}
        CountingZone* clone() const override {
            ++*copies_;
            return new CountingZone(*this);
        }

      private:
        std::shared_ptr<int> copies_;
    };

    std::shared_ptr<int> copies_ = std::make_shared<int>(0);
    std::unique_ptr<icu::TimeZone> before_;
};

class UninstallerList : public UninstallerFixture {
  protected:
    // The names of the list's lines, in order.
    static std::vector<std::string> lineNames(UninstallerListScreen& list) {
        std::vector<std::string> shown;
        for (const UninstallerAppLine& line : list.rows()->rows())
            shown.push_back(line.name.toStdString());
        return shown;
    }
};

TEST_F(UninstallerList, LoadAppliesSizesInCompletionOrder) {
    installed = {appNamed("Zeta"), appNamed("alpha"),
                 engine::InstalledApp("/Library/PreferencePanes/Pane.prefPane", "Pane", "com.p")};
    startLoad();
    UninstallerModel& u = uninstaller();
    UninstallerListScreen list;
    list.setModel(&u);
    EXPECT_EQ(u.currentPhase(), Phase::loading);
    EXPECT_TRUE(model().isBusy());
    EXPECT_EQ(names(u.apps()), (std::vector<std::string>{"alpha", "Zeta"}));  // no pane
    EXPECT_EQ(measurer.asked(), (std::vector<std::string>{idOf("alpha"), idOf("Zeta")}));

    measurer.answer(idOf("Zeta"), 4096);
    dispatcher.runMain();
    EXPECT_EQ(u.apps()[1].size, 4096);
    EXPECT_FALSE(u.apps()[0].size);
    EXPECT_EQ(u.loadedCount(), 1);
    EXPECT_DOUBLE_EQ(u.progress(), 0.5);
    // The list's lines follow each size as it comes.
    EXPECT_EQ(lineNames(list), (std::vector<std::string>{"Zeta", "alpha"}));
    EXPECT_EQ(list.rows()->rows()[0].size, uninstaller::sizeText(4096));
    EXPECT_FALSE(list.rows()->rows()[1].measured);
    EXPECT_EQ(u.currentPhase(), Phase::loading);

    measurer.answer(idOf("alpha"), 0);
    dispatcher.runMain();
    EXPECT_EQ(u.apps()[0].size, 0);
    EXPECT_DOUBLE_EQ(u.progress(), 1);
    EXPECT_EQ(u.currentPhase(), Phase::list);
    EXPECT_FALSE(model().isBusy());
    // The largest comes first, and its related items are being found.
    EXPECT_EQ(u.focusedID(), idOf("Zeta"));
    EXPECT_EQ(finder.asked(), (std::vector<std::string>{idOf("Zeta")}));
    EXPECT_TRUE(u.isLoadingItems(QString::fromStdString(idOf("Zeta"))));
    EXPECT_EQ(sound->cues, (std::vector<SoundCue>{SoundCue::scanStarted, SoundCue::scanFinished}));
    EXPECT_EQ(lineNames(list), (std::vector<std::string>{"Zeta", "alpha"}));
    EXPECT_TRUE(list.rows()->rows()[1].measured);
    EXPECT_TRUE(list.rows()->rows()[0].focused);
}

TEST_F(UninstallerList, AnEmptyInventoryStillEndsInTheList) {
    uninstaller().load();
    runUntil([this] { return uninstaller().currentPhase() == Phase::list; });
    EXPECT_TRUE(uninstaller().apps().empty());
    EXPECT_EQ(uninstaller().progress(), 0);
    EXPECT_FALSE(uninstaller().focusedID());
    EXPECT_TRUE(finder.asked().empty());
    EXPECT_EQ(sound->cues.back(), SoundCue::scanFinished);
}

TEST_F(UninstallerList, FullDiskAccessIsProbedOutsideTestModeOnly) {
    access = false;
    loadList();
    EXPECT_TRUE(uninstaller().scannedWithoutFullDiskAccess());
    UninstallerCase sandboxed;
    sandboxed.access = false;
    sandboxed.sandbox = Sandbox{"/tmp/none/home", "/tmp/none/root"};
    sandboxed.loadList();
    EXPECT_FALSE(sandboxed.uninstaller().scannedWithoutFullDiskAccess());
}

// The late answers of a load that was reset are dropped: the next load's progress counts its own
// applications only and never passes 1.
TEST_F(UninstallerList, ResetDuringALoadDropsItsAnswers) {
    installed = {appNamed("A"), appNamed("B")};
    startLoad();
    measurer.answer(idOf("A"), 10);
    dispatcher.runMain();
    uninstaller().resetToIntro();
    EXPECT_EQ(uninstaller().currentPhase(), Phase::intro);
    EXPECT_EQ(sound->cues.back(), SoundCue::tap);
    EXPECT_FALSE(uninstaller().isLoading());

    measurer.answer(idOf("B"), 20);  // the old load's
    dispatcher.runMain();
    EXPECT_FALSE(uninstaller().apps()[1].size);
    EXPECT_EQ(uninstaller().loadedCount(), 1);

    uninstaller().load();
    runUntil([this] { return measurer.pending().size() >= 2; });
    EXPECT_EQ(uninstaller().loadedCount(), 0);
    std::vector<double> seen;
    QObject::connect(&uninstaller(), &UninstallerModel::progressChanged,
                     [&] { seen.push_back(uninstaller().progress()); });
    measurer.answer(idOf("A"), 11);
    measurer.answer(idOf("B"), 21);
    dispatcher.runMain();
    EXPECT_EQ(seen, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(uninstaller().currentPhase(), Phase::list);
    EXPECT_EQ(uninstaller().apps()[1].size, 21);
}

TEST_F(UninstallerList, LoadOnlyFromTheIntro) {
    loadList();
    const std::size_t cues = sound->cues.size();
    uninstaller().load();
    EXPECT_EQ(sound->cues.size(), cues);
    EXPECT_EQ(uninstaller().currentPhase(), Phase::list);
}

TEST_F(UninstallerList, VisibleAppsBySearchAndSort) {
    const double now = clock->now();
    installed = {appNamed("Beta", false, now - 10 * day), appNamed("alpha", false, now - 400 * day),
                 appNamed("Sample"), appNamed("Safari", true, now - day),
                 appNamed("Disa", false, std::nullopt, now - 50 * day)};
    startLoad();
    for (auto [name, size] : std::vector<std::pair<std::string, std::int64_t>>{
             {"Beta", 500}, {"alpha", 500}, {"Safari", 900}, {"Disa", 10}})
        measurer.answer(idOf(name), size);
    dispatcher.runMain();  // Sample stays unmeasured
    UninstallerListScreen list;
    list.setModel(&uninstaller());

    struct Case {
        Sort sort;
        std::string search;
        std::vector<std::string> shown;
    } cases[] = {
        // Equal sizes in name order (case ignored); unmeasured as 0; the system's last.
        {Sort::size, "", {"alpha", "Beta", "Disa", "Sample", "Safari"}},
        {Sort::size, " \t ", {"alpha", "Beta", "Disa", "Sample", "Safari"}},
        {Sort::size, " Sa", {"Disa", "Sample", "Safari"}},
        {Sort::size, "SAF", {"Safari"}},
        {Sort::size, "com.test", {}},  // names only
        {Sort::name, "", {"alpha", "Beta", "Disa", "Sample", "Safari"}},
        // No date first, then the longest unused (an estimate counts); the system's last.
        {Sort::lastUsed, "", {"Sample", "alpha", "Disa", "Beta", "Safari"}},
    };
    for (const Case& c : cases) {
        uninstaller().setSort(c.sort);
        uninstaller().setSearch(c.search);
        EXPECT_EQ(names(uninstaller().visibleApps()), c.shown)
            << static_cast<int>(c.sort) << " '" << c.search << "'";
        EXPECT_EQ(lineNames(list), c.shown) << static_cast<int>(c.sort) << " '" << c.search << "'";
        EXPECT_EQ(list.showsNothingFound(), c.shown.empty());
    }
}

// The list by name is in the interface language's order, numbers by value.
TEST_F(UninstallerList, NamesAreListedInTheInterfaceLanguagesOrder) {
    for (const std::string& name : lumora::testing::namesAsFound())
        installed.push_back(appNamed(name));
    startLoad();
    UninstallerListScreen list;
    list.setModel(&uninstaller());
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        lumora::testing::SortLanguage language(c.locale);
        uninstaller().setSort(Sort::size);  // each choice of the name sort orders afresh
        uninstaller().setSort(Sort::name);
        EXPECT_EQ(names(uninstaller().visibleApps()), c.ordered);
        EXPECT_EQ(lineNames(list), c.ordered);
    }
}

// Each sort by last use counts every day with one calendar, however many applications it
// compares.
TEST_F(UninstallerList, TheLastUseOrderMakesOneCalendarPerSort) {
    const double now = clock->now();
    for (int i = 0; i < 40; ++i)
        installed.push_back(appNamed("App" + std::to_string(i), false, now - (i * 7 % 40) * day));
    loadList();
    uninstaller().setSort(Sort::lastUsed);
    std::vector<UninstallerAppEntry> shown;
    {
        // ICU copies the zone a few times for a calendar and its day counts; a calendar per
        // application compared would copy it many times more than there are applications.
        CalendarCount calendars;
        shown = uninstaller().visibleApps();
        EXPECT_GT(calendars.made(), 0);
        EXPECT_LT(calendars.made(), 10);
    }
    ASSERT_EQ(shown.size(), 40u);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(*shown[i - 1].daysSinceLastUse(now), *shown[i].daysSinceLastUse(now));
}

TEST_F(UninstallerList, FocusSearchesTheApplicationOnce) {
    installed = {appNamed("A"), appNamed("B")};
    loadList({{"A", 2000}});
    ASSERT_EQ(uninstaller().focusedID(), idOf("A"));
    answerRelated(idOf("A"), {bundle("A")});
    sound->cues.clear();
    UninstallerDetailPane pane;
    pane.setModel(&uninstaller());

    uninstaller().focus(idOf("A"));
    EXPECT_TRUE(sound->cues.empty());
    uninstaller().focus(idOf("B"));
    EXPECT_EQ(sound->cues, std::vector<SoundCue>{SoundCue::tap});
    EXPECT_EQ(uninstaller().focusedID(), idOf("B"));
    EXPECT_EQ(finder.pending(), std::vector<std::string>{idOf("B")});
    answerRelated(idOf("B"), {bundle("B"), item("/x/B.plist")});
    ASSERT_EQ(pane.items()->count(), 2);
    EXPECT_EQ(pane.items()->rows()[1].name, "B.plist");
    EXPECT_EQ(pane.name(), "B");
    uninstaller().focus(idOf("A"));
    uninstaller().focus(idOf("B"));
    EXPECT_TRUE(finder.pending().empty());
    EXPECT_EQ(finder.asked().size(), 2u);
}

TEST_F(UninstallerList, DaysSinceLastUseAreCalendarDays) {
    const double now = clock->now();
    struct Case {
        engine::InstalledApp app;
        bool running;
        std::optional<std::int64_t> days;
        bool approximate, neverOpened;
    } cases[] = {
        {appNamed("Exact", false, now - 3 * day, now - 9 * day), false, 3, false, false},
        {appNamed("Estimate", false, std::nullopt, now - 9 * day), false, 9, true, false},
        {appNamed("Never"), false, std::nullopt, false, true},
        {appNamed("Runs"), true, std::nullopt, false, false},
        {appNamed("System", true), false, std::nullopt, false, false},
        {appNamed("Today", false, now - 3600), false, 0, false, false},
    };
    for (const Case& c : cases) {
        UninstallerAppEntry e{c.app, std::nullopt, c.running};
        EXPECT_EQ(e.daysSinceLastUse(now), c.days) << c.app.name;
        EXPECT_EQ(e.lastUseIsApproximate(), c.approximate) << c.app.name;
        EXPECT_EQ(e.isNeverOpened(), c.neverOpened) << c.app.name;
    }
}

}  // namespace
}  // namespace lumora::app::testing
