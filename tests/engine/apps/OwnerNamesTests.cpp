// The resolver's text operations, the owners' group keys and the naming of vendors.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "engine/apps/OwnerResolver.h"
#include "engine/core/BundleID.h"

namespace lumora::engine {
namespace {

TEST(OwnerNames, Stem) {
    // The suffixes have a fixed order: ".log" is tried before ".txt" is, and ".plist" before
    // ".savedState". "Acme.txt.log" therefore loses both, but "Acme.log.txt" loses only ".txt", as
    // the turn of ".log" has passed.
    struct Case {
        const char* name;
        const char* stem;
    } cases[] = {
        {"com.acme.app.plist", "com.acme.app"},
        {"Acme.log.txt", "Acme.log"},
        {"Acme.txt.log", "Acme"},
        {"com.acme.app.savedState", "com.acme.app"},
        {"Cookies.binarycookies", "Cookies"},
        {"x.plist.savedState", "x.plist"},  // each suffix is tried once, in order
        {"x.savedState.plist", "x"},
        {"Acme.PLIST", "Acme.PLIST"},
        {".plist", ""},
        {"Acme", "Acme"},
    };
    for (const Case& c : cases) EXPECT_EQ(OwnerResolver::stem(c.name), c.stem) << c.name;
}

TEST(OwnerNames, StrictBundleIDShapeAgainstTheCoreRule) {
    // In these rows the strict rule accepts nothing that the core rule refuses. It limits the
    // first piece further: "abcdef" with six letters passes, while seven letters, a single letter,
    // a digit or "ç" do not. It also refuses a piece made only of digits and a final dot.
    struct Case {
        const char* name;
        bool strict;
        bool core;
    } cases[] = {
        {"com.acme.editor", true, true},      {"org.example-two.tool", true, true},
        {"com.acme", false, false},           {"com..editor", false, false},
        {"com.acme.my editor", false, false}, {"c.acme.editor", false, true},
        {"abcdefg.acme.editor", false, true}, {"abcdef.acme.editor", true, true},
        {"com1.acme.editor", false, true},    {"com.123.editor", false, true},
        {"com.1ä2.editor", true, true},  // a letter of any script
        {"çom.acme.editor", false, true},     {"com.acme.editor.", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OwnerResolver::looksLikeStrictBundleID(c.name), c.strict) << c.name;
        EXPECT_EQ(BundleID::looksLikeBundleID(c.name), c.core) << c.name;
    }
}

TEST(OwnerNames, FuzzyKeyAndWords) {
    // Spaces, hyphens, underscores and case all vanish, so both spellings of the name give one key
    // and can be compared directly.
    EXPECT_EQ(OwnerResolver::fuzzyKey("Visual Studio Code"), "visualstudiocode");
    EXPECT_EQ(OwnerResolver::fuzzyKey("visual-studio_code"), "visualstudiocode");
    EXPECT_EQ(OwnerResolver::fuzzyKey("Acme Editor 2 (Beta)!"), "acmeeditor2beta");
    EXPECT_EQ(OwnerResolver::fuzzyKey("Éditeur Ⅻ ©"), "éditeurⅻ");
    // Two spaces in a row do not produce an empty word, and a text made only of separators gives
    // no words at all.
    EXPECT_EQ(OwnerResolver::words("acme  editor-pro_x"),
              (std::vector<std::string>{"acme", "editor", "pro", "x"}));
    EXPECT_TRUE(OwnerResolver::words(" -_").empty());
}

TEST(OwnerNames, StrippingVersionDigits) {
    // Digits that follow letters are removed, also in the middle, so "app5mac" becomes "appmac". A
    // last piece that is only a number goes entirely, but "9a", which begins with its digit,
    // stays. Empty pieces disappear, which turns "com..acme.app12" into "com.acme.app".
    struct Case {
        const char* id;
        const char* stripped;
    } cases[] = {
        {"com.acme.Editor3", "com.acme.editor"},
        {"com.acme.editor.2", "com.acme.editor"},
        {"com.acme.7", "com.acme"},
        {"com.acme.9a", "com.acme.9a"},
        {"com.acme.app5mac", "com.acme.appmac"},
        {"com.Acme.Editor", "com.acme.editor"},  // nothing stripped: lower-cased only
        {"com..acme.app12", "com.acme.app"},
        {"com.acme", "com.acme"},
        {"com.7", "com.7"},  // two pieces keep a numeric last piece
        {"com.acme.v2.editor", "com.acme.v.editor"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnerResolver::strippingVersionDigits(c.id), c.stripped) << c.id;
}

TEST(OwnerNames, SigningVendorAndMostCommon) {
    fakes::CodeSignatures signatures;
    InstalledApp app("/A.app", "A", "com.a.a");
    struct Case {
        std::optional<std::string> summary;
        std::optional<std::string> vendor;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"Developer ID Application: Acme Software Inc. (ABCDE12345)", "Acme Software Inc."},
        {"Developer ID Application: Acme (Europe) (ABCDE12345)", "Acme (Europe)"},
        {"Developer ID Application: Acme", "Acme"},
        {"Developer ID Application:  (ABCDE12345)", std::nullopt},
        {"Apple Development: Acme (ABCDE12345)", std::nullopt},
    };
    for (const Case& c : cases) {
        // Cleared for each row, because a row without a summary means that the table has no entry
        // for the application.
        signatures.summaries.clear();
        if (c.summary) signatures.summaries[app.url] = *c.summary;
        // Only the last group in brackets is taken for the team and removed, so "Acme (Europe)"
        // keeps its own. Another kind of certificate, or a name that is blank, gives no vendor.
        EXPECT_EQ(OwnerResolver::signingVendor(app, signatures), c.vendor)
            << c.summary.value_or("-");
    }
    EXPECT_EQ(OwnerResolver::mostCommon(std::vector<std::string>{}), std::nullopt);
    EXPECT_EQ(OwnerResolver::mostCommon(std::vector<std::string>{"", ""}), std::nullopt);
    // Empty texts do not take part in the count. The three of them would otherwise outnumber the
    // two "a".
    EXPECT_EQ(OwnerResolver::mostCommon(std::vector<std::string>{"b", "a", "a", "", "", ""}), "a");
}

// The path built from the name doubles as the key for the signature table, so "One" is looked up
// as "/Applications/One.app".
InstalledApp app(const std::string& name, const std::string& id,
                 std::optional<std::string> vendor = std::nullopt) {
    return InstalledApp("/Applications/" + name + ".app", name, id, "1", std::move(vendor));
}

TEST(OwnerNames, VendorName) {
    fakes::CodeSignatures signatures;
    std::vector<InstalledApp> signedApps = {app("One", "com.acme.one"), app("Two", "com.acme.two"),
                                            app("Three", "com.acme.three")};
    signatures.summaries["/Applications/One.app"] =
        "Developer ID Application: Acme Software Inc. (TEAM123456)";
    signatures.summaries["/Applications/Two.app"] =
        "Developer ID Application: Acme Software Inc. (TEAM123456)";
    signatures.summaries["/Applications/Three.app"] =
        "Developer ID Application: Acme Software GmbH (TEAM123456)";
    // Legal forms are left out of the result, so neither the "Inc." of two signers nor the "GmbH"
    // of the third appears in it.
    EXPECT_EQ(OwnerResolver::vendorName("com.acme", signedApps, signatures), "Acme Software");

    fakes::CodeSignatures none;
    // At 55 characters this vendor is too long to serve as a name, and the row using it expects
    // plain "Acme".
    std::string longCopyright = "Acme Studio Worldwide Holdings Group International Inc.";
    struct Case {
        std::vector<InstalledApp> apps;
        const char* name;
    } cases[] = {
        {{app("Acme Studio", "com.acme.studio", longCopyright)}, "Acme"},
        {{app("X", "com.acme.x", "Acme Labs, LLC"), app("Y", "com.acme.y", "Acme Labs, LLC"),
          app("Z", "com.acme.z", "Other")},
         "Acme Labs"},
        {{app("Acme Studio", "com.acme.studio"), app("Acme Paint", "com.acme.paint")}, "Acme"},
        {{app("Studio", "com.zeta.studio"), app("Paint", "com.zeta.paint")}, "Zeta"},
        {{app("ООО Тест", "ru.тест.app", "Тест ООО")}, "Тест"},
        {{app("X", "com.élan.x")}, "Élan"},
    };
    // "Acme Labs" is given by two of three applications and wins over "Other". Studio and Paint
    // share no word and have no vendor, so the piece "zeta" of the identifier is used with a
    // capital, which must also work for "élan".
    for (const Case& c : cases) {
        // The prefix is the first two pieces, such as "com.acme" from "com.acme.studio". It is
        // read without a check, so every row needs an identifier that has one.
        std::string prefix = *BundleID::vendorPrefix(c.apps.front().bundleID);
        EXPECT_EQ(OwnerResolver::vendorName(prefix, c.apps, none), c.name) << prefix;
    }
}

TEST(FolderOwner, GroupKeys) {
    // One removed owner is known only by its name and the other also by an identifier. The key
    // uses the identifier where there is one and falls back to the name.
    FolderOwner::Removed byName{"Foo Bar", std::nullopt, std::nullopt, false};
    FolderOwner::Removed byID{"Foo", "com.Foo.Bar", std::nullopt, true};
    struct Case {
        FolderOwner owner;
        const char* key;
    } cases[] = {
        {FolderOwner::app(app("Acme", "com.Acme.App")), "app:com.acme.app"},
        {FolderOwner::vendor(Vendor{"com.acme", "Acme", {app("Acme", "com.acme.a")}}),
         "vendor:com.acme"},
        {FolderOwner::removed(byName), "removed:foo bar"},
        {FolderOwner::removed(byID), "removed:com.foo.bar"},
        {FolderOwner::shared("Sentry"), "shared:Sentry"},
        {FolderOwner::developerTool("Homebrew"), "tools"},
        {FolderOwner::macOS(), "macos"},
    };
    // Identifiers and names of removed applications are lower-cased in the key, but the name of a
    // shared component keeps its case. Developer tools leave out their name, so they all fall into
    // one group.
    for (const Case& c : cases) EXPECT_EQ(c.owner.groupKey(), c.key);
    FolderOwner upper = FolderOwner::app(app("Acme", "COM.ACME.APP"));
    FolderOwner lower = FolderOwner::app(app("Acme", "com.acme.app"));
    // Equality respects the case of the identifier while the group key does not. Owners that
    // compare as different can therefore share a group.
    EXPECT_NE(upper, lower);
    EXPECT_EQ(upper.groupKey(), lower.groupKey());
    // The same text under two kinds of owner must not compare equal, so the kind is part of the
    // comparison.
    EXPECT_NE(FolderOwner::shared("Homebrew"), FolderOwner::developerTool("Homebrew"));
    EXPECT_EQ(FolderOwner::shared("Sentry"), FolderOwner::shared("Sentry"));
    EXPECT_EQ(std::hash<FolderOwner>()(FolderOwner::shared("Sentry")),
              std::hash<FolderOwner>()(FolderOwner::shared("Sentry")));
    EXPECT_EQ(*FolderOwner::developerTool("pip").toolName(), "pip");
    // The accessors return pointers, and asking for the name of another kind of owner gives null.
    // Callers have to check before they dereference.
    EXPECT_EQ(FolderOwner::developerTool("pip").componentName(), nullptr);
}

}  // namespace
}  // namespace lumora::engine
