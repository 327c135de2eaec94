// The waiting list's rules: who is released, who is asked to quit once, what the section
// remembers having closed, and what it reopens.
#include <gtest/gtest.h>

#include "app/sections/junk/JunkWaitingList.h"
#include "support/ListedNames.h"

namespace lumora::app::testing {
namespace {

// One target carries the whole size, so the size given here is the amount the list sorts by.
JunkWaitingApp app(const std::string& id, const std::string& name, std::int64_t size) {
    engine::CleanTarget target;
    target.url = "/c/" + id;
    target.size = size;
    return {id, name, "/Applications/" + name + ".app", {target}};
}

// The order of adding matches neither size nor name. Zed and alpha tie at 10, and comparing bytes
// would put "Z" before "a", so alpha comes first only under a real name order.
JunkWaitingList threeApps() {
    JunkWaitingList list;
    list.add(app("a", "Zed", 10));
    list.add(app("b", "Äpfel", 30));
    list.add(app("c", "alpha", 10));
    return list;
}

std::vector<std::string> ids(const std::vector<JunkWaitingApp>& apps) {
    std::vector<std::string> out;
    for (const JunkWaitingApp& a : apps) out.push_back(a.id);
    return out;
}

// The set passed to release holds the ids still running. Applications missing from it are handed
// back and leave the list, so a second call with the same set returns nothing; an id the list
// doesn't know, such as "other", has no effect.
TEST(JunkWaitingList, LargestFirstAndReleasedWhenNoLongerRunning) {
    JunkWaitingList list = threeApps();
    list.sortLargestFirst();
    EXPECT_EQ(ids(list.apps()), (std::vector<std::string>{"b", "c", "a"}));  // alpha before Zed
    EXPECT_EQ(ids(list.release({"b", "c", "other"})), (std::vector<std::string>{"a"}));
    EXPECT_EQ(ids(list.apps()), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(list.release({"b", "c"}).empty());
}

// Applications holding as much wait by name in the order every list shows names, whatever order
// they were found in.
TEST(JunkWaitingList, ApplicationsHoldingAsMuchWaitByName) {
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        lumora::testing::SortLanguage language(c.locale);
        JunkWaitingList list;
        // The smallest is added first and the largest last, the reverse of what is expected, so
        // size has to decide before names are compared among the ties at 10.
        list.add(app("small", "small", 1));
        for (const std::string& name : lumora::testing::namesAsFound())
            list.add(app(name, name, 10));
        list.add(app("big", "big", 90));
        list.sortLargestFirst();
        std::vector<std::string> expected{"big"};
        expected.insert(expected.end(), c.ordered.begin(), c.ordered.end());
        expected.push_back("small");
        EXPECT_EQ(ids(list.apps()), expected);
    }
}

// Asking also records the applications as closed by the section, which is why rememberClosed adds
// no fourth entry afterwards. None counts as still open until markStillOpen is called, even though
// all three have been asked.
TEST(JunkWaitingList, EachApplicationIsAskedOnceAndRememberedOnce) {
    JunkWaitingList list = threeApps();
    EXPECT_EQ(list.askToQuit(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(list.askToQuit().empty());
    EXPECT_TRUE(list.stillOpen().empty());
    list.markStillOpen();
    EXPECT_EQ(list.stillOpen(), (std::vector<std::string>{"a", "b", "c"}));
    list.rememberClosed("a");  // force quit after asking: already remembered
    EXPECT_EQ(list.closedByUs().size(), 3u);
    EXPECT_EQ(list.closedByUs()[1], (JunkClosedApp{"b", "/Applications/Äpfel.app"}));
}

TEST(JunkWaitingList, AForceQuitWithoutAskingIsRememberedAndOnlyWhatIsGoneReopens) {
    JunkWaitingList list = threeApps();
    list.rememberClosed("b");
    list.rememberClosed("b");
    list.rememberClosed("unknown");
    ASSERT_EQ(list.closedByUs().size(), 1u);
    // Asking adds a and c to the b already remembered, which makes three and not four.
    list.askToQuit();
    EXPECT_EQ(list.closedByUs().size(), 3u);  // each application remembered once

    // The argument is what runs now: a is running again, so it is dropped rather than returned.
    // The call empties the whole memory, a included, so nothing can be reopened twice.
    const std::vector<JunkClosedApp> reopen = list.takeClosedToReopen({"a"});
    std::vector<std::string> reopened;
    for (const JunkClosedApp& c : reopen) reopened.push_back(c.id);
    EXPECT_EQ(reopened, (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(list.closedByUs().empty());
}

TEST(JunkWaitingList, SkippingNamesEveryApplicationInTheListsOrderAndEmptiesTheList) {
    JunkWaitingList list = threeApps();
    // Names come back in name order, not by size: Äpfel holds the most, yet stands second.
    EXPECT_EQ(list.skipAll(), (std::vector<std::string>{"alpha", "Äpfel", "Zed"}));
    EXPECT_TRUE(list.empty());
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        lumora::testing::SortLanguage language(c.locale);
        for (const std::string& name : lumora::testing::namesAsFound())
            list.add(app(name, name, 10));
        // The same list is refilled for each locale, which works only because skipAll emptied it;
        // a leftover name would show up in the next round.
        EXPECT_EQ(list.skipAll(), c.ordered);
    }
}

}  // namespace
}  // namespace lumora::app::testing
