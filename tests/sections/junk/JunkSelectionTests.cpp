// The junk model's results: check states of leaves, groups and categories, checking all, the
// totals, the helper count, focus and search.
#include "JunkFixture.h"

namespace lumora::app::testing {
namespace {

using engine::JunkCategoryID;

// Caches: a group of two leaves of one owner (a 300, b 200) and a gray leaf (g 50); logs: one
// leaf (l 10) and the cache "a" listed a second time; leftovers: one leaf needing privileges.
class JunkSelection : public JunkFixture {
  protected:
    void SetUp() override {
        a = leaf("Library/Caches/com.acme/a", 300, "com.acme");
        b = leaf("Library/Caches/com.acme/b", 200, "com.acme");
        g = leaf("Library/Caches/Gray Cache", 50, std::nullopt, true);
        l = leaf("Library/Logs/Acme.log", 10);
        p = leaf("Library/Application Support/Old/p", 7);
        p.needsPrivileges = true;
        acme = group("Acme", {a, b});
        scan.result = {{JunkCategoryID::userCaches, {acme, g}},
                       {JunkCategoryID::userLogs, {l, a}},
                       {JunkCategoryID::leftovers, {p}}};
        scanToResults();
        sound->cues.clear();
    }
    const engine::JunkCategory& category(JunkCategoryID id) {
        for (const engine::JunkCategory& c : junk().categories())
            if (c.id == id) return c;
        throw std::logic_error("no such category");
    }

    engine::JunkEntry a, b, g, l, p, acme;
};

TEST_F(JunkSelection, StatesFollowTheLeavesAndAToggleChecksAMixedListWhole) {
    const auto caches = category(JunkCategoryID::userCaches).leaves();
    EXPECT_EQ(junk().selectionState(acme.leaves()), CheckState::on);
    EXPECT_EQ(junk().selectionState(caches), CheckState::mixed);  // the gray leaf is off
    EXPECT_EQ(junk().selectionState({g}), CheckState::off);
    EXPECT_EQ(junk().selectionState({}), CheckState::off);

    junk().toggle(caches);  // mixed: everything on
    EXPECT_EQ(junk().selectionState(caches), CheckState::on);
    junk().toggle(caches);  // on: everything off
    EXPECT_EQ(junk().selectionState(caches), CheckState::off);
    // The cache listed under logs too shares its id: it went off there as well.
    EXPECT_EQ(junk().selectionState(category(JunkCategoryID::userLogs).leaves()),
              CheckState::mixed);
    junk().toggle({});  // nothing to check
    EXPECT_EQ(cues(),
              (std::vector<SoundCue>{SoundCue::checkOn, SoundCue::checkOff, SoundCue::checkOn}));
}

TEST_F(JunkSelection, CheckingAllTakesTheNormalLeavesOnlyAndUncheckingAllEmptiesTheSelection) {
    EXPECT_TRUE(junk().allChecked());
    junk().toggle({g});  // a gray leaf checked by hand
    junk().toggle({l});  // a normal one unchecked
    EXPECT_FALSE(junk().allChecked());
    junk().toggleAll();  // checks exactly the normal leaves: the gray one goes off
    EXPECT_TRUE(junk().allChecked());
    EXPECT_EQ(junk().checked(), (std::set<std::string>{a.id(), b.id(), l.id(), p.id()}));
    junk().toggleAll();
    EXPECT_TRUE(junk().checked().empty());
    EXPECT_FALSE(junk().allChecked());
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::checkOn, SoundCue::checkOff,
                                             SoundCue::checkOn, SoundCue::checkOff}));
}

TEST_F(JunkSelection, OnlyGrayLeavesCountAsAllCheckedOnceOneIsChecked) {
    JunkCase t;
    engine::JunkEntry gray = t.leaf("Library/Caches/G", 5, std::nullopt, true);
    t.scan.result = {{JunkCategoryID::userCaches, {gray}}};
    t.scanToResults();
    EXPECT_FALSE(t.junk().allChecked());
    t.junk().toggleAll();
    EXPECT_TRUE(t.junk().checked().empty());
    EXPECT_EQ(t.cues().back(), SoundCue::checkOn);
    t.junk().toggle({gray});
    EXPECT_TRUE(t.junk().allChecked());
    t.junk().toggleAll();
    EXPECT_TRUE(t.junk().checked().empty());
}

TEST_F(JunkSelection, TotalsCountALeafPerListingAndTheHelperCountFollowsTheStatus) {
    // a is listed twice.
    EXPECT_EQ(junk().checkedBytes(), 300 + 200 + 10 + 300 + 7);
    struct Case {
        HelperService::State state;
        bool test;
        int needsHelper;
    };
    const Case cases[] = {
        {HelperService::State::notRegistered, false, 1},
        {HelperService::State::requiresApproval, false, 1},
        {HelperService::State::notFound, false, 1},
        {HelperService::State::enabled, false, 0},
        {HelperService::State::notRegistered, true, 0},
    };
    for (const Case& c : cases) {
        JunkCase t;
        if (c.test) t.sandbox = Sandbox{t.mac.homeFolder(), t.mac.root()};
        t.helperService->setState(c.state);
        t.scan.result = scan.result;
        t.scanToResults();
        t.syncHelper();
        EXPECT_EQ(t.junk().needsHelper(), c.needsHelper) << static_cast<int>(c.state);
    }
}

TEST_F(JunkSelection, FocusPlaysOnlyOnAChangeAndFallsBackToTheFirstCategory) {
    EXPECT_EQ(junk().focused()->id, junk().categories().front().id);
    junk().focus(junk().categories().front().id);
    EXPECT_TRUE(cues().empty());
    junk().focus(JunkCategoryID::leftovers);
    EXPECT_EQ(junk().focused()->id, JunkCategoryID::leftovers);
    EXPECT_EQ(cues(), std::vector<SoundCue>{SoundCue::tap});
    junk().focus(JunkCategoryID::xcode);  // not among the results
    EXPECT_EQ(junk().focused()->id, junk().categories().front().id);
}

TEST_F(JunkSelection, ExpandingFlipsTheGroupAlone) {
    junk().toggleExpanded(acme);
    EXPECT_EQ(junk().expanded(), std::set<std::string>{acme.id()});
    junk().toggleExpanded(acme);
    EXPECT_TRUE(junk().expanded().empty());
    EXPECT_TRUE(cues().empty());
}

TEST_F(JunkSelection, SearchFindsTitlesAndPathsTrimmedAndCaseBlindLargestFirst) {
    struct Case {
        const char* text;
        std::vector<std::string> hits;  // id@category
        std::vector<std::optional<std::string>> parents;
    };
    const std::string caches = "@userCaches", logs = "@userLogs";
    const Case cases[] = {
        {"   ", {}, {}},
        {"  ACME\t",
         {acme.id() + caches, a.id() + logs, l.id() + logs},
         {std::nullopt, std::nullopt, std::nullopt}},  // the group matches, not its children
        {"com.acme/b", {b.id() + caches}, {"Acme"}},   // a child by its path
        {"cache",
         {acme.id() + caches, a.id() + logs, g.id() + caches},
         {std::nullopt, std::nullopt, std::nullopt}},
        {"nothing like it", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        junk().setSearch(c.text);
        std::vector<JunkSearchHit> hits = junk().searchHits();
        std::vector<std::string> ids;
        std::vector<std::optional<std::string>> parents;
        for (const JunkSearchHit& hit : hits) {
            ids.push_back(hit.id());
            parents.push_back(hit.parent);
        }
        EXPECT_EQ(ids, c.hits);
        EXPECT_EQ(parents, c.parents);
        EXPECT_EQ(junk().isSearching(),
                  std::string(c.text).find_first_not_of(" \t") != std::string::npos);
        EXPECT_EQ(JunkModel::hitCount(JunkCategoryID::userLogs, hits),
                  std::count_if(c.hits.begin(), c.hits.end(),
                                [&](const std::string& h) { return h.ends_with(logs); }));
    }
}

}  // namespace
}  // namespace lumora::app::testing
