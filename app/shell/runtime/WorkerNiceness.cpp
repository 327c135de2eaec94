/*
 * Lowers the scheduling priority of worker threads relative to the process's first thread, and has
 * the engine's lanes made from a thread already lowered.
 */
#include "app/shell/runtime/WorkerNiceness.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/core/BlockingWork.h"

namespace lumora::app {

namespace {

int nicenessOf(pid_t thread) {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

}  // namespace

void yieldToWindow() {
    // The first thread's id is the process's.
    const int wanted = std::min(nicenessOf(getpid()) + workerNicenessAbove, 19);
    // On Linux these calls accept a thread id, so only the caller changes: first thread at 0 gives
    // 5, at 17 gives 19.
    const pid_t self = gettid();
    if (nicenessOf(self) < wanted) setpriority(PRIO_PROCESS, static_cast<id_t>(self), wanted);
}

void settleEngineLanes() {
    std::thread maker([] {
        yieldToWindow();
        engine::BlockingWork::submit(engine::BlockingWork::Lane::walk, [] {});
    });
    maker.join();
}

}  // namespace lumora::app
