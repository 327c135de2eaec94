/*
 * Cuts and joins paths as text, without asking the file system: links and ".." are left as they
 * stand. Most functions first drop trailing slashes through one helper, and both extension
 * functions share one search for the dot, so they agree on what an extension is.
 */
#include "platform/PathRules.h"

#include <climits>

#include <algorithm>

#include "platform/Text.h"

namespace lumora::platform::path {
namespace {

// The path with every trailing "/" removed, keeping a lone "/".
std::string_view trimmed(std::string_view p) {
    while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
    return p;
}

// Offset of the dot that starts the extension of the last component, or npos.
std::size_t extensionDot(std::string_view p) {
    std::string_view t = trimmed(p);
    std::size_t slash = t.rfind('/');
    std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    std::size_t dot = t.rfind('.');
    // A dot at or before the start belongs to a hidden name (".bashrc") or to a folder ("/a.b/c");
    // a final dot has no text after it.
    if (dot == std::string_view::npos || dot <= start || dot + 1 == t.size())
        return std::string_view::npos;
    return dot;
}

}  // namespace

std::string plain(std::string_view p) {
    if (p.size() >= 2 && p.back() == '/') p.remove_suffix(1);
    return std::string(p);
}

std::vector<std::string> components(std::string_view p) {
    return text::pieces(p, '/');
}

std::string lastComponent(std::string_view p) {
    std::string_view t = trimmed(p);
    if (t == "/") return "/";
    std::size_t slash = t.rfind('/');
    return std::string(slash == std::string_view::npos ? t : t.substr(slash + 1));
}

std::string extension(std::string_view p) {
    std::size_t dot = extensionDot(p);
    if (dot == std::string_view::npos) return {};
    std::string_view t = trimmed(p);
    return std::string(t.substr(dot + 1));
}

std::string deletingExtension(std::string_view p) {
    std::size_t dot = extensionDot(p);
    if (dot == std::string_view::npos) return std::string(trimmed(p));
    // The offset found in the trimmed text fits `p` too, since only its end was cut: "/a/b.txt/"
    // has the dot at 4 and gives "/a/b".
    return std::string(p.substr(0, dot));
}

std::string parent(std::string_view p) {
    std::string_view t = trimmed(p);
    if (t == "/") return "/";
    std::size_t slash = t.rfind('/');
    if (slash == std::string_view::npos) return {};
    std::string_view head = t.substr(0, slash);
    while (head.size() > 1 && head.back() == '/') head.remove_suffix(1);
    // The head is empty when the only slash is the first character, as in "/a".
    return head.empty() ? "/" : std::string(head);
}

std::string appending(std::string_view p, std::string_view component) {
    while (!component.empty() && component.front() == '/') component.remove_prefix(1);
    std::string out(trimmed(p));
    // An empty path takes no slash, which would turn a relative component into an absolute path.
    if (out.empty()) return std::string(component);
    if (out.back() != '/') out += '/';
    out += component;
    return out;
}

bool isInside(std::string_view p, std::string_view folder) {
    // The slash after the prefix keeps "/ab" out of "/a". `folder` is expected without a trailing
    // "/".
    return p.size() > folder.size() && p.substr(0, folder.size()) == folder &&
           p[folder.size()] == '/';
}

bool isAtOrInside(std::string_view p, std::string_view folder) {
    return p == folder || isInside(p, folder);
}

bool kernelTakes(std::string_view p) {
    if (p.size() >= PATH_MAX) return false;
    // The last piece ends at p.size(), which puts `start` one past it and ends the loop; an empty
    // path passes.
    for (std::size_t start = 0; start <= p.size();) {
        std::size_t end = std::min(p.find('/', start), p.size());
        if (end - start > longestName) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace lumora::platform::path
