/*
 * Checks how a bundle on disk becomes an InstalledApp: its name, version, vendor, system flag and
 * last use. Most tests write a bundle through MacTree, read it with InstalledApp::read and change
 * one property between reads to show which source takes over. Tests in the fixture run once for
 * XML and once for binary property lists. Fakes for usage records and path resolution supply
 * answers that the test's own file system does not give.
 */
#include "engine/apps/InstalledApp.h"

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "platform/FileTimes.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using lumora::testing::PlistFormat;

class InstalledAppTest : public ::testing::TestWithParam<PlistFormat> {
  protected:
    // Writes the property list in the format of the current run, so the tests need no branch of
    // their own for XML or binary.
    MacTree::Bundle bundle(const std::string& name) {
        return mac_.app(MacTree::system, "Applications/" + name, GetParam());
    }
    MacTree mac_;
};

TEST_P(InstalledAppTest, ReadsTheBundle) {
    auto foo = bundle("Foo.app")
                   .id("com.Acme.Foo")
                   .displayName("Foo Pro")
                   .name("FooName")
                   .version("2.1")
                   .build("210")
                   .copyright("Copyright © 2019-2024 Acme Software, Inc. All rights reserved.");
    auto app = InstalledApp::read(foo.path(), false);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->url, foo.path());
    EXPECT_EQ(app->name, "Foo");  // the file name wins over the declared names
    EXPECT_EQ(app->bundleID, "com.Acme.Foo");
    EXPECT_EQ(app->version, "2.1");
    EXPECT_EQ(app->vendor, "Acme Software, Inc");
    EXPECT_FALSE(app->isSystem);
    EXPECT_EQ(app->lastUsed, std::nullopt);
    // The bundle was given no executable, so there are no file times to estimate a last use from.
    EXPECT_EQ(app->approximateLastUsed, std::nullopt);
    EXPECT_EQ(app->id(), foo.path());
    // A trailing slash is dropped on reading. Otherwise one bundle could appear under two
    // identities.
    EXPECT_EQ(InstalledApp::read(foo.path() + "/", false)->id(), foo.path());

    // The version falls back step by step: first the short version "2.1", then the build "210",
    // then an empty text. A missing version does not make the read fail.
    foo.remove("CFBundleShortVersionString");
    EXPECT_EQ(InstalledApp::read(foo.path(), false)->version, "210");
    foo.remove("CFBundleVersion");
    EXPECT_EQ(InstalledApp::read(foo.path(), false)->version, "");
}

TEST_P(InstalledAppTest, NameOfABundleWithoutFileName) {
    // A bundle named only by its extension is named by its declared names, else its identifier.
    auto nameless = bundle(".app").id("com.acme.none").name("Bundle Name");
    // The properties are added and removed in turn to show their rank: the display name beats the
    // bundle name, and the identifier comes last.
    EXPECT_EQ(InstalledApp::read(nameless.path(), false)->name, "Bundle Name");
    nameless.displayName("Display Name");
    EXPECT_EQ(InstalledApp::read(nameless.path(), false)->name, "Display Name");
    nameless.remove("CFBundleDisplayName").remove("CFBundleName");
    EXPECT_EQ(InstalledApp::read(nameless.path(), false)->name, "com.acme.none");
    nameless.set("CFBundleName", Plist::of(5));  // not a string: not a name
    EXPECT_EQ(InstalledApp::read(nameless.path(), false)->name, "com.acme.none");
}

TEST_P(InstalledAppTest, BundlesWithoutUsableIdentifierAreNoApplications) {
    auto missing = bundle("Missing.app").name("Missing");
    auto empty = bundle("Empty.app").id("");
    auto number = bundle("Number.app").set("CFBundleIdentifier", Plist::of(42));
    auto array = bundle("Array.app");
    // Replaces the whole property list with an array. The file is well formed, but its root is no
    // dictionary and so cannot hold an identifier.
    lumora::testing::writeFile(array.infoPlist(),
                               lumora::testing::encodedPlist(Plist::array({}), GetParam()));
    mac_.contents(MacTree::system, "Applications/Broken.app/Contents/Info.plist", "<plist><dict>");
    // Reading returns no value for each of these: an identifier that is absent, empty or a number,
    // a root of the wrong type, a damaged file and a bundle that does not exist.
    for (const std::string& path : {missing.path(), empty.path(), number.path(), array.path(),
                                    mac_.path(MacTree::system, "Applications/Broken.app"),
                                    mac_.path(MacTree::system, "Applications/Absent.app")})
        EXPECT_EQ(InstalledApp::read(path, false), std::nullopt) << path;
}

TEST_P(InstalledAppTest, SystemApplications) {
    auto linked = bundle("Linked.app").id("com.apple.linked");
    fakes::ResolvingProbe probe;
    // Stands in for a link: the bundle lies in Applications but its real path is under /System.
    // Only the resolved path can reveal that, as the second read without the probe shows.
    probe.realPaths[linked.path()] = "/System/Applications/Linked.app";
    BundleSources sources{platform::UsageRecords::system(), probe};
    EXPECT_TRUE(InstalledApp::read(linked.path(), false, sources)->isSystem);
    EXPECT_FALSE(InstalledApp::read(linked.path(), false)->isSystem);
    EXPECT_TRUE(InstalledApp::read(linked.path(), true)->isSystem);  // the caller's opinion
    // The same sources must see the new answer, so they refer to the probe and do not hold a copy;
    // it has to outlive them. "/SystemOld" only begins with the same letters and is not the
    // /System folder.
    probe.realPaths[linked.path()] = "/SystemOld/Linked.app";
    EXPECT_FALSE(InstalledApp::read(linked.path(), false, sources)->isSystem);
}

TEST_P(InstalledAppTest, RecordedLastUseRulesOutTheEstimate) {
    auto used = bundle("Used.app").id("com.acme.used").executable("Used");
    fakes::UsageRecords usage;
    usage.dates[used.path()] = 1700000000;
    BundleSources sources{usage, platform::FileProbe::system()};
    auto times = platform::fileTimes(used.executablePath());
    ASSERT_TRUE(times);
    // Only the access and write times are set by the test, so the creation time has to be read
    // from the file. The later of write and creation is the base from which the estimate counts.
    std::int64_t latest = std::max(times->modified, times->born.value_or(0));
    // An access 5000 seconds after the base is far beyond the two minutes needed, so an estimate
    // would be available if no use were recorded.
    used.executableTimes(latest + 5000, times->modified);
    auto app = InstalledApp::read(used.path(), false, sources);
    EXPECT_EQ(app->lastUsed, 1700000000);
    EXPECT_EQ(app->approximateLastUsed, std::nullopt);
    // The same bundle read without the record does give the estimate, so its absence above is due
    // to the record alone.
    EXPECT_EQ(InstalledApp::read(used.path(), false)->approximateLastUsed, latest + 5000);
}

INSTANTIATE_TEST_SUITE_P(Formats, InstalledAppTest,
                         ::testing::Values(PlistFormat::xml, PlistFormat::binary));

// The estimate needs an access more than two minutes after the later of the last write and the
// creation (where the file system records creation).
TEST(InstalledApp, ApproximateLastUseFromFileTimes) {
    MacTree mac;
    auto app = mac.app(MacTree::system, "Applications/Tool.app").id("com.acme.tool");
    app.executable("Tool");
    auto times = platform::fileTimes(app.executablePath());
    ASSERT_TRUE(times);
    std::int64_t born = times->born.value_or(0);
    // Placing the write 1000 seconds before the creation, and later 5000 after it, makes each of
    // the two the deciding time once. Where creation is not recorded, born is 0 and the first rows
    // use accesses at 120 and 121.
    std::int64_t modified = born - 1000;  // before the creation: the creation counts
    std::int64_t later = born + 5000;     // after the creation: the write counts
    struct Case {
        std::int64_t accessed;
        std::int64_t modified;
        std::optional<double> estimate;
    } cases[] = {
        {std::max(born, modified) + 120, modified, std::nullopt},
        {std::max(born, modified) + 121, modified, std::max(born, modified) + 121},
        {later + 120, later, std::nullopt},
        {later + 121, later, later + 121},
        {0, -500, std::nullopt},  // an access time before 1 s is no use
    };
    // The rows come in pairs around the limit: 120 seconds after the base gives nothing, and 121
    // gives the access time itself.
    for (const Case& c : cases) {
        app.executableTimes(c.accessed, c.modified);
        EXPECT_EQ(InstalledApp::read(app.path(), false)->approximateLastUsed, c.estimate)
            << c.accessed << " " << c.modified;
    }
    // The property now names a file that does not exist. There are no times to read, yet the
    // application itself is still returned.
    app.set("CFBundleExecutable", Plist::of("Missing"));
    EXPECT_EQ(InstalledApp::read(app.path(), false)->approximateLastUsed, std::nullopt);
}

TEST(InstalledApp, MemberwiseKeepsTheInvariant) {
    // At most one of the two last uses is kept. Given a recorded 10.0 and an estimated 20.0, the
    // constructor drops the estimate.
    InstalledApp both("/A.app", "A", "com.a.a", "1", std::nullopt, false, 10.0, 20.0);
    EXPECT_EQ(both.approximateLastUsed, std::nullopt);
    InstalledApp estimate("/A.app", "A", "com.a.a", "1", std::nullopt, false, std::nullopt, 20.0);
    EXPECT_EQ(estimate.approximateLastUsed, 20.0);
    EXPECT_NE(both, estimate);
    // The two differ only in their last uses, so both comparison and hash must take those fields
    // into account.
    EXPECT_NE(std::hash<InstalledApp>()(both), std::hash<InstalledApp>()(estimate));
}

TEST(InstalledApp, VendorFromCopyright) {
    // Sixty letters are cut to forty, which bounds the length of a vendor name.
    std::string sixty(60, 'A');
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> vendor;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {" \n ", std::nullopt},
        {"Copyright © 2020–2024 Acme Software Inc. All rights reserved.", "Acme Software Inc"},
        {"© 2019 - 2023, Acme GmbH.", "Acme GmbH"},
        {"(c) 2010-2012 Acme, LLC.", "Acme, LLC"},
        {"All rights reserved.", std::nullopt},
        {"Copyright 2024", std::nullopt},
        {"© 1999 Acme 2100 Labs", "Acme 2100 Labs"},  // 2100 is no year of the pattern
        {"©2019Acme", "2019Acme"},                    // no word boundary after the year
        {sixty, std::string(40, 'A')},
        {"Ünïcødé Åcme © 2001", "Ünïcødé Åcme"},
    };
    // When nothing is left after the sign, the years and the set phrases are removed, the result
    // is no value, not an empty text. Years are recognised singly or as ranges, with a hyphen or a
    // dash and with or without spaces around it.
    for (const Case& c : cases)
        EXPECT_EQ(InstalledApp::vendorFromCopyright(c.text), c.vendor) << c.text.value_or("-");
}

}  // namespace
}  // namespace lumora::engine
