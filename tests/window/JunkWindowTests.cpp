// The junk section in the whole window, in test mode on the sample: the junk row shows the
// section's intro, a scan started by its button ends in results with a card for every
// category it shows, and the sidebar's water has started below the section list. Pictures of the
// intro, the results and the sidebar are saved.
#include "WindowFixture.h"
#include "app/kit/water/WaterState.h"
#include "app/sections/junk/JunkSection.h"
#include "engine/junk/JunkCategoryID.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

TEST_F(WindowFixture, TheJunkRowShowsTheIntroAndAScanEndsInResultsOverTheSample) {
    start({{AppSection::junk, junkSectionFactory(junkScanners())}});
    JunkModel* junk = junkModel(*app->model());
    ASSERT_TRUE(junk);
    click(find("sidebar.junk"));
    QQuickItem* startButton = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (startButton = find("intro.start")) != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return startButton->isVisible(); }));
    EXPECT_EQ(find("header.title")->property("text"), "");  // the intro has no title bar
    save("window-junk-intro");

    // The water rests below the section list and carries the logo.
    QQuickItem* canvas = find("sidebar.water");
    ASSERT_TRUE(canvas);
    auto* water = qvariant_cast<WaterState*>(canvas->property("water"));
    ASSERT_TRUE(water);
    EXPECT_TRUE(water->hasSim());
    EXPECT_EQ(water->restLevel(), app->root()->sidebar()->waterRestLevel());
    EXPECT_TRUE(water->floater("logo"));
    EXPECT_TRUE(water->floater(SidebarModel::devModeBadge));
    QQuickItem* sidebar = find("sidebar");
    const QRectF panel = sidebar->mapRectToScene(sidebar->boundingRect());
    QDir().mkpath(LUMORA_SCREENS_DIR);
    EXPECT_TRUE(save("window-sidebar-full")
                    .copy(panel.toRect())
                    .save(QStringLiteral(LUMORA_SCREENS_DIR "/window-sidebar-water.png")));

    click(startButton);
    ASSERT_TRUE(waitUntil([&] { return junk->currentPhase() == JunkModel::Phase::results; }))
        << junk->phaseName().toStdString();
    // The results screen enters once the phase has changed.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* first = find("junk.category.userCaches");
        return first && first->isVisible();
    }));
    // Every category but the application caches, which the section folds into the user
    // caches, has its card.
    for (lumora::engine::JunkCategoryID id : lumora::engine::allJunkCategoryIDs) {
        const QString card = QStringLiteral("junk.category.") + rawValue(id).data();
        QQuickItem* item = find(card);
        const bool shown = item && item->isVisible();
        EXPECT_EQ(shown, id != lumora::engine::JunkCategoryID::appCaches) << card.toStdString();
    }
    EXPECT_GT(junk->checkedBytes(), 0);
    EXPECT_EQ(find("header.title")->property("text"), "Сборка мусора");
    save("window-junk-results");

    // After the scan's boil the logo and the test-mode badge float apart, in the panel, below
    // the last section row, as drawn.
    ASSERT_TRUE(waitUntil([&] { return !water->boiling() && water->sleeping(); }));
    const QRectF logo = find("sidebar.logo")->mapRectToScene(find("sidebar.logo")->boundingRect());
    QQuickItem* badgeItem = find("sidebar.devMode");
    const QRectF badge = badgeItem->mapRectToScene(badgeItem->boundingRect());
    const double lastRow = sidebar->mapToScene({0, app->root()->sidebar()->floatTop()}).y();
    EXPECT_GT(app->root()->sidebar()->floatTop(), 0);
    for (const QRectF& floater : {logo, badge}) {
        EXPECT_GE(floater.top(), lastRow - 0.5);
        EXPECT_TRUE(panel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(floater));
    }
    const QRectF overlap = logo.intersected(badge);
    EXPECT_TRUE(overlap.width() < 1 || overlap.height() < 1);
    EXPECT_TRUE(save("window-sidebar-after-boil")
                    .copy(panel.toRect())
                    .save(QStringLiteral(LUMORA_SCREENS_DIR "/window-sidebar-after-boil.png")));
}

}  // namespace
