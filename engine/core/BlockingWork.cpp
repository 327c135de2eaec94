#include "engine/core/BlockingWork.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

namespace lumora::engine::BlockingWork {
namespace {

struct LaneSettings {
    const char* caseName;
    int niceness;  // the browse lane yields to the user's own work
};

LaneSettings settings(Lane lane) {
    switch (lane) {
        case Lane::walk:
            return {"walk", 0};
        case Lane::measure:
            return {"measure", 0};
        case Lane::browse:
            return {"browse", 5};
    }
    return {"walk", 0};
}

// A fixed set of threads taking jobs from one queue in order.
class LanePool {
  public:
    LanePool(Lane lane, int threads) {
        LaneSettings s = settings(lane);
        std::string threadName = std::string("Lumora.") + s.caseName;  // within 15 characters
        for (int i = 0; i < threads; ++i) {
            std::thread worker([this, threadName, niceness = s.niceness] {
                pthread_setname_np(pthread_self(), threadName.c_str());
                if (niceness != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
                serve();
            });
            worker.detach();  // lanes live as long as the process
        }
    }

    void submit(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            jobs_.push_back(std::move(job));
        }
        ready_.notify_one();
    }

  private:
    void serve() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> guard(mutex_);
                ready_.wait(guard, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
};

int activeCores() {
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? static_cast<int>(cores) : 1;
}

// The three lanes, made together on first use and never released: a worker may still be running
// when the process exits. A thread takes the niceness of the thread that makes it, and one raised
// cannot be lowered again without privilege: a lane first used from the browse lane's work and
// made then would yield as that lane does.
struct Lanes {
    LanePool walk{Lane::walk, width()};
    LanePool measure{Lane::measure, width()};
    LanePool browse{Lane::browse, width()};
};

LanePool& pool(Lane lane) {
    static Lanes* lanes = new Lanes;
    switch (lane) {
        case Lane::walk:
            return lanes->walk;
        case Lane::measure:
            return lanes->measure;
        case Lane::browse:
            break;
    }
    return lanes->browse;
}

// What the waiting caller and the lane's threads share for one runEach call.
struct Batch {
    std::mutex mutex;
    std::condition_variable done;
    std::size_t remaining = 0;
    std::exception_ptr failure;
};

}  // namespace

int widthFor(int cores) {
    return std::max(cores - 2, 2);
}

int width() {
    static const int w = widthFor(activeCores());
    return w;
}

void submit(Lane lane, std::function<void()> job) {
    pool(lane).submit(std::move(job));
}

void runEach(Lane lane, std::stop_token stop, std::size_t count,
             const std::function<void(std::size_t, const CancellationFlag&)>& work) {
    CancellationFlag flag;
    // Runs at once when the stop was requested already, so the work starts with the flag set.
    std::stop_callback onStop(stop, [&flag] { flag.cancel(); });
    if (count == 0) return;

    Batch batch;
    batch.remaining = count;
    LanePool& queue = pool(lane);
    for (std::size_t i = 0; i < count; ++i) {
        queue.submit([&batch, &work, &flag, i] {
            std::exception_ptr failure;
            try {
                work(i, flag);
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard<std::mutex> guard(batch.mutex);
            if (failure && !batch.failure) batch.failure = failure;
            // Notified under the lock: the waiter may destroy the batch as soon as it is free.
            if (--batch.remaining == 0) batch.done.notify_all();
        });
    }
    std::unique_lock<std::mutex> guard(batch.mutex);
    batch.done.wait(guard, [&batch] { return batch.remaining == 0; });
    if (batch.failure) std::rethrow_exception(batch.failure);
}

}  // namespace lumora::engine::BlockingWork
