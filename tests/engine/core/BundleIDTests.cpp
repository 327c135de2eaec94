/*
 * Table-driven checks of how bundle identifiers are told apart, cut down to a vendor prefix and
 * freed of a group prefix. The table rows stream their input, so a failure names the identifier
 * that broke.
 */
#include "engine/core/BundleID.h"

#include <gtest/gtest.h>

namespace BundleID = lumora::engine::BundleID;

namespace {

// Matching ignores case and needs a component after the prefix: "com.apple" alone is refused, and
// so is "com.applesoft.x", where the prefix does not end at a dot.
TEST(BundleID, IsApple) {
    struct Case {
        const char* id;
        bool apple;
    } cases[] = {
        {"COM.APPLE.finder", true}, {"systemgroup.com.apple.configurationprofiles", true},
        {"is.workflow.my", true},   {"com.applesoft.x", false},
        {"com.apple", false},       {"group.com.apple.notes", false},
    };
    for (const Case& c : cases) EXPECT_EQ(BundleID::isApple(c.id), c.apple) << c.id;
}

TEST(BundleID, VendorPrefixAndLooksLikeBundleID) {
    EXPECT_EQ(BundleID::vendorPrefix("Com.Example.App"), "com.example");
    // Empty components are skipped, not counted: this text still has two usable ones, while
    // ".only." has just one and gives nullopt.
    EXPECT_EQ(BundleID::vendorPrefix("com..example"), "com.example");
    EXPECT_EQ(BundleID::vendorPrefix("noDots"), std::nullopt);
    EXPECT_EQ(BundleID::vendorPrefix(".only."), std::nullopt);

    EXPECT_FALSE(BundleID::looksLikeBundleID("com.example"));
    EXPECT_FALSE(BundleID::looksLikeBundleID("com.example.my app"));
    EXPECT_TRUE(BundleID::looksLikeBundleID("org.example.tool"));
    EXPECT_FALSE(BundleID::looksLikeBundleID("org..tool"));
}

// Both prefixes may go in one call, as in "AB12CD34EF.group.com.example". Text matching neither
// form comes back unchanged.
TEST(BundleID, StripGroupPrefix) {
    struct Case {
        const char* group;
        const char* id;
    } cases[] = {
        {"AB12CD34EF.com.example.app", "com.example.app"},
        {"group.com.example.shared", "com.example.shared"},
        {"AB12CD34EF.group.com.example", "com.example"},
        {"groups.com.example", "com.example"},
        {"com.example.app", "com.example.app"},
        {"ab12cd34ef.com.example", "ab12cd34ef.com.example"},  // lower-case letters
        {"ABC.com.example", "ABC.com.example"},                // not ten characters
        {"AB12CD34EF.", "AB12CD34EF."},                        // nothing after the prefix
    };
    for (const Case& c : cases) EXPECT_EQ(BundleID::stripGroupPrefix(c.group), c.id) << c.group;
}

}  // namespace
