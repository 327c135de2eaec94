// A test step run by a child that is this test program started anew (posix_spawn of
// /proc/self/exe), never by a fork of the test's process: a fork made while other threads work
// may wait for ever on a lock one of them held (under the sanitizers even the allocator's), so a
// test whose own threads are running starts its child this way. The step is a function registered
// by name with LUMORA_SPAWNED_STEP; what it needs comes as strings (any bytes), and it answers as
// runInChild's steps do: "" for success, "skip: <reason>", else the text of a failure. A step may
// tell its parent something on the way (tellParent) and then hold on until let go
// (awaitRelease). Every child has a time limit: past it the child and whatever it started are
// killed and the answer says so, so that a step that hangs fails its test instead of hanging it.
// The test program's main must hand a spawned child to runSpawnedStepIfAsked first thing.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lumora::testing {

using StepArguments = std::vector<std::string>;
using StepFunction = std::string (*)(const StepArguments&);

// Registers `step` under `name`, once per program (LUMORA_SPAWNED_STEP does it at start-up).
bool registerSpawnedStep(const char* name, StepFunction step);

#define LUMORA_SPAWNED_STEP(name)                              \
    std::string name(const ::lumora::testing::StepArguments&); \
    [[maybe_unused]] const bool name##Registered =             \
        ::lumora::testing::registerSpawnedStep(#name, name);   \
    std::string name([[maybe_unused]] const ::lumora::testing::StepArguments& arguments)

struct StepOptions {
    std::optional<uid_t> user;  // the child runs the step as this user (and group) only
    std::chrono::seconds limit{60};
};

constexpr uid_t nobodyUID = 65534;

// A started child. Its destructor lets the step go and waits for its end, within the limit.
class SpawnedStep {
  public:
    SpawnedStep(const std::string& step, const StepArguments& arguments, StepOptions options = {});
    ~SpawnedStep();
    SpawnedStep(const SpawnedStep&) = delete;
    SpawnedStep& operator=(const SpawnedStep&) = delete;

    // The next thing the step told its parent; none once it has answered, ended or run out of
    // time.
    std::optional<std::string> nextNote();
    // Lets a step waiting in awaitRelease go on.
    void release();
    // Waits for the child process itself to end (a process it forked may carry the step on);
    // false past the limit.
    bool awaitExit();
    // The step's answer, once it has given it; why there is none otherwise.
    std::string answer();
    pid_t pid() const { return pid_; }

  private:
    enum class Wait { report, exit };
    bool waitFor(Wait what);
    std::optional<std::string> nextReport(char& kind);
    void killAll();
    void reap();

    std::chrono::seconds limit_;
    std::chrono::steady_clock::time_point deadline_;
    pid_t pid_ = -1;
    int pidfd_ = -1;
    int reports_ = -1;
    int release_ = -1;
    std::string unread_;
    std::optional<std::string> answer_;
    bool timedOut_ = false;
    bool reaped_ = false;
    int status_ = 0;
    std::string startFailure_;
};

// Runs the step to its end: its answer.
inline std::string runSpawnedStep(const std::string& step, const StepArguments& arguments,
                                  StepOptions options = {}) {
    return SpawnedStep(step, arguments, options).answer();
}

// In the spawned child, run by the step: tells the parent `note` (SpawnedStep::nextNote).
void tellParent(const std::string& note);
// In the spawned child: waits until the parent calls release (or goes away).
void awaitRelease();

// For main, before anything else: in a spawned child, runs its step and answers the status to
// exit with; none in the test program itself.
std::optional<int> runSpawnedStepIfAsked(int argc, char** argv);

}  // namespace lumora::testing
