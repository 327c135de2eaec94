#include "app/shell/desktop/ReplacementLaunch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/FileDescriptor.h"

extern char** environ;

namespace lumora::app {
namespace {

// The number the new process finds its end under: the first after the standard three.
constexpr int handedNumber = 3;

// This process's environment, with the handed end's number in place of any earlier one.
std::vector<std::string> environmentWithHandedEnd() {
    const std::string prefix = std::string(replacementReadyVariable) + "=";
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry)
        if (!std::string_view(*entry).starts_with(prefix)) entries.emplace_back(*entry);
    entries.push_back(prefix + std::to_string(handedNumber));
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The new process's start: `handed` becomes its descriptor 3, the only one past the standard
// three, and signals are at their defaults with none blocked. The end is duplicated in the new
// process alone, so it never loses close-on-exec here: a child another thread starts meanwhile
// cannot inherit it.
class ReplacementSpawn {
  public:
    ReplacementSpawn() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
    }
    ~ReplacementSpawn() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    ReplacementSpawn(const ReplacementSpawn&) = delete;
    ReplacementSpawn& operator=(const ReplacementSpawn&) = delete;

    bool prepare(int handed) {
        // The duplicate loses close-on-exec, in the new process only; so does an end that is
        // already number 3 there.
        bool ok = posix_spawn_file_actions_adddup2(&actions_, handed, handedNumber) == 0 &&
                  posix_spawn_file_actions_addclosefrom_np(&actions_, handedNumber + 1) == 0;
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        return ok && posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
               posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
               posix_spawnattr_setflags(&attributes_,
                                        POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    }

    std::optional<pid_t> spawn(const std::string& program,
                               const std::vector<std::string>& arguments) const {
        std::vector<std::string> argumentTexts{program};
        argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment = environmentWithHandedEnd();
        std::vector<char*> argv = pointersTo(argumentTexts);
        std::vector<char*> envp = pointersTo(environment);
        pid_t pid = -1;
        if (posix_spawn(&pid, program.c_str(), &actions_, &attributes_, argv.data(), envp.data()) !=
            0)
            return std::nullopt;
        return pid;
    }

  private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

// A new instance that did not show is ended and reaped: it is this process's child, and an
// instance that shows late would be a second one.
void endUnshown(pid_t pid) {
    ::kill(pid, SIGKILL);
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// Waits on the kept end for the new instance's byte, the end closing, or the patience running
// out, whichever comes first; answers once, then goes.
class ReplacementWait : public QObject {
  public:
    ReplacementWait(platform::FileDescriptor kept, pid_t pid, std::chrono::milliseconds patience,
                    std::function<void(bool shown)> answered)
        : kept_(std::move(kept)),
          pid_(pid),
          notifier_(kept_.get(), QSocketNotifier::Read),
          answered_(std::move(answered)) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { finish(readByte()); });
        patience_.setSingleShot(true);
        connect(&patience_, &QTimer::timeout, this, [this] { finish(false); });
        patience_.start(patience);
    }

  private:
    bool readByte() const {
        char byte = 0;
        ssize_t count;
        do count = ::read(kept_.get(), &byte, 1);
        while (count < 0 && errno == EINTR);
        return count == 1;
    }

    void finish(bool shown) {
        if (!answered_) return;
        notifier_.setEnabled(false);
        patience_.stop();
        if (!shown) endUnshown(pid_);
        deleteLater();
        std::exchange(answered_, nullptr)(shown);
    }

    platform::FileDescriptor kept_;
    pid_t pid_;
    QSocketNotifier notifier_;
    QTimer patience_;
    std::function<void(bool shown)> answered_;
};

}  // namespace

bool launchReplacement(const std::string& program, const std::vector<std::string>& arguments,
                       std::function<void(bool shown)> answered,
                       std::chrono::milliseconds patience) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    platform::FileDescriptor kept(ends[0]);
    platform::FileDescriptor handed(ends[1]);
    ReplacementSpawn spawn;
    if (!spawn.prepare(handed.get())) return false;
    std::optional<pid_t> pid = spawn.spawn(program, arguments);
    handed.reset();  // the new process holds the only other copy
    if (!pid) return false;
    new ReplacementWait(std::move(kept), *pid, patience, std::move(answered));
    return true;
}

std::optional<int> takeReplacementReady() {
    const char* text = std::getenv(replacementReadyVariable);
    if (!text) return std::nullopt;
    int descriptor = -1;
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, descriptor);
    ::unsetenv(replacementReadyVariable);
    if (error != std::errc() || stop != end || descriptor < 3) return std::nullopt;
    // Not a socket handed over: nothing of this process is touched.
    struct stat st;
    if (::fstat(descriptor, &st) != 0 || !S_ISSOCK(st.st_mode)) return std::nullopt;
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    return descriptor;
}

void tellReplacementShown(int descriptor) {
    const char byte = '1';
    ssize_t count;
    // No SIGPIPE when the starting instance has gone meanwhile.
    do count = ::send(descriptor, &byte, 1, MSG_NOSIGNAL);
    while (count < 0 && errno == EINTR);
    ::close(descriptor);
}

}  // namespace lumora::app
