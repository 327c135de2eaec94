/*
 * Collects what the launch-job rules need in a chain where each stage depends on the one before.
 * The path's own status decides whether the contents are parsed, the parsed job yields the label
 * and program, and the program's resolved path is what gets its integrity read. A stage that
 * learns nothing leaves the later fields empty.
 */
#include "helper-protocol/LaunchJobFacts.h"

#include "helper-protocol/SafetyPolicy.h"
#include "platform/RegularFile.h"

namespace lumora::helper_protocol {
std::optional<std::string> LaunchJobFacts::programOf(const platform::PropertyList& job) {
    if (const platform::PropertyList* program = job.value("Program"))
        if (const std::string* s = program->string()) return *s;
    const platform::PropertyList* arguments = job.value("ProgramArguments");
    const std::vector<platform::PropertyList>* list = arguments ? arguments->array() : nullptr;
    if (list == nullptr) return std::nullopt;
    // All elements are checked before the first is taken, so ["/bin/sh", 5] yields no program
    // although its first element is a string.
    for (const platform::PropertyList& item : *list)
        if (item.string() == nullptr) return std::nullopt;  // only an array of strings counts
    // An empty array passes the loop untouched, and front() on it would be undefined.
    if (list->empty()) return std::nullopt;
    return *list->front().string();
}

LaunchJobFacts LaunchJobFacts::read(const std::string& plistPath,
                                    const platform::FileProbe& probe) {
    LaunchJobFacts facts;
    facts.plistPath = plistPath;
    // Every call would read a shorter path than the one passed: learn nothing.
    if (SafetyPolicy::holdsNul(plistPath)) return facts;
    std::optional<platform::FileStatus> status = probe.lstat(plistPath);
    if (status) {
        facts.isRegularFile = status->isRegular();
        facts.ownerUID = status->owner;
        facts.writableByOthers = writableByGroupOrOthers(status->mode);
    }

    // A regular file implies that lstat answered, so status may be dereferenced. A list of
    // 1,048,575 bytes is still read, one of 1,048,576 is not. The read repeats the limit and
    // refuses links because the file can change after lstat.
    if (facts.isRegularFile && status->size < maximumPlistSize) {
        std::optional<std::string> bytes = platform::readRegularFile(
            plistPath, {.noFollow = true, .sizeLimit = LaunchJobFacts::maximumPlistSize});
        std::optional<platform::PropertyList> job =
            bytes ? platform::PropertyList::parse(*bytes) : std::nullopt;
        if (job && job->type() == platform::PropertyList::Type::dictionary) {
            if (const platform::PropertyList* label = job->value("Label"))
                if (const std::string* s = label->string()) facts.label = *s;
            facts.program = programOf(*job);
        }
    }

    if (facts.program && !SafetyPolicy::holdsNul(*facts.program))
        facts.resolvedProgram = probe.realPath(*facts.program);
    if (facts.resolvedProgram)
        facts.programIntegrity = ProgramIntegrity::read(*facts.resolvedProgram, probe);
    // Resolved even when the list was not parsed; comparing this with plistPath is how the rules
    // notice a link anywhere on the path.
    facts.resolvedPath = probe.realPath(plistPath);
    return facts;
}

}  // namespace lumora::helper_protocol
