/*
 * Checks a cache of folder sizes keyed by path, in which removing or forgetting a path also
 * reaches the totals of the folders above it. The tests fill a cache, change it through set,
 * store, remove or forget, and mostly compare its whole contents with an expected map, so an entry
 * that wrongly stayed or vanished shows up as well as a wrong number. The last test checks that
 * copies behave as separate values.
 */
#include "engine/storage/DiskSizeCache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine = lumora::engine;
using engine::DiskSize;
using engine::DiskSizeCache;

namespace {

// Copied into an ordered map so that comparisons do not depend on the order in which sizes()
// yields the entries.
std::map<std::string, DiskSize> contents(const DiskSizeCache& cache) {
    return {cache.sizes().begin(), cache.sizes().end()};
}

// Paths go in sorted, parents before their children, and the tests rely on set leaving the
// parents' totals as given.
DiskSizeCache filled(const std::map<std::string, DiskSize>& sizes) {
    DiskSizeCache cache;
    for (const auto& [path, size] : sizes) cache.set(path, size);
    return cache;
}

TEST(DiskSizeCache, Ancestors) {
    using Paths = std::vector<std::string>;
    // Nearest folder first, without the path itself. An absolute path ends at the root, while a
    // relative one ends at its first component.
    EXPECT_EQ(DiskSizeCache::ancestors("/a/b/c"), (Paths{"/a/b", "/a", "/"}));
    EXPECT_EQ(DiskSizeCache::ancestors("/a"), (Paths{"/"}));
    EXPECT_EQ(DiskSizeCache::ancestors("/"), Paths{});
    EXPECT_EQ(DiskSizeCache::ancestors("a/b"), (Paths{"a"}));
}

TEST(DiskSizeCache, StoreWritesTheFoldersThenTheTotal) {
    DiskSizeCache cache = filled({{"/a/x", {1, true}}, {"/a", {2, true}}, {"/b", {3, true}}});
    // The folder list carries its own entry for /a, 99 bytes, but the total of 50 is written after
    // it and wins. /a/x goes from 1 to 7, /a/y is new and /b is untouched.
    cache.store(
        {"/a", {50, false}, {{"/a/x", {7, true}}, {"/a", {99, true}}, {"/a/y", {8, false}}}});
    std::map<std::string, DiskSize> expected = {
        {"/a/x", {7, true}}, {"/a/y", {8, false}}, {"/a", {50, false}}, {"/b", {3, true}}};
    EXPECT_EQ(contents(cache), expected);
    EXPECT_EQ(cache["/a"], (DiskSize{50, false}));
    EXPECT_FALSE(cache["/c"]);
    // Setting nullopt erases the entry, so four become three. The count also shows that looking up
    // /c above added nothing.
    cache.set("/a", std::nullopt);
    EXPECT_EQ(cache.count(), 3u);
}

TEST(DiskSizeCache, RemovalTakesTheFreedBytesOffTheFoldersAbove) {
    DiskSizeCache cache = filled({{"/", {1000, true}},
                                  {"/a", {90, false}},
                                  {"/a/b", {150, true}},
                                  {"/a/b/c", {100, true}},
                                  {"/a/b/c/d", {60, true}},
                                  {"/a/b/cd", {20, true}},
                                  {"/z", {5, true}}});
    cache.remove({});
    EXPECT_EQ(cache.count(), 7u);
    // The 100 bytes come off each folder above: / goes from 1000 to 900 and /a/b from 150 to 50,
    // while /a held only 90 and stops at 0 with its flag kept. /a/b/c/d disappears with its parent
    // and its 60 bytes are not taken off again. /a/b/cd merely shares a prefix and stays.
    cache.remove({{"/a/b/c", 100}});
    std::map<std::string, DiskSize> expected = {{"/", {900, true}},
                                                {"/a", {0, false}},
                                                {"/a/b", {50, true}},
                                                {"/a/b/cd", {20, true}},
                                                {"/z", {5, true}}};
    EXPECT_EQ(contents(cache), expected);

    // Two removals at once: each takes its own bytes off its own folders.
    cache.remove({{"/a/b/cd", 20}, {"/z", 5}});
    // / loses 20 + 5 and goes from 900 to 875, /a/b loses only the 20, and /a stays at 0.
    expected = {{"/", {875, true}}, {"/a", {0, false}}, {"/a/b", {30, true}}};
    EXPECT_EQ(contents(cache), expected);
}

TEST(DiskSizeCache, ForgettingDropsTheSubtreeAndEveryTotalAbove) {
    DiskSizeCache cache = filled({{"/", {9, true}},
                                  {"/a", {8, true}},
                                  {"/a/b", {7, true}},
                                  {"/a/b/x", {6, true}},
                                  {"/a/bc", {5, true}},
                                  {"/c", {4, true}},
                                  {"rel", {3, true}}});
    // /a and / go too, since their totals included the forgotten folder. /a/bc is a sibling, not a
    // child, and stays.
    cache.forget("/a/b");
    std::map<std::string, DiskSize> expected = {
        {"/a/bc", {5, true}}, {"/c", {4, true}}, {"rel", {3, true}}};
    EXPECT_EQ(contents(cache), expected);
    // Forgetting the root empties every absolute path, but a relative one does not lie under it.
    cache.forget("/");
    expected = {{"rel", {3, true}}};
    EXPECT_EQ(contents(cache), expected);
}

// Many paths forgotten in one pass leave what forgetting them one by one leaves.
TEST(DiskSizeCache, ForgettingManyAtOnceIsForgettingEachInTurn) {
    const std::map<std::string, DiskSize> start = {
        {"/", {9, true}},      {"/a", {8, true}},      {"/a/b", {7, true}}, {"/a/b/x", {6, true}},
        {"/a/bc", {5, true}},  {"/c", {4, true}},      {"/c/d", {3, true}}, {"rel", {3, true}},
        {"rel/in", {2, true}}, {"relative", {1, true}}};
    // Covers an empty list, a path with no entry, a name that is a prefix of another (rel and
    // relative), and a path lying inside another one of the same list.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"/a/b"}, {"/a/b", "/c/d"}, {"/a/bc", "/nowhere/x"}, {"rel"}, {"/"}, {"/a", "/a/b/x"}};
    for (const std::vector<std::string>& paths : cases) {
        SCOPED_TRACE(::testing::PrintToString(paths));
        DiskSizeCache each = filled(start), atOnce = filled(start);
        for (const std::string& p : paths) each.forget(p);
        atOnce.forget(paths);
        EXPECT_EQ(contents(atOnce), contents(each));
    }
}

// Copies share their entries until one is written; every kind of write leaves the other copy
// as it was, whichever of the two is written, and a moved-from cache is still a cache.
TEST(DiskSizeCache, ACopyIsAValueWhicheverSideIsWritten) {
    const std::map<std::string, DiskSize> start = {{"/", {9, true}}, {"/a", {8, true}}};
    struct Write {
        const char* name;
        void (*apply)(DiskSizeCache&);
    };
    // Each write has to change the starting entries, or the check that the written side differs
    // would fail.
    const Write writes[] = {
        {"set",
         [](DiskSizeCache& c) {
             c.set("/b", DiskSize{1, true});
         }},
        {"clear", [](DiskSizeCache& c) { c.set("/a", std::nullopt); }},
        {"store",
         [](DiskSizeCache& c) {
             c.store({"/a", {3, true}, {{"/a/x", {2, true}}}});
         }},
        {"remove",
         [](DiskSizeCache& c) {
             c.remove({{"/a", 8}});
         }},
        {"forget", [](DiskSizeCache& c) { c.forget("/a"); }},
    };
    for (const Write& w : writes) {
        for (bool writeTheCopy : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (writeTheCopy ? " on the copy" : " on the first"));
            DiskSizeCache first = filled(start);
            DiskSizeCache copy = first;
            DiskSizeCache& written = writeTheCopy ? copy : first;
            const DiskSizeCache& kept = writeTheCopy ? first : copy;
            w.apply(written);
            EXPECT_EQ(contents(kept), start);
            EXPECT_NE(contents(written), start);
            // The two sides must be told apart by version alone, without comparing entries.
            EXPECT_NE(written.version(), kept.version());
        }
    }
    DiskSizeCache moved = filled(start);
    DiskSizeCache target = std::move(moved);
    moved.set("/c", DiskSize{1, true});  // NOLINT(bugprone-use-after-move): still a cache
    EXPECT_EQ(contents(target), start);
    // The moved-from cache still holds its two entries, so /c makes three, and the target does not
    // see that write.
    EXPECT_EQ(moved.count(), 3u);
}

}  // namespace
