/*
 * Pins down the answers a StartupItem derives from its own fields: whether it is enabled, which
 * launchd domain it belongs to, whether switching it needs an administrator or is possible at all,
 * and which search texts and filters it matches. Most tests walk a table of cases, set the fields
 * on an item from made() and compare the derived answers. The rest fix the exact spelling of the
 * raw values and the fields that equality and hashing must tell apart.
 */
#include "engine/startup/StartupItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "engine/startup/StartupFilter.h"

namespace lumora::engine {
namespace {

// Kind and source are set independently, so a table can pair them freely; label, name and path
// stay the same for each item.
StartupItem made(StartupKind kind, StartupSource source) {
    StartupItem item;
    item.id = std::string(rawValue(kind)) + ":/x.plist";
    item.kind = kind;
    item.source = source;
    item.label = "com.example.x";
    item.name = "X";
    item.url = "/x.plist";
    return item;
}

TEST(StartupItem, EnabledStateByOverrideOwnFlagAndLoadedState) {
    // The rows follow an order of precedence. A legacyLoginItem is on regardless of the other
    // fields. Otherwise an override decides, and its value is inverted: false means enabled.
    // Without one, a launchJob goes by disabledInPlist and ignores isLoaded, while the app sources
    // go by isLoaded and ignore disabledInPlist.
    struct Case {
        StartupSource source;
        std::optional<bool> override;  // true = launchd holds it disabled
        bool disabledInPlist;
        bool isLoaded;
        bool enabled;
    } cases[] = {
        {StartupSource::launchJob, std::nullopt, false, false, true},
        {StartupSource::launchJob, std::nullopt, true, true, false},
        {StartupSource::launchJob, false, true, false, true},
        {StartupSource::launchJob, true, false, true, false},
        {StartupSource::appLoginItem, std::nullopt, false, false, false},
        {StartupSource::appLoginItem, std::nullopt, false, true, true},
        {StartupSource::appAgent, std::nullopt, true, true, true},
        {StartupSource::appAgent, false, false, false, true},
        {StartupSource::appDaemon, true, false, true, false},
        {StartupSource::appDaemon, std::nullopt, false, false, false},
        {StartupSource::legacyLoginItem, true, true, false, true},
        {StartupSource::legacyLoginItem, std::nullopt, false, false, true},
    };
    for (const Case& c : cases) {
        StartupItem item = made(StartupKind::loginItem, c.source);
        item.override = c.override;
        item.disabledInPlist = c.disabledInPlist;
        item.isLoaded = c.isLoaded;
        SCOPED_TRACE(std::string(rawValue(c.source)) + " override " +
                     (c.override ? (*c.override ? "disabled" : "enabled") : "none"));
        EXPECT_EQ(item.isEnabled(), c.enabled);
        EXPECT_EQ(matches(StartupFilter::all, item), true);
        EXPECT_EQ(matches(StartupFilter::on, item), c.enabled);
        // On and off must split the items without overlap or gap, so off is checked as the exact
        // opposite of on.
        EXPECT_EQ(matches(StartupFilter::off, item), !c.enabled);
    }
}

TEST(StartupItem, DomainHelperAndSwitchability) {
    // Domain and administrator rights are separate questions: a systemAgent runs in the user's gui
    // domain but still needs an administrator. For a loginItem the source decides, so appDaemon
    // alone moves to "system".
    struct Case {
        StartupKind kind;
        StartupSource source;
        const char* domain;
        bool needsAdmin;
    } cases[] = {
        {StartupKind::userAgent, StartupSource::launchJob, "gui/501", false},
        {StartupKind::systemAgent, StartupSource::launchJob, "gui/501", true},
        {StartupKind::systemDaemon, StartupSource::launchJob, "system", true},
        {StartupKind::loginItem, StartupSource::appLoginItem, "gui/501", false},
        {StartupKind::loginItem, StartupSource::appAgent, "gui/501", false},
        {StartupKind::loginItem, StartupSource::appDaemon, "system", true},
        {StartupKind::loginItem, StartupSource::legacyLoginItem, "gui/501", false},
    };
    for (const Case& c : cases) {
        StartupItem item = made(c.kind, c.source);
        SCOPED_TRACE(std::string(rawValue(c.kind)) + " " + std::string(rawValue(c.source)));
        EXPECT_EQ(item.domain(501), c.domain);
        EXPECT_EQ(item.needsAdmin(), c.needsAdmin);
        EXPECT_EQ(item.canToggle(), c.source == StartupSource::launchJob);
        // Any launchJob could be switched up to here; a toggleBlock takes that away, and for the
        // other sources the answer stays false.
        item.toggleBlock = StartupToggleBlock::protected_;
        EXPECT_FALSE(item.canToggle());
    }
}

TEST(StartupItem, TheBrokenFilter) {
    StartupItem item = made(StartupKind::userAgent, StartupSource::launchJob);
    EXPECT_FALSE(matches(StartupFilter::broken, item));
    item.isBroken = true;
    EXPECT_TRUE(matches(StartupFilter::broken, item));
}

TEST(StartupItem, SearchesNameLabelOwnerPathAndProgram) {
    // Each field holds a text the others lack, so a hit shows which one was searched:
    // "launchagents" occurs only in the path and "syncd" only in the program, since the label and
    // file name end at "sync".
    StartupItem item = made(StartupKind::userAgent, StartupSource::launchJob);
    item.name = "Mail";
    item.label = "com.acme.sync";
    item.url = "/Users/tester/Library/LaunchAgents/com.acme.sync.plist";
    item.program = "/opt/acme/bin/syncd";
    struct Case {
        const char* text;
        bool matches;
    } cases[] = {
        {" mail\t", true},   {"   ", true},          {"", true},
        {"ACME.SYNC", true}, {"launchagents", true}, {"syncd", true},
        {"Vendor", false},   {"mail\n", false},  // a line break is not trimmed
    };
    for (const Case& c : cases) EXPECT_EQ(item.matches(c.text), c.matches) << c.text;

    // "Vendor" found nothing in the table above, so this hit can come only from the owner's name.
    item.owner = StartupOwner{"Acme Vendor", std::nullopt, std::nullopt, false};
    EXPECT_TRUE(item.matches("vendor"));
}

TEST(StartupItem, RawValuesAreExact) {
    EXPECT_EQ(startupKind("systemDaemon"), StartupKind::systemDaemon);
    EXPECT_EQ(startupKind("SystemDaemon"), std::nullopt);
    EXPECT_EQ(startupSource("legacyLoginItem"), StartupSource::legacyLoginItem);
    EXPECT_EQ(startupSource("launchjob"), std::nullopt);
    EXPECT_EQ(startupFilter("broken"), StartupFilter::broken);
    EXPECT_EQ(startupFilter("On"), std::nullopt);
    // Going from value to text and back must give the same value, which also fails if two values
    // share one spelling.
    for (StartupKind kind : allStartupKinds) EXPECT_EQ(startupKind(rawValue(kind)), kind);
    for (StartupFilter filter : allStartupFilters)
        EXPECT_EQ(startupFilter(rawValue(filter)), filter);
}

TEST(StartupItem, EqualityAndHashingCoverTheStateFields) {
    StartupItem a = made(StartupKind::userAgent, StartupSource::launchJob);
    StartupItem b = a;
    b.isLoaded = true;
    // An override of false is not the same as no override, so c must stay distinct from a. The set
    // receives four items and drops only the repeated a, leaving three.
    StartupItem c = a;
    c.override = false;
    std::unordered_set<StartupItem> set = {a, b, c, a};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace lumora::engine
