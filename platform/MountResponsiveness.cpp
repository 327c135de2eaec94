#include "platform/MountResponsiveness.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/MountTableWatch.h"
#include "platform/PathRules.h"

namespace lumora::platform {

namespace {

struct Job {
    std::function<void()> work;
    bool running = false;
    bool done = false;
    bool abandoned = false;  // its caller gave up while it ran
};

struct Mount {
    std::deque<std::shared_ptr<Job>> waiting;
    int threads = 0;
    int overdue = 0;  // questions still running past their deadline: the mount is not answering
};

}  // namespace

struct MountResponsiveness::State {
    Limits limits;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::map<std::string, Mount> mounts;  // nodes stay put: threads hold references

    // One thread of a mount: runs its waiting questions until none is left or the mount is
    // marked.
    void serve(Mount& mount) {
        std::unique_lock<std::mutex> guard(lock);
        while (!mount.waiting.empty() && mount.overdue == 0) {
            std::shared_ptr<Job> job = std::move(mount.waiting.front());
            mount.waiting.pop_front();
            job->running = true;
            guard.unlock();
            job->work();
            guard.lock();
            job->done = true;
            if (job->abandoned) --mount.overdue;  // it answered: so does the mount again
            changed.notify_all();
        }
        --mount.threads;
    }
};

MountResponsiveness::MountResponsiveness() : MountResponsiveness(Limits{}) {}

MountResponsiveness::MountResponsiveness(Limits limits, MountPoints mountPoints)
    : state_(std::make_shared<State>()), mountPoints_(std::move(mountPoints)) {
    state_->limits = limits;
}

MountResponsiveness::~MountResponsiveness() = default;

MountResponsiveness& MountResponsiveness::shared() {
    static auto* const instance = new MountResponsiveness();
    return *instance;
}

std::vector<std::string> MountResponsiveness::tableMountPoints() {
    static auto* const watch = new MountTableWatch();
    std::vector<std::string> points;
    for (MountRecord& record : watch->current()) points.push_back(std::move(record.mountPoint));
    return points;
}

std::string MountResponsiveness::mountOf(const std::string& p) const {
    std::string found = "/";
    for (const std::string& point : mountPoints_())
        if (point.size() > found.size() && path::isAtOrInside(p, point)) found = point;
    return found;
}

std::vector<std::string> MountResponsiveness::mountPointsIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const std::string& point : mountPoints_())
        if (point != "/" && path::parent(point) == folder)
            names.push_back(path::lastComponent(point));
    return names;
}

bool MountResponsiveness::answering(const std::string& p) const {
    const std::string mount = mountOf(p);
    std::lock_guard<std::mutex> guard(state_->lock);
    auto found = state_->mounts.find(mount);
    return found == state_->mounts.end() || found->second.overdue == 0;
}

int MountResponsiveness::threadsOut(const std::string& mount) const {
    std::lock_guard<std::mutex> guard(state_->lock);
    auto found = state_->mounts.find(mount);
    return found == state_->mounts.end() ? 0 : found->second.threads;
}

bool MountResponsiveness::run(const std::string& name, std::function<void()> work) {
    State& s = *state_;
    const auto deadline = std::chrono::steady_clock::now() + s.limits.deadline;
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    std::unique_lock<std::mutex> guard(s.lock);
    Mount& mount = s.mounts[name];
    if (mount.overdue > 0) return false;
    mount.waiting.push_back(job);
    if (mount.threads < s.limits.threadsPerMount) {
        try {
            std::thread([state = state_, &mount] { state->serve(mount); }).detach();
            ++mount.threads;
        } catch (const std::system_error&) {
            // No thread to be had: the question waits for one of the mount's, if it has any.
        }
    }
    s.changed.wait_until(guard, deadline,
                         [&] { return job->done || (!job->running && mount.overdue > 0); });
    if (job->done) return true;
    if (job->running) {
        job->abandoned = true;
        ++mount.overdue;
        s.changed.notify_all();  // questions waiting behind it are answered at once
    } else {
        std::erase(mount.waiting, job);
    }
    return false;
}

}  // namespace lumora::platform
