#include "helper-protocol/SafetyPolicy.h"

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::xpc {

std::string SafetyPolicy::folded(std::string_view s) { return platform::text::folded(s); }

bool SafetyPolicy::isNormalized(std::string_view path) {
    if (path.size() < 2 || path.front() != '/' || path.back() == '/') return false;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view piece = path.substr(start, end - start);
        if (piece.empty() || piece == "." || piece == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string SafetyPolicy::resolvedTwin(std::string_view path, std::string_view resolvedParent) {
    std::vector<std::string> parts = platform::path::components(path);
    std::string last = parts.empty() ? std::string() : parts.back();
    if (resolvedParent == "/") return "/" + last;
    return std::string(resolvedParent) + "/" + last;
}

const std::vector<std::string_view>& SafetyPolicy::allLibraryNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all(libraryNames.begin(), libraryNames.end());
        all.insert(all.end(), userLibraryNames.begin(), userLibraryNames.end());
        return all;
    }();
    return names;
}

namespace {

using NameSet = SafetyPolicy::NameSet;

template <class Range>
SafetyPolicy::NameSet foldedSet(const Range& names) {
    SafetyPolicy::NameSet out;
    for (std::string_view n : names) out.insert(SafetyPolicy::folded(n));
    return out;
}

template <class Range>
std::vector<std::string> foldedList(const Range& names) {
    std::vector<std::string> out;
    for (std::string_view n : names) out.push_back(SafetyPolicy::folded(n));
    return out;
}

SafetyPolicy::Derived buildDerived() {
    using P = SafetyPolicy;
    P::Derived d;
    NameSet exempt = foldedSet(P::appleNameExemptRoots);
    for (std::string_view root : P::allowedRoots) {
        std::string f = P::folded(root);
        d.foldedAllowedRoots.emplace_back(std::string(root), f);
        if (!exempt.count(f)) d.appleNameRoots.insert(f);
    }
    d.foldedForbiddenRoots = foldedList(P::forbiddenRoots);
    d.foldedForbiddenExceptions = foldedList(P::forbiddenExceptions);
    for (const auto& pc : P::protectedChildren)
        d.foldedProtectedChildren[std::string(pc.root)] = foldedSet(pc.names);
    d.foldedProtectedApplications = foldedSet(P::protectedApplications);
    d.foldedLibraryNames = foldedSet(P::libraryNames);
    d.foldedAllLibraryNames = foldedSet(P::allLibraryNames());
    return d;
}

}  // namespace

const SafetyPolicy::Derived& SafetyPolicy::derived() {
    static const Derived d = buildDerived();  // thread-safe once-initialisation
    return d;
}

}  // namespace lumora::xpc
