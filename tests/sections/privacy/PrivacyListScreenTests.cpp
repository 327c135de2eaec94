// The permission list's typed rows: what each permission row carries, the category column and
// its location row, the detail header, and rows kept in place while a revoke runs.
#include <QSignalSpy>

#include "PrivacyFixture.h"
#include "app/sections/privacy/PrivacyListScreen.h"

namespace lumora::app::testing {
namespace {

using engine::TCCStore;

class PrivacyListScreenTest : public PrivacyFixture {
  protected:
    // The screen gets its model before each test body, so the tests fill the list afterwards
    // through apply() and see the screen follow.
    void SetUp() override { screen.setModel(&privacy()); }

    // The first row with this tag.
    const PrivacyPermissionRow* row(const QString& tag) {
        // The pointer leads into the screen's own rows. Look the row up again after a change to
        // the list instead of keeping it.
        for (const PrivacyPermissionRow& r : screen.rows()->rows())
            if (r.tag == tag) return &r;
        return nullptr;
    }

    // Belongs to the derived class, so it is destroyed before the model that the base fixture
    // owns.
    PrivacyListScreen screen;
};

// The target goes into both the entry and the item: the entry's id and the resolved client have to
// name the same program. Its name is "Mail" even when it is not installed, which lets a test tell
// whether the label uses the name or the id.
engine::PrivacyItem automation(const std::string& client, const std::string& target,
                               bool targetInstalled) {
    engine::PrivacyItem item = itemOf("AppleEvents", client, "Script Runner");
    item.entry.indirectObject = target;
    item.target = clientOf(target, "Mail", targetInstalled);
    return item;
}

TEST_F(PrivacyListScreenTest, EachPermissionRowCarriesItsOwnValues) {
    engine::PrivacyItem removed = itemOf("Camera", "com.gone.app", "com.gone.app");
    // itemOf makes an installed client, so it is replaced. The name equals the id, which is how a
    // removed program without a known name looks.
    removed.client = clientOf("com.gone.app", "com.gone.app", false);
    privacy().apply({groupOf({itemOf("Camera", "com.zoom.us", "Zoom"),
                              itemOf("Camera", "com.apple.FaceTime", "FaceTime"),
                              itemOf("Camera", "/usr/local/bin/tool", "tool"), removed})},
                    {});
    struct Case {
        const char* tag;
        const char* title;
        bool canRevoke;
        bool isApple;
        bool iconDimmed;
        bool canReveal;
        const char* copyTitle;
    };
    // A removed program can still lose its permission but has nothing to reveal, while the Apple
    // program and the one at a path can be revealed but not revoked. The path row also offers its
    // path for copying where the others offer a bundle ID.
    const Case cases[] = {
        {"Camera.com.zoom.us", "Zoom", true, false, false, true, "Скопировать bundle ID"},
        {"Camera.com.apple.FaceTime", "FaceTime", false, true, false, true,
         "Скопировать bundle ID"},
        {"Camera./usr/local/bin/tool", "tool", false, false, false, true, "Скопировать путь"},
        {"Camera.com.gone.app", "Программа удалена", true, false, true, false,
         "Скопировать bundle ID"},
    };
    ASSERT_EQ(screen.rows()->count(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const PrivacyPermissionRow* r = row(QString::fromUtf8(c.tag));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->title, QString::fromUtf8(c.title));
        EXPECT_EQ(r->canRevoke, c.canRevoke);
        // A permission that cannot be revoked here says why.
        EXPECT_EQ(r->tip.isEmpty(), c.canRevoke);
        EXPECT_EQ(r->isApple, c.isApple);
        EXPECT_EQ(r->iconDimmed, c.iconDimmed);
        EXPECT_EQ(r->canReveal, c.canReveal);
        EXPECT_EQ(r->copyTitle, QString::fromUtf8(c.copyTitle));
        EXPECT_FALSE(r->hasTarget);
        EXPECT_FALSE(r->inFlight);
    }
    // The entrance staggers down the list.
    const auto& rows = screen.rows()->rows();
    // Strict growth holds for a short list like this one. permissionRowDelay stops at a cap,
    // giving 0.42 for row 12 and row 30 alike, so a much longer list could not be checked this
    // way.
    for (qsizetype i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].delay, rows[i - 1].delay);
}

TEST_F(PrivacyListScreenTest, AnAutomationRowShowsItsTargetByNameOnlyWhileInstalled) {
    // One client with two targets: the rows differ only in what follows the arrow in their tags,
    // so the target has to be part of a row's identity.
    privacy().apply({groupOf({automation("com.runner.app", "com.apple.mail", true),
                              automation("com.runner.app", "com.old.mail", false)})},
                    {});
    struct Case {
        const char* tag;
        const char* label;
        bool dimmed;
    };
    const Case cases[] = {
        {"AppleEvents.com.runner.app\u2192com.apple.mail", "Mail", false},
        {"AppleEvents.com.runner.app\u2192com.old.mail", "com.old.mail", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const PrivacyPermissionRow* r = row(QString::fromUtf8(c.tag));
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->hasTarget);
        EXPECT_EQ(r->targetLabel, QString::fromUtf8(c.label));
        EXPECT_EQ(r->targetDimmed, c.dimmed);
        EXPECT_FALSE(r->targetIcon.isEmpty());
    }
    EXPECT_FALSE(screen.automationNote().isEmpty());
}

TEST_F(PrivacyListScreenTest, TheCategoryColumnFollowsTheSelectionAndTheSearch) {
    privacy().apply({groupOf({itemOf("Camera", "com.zoom.us", "Zoom"),
                              itemOf("Camera", "com.skype.skype", "Skype")}),
                     groupOf({itemOf("Microphone", "com.skype.skype", "Skype")})},
                    {});
    // Reads the column afresh at each call, as key, count and selected, so one comparison covers
    // the order of the categories too.
    auto column = [this] {
        std::vector<std::tuple<QString, qlonglong, bool>> list;
        for (const PrivacyCategoryRow& r : screen.categories()->rows())
            list.emplace_back(r.key, r.count, r.selected);
        return list;
    };
    using Column = std::vector<std::tuple<QString, qlonglong, bool>>;
    // With nothing chosen yet, the first category is the selected one.
    EXPECT_EQ(column(), (Column{{"camera", 2, true}, {"microphone", 1, false}}));
    EXPECT_FALSE(screen.location().selected);
    EXPECT_EQ(screen.detail().title, screen.categories()->rows()[0].title);
    EXPECT_EQ(screen.detail().subtitle, "Программ с доступом: 2");

    screen.select("microphone");
    EXPECT_EQ(column(), (Column{{"camera", 2, false}, {"microphone", 1, true}}));
    ASSERT_EQ(screen.rows()->count(), 1);
    EXPECT_EQ(screen.rows()->rows()[0].tag, "Microphone.com.skype.skype");

    privacy().setSearch("zoom");
    // Only Zoom matches, so the camera count falls from 2 to 1 and the microphone category leaves
    // the column. It was the selected one, so the selection moves to the category that is left.
    EXPECT_EQ(column(), (Column{{"camera", 1, true}}));

    // With no category left the selection falls to the location row, which stands apart from the
    // column and stays whatever the search says.
    privacy().setSearch("nothing");
    EXPECT_EQ(column(), Column{});
    EXPECT_TRUE(screen.nothingFound());
    EXPECT_TRUE(screen.location().selected);
    EXPECT_EQ(screen.location().key, "location");
    EXPECT_EQ(screen.rows()->count(), 0);
    EXPECT_EQ(screen.detail().subtitle, "Хранятся отдельно от остальных разрешений");
}

TEST_F(PrivacyListScreenTest, ARevokeInFlightUpdatesItsRowInPlace) {
    engine::PrivacyItem zoom = itemOf("Camera", "com.zoom.us", "Zoom");
    engine::PrivacyItem skype = itemOf("Camera", "com.skype.skype", "Skype");
    // The engine answers with the same groups that apply() shows, so a list read again during the
    // revoke would hold the same two rows.
    engine->setGroups({groupOf({zoom, skype})});
    privacy().apply({groupOf({zoom, skype})}, {});
    // The spies start after the list is filled, so the signals of the first fill are not counted.
    QSignalSpy resets(screen.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(screen.rows(), &QAbstractItemModel::dataChanged);

    privacy().requestReset(zoom);
    privacy().confirmReset();
    // Checked before any GUI work is run, while the revoke is still under way.
    ASSERT_TRUE(privacy().resetting().contains(zoom.id()));
    EXPECT_TRUE(row("Camera.com.zoom.us")->inFlight);
    EXPECT_FALSE(row("Camera.com.skype.skype")->inFlight);
    EXPECT_EQ(resets.count(), 0);
    // Only the revoked row changed, and QML reads its permission's id through the role "key".
    ASSERT_EQ(changes.count(), 1);
    const QModelIndex changed = changes[0][0].toModelIndex();
    // The signal's first two arguments are the first and last changed index; being equal, they
    // cover a single row.
    EXPECT_EQ(changes[0][1].toModelIndex(), changed);
    // roleNames() maps a role's number to its name, so the number is found by looking up the
    // value.
    const int keyRole = screen.rows()->roleNames().key("key");
    EXPECT_EQ(screen.rows()->data(changed, keyRole).toString().toStdString(), zoom.id());
    // Lets the revoke finish before the screen and the model are destroyed.
    runUntil([&] { return privacy().resetting().empty(); });
}

}  // namespace
}  // namespace lumora::app::testing
