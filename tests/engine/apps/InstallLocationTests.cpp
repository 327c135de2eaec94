/*
 * Checks the decision whether an application already sits in an Applications folder or should be
 * moved there, and the path it would be moved to. The functions work on path texts alone, so the
 * paths need not exist. A table covers the verdicts, and single checks cover the helpers for
 * translocated paths, folder membership and destination.
 */
#include "engine/apps/InstallLocation.h"

#include <gtest/gtest.h>

namespace lumora::engine {
namespace {

using InstallLocation::Verdict;

TEST(InstallLocation, Verdicts) {
    // The bundle path shows whether the application runs translocated, while the original path
    // decides the rest. An original under /Volumes, in any case, gives move(true), and one in
    // Downloads gives move(false).
    struct Case {
        const char* bundle;
        const char* original;
        const char* home;
        Verdict verdict;
    } cases[] = {
        {"/Applications/Example.app", "/Applications/Example.app", "/Users/a",
         Verdict::installed()},
        {"/private/var/folders/x/AppTranslocation/1234/d/Example.app", "/Applications/Example.app",
         "/Users/a", Verdict::move(false)},
        {"/Volumes/Example/Example.app", "/Volumes/Example/Example.app", "/Users/a",
         Verdict::move(true)},
        {"/volumes/Example/Example.app", "/volumes/Example/Example.app", "/Users/a",
         Verdict::move(true)},
        {"/x/AppTranslocation/1/d/Example.app", "/VOLUMES/Example/Example.app", "/Users/a",
         Verdict::move(true)},
        {"/Users/a/Downloads/Example.app", "/Users/a/Downloads/Example.app", "/Users/a",
         Verdict::move(false)},
        {"/Users/a/Applications/Example.app", "/Users/a/Applications/Example.app", "/Users/a/",
         Verdict::installed()},
        {"/Users/a/Applications/Example.app", "/Users/a/Applications/Example.app", "/Users/a",
         Verdict::installed()},
        {"/APPLICATIONS/Example.app", "/APPLICATIONS/Example.app", "/Users/a",
         Verdict::installed()},
        {"/Applications", "/Applications", "/Users/a", Verdict::move(false)},
        {"/Applications/", "/Applications/", "/Users/a", Verdict::installed()},
        // A decomposed name in the path against the composed home folder.
        {"/Users/Jose\u0301/Applications/E.app", "/Users/Jose\u0301/Applications/E.app",
         "/Users/Jos\u00e9", Verdict::installed()},
        {"/x/apptranslocation/1/Example.app", "/Applications/Example.app", "/Users/a",
         Verdict::installed()},
    };
    // "/Applications" without a final slash is not inside the folder, while "/Applications/"
    // counts as inside, which shows a prefix test that includes the slash.
    for (const Case& c : cases)
        EXPECT_EQ(InstallLocation::verdict(c.bundle, c.original, c.home), c.verdict) << c.original;
}

TEST(InstallLocation, TranslocationAndDestination) {
    EXPECT_TRUE(InstallLocation::isTranslocated("/private/var/AppTranslocation/1/E.app"));
    // Unlike the folder comparisons, this one respects case, which is why the last row of the
    // table above ends as installed.
    EXPECT_FALSE(InstallLocation::isTranslocated("/private/var/apptranslocation/1/E.app"));
    EXPECT_FALSE(InstallLocation::isInApplications("/Applications", "/Users/a"));
    EXPECT_FALSE(InstallLocation::isInApplications("/Users/a/Applications", "/Users/a"));
    // The trailing slash of the home folder must not be doubled in the result. The last argument
    // chooses the shared Applications folder over the one in the home.
    EXPECT_EQ(InstallLocation::destination("Example.app", "/Users/a/", false),
              "/Users/a/Applications/Example.app");
    EXPECT_EQ(InstallLocation::destination("Example.app", "/Users/a/", true),
              "/Applications/Example.app");
}

}  // namespace
}  // namespace lumora::engine
