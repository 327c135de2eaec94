#include "helper-protocol/ResolvedFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol {
namespace {

using platform::FileDescriptor;
namespace path = platform::path;

// As many links as the kernel follows in one lookup.
constexpr int linkLimit = 40;

// The folders walked so far, from the root down, with their names.
struct Walk {
    FileDescriptor root;
    std::vector<std::pair<std::string, FileDescriptor>> folders;

    int current() const { return folders.empty() ? root.get() : folders.back().second.get(); }
    std::string path() const {
        if (folders.empty()) return "/";
        std::string out;
        for (const auto& folder : folders) out += "/" + folder.first;
        return out;
    }
};

std::string readLink(int link, const std::string& shownPath) {
    std::string target(PATH_MAX, '\0');
    ssize_t n = ::readlinkat(link, "", target.data(), target.size());
    if (n < 0) throw AnchoredFiles::Failure("open " + shownPath, errno);
    target.resize(static_cast<std::size_t>(n));
    return target;
}

}  // namespace

ResolvedFolder resolveFolder(const std::string& p, uid_t user) {
    if (p.empty() || p.front() != '/' || p.find('\0') != std::string::npos)
        throw AnchoredFiles::Failure("open", EINVAL);
    const std::string shownPath = platform::text::lossyUTF8(p);
    auto fail = [&](int code) { throw AnchoredFiles::Failure("open " + shownPath, code); };

    Walk walk;
    walk.root = FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!walk.root) fail(errno);
    std::vector<std::string> first = path::components(p);
    std::deque<std::string> pending(first.begin(), first.end());
    int linksFollowed = 0;

    while (!pending.empty()) {
        std::string name = std::move(pending.front());
        pending.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            if (!walk.folders.empty()) walk.folders.pop_back();
            continue;
        }
        // The entry itself, a link included, so that what is examined is what is followed.
        FileDescriptor entry(
            ::openat(walk.current(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st;
        if (!entry || ::fstat(entry.get(), &st) != 0) fail(errno);
        if (S_ISDIR(st.st_mode)) {
            walk.folders.emplace_back(std::move(name), std::move(entry));
            continue;
        }
        if (!S_ISLNK(st.st_mode)) fail(ENOTDIR);
        std::string linkPath = path::appending(walk.path(), name);
        if (st.st_uid != 0 && st.st_uid != user)
            throw UntrustedLink("follow " + platform::text::lossyUTF8(linkPath), EPERM);
        if (++linksFollowed > linkLimit) fail(ELOOP);
        std::string target = readLink(entry.get(), shownPath);
        if (target.empty()) fail(ENOENT);
        if (target.front() == '/') walk.folders.clear();
        std::vector<std::string> more = path::components(target);
        pending.insert(pending.begin(), more.begin(), more.end());
    }

    FileDescriptor folder(::openat(walk.current(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) fail(errno);
    return {walk.path(), std::move(folder)};
}

}  // namespace lumora::helper_protocol
