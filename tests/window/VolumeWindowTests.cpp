// The window while a network mount does not answer: it goes on drawing frames, and the
// sidebar's free space follows the startup disk while the mount's reading hangs; the storage
// browser leaves a mount that stopped answering to one waiting thread of its own.
#include <QQuickWindow>
#include <QThreadPool>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "WindowFixture.h"
#include "app/sections/BuiltSections.h"
#include "app/sections/storage/DiskModel.h"
#include "app/sections/storage/DiskSection.h"
#include "app/shell/sidebar/SidebarModel.h"
#include "app/shell/window/RootModel.h"
#include "support/StalledMount.h"

namespace {

using namespace lumora;
using namespace lumora::app;
using namespace lumora::app::testing;

// A mount whose server has gone: its reading waits until the test lets it end.
struct DeadMount {
    std::optional<engine::Volume> read() {
        began = true;
        std::unique_lock guard(lock);
        released.wait(guard, [this] { return answers; });
        ended = true;
        return std::nullopt;
    }
    void answer() {
        std::lock_guard guard(lock);
        answers = true;
        released.notify_all();
    }
    std::mutex lock;
    std::condition_variable released;
    bool answers = false;
    std::atomic<bool> began = false;
    std::atomic<bool> ended = false;
};

TEST_F(WindowFixture, AMountThatDoesNotAnswerLeavesTheWindowDrawing) {
    auto dead = std::make_shared<DeadMount>();
    auto available = std::make_shared<std::atomic<std::int64_t>>(startupDisk.availableBytes);
    volumes = [disk = startupDisk, dead, available] {
        auto startup = [disk, available] {
            engine::Volume v = disk;
            v.availableBytes = *available;
            return std::optional<engine::Volume>(v);
        };
        return std::vector<MountReading>{{"/", startup},
                                         {"/net/dead", [dead] { return dead->read(); }}};
    };
    QQuickWindow* window = start().window();
    SidebarModel* sidebar = app->root()->sidebar();
    auto cardSays = [&](const char* text) { return sidebar->freeSpaceText() == text; };
    EXPECT_TRUE(waitUntil([&] { return cardSays("Свободно 212\u00a0ГБ из 494\u00a0ГБ"); }));
    ASSERT_TRUE(dead->began);

    // Frames asked for while the mount's reading hangs are drawn.
    int frames = 0;
    auto drawing = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        ++frames;
        window->update();
    });
    window->update();
    EXPECT_TRUE(waitUntil([&] { return frames >= 10; }));
    QObject::disconnect(drawing);

    // The startup disk's figure follows a new reading.
    *available = 150'000'000'000;
    app->model()->volumeSpace().read();
    EXPECT_TRUE(waitUntil([&] { return cardSays("Свободно 150\u00a0ГБ из 494\u00a0ГБ"); }));
    EXPECT_FALSE(dead->ended);

    dead->answer();
    EXPECT_TRUE(waitUntil([&] { return dead->ended.load(); }));
}

// A mount that answered once and then stopped (its server gone), clicked in the storage browser
// and the browser opened ten times: the GUI thread asks it nothing, a thread per question waits
// in it however often it is shown, the browser says the disk does not answer, the window draws,
// Qt's own pool runs work and the program quits.
TEST_F(WindowFixture, AMountThatStopsAnsweringLeavesTheStorageBrowserDrawing) {
    const std::string root = sample() + "/root";  // the startup volume's place, in test mode
    auto mount = std::make_unique<lumora::testing::StalledMount>(root);
    if (!mount->error().empty()) GTEST_SKIP() << mount->error();
    QQuickWindow* window = start(builtSections()).window();
    // It answers once.
    ASSERT_EQ(QDir(QString::fromStdString(root)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"alpha", "beta", "gamma.bin"}));
    mount->stopAnswering(::gettid());

    click(find("sidebar.disk"));
    DiskModel* disk = diskModel(*app->model());
    ASSERT_TRUE(disk);
    QQuickItem* volume = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (volume = find("disk.place.startup")); }));
    click(volume);
    ASSERT_TRUE(waitUntil([&] { return disk->folder() == root; }));
    // The listing, and the look at the places (the system's applications folder is on it).
    EXPECT_TRUE(waitUntil([&] { return mount->waiting() == 2; })) << mount->unansweredText();

    int frames = 0;
    auto drawing = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        ++frames;
        window->update();
    });
    for (int opening = 0; opening < 10; ++opening) {
        click(find("sidebar.largeFiles"));
        click(find("sidebar.disk"));
        const int before = frames;
        window->update();
        EXPECT_TRUE(waitUntil([&] { return frames >= before + 3; })) << opening;
    }
    QObject::disconnect(drawing);
    EXPECT_EQ(mount->sparedAsked(), 0);
    EXPECT_EQ(mount->waiting(), 2) << mount->unansweredText();  // each asked once
    // The browser says the disk does not answer, rather than spinning for good.
    EXPECT_TRUE(waitUntil([&] { return !disk->loading(); }));
    EXPECT_TRUE(disk->notAnswering());
    QQuickItem* placeholder = find("disk.placeholder");
    ASSERT_TRUE(placeholder);
    std::function<bool(QQuickItem*)> says = [&](QQuickItem* item) {
        if (!item->isVisible()) return false;
        if (item->property("text").toString() == "Диск не отвечает") return true;
        for (QQuickItem* child : item->childItems())
            if (says(child)) return true;
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return says(placeholder); }));
    save("window-storage-not-answering");

    // Work on Qt's own pool, which its painting relies on, still runs.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    QThreadPool::globalInstance()->start([ran] { *ran = true; });
    EXPECT_TRUE(waitUntil([&] { return ran->load(); }));

    // The program quits at once: work of its own pool that the mount holds (a scan, a removal)
    // is not waited for beyond a moment, nor is the listing.
    app->model()->environment().dispatcher.background([item = root + "/alpha"] {
        struct stat held;
        ::lstat(item.c_str(), &held);
    });
    EXPECT_TRUE(waitUntil([&] { return mount->waiting() == 3; })) << mount->waiting();
    EXPECT_FALSE(app->close(100));
    EXPECT_FALSE(mount->gaveUp());
    // The mount gone for good, what slept there wakes with an error and touches nothing.
    mount.reset();
    app.reset();
}

}  // namespace
