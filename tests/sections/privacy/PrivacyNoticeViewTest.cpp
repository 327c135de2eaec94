// The permission list after a revoke that failed, with the system store unreadable: the notice
// and the store-failure note stand under the header, offscreen; a picture is saved under the
// build folder's screens/.
#include <QQuickItem>

#include "PrivacyFixture.h"
#include "PrivacyWindow.h"

namespace lumora::app::testing {
namespace {

class PrivacyNoticeView : public PrivacyFixture {};

TEST_F(PrivacyNoticeView, AFailedRevokeShowsItsNoticeAboveTheStoreFailureNote) {
    const engine::PrivacyItem camera = itemOf("Camera", "com.zoom.us", "Zoom");
    engine->setStore(engine::TCCStore::system, engine::TCCDatabase::Failure::notPermitted());
    engine->setGroups({groupOf({camera})},
                      {{engine::TCCStore::system, engine::TCCDatabase::Failure::notPermitted()}});
    launcher->answer(std::nullopt);
    scanToList();
    PrivacyModel& m = privacy();
    m.requestReset(camera);
    m.confirmReset();
    runUntil([&] { return m.resetting().empty(); });
    ASSERT_TRUE(m.notice());

    PrivacyWindow window(m, R"(
    Binding { target: Theme; property: "section"; value: "privacy" }
    PrivacyListView {
        anchors.fill: parent
        anchors.topMargin: 52
        model: window.privacy
    })");
    ASSERT_TRUE(window.window());
    QQuickItem* notice = nullptr;
    ASSERT_TRUE(PrivacyWindow::waitUntil([&] { return (notice = window.find("privacy.notice")); }));
    EXPECT_EQ(notice->property("text").toString(), "Не удалось запустить tccutil");
    QQuickItem* failure = window.find("privacy.storeFailure");
    ASSERT_TRUE(failure);
    EXPECT_GT(failure->y(), notice->y());
    window.save("notice");

    // Choosing a category clears the notice.
    ASSERT_TRUE(window.click("privacy.category.location"));
    ASSERT_TRUE(window.click("privacy.category.camera"));
    EXPECT_FALSE(m.notice());
    EXPECT_TRUE(PrivacyWindow::waitUntil([&] { return !window.find("privacy.notice"); }));
}

}  // namespace
}  // namespace lumora::app::testing
