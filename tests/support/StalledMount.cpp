#include "support/StalledMount.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "fuse/FuseServer.h"

namespace lumora::testing {
namespace {

constexpr std::uint64_t rootNode = FUSE_ROOT_ID;
constexpr std::int64_t patience = 120'000;  // milliseconds
constexpr int heldLook = 100;               // milliseconds between looks at the held questions

std::int64_t now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The root's entries: the nodes after the root, in this order.
constexpr std::array<std::string_view, 3> names = {"alpha", "beta", "gamma.bin"};

bool isFile(std::uint64_t node) {
    return node == rootNode + names.size();
}

void fill(fuse_attr& a, std::uint64_t node) {
    std::memset(&a, 0, sizeof a);
    a.ino = node;
    a.mode = isFile(node) ? (S_IFREG | 0644) : (S_IFDIR | 0755);
    a.nlink = isFile(node) ? 1 : 2;
    a.size = isFile(node) ? 1 << 20 : 4096;
    a.blocks = a.size / 512;
    a.blksize = 4096;
}

void fill(fuse_attr& a, const struct stat& st) {
    std::memset(&a, 0, sizeof a);
    a.ino = st.st_ino;
    a.size = static_cast<std::uint64_t>(st.st_size);
    a.blocks = static_cast<std::uint64_t>(st.st_blocks);
    a.atime = static_cast<std::uint64_t>(st.st_atim.tv_sec);
    a.mtime = static_cast<std::uint64_t>(st.st_mtim.tv_sec);
    a.ctime = static_cast<std::uint64_t>(st.st_ctim.tv_sec);
    a.atimensec = static_cast<std::uint32_t>(st.st_atim.tv_nsec);
    a.mtimensec = static_cast<std::uint32_t>(st.st_mtim.tv_nsec);
    a.ctimensec = static_cast<std::uint32_t>(st.st_ctim.tv_nsec);
    a.mode = st.st_mode;
    a.nlink = static_cast<std::uint32_t>(st.st_nlink);
    a.uid = st.st_uid;
    a.gid = st.st_gid;
    a.rdev = static_cast<std::uint32_t>(st.st_rdev);
    a.blksize = static_cast<std::uint32_t>(st.st_blksize);
}

// Whether the process whose status file this is dumps its core; system calls only.
bool dumpsCore(const char* status) {
    char text[4096];
    const int file = ::open(status, O_RDONLY);
    if (file < 0) return false;
    const ssize_t read = ::read(file, text, sizeof text);
    ::close(file);
    constexpr char flag[] = "CoreDumping:\t1";
    return read > 0 && ::memmem(text, static_cast<std::size_t>(read), flag, sizeof flag - 1);
}

// What /proc says of a thread or process: its process, that one's parent and name (none where
// it is gone or out of sight, as in another pid namespace).
struct TaskStatus {
    pid_t process = 0;
    pid_t parent = 0;
    std::string name;
};

TaskStatus statusOf(pid_t task) {
    std::ifstream status("/proc/" + std::to_string(task) + "/status");
    TaskStatus out;
    for (std::string line; std::getline(status, line);) {
        const char* value = line.c_str() + line.find('\t') + 1;
        if (line.rfind("Name:", 0) == 0) out.name = value;
        if (line.rfind("Tgid:", 0) == 0) out.process = static_cast<pid_t>(std::atoi(value));
        if (line.rfind("PPid:", 0) == 0) out.parent = static_cast<pid_t>(std::atoi(value));
    }
    return out;
}

// Whether `process` is this one or one it started (a spawned step, a forked child).
bool startedHere(pid_t process) {
    const pid_t self = ::getpid();
    for (int up = 0; process > 1 && up < 64; ++up, process = statusOf(process).parent)
        if (process == self) return true;
    return false;
}

}  // namespace

// While the mount answers: the three fixed entries, or the mirrored folder; once it stopped,
// nothing but the spared thread's questions and the releases no thread waits for.
class StalledMount::Server : public fuse::Server {
  public:
    // Lookups in one folder are not queued behind each other in the kernel: each thread's
    // question reaches the server.
    Server(StalledMount& mount, std::string mirrored)
        : fuse::Server(mount.device_, FUSE_PARALLEL_DIROPS),
          mount_(mount),
          mirrored_(std::move(mirrored)) {
        nodeOf("");  // the root
    }

  private:
    int beforeWait() override;
    void answer(const fuse_in_header& in, const char* argument) override;
    void answerFixed(const fuse_in_header& in, const char* argument);
    void answerMirrored(const fuse_in_header& in, const char* argument);
    // The node of a path below the mirrored folder ("" for its root), made on first sight.
    std::uint64_t nodeOf(const std::string& relative);
    void giveUp();
    void answerHeld();

    StalledMount& mount_;
    std::string mirrored_;            // none: the three fixed entries
    std::vector<std::string> nodes_;  // each node's path, by node - 1
    std::map<std::string, std::uint64_t> nodeIDs_;
    struct Held {
        fuse_in_header in;
        std::string argument;
    };
    std::vector<Held> unanswered_;
};

StalledMount::StalledMount(std::string point) : StalledMount(std::move(point), std::string()) {}

StalledMount::StalledMount(std::string point, std::string mirrored) : point_(std::move(point)) {
    // Nothing is cached, so that every look at the mount reaches this server.
    fuse::Connection connection =
        fuse::mount(point_, "lumora-test", "fuse.lumoratest", "40000", "allow_other");
    if (connection.device < 0) {
        error_ = std::move(connection.error);
        return;
    }
    device_ = connection.device;
    mounted_ = true;
    wake_ = ::eventfd(0, EFD_CLOEXEC);
    answering_ = std::make_unique<Server>(*this, std::move(mirrored));
    server_ = std::thread([this] { answering_->serve(wake_); });
    watch();
}

void StalledMount::watch() {
    // A process whose threads sleep in a request its own server had read can never end: should
    // the test crash, a warden process ends the connection through the kernel's control files.
    struct stat mounted;
    if (::stat(point_.c_str(), &mounted) != 0) return;
    const std::string controls = "/sys/fs/fuse/connections";
    const std::string abort = controls + "/" + std::to_string(minor(mounted.st_dev)) + "/abort";
    if (::access(abort.c_str(), W_OK) != 0)
        ::mount("fusectl", controls.c_str(), "fusectl", 0, nullptr);
    if (::access(abort.c_str(), W_OK) != 0) return;
    const pid_t parent = ::getpid();
    const std::string status = "/proc/" + std::to_string(parent) + "/status";
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGUSR1);
    warden_ = ::fork();
    if (warden_ != 0) return;
    // The forked child of a threaded process: system calls only. The test's process is gone
    // when the thread that made the warden ends, or dumping its core waits for the sleepers.
    ::sigprocmask(SIG_BLOCK, &ending, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGUSR1);
    const timespec pause{0, 200'000'000};
    while (::getppid() == parent && !dumpsCore(status.c_str()) &&
           ::sigtimedwait(&ending, nullptr, &pause) < 0) {
    }
    const int control = ::open(abort.c_str(), O_WRONLY);
    (void)!::write(control, "1", 1);
    ::umount2(point_.c_str(), MNT_DETACH);
    ::_exit(0);
}

StalledMount::~StalledMount() {
    if (warden_ > 0) {
        ::kill(warden_, SIGKILL);
        ::waitpid(warden_, nullptr, 0);
    }
    if (mounted_) ::umount2(point_.c_str(), MNT_DETACH);
    if (server_.joinable()) {
        const std::uint64_t one = 1;
        (void)!::write(wake_, &one, sizeof one);
        server_.join();
    }
    // The last descriptor of the connection ends it: every sleeping request fails.
    if (device_ >= 0) ::close(device_);
    if (wake_ >= 0) ::close(wake_);
}

void StalledMount::stopAnswering(pid_t spared) {
    spared_ = spared;
    stoppedAt_ = now();
    stopped_ = true;
}

void StalledMount::answerAgain() {
    stopped_ = false;
}

void StalledMount::answerTheWaiting() {
    answerWaiting_ = true;
    stopped_ = false;
}

int StalledMount::waitingIn(pid_t process) const {
    std::lock_guard guard(textLock_);
    return static_cast<int>(std::count_if(askers_.begin(), askers_.end(), [&](const auto& asker) {
        return asker.second == process;
    }));
}

std::string StalledMount::unansweredText() const {
    std::lock_guard guard(textLock_);
    return unansweredText_;
}

void StalledMount::Server::giveUp() {
    mount_.gaveUp_ = true;
    for (const Held& held : unanswered_) reply(held.in.unique, -EIO);
    unanswered_.clear();
}

void StalledMount::Server::answerHeld() {
    std::vector<Held> held = std::exchange(unanswered_, {});
    mount_.waiting_ -= static_cast<int>(held.size());
    {
        std::lock_guard guard(mount_.textLock_);
        mount_.askers_.clear();
    }
    for (const Held& question : held) answer(question.in, question.argument.data());
}

int StalledMount::Server::beforeWait() {
    if (mount_.answerWaiting_ && !mount_.stopped_) answerHeld();
    if (!mount_.stopped_ || mount_.gaveUp_) return -1;
    const std::int64_t left = mount_.stoppedAt_ + patience - now();
    // Held questions are looked at now and then, should the test let them be answered.
    if (left > 0)
        return static_cast<int>(unanswered_.empty() ? left
                                                    : std::min<std::int64_t>(left, heldLook));
    giveUp();
    return -1;
}

void StalledMount::Server::answer(const fuse_in_header& in, const char* argument) {
    // A release is sent by the kernel after the last close, with no thread waiting for it.
    if (in.opcode == FUSE_RELEASE || in.opcode == FUSE_RELEASEDIR) {
        if (in.opcode == FUSE_RELEASE && !mirrored_.empty()) {
            const auto release = fuse::argument<fuse_release_in>(argument);
            ::close(static_cast<int>(release.fh));  // the mirrored file opened for it
        }
        return reply(in.unique, 0);
    }
    if (mount_.stopped_) {
        if (mount_.gaveUp_) return reply(in.unique, -EIO);
        if (static_cast<pid_t>(in.pid) == mount_.spared_.load()) {
            ++mount_.sparedAsked_;
            return reply(in.unique, -EIO);
        }
        // Every process of the machine sees the mount (one listing the disks asks it too):
        // those the test did not start are none of its questions.
        const pid_t thread = static_cast<pid_t>(in.pid);
        const TaskStatus asker = statusOf(thread);
        if (!startedHere(asker.process)) return reply(in.unique, -EIO);
        ++mount_.waiting_;
        unanswered_.push_back({in, std::string(argument, in.len - sizeof in)});
        std::lock_guard guard(mount_.textLock_);
        mount_.askers_[thread] = asker.process;
        mount_.unansweredText_ +=
            "opcode " + std::to_string(in.opcode) + " on node " + std::to_string(in.nodeid) +
            (in.opcode == FUSE_LOOKUP ? " for " + std::string(argument) : "") + ", by thread " +
            std::to_string(thread) + " of " + std::to_string(asker.process) + " (" + asker.name +
            ")\n";
        return;
    }
    if (!mirrored_.empty()) return answerMirrored(in, argument);
    answerFixed(in, argument);
}

void StalledMount::Server::answerFixed(const fuse_in_header& in, const char* argument) {
    switch (in.opcode) {
        case FUSE_GETATTR: {
            fuse_attr_out out{};
            fill(out.attr, in.nodeid);
            return reply(in.unique, out);
        }
        case FUSE_LOOKUP: {
            const std::string_view name(argument);
            auto found = std::find(names.begin(), names.end(), name);
            if (in.nodeid != rootNode || found == names.end()) return reply(in.unique, -ENOENT);
            fuse_entry_out out{};
            out.nodeid = rootNode + 1 + static_cast<std::uint64_t>(found - names.begin());
            out.generation = 1;
            fill(out.attr, out.nodeid);
            return reply(in.unique, out);
        }
        case FUSE_OPENDIR:
        case FUSE_OPEN: {
            fuse_open_out out{};
            out.fh = in.nodeid;
            return reply(in.unique, out);
        }
        case FUSE_READDIR: {
            const auto read = fuse::argument<fuse_read_in>(argument);
            std::vector<std::string_view> all = {".", ".."};
            if (in.nodeid == rootNode) all.insert(all.end(), names.begin(), names.end());
            fuse::Listing out(read.size);
            for (std::size_t k = read.offset; k < all.size(); ++k) {
                const std::uint64_t node = k < 2 ? in.nodeid : rootNode + k - 1;
                const std::uint32_t type = k >= 2 && isFile(node) ? DT_REG : DT_DIR;
                if (!out.add(all[k], node, type, k + 1)) break;
            }
            return reply(in.unique, out);
        }
        case FUSE_STATFS:
            return reply(in.unique, fuse::halfFullVolume(255));
        case FUSE_FLUSH:
            return reply(in.unique, 0);
        default:
            return reply(in.unique, -ENOSYS);
    }
}

std::uint64_t StalledMount::Server::nodeOf(const std::string& relative) {
    auto [found, made] = nodeIDs_.try_emplace(relative, rootNode + nodes_.size());
    if (made) nodes_.push_back(relative);
    return found->second;
}

void StalledMount::Server::answerMirrored(const fuse_in_header& in, const char* argument) {
    const bool known = in.nodeid >= rootNode && in.nodeid - rootNode < nodes_.size();
    const std::string relative = known ? nodes_[in.nodeid - rootNode] : std::string();
    const std::string path = mirrored_ + relative;
    switch (in.opcode) {
        case FUSE_LOOKUP: {
            const std::string child = relative + "/" + argument;
            struct stat st;
            if (!known || ::lstat((mirrored_ + child).c_str(), &st) != 0)
                return reply(in.unique, known ? -errno : -ENOENT);
            fuse_entry_out out{};
            out.nodeid = nodeOf(child);
            out.generation = 1;
            fill(out.attr, st);
            return reply(in.unique, out);
        }
        case FUSE_GETATTR: {
            struct stat st;
            if (!known || ::lstat(path.c_str(), &st) != 0)
                return reply(in.unique, known ? -errno : -ENOENT);
            fuse_attr_out out{};
            fill(out.attr, st);
            return reply(in.unique, out);
        }
        case FUSE_READLINK: {
            char target[4096];
            const ssize_t size = known ? ::readlink(path.c_str(), target, sizeof target) : -1;
            if (size < 0) return reply(in.unique, known ? -errno : -ENOENT);
            return reply(in.unique, 0, target, static_cast<std::size_t>(size));
        }
        case FUSE_OPENDIR: {
            fuse_open_out out{};
            out.fh = in.nodeid;
            return reply(in.unique, known ? 0 : -ENOENT, &out, sizeof out);
        }
        case FUSE_OPEN: {
            const int file = known ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
            if (file < 0) return reply(in.unique, known ? -errno : -ENOENT);
            fuse_open_out out{};
            out.fh = static_cast<std::uint64_t>(file);
            return reply(in.unique, out);
        }
        case FUSE_READ: {
            const auto read = fuse::argument<fuse_read_in>(argument);
            std::vector<char> bytes(read.size);
            const ssize_t got = ::pread(static_cast<int>(read.fh), bytes.data(), bytes.size(),
                                        static_cast<off_t>(read.offset));
            if (got < 0) return reply(in.unique, -errno);
            return reply(in.unique, 0, bytes.data(), static_cast<std::size_t>(got));
        }
        case FUSE_READDIR: {
            const auto read = fuse::argument<fuse_read_in>(argument);
            DIR* folder = known ? ::opendir(path.c_str()) : nullptr;
            if (!folder) return reply(in.unique, known ? -errno : -ENOENT);
            fuse::Listing out(read.size);
            std::uint64_t index = 0;
            while (const dirent* entry = ::readdir(folder)) {
                if (index++ < read.offset) continue;
                if (!out.add(entry->d_name, entry->d_ino, entry->d_type, index)) break;
            }
            ::closedir(folder);
            return reply(in.unique, out);
        }
        case FUSE_STATFS: {
            struct statvfs volume;
            if (::statvfs(mirrored_.c_str(), &volume) != 0) return reply(in.unique, -errno);
            fuse_statfs_out out{};
            out.st.blocks = volume.f_blocks;
            out.st.bfree = volume.f_bfree;
            out.st.bavail = volume.f_bavail;
            out.st.files = volume.f_files;
            out.st.ffree = volume.f_ffree;
            out.st.bsize = static_cast<std::uint32_t>(volume.f_bsize);
            out.st.frsize = static_cast<std::uint32_t>(volume.f_frsize);
            out.st.namelen = static_cast<std::uint32_t>(volume.f_namemax);
            return reply(in.unique, out);
        }
        case FUSE_FLUSH:
            return reply(in.unique, 0);
        default:
            return reply(in.unique, -ENOSYS);
    }
}

}  // namespace lumora::testing
