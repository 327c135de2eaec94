/*
 * Checks how the identifiers of installed components are gathered and matched. The first test
 * writes bundles into a temporary tree, scans them into an inventory and, with made-up
 * entitlements, expects one sorted list of embedded identifiers, privileged tool names and
 * application groups. The second hands a list straight to the constructor and tries single
 * identifiers against it.
 */
#include "engine/junk/InstalledComponents.h"

#include <gtest/gtest.h>

#include "engine/uninstall/UninstallFixtures.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;

// The expected list is lower case and holds neither the applications' own identifiers nor
// com.apple.share.
TEST(InstalledComponents, ReadsEmbeddedIdentifiersAndGroupsOfEveryInstalledBundle) {
    MacTree mac;
    std::string editor = "Applications/Acme Editor.app";
    mac.app(MacTree::system, editor).id("com.acme.editor");
    mac.app(MacTree::system, editor + "/Contents/Library/LoginItems/Launcher.app")
        .id("Com.Acme.Launcher");
    mac.app(MacTree::system, editor + "/Contents/PlugIns/Share.appex").id("com.apple.share");
    mac.file(MacTree::system, editor + "/Contents/Library/LaunchServices/net.acmehelper.daemon", 8);
    mac.app(MacTree::home, "Applications/Notes.app").id("com.notes.mac");
    mac.app(MacTree::home, "Applications/Notes.app/Contents/XPCServices/Sync.xpc")
        .id("org.notessync.service");
    uninstall_tests::FakeEntitlements entitlements;
    // "ABCDE12345." and "group." are cut from the front, but "abcdefghi." stays, so that group is
    // expected whole.
    entitlements.groups[mac.path(MacTree::system, editor)] = {
        "ABCDE12345.Org.AcmeCloud.Shared", "group.com.acme.suite", "abcdefghi.short.team"};
    AppInventory inventory = AppInventory::scan(mac.homeFolder(), mac.root(), false);
    // The launcher, extension and service are bundles too, but only the two outer applications
    // count.
    ASSERT_EQ(inventory.apps().size(), 2u);

    InstalledComponents components = InstalledComponents::of(inventory, entitlements);
    EXPECT_EQ(components.identifiers(),
              (std::vector<std::string>{"abcdefghi.short.team", "com.acme.launcher",
                                        "com.acme.suite", "net.acmehelper.daemon",
                                        "org.acmecloud.shared", "org.notessync.service"}));
}

TEST(InstalledComponents, CoversAnIdentifierAndThoseExtendingOrExtendedByIt) {
    InstalledComponents components({"net.acmehelper.daemon", "org.acmecloud.shared"});
    struct Case {
        const char* identifier;
        bool covered;
    } cases[] = {
        {"net.acmehelper.daemon", true},
        {"NET.AcmeHelper.Daemon", true},
        {"net.acmehelper.daemon.xpc", true},
        {"net.acmehelper", true},
        {"net.acmehelper.daemonx", false},
        {"net.acmehelpe", false},
        {"org.acmecloud.shared", true},
        {"com.gone.tool", false},
        {"", false},
    };
    // A match may only end at a dot: "net.acmehelper" covers the daemon, "net.acmehelpe" doesn't.
    for (const Case& c : cases)
        EXPECT_EQ(components.covers(c.identifier), c.covered) << c.identifier;
    EXPECT_FALSE(InstalledComponents().covers("net.acmehelper.daemon"));
}

}  // namespace
}  // namespace lumora::engine
