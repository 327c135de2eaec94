// A thread that used OpenSSL and ends late in the process's exit, after the exit handlers
// registered before OpenSSL was first used, still frees its error queue. With OpenSSL's own
// clean-up at exit the queue's thread key is gone by then and the queue is lost; the address
// sanitizer's leak check, run at the end of the exit, reports it (other builds pass trivially).
#include <gtest/gtest.h>
#include <openssl/err.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/Sha256.h"

namespace {

struct LateThread {
    std::mutex lock;
    std::condition_variable changed;
    bool used = false;
    bool released = false;
    std::thread thread;
};

LateThread* late = nullptr;

void releaseAndJoin() {
    {
        std::lock_guard guard(late->lock);
        late->released = true;
    }
    late->changed.notify_all();
    late->thread.join();
}

[[noreturn]] void exitWhileAThreadHoldsAnErrorQueue() {
    late = new LateThread;
    std::atexit(releaseAndJoin);  // runs after every exit handler registered later
    late->thread = std::thread([] {
        lumora::platform::sha256Hex("a");
        ERR_raise_data(ERR_LIB_USER, 1, "probe");  // the thread's error queue exists
        ERR_clear_error();
        std::unique_lock guard(late->lock);
        late->used = true;
        late->changed.notify_all();
        late->changed.wait(guard, [] { return late->released; });
    });
    {
        std::unique_lock guard(late->lock);
        late->changed.wait(guard, [] { return late->used; });
    }
    std::exit(0);
}

TEST(CryptoLibrary, AThreadEndingLateInTheExitLeavesNothingBehind) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, as a program starts
    EXPECT_EXIT(exitWhileAThreadHoldsAnErrorQueue(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
