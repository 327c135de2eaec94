// The window while a network mount does not answer: it goes on drawing frames, and the
// sidebar's free space follows the startup disk while the mount's reading hangs.
#include <QQuickWindow>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "WindowFixture.h"
#include "app/shell/sidebar/SidebarModel.h"
#include "app/shell/window/RootModel.h"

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return cardSays("Свободно 212 ГБ из 494 ГБ"); }, 20'000));
    ASSERT_TRUE(dead->began);

    // Frames asked for while the mount's reading hangs are drawn.
    int frames = 0;
    auto drawing = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        ++frames;
        window->update();
    });
    window->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= 10; }, 20'000));
    QObject::disconnect(drawing);

    // The startup disk's figure follows a new reading.
    *available = 150'000'000'000;
    app->model()->volumeSpace().read();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cardSays("Свободно 150 ГБ из 494 ГБ"); }, 20'000));
    EXPECT_FALSE(dead->ended);

    dead->answer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dead->ended.load(); }, 20'000));
}

}  // namespace
