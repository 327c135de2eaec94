// The test kit's property lists read back through the product's reader, in both formats.
#include <gtest/gtest.h>

#include "engine/core/PropertyListFile.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using lumora::testing::PlistFormat;

// Holds no state. Each test builds its own MacTree and passes the format of the run to it, so the
// same expectations apply to XML and binary.
class MacTreeTest : public ::testing::TestWithParam<PlistFormat> {};

TEST_P(MacTreeTest, InfoPlistKeepsTypesAndTexts) {
    MacTree mac;
    std::vector<Plist> many;
    // The 300 numbers are all different, so each needs its own object in a binary list. That is
    // more than one-byte references can address, and the count no longer fits into the array's
    // marker byte.
    for (int i = 0; i < 300; ++i) many.push_back(Plist::of(i * 1000));
    // The values are picked to strain both formats: markup characters that XML must escape,
    // letters outside ASCII, a negative number, one beyond 32 bits, and nested containers.
    auto bundle = mac.app(MacTree::system, "Applications/Acme.app", GetParam())
                      .id("com.acme.editor")
                      .name("Acme")
                      .version("2.1")
                      .copyright("© 2020–2024 Äcme Inc. <&>")
                      .executable("Acme")
                      .set("Flag", Plist::of(true))
                      .set("Count", Plist::of(-5))
                      .set("Big", Plist::of(std::int64_t{1} << 40))
                      .set("Many", Plist::array(std::move(many)))
                      .set("Nested", Plist::dictionary({{"x", Plist::of(1.5)}}));
    auto info = PropertyListFile::dictionary(bundle.infoPlist());
    ASSERT_TRUE(info);
    EXPECT_EQ(*info->value("CFBundleIdentifier")->string(), "com.acme.editor");
    EXPECT_EQ(*info->value("NSHumanReadableCopyright")->string(), "© 2020–2024 Äcme Inc. <&>");
    EXPECT_EQ(*info->value("CFBundleExecutable")->string(), "Acme");
    EXPECT_EQ(info->value("Flag")->boolean(), true);
    // A boolean must not pass for a number, so the types have to survive the round trip, not just
    // the values.
    EXPECT_EQ(info->value("Flag")->integer(), std::nullopt);
    EXPECT_EQ(info->value("Count")->integer(), -5);
    EXPECT_EQ(info->value("Big")->integer(), std::int64_t{1} << 40);
    // Asserted, because the next line reads element 299, which would throw if the array were
    // shorter. That element is 299 * 1000 = 299000.
    ASSERT_EQ(info->value("Many")->array()->size(), 300u);
    EXPECT_EQ(info->value("Many")->array()->at(299).integer(), 299000);
    EXPECT_EQ(info->value("Nested")->value("x")->real(), 1.5);
    EXPECT_EQ(mac.path(MacTree::system, "Applications/Acme.app/Contents/MacOS/Acme"),
              bundle.executablePath());
}

TEST_P(MacTreeTest, LaunchJobsAndLibraries) {
    MacTree mac;
    // Two steps in one chain: libraries creates the usual folders in the home's Library, and
    // launchJob writes a property list with the label and the arguments below the root.
    mac.libraries().launchJob(MacTree::system, "Library/LaunchDaemons/com.acme.helper.plist",
                              "com.acme.helper", {"/usr/libexec/acmed", "-v"}, GetParam());
    for (const std::string& folder : MacTree::homeLibraryFolders())
        EXPECT_TRUE(std::filesystem::is_directory(mac.path(MacTree::home, "Library/" + folder)));
    auto job = PropertyListFile::dictionary(
        mac.path(MacTree::system, "Library/LaunchDaemons/com.acme.helper.plist"));
    ASSERT_TRUE(job);
    EXPECT_EQ(*job->value("Label")->string(), "com.acme.helper");
    EXPECT_EQ(*job->value("ProgramArguments")->array()->at(0).string(), "/usr/libexec/acmed");
    // The home folder lies inside the root, so a home path can also be reached as a system path
    // below Users/tester.
    EXPECT_EQ(mac.homeFolder(), mac.path(MacTree::system, "Users/tester"));
}

INSTANTIATE_TEST_SUITE_P(Formats, MacTreeTest,
                         ::testing::Values(PlistFormat::xml, PlistFormat::binary));

TEST(MacTree, FileSizesAndTimes) {
    MacTree mac;
    // The access time comes first and the write time second. The two values differ, so swapping
    // them would show in the checks below.
    mac.file(MacTree::home, "Library/Caches/x/blob", 5000)
        .times(MacTree::home, "Library/Caches/x/blob", 2000000000, 1000000000);
    struct stat st {};
    // Asserted so that the fields of st are read only if the call has filled them.
    ASSERT_EQ(::stat(mac.path(MacTree::home, "Library/Caches/x/blob").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 5000);
    EXPECT_EQ(st.st_atime, 2000000000);
    EXPECT_EQ(st.st_mtime, 1000000000);
}

}  // namespace
}  // namespace lumora::engine
