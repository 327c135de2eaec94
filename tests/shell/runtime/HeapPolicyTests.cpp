// The program's allocator, asked in a program started anew: a free on one thread never waits for
// another thread that holds the allocator and does not run (a worker waiting for a processor).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/runtime/HeapPolicy.h"
#include "support/SpawnedStep.h"

namespace {

using namespace std::chrono_literals;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_HEAP_IS_THE_SANITIZERS 1
#endif
#endif

// Whether `thread` of this process sleeps in write(2). Allocates nothing: the allocator may be
// held.
bool asleepInWrite(pid_t thread) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/syscall", static_cast<int>(thread));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char number[4] = {};
    const ssize_t n = ::read(fd, number, 2);
    ::close(fd);
    return n == 2 && number[0] == '1' && number[1] == ' ';
}

template <class Test>
bool within(std::chrono::seconds limit, Test done) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    return done();
}

// A thread stops inside the allocator, holding what glibc's holds for its report (every arena's
// lock in turn, the first arena's while it writes to a standard error nobody reads). Meanwhile
// another thread frees blocks this thread made, more than a thread's cache keeps.
LUMORA_SPAWNED_STEP(freeWhileAnotherThreadHoldsTheAllocator) {
    lumora::app::settleHeapPolicy();
    std::vector<void*> blocks(64);
    for (void*& block : blocks) block = std::malloc(200);

    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return "no pipe";
    ::fcntl(pipe[1], F_SETPIPE_SZ, 4096);
    ::fcntl(pipe[1], F_SETFL, O_NONBLOCK);
    const char fill[512] = {};
    while (::write(pipe[1], fill, sizeof fill) > 0) {
    }
    ::fcntl(pipe[1], F_SETFL, 0);
    const int standardError = ::dup(2);
    ::dup2(pipe[1], 2);

    // Both threads are made first: making one allocates.
    std::atomic<pid_t> holderId = 0;
    std::atomic<bool> hold = false, letFree = false, reported = false, freed = false;
    std::thread holder([&] {
        holderId = ::gettid();
        while (!hold) std::this_thread::sleep_for(1ms);
        ::malloc_stats();
        reported = true;
    });
    std::thread freer([&] {
        while (!letFree) std::this_thread::sleep_for(1ms);
        for (void* block : blocks) std::free(block);
        freed = true;
    });
    within(20s, [&] { return holderId != 0; });
    hold = true;
    const bool holding = within(20s, [&] { return asleepInWrite(holderId); });
    letFree = true;
    const bool freedInTime = holding && within(20s, [&] { return freed.load(); });

    // Lets the holder go: what it wrote is read until it is done.
    ::fcntl(pipe[0], F_SETFL, O_NONBLOCK);
    char sink[4096];
    while (!reported) {
        if (::read(pipe[0], sink, sizeof sink) <= 0) std::this_thread::sleep_for(1ms);
    }
    holder.join();
    freer.join();
    ::dup2(standardError, 2);
    if (!holding) return "the holder never wrote its report";
    return freedInTime ? "" : "the free waited for the thread holding the allocator";
}

// A block made on one thread and freed on the GUI thread goes back without waiting for another
// thread: under load the one holding the allocator may not run for a hundred milliseconds.
TEST(HeapPolicy, AFreeNeverWaitsForAThreadHoldingTheAllocator) {
#ifdef LUMORA_HEAP_IS_THE_SANITIZERS
    GTEST_SKIP() << "the sanitizers' builds keep their own allocator";
#endif
    EXPECT_EQ(lumora::testing::runSpawnedStep("freeWhileAnotherThreadHoldsTheAllocator", {}), "");
}

}  // namespace
