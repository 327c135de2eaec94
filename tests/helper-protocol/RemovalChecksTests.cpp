/*
 * Runs tables of paths through the yes-or-no removal rules: privileged removal, removal as the
 * user, and the two smaller rules for items of the applications folder and for forbidden system
 * areas. The privileged rule gets the asked path together with the folder its parent resolves to,
 * and both the path and the place it really leads to have to pass. The user rule gets the home and
 * a FakeVolumes instead, so what "/Volumes" holds is set by the test and not by the machine. The
 * expected answers are literals, so a change to a rule's tables shows up here as a named path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helper-protocol/FakeVolumes.h"
#include "helper-protocol/RemovalChecks.h"

namespace SafetyPolicy = lumora::helper_protocol::SafetyPolicy;
using lumora::testing::FakeVolumes;

namespace {

// One call of privilegedRemovalAllowed and its expected answer. The resolved parent is plain text,
// and nothing is looked up on disk for it here: where it differs from the path's own parent, the
// case stands for a link on the way.
struct PrivilegedCase {
    const char* path;
    const char* resolvedParent;
    // No value means that no home is known for the asking user. That differs from a home that is
    // known but malformed, such as "Users/bob", though both end in refusal below.
    std::optional<std::string_view> clientHome;
    bool allowed;
};

constexpr std::optional<std::string_view> bob = "/Users/bob";
constexpr std::optional<std::string_view> nobody = std::nullopt;

// The deepest root that holds a path decides. "/Library/Caches" is judged as an entry of
// "/Library" and refused, while an ordinary item inside it is judged under "/Library/Caches" and
// allowed.
TEST(PrivilegedRemoval, AllowListUnderTheLongestRoot) {
    // The rules differ by root: a "com.apple." name is refused in "/Library" and "/Library/Caches"
    // but allowed in "/Applications". There the bundle is the smallest unit, so "Example.app" may
    // go but its "Contents/Info.plist" may not. Roots match in any case, as "/LIBRARY/CACHES"
    // shows, and a path under no root is refused.
    const PrivilegedCase cases[] = {
        {"/Library/Caches/com.example.app", "/Library/Caches", bob, true},
        {"/Library/Caches/com.apple.Safari", "/Library/Caches", bob, false},
        {"/Library/Caches", "/Library", bob, false},
        {"/Library/Example", "/Library", bob, true},
        {"/Library/.example", "/Library", bob, false},
        {"/Library/com.apple.example", "/Library", bob, false},
        {"/Library", "/", bob, false},
        {"/usr/local/bin/tool", "/usr/local/bin", bob, true},
        {"/usr/local/share/man", "/usr/local/share", bob, false},
        {"/usr/local/bin/Homebrew", "/usr/local/bin", bob, false},
        {"/usr/local/Cellar/pkg", "/usr/local/Cellar", bob, false},
        {"/usr/bin/tool", "/usr/bin", bob, false},
        {"/private/var/db/receipts/com.example.pkg.bom", "/private/var/db/receipts", bob, true},
        {"/private/var/db/receipts/com.apple.pkg.Example.bom", "/private/var/db/receipts", bob,
         false},
        {"/private/var/db/other", "/private/var/db", bob, false},
        {"/private/var/log/system.log", "/private/var/log", bob, false},
        {"/private/var/log/example.log", "/private/var/log", bob, true},
        {"/private/var/folders/ab/cdef/T", "/private/var/folders/ab/cdef", bob, false},
        {"/private/var/folders/ab/cdef/T/item", "/private/var/folders/ab/cdef/T", bob, true},
        {"/Users/Shared/adi", "/Users/Shared", bob, false},
        {"/Users/Shared/example", "/Users/Shared", bob, true},
        {"/Applications/Example.app", "/Applications", bob, true},
        {"/Applications/com.apple.Example.app", "/Applications", bob, true},
        {"/Applications/Example.app/Contents/Info.plist", "/Applications/Example.app/Contents", bob,
         false},
        {"/Applications/Utilities", "/Applications", bob, false},
        {"/Applications/Utilities/Example.app", "/Applications/Utilities", bob, true},
        {"/LIBRARY/CACHES/Example", "/LIBRARY/CACHES", bob, true},
        {"/Somewhere/else", "/Somewhere", bob, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafetyPolicy::privilegedRemovalAllowed(c.path, c.resolvedParent, c.clientHome),
                  c.allowed)
            << c.path;
}

// Unlike the roots, the home is compared with its case: "/Users/Bob" is not bob's home. A closing
// slash on the home changes nothing, but a relative or absent home matches no folder, so even
// bob's own caches are refused then.
TEST(PrivilegedRemoval, HomeFoldersOnlyOfTheAskingUser) {
    const PrivilegedCase cases[] = {
        {"/Users/alice/Library/Caches/x", "/Users/alice/Library/Caches", bob, false},
        {"/Users/bob/Library/Caches/x", "/Users/bob/Library/Caches", bob, true},
        {"/Users/bob/Library/Caches/x", "/Users/bob/Library/Caches", "/Users/bob/", true},
        {"/Users/bob/Library/Caches/x", "/Users/bob/Library/Caches", nobody, false},
        {"/Users/bob/Library/Caches/x", "/Users/bob/Library/Caches", "Users/bob", false},
        {"/Users/Bob/Library/Caches/x", "/Users/Bob/Library/Caches", bob, false},
        // The home's own standard folders are the user check's to refuse.
        {"/Users/bob/Documents", "/Users/bob", bob, false},
        {"/Users/bob", "/Users", bob, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafetyPolicy::privilegedRemovalAllowed(c.path, c.resolvedParent, c.clientHome),
                  c.allowed)
            << c.path << " home " << c.clientHome.value_or("(none)");
}

// The twin is the resolved parent plus the path's last name. "/Library/Caches/x" with parent
// "/private/tmp" becomes "/private/tmp/x", which also passes, so the removal is allowed.
TEST(PrivilegedRemoval, ResolvedTwinMustPassToo) {
    // Each asked path here lies in a place that is allowed by itself, so the refusals come from
    // the twin. In the last case the twin is "/Applications/Other.app/Contents/Example.app", which
    // lies inside another bundle.
    const PrivilegedCase cases[] = {
        {"/Library/Caches/x", "/System/Library", bob, false},
        {"/Library/Caches/x", "/private/tmp", bob, true},
        {"/Library/Caches/x", "/", bob, false},  // twin "/x" lies under no root
        {"/Users/bob/Library/Caches/x", "/Users/alice/Library/Caches", bob, false},
        {"/private/tmp/Example.app", "/Applications/Other.app/Contents", bob, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafetyPolicy::privilegedRemovalAllowed(c.path, c.resolvedParent, c.clientHome),
                  c.allowed)
            << c.path << " in " << c.resolvedParent;
}

// A path out of normal form is refused, not tidied up and then judged. The caller has to normalize
// first.
TEST(PrivilegedRemoval, RefusesPathsOutOfNormalForm) {
    EXPECT_FALSE(
        SafetyPolicy::privilegedRemovalAllowed("/Library/Caches/x/", "/Library/Caches", bob));
    // Taken as text this starts with an allowed root, yet the ".." leads to "/Library/x". Matching
    // by prefix is sound only once such parts are ruled out.
    EXPECT_FALSE(
        SafetyPolicy::privilegedRemovalAllowed("/Library/Caches/../x", "/Library/Caches", bob));
    // The resolved parent is held to the same form as the path, so a closing slash or an empty
    // string there refuses as well.
    EXPECT_FALSE(
        SafetyPolicy::privilegedRemovalAllowed("/Library/Caches/x", "/Library/Caches/", bob));
    EXPECT_FALSE(SafetyPolicy::privilegedRemovalAllowed("/Library/Caches/x", "", bob));
}

// One path and its expected answer for the user rule. The home and the volumes are the same for
// the whole table, so they are passed by the loop.
struct UserCase {
    const char* path;
    bool allowed;
};

// Two comparisons meet here. The home itself is matched with its case, so "/Users/Bob/notes.txt"
// is refused, but the protected names below it are matched without, so "library/caches" is refused
// like "Library/Caches". The home also has to end at a whole name: "/Users/bobby" is not inside
// "/Users/bob".
TEST(UserRemoval, HomeContentsButNotItsStandardFolders) {
    const UserCase cases[] = {
        {"/Users/bob/Documents", false},
        {"/Users/bob/notes.txt", true},
        {"/Users/bob/.cache", true},
        {"/Users/bob/Documents/report.pdf", true},
        {"/Users/bob/Library", false},
        {"/Users/bob/Library/Caches", false},
        {"/Users/bob/library/caches", false},
        {"/Users/bob/Library/Preferences", false},
        {"/Users/bob/Library/Containers", false},
        {"/Users/bob/Library/com.apple.example", false},
        {"/Users/bob/Library/.example", false},
        {"/Users/bob/Library/Example", true},
        {"/Users/bob/Library/Caches/com.example", true},
        {"/Users/Bob/notes.txt", false},
        {"/Users/bob", false},
        {"/Users/bobby/notes.txt", false},
        {"/Applications/Example.app", true},
        {"/tmp/x", false},
        {"/Users/bob/", false},
    };
    // No entries are needed, since no path in this table lies under "/Volumes".
    FakeVolumes none;
    for (std::string_view home : {"/Users/bob", "/Users/bob/"})
        for (const auto& c : cases)
            EXPECT_EQ(SafetyPolicy::userRemovalAllowed(c.path, home, none), c.allowed)
                << c.path << " home " << home;
}

// The decomposed home and the composed path spell the same name in different bytes and must match.
// The second path differs from the home by case as well, and that is enough to refuse it.
TEST(UserRemoval, HomeComparedComposedButCaseSensitive) {
    FakeVolumes none;
    const std::string decomposedHome = "/Users/Rene\xCC\x81";  // e + combining acute
    EXPECT_TRUE(
        SafetyPolicy::userRemovalAllowed("/Users/Ren\xC3\xA9/notes.txt", decomposedHome, none));
    EXPECT_FALSE(
        SafetyPolicy::userRemovalAllowed("/Users/REN\xC3\x89/notes.txt", decomposedHome, none));
}

// Every path starts with an empty string, so a bare prefix test would count all of these as the
// user's own.
TEST(UserRemoval, AnEmptyHomeHoldsNothing) {
    FakeVolumes none;
    for (const char* p : {"/System/Library/x", "/Users/bob/notes.txt", "/private/var/db/x"})
        EXPECT_FALSE(SafetyPolicy::userRemovalAllowed(p, "", none)) << p;
}

TEST(UserRemoval, OtherVolumesBelowTheirTopLevel) {
    struct Case {
        const char* path;
        // What the entry "Backup" under "/Volumes" resolves to. "/" makes it another name for the
        // startup volume, so its contents are refused; no value means it could not be resolved,
        // and it then counts as a separate volume.
        std::optional<std::string> backupResolves;
        bool allowed;
    } cases[] = {
        {"/Volumes/Backup/file", "/Volumes/Backup", true},
        {"/Volumes/Backup/file", std::nullopt, true},
        {"/Volumes/Backup/file", "/", false},
        {"/Volumes/Backup", "/Volumes/Backup", false},
        {"/VOLUMES/Backup/file", "/", false},  // the entry is looked up as "/Volumes/Backup"
        {"/VOLUMES/Backup/file", "/Volumes/Backup", true},
    };
    for (const auto& c : cases) {
        // A fresh fake for each case, because the same entry resolves differently from one case to
        // the next.
        FakeVolumes volumes;
        volumes.entry("Backup", c.backupResolves);
        EXPECT_EQ(SafetyPolicy::userRemovalAllowed(c.path, "/Users/bob", volumes), c.allowed)
            << c.path << " -> " << c.backupResolves.value_or("(unresolved)");
    }
}

// Takes the names below the applications folder. A bundle may go at the top or inside a plain
// folder, but nothing within a bundle may, not even a nested "helper.app". A loose item may go at
// the top level only, so "games" passes and "games/readme.txt" does not. The empty list stands for
// the folder itself.
TEST(ApplicationsChild, BundlesAndLooseTopLevelItems) {
    struct Case {
        std::vector<std::string_view> components;
        bool allowed;
    } cases[] = {
        {{}, false},
        {{"example.app"}, true},
        {{"Example.APP"}, true},
        {{"games", "example.app"}, true},
        {{"example.app", "contents", "helper.app"}, false},
        {{"example.app", "contents"}, false},
        {{"games"}, true},
        {{"games", "readme.txt"}, false},
        {{".hidden"}, false},
        {{"utilities"}, false},
        {{"Utilities"}, false},
    };
    for (const auto& c : cases) {
        // The rule accepts views as well as owned strings, and both forms have to give the same
        // answer.
        std::vector<std::string> owned(c.components.begin(), c.components.end());
        EXPECT_EQ(SafetyPolicy::applicationsChildAllowed(c.components), c.allowed);
        EXPECT_EQ(SafetyPolicy::applicationsChildAllowed(owned), c.allowed);
    }
}

// An exception reopens part of a forbidden root: "/usr/local" under "/usr", the receipts under
// "/private/var/db". Roots match whole names, so "/usrlocal" is outside "/usr". Not being
// forbidden does not yet make a path removable; the allow lists still decide that.
TEST(ForbiddenArea, RootsAndTheirExceptions) {
    struct Case {
        const char* path;
        bool forbidden;
    } cases[] = {
        {"/System", true},
        {"/System/Library/x", true},
        {"/SYSTEM/x", true},
        {"/usr", true},
        {"/usr/bin/tool", true},
        {"/usr/local", false},
        {"/usr/local/bin/tool", false},
        {"/usrlocal", false},
        {"/private/var/db/x", true},
        {"/private/var/db/receipts/x", false},
        {"/Library/Application Support/Apple/x", true},
        {"/Library/Application Support/Example", false},
        {"/Library/Caches/x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SafetyPolicy::isForbidden(c.path), c.forbidden) << c.path;
}

}  // namespace
