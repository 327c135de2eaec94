// A toast raised while a sheet is up, as the storage browser raises "no Trash here" beside the
// sheet that then offers deletion for good: at the least window, with a name long enough to make
// the sheet tall, the toast keeps clear of the sheet's buttons, and a click on the toast reaches
// nothing beneath it.
#include <QQuickWindow>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "WindowFixture.h"
#include "app/sections/BuiltSections.h"
#include "app/sections/storage/DiskModel.h"
#include "app/sections/storage/DiskSection.h"

namespace {

using namespace lumora;
using namespace lumora::app;
using namespace lumora::app::testing;

QRectF sceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST_F(WindowFixture, AToastKeepsClearOfASheetsButtonsAndTakesItsOwnClicks) {
    const std::string folder = sample() + "/home/Stick";
    std::filesystem::create_directories(folder);
    std::string name;
    for (int letter = 0; letter < 120; ++letter) name += "ж";  // 240 bytes, within any name limit
    const std::string item = folder + "/" + name;
    std::ofstream(item) << "short";
    start(builtSections());
    app->window()->resize(1040, 680);
    click(find("sidebar.disk"));
    DiskModel* disk = diskModel(*app->model());
    ASSERT_TRUE(disk);
    disk->open(folder);
    ASSERT_TRUE(waitUntil([&] { return disk->entry(item) != nullptr; }));
    disk->requestDeletion({item});
    ASSERT_TRUE(waitUntil([&] { return find("confirm.ok") && find("confirm.ok")->isVisible(); }));
    ASSERT_TRUE(waitUntilEased(app->window()));  // the card at rest

    app->model()->showToast(
        "Не удалось удалить: 1 · Здесь нет Корзины: можно только удалить навсегда",
        ToastKind::failure);
    QQuickItem* toast = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        toast = find("toast");
        return toast && toast->opacity() > 0.999 && std::abs(toast->scale() - 1) < 1e-3;
    }));
    ASSERT_TRUE(waitUntilEased(app->window()));  // its rise ended
    const QRectF shown = sceneRect(toast);
    for (const char* button : {"confirm.ok", "confirm.cancel"}) {
        QQuickItem* beneath = find(button);
        ASSERT_TRUE(beneath) << button;
        EXPECT_FALSE(shown.intersects(sceneRect(beneath)))
            << button << " lies under the toast at y " << shown.top() << " to " << shown.bottom();
    }
    EXPECT_TRUE(shown.top() >= 0 && shown.bottom() <= app->window()->height());
    save("window-toast-beside-sheet");

    // A click on the toast: the sheet beneath (or its backdrop, which dismisses it) gets nothing.
    QTest::mouseClick(app->window(), Qt::LeftButton, {}, shown.center().toPoint());
    EXPECT_TRUE(waitUntilEased(app->window()));
    EXPECT_TRUE(disk->confirming());
    EXPECT_TRUE(std::filesystem::exists(item));
    disk->cancelConfirm();
}

}  // namespace
