/*
 * Removes items in this process after checking twice that they lie below the sandbox root: by the
 * text of the path, then by where its folder really leads. All three public operations end in the
 * same private removal, which returns none on success or a failure with reason and kind.
 */
#include "app/shell/helper/SandboxExecutor.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/ResolvedFolder.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

namespace path = platform::path;

bool hasDotComponent(const std::string& p) {
    for (const std::string& component : path::components(p))
        if (component == "." || component == "..") return true;
    return false;
}

// Follows all symbolic links; none when the path does not exist or cannot be resolved.
std::optional<std::string> realPath(const std::string& p) {
    char resolved[PATH_MAX];
    if (::realpath(p.c_str(), resolved) == nullptr) return std::nullopt;
    return std::string(resolved);
}

}  // namespace

std::optional<SandboxExecutor::Failure> SandboxExecutor::remove(
    const std::string& p, const std::optional<platform::ItemIdentity>& listed) const {
    const Failure refused(std::string(outside), engine::FailureKind::protectedPath);
    // The closing slash makes the match end at a component: with "/tmp/box/", both "/tmp/box"
    // itself and "/tmp/boxer/a" are refused.
    std::string prefix = path::plain(root_) + "/";
    if (!p.starts_with(prefix) || hasDotComponent(p)) return refused;
    std::string name = path::lastComponent(p);
    if (!helper_protocol::AnchoredFiles::isPlainName(name)) return refused;
    try {
        // The folder is resolved once; the folder judged is the folder removed from.
        helper_protocol::ResolvedFolder folder =
            helper_protocol::resolveFolder(path::parent(p), ::getuid());
        // The root is resolved too, since it may itself be a link. If /tmp/box leads to /data/box,
        // the folder of /tmp/box/a/f resolves to /data/box/a and is inside; if /tmp/box/out leads
        // to /home, /tmp/box/out/f is refused.
        std::optional<std::string> root = realPath(root_);
        // A root that is, or leads to, "/" would hold everything.
        if (!root || *root == "/" || !path::isAtOrInside(folder.path, *root)) return refused;
        // Works on the folder handle already judged, so swapping a link in the path after the
        // check cannot redirect the removal.
        helper_protocol::AnchoredFiles::removeAt(name, folder.folder.get(),
                                                 listed ? &*listed : nullptr);
    } catch (const helper_protocol::AnchoredFiles::Changed& failure) {
        return Failure(failure.errorDescription(), engine::FailureKind::changed);
    } catch (const helper_protocol::AnchoredFiles::Failure& failure) {
        return Failure(failure.errorDescription(), engine::failureKindOf(failure.code()));
    }
    return std::nullopt;
}

SandboxExecutor::Failures SandboxExecutor::removeItems(const std::vector<std::string>& paths,
                                                       const Listed& listed, bool) {
    Failures failures;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // `listed` runs parallel to `paths` and may be shorter; an item without an entry is
        // removed with no identity to compare.
        const std::optional<platform::ItemIdentity> item =
            i < listed.size() ? listed[i] : std::nullopt;
        // One failure does not stop the rest. Results are keyed by path, so an empty map means all
        // went, and a path given twice keeps its last failure.
        if (std::optional<Failure> failure = remove(paths[i], item))
            failures[paths[i]] = std::move(*failure);
    }
    return failures;
}

SandboxExecutor::Failures SandboxExecutor::removeChosen(const std::vector<std::string>& paths,
                                                        const Listed& listed, bool toTrash) {
    return removeItems(paths, listed, toTrash);
}

std::optional<std::string> SandboxExecutor::unloadLaunchDaemon(
    const std::string&, const std::string& plistPath,
    const std::optional<platform::ItemIdentity>& listed, bool) {
    // Only the reason's text fits this return type; the failure's kind is dropped.
    if (std::optional<Failure> failure = remove(plistPath, listed)) return failure->reason;
    return std::nullopt;
}

}  // namespace lumora::app
