// The excluded folders: what a pick adds (and what it plays), what a removal keeps, how a row
// shows its path, and the card's dividers; the list lands in the settings file and in the next
// scan environment.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "app/sections/settings/ExclusionList.h"
#include "app/sections/settings/SettingsRows.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using Strings = std::vector<std::string>;

class ExclusionTest : public SettingsFixture {};

// Each case stores a list, opens the chooser, answers it and compares the model, the store, the
// cues and the number of change signals. In the first case /Volumes/Work is skipped as already
// present, then b and a are appended in the order they were chosen, not sorted.
TEST_F(ExclusionTest, APickAppendsTheNewFoldersInTheChoosersOrderAndPlaysCheckOnOnce) {
    struct Case {
        const char* name;
        Strings before;
        QList<QUrl> chosen;
        Strings after;
    };
    // Paths are compared and stored after conversion from the URL. One trailing slash goes, so
    // /data/y// becomes /data/y/, while "/" is left whole. Percent signs are decoded once: %2520
    // turns into the literal text %20, not into a space.
    const std::vector<Case> cases = {
        {"three with one already excluded",
         {"/Users/al/Music", "/Volumes/Work"},
         folderURLs({"/Volumes/Work/b", "/Volumes/Work", "/Volumes/Work/a"}),
         {"/Users/al/Music", "/Volumes/Work", "/Volumes/Work/b", "/Volumes/Work/a"}},
        {"all already excluded", {"/a", "/b"}, folderURLs({"/b", "/a"}), {"/a", "/b"}},
        {"a trailing slash is dropped, once",
         {},
         folderURLs({"/data/x/", "/data/y//"}),
         {"/data/x", "/data/y/"}},
        {"the root stays the root", {}, folderURLs({"/"}), {"/"}},
        {"a non-local URL is dropped",
         {},
         {QUrl("https://example.com/share"), QUrl::fromLocalFile("/srv/keep")},
         {"/srv/keep"}},
        {"a name with spaces and percent signs is kept as it is",
         {},
         {QUrl("file:///home/u/My%20Files%2520")},
         {"/home/u/My Files%20"}},
        {"the same folder twice in one pick is added once", {}, folderURLs({"/c", "/c"}), {"/c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both models go before the store is written, so the case starts from `c.before` and not
        // from the list the previous case left in memory.
        settingsModel_.reset();
        model_.reset();
        store->set("exclusions", c.before);
        hearing->cues.clear();
        SettingsModel& m = settingsModel();
        int changes = 0;
        QObject::connect(&m, &SettingsModel::changed, [&] { ++changes; });
        m.addExclusions();
        ASSERT_EQ(picker->requests.size(), 1u);
        EXPECT_EQ(picker->requests[0].acceptLabel, "Исключить");
        EXPECT_TRUE(picker->requests[0].multiple);
        EXPECT_TRUE(hearing->cues.empty());  // nothing plays while the chooser is open
        picker->answer(c.chosen);
        // The picker is shared by all cases; without this the next one would count two requests.
        picker->requests.clear();
        // The cue answers the pick, not the change: it plays once even when each chosen folder was
        // excluded already.
        EXPECT_EQ(hearing->cues, std::vector<SoundCue>{SoundCue::checkOn});
        EXPECT_EQ(model().exclusions(), c.after);
        EXPECT_EQ(storedExclusions(), c.after);
        // One signal covers the whole pick, however many folders it adds, and a pick that adds
        // nothing sends none.
        EXPECT_EQ(changes, c.after == c.before ? 0 : 1);
    }
}

// `nullopt` means the chooser was cancelled. That differs from a pick that adds nothing, which
// still plays its cue.
TEST_F(ExclusionTest, ACancelledPickChangesAndPlaysNothing) {
    store->set("exclusions", Strings{"/a"});
    SettingsModel& m = settingsModel();
    m.addExclusions();
    picker->answer(std::nullopt);
    EXPECT_TRUE(hearing->cues.empty());
    EXPECT_EQ(model().exclusions(), Strings{"/a"});

    // An answer that comes after the settings went away is dropped.
    m.addExclusions();
    // Taking the callback out of the picker lets it be called once the settings model is
    // destroyed. The app model lives on, so its list can show that the late answer changed
    // nothing.
    FolderPicker::Answer late = std::exchange(picker->pending, nullptr);
    settingsModel_.reset();
    late(folderURLs({"/late"}));
    EXPECT_EQ(model().exclusions(), Strings{"/a"});
    EXPECT_TRUE(hearing->cues.empty());
}

// Removal compares whole paths: both "/b" entries go, but "/b/inner" stays although it lies inside
// that folder.
TEST_F(ExclusionTest, RemovingDropsEveryEqualEntryAndKeepsTheOrder) {
    store->set("exclusions", Strings{"/a", "/b", "/c", "/b", "/b/inner"});
    SettingsModel& m = settingsModel();
    m.removeExclusion("/b");
    EXPECT_EQ(model().exclusions(), (Strings{"/a", "/c", "/b/inner"}));
    EXPECT_EQ(storedExclusions(), (Strings{"/a", "/c", "/b/inner"}));
    EXPECT_EQ(hearing->cues, std::vector<SoundCue>{SoundCue::checkOff});
    for (const char* path : {"/a", "/c", "/b/inner"}) m.removeExclusion(path);
    EXPECT_EQ(storedExclusions(), Strings{});
    EXPECT_EQ(m.exclusionCard().size(), 1);  // the add row alone
}

// The home is replaced only at the start of the path and only up to a folder boundary:
// /home/alice/x begins with /home/al, but the next character is "i", not a slash, so it stays as
// it is. With "/" as the home only "/" itself becomes a tilde; an empty home changes nothing.
TEST(ExclusionPathTest, OnlyTheHomeItselfOrALeadingHomeFolderBecomesATilde) {
    struct Case {
        std::string path, home, shown;
    };
    const std::vector<Case> cases = {
        {"/home/al/Music", "/home/al", "~/Music"},
        {"/home/al", "/home/al", "~"},
        {"/home/alice/x", "/home/al", "/home/alice/x"},     // a look-alike prefix
        {"/mnt/home/al/x", "/home/al", "/mnt/home/al/x"},   // the home further in
        {"/home/al/x/home/al", "/home/al", "~/x/home/al"},  // only the leading one
        {"/home/al/Music", "/home/al/", "~/Music"},         // a home given with a slash
        {"/Volumes/Work", "/home/al", "/Volumes/Work"},     // outside the home
        {"/x", "/", "/x"},                                  // the home "/"
        {"/", "/", "~"},
        {"/x", "", "/x"},  // no home known
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings::displayedPath(c.path, c.home), c.shown) << c.path << " in " << c.home;
}

// Each folder brings its row and a divider after it, and the add row closes the card, so n folders
// give 2n + 1 pieces: one for an empty list, five for two folders.
TEST_F(ExclusionTest, TheCardHoldsTheRowsWithDividersBetweenAndTheAddRowLast) {
    realHome = "/home/al";
    struct Case {
        Strings stored;
        QStringList pieces;  // kind, or the shown path of a folder
    };
    const std::vector<Case> cases = {
        {{}, {"add"}},
        {{"/home/al/Music"}, {"~/Music", "divider", "add"}},
        {{"/home/al/Music", "/srv/data"}, {"~/Music", "divider", "/srv/data", "divider", "add"}},
    };
    for (const Case& c : cases) {
        settingsModel_.reset();
        model_.reset();
        store->set("exclusions", c.stored);
        QStringList pieces;
        for (const QVariant& piece : settingsModel().exclusionCard()) {
            const auto row = piece.value<ExclusionCardRow>();
            // Folders are noted by their shown path and other rows by their kind, so one list
            // checks order, dividers and shortening together.
            pieces << (row.kind == "folder" ? row.shown : row.kind);
            if (row.kind == "folder") {
                const std::string path = row.path.toStdString();
                // The row keeps the full stored path beside the shortened one. `removeExclusion`
                // matches stored entries, and "~/Music" would match none of them.
                EXPECT_NE(std::find(c.stored.begin(), c.stored.end(), path), c.stored.end());
            }
        }
        EXPECT_EQ(pieces, c.pieces);
    }
}

// The environment is asked for right after the pick, with no model rebuilt in between, so it must
// carry the list as it now stands, already without the trailing slash of /Users/al/Projects/.
TEST_F(ExclusionTest, TheNextScanEnvironmentCarriesTheListAndLeavesExcludedPathsOut) {
    SettingsModel& m = settingsModel();
    m.addExclusions();
    picker->answer(folderURLs({"/Users/al/Projects/", "/"}));
    std::optional<lumora::engine::ScanEnvironment> scanned;
    // The environment may arrive after this call returns, so the callback only fills `scanned`,
    // and the loop runs main-thread work until it is there or the wait fails.
    model().scanEnvironment([&](lumora::engine::ScanEnvironment env) { scanned = std::move(env); });
    while (!scanned) ASSERT_TRUE(dispatcher.awaitMain()) << "the scan environment never came";
    EXPECT_EQ(scanned->exclusions, (Strings{"/Users/al/Projects", "/"}));
    // An excluded folder covers everything below it, at any depth, not just the path that was
    // picked.
    EXPECT_TRUE(scanned->isExcluded("/Users/al/Projects/a/b"));
    EXPECT_TRUE(scanned->isExcluded("/Library/Caches"));  // "/" leaves everything out
}

}  // namespace
