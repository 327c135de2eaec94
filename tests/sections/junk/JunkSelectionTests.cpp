// The junk selection's rules: a group's mark, what a toggle does and answers, "all" and gray
// leaves, and the totals over the ticked leaves.
#include <gtest/gtest.h>

#include "app/sections/junk/JunkSelection.h"

namespace lumora::app::testing {
namespace {

// The title is the part after the last slash, so "/c/gray" gets "gray"; a path without a slash
// would be its own title, since npos + 1 wraps to 0.
engine::JunkEntry leaf(const std::string& path, std::int64_t size, bool gray = false,
                       bool privileged = false) {
    engine::JunkEntry entry;
    entry.url = path;
    entry.title = path.substr(path.rfind('/') + 1);
    entry.size = size;
    entry.kind = engine::JunkEntryKind::file();
    entry.isGray = gray;
    entry.needsPrivileges = privileged;
    return entry;
}

// The sizes 10, 20 and 40 give a different sum for every combination, so a total tells which
// leaves were counted: 30 is a and b, 70 is all three. Only b needs privileges.
const engine::JunkEntry a = leaf("/c/a", 10), b = leaf("/c/b", 20, false, true),
                        gray = leaf("/c/gray", 40, true);
const std::vector<engine::JunkEntry> leaves{a, b, gray};

// Ticks outside the group don't count: with only "/elsewhere" ticked the mark is off, although the
// set is not empty.
TEST(JunkSelection, AGroupsMarkFollowsItsTickedEntries) {
    struct Case {
        std::set<std::string> checked;
        CheckState state;
    } cases[] = {{{}, CheckState::off},
                 {{a.id()}, CheckState::mixed},
                 {{a.id(), b.id()}, CheckState::on},
                 {{"/elsewhere"}, CheckState::off}};
    for (const Case& c : cases) {
        JunkSelection selection;
        selection.setChecked(c.checked);
        EXPECT_EQ(selection.state({a, b}), c.state) << c.checked.size();
    }
}

// The answer is the state before the call: false means the group was not fully ticked and now is,
// true means it was and has been cleared.
TEST(JunkSelection, AToggleTicksAllUnlessAllWereTickedAndSaysWhichItDid) {
    JunkSelection selection;
    selection.setChecked({a.id()});
    EXPECT_FALSE(selection.toggle({a, b}));  // mixed: ticks both
    EXPECT_EQ(selection.checked(), (std::set<std::string>{a.id(), b.id()}));
    EXPECT_TRUE(selection.toggle({a, b}));  // all ticked: unticks both
    EXPECT_TRUE(selection.checked().empty());
}

TEST(JunkSelection, AllLeavesTheGrayOnesAndNothingTickedIsNeverAll) {
    JunkSelection selection;
    EXPECT_FALSE(selection.allChecked({}));  // nothing ticked, nothing to tick
    EXPECT_FALSE(selection.toggleAll(leaves));
    EXPECT_EQ(selection.checked(), (std::set<std::string>{a.id(), b.id()}));
    // The gray leaf is still unticked here, yet the selection counts as all: gray leaves are left
    // out of the question, just as toggleAll leaves them out of the ticking.
    EXPECT_TRUE(selection.allChecked(leaves));
    EXPECT_EQ(selection.checkedBytes(leaves), 30);
    EXPECT_EQ(selection.checkedNeedingPrivileges(leaves), 1);

    selection.toggle({gray});  // a gray leaf ticked by hand counts like any other
    EXPECT_EQ(selection.checkedBytes(leaves), 70);
    // Clearing is wider than ticking: toggleAll never ticked the gray leaf, but it does untick it,
    // so the total falls from 70 to 0 and not to 40.
    EXPECT_TRUE(selection.toggleAll(leaves));
    EXPECT_TRUE(selection.checked().empty());
    EXPECT_EQ(selection.checkedBytes(leaves), 0);
}

TEST(JunkSelection, GroupsOpenAndCloseWithoutTouchingTheTicks) {
    JunkSelection selection;
    selection.setChecked({a.id()});
    selection.toggleExpanded(a);
    EXPECT_TRUE(selection.expanded().contains(a.id()));
    selection.toggleExpanded(a);
    EXPECT_TRUE(selection.expanded().empty());
    EXPECT_EQ(selection.checked(), (std::set<std::string>{a.id()}));
}

}  // namespace
}  // namespace lumora::app::testing
