// Revealing files: one ShowItems call on the session bus for a whole selection, answered by a
// file manager standing on a private bus, and the common parent opened once when no file manager
// takes the call.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PrivateBus.h"
#include "app/shell/desktop/FileRevealer.h"

namespace {

using namespace lumora::app;
using lumora::app::testing::PrivateBus;

const QString noBus = QStringLiteral("unix:path=/nonexistent/bus");

TEST(FileRevealer, ItemsAsURIsAndTheirCommonParent) {
    EXPECT_EQ(reveal::itemURIs({"/a/b c.txt", "/a/#1 %.log", "/a/b c.txt", "/a/Д"}),
              (QStringList{"file:///a/b%20c.txt", "file:///a/%231%20%25.log", "file:///a/%D0%94"}));
    struct Case {
        std::vector<std::string> paths;
        std::string parent;
    };
    const std::vector<Case> cases = {
        {{"/Users/u/Library/Caches/a"}, "/Users/u/Library/Caches"},
        {{"/Users/u/Library/Caches/a", "/Users/u/Library/Caches/b/c"}, "/Users/u/Library/Caches"},
        {{"/Users/u/Library/Caches/a", "/Users/u/Library/Logs/b"}, "/Users/u/Library"},
        {{"/Users/u/Library/Logs/b/", "/Users/u/Library/Logs/bc"}, "/Users/u/Library/Logs"},
        {{"/Users/u/x", "/Library/y"}, "/"},
        {{"/x"}, "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(reveal::commonParent(c.paths), c.parent) << c.parent;
}

// A file manager on the bus: it counts the ShowItems calls and keeps their URIs.
class FakeFileManager : public QDBusVirtualObject {
  public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "ShowItems") return false;
        calls << message.arguments().value(0).toStringList();
        connection.send(message.createReply());
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
    QList<QStringList> calls;
};

TEST_F(PrivateBus, AWholeSelectionIsOneShowItemsCall) {
    QDBusConnection manager = connect("revealer.manager");
    ASSERT_TRUE(manager.isConnected());
    FakeFileManager fileManager;
    ASSERT_TRUE(manager.registerVirtualObject("/org/freedesktop/FileManager1", &fileManager));
    ASSERT_TRUE(manager.registerService("org.freedesktop.FileManager1"));

    std::vector<std::string> leaves;
    for (int i = 0; i < 300; ++i)
        leaves.push_back("/Users/u/Library/Caches/app " + std::to_string(i % 7) + "/f" +
                         std::to_string(i));
    int opened = 0;
    FileRevealer revealer(
        connect("revealer.client"), [&](const QUrl&, auto) { return ++opened, true; },
        FileRevealer::ownConnection(address.toStdString()));
    EXPECT_TRUE(revealer.reveal(leaves));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.calls.isEmpty(); }, 30'000));
    QTest::qWait(100);
    ASSERT_EQ(fileManager.calls.size(), 1);
    EXPECT_EQ(fileManager.calls[0].size(), 300);
    EXPECT_EQ(fileManager.calls[0][0], "file:///Users/u/Library/Caches/app%200/f0");
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(revealer.reveal({}));
}

TEST_F(PrivateBus, WithoutAFileManagerTheCommonParentOpensOnce) {
    std::vector<QUrl> opened;
    int failures = 0;
    FileRevealer revealer(
        connect("revealer.client"),
        [&](const QUrl& folder, auto) {
            opened.push_back(folder);
            return true;
        },
        FileRevealer::ownConnection(address.toStdString()));
    EXPECT_TRUE(revealer.reveal({"/Users/u/Library/Caches/a/1", "/Users/u/Library/Caches/b/2",
                                 "/Users/u/Library/Caches/b/3"},
                                [&] { ++failures; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 30'000));
    QTest::qWait(100);
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile("/Users/u/Library/Caches")}));
    EXPECT_EQ(failures, 0);
}

// A session bus with no file manager on it, and a folder that does not open either: the caller
// hears so once, when the bus has answered.
TEST_F(PrivateBus, WithoutAFileManagerAFolderThatDoesNotOpenIsSaid) {
    int opens = 0;
    int failures = 0;
    FileRevealer revealer(
        connect("revealer.client"), [&](const QUrl&, auto) { return ++opens, false; },
        FileRevealer::ownConnection(address.toStdString()));
    EXPECT_TRUE(revealer.reveal({"/home/ann/Movies/a.mov"}, [&] { ++failures; }));
    EXPECT_EQ(failures, 0);  // not before the bus answers
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 30'000));
    QTest::qWait(100);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(failures, 1);
}

// A selection of thousands: its addresses are made, and the call sent, off the GUI thread, so
// the file manager has it only later; what follows the answer runs on the GUI thread.
TEST_F(PrivateBus, AWholeLargeSelectionIsOneShowItemsCallMadeOffTheGuiThread) {
    QDBusConnection manager = connect("revealer.manager");
    ASSERT_TRUE(manager.isConnected());
    FakeFileManager fileManager;
    ASSERT_TRUE(manager.registerVirtualObject("/org/freedesktop/FileManager1", &fileManager));
    ASSERT_TRUE(manager.registerService("org.freedesktop.FileManager1"));

    std::vector<std::string> leaves;
    for (int i = 0; i < 5000; ++i) leaves.push_back("/home/u/wide/f" + std::to_string(i));
    leaves.push_back("/home/u/wide/f0");
    int opened = 0;
    FileRevealer revealer(
        connect("revealer.client"), [&](const QUrl&, auto) { return ++opened, true; },
        FileRevealer::ownConnection(address.toStdString()));
    EXPECT_TRUE(revealer.reveal(leaves));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.calls.isEmpty(); }, 60'000));
    QTest::qWait(100);
    ASSERT_EQ(fileManager.calls.size(), 1);
    ASSERT_EQ(fileManager.calls[0].size(), 5000);
    EXPECT_EQ(fileManager.calls[0][4999], "file:///home/u/wide/f4999");
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(revealer.reveal(std::vector<std::string>(5000)));  // no items at all
}

// Without a bus, a selection of thousands opens its common parent later, on the GUI thread, and a
// folder that does not open is said once.
TEST(FileRevealer, WithoutABusALargeSelectionOpensItsCommonParentLater) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        std::vector<QUrl> opened;
        int failures = 0;
        bool onTheGuiThread = true;
        FileRevealer revealer(
            QDBusConnection::connectToBus(noBus, "revealer.none"),
            [&](const QUrl& folder, auto) {
                onTheGuiThread = onTheGuiThread &&
                                 QThread::currentThread() == QCoreApplication::instance()->thread();
                opened.push_back(folder);
                return opens;
            },
            FileRevealer::ownConnection(noBus.toStdString()));
        std::vector<std::string> leaves;
        for (int i = 0; i < 5000; ++i) leaves.push_back("/a/b/" + std::to_string(i) + "/c");
        EXPECT_TRUE(revealer.reveal(leaves, [&] { ++failures; }));
        EXPECT_TRUE(opened.empty());  // not within the call
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 60'000));
        QTest::qWait(100);
        EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile("/a/b")}));
        EXPECT_EQ(failures, opens ? 0 : 1);
        EXPECT_TRUE(onTheGuiThread);
        QDBusConnection::disconnectFromBus("revealer.none");
    }
}

// Waits, bounded, for what another thread does; what that thread did before is then seen.
bool waitUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
}

// Where a selection's call stands: the sender entered, and let go on by the test.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
};

// A selection of thousands whose thread outlives its revealer: held before its call is sent, or
// done with its answer waiting on the event loop, when the revealer goes with what it was given.
// What the thread then answers is dropped: neither the folder's opener nor `failed` runs.
TEST(FileRevealer, ALargeSelectionsAnswerAfterItsRevealerIsGoneIsDropped) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held before sending" : "its answer waiting");
        auto gate = std::make_shared<Gate>();
        // Held by each copy of the sender: the revealer's, and the thread's until it ends.
        auto copies = std::make_shared<int>();
        const std::weak_ptr<int> senders = copies;
        auto ran = std::make_shared<int>(0);
        auto revealer = std::make_unique<FileRevealer>(
            QDBusConnection::connectToBus(noBus, "revealer.none"),
            [ran](const QUrl&, auto) { return ++*ran, true; },
            [gate, copies, held](const QStringList&) {
                std::unique_lock hold(gate->lock);
                gate->entered = true;
                gate->changed.notify_all();
                if (held)
                    gate->changed.wait_for(hold, std::chrono::seconds(60),
                                           [&] { return gate->released; });
                return false;  // nothing took it: the folder is to be opened
            });
        copies.reset();
        std::vector<std::string> leaves;
        for (int i = 0; i < 5000; ++i) leaves.push_back("/a/b/" + std::to_string(i));
        ASSERT_TRUE(revealer->reveal(std::move(leaves), [ran] { ++*ran; }));
        if (held) {
            ASSERT_TRUE(waitUntil([&] {
                std::lock_guard seen(gate->lock);
                return gate->entered;
            }));
            revealer.reset();
            {
                std::lock_guard release(gate->lock);
                gate->released = true;
            }
            gate->changed.notify_all();
            ASSERT_TRUE(waitUntil([&] { return senders.expired(); }));  // the thread ended
        } else {
            ASSERT_TRUE(waitUntil([&] { return senders.use_count() == 1; }));  // the thread ended
            revealer.reset();
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(*ran, 0);
        QDBusConnection::disconnectFromBus("revealer.none");
    }
}

TEST(FileRevealer, WithoutABusTheCommonParentOpensAtOnce) {
    std::vector<QUrl> opened;
    FileRevealer revealer(
        QDBusConnection::connectToBus(noBus, "revealer.none"),
        [&](const QUrl& folder, auto) {
            opened.push_back(folder);
            return false;
        },
        FileRevealer::ownConnection(noBus.toStdString()));
    EXPECT_FALSE(revealer.reveal({"/a/b/c", "/a/b/d"}));  // the folder did not open either
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile("/a/b")}));
    QDBusConnection::disconnectFromBus("revealer.none");
}

}  // namespace
