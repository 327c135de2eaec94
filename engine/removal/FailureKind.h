// Why an item could not be removed, as the interface tells it: each kind has words of its own in
// every language; for `other` the interface adds the system's text, which the report keeps as
// the failure's reason whatever its kind.
#pragma once

#include "helper-protocol/RemovalFailureKind.h"

namespace lumora::engine {

enum class FailureKind {
    gone,           // nothing at the path any more
    noPermission,   // the user's rights do not reach it
    inUse,          // busy: mounted, or a program running from it
    readOnly,       // on a disk mounted read-only
    protectedPath,  // refused by the safety policy
    needsHelper,    // needs root, and no helper takes requests
    notAllowed,     // the helper's request was not authorised
    unanswered,     // the helper was asked and gave no answer in time; it may still be at work
    // No longer the item that was listed, as the helper found it: the cleaner counts it apart
    // with the items it found changed itself, never as a failure.
    changed,
    trashBusy,  // not moved: the Trash was busy, or changed meanwhile; to be tried again
    // Not moved to the Trash, and can only be deleted for good:
    noTrash,      // no Trash may be had on its file system (the system's, or none for the user)
    notReadable,  // the user cannot read it: the Trash would hand it over to them
    // A system call failed:
    nameTooLong,  // a name or path longer than the file system takes
    nameRefused,  // a name the file system takes no item under (one ending in a space, say)
    noSpace,      // no room left on the file system, or the owner's quota is used up
    diskError,    // the disk could not be read or written
    unreachable,  // the file system no longer answers
    helperBusy,   // the helper's own work took the time it had to look it up: to be asked again
    systemError,  // for any other reason
    other,        // not a system call's failure: the reason says why
};

// Only a removal for good can take the item.
bool onlyForGood(FailureKind kind);

// The kind of a failed system call's errno; `systemError` for any code without a kind of its
// own.
FailureKind failureKindOf(int errnoCode);

// The kind of a failure the helper answered.
FailureKind failureKindOf(helper_protocol::RemovalFailureKind kind);

}  // namespace lumora::engine
