/*
 * Pins the text, number and byte forms that rules data uses: action and scope words, file role
 * numbers, failure messages and the layout of payload records. The vocabulary tests hold the
 * mappings against literal tables, so a reworded or renumbered value fails here. The reader tests
 * build bytes by hand with Payload, pass them to Database::linkedApps or straight to a
 * PayloadReader, and check the decoded values or the exception thrown.
 */
#include <gtest/gtest.h>

#include "engine/rules/AppFingerprint.h"
#include "engine/rules/Database.h"
#include "engine/rules/PayloadReader.h"
#include "engine/rules/RuleAction.h"
#include "engine/rules/RuleScope.h"

namespace lumora::engine {
namespace {

TEST(RuleVocabulary, ActionsRoundTripAndParseExactly) {
    const std::vector<std::pair<RuleAction, std::string_view>> table{
        {RuleAction::keep, "keep"},         {RuleAction::system, "system"},
        {RuleAction::contents, "contents"}, {RuleAction::expand, "expand"},
        {RuleAction::quit, "quit"},         {RuleAction::junk, "junk"},
        {RuleAction::app, "app"},           {RuleAction::cache, "cache"},
        {RuleAction::data, "data"},         {RuleAction::suite, "suite"},
    };
    for (const auto& [action, raw] : table) {
        EXPECT_EQ(rawValue(action), raw);
        EXPECT_EQ(ruleAction(raw), action);
    }
    // Parsing does not fold case or trim: "junk " with its trailing space gives no value, although
    // "junk" is a word of the table.
    for (std::string_view bad : {"Keep", "JUNK", "junk ", "", "contentsOnly"})
        EXPECT_FALSE(ruleAction(bad).has_value()) << bad;
}

TEST(RuleVocabulary, ScopesRoundTripAndParseExactly) {
    const std::vector<std::string_view> raws{"any",          "launch_jobs",    "preferences",
                                             "user_library", "system_library", "large_files"};
    // ASSERT stops the test here, because the loop below indexes allRuleScopes by positions in
    // raws and would read out of range if the list were shorter. It also makes a newly added scope
    // fail until this table has it, in the same order.
    ASSERT_EQ(allRuleScopes.size(), raws.size());
    EXPECT_EQ(allRuleScopes.front(), RuleScope::any);
    EXPECT_EQ(allRuleScopes.back(), RuleScope::largeFiles);
    for (std::size_t i = 0; i < raws.size(); ++i) {
        EXPECT_EQ(rawValue(allRuleScopes[i]), raws[i]);
        EXPECT_EQ(ruleScope(raws[i]), allRuleScopes[i]);
    }
    for (std::string_view bad : {"launch-jobs", "Any", "ANY", "largeFiles"})
        EXPECT_FALSE(ruleScope(bad).has_value()) << bad;
}

TEST(RuleVocabulary, FileRoles) {
    using Role = AppFingerprint::File::Role;
    EXPECT_EQ(fileRole(0), Role::file);
    EXPECT_EQ(fileRole(1), Role::cache);
    EXPECT_EQ(fileRole(2), Role::data);
    // Roles run from 0 to 2, so these are the nearest numbers outside the range on either side.
    EXPECT_FALSE(fileRole(3).has_value());
    EXPECT_FALSE(fileRole(-1).has_value());
}

TEST(RuleVocabulary, EmptyFingerprintHasNothing) {
    const AppFingerprint& none = AppFingerprint::empty();
    EXPECT_TRUE(none.files.empty());
    EXPECT_TRUE(none.suites.empty());
    EXPECT_FALSE(none.appName.has_value());
    AppFingerprint named;
    named.appName = "Example";
    EXPECT_NE(named, none);
    // std::hash may give unequal values the same hash; this pair is expected to differ so that a
    // hash leaving out appName is noticed.
    EXPECT_NE(std::hash<AppFingerprint>{}(named), std::hash<AppFingerprint>{}(none));
}

TEST(RuleVocabulary, FailureDescriptions) {
    EXPECT_EQ(Database::Failure::unsupportedLevel(3).description(),
              "Rules level 3 needs a newer app (this one reads 2)");
    EXPECT_EQ(Database::Failure::badRecord("app files").description(), "Broken record: app files");
    Database::Failure bad = Database::Failure::badValue("rule", 42, "Junk");
    EXPECT_EQ(bad.kind(), Database::Failure::Kind::badValue);
    EXPECT_EQ(bad.table(), "rule");
    EXPECT_EQ(bad.id(), 42);
    // EXPECT_STREQ compares the characters; what() returns a pointer, and EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(bad.what(), "Unknown value \u201CJunk\u201D in rule 42");
    EXPECT_EQ(Database::Failure::unsupportedLevel(-7).level(), -7);
}

// Payload bytes: counts and integers as 8 bytes little-endian, strings as count and bytes.
struct Payload {
    std::vector<std::uint8_t> bytes;
    Payload& integer(std::uint64_t v) {
        // The lowest byte goes first: 258 is 0x0102 and becomes 02 01 followed by six zero bytes.
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Payload& string(std::string_view s) {
        // The count is in bytes, not characters, and no terminator follows: "Example" takes 8 + 7
        // = 15 bytes.
        integer(s.size());
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
};

TEST(PayloadReader, ReadsLinkedApplications) {
    Payload p;
    // The leading 2 is the record count; a record is then an id, a name and a bundle identifier.
    // The cast of -3 below wraps to 2^64 - 3, the same eight bytes as the signed value, so the
    // reader has to return -3.
    p.integer(2).integer(7).string("Example").string("com.Example.App");
    p.integer(static_cast<std::uint64_t>(-3)).string("Other").string("org.other");
    std::vector<KnownApp> apps = Database::linkedApps(p.bytes);
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0], (KnownApp{7, "Example", "com.Example.App"}));
    EXPECT_EQ(apps[1], (KnownApp{-3, "Other", "org.other"}));
}

TEST(PayloadReader, RefusesShortPayloadsAndHugeCounts) {
    Payload truncated;
    truncated.integer(1).integer(7).string("Example");  // bundle identifier missing
    EXPECT_THROW(Database::linkedApps(truncated.bytes), PayloadReader::Truncated);

    Payload huge;
    // A count of 2^60 with eight bytes behind it has to end as Truncated, not as a failed attempt
    // to allocate room for that many records.
    huge.integer(1ULL << 60).integer(0);
    EXPECT_THROW(Database::linkedApps(huge.bytes), PayloadReader::Truncated);

    Payload negative;
    negative.integer(static_cast<std::uint64_t>(-1));
    EXPECT_THROW(Database::linkedApps(negative.bytes), PayloadReader::Truncated);

    EXPECT_THROW(Database::linkedApps({}), PayloadReader::Truncated);
}

TEST(PayloadReader, RepairsInvalidUTF8AndReadsFiles) {
    Payload p;
    // The literal is split because a \x escape takes in all hex digits that follow, so "\xFFb"
    // would be read as one escape.
    p.string(
        "a\xFF"
        "b");
    PayloadReader reader(p.bytes);
    EXPECT_EQ(reader.readString(),
              "a\uFFFD"
              "b");

    Payload file;
    // The order is pattern, flags, root, count of sharing identifiers, those identifiers, then the
    // role. The root string depends on the flags: badRole below has flags 0 and no root, so its
    // next 0 is the sharing count and its 3 is the role.
    file.string("Caches/x").integer(1 | 4).string("~/Library").integer(1).string("org.y");
    file.integer(1);
    PayloadReader fileReader(file.bytes);
    AppFingerprint::File read = fileReader.readFile();
    EXPECT_EQ(read.pattern, "Caches/x");
    EXPECT_TRUE(read.isRegex);
    EXPECT_FALSE(read.isPackage);
    EXPECT_EQ(read.root, "~/Library");
    EXPECT_EQ(read.sharedWith, std::vector<std::string>{"org.y"});
    EXPECT_EQ(read.role, AppFingerprint::File::Role::cache);

    Payload badRole;
    badRole.string("x").integer(0).integer(0).integer(3);
    PayloadReader badReader(badRole.bytes);
    try {
        badReader.readFile();
        // Without this line a reader that accepted role 3 would pass the test, since no exception
        // would reach the handler.
        FAIL() << "role 3 was accepted";
    } catch (const Database::Failure& failure) {
        EXPECT_EQ(failure.description(), "Broken record: file role");
    }
}

}  // namespace
}  // namespace lumora::engine
