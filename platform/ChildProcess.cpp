/*
 * Starts a tool with posix_spawn, watches it through a pidfd and gathers its output into strings.
 * run makes the pipes, has SpawnSetup prepare and spawn the child, then lets Supervision poll the
 * pidfd, a wake-up eventfd and the pipes in one loop on the calling thread. A stop request reaches
 * that loop as a write to the eventfd. The child is reaped only after the loop has returned, so
 * its pid cannot pass to another process while signals may still be sent.
 */
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

extern char** environ;

namespace lumora::platform {
namespace {

using Clock = std::chrono::steady_clock;

// An owned file descriptor.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    // The source is left at -1, so only one of the two destructors closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

// A pipe whose read end is ours and never blocks; both ends close on exec.
struct Pipe {
    Descriptor read;
    Descriptor write;
};

// Only the read end is made non-blocking; the child's writes still wait when the pipe is full.
std::optional<Pipe> makePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    Pipe p{Descriptor(fds[0]), Descriptor(fds[1])};
    int flags = fcntl(p.read.get(), F_GETFL);
    if (flags < 0 || fcntl(p.read.get(), F_SETFL, flags | O_NONBLOCK) != 0) return std::nullopt;
    return p;
}

// Spawn settings for one child: standard input from the null device, output to the pipes,
// no other descriptor inherited, signals at their defaults and none blocked.
class SpawnSetup {
  public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // File actions run in the child in the order they are added here. errFd is used only under
    // capture and may be -1 otherwise.
    bool prepare(ChildProcess::ErrorOutput errorOutput, int outFd, int errFd) {
        bool ok = posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0 &&
                  posix_spawn_file_actions_adddup2(&actions_, outFd, 1) == 0;
        switch (errorOutput) {
            case ChildProcess::ErrorOutput::discard:
                ok = ok &&
                     posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0) == 0;
                break;
            case ChildProcess::ErrorOutput::merge:
                ok = ok && posix_spawn_file_actions_adddup2(&actions_, outFd, 2) == 0;
                break;
            case ChildProcess::ErrorOutput::capture:
                ok = ok && posix_spawn_file_actions_adddup2(&actions_, errFd, 2) == 0;
                break;
        }
        // Must come last: the pipe ends are duplicated onto 1 and 2 first, then everything from 3
        // up is closed, the originals included.
        ok = ok && posix_spawn_file_actions_addclosefrom_np(&actions_, 3) == 0;

        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        // The disposition of SIGKILL and SIGSTOP cannot be changed, so neither belongs in the set
        // to be reset.
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        return ok && posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
               posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
               posix_spawnattr_setflags(&attributes_,
                                        POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    }

    // The argument pointers borrow the request's strings, with the tool's path as argv[0] and a
    // null pointer to end the list.
    bool spawn(const ChildProcess::Request& request, pid_t& pid) const {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(request.tool.c_str()));
        for (const std::string& a : request.arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        return posix_spawn(&pid, request.tool.c_str(), &actions_, &attributes_, argv.data(),
                           environ) == 0;
    }

  private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

// A pidfd polls as readable once the process has exited, which lets one ppoll wait for the exit
// and the output together.
int pidfdOpen(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

void pidfdSignal(int pidfd, int sig) {
    syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0);
}

int reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
int exitStatus(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return 128;
}

// Reads all that is available now; false once the stream has ended or failed.
bool drain(int fd, std::string& into) {
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return false;
        } else if (errno != EINTR) {
            // EAGAIN means the pipe is empty but still has a writer, so the stream stays open;
            // EINTR falls through to another read.
            return errno == EAGAIN;
        }
    }
}

// Negative spans become zero. The cap of 1e9 seconds is 1e18 nanoseconds, which fits in 64 signed
// bits with room left to add the current time.
Clock::duration clamped(ChildProcess::Seconds s) {
    double seconds = s.count() > 0 ? std::min(s.count(), 1e9) : 0.0;  // NaN gives 0
    return std::chrono::duration_cast<Clock::duration>(ChildProcess::Seconds(seconds));
}

// One output stream of the child while it is being read.
struct Stream {
    int fd;
    std::string* into;
    bool open;
};

// Watches a started child until it exits: reads its streams, and ends it at the time-out or
// on a wake-up, SIGTERM first and SIGKILL after the grace period.
class Supervision {
  public:
    Supervision(const ChildProcess::Request& request, int pidfd, int wake)
        : request_(request),
          pidfd_(pidfd),
          wake_(wake),
          terminateAt_(Clock::now() + clamped(request.timeout)) {}

    // Each round sends the signals that are due, rebuilds the poll list and sleeps until an event
    // or the next deadline. A time-out of zero is already due in the first round.
    void watch(std::vector<Stream>& streams) {
        for (;;) {
            Clock::time_point now = Clock::now();
            if (!killAt_ && now >= terminateAt_) terminate(now);
            if (killAt_ && !killed_ && now >= *killAt_) {
                pidfdSignal(pidfd_, SIGKILL);
                killed_ = true;
            }
            std::vector<pollfd> fds{{pidfd_, POLLIN, 0}};
            // The eventfd is never read, so it stays readable once written; polling it again would
            // make the loop spin.
            if (!woken_) fds.push_back({wake_, POLLIN, 0});
            for (const Stream& s : streams)
                if (s.open) fds.push_back({s.fd, POLLIN, 0});

            timespec span{};
            std::optional<Clock::time_point> next = nextDeadline();
            if (next) {
                auto left = std::max(*next - now, Clock::duration::zero());
                // ppoll wants seconds and nanoseconds apart: 2.5 s left becomes tv_sec 2 and
                // tv_nsec 500000000.
                auto whole = std::chrono::duration_cast<std::chrono::seconds>(left);
                span.tv_sec = static_cast<time_t>(whole.count());
                span.tv_nsec = static_cast<long>((left - whole).count());
            }
            // Once SIGKILL is sent there is no deadline left, and the null time-out waits for the
            // exit alone.
            if (ppoll(fds.data(), fds.size(), next ? &span : nullptr, nullptr) < 0) {
                if (errno == EINTR) continue;
                pidfdSignal(pidfd_, SIGKILL);  // cannot watch it any longer: end it
                return;
            }
            // The exit is noted rather than acted on at once, so streams that became ready in the
            // same round are still read.
            bool exited = false;
            for (const pollfd& p : fds) {
                if (p.revents == 0) continue;
                if (p.fd == pidfd_) {
                    exited = true;
                } else if (p.fd == wake_) {
                    woken_ = true;
                    terminate(Clock::now());
                } else {
                    for (Stream& s : streams)
                        if (s.fd == p.fd) s.open = drain(s.fd, *s.into);
                }
            }
            if (exited) return;
        }
    }

  private:
    // The first call fixes the kill time: a wake-up after the time-out neither repeats SIGTERM nor
    // extends the grace period.
    void terminate(Clock::time_point now) {
        if (killAt_) return;
        pidfdSignal(pidfd_, SIGTERM);
        killAt_ = now + clamped(request_.killGrace);
    }

    std::optional<Clock::time_point> nextDeadline() const {
        if (!killAt_) return terminateAt_;
        if (!killed_) return killAt_;
        return std::nullopt;
    }

    const ChildProcess::Request& request_;
    int pidfd_;
    int wake_;
    Clock::time_point terminateAt_;
    // Empty until SIGTERM has been sent, so it also records that termination has begun.
    std::optional<Clock::time_point> killAt_;
    bool killed_ = false;
    bool woken_ = false;
};

}  // namespace

std::optional<ChildProcess::Result> ChildProcess::run(const Request& request,
                                                      std::stop_token terminateWhen) {
    std::optional<Pipe> out = makePipe();
    std::optional<Pipe> err;
    if (request.errorOutput == ErrorOutput::capture) err = makePipe();
    if (!out || (request.errorOutput == ErrorOutput::capture && !err)) return std::nullopt;

    SpawnSetup setup;
    pid_t pid = 0;
    if (!setup.prepare(request.errorOutput, out->write.get(), err ? err->write.get() : -1) ||
        !setup.spawn(request, pid))
        return std::nullopt;
    // The child has its own copies now; while ours stayed open, the read ends could never report
    // end of file.
    out->write.reset();
    if (err) err->write.reset();

    // Even a child that has already exited keeps its pid until it is reaped, so this opens the
    // right process.
    Descriptor pidfd(pidfdOpen(pid));
    Descriptor wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!pidfd || !wake) {
        kill(pid, SIGKILL);  // not yet reaped, so the pid is still this child's
        reap(pid);
        return std::nullopt;
    }

    Result result;
    std::vector<Stream> streams{{out->read.get(), &result.output, true}};
    if (err) streams.push_back({err->read.get(), &result.error, true});
    {
        // If the stop was requested beforehand, the callback runs right here and the eventfd keeps
        // the count until watch polls it. Leaving the block waits for a callback running on
        // another thread, so none can write to the descriptor after it is closed.
        std::stop_callback onStop(terminateWhen, [fd = wake.get()] {
            std::uint64_t one = 1;
            ssize_t written = write(fd, &one, sizeof one);
            (void)written;
        });
        Supervision(request, pidfd.get(), wake.get()).watch(streams);
    }
    // The child has exited: take what the pipes hold now, without waiting for an end of file.
    for (Stream& s : streams)
        if (s.open) s.open = drain(s.fd, *s.into);
    // Reaping frees the pid, so no signal may be sent to it after this.
    result.status = exitStatus(reap(pid));
    return result;
}

}  // namespace lumora::platform
