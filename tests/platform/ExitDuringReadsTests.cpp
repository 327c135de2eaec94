// A read the program leaves running on a thread of its own (judging who may remove a large
// selection's items) may still be at work when the process exits: the window quit right after
// selecting a large folder. The tables it asks must outlive the exit handlers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/Deletability.h"
#include "platform/MountTable.h"

namespace lumora::platform {
namespace {

using namespace std::chrono_literals;

std::atomic<std::uint64_t> rounds{0};

MountRecord mount(const char* mountPoint, const char* type) {
    MountRecord r;
    r.mountPoint = mountPoint;
    r.fileSystemType = type;
    return r;
}

// Judges an item and the mounts over and over; an answer that changes ends the process at once.
void judgeForever() {
    const char* item = "/tmp";
    const std::vector<MountRecord> mounts = {mount("/", "ext4"), mount("/media/u/Stick", "vfat"),
                                             mount("/media/u/proc", "proc")};
    const bool deletable = !Deletability::system().notDeletableByUser(item, RemovalWay::toTrash);
    for (;;) {
        const bool right =
            MountTable::isUserVisible(mounts[0]) && MountTable::isUserVisible(mounts[1]) &&
            !MountTable::isUserVisible(mounts[2]) &&
            deletable == !Deletability::system().notDeletableByUser(item, RemovalWay::toTrash);
        if (!right) std::_Exit(3);
        rounds.fetch_add(1);
    }
}

// Waits (bounded) until the judging thread has gone on for a while.
void letTheReadGoOn() {
    const std::uint64_t from = rounds.load();
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (rounds.load() < from + 1000 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
}

[[noreturn]] void exitWhileJudging() {
    // Registered before the first judgement makes its tables, so it runs after any of them that
    // exit destroys would be gone, while the judging thread goes on.
    std::atexit(letTheReadGoOn);
    std::thread(judgeForever).detach();
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (rounds.load() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    std::exit(0);
}

TEST(ExitDuringReads, TheProcessExitsAsToldWithAJudgementUnderWay) {
    // A process of its own, whose tables are made only by this judgement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileJudging(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumora::platform
