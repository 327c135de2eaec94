// Reading hostile property lists: how long each takes to be answered, and its peak memory.
//
//   PropertyListHostile [--repeat N]
//
// Each input is parsed --repeat times (20) in a child process of its own; the child prints the
// answer, the fastest and the median parse, and how far the parse raised the process's peak
// resident size (VmHWM) above what it was with the input built.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/PropertyList.h"
#include "tests/support/BinaryPlist.h"

using lumora::platform::PropertyList;
namespace bplist = lumora::testing::bplist;
using Clock = std::chrono::steady_clock;

namespace {

// Returns the VmHWM figure, the kernel's high-water mark of resident memory. The mark doesn't fall
// when memory is freed, so one input's peak would hide that of the next if both ran in the same
// process. Gives -1 if the line is not found.
long peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

std::string repeated(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

std::string xml(const std::string& body) {
    return "<plist version=\"1.0\">" + body + "</plist>";
}

// make is a function rather than a ready string so that the bytes are built inside the child, by
// measure(), and the parent doesn't carry them from one input to the next.
struct Input {
    const char* name;
    std::function<std::string()> make;
};

void measure(const Input& input, int repeat) {
    const std::string bytes = input.make();
    // Taken after the input is built, so its bytes belong to the starting level. A parse that
    // stays under the peak already reached while building shows as +0.
    const long before = peakKiB();
    std::vector<double> ms;
    bool read = false;
    for (int i = 0; i < repeat; ++i) {
        auto start = Clock::now();
        // The parsed value is a temporary that dies at the end of this statement, before the clock
        // is read again, so each timing includes freeing the tree.
        read = PropertyList::parse(bytes).has_value();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Once sorted, the front is the fastest; with 20 runs the median printed is element 10, the
    // upper of the two middle ones. Both reads need at least one run, which main() ensures.
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s %9zu B  %-7s fastest %8.3f ms  median %8.3f ms  peak +%ld KiB\n", input.name,
                bytes.size(), read ? "read" : "refused", ms.front(), ms[ms.size() / 2],
                peakKiB() - before);
}

}  // namespace

int main(int argc, char** argv) {
    int repeat = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is no number, and the clamp turns that or a negative
            // count into 1.
            repeat = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--repeat N]\n", argv[0]);
            return 2;
        }
    }
    const std::vector<Input> inputs = {
        {"UTF-16 string with a NUL (59 bytes)",
         [] {
             return bplist::file({bplist::dictionary({1}, {2}), bplist::ascii("Label"),
                                  bplist::utf16({0xE9, 0, 'b'})});
         }},
        {"shared references, 24 levels", [] { return bplist::sharedLevels(24); }},
        {"shared references, 28 levels", [] { return bplist::sharedLevels(28); }},
        {"binary nested arrays, 100 000", [] { return bplist::nestedArrays(100000); }},
        {"XML nested arrays, 1 000 000",
         [] { return xml(repeated("<array>", 1000000) + repeated("</array>", 1000000)); }},
        {"binary nested arrays at the limit",
         [] { return bplist::nestedArrays(PropertyList::maximumDepth); }},
        {"XML flat array past the value cap",
         [] {
             // The booleans alone number maximumObjects; the array around them adds one more
             // value.
             return xml("<array>" + repeated("<true/>", PropertyList::maximumObjects) + "</array>");
         }},
        {"binary 1 MiB data shared past the text cap",
         [] {
             // Every reference names the same data object, so the file holds the 1 MiB once while
             // the references add up to more than maximumTextBytes. A cap of 16 MiB, for example,
             // would give 17 references.
             std::vector<std::uint64_t> refs(PropertyList::maximumTextBytes / (1 << 20) + 1, 1);
             return bplist::file({bplist::array(refs), bplist::data(std::string(1 << 20, 'x'))});
         }},
    };
    for (const Input& input : inputs) {
        // fork copies unflushed stdio buffers too; without this the child would print the pending
        // lines a second time.
        std::fflush(stdout);
        pid_t child = ::fork();
        if (child == 0) {
            measure(input, repeat);
            // _Exit doesn't flush stdio, so the result line would be lost without this call.
            std::fflush(stdout);
            std::_Exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child killed by a signal, for instance after running out of stack, lands here as well,
        // and the loop goes on with the next input.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::printf("%-44s failed (status %d)\n", input.name, status);
    }
}
