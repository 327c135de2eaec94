// Three fixed lanes of threads for blocking file-system work.
//
// Engine operations run on a background thread and take the task's std::stop_token. Work that
// blocks on the disk goes to a lane: `run` hands the closure to the lane, waits until it has
// returned and answers its result. Stopping the token only sets the closure's CancellationFlag
// (also when the stop came before the work was queued); the closure polls it and returns early,
// and `run` still waits for it. Each lane runs at most `width()` closures at once; the three lanes
// are made together on first use of any, by the thread that uses it, and live for the rest of the
// process. The browse lane's threads run at niceness 5, the others at their maker's. Work that
// waits on a lane must not itself run on that lane.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "engine/core/CancellationFlag.h"

namespace lumora::engine::BlockingWork {

enum class Lane { walk, measure, browse };

// The number of closures one lane runs at once: active cores less two, at least two.
int width();
int widthFor(int cores);

// Queues job on the lane and returns at once. The job must own, or share, all it touches: the
// caller may be gone when it runs. Used by walks that take on extra threads while they can.
void submit(Lane lane, std::function<void()> job);

// Runs work(index, flag) for every index below count on the lane, all queued at once, and
// returns when every call has returned. All calls share one flag, set when stop is requested.
// An exception thrown by a call is rethrown here once every call has returned.
void runEach(Lane lane, std::stop_token stop, std::size_t count,
             const std::function<void(std::size_t, const CancellationFlag&)>& work);

// Runs work(flag) on the lane and answers its result.
template <class Work>
auto run(Lane lane, std::stop_token stop, Work&& work)
    -> std::invoke_result_t<Work&, const CancellationFlag&> {
    using Result = std::invoke_result_t<Work&, const CancellationFlag&>;
    if constexpr (std::is_void_v<Result>) {
        runEach(lane, std::move(stop), 1,
                [&](std::size_t, const CancellationFlag& flag) { work(flag); });
    } else {
        std::optional<Result> result;
        runEach(lane, std::move(stop), 1,
                [&](std::size_t, const CancellationFlag& flag) { result.emplace(work(flag)); });
        return std::move(*result);
    }
}

}  // namespace lumora::engine::BlockingWork
