/*
 * Checks how permission rows become the grouped report a reader sees: which rows are listed, how
 * groups and items are ordered, which items refuse a reset, how automation targets are resolved
 * and how a search narrows a group. Rows made by `row` go through the fixture's `build`, and the
 * tests read the resulting groups back. A locator with four fixed applications answers for the
 * machine, so names do not depend on what is installed. Some tests then edit items, groups or
 * reports by hand to reach states that `build` does not give them.
 */
#include "engine/privacy/PrivacyReport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace lumora::engine {
namespace {

// Answers the applications it is given and counts every question.
class CountingLocator : public AppLocating {
  public:
    std::map<std::string, std::string> urls;
    // Mutable because the lookup is const yet has to count, and atomic so that the count stays
    // right should questions come from more than one thread.
    mutable std::atomic<int> asked{0};
    std::optional<std::string> applicationURL(const std::string& bundleID) const override {
        ++asked;
        auto found = urls.find(bundleID);
        if (found == urls.end()) return std::nullopt;
        return found->second;
    }
};

// Takes the service without its prefix, so "Camera" becomes "kTCCServiceCamera". The default
// authorization 2 reads as allowed, so a row is a grant unless a test gives another number.
TCCEntry row(std::string service, std::string client, std::int64_t auth = 2,
             TCCStore store = TCCStore::user) {
    TCCEntry entry;
    entry.service = "kTCCService" + service;
    entry.client = std::move(client);
    // Looks at `entry.client`, not at `client`: the parameter was moved from just above and its
    // content can no longer be relied on. A leading slash makes the client a path, anything else a
    // bundle identifier.
    entry.clientType =
        entry.client.starts_with('/') ? TCCClientType::path : TCCClientType::bundleID;
    entry.authorization = TCCAuthorization(auth);
    entry.store = store;
    return entry;
}

class PrivacyReportTest : public ::testing::Test {
  protected:
    // The body runs after the resolver was made, which works because the resolver shares the
    // locator by pointer and asks nothing before the first build. "App 2" and "App 10" are there
    // for the number-aware ordering in `ItemOrder`.
    PrivacyReportTest() {
        locator->urls = {{"com.acme.editor", "/Applications/Acme Editor.app"},
                         {"com.apple.finder", "/System/Library/CoreServices/Finder.app"},
                         {"com.acme.app2", "/Applications/App 2.app"},
                         {"com.acme.app10", "/Applications/App 10.app"}};
    }
    std::vector<PrivacyGroup> build(const std::vector<TCCEntry>& entries) {
        return PrivacyReport::build(entries, resolver, 14);
    }
    // Must stay declared before `resolver`: members are initialised in declaration order, and the
    // resolver is given this pointer.
    std::shared_ptr<CountingLocator> locator = std::make_shared<CountingLocator>();
    PrivacyClientResolver resolver{locator};
};

TEST_F(PrivacyReportTest, OnlyGrantedShownRowsAreListed) {
    // Seven rows go in and two come out. Raw 0 and 1 are not grants, while 3 (limited) and 7 (a
    // number without a case of its own) are. The last three rows are allowed by default but belong
    // to services that the report hides.
    std::vector<PrivacyGroup> groups = build({
        row("Camera", "com.acme.denied", 0),
        row("Camera", "com.acme.unknown", 1),
        row("Camera", "com.acme.limited", 3),
        row("Camera", "com.acme.other", 7),
        row("Ubiquity", "com.acme.editor"),
        row("Liverpool", "com.acme.editor"),
        row("ShareKit", "com.acme.editor"),
    });
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].items.size(), 2u);
    // Either position will do, as the order of items is not the subject here.
    EXPECT_TRUE(groups[0].items[0].isLimited() || groups[0].items[1].isLimited());
}

TEST_F(PrivacyReportTest, GroupsInCatalogueOrderWithTheirResetBlocks) {
    // The unknown service is put first and Accessibility before Camera, so the expected order
    // cannot come from the order of the rows.
    std::vector<PrivacyGroup> groups = build({
        row("FooBar", "com.acme.editor"),
        row("Accessibility", "/usr/local/bin/tool"),
        row("Camera", "com.acme.editor"),
        row("Camera", "com.apple.Safari"),
        row("Camera", "com.zelto.Lumora"),
        row("Camera", "com.zelto.Lumora.Helper"),
        row("Camera", "not_an_identifier"),
    });
    std::vector<std::string> ids;
    for (const PrivacyGroup& group : groups) ids.push_back(group.id());
    EXPECT_EQ(ids, (std::vector<std::string>{"camera", "accessibility", "other"}));

    using B = std::optional<PrivacyResetBlock>;
    std::map<std::string, B> blocks;
    // The key joins client and group because com.acme.editor appears twice with different answers:
    // free to reset under camera, blocked under other.
    for (const PrivacyGroup& group : groups)
        for (const PrivacyItem& item : group.items)
            blocks[item.entry.client + " " + group.id()] = item.resetBlock();
    // `not_an_identifier` has no slash, so `row` types it as a bundle identifier, yet it is
    // blocked like a path: the form of the name counts, not just the stored type.
    const std::map<std::string, B> expected = {
        {"com.acme.editor camera", std::nullopt},
        {"com.apple.Safari camera", PrivacyResetBlock::appleClient},
        {"com.zelto.Lumora camera", PrivacyResetBlock::ownApp},
        {"com.zelto.Lumora.Helper camera", PrivacyResetBlock::ownApp},
        {"not_an_identifier camera", PrivacyResetBlock::pathClient},
        {"/usr/local/bin/tool accessibility", PrivacyResetBlock::pathClient},
        {"com.acme.editor other", PrivacyResetBlock::unsupportedService},
    };
    EXPECT_EQ(blocks, expected);
    const PrivacyGroup* other = nullptr;
    PrivacyReport report{groups, {}};
    other = report.group("other");
    ASSERT_NE(other, nullptr);
    // A service the catalogue does not know keeps its full raw name as the detail, so that it can
    // still be told apart within the "other" group.
    EXPECT_EQ(other->items[0].service.detail, "kTCCServiceFooBar");
    EXPECT_EQ(report.group("photos"), nullptr);
    EXPECT_EQ(build({row("Liverpool", "com.acme.editor")}).size(), 0u);  // hidden, so never blocked
}

TEST_F(PrivacyReportTest, AutomationTargetsAndOneResolutionPerClient) {
    TCCEntry finder = row("AppleEvents", "com.acme.editor");
    finder.indirectObject = "com.apple.finder";
    TCCEntry byPath = row("AppleEvents", "com.acme.editor");
    byPath.indirectObject = "/usr/local/bin/tool";
    TCCEntry none = row("AppleEvents", "com.acme.editor");
    TCCEntry camera = row("Camera", "com.acme.editor");
    camera.indirectObject = "com.apple.finder";
    TCCEntry system = row("Camera", "com.acme.editor", 2, TCCStore::system);
    std::vector<PrivacyGroup> groups = build({finder, byPath, none, camera, system});
    // Five rows name the editor as client and two name Finder as target, yet each is looked up
    // once. The path target is never asked about, since it has no bundle identifier to locate.
    EXPECT_EQ(locator->asked, 2);  // com.acme.editor and com.apple.finder, once each

    const PrivacyGroup& automation = groups[1];
    ASSERT_EQ(automation.id(), "automation");
    ASSERT_EQ(automation.items.size(), 3u);
    std::map<std::string, std::optional<PrivacyClient>> targets;
    // The row without a target is filed under "-", which gives the three automation items three
    // distinct keys.
    for (const PrivacyItem& item : automation.items)
        targets[item.entry.indirectObject.value_or("-")] = item.target;
    EXPECT_EQ(targets["com.apple.finder"]->kind, PrivacyClient::Kind::app);
    EXPECT_EQ(targets["com.apple.finder"]->name, "Finder");
    EXPECT_EQ(targets["/usr/local/bin/tool"]->kind, PrivacyClient::Kind::path);
    EXPECT_EQ(targets["-"], std::nullopt);
    ASSERT_EQ(groups[0].items.size(), 2u);  // one per store, no de-duplication
    // The first camera row did carry an indirect object, but neither camera item may show a
    // target: that field has a meaning for automation rows and is ignored here.
    EXPECT_EQ(groups[0].items[0].target, std::nullopt);
    // Counts clients rather than items: the user's and the system's row for the editor are two
    // items of one application.
    EXPECT_EQ(groups[0].appCount(), 1u);
}

TEST_F(PrivacyReportTest, ItemOrder) {
    // Rows are handed over out of order. The client name decides first, with numbers compared by
    // value, so 2 comes before 10; the service detail decides between the editor's two rows, where
    // «Загрузки» precedes «Рабочий стол».
    TCCEntry desktop = row("SystemPolicyDesktopFolder", "com.acme.editor");
    TCCEntry downloads = row("SystemPolicyDownloadsFolder", "com.acme.editor");
    std::vector<PrivacyGroup> groups = build({
        row("SystemPolicyDesktopFolder", "com.acme.app10"),
        downloads,
        row("SystemPolicyDesktopFolder", "com.acme.app2"),
        desktop,
    });
    ASSERT_EQ(groups.size(), 1u);
    std::vector<std::string> order;
    for (const PrivacyItem& item : groups[0].items)
        order.push_back(item.client.name + " / " + item.service.detail.value_or(""));
    EXPECT_EQ(order, (std::vector<std::string>{
                         "Acme Editor / Папка «Загрузки»", "Acme Editor / Папка «Рабочий стол»",
                         "App 2 / Папка «Рабочий стол»", "App 10 / Папка «Рабочий стол»"}));
    EXPECT_EQ(groups[0].appCount(), 3u);

    // An item that is not allowed (only reachable through a group made by hand) comes last.
    PrivacyItem refused = groups[0].items.front();
    // "AAA" would come first by name, so its place at the end shows that the authorization is
    // compared before the name.
    refused.entry.authorization = TCCAuthorization::denied();
    refused.client.name = "AAA";
    // The refused item is handed over first; the group's constructor does the sorting, so a group
    // made by hand is ordered like a built one.
    PrivacyGroup mixed(groups[0].category, {refused, groups[0].items.back()});
    EXPECT_EQ(mixed.items.back(), refused);
}

// Texts the collator finds equal though they differ (composed and decomposed "é") leave the
// decision to the id, so the order stays a strict weak order.
TEST_F(PrivacyReportTest, ItemOrderIsAStrictWeakOrder) {
    // Copied out of the vector that `build` returns, because that vector is gone at the end of
    // this statement.
    PrivacyGroup group = build({row("Camera", "com.acme.editor")})[0];
    PrivacyItem composed = group.items[0];
    composed.service.detail = "\xC3\xA9";  // é
    composed.entry.client = "com.acme.z";
    PrivacyItem decomposed = group.items[0];
    decomposed.service.detail = "e\xCC\x81";  // e + combining acute
    decomposed.entry.client = "com.acme.a";
    // Name and detail tie here, so the clients inside the ids decide: "com.acme.a" goes before
    // "com.acme.z", and never the other way round.
    EXPECT_TRUE(precedes(decomposed, composed));
    EXPECT_FALSE(precedes(composed, decomposed));
    // No item may precede itself; sorting with a comparison that breaks this rule is undefined
    // behaviour.
    EXPECT_FALSE(precedes(composed, composed));

    // The last key, the id, orders canonically equivalent texts alike: a decomposed "é" sorts
    // after "f" as the composed one does, and the two forms are one.
    PrivacyItem f = composed;
    f.entry.client = "com.acme.f";
    // With the details now identical, the id alone decides in the checks below.
    decomposed.service.detail = composed.service.detail;
    // Compared byte by byte, the two spellings would fall on either side of "f": the decomposed
    // one starts with 0x65, below 0x66, and the composed one with 0xC3, above it.
    decomposed.entry.client = "com.acme.e\xCC\x81";
    composed.entry.client = "com.acme.\xC3\xA9";
    EXPECT_TRUE(precedes(f, decomposed));
    EXPECT_FALSE(precedes(decomposed, f));
    // Neither form precedes the other, which is how a strict weak order says that two items are
    // equivalent.
    EXPECT_FALSE(precedes(decomposed, composed));
    EXPECT_FALSE(precedes(composed, decomposed));
}

TEST_F(PrivacyReportTest, SearchAndFiltering) {
    TCCEntry automation = row("AppleEvents", "com.acme.editor");
    automation.indirectObject = "com.apple.finder";
    std::vector<PrivacyGroup> groups = build({
        row("SystemPolicyDownloadsFolder", "com.acme.app2"),
        automation,
        row("SystemPolicyDesktopFolder", "com.acme.app10"),
    });
    const PrivacyGroup& files = groups[0];
    const PrivacyItem& target = groups[1].items[0];
    // The query is trimmed before use, so one of blanks alone is empty and matches. The next
    // checks show that case is ignored and that both the client's name and the target's identifier
    // are searched.
    EXPECT_TRUE(target.matches("   "));
    EXPECT_TRUE(target.matches("ACME EDITOR"));
    EXPECT_TRUE(target.matches(" com.apple.FINDER\t"));
    EXPECT_FALSE(target.matches("Safari"));
    // Here the match is in the service detail, and ignoring case has to work for Cyrillic letters
    // too.
    EXPECT_EQ(files.filtered("папка «загрузки»").items.size(), 1u);
    // A filter without hits keeps its category and returns an empty group, so a caller has to look
    // at `items` before it shows the group.
    PrivacyGroup none = files.filtered("nothing matches");
    EXPECT_EQ(none.id(), "filesAndFolders");
    EXPECT_TRUE(none.items.empty());
}

TEST(PrivacyReportFailures, FullDiskAccessOnlyForMissingPermission) {
    // An unreadable store is a failure that more access would not cure, so it alone must not lead
    // to a request for Full Disk Access.
    PrivacyReport report{{}, {{TCCStore::system, TCCDatabase::Failure::unreadable("x")}}};
    EXPECT_TRUE(report.isEmpty());
    EXPECT_FALSE(report.needsFullDiskAccess());
    // `emplace` adds an entry because the user store has none yet. The system's failure stays in
    // place, so one missing permission among other failures is enough.
    report.failures.emplace(TCCStore::user, TCCDatabase::Failure::notPermitted());
    EXPECT_TRUE(report.needsFullDiskAccess());
}

}  // namespace
}  // namespace lumora::engine
