// A folder resolved once and opened, so that the folder a removal checks is the folder it
// removes from.
//
// The path is walked one component at a time, each opened relative to the last without
// following a link. A symbolic link on the way is followed only when it belongs to root or to
// the user the removal is for: anyone else's link could send the removal anywhere, and refuses
// it. The answer is the real path of the folder reached, which the policy judges as the
// resolved twin, with a descriptor of that very folder for the removal to work from; a folder
// swapped for a link after the walk changes neither.
//
// The walk is bounded as the kernel bounds its own: at most 40 links, and no folder on the way
// whose path is longer than a path may be (PATH_MAX), which could be neither shown nor opened by
// its path. It holds one descriptor at a time: ".." opens the parent of the folder reached, which
// must be the folder walked through before it (else it was moved meanwhile). Where only plain
// names are left to walk, the kernel walks them in one call that refuses any link on the way.
// Each name taken from a text is a step of the request's LookupBudget.
//
// With a searcher, the walk looks a name up only in a folder the searcher could have searched
// (CallerAccess::couldSearch), as the kernel would have judged them walking the same path, and
// the folder reached must be one they could search too, since the item's name is looked up in
// it next; it never tells them what lies beyond one they could not.
#pragma once

#include <sys/types.h>

#include <string>

#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/CallerAccess.h"
#include "helper-protocol/LookupBudget.h"
#include "platform/FileDescriptor.h"

namespace lumora::helper_protocol {

struct ResolvedFolder {
    std::string path;                 // absolute, with no link, "." or ".." left in it
    platform::FileDescriptor folder;  // read-only, directory, close-on-exec
};

// A link on the way that belongs to neither root nor the user: "follow <link>", EPERM.
class UntrustedLink : public AnchoredFiles::Failure {
  public:
    using Failure::Failure;
};

// A folder on the way the searcher could not search: "open <path asked>", EACCES.
class ClosedToCaller : public AnchoredFiles::Failure {
  public:
    using Failure::Failure;
};

// Throws `AnchoredFiles::Failure`: "open", EINVAL for a path that is not absolute or holds a
// NUL; "open <path>" with errno when a component is missing or no folder, ELOOP after too many
// links or once `budget` is spent, ENAMETOOLONG for a folder on the way whose path is too long,
// EAGAIN for a folder moved while it was walked, ECANCELED once the caller is gone;
// `UntrustedLink` for a link owned by anyone else; `ClosedToCaller` for a folder on the way, or
// the folder reached, that `searcher` could not search.
ResolvedFolder resolveFolder(const std::string& path, uid_t user, LookupBudget& budget,
                             const CallerAccess::Caller* searcher = nullptr);
// With a budget of its own.
ResolvedFolder resolveFolder(const std::string& path, uid_t user);

}  // namespace lumora::helper_protocol
