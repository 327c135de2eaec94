// The header: what it shows for each section and phase, its back action and the search
// field's binding.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "shell/ShellFixture.h"
#include "app/shell/header/HeaderModel.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

// Pins which controls the header offers in a section and phase, then drives a HeaderModel over
// fake sections. The rules are plain functions and are tested as tables; the model tests change a
// phase or select another section and read the header's getters again. Back and search edits pass
// through the header to the shown section's fake, which counts resets and records writes, so a
// test can tell what reached the section from what the header merely shows.
TEST(HeaderRules, WhatEachSectionShowsInEachPhase) {
    struct Case {
        AppSection section;
        const char* phase;
        // The values run title, back, search and placeholder. The last flag is true for privacy
        // and startup, the two sections whose back action is expected to tap in the test further
        // down.
        HeaderRule rule;
    };
    // Disk shows its title in a phase of any name, here "anything", while settings shows nothing
    // even in "list", where other sections show everything.
    const std::vector<Case> cases = {
        {AppSection::junk, "intro", {false, false, false, "", false}},
        {AppSection::junk, "scanning", {true, false, false, "", false}},
        {AppSection::junk, "results", {true, true, true, "Поиск по найденному", false}},
        {AppSection::junk, "cleaning", {true, false, false, "", false}},
        {AppSection::junk, "waitingForApps", {true, false, false, "", false}},
        {AppSection::junk, "done", {true, false, false, "", false}},
        {AppSection::largeFiles, "intro", {false, false, false, "", false}},
        {AppSection::largeFiles, "scanning", {true, false, false, "", false}},
        {AppSection::largeFiles, "results", {true, true, false, "", false}},
        {AppSection::uninstaller, "loading", {true, false, false, "", false}},
        {AppSection::uninstaller, "list", {true, true, true, "Поиск программ", false}},
        {AppSection::disk, "intro", {true, false, false, "", false}},
        {AppSection::disk, "anything", {true, false, false, "", false}},
        {AppSection::privacy, "intro", {false, false, false, "", true}},
        {AppSection::privacy, "loading", {true, false, false, "", true}},
        {AppSection::privacy, "list", {true, true, true, "Поиск программ", true}},
        {AppSection::startup, "loading", {true, false, false, "", true}},
        {AppSection::startup, "list", {true, true, true, "Поиск по автозапуску", true}},
        {AppSection::settings, "intro", {}},
        {AppSection::settings, "list", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(headerRule(c.section, c.phase), c.rule) << rawValue(c.section) << " " << c.phase;
}

TEST(HeaderRules, OnlyTheUninstallersSearchIsWrittenWithoutAnimation) {
    std::vector<AppSection> animated;
    for (AppSection section : allSections)
        if (searchWritesAnimated(section)) animated.push_back(section);
    // The order is that of allSections. Large files, disk and settings are missing too, but the
    // table above gives them no search field; of the four sections that have one, only the
    // uninstaller is left out.
    EXPECT_EQ(animated, (std::vector<AppSection>{AppSection::junk, AppSection::privacy,
                                                 AppSection::startup}));
}

class HeaderModelTest : public ShellFixture {
  protected:
    // The header is made on first use and then kept, so a spy set on it stays valid for the whole
    // test.
    HeaderModel& header() {
        if (!header_) header_ = std::make_unique<HeaderModel>(model());
        return *header_;
    }
    FakeSection& section(AppSection s) {
        // Called for its effect, before the lookup: at() throws when the section has no entry yet.
        model().sectionModel(s);
        return *sections.at(s);
    }
    // As a member of the derived class it is destroyed before the base fixture's own members.
    std::unique_ptr<HeaderModel> header_;
};

TEST_F(HeaderModelTest, FollowsTheSectionAndItsPhaseAndSignalsOnlyChanges) {
    HeaderModel& h = header();
    QSignalSpy changes(&h, &HeaderModel::changed);
    EXPECT_FALSE(h.showsTitle());
    section(AppSection::junk).setPhase("scanning");
    EXPECT_EQ(h.title(), "Сборка мусора");
    section(AppSection::junk).setPhase("cleaning");  // the header shows the same
    // One signal for two phase changes: intro to scanning brings the title, while scanning and
    // cleaning have equal rules.
    EXPECT_EQ(changes.count(), 1);

    // The phase is set while the section is still hidden and must not signal; the one signal added
    // below belongs to the selection.
    section(AppSection::largeFiles).setPhase("scanning");
    model().select(AppSection::largeFiles);  // same rule, another title
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(h.title(), "Большие файлы");
    section(AppSection::junk).setPhase("results");  // not the section shown
    EXPECT_EQ(changes.count(), 2);

    model().select(AppSection::disk);
    EXPECT_EQ(h.title(), "Хранилище");
    model().select(AppSection::settings);
    EXPECT_FALSE(h.showsTitle());
    EXPECT_FALSE(h.showsBack());
    EXPECT_FALSE(h.showsSearch());
    // Where no title is shown the text is empty too, not the section's name.
    EXPECT_EQ(h.title(), "");
}

TEST_F(HeaderModelTest, BackReturnsTheSectionToItsIntroAndTapsOnlyWhereTheModelDoesNot) {
    struct Case {
        AppSection section;
        const char* listPhase;
        // Taps the header plays itself. The fakes' own resets are expected to add none, so 0 means
        // the header left the sound to the section.
        int headerTaps;
    };
    const std::vector<Case> cases = {{AppSection::junk, "results", 0},
                                     {AppSection::largeFiles, "results", 0},
                                     {AppSection::uninstaller, "list", 0},
                                     {AppSection::privacy, "list", 1},
                                     {AppSection::startup, "list", 1}};
    HeaderModel& h = header();
    for (const Case& c : cases) {
        model().select(c.section);
        FakeSection& s = section(c.section);
        s.setPhase(c.listPhase);
        s.setSearch("kept");
        ASSERT_TRUE(h.showsBack()) << rawValue(c.section);
        // The sound is shared by all the cases, so only the taps made by back() are counted, as a
        // difference.
        int taps = sound->taps;
        h.back();
        EXPECT_EQ(s.resets, 1) << rawValue(c.section);
        EXPECT_EQ(sound->taps - taps, c.headerTaps) << rawValue(c.section);
        // The reset has put the section back in its intro, where the rules give no back button.
        EXPECT_FALSE(h.showsBack());
        EXPECT_EQ(s.searchText, "kept");  // the search stays unless the section empties it
        h.back();                         // no back button now: nothing happens
        EXPECT_EQ(s.resets, 1);
    }
}

TEST_F(HeaderModelTest, TheSearchFieldEditsTheBoundSectionsText) {
    HeaderModel& h = header();
    model().select(AppSection::uninstaller);
    section(AppSection::uninstaller).setPhase("list");
    ASSERT_TRUE(h.showsSearch());
    EXPECT_FALSE(h.searchAnimated());
    EXPECT_EQ(h.placeholder(), "Поиск программ");
    QSignalSpy texts(&h, &HeaderModel::searchTextChanged);
    h.setSearchText("Safari");
    EXPECT_EQ(section(AppSection::uninstaller).searchText, "Safari");
    EXPECT_EQ(h.searchText(), "Safari");
    EXPECT_EQ(texts.count(), 1);

    model().select(AppSection::privacy);
    section(AppSection::privacy).setPhase("list");
    EXPECT_TRUE(h.searchAnimated());
    EXPECT_EQ(h.searchText(), "");  // privacy's own text
    h.setSearchText("   ");
    EXPECT_TRUE(h.showsClear());  // blanks are not empty
    h.clearSearch();
    // Clearing reaches the section as a write of empty text, and the blanks before it arrive
    // untrimmed.
    EXPECT_EQ(section(AppSection::privacy).searchWrites, (std::vector<std::string>{"   ", ""}));
    EXPECT_FALSE(h.showsClear());
    EXPECT_EQ(section(AppSection::uninstaller).searchText, "Safari");  // untouched

    model().select(AppSection::uninstaller);
    EXPECT_EQ(h.searchText(), "Safari");  // the text lives in the section model
}

TEST_F(HeaderModelTest, WithoutASearchFieldNothingIsWritten) {
    HeaderModel& h = header();
    model().select(AppSection::largeFiles);
    section(AppSection::largeFiles).setPhase("results");
    h.setSearchText("x");
    // Looks at every fake made so far, not only the selected one, so a write that went to another
    // section would be found too.
    for (auto& [s, fake] : sections) EXPECT_TRUE(fake->searchWrites.empty()) << rawValue(s);
}

}  // namespace
