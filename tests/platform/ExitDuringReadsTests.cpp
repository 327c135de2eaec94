// A read the program leaves running on a thread of its own (judging who may remove a large
// selection's items, the mounts they lie on, their kinds, their order) may still be at work when
// the process exits: the window quit right after selecting a large folder. The tables it asks
// must outlive the exit handlers: none is registered to be destroyed at exit, and the read
// answers as before while the handlers run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/Deletability.h"
#include "platform/FileTypes.h"
#include "platform/LocalizedText.h"
#include "platform/MountTable.h"
#include "platform/VolumeCatalog.h"
#include "support/ExitRegistrations.h"

namespace lumora::platform {
namespace {

using namespace std::chrono_literals;
using lumora::testing::exitRegistrations;

std::atomic<std::uint64_t> rounds{0};
int registeredBefore = 0;

MountRecord mount(const char* mountPoint, const char* type) {
    MountRecord r;
    r.mountPoint = mountPoint;
    r.fileSystemType = type;
    return r;
}

// What the judgement answers; a table destroyed under it answers otherwise (or crashes it).
struct Answers {
    bool deletable = false;
    std::vector<bool> visible;
    bool nfsIsNetwork = false;
    bool ext4IsNetwork = false;
    bool dmgIsDiskImage = false;
    int numberOrder = 0;  // "App 2" against "App 10"
    int caseOrder = 0;    // "abc" against "ABC", case ignored
    bool operator==(const Answers&) const = default;
};

Answers judge(const std::vector<MountRecord>& mounts) {
    Answers a;
    a.deletable = !Deletability::system().notDeletableByUser("/tmp", RemovalWay::toTrash);
    for (const MountRecord& m : mounts) a.visible.push_back(MountTable::isUserVisible(m));
    a.nfsIsNetwork = VolumeFacts::isNetworkType("nfs4");
    a.ext4IsNetwork = VolumeFacts::isNetworkType("ext4");
    const auto dmg = FileTypes::forExtension("dmg");
    a.dmgIsDiskImage = dmg && dmg->conformsTo(TypeConformance::diskImage);
    a.numberOrder = text::standardCompare("App 2", "App 10");
    a.caseOrder = text::caseInsensitiveCompare("abc", "ABC");
    return a;
}

// Judges over and over; an answer that changes ends the process at once.
void judgeForever() {
    const std::vector<MountRecord> mounts = {mount("/", "ext4"), mount("/media/u/Stick", "vfat"),
                                             mount("/media/u/proc", "proc")};
    const Answers first = judge(mounts);
    const Answers expected{true, {true, true, false}, true, false, true, -1, 0};
    if (first != expected) {
        std::fputs("the first judgement is not the one expected\n", stderr);
        std::_Exit(2);
    }
    for (;;) {
        if (judge(mounts) != first) {
            std::fputs("a judgement changed its answer during the exit\n", stderr);
            std::_Exit(3);
        }
        rounds.fetch_add(1);
    }
}

// Waits (bounded) until the judging thread has gone on for a while, then says whether the
// judgement left anything to be destroyed at exit.
void letTheReadGoOn() {
    const std::uint64_t from = rounds.load();
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (rounds.load() < from + 1000 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    const int registered = exitRegistrations() - registeredBefore;
    if (registered != 0) {
        std::fprintf(stderr, "%d tables of the judgement are destroyed at exit\n", registered);
        std::_Exit(4);
    }
}

[[noreturn]] void exitWhileJudging() {
    // Registered before the first judgement makes its tables, so it runs after any of them that
    // exit destroys would be gone, while the judging thread goes on.
    std::atexit(letTheReadGoOn);
    registeredBefore = exitRegistrations();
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
