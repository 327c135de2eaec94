// The whole application in test mode on a freshly written sample Mac, offscreen: the window,
// its items found by objectName, clicks and keys through the window system, and pictures of
// the window saved under the build folder's screens/.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "app/shell/helper/HelperService.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/window/LumoraApp.h"
#include "app/shell/window/RootModel.h"
#include "sample/SampleMac.h"
#include "shell/ShellFakes.h"
#include "support/TempTree.h"
#include "support/WindowSettling.h"

namespace lumora::app::testing {

inline QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, objectName)) return found;
    return nullptr;
}

// Waits until the window has settled (laid out, every entrance played, nothing easing), then
// saves its picture: what a test checks after it stands in its place however slow the frames.
// `settle` false saves the moment as it is.
inline QImage saveScreen(QQuickWindow* window, const QString& name, bool settle = true) {
    if (settle) {
        EXPECT_TRUE(waitUntilEased(window))
            << name.toStdString() << " did not settle: " << stillMoving(window);
    }
    QImage image = window->grabWindow();
    QDir().mkpath(LUMORA_SCREENS_DIR);
    EXPECT_TRUE(image.save(QStringLiteral(LUMORA_SCREENS_DIR "/%1.png").arg(name)));
    return image;
}

class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(lumora::testing::writeSampleMac(
            sample(), error, lumora::testing::SampleContents::withoutLargeFiles))
            << error;
    }
    std::string sample() const { return tree.path("sample"); }

    // The startup volume the sidebar's card shows.
    engine::Volume startupDisk{"/", "Macintosh HD", 494'000'000'000, 212'000'000'000, true, true};

    // A run of the application on the sample, its window shown.
    LumoraApp& start(SectionFactories sections = {}, std::string resources = LUMORA_RESOURCES_DIR) {
        LaunchSetup setup{MainBundle::load("/opt/lumora/bin/lumora", std::move(resources)),
                          Sandbox{sample() + "/home", sample() + "/root"},
                          {"--sandbox", sample()},
                          volumes ? volumes : listedVolumes([disk = startupDisk] {
                              return std::vector<engine::Volume>{disk};
                          }),
                          std::move(sections),
                          home,
                          helperService,
                          helperCaller,
                          workspace,
                          desktopLanguages};
        app = std::make_unique<LumoraApp>(std::move(setup));
        EXPECT_TRUE(app->show());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app->window()));
        return *app;
    }
    QQuickItem* find(const QString& objectName) const {
        return findItem(app->window()->contentItem(), objectName);
    }
    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(app->window(), Qt::LeftButton, {}, centre.toPoint());
        EXPECT_TRUE(waitUntilLaidOut(app->window()));
    }
    QImage save(const QString& name) { return saveScreen(app->window(), name); }

    lumora::testing::TempTree tree;
    // Stand-ins a test may set before `start`: the real home the probe reads, the helper's
    // service, the helper itself, the desktop and the mounts (by default the startup disk).
    std::string home;
    VolumeReader volumes;
    std::shared_ptr<HelperService> helperService;
    std::optional<HelperCaller> helperCaller;
    std::shared_ptr<Workspace> workspace;
    std::unique_ptr<LumoraApp> app;
    // The desktop's languages for the run: none, so that it runs in Russian unless a test stores
    // another choice.
    std::vector<std::string> desktopLanguages;
};

}  // namespace lumora::app::testing
