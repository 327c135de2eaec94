// The junk section's panels offscreen, outside test mode: the waiting-applications panel as
// its quit button moves from asking to waiting to forcing, and the Full Disk Access question
// answered by skipping the protected places.
#include "JunkFixture.h"
#include "JunkWindow.h"

namespace lumora::app::testing {
namespace {

using engine::JunkCategoryID;
using Phase = JunkModel::Phase;

class JunkPanelsView : public JunkFixture {};

QString text(QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

TEST_F(JunkPanelsView, TheWaitingPanelAsksThenWaitsThenForcesAndLeavesTheRest) {
    workspace.running = {{100, "/Applications/Acme.app", "com.acme", "Acme"},
                         {101, "/Applications/Zeta.app", "com.zeta", "Zeta"}};
    scan.result = {{JunkCategoryID::userCaches,
                    {leaf("Library/Caches/com.acme/c", 10'000, "com.acme"),
                     leaf("Library/Caches/com.zeta/c", 300'000, "com.zeta")}}};
    scanToResults();
    cleanThrough();
    ASSERT_EQ(junk().currentPhase(), Phase::waitingForApps);
    JunkWindow window(junk(), R"(
    WaitingAppsPanel { anchors.fill: parent; model: window.junk }
)");
    ASSERT_TRUE(window.window());
    ASSERT_TRUE(window.find("junk.waiting.com.zeta"));
    ASSERT_TRUE(window.find("junk.waiting.com.acme"));
    QQuickItem* quit = window.find("junk.waiting.quit");
    ASSERT_TRUE(quit);
    EXPECT_TRUE(quit->isEnabled());
    window.save("waiting-1");

    ASSERT_TRUE(window.click("junk.waiting.quit"));
    EXPECT_EQ(workspace.asked.size(), 2u);
    EXPECT_FALSE(quit->isEnabled());
    window.save("waiting-2-closing");
    clock->advance(JunkModel::stillOpenSeconds);
    EXPECT_TRUE(quit->isEnabled());
    window.save("waiting-3-still-open");
    ASSERT_TRUE(window.click("junk.waiting.quit"));
    EXPECT_EQ(workspace.asked.back(), "forceQuit /Applications/Acme.app");

    ASSERT_TRUE(window.click("junk.waiting.leave"));
    EXPECT_EQ(junk().currentPhase(), Phase::done);
    EXPECT_EQ(junk().skippedForRunningApps(), (std::vector<std::string>{"Acme", "Zeta"}));
}

TEST_F(JunkPanelsView, SkippingTheQuestionScansWithoutTheProtectedPlaces) {
    access = false;
    junk().scanTapped();
    ASSERT_TRUE(junk().askingConsent());
    JunkWindow window(junk(), R"(
    ConfirmOverlay {
        anchors.fill: parent
        ConfirmPanel {
            request: window.junk.consentRequest
            component: JunkConsentPrompt { model: window.junk }
        }
    }
)");
    ASSERT_TRUE(window.window());
    EXPECT_EQ(text(window.find("junk.consent.title")), "Нужен полный доступ к диску");
    window.save("consent");
    ASSERT_TRUE(window.click("junk.consent.fullDiskAccess"));
    EXPECT_TRUE(junk().askingConsent());  // the prompt stays
    ASSERT_TRUE(window.click("junk.consent.skip"));
    EXPECT_FALSE(junk().askingConsent());
    runUntil([&] { return junk().currentPhase() == Phase::results; });
    EXPECT_EQ(scan.skipsConsentPlaces(), std::vector<bool>{true});
}

}  // namespace
}  // namespace lumora::app::testing
