/*
 * Checks how StartupGroup::make turns a flat list of startup items into groups: which items a
 * filter and a search text let through, which group each one lands in, and how groups and items
 * are sorted. made() builds the input, while ids() and kinds() reduce the result to plain vectors
 * that one expectation can compare. The expected ids are written in output order, so their
 * sequence is part of what the tests demand.
 */
#include "engine/startup/StartupGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora::engine {
namespace {

// The source follows from the kind, and the filters depend on it: a legacyLoginItem counts as on
// whatever its flags say, while a launchJob without an override is on only when disabledInPlist is
// false.
StartupItem made(const std::string& id, StartupKind kind, const std::string& name,
                 bool broken = false, bool disabled = false) {
    StartupItem item;
    item.id = id;
    item.kind = kind;
    item.source =
        kind == StartupKind::loginItem ? StartupSource::legacyLoginItem : StartupSource::launchJob;
    item.name = name;
    item.url = "/" + id;
    item.isBroken = broken;
    item.disabledInPlist = disabled;
    return item;
}

// The ids of each group, by group.
std::vector<std::vector<std::string>> ids(const std::vector<StartupGroup>& groups) {
    std::vector<std::vector<std::string>> out;
    for (const StartupGroup& group : groups) {
        out.emplace_back();
        for (const StartupItem& item : group.items) out.back().push_back(item.id);
    }
    return out;
}

std::vector<StartupKind> kinds(const std::vector<StartupGroup>& groups) {
    std::vector<StartupKind> out;
    for (const StartupGroup& group : groups) out.push_back(group.kind);
    return out;
}

TEST(StartupGroup, BrokenFirstThenNamesInTheFindersOrderThenIds) {
    // "helper 2" comes before "Helper 10" because digits compare by value, not character by
    // character. u6 stands before u5 here, so the two Twins show that equal names fall back on the
    // id and not on input order. Zeta would be last by name and leads only because it is broken.
    std::vector<StartupItem> items = {
        made("u1", StartupKind::userAgent, "Helper 10"),
        made("u2", StartupKind::userAgent, "helper 2"),
        made("u3", StartupKind::userAgent, "Agent"),
        made("u4", StartupKind::userAgent, "Zeta", true),
        made("u6", StartupKind::userAgent, "Twin"),
        made("u5", StartupKind::userAgent, "Twin"),
        made("u7", StartupKind::userAgent, "agent"),
    };
    std::vector<StartupGroup> groups = StartupGroup::make(items, StartupFilter::all, "");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].id(), "userAgent");
    // "agent" and "Agent" differ only in letter case, which the Finder's order weighs last.
    EXPECT_EQ(ids(groups),
              (std::vector<std::vector<std::string>>{{"u4", "u7", "u3", "u2", "u1", "u5", "u6"}}));
}

TEST(StartupGroup, KindsInOrderEachOnlyWithItems) {
    // b is broken and disabled, so it shows up under off and broken but not under on.
    std::vector<StartupItem> items = {
        made("d", StartupKind::systemDaemon, "Daemon", false, true),
        made("u", StartupKind::userAgent, "Agent"),
        made("l", StartupKind::loginItem, "Login"),
        made("b", StartupKind::userAgent, "Broken", true, true),
    };
    struct Case {
        StartupFilter filter;
        const char* query;
        std::vector<StartupKind> kinds;
        std::vector<std::vector<std::string>> ids;
    } cases[] = {
        {StartupFilter::all,
         "",
         {StartupKind::loginItem, StartupKind::userAgent, StartupKind::systemDaemon},
         {{"l"}, {"b", "u"}, {"d"}}},
        {StartupFilter::on, "", {StartupKind::loginItem, StartupKind::userAgent}, {{"l"}, {"u"}}},
        {StartupFilter::off,
         "",
         {StartupKind::userAgent, StartupKind::systemDaemon},
         {{"b"}, {"d"}}},
        {StartupFilter::broken, "", {StartupKind::userAgent}, {{"b"}}},
        {StartupFilter::all, "  daemon ", {StartupKind::systemDaemon}, {{"d"}}},
        {StartupFilter::on, "daemon", {}, {}},
    };
    // The last two cases belong together: "daemon" finds d by name, trimmed and in any letter
    // case, but d is disabled, so adding the on filter leaves no group.
    for (const Case& c : cases) {
        std::vector<StartupGroup> groups = StartupGroup::make(items, c.filter, c.query);
        SCOPED_TRACE(std::string(rawValue(c.filter)) + " '" + c.query + "'");
        EXPECT_EQ(kinds(groups), c.kinds);
        EXPECT_EQ(ids(groups), c.ids);
    }
    // items[1] is u, which is not broken; no group with an empty item list is returned.
    EXPECT_TRUE(StartupGroup::make({items[1]}, StartupFilter::broken, "").empty());
}

}  // namespace
}  // namespace lumora::engine
