#include "helper-protocol/LaunchJobFacts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileDescriptor.h"

namespace lumora::xpc {
namespace {

// The file's bytes when it is still a regular file below the size limit. Opened without
// following a link and without blocking, so that a file swapped since it was examined is
// neither followed nor waited on.
std::optional<std::string> contents(const std::string& path) {
    platform::FileDescriptor fd(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size >= LaunchJobFacts::maximumPlistSize)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (static_cast<std::int64_t>(bytes.size()) >= LaunchJobFacts::maximumPlistSize)
            return std::nullopt;  // grew since it was examined
    }
}

}  // namespace

std::optional<std::string> LaunchJobFacts::programOf(const platform::PropertyList& job) {
    if (const platform::PropertyList* program = job.value("Program"))
        if (const std::string* s = program->string()) return *s;
    const platform::PropertyList* arguments = job.value("ProgramArguments");
    const std::vector<platform::PropertyList>* list = arguments ? arguments->array() : nullptr;
    if (list == nullptr) return std::nullopt;
    for (const platform::PropertyList& item : *list)
        if (item.string() == nullptr) return std::nullopt;  // only an array of strings counts
    if (list->empty()) return std::nullopt;
    return *list->front().string();
}

LaunchJobFacts LaunchJobFacts::read(const std::string& plistPath,
                                    const platform::FileProbe& probe) {
    LaunchJobFacts facts;
    facts.plistPath = plistPath;
    std::optional<platform::FileStatus> status = probe.lstat(plistPath);
    if (status) {
        facts.isRegularFile = status->isRegular();
        facts.ownerUID = status->owner;
        facts.writableByOthers = writableByGroupOrOthers(status->mode);
    }

    if (facts.isRegularFile && status->size < maximumPlistSize) {
        std::optional<std::string> bytes = contents(plistPath);
        std::optional<platform::PropertyList> job =
            bytes ? platform::PropertyList::parse(*bytes) : std::nullopt;
        if (job && job->type() == platform::PropertyList::Type::dictionary) {
            if (const platform::PropertyList* label = job->value("Label"))
                if (const std::string* s = label->string()) facts.label = *s;
            facts.program = programOf(*job);
        }
    }

    if (facts.program) facts.resolvedProgram = probe.realPath(*facts.program);
    if (facts.resolvedProgram)
        facts.programIntegrity = ProgramIntegrity::read(*facts.resolvedProgram, probe);
    facts.resolvedPath = probe.realPath(plistPath);
    return facts;
}

}  // namespace lumora::xpc
