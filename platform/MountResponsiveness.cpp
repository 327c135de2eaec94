#include "platform/MountResponsiveness.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/MountPathWalk.h"
#include "platform/MountTableWatch.h"
#include "platform/PathRules.h"

namespace lumora::platform {

namespace {

using TimePoint = std::chrono::steady_clock::time_point;

// How long a mount's thread with nothing to ask stays for the next question: a listing asks one
// after another, and a thread made and ended for each would cost more than the question.
constexpr std::chrono::seconds keptIdle{10};

struct Job {
    std::function<void()> work;
    bool running = false;
    bool done = false;
    bool abandoned = false;  // its caller gave up while it ran
};

struct Mount {
    std::deque<std::shared_ptr<Job>> waiting;
    std::condition_variable queued;  // a question waits, the mount is marked or the object goes
    int threads = 0;       // serving threads out, those asleep past a deadline and idle too
    int idle = 0;          // serving threads kept with nothing to ask
    int overdue = 0;       // questions still running past their deadline
    bool marked = false;   // not answering: questions are answered none at once
    bool probing = false;  // a probe is out
    TimePoint nextProbe{};
};

}  // namespace

struct MountResponsiveness::State {
    Limits limits;
    Clock clock;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::map<std::string, Mount> mounts;  // nodes stay put: threads hold references
    bool closing = false;                 // the object is gone: idle threads end

    void mark(Mount& mount) {
        mount.marked = true;
        mount.nextProbe = clock() + limits.probeInterval;
        changed.notify_all();       // questions waiting behind it are answered at once
        mount.queued.notify_all();  // its idle threads end
    }

    // Called with the lock held once `job` ended: an answer after the deadline is the mount
    // answering again.
    void ended(Mount& mount, Job& job) {
        job.done = true;
        if (job.abandoned) mount.marked = false;
        changed.notify_all();
    }

    // One thread of a mount: runs its waiting questions, and waits `keptIdle` for more once
    // none is left, until the mount is marked or the object goes.
    void serve(Mount& mount) {
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            while (!mount.waiting.empty() && !mount.marked) {
                std::shared_ptr<Job> job = std::move(mount.waiting.front());
                mount.waiting.pop_front();
                job->running = true;
                guard.unlock();
                job->work();
                guard.lock();
                if (job->abandoned) --mount.overdue;
                ended(mount, *job);
            }
            if (mount.marked || closing) break;
            ++mount.idle;
            const bool asked = mount.queued.wait_for(
                guard, keptIdle, [&] { return !mount.waiting.empty() || mount.marked || closing; });
            --mount.idle;
            if (!asked) break;
        }
        --mount.threads;
    }

    // The probe's thread: runs its one question.
    void probe(Mount& mount, const std::shared_ptr<Job>& job) {
        job->work();
        std::lock_guard<std::mutex> guard(lock);
        mount.probing = false;
        mount.marked = false;  // it answered, in time or late
        ended(mount, *job);
    }
};

MountResponsiveness::MountResponsiveness() : MountResponsiveness(Limits{}) {}

MountResponsiveness::MountResponsiveness(Limits limits, MountPoints mountPoints, Clock clock)
    : state_(std::make_shared<State>()), mountPoints_(std::move(mountPoints)) {
    state_->limits = limits;
    state_->clock = std::move(clock);
}

MountResponsiveness::~MountResponsiveness() {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->closing = true;
    for (auto& [name, mount] : state_->mounts) mount.queued.notify_all();
}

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
    return deepestMount(mountPoints_(), p);
}

std::optional<std::string> MountResponsiveness::leadsTo(const std::string& p, LastLink last) {
    return run(p, last, [] {});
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
    return found == state_->mounts.end() || !found->second.marked;
}

int MountResponsiveness::threadsOut(const std::string& mount) const {
    std::lock_guard<std::mutex> guard(state_->lock);
    auto found = state_->mounts.find(mount);
    if (found == state_->mounts.end()) return 0;
    const Mount& m = found->second;
    return m.threads - m.idle + (m.probing ? 1 : 0);
}

std::optional<std::string> MountResponsiveness::run(const std::string& p, LastLink last,
                                                    std::function<void()> work,
                                                    std::string* reached) {
    const auto deadline = std::chrono::steady_clock::now() + state_->limits.deadline;
    // What the stretches share; a late one writes here for nobody.
    struct Walk {
        PathLead lead;
        std::vector<std::string> mountPoints;
        std::optional<std::string> crossedInto;
    };
    auto walk = std::make_shared<Walk>();
    const std::vector<std::string> parts = path::components(p);
    walk->lead.rest.assign(parts.begin(), parts.end());
    walk->lead.followLast = last == LastLink::followed;
    walk->mountPoints = mountPoints_();
    std::string mount = deepestMount(walk->mountPoints, "/");
    for (;;) {
        if (reached) *reached = mount;
        const bool answered = runOn(mount, deadline, [walk, mount, work] {
            walk->crossedInto = walkOnMount(walk->lead, mount, walk->mountPoints);
            if (!walk->crossedInto) work();  // the walk ended here: so does the question
        });
        if (!answered) return std::nullopt;
        if (!walk->crossedInto) return mount;
        mount = *walk->crossedInto;
    }
}

bool MountResponsiveness::runOn(const std::string& name, TimePoint deadline,
                                std::function<void()> work) {
    State& s = *state_;
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    std::unique_lock<std::mutex> guard(s.lock);
    Mount& mount = s.mounts[name];
    if (mount.marked) {
        if (mount.probing || s.clock() < mount.nextProbe) return false;
        job->running = true;
        try {
            std::thread([state = state_, &mount, job] { state->probe(mount, job); }).detach();
        } catch (const std::system_error&) {
            return false;
        }
        mount.probing = true;
        s.changed.wait_until(guard, deadline, [&] { return job->done; });
        if (job->done) return true;
        job->abandoned = true;
        mount.nextProbe = s.clock() + s.limits.probeInterval;
        return false;
    }
    mount.waiting.push_back(job);
    if (mount.idle > 0) mount.queued.notify_one();
    if (mount.waiting.size() > static_cast<std::size_t>(mount.idle) &&
        mount.threads < s.limits.threadsPerMount) {
        try {
            std::thread([state = state_, &mount] { state->serve(mount); }).detach();
            ++mount.threads;
        } catch (const std::system_error&) {
            // No thread to be had: the question waits for one of the mount's, if it has any.
        }
    }
    s.changed.wait_until(guard, deadline,
                         [&] { return job->done || (!job->running && mount.marked); });
    if (job->done) return true;
    if (job->running) {
        job->abandoned = true;
        ++mount.overdue;
        s.mark(mount);
    } else {
        std::erase(mount.waiting, job);
        // Every thread of the mount is asleep in it past its deadline: it does not answer.
        if (!mount.marked && mount.threads > 0 && mount.overdue >= mount.threads) s.mark(mount);
    }
    return false;
}

}  // namespace lumora::platform
