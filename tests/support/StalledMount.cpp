#include "support/StalledMount.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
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
#include <cstring>
#include <string_view>
#include <vector>

namespace lumora::testing {
namespace {

constexpr std::uint64_t rootNode = FUSE_ROOT_ID;
constexpr std::uint32_t largestWrite = 65536;
constexpr std::int64_t patience = 120'000;  // milliseconds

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

}  // namespace

StalledMount::StalledMount(std::string point) : StalledMount(std::move(point), std::string()) {}

StalledMount::StalledMount(std::string point, std::string mirrored)
    : point_(std::move(point)), mirrored_(std::move(mirrored)) {
    nodeOf("");  // the root
    device_ = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (device_ < 0) {
        error_ = "no /dev/fuse: " + std::string(std::strerror(errno));
        return;
    }
    // Nothing is cached, so that every look at the mount reaches this server.
    const std::string options = "fd=" + std::to_string(device_) +
                                ",rootmode=40000,user_id=" + std::to_string(::getuid()) +
                                ",group_id=" + std::to_string(::getgid()) + ",allow_other";
    if (::mount("lumora-test", point_.c_str(), "fuse.lumoratest", MS_NOSUID | MS_NODEV,
                options.c_str()) != 0) {
        error_ = "FUSE cannot be mounted: " + std::string(std::strerror(errno));
        return;
    }
    mounted_ = true;
    wake_ = ::eventfd(0, EFD_CLOEXEC);
    server_ = std::thread([this] { serve(); });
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

std::string StalledMount::unansweredText() const {
    std::lock_guard guard(textLock_);
    return unansweredText_;
}

void StalledMount::giveUp() {
    gaveUp_ = true;
    for (std::uint64_t unique : unanswered_) reply(unique, -EIO, nullptr, 0);
    unanswered_.clear();
}

void StalledMount::serve() {
    std::vector<char> buffer(largestWrite + 4 * 4096);
    for (;;) {
        pollfd ready[] = {{device_, POLLIN, 0}, {wake_, POLLIN, 0}};
        const bool stalled = stopped_ && !gaveUp_;
        const std::int64_t left = stalled ? stoppedAt_ + patience - now() : -1;
        if (stalled && left <= 0) {
            giveUp();
            continue;
        }
        const int polled = ::poll(ready, 2, stalled ? static_cast<int>(left) : -1);
        if (polled < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (polled == 0) continue;
        if (ready[1].revents) return;
        const ssize_t read = ::read(device_, buffer.data(), buffer.size());
        if (read < 0) {
            if (errno == EINTR || errno == ENOENT || errno == EAGAIN) continue;
            return;  // unmounted
        }
        if (static_cast<std::size_t>(read) >= sizeof(fuse_in_header)) answer(buffer.data());
    }
}

void StalledMount::reply(std::uint64_t unique, int error, const void* data, std::size_t size) {
    fuse_out_header out{};
    out.len = static_cast<std::uint32_t>(sizeof out + size);
    out.error = error;
    out.unique = unique;
    std::vector<char> message(sizeof out + size);
    std::memcpy(message.data(), &out, sizeof out);
    if (size) std::memcpy(message.data() + sizeof out, data, size);
    (void)!::write(device_, message.data(), message.size());
}

void StalledMount::answer(const char* request) {
    fuse_in_header in;
    std::memcpy(&in, request, sizeof in);
    const char* argument = request + sizeof in;
    // These want no answer.
    if (in.opcode == FUSE_FORGET || in.opcode == FUSE_BATCH_FORGET || in.opcode == FUSE_INTERRUPT)
        return;
    if (in.opcode == FUSE_INIT) {
        fuse_init_in init;
        std::memcpy(&init, argument, sizeof init);
        fuse_init_out out{};
        out.major = FUSE_KERNEL_VERSION;
        out.minor = std::min<std::uint32_t>(init.minor, FUSE_KERNEL_MINOR_VERSION);
        out.max_readahead = init.max_readahead;
        out.max_write = largestWrite;
        // Lookups in one folder are not queued behind each other in the kernel: each thread's
        // question reaches the server.
        out.flags = init.flags & FUSE_PARALLEL_DIROPS;
        return reply(in.unique, 0, &out, sizeof out);
    }
    // A release is sent by the kernel after the last close, with no thread waiting for it.
    if (in.opcode == FUSE_RELEASE || in.opcode == FUSE_RELEASEDIR) {
        if (in.opcode == FUSE_RELEASE && !mirrored_.empty()) {
            fuse_release_in release;
            std::memcpy(&release, argument, sizeof release);
            ::close(static_cast<int>(release.fh));  // the mirrored file opened for it
        }
        return reply(in.unique, 0, nullptr, 0);
    }
    if (stopped_) {
        if (gaveUp_) return reply(in.unique, -EIO, nullptr, 0);
        if (static_cast<pid_t>(in.pid) == spared_.load()) {
            ++sparedAsked_;
            return reply(in.unique, -EIO, nullptr, 0);
        }
        ++waiting_;
        unanswered_.push_back(in.unique);
        std::lock_guard guard(textLock_);
        unansweredText_ += "opcode " + std::to_string(in.opcode) + " on node " +
                           std::to_string(in.nodeid) +
                           (in.opcode == FUSE_LOOKUP ? " for " + std::string(argument) : "") + "\n";
        return;
    }
    if (!mirrored_.empty()) return answerMirrored(in, argument);
    switch (in.opcode) {
        case FUSE_GETATTR: {
            fuse_attr_out out{};
            fill(out.attr, in.nodeid);
            return reply(in.unique, 0, &out, sizeof out);
        }
        case FUSE_LOOKUP: {
            const std::string_view name(argument);
            auto found = std::find(names.begin(), names.end(), name);
            if (in.nodeid != rootNode || found == names.end())
                return reply(in.unique, -ENOENT, nullptr, 0);
            fuse_entry_out out{};
            out.nodeid = rootNode + 1 + static_cast<std::uint64_t>(found - names.begin());
            out.generation = 1;
            fill(out.attr, out.nodeid);
            return reply(in.unique, 0, &out, sizeof out);
        }
        case FUSE_OPENDIR:
        case FUSE_OPEN: {
            fuse_open_out out{};
            out.fh = in.nodeid;
            return reply(in.unique, 0, &out, sizeof out);
        }
        case FUSE_READDIR: {
            fuse_read_in read;
            std::memcpy(&read, argument, sizeof read);
            std::vector<std::string_view> all = {".", ".."};
            if (in.nodeid == rootNode) all.insert(all.end(), names.begin(), names.end());
            std::vector<char> out;
            for (std::size_t k = read.offset; k < all.size(); ++k) {
                const std::size_t size = FUSE_DIRENT_ALIGN(FUSE_NAME_OFFSET + all[k].size());
                if (out.size() + size > read.size) break;
                std::vector<char> entry(size, 0);
                fuse_dirent dirent{};
                dirent.ino = k < 2 ? in.nodeid : rootNode + k - 1;
                dirent.off = k + 1;
                dirent.namelen = static_cast<std::uint32_t>(all[k].size());
                dirent.type = k >= 2 && isFile(dirent.ino) ? DT_REG : DT_DIR;
                std::memcpy(entry.data(), &dirent, FUSE_NAME_OFFSET);
                std::memcpy(entry.data() + FUSE_NAME_OFFSET, all[k].data(), all[k].size());
                out.insert(out.end(), entry.begin(), entry.end());
            }
            return reply(in.unique, 0, out.data(), out.size());
        }
        case FUSE_STATFS: {
            fuse_statfs_out out{};
            out.st.blocks = 1'000'000;
            out.st.bfree = out.st.bavail = 500'000;
            out.st.bsize = out.st.frsize = 4096;
            out.st.namelen = 255;
            return reply(in.unique, 0, &out, sizeof out);
        }
        case FUSE_FLUSH:
            return reply(in.unique, 0, nullptr, 0);
        default:
            return reply(in.unique, -ENOSYS, nullptr, 0);
    }
}

std::uint64_t StalledMount::nodeOf(const std::string& relative) {
    auto [found, made] = nodeIDs_.try_emplace(relative, rootNode + nodes_.size());
    if (made) nodes_.push_back(relative);
    return found->second;
}

void StalledMount::answerMirrored(const fuse_in_header& in, const char* argument) {
    const bool known = in.nodeid >= rootNode && in.nodeid - rootNode < nodes_.size();
    const std::string relative = known ? nodes_[in.nodeid - rootNode] : std::string();
    const std::string path = mirrored_ + relative;
    switch (in.opcode) {
        case FUSE_LOOKUP: {
            const std::string child = relative + "/" + argument;
            struct stat st;
            if (!known || ::lstat((mirrored_ + child).c_str(), &st) != 0)
                return reply(in.unique, known ? -errno : -ENOENT, nullptr, 0);
            fuse_entry_out out{};
            out.nodeid = nodeOf(child);
            out.generation = 1;
            fill(out.attr, st);
            return reply(in.unique, 0, &out, sizeof out);
        }
        case FUSE_GETATTR: {
            struct stat st;
            if (!known || ::lstat(path.c_str(), &st) != 0)
                return reply(in.unique, known ? -errno : -ENOENT, nullptr, 0);
            fuse_attr_out out{};
            fill(out.attr, st);
            return reply(in.unique, 0, &out, sizeof out);
        }
        case FUSE_READLINK: {
            char target[4096];
            const ssize_t size = known ? ::readlink(path.c_str(), target, sizeof target) : -1;
            if (size < 0) return reply(in.unique, known ? -errno : -ENOENT, nullptr, 0);
            return reply(in.unique, 0, target, static_cast<std::size_t>(size));
        }
        case FUSE_OPENDIR: {
            fuse_open_out out{};
            out.fh = in.nodeid;
            return reply(in.unique, known ? 0 : -ENOENT, &out, sizeof out);
        }
        case FUSE_OPEN: {
            const int file = known ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
            if (file < 0) return reply(in.unique, known ? -errno : -ENOENT, nullptr, 0);
            fuse_open_out out{};
            out.fh = static_cast<std::uint64_t>(file);
            return reply(in.unique, 0, &out, sizeof out);
        }
        case FUSE_READ: {
            fuse_read_in read;
            std::memcpy(&read, argument, sizeof read);
            std::vector<char> bytes(read.size);
            const ssize_t got = ::pread(static_cast<int>(read.fh), bytes.data(), bytes.size(),
                                        static_cast<off_t>(read.offset));
            if (got < 0) return reply(in.unique, -errno, nullptr, 0);
            return reply(in.unique, 0, bytes.data(), static_cast<std::size_t>(got));
        }
        case FUSE_READDIR: {
            fuse_read_in read;
            std::memcpy(&read, argument, sizeof read);
            DIR* folder = known ? ::opendir(path.c_str()) : nullptr;
            if (!folder) return reply(in.unique, known ? -errno : -ENOENT, nullptr, 0);
            std::vector<char> out;
            std::uint64_t index = 0;
            while (const dirent* entry = ::readdir(folder)) {
                if (index++ < read.offset) continue;
                const std::size_t length = std::strlen(entry->d_name);
                const std::size_t size = FUSE_DIRENT_ALIGN(FUSE_NAME_OFFSET + length);
                if (out.size() + size > read.size) break;
                std::vector<char> record(size, 0);
                fuse_dirent dirent{};
                dirent.ino = entry->d_ino;
                dirent.off = index;
                dirent.namelen = static_cast<std::uint32_t>(length);
                dirent.type = entry->d_type;
                std::memcpy(record.data(), &dirent, FUSE_NAME_OFFSET);
                std::memcpy(record.data() + FUSE_NAME_OFFSET, entry->d_name, length);
                out.insert(out.end(), record.begin(), record.end());
            }
            ::closedir(folder);
            return reply(in.unique, 0, out.data(), out.size());
        }
        case FUSE_STATFS: {
            struct statvfs volume;
            if (::statvfs(mirrored_.c_str(), &volume) != 0)
                return reply(in.unique, -errno, nullptr, 0);
            fuse_statfs_out out{};
            out.st.blocks = volume.f_blocks;
            out.st.bfree = volume.f_bfree;
            out.st.bavail = volume.f_bavail;
            out.st.files = volume.f_files;
            out.st.ffree = volume.f_ffree;
            out.st.bsize = static_cast<std::uint32_t>(volume.f_bsize);
            out.st.frsize = static_cast<std::uint32_t>(volume.f_frsize);
            out.st.namelen = static_cast<std::uint32_t>(volume.f_namemax);
            return reply(in.unique, 0, &out, sizeof out);
        }
        case FUSE_FLUSH:
            return reply(in.unique, 0, nullptr, 0);
        default:
            return reply(in.unique, -ENOSYS, nullptr, 0);
    }
}

}  // namespace lumora::testing
