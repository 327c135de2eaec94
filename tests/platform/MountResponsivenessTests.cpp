#include "platform/MountResponsiveness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/TempTree.h"

namespace {

using lumora::platform::MountResponsiveness;
using lumora::testing::TempTree;
using namespace std::chrono_literals;
using LastLink = MountResponsiveness::LastLink;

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

// Folders of a temporary tree taken for mount points, beside the system's own: a question is
// asked of the mount its path leads to, so the paths asked must be there to be walked.
struct Mounts {
    Mounts() {
        tree.folder("net/far");
        tree.folder("net/near");
        tree.folder("home/u/Remote");
    }
    MountResponsiveness::MountPoints points() const {
        return [named = std::vector<std::string>{at("net"), at("net/far"), at("home/u/Remote")}] {
            std::vector<std::string> all = MountResponsiveness::tableMountPoints();
            all.insert(all.end(), named.begin(), named.end());
            return all;
        };
    }
    std::string at(const std::string& relative) const { return tree.path(relative); }

    TempTree tree;
};

// A clock the test moves.
struct TestClock {
    MountResponsiveness::Clock clock() {
        return [now = now] { return std::chrono::steady_clock::time_point(now->load()); };
    }
    void advance(std::chrono::milliseconds by) { now->store(now->load() + by); }
    std::shared_ptr<std::atomic<std::chrono::steady_clock::duration>> now =
        std::make_shared<std::atomic<std::chrono::steady_clock::duration>>(1h);
};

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
    Mounts m;
    MountResponsiveness mounts({}, m.points());
    EXPECT_EQ(mounts.ask<int>(m.at("net/x"), [] { return 7; }), 7);
    EXPECT_THROW(mounts.ask<int>(m.at("net/x"), []() -> int { throw std::runtime_error("no"); }),
                 std::runtime_error);
    EXPECT_TRUE(mounts.answering(m.at("net/x")));
}

// A question still out at its deadline is answered none, and marks its mount: further questions
// of it are answered none without running, other mounts answer on; once the late question comes
// back (its answer dropped), the mount is asked again.
TEST(MountResponsiveness, AMountIsNotAnsweringFromADeadlineUntilItsQuestionComesBack) {
    Mounts m;
    MountResponsiveness mounts({1000ms, 2}, m.points());
    auto gate = std::make_shared<Gate>();
    auto late = std::make_shared<std::atomic<bool>>(false);
    const std::optional<int> held = mounts.ask<int>(m.at("net/far/x"), [gate, late] {
        gate->pass();
        *late = true;
        return 1;
    });
    EXPECT_FALSE(held.has_value());
    EXPECT_FALSE(mounts.answering(m.at("net/far/y")));
    EXPECT_EQ(mounts.threadsOut(m.at("net/far")), 1);

    auto asked = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(mounts.ask<int>(m.at("net/far/z"), [asked] { return ++*asked; }).has_value());
    EXPECT_EQ(asked->load(), 0);
    EXPECT_EQ(mounts.threadsOut(m.at("net/far")), 1);
    EXPECT_EQ(mounts.ask<int>(m.at("net/near"), [] { return 2; }), 2);  // another mount

    gate->release();
    ASSERT_TRUE(eventually([&] { return mounts.threadsOut(m.at("net/far")) == 0; }));
    EXPECT_TRUE(late->load());
    EXPECT_FALSE(held.has_value());  // the late answer reached nobody
    EXPECT_TRUE(mounts.answering(m.at("net/far/y")));
    EXPECT_EQ(mounts.ask<int>(m.at("net/far/z"), [asked] { return ++*asked; }), 1);
}

// Many callers at once into a mount that holds every question: no more threads than the cap go
// into it, and every caller is answered none.
TEST(MountResponsiveness, ThreadsInOneMountStayWithinItsCap) {
    Mounts m;
    MountResponsiveness mounts({1000ms, 2}, m.points());
    auto gate = std::make_shared<Gate>();
    std::atomic<int> unanswered = 0;
    std::vector<std::thread> callers;
    for (int i = 0; i < 24; ++i)
        callers.emplace_back([&, i] {
            const std::string path = m.at("home/u/Remote/") + std::to_string(i);
            if (!mounts.ask<int>(path, [gate] { return gate->pass(), 0; })) ++unanswered;
        });
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(unanswered.load(), 24);
    EXPECT_LE(gate->ran.load(), 2);
    EXPECT_LE(gate->mostInside.load(), 2);
    EXPECT_LE(mounts.threadsOut(m.at("home/u/Remote")), 2);

    gate->release();
    ASSERT_TRUE(eventually([&] { return mounts.threadsOut(m.at("home/u/Remote")) == 0; }));
    EXPECT_EQ(gate->ended.load(), gate->ran.load());
}

// Questions asked one after another (a listing's) share the mount's kept threads, as many as
// the cap at most, rather than making and ending a thread each; kept, none counts as out.
TEST(MountResponsiveness, QuestionsAskedOneAfterAnotherShareTheMountsThreads) {
    Mounts m;
    MountResponsiveness mounts({std::chrono::milliseconds(60'000), 2}, m.points());
    std::set<pid_t> askedOn;
    for (int i = 0; i < 40; ++i) {
        const std::optional<pid_t> thread =
            mounts.ask<pid_t>(m.at("net/far/") + std::to_string(i), [] { return gettid(); });
        ASSERT_TRUE(thread);
        askedOn.insert(*thread);
    }
    EXPECT_LE(askedOn.size(), 2u);
    EXPECT_EQ(mounts.threadsOut(m.at("net/far")), 0);
}

// Questions beyond the cap wait behind it within their own deadline and are answered once a
// thread is free: a mount that answers slowly is not taken for one that stopped.
TEST(MountResponsiveness, QuestionsBeyondTheCapWaitTheirTurn) {
    Mounts m;
    MountResponsiveness mounts({std::chrono::milliseconds(60'000), 1}, m.points());
    auto gate = std::make_shared<Gate>();
    std::optional<int> first, second;
    std::thread a(
        [&] { first = mounts.ask<int>(m.at("net/a"), [gate] { return gate->pass(), 1; }); });
    ASSERT_TRUE(eventually([&] { return gate->inside.load() == 1; }));
    std::thread b([&] { second = mounts.ask<int>(m.at("net/b"), [] { return 2; }); });
    EXPECT_EQ(mounts.threadsOut(m.at("net")), 1);
    gate->release();
    a.join();
    b.join();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

// A question belongs to the mount its path leads to, its links followed mount by mount: a link
// on the home's disk into a mount (directly, through another link, relative or by "..") files
// it under that mount, and what ends on the home's disk stays there.
TEST(MountResponsiveness, AQuestionBelongsToTheMountItsPathLeadsTo) {
    Mounts m;
    MountResponsiveness mounts({}, m.points());
    m.tree.folder("home/u/Remote/alpha");
    m.tree.file("home/u/notes.txt");
    m.tree.link("home/u/Projects", m.at("home/u/Remote/alpha"));
    m.tree.link("home/u/Work", m.at("home/u/Projects"));
    m.tree.link("home/u/Near", "Remote/alpha");
    m.tree.link("home/u/Back", "Remote/alpha/../..");
    m.tree.link("home/u/Top", "/");
    m.tree.link("home/u/Loop", "Loop");
    const std::string home = mounts.mountOf(m.at("home/u"));
    const std::string remote = m.at("home/u/Remote");
    const struct {
        const char* path;
        LastLink last;
        std::string mount;
    } cases[] = {
        {"home/u/Work/2024", LastLink::followed, remote},
        {"home/u/Projects/2024", LastLink::followed, remote},
        {"home/u/Work", LastLink::followed, remote},
        {"home/u/Work", LastLink::notFollowed, home},
        {"home/u/Near", LastLink::followed, remote},
        {"home/u/Back/notes.txt", LastLink::followed, home},
        {"home/u/Remote", LastLink::notFollowed, remote},  // a mount point's root is on it
        {"home/u/Remote/alpha/../../notes.txt", LastLink::followed, home},
        {"home/u/Top", LastLink::followed, mounts.mountOf("/")},
        {"home/u/Gone/Remote/x", LastLink::followed, home},
        {"home/u/notes.txt/Remote", LastLink::followed, home},
        {"home/u/Loop/Remote", LastLink::followed, home},
        {"net/far/x", LastLink::followed, m.at("net/far")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(mounts.leadsTo(m.at(c.path), c.last), c.mount);
    }
    EXPECT_EQ(mounts.ask<int>(m.at("home/u/Work/2024"), [] { return 3; }), 3);
    EXPECT_EQ(mounts.threadsOut(home), 0);  // every thread back
}

// A question held in a mount marks that mount alone, though its path's text lies on another:
// the question behind the link sleeps on the linked mount's thread. The asker learns which mount
// did not answer, and later which one a question was answered on.
TEST(MountResponsiveness, AQuestionHeldThroughALinkMarksTheMountItReached) {
    Mounts m;
    MountResponsiveness mounts({1000ms, 2}, m.points());
    m.tree.link("home/u/Projects", m.at("home/u/Remote"));
    m.tree.link("home/u/Work", m.at("home/u/Projects"));
    auto gate = std::make_shared<Gate>();
    std::string reached;
    EXPECT_FALSE(mounts.ask<int>(
        m.at("home/u/Work/2024"), [gate] { return gate->pass(), 1; }, LastLink::followed,
        &reached));
    EXPECT_EQ(reached, m.at("home/u/Remote"));
    EXPECT_FALSE(mounts.answering(m.at("home/u/Remote/x")));
    EXPECT_EQ(mounts.threadsOut(m.at("home/u/Remote")), 1);
    EXPECT_TRUE(mounts.answering(m.at("home/u/Work")));
    reached.clear();
    // Marked: answered none at once, the mount named all the same.
    EXPECT_FALSE(mounts.ask<int>(
        m.at("home/u/Projects"), [] { return 1; }, LastLink::followed, &reached));
    EXPECT_EQ(reached, m.at("home/u/Remote"));
    EXPECT_EQ(mounts.ask<int>(
                  m.at("home/u"), [] { return 2; }, LastLink::followed, &reached),
              2);
    EXPECT_EQ(reached, mounts.mountOf(m.at("home/u")));
    gate->release();
    ASSERT_TRUE(eventually([&] { return mounts.threadsOut(m.at("home/u/Remote")) == 0; }));
}

// A mount marked not answering is asked again now and then, one probe out at most: it comes
// back once it answers, though the question that marked it never does.
TEST(MountResponsiveness, AMarkedMountIsProbedAndComesBackOnceItAnswers) {
    Mounts m;
    TestClock time;
    MountResponsiveness mounts({1000ms, 2, 1000ms}, m.points(), time.clock());
    const std::string far = m.at("net/far");
    auto lost = std::make_shared<Gate>();  // a question the mount never answers
    EXPECT_FALSE(mounts.ask<int>(far + "/x", [lost] { return lost->pass(), 1; }));
    EXPECT_FALSE(mounts.answering(far));

    auto asked = std::make_shared<std::atomic<int>>(0);
    auto count = [asked] { return ++*asked; };
    time.advance(999ms);
    EXPECT_FALSE(mounts.ask<int>(far + "/y", count));
    EXPECT_EQ(asked->load(), 0);

    // The probe is let through; held, it is the only one out until it comes back.
    time.advance(1ms);
    auto held = std::make_shared<Gate>();
    EXPECT_FALSE(mounts.ask<int>(far + "/y", [held] { return held->pass(), 2; }));
    EXPECT_EQ(held->ran.load(), 1);
    time.advance(5000ms);
    EXPECT_FALSE(mounts.ask<int>(far + "/y", count));
    EXPECT_EQ(asked->load(), 0);
    EXPECT_EQ(mounts.threadsOut(far), 2);
    held->release();
    ASSERT_TRUE(eventually([&] { return mounts.answering(far); }));
    EXPECT_EQ(mounts.ask<int>(far + "/y", count), 1);

    // Marked again; the next probe answers in time, and its caller has the answer.
    auto again = std::make_shared<Gate>();
    EXPECT_FALSE(mounts.ask<int>(far + "/z", [again] { return again->pass(), 3; }));
    EXPECT_FALSE(mounts.answering(far));
    time.advance(1000ms);
    EXPECT_EQ(mounts.ask<int>(far + "/y", count), 2);
    EXPECT_TRUE(mounts.answering(far));

    lost->release();
    again->release();
    ASSERT_TRUE(eventually([&] { return mounts.threadsOut(far) == 0; }));
}

}  // namespace
