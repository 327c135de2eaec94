// A file system that answers and then stops answering, as a network server that went away: a
// FUSE file system served by a thread of the test, mounted at an empty folder. Its root holds
// the folders "alpha" and "beta" and the file "gamma.bin", or, made with a folder to mirror,
// what that folder holds (read-only). Once told to stop, until told to answer again, it leaves
// every request of the test unanswered (the asking thread sleeps in the kernel), save those of one
// spared thread, which fail at once and are counted: a test names its GUI thread so that a
// question asked there is seen instead of freezing the test. The test is this process and those
// it started; the requests of other processes of the machine, which see the mount too (one
// listing the disks, another test), fail at once and are not counted. A thread asleep in the mount
// cannot be killed, nor can its process end: should a test still wait on it after two minutes (a
// program that does not quit), every question fails from then on and `gaveUp` says so; should the
// test's process die, a warden process ends the connection. Going, it ends the connection, so that
// every sleeping thread wakes with an error, and unmounts. Needs root and /dev/fuse; `error` says
// why it could not mount.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumora::testing {

class StalledMount {
  public:
    explicit StalledMount(std::string point);
    // Serves what the folder `mirrored` holds as it is: its entries with their attributes, the
    // files' contents and the links' targets; nothing can be changed.
    StalledMount(std::string point, std::string mirrored);
    ~StalledMount();
    StalledMount(const StalledMount&) = delete;
    StalledMount& operator=(const StalledMount&) = delete;

    // Why it is not mounted; empty when it is.
    const std::string& error() const { return error_; }
    // From now on nothing is answered; `spared` (a thread id) is answered with an error.
    void stopAnswering(pid_t spared);
    // From now on new questions are answered again, as a server come back that lost what it was
    // asked before: the questions left unanswered stay so.
    void answerAgain();
    // From now on every question is answered, those left unanswered too, as a server that was
    // only slow: each thread asleep in the mount goes on (within a tenth of a second).
    void answerTheWaiting();
    // Questions the spared thread asked since the mount stopped answering.
    int sparedAsked() const { return sparedAsked_.load(); }
    // Questions left unanswered: each is a thread of the test asleep in the mount.
    int waiting() const { return waiting_.load(); }
    // Threads of the process `process` asleep in the mount.
    int waitingIn(pid_t process) const;
    // What the questions left unanswered asked and who, one line each ("opcode 1 on node 1 for
    // alpha, by thread 12 of 10 (helper_tests)").
    std::string unansweredText() const;
    // Whether it stopped waiting for the test and failed the questions.
    bool gaveUp() const { return gaveUp_.load(); }

  private:
    class Server;  // answers the mount's requests, on a thread of its own
    void watch();

    std::string point_;
    std::string error_;
    int device_ = -1;
    pid_t warden_ = -1;  // ends the connection should the test's process die
    int wake_ = -1;      // an eventfd that ends the serving thread
    bool mounted_ = false;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> answerWaiting_{false};
    std::atomic<pid_t> spared_{0};
    std::atomic<int> sparedAsked_{0};
    std::atomic<int> waiting_{0};
    std::atomic<bool> gaveUp_{false};
    std::atomic<std::int64_t> stoppedAt_{0};  // steady clock, milliseconds
    mutable std::mutex textLock_;
    std::string unansweredText_;
    std::map<pid_t, pid_t> askers_;  // each thread asleep, with its process; under textLock_
    std::unique_ptr<Server> answering_;
    std::thread server_;
};

}  // namespace lumora::testing
