/*
 * Supplies the path tests and folded look-up tables on which the removal checks rest. The name and
 * root tables are folded once, on the first call of `derived()`, and the same result is handed out
 * from then on. A path must go through the same `folded` before it is compared with them, or a
 * difference in spelling could slip past a protected name.
 */
#include "helper-protocol/SafetyPolicy.h"

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::SafetyPolicy {

std::string folded(std::string_view s) {
    return platform::text::folded(s);
}

// System calls take a path as a C string and stop at the first NUL, so they would act on a shorter
// path than the one judged.
bool holdsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

// Accepts only absolute paths below "/" with no empty, "." or ".." piece. "/a//b" fails at its
// second piece, which is empty.
bool isNormalized(std::string_view path) {
    if (path.size() < 2 || path.front() != '/' || path.back() == '/' || holdsNul(path))
        return false;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view piece = path.substr(start, end - start);
        if (piece.empty() || piece == "." || piece == "..") return false;
        // After the last piece this is one past the size, which ends the loop.
        start = end + 1;
    }
    return true;
}

// Joins the path's own last name to the resolved parent: "/tmp/x" with "/private/tmp" gives
// "/private/tmp/x". The name itself is not resolved.
std::string resolvedTwin(std::string_view path, std::string_view resolvedParent) {
    std::vector<std::string> parts = platform::path::components(path);
    std::string last = parts.empty() ? std::string() : parts.back();
    // The general join would give "//" before the name here.
    if (resolvedParent == "/") return "/" + last;
    return std::string(resolvedParent) + "/" + last;
}

// Never destroyed, as the derived tables: a look-up left asleep in a file system may still judge
// paths while the process exits.
const std::vector<std::string_view>& allLibraryNames() {
    static const auto* const names = [] {
        auto* all = new std::vector<std::string_view>(libraryNames.begin(), libraryNames.end());
        all->insert(all->end(), userLibraryNames.begin(), userLibraryNames.end());
        return all;
    }();
    return *names;
}

namespace {

template <class Range>
NameSet foldedSet(const Range& names) {
    NameSet out;
    for (std::string_view n : names) out.insert(folded(n));
    return out;
}

template <class Range>
std::vector<std::string> foldedList(const Range& names) {
    std::vector<std::string> out;
    for (std::string_view n : names) out.push_back(folded(n));
    return out;
}

Derived buildDerived() {
    Derived d;
    NameSet exempt = foldedSet(appleNameExemptRoots);
    for (std::string_view root : allowedRoots) {
        std::string f = folded(root);
        // Keeps the table's order, since the earlier of two equally long roots wins when a path is
        // judged.
        d.foldedAllowedRoots.emplace_back(std::string(root), f);
        if (!exempt.count(f)) d.appleNameRoots.insert(f);
    }
    d.foldedForbiddenRoots = foldedList(forbiddenRoots);
    d.foldedForbiddenExceptions = foldedList(forbiddenExceptions);
    // Keyed by the root as written, not folded, so look-ups must use that spelling too.
    for (const auto& pc : protectedChildren)
        d.foldedProtectedChildren[std::string(pc.root)] = foldedSet(pc.names);
    d.foldedProtectedApplications = foldedSet(protectedApplications);
    d.foldedLibraryNames = foldedSet(libraryNames);
    d.foldedAllLibraryNames = foldedSet(allLibraryNames());
    return d;
}

}  // namespace

// Built once, thread-safely, and never destroyed: a look-up left asleep in a file system that
// stopped answering may wake and judge its paths while the process exits.
const Derived& derived() {
    static const Derived* const d = new Derived(buildDerived());
    return *d;
}

}  // namespace lumora::helper_protocol::SafetyPolicy
