#include "platform/MountResponsiveness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using lumora::platform::MountResponsiveness;
using namespace std::chrono_literals;

// A mount's questions held until the test lets them go, counting how many ran and how many ran
// at once. Questions own it: one may end after its test.
struct Gate {
    void pass() {
        const int now = ++inside;
        int seen = mostInside.load();
        while (now > seen && !mostInside.compare_exchange_weak(seen, now)) {
        }
        ++ran;
        std::unique_lock guard(lock);
        opened.wait(guard, [this] { return open; });
        --inside;
        ++ended;
    }
    void release() {
        std::lock_guard guard(lock);
        open = true;
        opened.notify_all();
    }
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> inside = 0;
    std::atomic<int> mostInside = 0;
    std::atomic<int> ran = 0;
    std::atomic<int> ended = 0;
};

// Waits (without a time limit that could fail a loaded machine short of a hang) for `done`.
template <class Test>
bool eventually(Test done) {
    for (int i = 0; i < 6000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

MountResponsiveness::MountPoints points() {
    return [] { return std::vector<std::string>{"/", "/net", "/net/far", "/home/u/Remote"}; };
}

TEST(MountResponsiveness, APathBelongsToTheDeepestMountAboveIt) {
    MountResponsiveness mounts({}, points());
    const struct {
        const char* path;
        const char* mount;
    } cases[] = {
        {"/", "/"},
        {"/etc/passwd", "/"},
        {"/net", "/net"},
        {"/net/near/x", "/net"},
        {"/net/far", "/net/far"},
        {"/net/far/x/y", "/net/far"},
        {"/network", "/"},
        {"/home/u/Remote/a", "/home/u/Remote"},
        {"/home/u/RemoteX", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(mounts.mountOf(c.path), c.mount) << c.path;
    EXPECT_EQ(mounts.mountPointsIn("/home/u"), std::vector<std::string>{"Remote"});
    EXPECT_EQ(mounts.mountPointsIn("/"), std::vector<std::string>{"net"});
    EXPECT_TRUE(mounts.mountPointsIn("/home").empty());
}

TEST(MountResponsiveness, AQuestionAnsweredInTimeGivesItsAnswerOrItsException) {
    MountResponsiveness mounts({}, points());
    EXPECT_EQ(mounts.ask<int>("/net/x", [] { return 7; }), 7);
    EXPECT_THROW(mounts.ask<int>("/net/x", []() -> int { throw std::runtime_error("no"); }),
                 std::runtime_error);
    EXPECT_TRUE(mounts.answering("/net/x"));
}

// A question still out at its deadline is answered none, and marks its mount: further questions
// of it are answered none without running, other mounts answer on; once the late question comes
// back (its answer dropped), the mount is asked again.
TEST(MountResponsiveness, AMountIsNotAnsweringFromADeadlineUntilItsQuestionComesBack) {
    MountResponsiveness mounts({100ms, 2}, points());
    auto gate = std::make_shared<Gate>();
    auto late = std::make_shared<std::atomic<bool>>(false);
    const std::optional<int> held = mounts.ask<int>("/net/far/x", [gate, late] {
        gate->pass();
        *late = true;
        return 1;
    });
    EXPECT_FALSE(held.has_value());
    EXPECT_FALSE(mounts.answering("/net/far/y"));
    EXPECT_EQ(mounts.threadsOut("/net/far"), 1);

    auto asked = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(mounts.ask<int>("/net/far/z", [asked] { return ++*asked; }).has_value());
    EXPECT_EQ(asked->load(), 0);
    EXPECT_EQ(mounts.threadsOut("/net/far"), 1);
    EXPECT_EQ(mounts.ask<int>("/net/near", [] { return 2; }), 2);  // another mount

    gate->release();
    ASSERT_TRUE(eventually([&] { return mounts.threadsOut("/net/far") == 0; }));
    EXPECT_TRUE(late->load());
    EXPECT_FALSE(held.has_value());  // the late answer reached nobody
    EXPECT_TRUE(mounts.answering("/net/far/y"));
    EXPECT_EQ(mounts.ask<int>("/net/far/z", [asked] { return ++*asked; }), 1);
}

// Many callers at once into a mount that holds every question: no more threads than the cap go
// into it, and every caller is answered none.
TEST(MountResponsiveness, ThreadsInOneMountStayWithinItsCap) {
    MountResponsiveness mounts({200ms, 2}, points());
    auto gate = std::make_shared<Gate>();
    std::atomic<int> unanswered = 0;
    std::vector<std::thread> callers;
    for (int i = 0; i < 24; ++i)
        callers.emplace_back([&, i] {
            const std::string path = "/home/u/Remote/" + std::to_string(i);
            if (!mounts.ask<int>(path, [gate] { return gate->pass(), 0; })) ++unanswered;
        });
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(unanswered.load(), 24);
    EXPECT_LE(gate->ran.load(), 2);
    EXPECT_LE(gate->mostInside.load(), 2);
    EXPECT_LE(mounts.threadsOut("/home/u/Remote"), 2);

    gate->release();
    ASSERT_TRUE(eventually([&] { return mounts.threadsOut("/home/u/Remote") == 0; }));
    EXPECT_EQ(gate->ended.load(), gate->ran.load());
}

// Questions beyond the cap wait behind it within their own deadline and are answered once a
// thread is free: a mount that answers slowly is not taken for one that stopped.
TEST(MountResponsiveness, QuestionsBeyondTheCapWaitTheirTurn) {
    MountResponsiveness mounts({std::chrono::milliseconds(60'000), 1}, points());
    auto gate = std::make_shared<Gate>();
    std::optional<int> first, second;
    std::thread a([&] { first = mounts.ask<int>("/net/a", [gate] { return gate->pass(), 1; }); });
    ASSERT_TRUE(eventually([&] { return gate->inside.load() == 1; }));
    std::thread b([&] { second = mounts.ask<int>("/net/b", [] { return 2; }); });
    EXPECT_EQ(mounts.threadsOut("/net"), 1);
    gate->release();
    a.join();
    b.join();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
