// The path-safety policy shared by the application and the privileged helper: its foundations
// and tables. The decisions that read them live beside it in the same namespace.
//
// A namespace of constant tables and pure decisions. Paths are compared in folded form (NFC,
// lower case, NFC), so letter case and composed versus decomposed accents never open a way
// around a table. The derived forms are built once, thread-safely, on first use.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lumora::helper_protocol::SafetyPolicy {

// --- Foundations -----------------------------------------------------------------------

// NFC, full lower-case mapping, NFC again.
std::string folded(std::string_view s);

// A NUL ends the text every C call reads: such a path names another file than the one judged,
// so no decision accepts it.
bool holdsNul(std::string_view path);

// Absolute, at least two characters, no trailing "/", no empty, "." or ".." component, no NUL.
bool isNormalized(std::string_view path);

// The resolved parent, "/" and the path's last component ("/" + component when the resolved
// parent is "/"). The last component itself is never resolved.
std::string resolvedTwin(std::string_view path, std::string_view resolvedParent);

// --- Tables, in the order given ---------------------------------------------------------

struct ProtectedChildren {
    std::string_view root;
    std::vector<std::string_view> names;
};

extern const std::array<std::string_view, 11> forbiddenRoots;
extern const std::array<std::string_view, 2> forbiddenExceptions;
extern const std::array<std::string_view, 49> allowedRoots;
extern const std::array<std::string_view, 3> appleNameExemptRoots;
extern const std::array<ProtectedChildren, 3>& protectedChildren;
extern const std::array<std::string_view, 1> protectedApplications;
extern const std::array<std::string_view, 73> libraryNames;
extern const std::array<std::string_view, 57> userLibraryNames;
// Tables 7 and 8 together: a user's Library holds folders of both kinds.
const std::vector<std::string_view>& allLibraryNames();

// --- Derived forms ----------------------------------------------------------------------

using NameSet = std::unordered_set<std::string>;

struct Derived {
    std::vector<std::pair<std::string, std::string>> foldedAllowedRoots;  // (as written, folded)
    NameSet appleNameRoots;  // folded allowed roots without the exempt ones
    std::vector<std::string> foldedForbiddenRoots;
    std::vector<std::string> foldedForbiddenExceptions;
    std::map<std::string, NameSet> foldedProtectedChildren;  // keys as written
    NameSet foldedProtectedApplications;
    NameSet foldedLibraryNames;
    NameSet foldedAllLibraryNames;
};

const Derived& derived();
}  // namespace lumora::helper_protocol::SafetyPolicy
