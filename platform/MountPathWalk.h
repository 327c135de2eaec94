// A path resolved one mount at a time, so that each stretch of it can be asked of the mount it
// lies on alone.
//
// `walkOnMount` takes the path's components from `lead.at` (a folder with no link on its way,
// on the mount `mount`) as far as they stay on that mount: each entry is opened beneath the
// last, the kernel refusing a step that would cross a mount, and links are followed (their
// text read on this mount) while they lead on within it. It stops where the path crosses into
// another mount, down into a mount point, up out of this mount's root or back to "/" by an
// absolute link, and answers that mount's point, `lead.at` then being where the walk goes on.
// It answers none where the walk ended on this mount: every component walked (`lead.at` is
// the path resolved), or the walk could go no further (a missing entry, one that is not a
// folder, one that cannot be reached, more links than the kernel follows, or the last one a
// link not to be followed): what is asked of the path then reaches no other mount.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace lumora::platform {

struct PathLead {
    std::string at = "/";          // where the walk stands: an absolute folder, no link on its way
    std::deque<std::string> rest;  // the components still to walk, in order
    bool followLast = true;        // whether a link as the last component is followed
    int linksLeft = 40;            // the kernel's own bound on links in one path
};

// The deepest of `mountPoints` the clean absolute `path` lies on ("/" when none).
std::string deepestMount(const std::vector<std::string>& mountPoints, const std::string& path);

// Walks `lead` on the mount at `mount`, whose mount points are `mountPoints` (the mount table's,
// read once for the whole walk); see above. Asks no file system but `mount`'s.
std::optional<std::string> walkOnMount(PathLead& lead, const std::string& mount,
                                       const std::vector<std::string>& mountPoints);

}  // namespace lumora::platform
