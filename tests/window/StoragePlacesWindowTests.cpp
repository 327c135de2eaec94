// The storage browser's places column beside the sidebar: it stands in its place as soon as the
// section shows, and while it slides out it passes under the section's leading edge, never over
// the sidebar, whose clicks stay the sidebar's.
#include <QQuickWindow>

#include <string>

#include "WindowFixture.h"
#include "app/sections/BuiltSections.h"
#include "app/sections/storage/DiskModel.h"
#include "app/sections/storage/DiskSection.h"
#include "sections/SteppedAnimations.h"

namespace {

using namespace lumora;
using namespace lumora::app;
using namespace lumora::app::testing;

QPointF centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

TEST_F(WindowFixture, ThePlacesColumnNeverReachesOverTheSidebar) {
    SteppedAnimations animations;
    start(builtSections());
    QQuickItem* sidebar = find("sidebar");
    ASSERT_TRUE(sidebar);
    const qreal sidebarEdge = sidebar->mapToScene(QPointF(sidebar->width(), 0)).x();

    click(find("sidebar.disk"));
    DiskModel* disk = diskModel(*app->model());
    ASSERT_TRUE(disk);
    QQuickItem* downloads = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (downloads = find("disk.place.downloads")); }));
    // In its place before any animation has moved on.
    EXPECT_GT(downloads->mapToScene(QPointF(0, 0)).x(), sidebarEdge);
    ASSERT_TRUE(waitUntil([&] { return !disk->loading(); }));
    const std::string browsed = disk->folder();
    for (int ms = 0; ms < 1000; ms += 10) animations.step(10);  // every animation at rest

    // Hidden with its button, the column slides out; once a place's centre has passed under the
    // sidebar, a click there is the sidebar's.
    click(find("disk.places"));
    ASSERT_FALSE(disk->showsPlaces());
    bool passed = false;
    for (int ms = 0; ms < 2000 && !passed; ms += 10) {
        animations.step(10);
        passed = downloads->isVisible() && centreOf(downloads).x() < sidebarEdge - 20;
    }
    ASSERT_TRUE(passed);
    QTest::mouseClick(app->window(), Qt::LeftButton, {}, centreOf(downloads).toPoint());
    EXPECT_TRUE(waitUntilLaidOut(app->window()));
    EXPECT_EQ(disk->folder(), browsed);
}

}  // namespace
