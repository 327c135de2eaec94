/*
 * Pins the building blocks the removal rules rest on: the normal form of a path, the folding used
 * to compare names, the twin of a path in its resolved parent, and the tables derived from the
 * name lists. The derived tables are built once and shared, so their sizes and a few entries are
 * checked here, as is their first use from several threads.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "helper-protocol/SafetyPolicy.h"

namespace SafetyPolicy = lumora::helper_protocol::SafetyPolicy;

namespace {

// "/" does not count as normalized, so callers that accept it must handle it themselves. Only
// whole "." and ".." names are refused; ".b" and "..b" are ordinary names.
TEST(SafetyPolicyFoundation, IsNormalized) {
    struct Case {
        const char* path;
        bool normalized;
    } cases[] = {
        {"/", false},     {"/a/", false},    {"a/b", false},     {"", false},
        {"/a//b", false}, {"/a/./b", false}, {"/a/../b", false}, {"/..", false},
        {"/a", true},     {"/a/.b", true},   {"/a/..b", true},   {"/Users/bob/Library", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafetyPolicy::isNormalized(c.path), c.normalized) << c.path;
}

TEST(SafetyPolicyFoundation, FoldingIgnoresCaseAndComposition) {
    EXPECT_EQ(SafetyPolicy::folded("Library"), SafetyPolicy::folded("LIBRARY"));
    EXPECT_EQ(SafetyPolicy::folded("library"), SafetyPolicy::folded("LIBRARY"));
    EXPECT_EQ(SafetyPolicy::folded("/Users/Ren\xC3\xA9"),
              SafetyPolicy::folded("/users/rene\xCC\x81"));
}

TEST(SafetyPolicyFoundation, ResolvedTwin) {
    EXPECT_EQ(SafetyPolicy::resolvedTwin("/Users/bob/x", "/private/tmp"), "/private/tmp/x");
    EXPECT_EQ(SafetyPolicy::resolvedTwin("/Users/bob/x", "/"), "/x");
    // The last name of "/" is empty, so the twin ends in a slash and is itself not in normal form.
    EXPECT_EQ(SafetyPolicy::resolvedTwin("/", "/a"), "/a/");
}

TEST(SafetyPolicyFoundation, LibraryTablesAreDisjoint) {
    std::set<std::string> folded;
    // The set drops names that fold alike, so an equal size of 130 proves that no two collide.
    for (auto n : SafetyPolicy::allLibraryNames()) folded.insert(SafetyPolicy::folded(n));
    EXPECT_EQ(SafetyPolicy::allLibraryNames().size(), 130u);
    EXPECT_EQ(folded.size(), 130u);
    EXPECT_EQ(SafetyPolicy::derived().foldedAllLibraryNames.size(), 130u);
    EXPECT_EQ(SafetyPolicy::derived().foldedLibraryNames.size(), 73u);
}

TEST(SafetyPolicyFoundation, DerivedForms) {
    const auto& d = SafetyPolicy::derived();
    EXPECT_EQ(d.appleNameRoots.size(), 46u);
    // With "/applications" left out, "com.apple." names there stay removable.
    EXPECT_FALSE(d.appleNameRoots.count("/applications"));
    EXPECT_TRUE(d.appleNameRoots.count("/library/caches"));
    ASSERT_EQ(d.foldedAllowedRoots.size(), 49u);
    // Each pair keeps the root as written first and its folded form second.
    EXPECT_EQ(d.foldedAllowedRoots[33].first, "/Library");
    EXPECT_EQ(d.foldedAllowedRoots[33].second, "/library");
    EXPECT_TRUE(d.foldedProtectedChildren.at("/usr/local").count("homebrew"));
    EXPECT_TRUE(d.foldedProtectedChildren.at("/Users/Shared").count("sc info"));
    EXPECT_TRUE(d.foldedProtectedApplications.count("utilities"));
}

TEST(SafetyPolicyFoundation, DerivedFormsBuiltOnceUnderRace) {
    std::vector<const SafetyPolicy::Derived*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes its own slot of a vector sized beforehand, so the slots need no lock.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { seen[i] = &SafetyPolicy::derived(); });
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

}  // namespace
