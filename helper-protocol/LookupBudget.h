// How much looking up one request may cost, and whether its caller still waits for it.
//
// The kernel bounds each of its own look-ups (a path shorter than PATH_MAX, 40 links) and runs
// them on the caller's time; the helper looks paths up for its callers on root's. So a request's
// look-ups together have a number of steps (a folder entry, or a folder's parent, looked up by
// a system call of its own) shared by all its paths, and a caller that has hung up is noticed
// every so many steps: then nothing more is looked up. One thread. Its look-ups are also bounded
// in time (`requestTime`), by whoever waits for them.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>

namespace lumora::helper_protocol {

class LookupBudget {
  public:
    // Some tens of milliseconds of system calls: a request's worth of ordinary folders many
    // times over (the kernel walks a folder's path in one step where no link is on it).
    static constexpr std::size_t requestSteps = 65'536;
    // How long a request's look-ups may take in all, on whatever file systems they meet.
    static constexpr std::chrono::milliseconds requestTime{3'000};
    // How often the caller is asked after, in steps.
    static constexpr std::size_t askEvery = 1'024;

    // `wanted` answers whether the caller still waits; none: always.
    explicit LookupBudget(std::size_t steps = requestSteps, std::function<bool()> wanted = {})
        : left_(steps), wanted_(std::move(wanted)) {}

    // Takes one step: false, now and after, once the steps are spent or the caller is gone.
    bool step() {
        if (left_ == 0 || givenUp_) return false;
        --left_;
        if (++sinceAsked_ >= askEvery) {
            sinceAsked_ = 0;
            ask();
        }
        return !givenUp_;
    }

    // Whether the caller has gone: asks now, unless already known.
    bool givenUp() {
        if (!givenUp_) ask();
        return givenUp_;
    }

    bool spent() const { return left_ == 0; }

  private:
    void ask() { givenUp_ = wanted_ && !wanted_(); }

    std::size_t left_;
    std::size_t sinceAsked_ = 0;
    std::function<bool()> wanted_;
    bool givenUp_ = false;
};

}  // namespace lumora::helper_protocol
