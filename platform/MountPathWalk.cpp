#include "platform/MountPathWalk.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/FileDescriptor.h"
#include "platform/PathRules.h"

namespace lumora::platform {

namespace {

// What opening one entry beneath a folder gave.
struct Step {
    FileDescriptor entry;
    bool crossed = false;  // the entry is on another mount: nothing was asked of it
};

// The entry `name` of `folder`, its last link not followed, refused by the kernel where it
// lies on another mount. A kernel without that refusal opens it plainly: the mount table has
// already named the mount points.
Step openBeneath(int folder, const char* name, int flags) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_PATH | O_NOFOLLOW | O_CLOEXEC);
    how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, folder, name, &how, sizeof how);
    if (fd >= 0) return Step{FileDescriptor(static_cast<int>(fd))};
    if (errno == EXDEV) return Step{FileDescriptor(), true};
    if (errno != ENOSYS && errno != E2BIG) return Step{};
    return Step{FileDescriptor(::openat(folder, name, flags | O_PATH | O_NOFOLLOW | O_CLOEXEC))};
}

// The text of the link open at `link`; none when it cannot be read.
std::optional<std::string> linkText(int link) {
    char text[PATH_MAX];
    const ssize_t size = ::readlinkat(link, "", text, sizeof text);
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof text) return std::nullopt;
    return std::string(text, static_cast<std::size_t>(size));
}

FileDescriptor openFolder(const std::string& path) {
    return FileDescriptor(::open(path.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The walk cannot go on past `name` on this mount: it ends with `name` still to walk.
std::optional<std::string> endBefore(PathLead& lead, std::string name) {
    lead.rest.push_front(std::move(name));
    return std::nullopt;
}

}  // namespace

std::string deepestMount(const std::vector<std::string>& mountPoints, const std::string& p) {
    std::string found = "/";
    for (const std::string& point : mountPoints)
        if (point.size() > found.size() && path::isAtOrInside(p, point)) found = point;
    return found;
}

std::optional<std::string> walkOnMount(PathLead& lead, const std::string& mount,
                                       const std::vector<std::string>& mountPoints) {
    FileDescriptor folder = openFolder(lead.at);
    if (!folder) return std::nullopt;
    while (!lead.rest.empty()) {
        std::string name = std::move(lead.rest.front());
        lead.rest.pop_front();
        if (name.empty() || name == ".") continue;
        if (name == ".." && lead.at == "/") continue;
        if (name == "..") {
            const std::string above = path::parent(lead.at);
            Step step = lead.at == mount ? Step{FileDescriptor(), true}
                                         : openBeneath(folder.get(), "..", O_DIRECTORY);
            lead.at = above;
            if (step.crossed) return deepestMount(mountPoints, above);
            if (!step.entry) return std::nullopt;
            folder = std::move(step.entry);
            continue;
        }
        const std::string next = path::appending(lead.at, name);
        const bool listed =
            std::find(mountPoints.begin(), mountPoints.end(), next) != mountPoints.end();
        Step step =
            listed ? Step{FileDescriptor(), true} : openBeneath(folder.get(), name.c_str(), 0);
        if (step.crossed) {
            lead.at = next;
            return next;
        }
        struct stat status {};
        if (!step.entry || ::fstat(step.entry.get(), &status) != 0)
            return endBefore(lead, std::move(name));
        if (S_ISLNK(status.st_mode)) {
            if (lead.rest.empty() && !lead.followLast) {
                lead.at = next;
                return std::nullopt;
            }
            std::optional<std::string> target = linkText(step.entry.get());
            if (!target || --lead.linksLeft < 0) return endBefore(lead, std::move(name));
            const std::vector<std::string> parts = path::components(*target);
            lead.rest.insert(lead.rest.begin(), parts.begin(), parts.end());
            if ((*target)[0] != '/') continue;
            lead.at.assign(1, '/');  // assigning the literal trips a false -Wrestrict in g++ 12
            const std::string rootMount = deepestMount(mountPoints, "/");
            if (rootMount != mount) return rootMount;
            folder = openFolder("/");
            if (!folder) return std::nullopt;
            continue;
        }
        lead.at = next;
        if (!S_ISDIR(status.st_mode)) return std::nullopt;
        folder = std::move(step.entry);
    }
    return std::nullopt;
}

}  // namespace lumora::platform
