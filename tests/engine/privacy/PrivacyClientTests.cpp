/*
 * Checks how a client, given as a bundle identifier or a path, is turned into a name, an icon path
 * and an installed flag. A locator maps identifiers to application paths, and the resolver
 * combines its answer with an optional source of names. For path clients the result comes from the
 * path and from what is on disk. The two fakes replace the system's application register and the
 * locator, so that each layer can be tested alone.
 */
#include "engine/privacy/PrivacyClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/MacTree.h"

namespace lumora::engine {
namespace {

// Answers from a map filled by the test; the order of the paths under an identifier is the order
// the locator sees.
class FakeRegistry : public platform::ApplicationRegistry {
  public:
    std::map<std::string, std::vector<std::string>> paths;
    std::optional<std::vector<std::string>> applicationPaths(
        const std::string& bundleID) const override {
        auto found = paths.find(bundleID);
        // An unregistered identifier gives no value at all, which differs from a registered one
        // with an empty list.
        if (found == paths.end()) return std::nullopt;
        return found->second;
    }
};

// Finds no application, so whatever the resolver reports for a path client cannot have come from
// the locator.
class NoApps : public AppLocating {
  public:
    std::optional<std::string> applicationURL(const std::string&) const override {
        return std::nullopt;
    }
};

TEST(AppLocatorTest, InventoryFirstApplicationOfAnIdentifierWinsWhateverItsCase) {
    // The two identifiers differ only in case and therefore compete; the one listed first answers
    // for either spelling.
    InventoryAppLocator locator(
        {InstalledApp("/Applications/First.app", "First", "com.Acme.Tool"),
         InstalledApp("/Applications/Second.app", "Second", "com.acme.tool")});
    EXPECT_EQ(locator.applicationURL("com.acme.tool"), "/Applications/First.app");
    EXPECT_EQ(locator.applicationURL("COM.ACME.TOOL"), "/Applications/First.app");
    EXPECT_EQ(locator.applicationURL("com.acme.other"), std::nullopt);
}

TEST(AppLocatorTest, RegisterCopiesInATrashArePassedOver) {
    FakeRegistry registry;
    // The trashed copy is listed first, so simply taking the first path would fail. With only a
    // trashed copy, the answer is the same as for an identifier that was never registered.
    registry.paths["com.acme.tool"] = {"/Users/tester/.Trash/Tool.app", "/Applications/Tool.app"};
    registry.paths["com.acme.gone"] = {"/Users/tester/.Trash/Gone.app"};
    LaunchServicesAppLocator locator(registry);
    EXPECT_EQ(locator.applicationURL("com.acme.tool"), "/Applications/Tool.app");
    EXPECT_EQ(locator.applicationURL("com.acme.gone"), std::nullopt);
    EXPECT_EQ(locator.applicationURL("com.acme.none"), std::nullopt);
    // The same rule seen through the resolver: an application that exists only in a trash counts
    // as not installed.
    PrivacyClient client =
        PrivacyClientResolver(std::make_shared<LaunchServicesAppLocator>(registry))
            .resolve("com.acme.gone", TCCClientType::bundleID);
    EXPECT_FALSE(client.isInstalled);
}

TEST(PrivacyClientResolverTest, ApplicationsByIdentifier) {
    auto locator = std::make_shared<InventoryAppLocator>(std::vector<InstalledApp>{
        InstalledApp("/Applications/Acme Editor.app", "Acme", "com.acme.editor")});
    // One name is only whitespace and the other has spaces around real text, to separate rejecting
    // a name from trimming it.
    std::map<std::string, std::string> known = {{"com.acme.blank", " \t "},
                                                {"com.acme.spaced", " Spaced "}};
    // Captures `known` by reference, so the map is declared before the resolver and outlives it.
    PrivacyClientResolver resolver(locator, [&](const std::string& id) {
        auto found = known.find(id);
        return found == known.end() ? std::nullopt : std::optional<std::string>(found->second);
    });

    PrivacyClient found = resolver.resolve("com.acme.editor", TCCClientType::bundleID);
    // The name comes from the bundle's file name without its extension, not from the inventory's
    // "Acme".
    EXPECT_EQ(found, (PrivacyClient{"com.acme.editor", PrivacyClient::Kind::app, "Acme Editor",
                                    "/Applications/Acme Editor.app", true}));
    EXPECT_EQ(found.bundleID(), "com.acme.editor");

    PrivacyClient blank = resolver.resolve("com.acme.blank", TCCClientType::bundleID);
    // A blank name is treated as none: the identifier takes its place and the name counts as
    // unknown.
    EXPECT_EQ(blank.name, "com.acme.blank");
    EXPECT_FALSE(blank.isNameKnown());
    EXPECT_EQ(blank.iconURL, std::nullopt);

    PrivacyClient spaced = resolver.resolve("com.acme.spaced", TCCClientType::bundleID);
    // A usable name is kept as it is, spaces included. Knowing the name does not make the
    // application installed.
    EXPECT_EQ(spaced.name, " Spaced ");
    EXPECT_TRUE(spaced.isNameKnown());
    EXPECT_FALSE(spaced.isInstalled);
}

TEST(PrivacyClientResolverTest, ProgramsByPath) {
    testing::MacTree mac;
    mac.app(testing::MacTree::system, "Applications/Tool.app")
        .id("com.acme.tool")
        .executable("Tool");
    mac.file(testing::MacTree::system, "usr/local/bin/tool", 8);
    PrivacyClientResolver resolver(std::make_shared<NoApps>());
    std::string bundle = mac.path(testing::MacTree::system, "Applications/Tool.app");
    std::string tool = mac.path(testing::MacTree::system, "usr/local/bin/tool");

    // An executable inside a bundle takes its name and icon from that bundle, but as a path client
    // it still has no bundle identifier.
    PrivacyClient inside = resolver.resolve(bundle + "/Contents/MacOS/Tool", TCCClientType::path);
    EXPECT_EQ(inside.name, "Tool");
    EXPECT_EQ(inside.iconURL, bundle);
    EXPECT_TRUE(inside.isInstalled);
    EXPECT_EQ(inside.bundleID(), std::nullopt);

    // No other bundle encloses this path, yet the extension is still dropped and the bundle serves
    // as its own icon.
    PrivacyClient itself = resolver.resolve(bundle, TCCClientType::path);
    EXPECT_EQ(itself.name, "Tool");
    EXPECT_EQ(itself.iconURL, bundle);

    PrivacyClient program = resolver.resolve(tool, TCCClientType::path);
    EXPECT_EQ(program.name, "tool");
    EXPECT_EQ(program.iconURL, tool);
    // The same resolver is asked again after the file is gone, so its answer has to follow the
    // disk and not an earlier result.
    std::filesystem::remove(tool);
    program = resolver.resolve(tool, TCCClientType::path);
    EXPECT_EQ(program.iconURL, std::nullopt);
    EXPECT_FALSE(program.isInstalled);
    EXPECT_FALSE(program.isNameKnown());
}

TEST(PrivacyClientResolverTest, OutermostEnclosingBundle) {
    // With nested bundles the outer one wins, so a helper is attributed to the application that
    // contains it. A bundle does not enclose itself, which is why the next path gives nothing.
    EXPECT_EQ(PrivacyClientResolver::enclosingApplication(
                  "/Applications/Outer.app/Contents/Helpers/Inner.app/Contents/MacOS/x"),
              "/Applications/Outer.app");
    EXPECT_EQ(PrivacyClientResolver::enclosingApplication("/Applications/Tool.app"), std::nullopt);
    EXPECT_EQ(PrivacyClientResolver::enclosingApplication("/usr/bin/tool"), std::nullopt);
}

TEST(PrivacyClientTest, AppleClients) {
    auto app = [](const char* id) {
        return PrivacyClient{id, PrivacyClient::Kind::app, id, std::nullopt, false};
    };
    // The prefix must end at a dot or at the end of the identifier, in any case: `com.apple`
    // passes and `com.applesoft.tool` does not.
    EXPECT_TRUE(app("com.apple").isApple());
    EXPECT_TRUE(app("com.apple.Safari").isApple());
    EXPECT_TRUE(app("COM.APPLE.Mail").isApple());
    EXPECT_FALSE(app("com.applesoft.tool").isApple());
    // Only identifiers are judged, so a path client is not counted as Apple's even under /System.
    EXPECT_FALSE(
        (PrivacyClient{"/System/Library/x", PrivacyClient::Kind::path, "x", std::nullopt, false})
            .isApple());
}

}  // namespace
}  // namespace lumora::engine
